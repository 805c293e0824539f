#include "OrvuIntents/SnippetViews/StartFocusSnippet.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

#include "OrvuIntents/SnippetViews/SnippetFont.h"
#include "OrvuIntents/SnippetViews/StatusSnippet.h"
#include "OrvuIntents/Snippets/IntentDialog.h"
#include "OrvuIntents/Snippets/SnippetFormatJson.h"

namespace orvu {
namespace {

constexpr double kRadius = 12;
// A focus session of more than a day is no session the app starts.
constexpr int kMaxMinutes = 24 * 60;

const char* stateName(StartFocusSnippet::State state) {
    switch (state) {
        case StartFocusSnippet::State::started:
            return "started";
        case StartFocusSnippet::State::alreadyRunning:
            return "alreadyRunning";
        case StartFocusSnippet::State::unavailable:
            break;
    }
    return "unavailable";
}

}  // namespace

QString StartFocusSnippet::headline() const {
    switch (state) {
        case State::started:
            return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Focus until %1"), {format.clockTime(until)});
        case State::alreadyRunning:
            return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Focus is already running."));
        case State::unavailable:
            break;
    }
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Open Orvu once to start Focus."));
}

std::optional<QString> StartFocusSnippet::detail() const {
    if (state != State::started) return std::nullopt;
    return format.durationText(double(minutes) * 60);
}

nlohmann::json StartFocusSnippet::toJson() const {
    nlohmann::json snippet = {{"kind", "startFocus"}, {"state", stateName(state)}};
    if (state == State::started) {
        snippet["minutes"] = minutes;
        snippet["until"] = until.iso8601(true).toStdString();
    }
    writeSnippetFormat(format, snippet);
    return snippet;
}

std::optional<StartFocusSnippet> StartFocusSnippet::fromJson(const nlohmann::json& snippet) {
    if (!snippet.is_object() || snippet.value("kind", nlohmann::json()) != "startFocus") return std::nullopt;
    const std::optional<SnippetFormat> format = readSnippetFormat(snippet);
    const auto state = snippet.find("state");
    if (!format || state == snippet.end() || !state->is_string()) return std::nullopt;
    StartFocusSnippet out;
    out.format = *format;
    if (*state == "alreadyRunning") {
        out.state = State::alreadyRunning;
    } else if (*state == "started") {
        const auto minutes = snippet.find("minutes");
        const auto until = snippet.find("until");
        if (minutes == snippet.end() || !minutes->is_number_integer() || until == snippet.end() ||
            !until->is_string())
            return std::nullopt;
        const std::optional<Date> end = Date::fromIso8601(QString::fromStdString(until->get<std::string>()));
        const qint64 count = minutes->get<qint64>();
        if (!end || count < 0 || count > kMaxMinutes) return std::nullopt;
        out.state = State::started;
        out.minutes = int(count);
        out.until = *end;
    } else if (*state != "unavailable") {
        return std::nullopt;
    }
    return out;
}

double StartFocusSnippet::draw(SnippetCanvas& canvas, QPointF origin, double width) const {
    const SnippetStyle& style = canvas.style();
    const QRectF card(origin.x() + SnippetContainer::kHorizontalPadding,
                      origin.y() + SnippetContainer::kVerticalPadding,
                      width - 2 * SnippetContainer::kHorizontalPadding, 0);
    const QFont title = SnippetFonts::font(SnippetFont::title);
    const QFont caption = SnippetFonts::font(SnippetFont::caption);
    const double iconSize = SnippetFonts::pointSize(SnippetFont::title);
    const double left = card.x() + 14;
    const double x = left + iconSize + 8;
    const double textWidth = std::max(0.0, card.right() - 10 - x);

    const auto stack = [&](SnippetCanvas& target) {
        double y = card.y() + 9;
        target.drawSymbol(QStringLiteral("moon.fill"), iconSize,
                          QPointF(left, y + (SnippetCanvas::lineHeight(title) - iconSize) / 2),
                          style.orange());
        y += target.drawWrapped(title, style.primary(), QPointF(x, y), textWidth, headline(), 2);
        if (const std::optional<QString> line = detail()) {
            y += 2;
            y += target.drawWrapped(caption, style.secondary(), QPointF(x, y), textWidth, *line, 2);
        }
        return y + 9;
    };
    SnippetCanvas measure(style, nullptr);
    const double bottom = stack(measure);
    const QRectF frame(card.x(), card.y(), card.width(), bottom - card.y());
    if (QPainter* painter = canvas.painter()) {
        painter->save();
        QPainterPath shape;
        shape.addRoundedRect(frame, kRadius, kRadius);
        painter->setClipPath(shape);
        painter->fillPath(shape, style.tint(style.orange()));
        painter->fillRect(QRectF(frame.x(), frame.y(), 3.5, frame.height()), style.orange());
        painter->restore();
    }
    stack(canvas);
    return bottom + SnippetContainer::kVerticalPadding - origin.y();
}

}  // namespace orvu
