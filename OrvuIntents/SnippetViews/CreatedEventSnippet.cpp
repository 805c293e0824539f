#include "OrvuIntents/SnippetViews/CreatedEventSnippet.h"

#include <algorithm>

#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuIntents/SnippetViews/SnippetFont.h"
#include "OrvuIntents/SnippetViews/StatusSnippet.h"

namespace orvu {
namespace {

std::optional<QString> textAt(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

}  // namespace

QString CreatedEventSnippet::dayText() const {
    return DateFormat::fromTemplate(QStringLiteral("EEEEdMMM"), calendar.locale(), calendar.timeZone())
        .format(startDate);
}

QString CreatedEventSnippet::timeRangeText() const {
    const DateFormat time = DateFormat::fromStyles(DateFormat::Style::None, DateFormat::Style::Short,
                                                   calendar.locale(), calendar.timeZone());
    return time.format(startDate) + QStringLiteral("\u2013") + time.format(endDate);
}

nlohmann::json CreatedEventSnippet::toJson() const {
    return {{"kind", "createdEvent"},
            {"title", title.toStdString()},
            {"startDate", startDate.iso8601(true).toStdString()},
            {"endDate", endDate.iso8601(true).toStdString()},
            {"calendarName",
             calendarName ? nlohmann::json(calendarName->toStdString()) : nlohmann::json(nullptr)},
            {"timeZone", calendar.timeZone().identifier().toStdString()},
            {"locale", calendar.locale().toStdString()}};
}

std::optional<CreatedEventSnippet> CreatedEventSnippet::fromJson(const nlohmann::json& snippet) {
    if (!snippet.is_object() || textAt(snippet, "kind") != QStringLiteral("createdEvent"))
        return std::nullopt;
    const std::optional<QString> title = textAt(snippet, "title");
    const std::optional<QString> start = textAt(snippet, "startDate");
    const std::optional<QString> end = textAt(snippet, "endDate");
    const std::optional<QString> zoneName = textAt(snippet, "timeZone");
    const std::optional<QString> locale = textAt(snippet, "locale");
    if (!title || !start || !end || !zoneName || !locale) return std::nullopt;
    const std::optional<Date> startDate = Date::fromIso8601(*start);
    const std::optional<Date> endDate = Date::fromIso8601(*end);
    const std::optional<TimeZone> zone = TimeZone::named(*zoneName);
    if (!startDate || !endDate || !zone) return std::nullopt;
    return CreatedEventSnippet{*title, *startDate, *endDate, textAt(snippet, "calendarName"),
                               GregorianCalendar(*zone, *locale)};
}

double CreatedEventSnippet::draw(SnippetCanvas& canvas, QPointF origin, double width) const {
    const SnippetStyle& style = canvas.style();
    const double left = origin.x() + SnippetContainer::kHorizontalPadding;
    const double inner = width - 2 * SnippetContainer::kHorizontalPadding;
    const double top = origin.y() + SnippetContainer::kVerticalPadding;
    const QFont titleFont = SnippetFonts::font(SnippetFont::icon);
    const QFont caption = SnippetFonts::font(SnippetFont::caption);
    const double iconSize = SnippetFonts::pointSize(SnippetFont::icon);
    const double titleHeight = SnippetCanvas::lineHeight(titleFont);
    canvas.drawSymbol(QStringLiteral("checkmark.circle.fill"), iconSize,
                      QPointF(left, top + (titleHeight - iconSize) / 2), style.green());

    const double x = left + iconSize + 9;
    const double textWidth = std::max(0.0, left + inner - x);
    double y = top;
    canvas.drawLine(titleFont, style.primary(), QPointF(x, y), title, textWidth);
    y += titleHeight + 3;
    const double dayWidth = canvas.drawLine(caption, style.secondary(), QPointF(x, y), dayText(), textWidth);
    canvas.drawLine(caption, style.secondary(), QPointF(x + dayWidth + 6, y), timeRangeText(),
                    std::max(0.0, textWidth - dayWidth - 6));
    y += SnippetCanvas::lineHeight(caption);
    if (calendarName) {
        y += 3;
        canvas.drawLine(caption, style.tertiary(), QPointF(x, y), *calendarName, textWidth);
        y += SnippetCanvas::lineHeight(caption);
    }
    return std::max(y, top + iconSize) + SnippetContainer::kVerticalPadding - origin.y();
}

}  // namespace orvu
