#include "OrvuIntents/SnippetViews/TodayEventsSnippet.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuIntents/SnippetViews/SnippetFont.h"
#include "OrvuIntents/SnippetViews/SnippetJoinPill.h"
#include "OrvuIntents/SnippetViews/StatusSnippet.h"
#include "OrvuIntents/SnippetViews/TodayRowView.h"
#include "OrvuIntents/Snippets/IntentDialog.h"

namespace orvu {
namespace {

using Row = TodaySnippetModel::Row;
using HeroKind = TodaySnippetModel::Hero::Kind;

const QString kSeparator = QStringLiteral(" \u00b7 ");
constexpr double kStackSpacing = 8;
constexpr double kCardRadius = 12;
constexpr double kJoinWindowSeconds = 600;

QString moreLabel(qsizetype count) {
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "+%1 more"), {QString::number(count)});
}

std::optional<TodayEventsSnippet::CardButton> cardButton(const Row& row) {
    using Button = TodayEventsSnippet::CardButton;
    if (row.kind == Row::Kind::focus) return Button{Button::Kind::startFocus, QUrl()};
    if (row.conferenceURL) return Button{Button::Kind::join, *row.conferenceURL};
    return std::nullopt;
}

double elapsedFraction(const Row& row, Date now) {
    const double elapsed = now.secondsSince(row.start);
    const double total = row.end.secondsSince(row.start);
    const double fraction = total >= 1 ? elapsed / total : elapsed;
    if (!(fraction > 0)) return 0;
    return std::min(fraction, 1.0);
}

QString focusLabel(const WidgetFocusPayload::Running& running) {
    if (running.isPaused) return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Paused"));
    if (running.isBreak) return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Break"));
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Focus"));
}

QString startFocusText() {
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Start Focus"));
}

// The start-focus capsule: a play symbol and the label on orange.
QSizeF startFocusSize() {
    const QFont font = SnippetFonts::font(SnippetFont::label);
    const double symbol = SnippetFonts::pointSize(SnippetFont::label) - 2;
    return QSizeF(std::ceil(symbol + 4 + SnippetCanvas::textWidth(font, startFocusText())) + 20,
                  std::ceil(SnippetCanvas::lineHeight(font)) + 8);
}

void drawStartFocus(SnippetCanvas& canvas, const QRectF& rect) {
    QPainter* painter = canvas.painter();
    if (!painter) return;
    const QColor orange = canvas.style().orange();
    QColor fill = orange;
    fill.setAlphaF(0.18f);
    QPainterPath capsule;
    capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter->fillPath(capsule, fill);
    const QFont font = SnippetFonts::font(SnippetFont::label);
    const double symbol = SnippetFonts::pointSize(SnippetFont::label) - 2;
    const double lineTop = rect.y() + 4;
    canvas.drawSymbol(QStringLiteral("play.fill"), symbol,
                      QPointF(rect.x() + 10, lineTop + (SnippetCanvas::lineHeight(font) - symbol) / 2),
                      orange);
    canvas.drawLine(font, orange, QPointF(rect.x() + 10 + symbol + 4, lineTop), startFocusText(),
                    rect.width() - 20 - symbol - 4 + 1);
}

}  // namespace

QString TodayEventsSnippet::tomorrowLine(const Row& row) const {
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Tomorrow %1 · %2"),
                      {format.clockTime(row.start), row.title});
}

QString TodayEventsSnippet::pastSummary(const std::vector<Row>& earlier) const {
    QStringList titles;
    for (size_t i = 0; i < earlier.size() && i < 2; ++i) titles << earlier[i].title;
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "%1 earlier"), {QString::number(earlier.size())}) +
           kSeparator + titles.join(QStringLiteral(", "));
}

std::optional<QString> TodayEventsSnippet::staleText() const {
    if (!model.staleSince) return std::nullopt;
    return intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Updated %1"),
                      {DateFormat::relativeTimeAbbreviated(*model.staleSince, now, format.calendar)});
}

TodayEventsSnippet::Card TodayEventsSnippet::heroCard(const SnippetStyle& style) const {
    const TodaySnippetModel::Hero& hero = model.hero;
    Card card;
    switch (hero.kind) {
        case HeroKind::focusSession: {
            const WidgetFocusPayload::Running& running = *hero.focus;
            const QString label = focusLabel(running);
            double seconds = 0;
            if (running.isPaused)
                seconds = double(running.remainingSeconds);
            else if (running.endsAt)
                seconds = running.endsAt->secondsSince(now);
            card.color = style.orange();
            card.kicker =
                label + kSeparator +
                intentText(QT_TRANSLATE_NOOP("OrvuIntents", "%1 left"), {format.durationText(seconds)});
            card.glyph = QStringLiteral("moon.fill");
            card.title = running.title.value_or(label);
            if (running.endsAt)
                card.meta = intentText(QT_TRANSLATE_NOOP("OrvuIntents", "until %1"),
                                       {format.clockTime(*running.endsAt)});
            break;
        }
        case HeroKind::now: {
            const Row& row = *hero.row;
            card.color = style.colorOrAccent(row.colorHex);
            card.kicker = intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Now")) + kSeparator +
                          intentText(QT_TRANSLATE_NOOP("OrvuIntents", "%1 left"),
                                     {format.durationText(row.end.secondsSince(now))});
            if (row.kind == Row::Kind::focus) card.glyph = QStringLiteral("moon.fill");
            card.title = row.title;
            QString meta = intentText(QT_TRANSLATE_NOOP("OrvuIntents", "until %1"), {format.endLabel(row)});
            if (row.conferenceURL)
                meta += kSeparator + intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Online"));
            card.meta = meta;
            card.progress = elapsedFraction(row, now);
            card.button = cardButton(row);
            break;
        }
        case HeroKind::next: {
            const Row& row = *hero.row;
            const double untilStart = row.start.secondsSince(now);
            card.color = style.colorOrAccent(row.colorHex);
            card.kicker =
                untilStart < 3600
                    ? intentText(QT_TRANSLATE_NOOP("OrvuIntents", "In %1"), {format.durationText(untilStart)})
                    : intentText(QT_TRANSLATE_NOOP("OrvuIntents", "At %1"), {format.clockTime(row.start)});
            if (row.kind == Row::Kind::focus) card.glyph = QStringLiteral("moon.fill");
            card.title = row.title;
            QString meta = format.clockTime(row.start) + QStringLiteral("\u2013") + format.endLabel(row);
            if (row.conferenceURL)
                meta += kSeparator + intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Online"));
            card.meta = meta;
            if (untilStart <= kJoinWindowSeconds) card.button = cardButton(row);
            break;
        }
        case HeroKind::doneForToday:
            card.color = style.green();
            card.kicker = intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Done for today"));
            card.title = intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Free for the rest of the day"));
            if (hero.row) card.meta = tomorrowLine(*hero.row);
            break;
        case HeroKind::freeDay:
            card.color = style.green();
            card.kicker = intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Free day"));
            card.title = model.total == 0
                             ? intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Nothing on your calendar today."))
                             : intentText(QT_TRANSLATE_NOOP("OrvuIntents", "No timed events today"));
            if (hero.row) card.meta = tomorrowLine(*hero.row);
            break;
    }
    return card;
}

namespace {

double chipWidth(const QFont& label, const TodaySnippetModel::AllDay& item) {
    return 8 + 6 + 5 + std::ceil(SnippetCanvas::textWidth(label, item.title)) + 8;
}

double moreWidth(const QFont& label, qsizetype count) {
    return std::ceil(SnippetCanvas::textWidth(label, moreLabel(count)));
}

}  // namespace

TodayEventsSnippet::AllDayStrip TodayEventsSnippet::allDayStrip(double width) const {
    const QFont label = SnippetFonts::font(SnippetFont::label);
    const qsizetype count = qsizetype(model.allDay.size());
    const qsizetype wideChips = std::min<qsizetype>(count, 2);
    double wide = 0;
    for (qsizetype i = 0; i < wideChips; ++i)
        wide += (i > 0 ? 6 : 0) + chipWidth(label, model.allDay[size_t(i)]);
    if (count > 2) wide += 6 + moreWidth(label, count - 2);
    const qsizetype chips = wide <= width ? wideChips : std::min<qsizetype>(count, 1);
    return {int(chips), int(count - chips)};
}

double TodayEventsSnippet::drawAllDay(SnippetCanvas& canvas, QPointF origin, double width) const {
    const QFont label = SnippetFonts::font(SnippetFont::label);
    const double height = std::ceil(SnippetCanvas::lineHeight(label)) + 6;
    const AllDayStrip strip = allDayStrip(width);
    const qsizetype chips = strip.chips;
    const qsizetype rest = strip.more;
    const double restWidth = rest > 0 ? 6 + moreWidth(label, rest) : 0;

    double x = origin.x();
    for (qsizetype i = 0; i < chips; ++i) {
        const TodaySnippetModel::AllDay& item = model.allDay[size_t(i)];
        const double w =
            std::min(chipWidth(label, item), std::max(8.0 + 6 + 5 + 8, origin.x() + width - restWidth - x));
        const QColor color = canvas.style().colorOrAccent(item.colorHex);
        if (QPainter* painter = canvas.painter()) {
            QPainterPath chip;
            chip.addRoundedRect(QRectF(x, origin.y(), w, height), 7, 7);
            painter->fillPath(chip, canvas.style().tint(color));
            painter->setPen(Qt::NoPen);
            painter->setBrush(color);
            painter->drawEllipse(QRectF(x + 8, origin.y() + (height - 6) / 2, 6, 6));
        }
        canvas.drawLine(label, canvas.style().primary(), QPointF(x + 8 + 6 + 5, origin.y() + 3), item.title,
                        w - (8 + 6 + 5 + 8) + 0.5);
        x += w + 6;
    }
    if (rest > 0)
        canvas.drawLine(label, canvas.style().secondary(), QPointF(x, origin.y() + 3), moreLabel(rest), 1e6);
    return height;
}

double TodayEventsSnippet::drawCard(SnippetCanvas& canvas, QPointF origin, double width) const {
    const SnippetStyle& style = canvas.style();
    const Card card = heroCard(style);
    const bool withButton = showsActions && card.button;
    const QSizeF buttonSize = !withButton                                   ? QSizeF()
                              : card.button->kind == CardButton::Kind::join ? SnippetJoinPill::size()
                                                                            : startFocusSize();
    const double left = origin.x() + 14;
    const double textWidth = std::max(0.0, width - 14 - 10 - (withButton ? buttonSize.width() + 8 : 0));
    const QFont kicker = SnippetFonts::font(SnippetFont::kicker);
    const QFont title = SnippetFonts::font(SnippetFont::title);
    const QFont caption = SnippetFonts::font(SnippetFont::caption);

    // Measure first: the background goes under the texts.
    SnippetCanvas measure(style, nullptr);
    const auto stack = [&](SnippetCanvas& target) {
        double y = origin.y() + 9;
        double x = left;
        const double kickerHeight = SnippetCanvas::lineHeight(kicker);
        if (card.glyph) {
            const double size = SnippetFonts::pointSize(SnippetFont::kicker);
            target.drawSymbol(*card.glyph, size, QPointF(x, y + (kickerHeight - size) / 2),
                              style.secondary());
            x += size + 4;
        }
        target.drawLine(kicker, style.secondary(), QPointF(x, y), card.kicker,
                        std::max(0.0, left + textWidth - x));
        y += kickerHeight + 2;
        y += target.drawWrapped(title, style.primary(), QPointF(left, y), textWidth, card.title, 2);
        if (card.meta) {
            y += 2;
            target.drawLine(caption, style.secondary(), QPointF(left, y), *card.meta, textWidth);
            y += SnippetCanvas::lineHeight(caption);
        }
        if (card.progress) {
            y += 2 + 4;
            if (QPainter* painter = target.painter()) {
                QColor track = card.color;
                track.setAlphaF(0.22f);
                QPainterPath back;
                back.addRoundedRect(QRectF(left, y, textWidth, 4), 2, 2);
                painter->fillPath(back, track);
                QPainterPath done;
                done.addRoundedRect(QRectF(left, y, textWidth * *card.progress, 4), 2, 2);
                painter->fillPath(done, card.color);
            }
            y += 4;
        }
        return y;
    };
    const double textBottom = stack(measure);
    const double height = std::max(textBottom - origin.y(), 9 + buttonSize.height()) + 9;
    const QRectF frame(origin.x(), origin.y(), width, height);

    if (QPainter* painter = canvas.painter()) {
        painter->save();
        QPainterPath shape;
        shape.addRoundedRect(frame, kCardRadius, kCardRadius);
        painter->setClipPath(shape);
        painter->fillPath(shape, style.tint(card.color));
        painter->fillRect(QRectF(frame.x(), frame.y(), 3.5, frame.height()), card.color);
        painter->restore();
    }
    stack(canvas);
    if (withButton) {
        const QRectF rect(frame.right() - 10 - buttonSize.width(), frame.y() + 9, buttonSize.width(),
                          buttonSize.height());
        if (card.button->kind == CardButton::Kind::join) {
            SnippetJoinPill{card.button->url}.draw(canvas, rect);
            canvas.addButton({SnippetAction::join, rect, card.button->url});
        } else {
            drawStartFocus(canvas, rect);
            canvas.addButton({SnippetAction::startFocus, rect, QUrl()});
        }
    }
    return height;
}

double TodayEventsSnippet::drawFooter(SnippetCanvas& canvas, QPointF origin, double width, int overflow,
                                      const std::vector<Row>& earlier) const {
    const std::optional<QString> stale = staleText();
    const QFont caption = SnippetFonts::font(SnippetFont::caption);
    const QString openText = intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Open in Orvu"));
    const QSizeF button = showsActions ? SnippetCanvas::borderedButtonSize(openText) : QSizeF();
    const double textWidth = std::max(0.0, width - (showsActions ? button.width() + 8 : 0));
    const double line = SnippetCanvas::lineHeight(caption);
    int lines = (earlier.empty() ? 0 : 1) + (overflow >= 1 ? 1 : 0) + (stale ? 1 : 0);
    const double textHeight = lines > 0 ? lines * line + (lines - 1) * 1 : 0;
    const double height = std::max(textHeight, button.height());
    double y = origin.y() + (height - textHeight) / 2;
    QPainter* painter = canvas.painter();
    if (!earlier.empty()) {
        if (painter) {
            painter->save();
            painter->setOpacity(0.75);
        }
        canvas.drawLine(caption, canvas.style().secondary(), QPointF(origin.x(), y), pastSummary(earlier),
                        textWidth);
        if (painter) painter->restore();
        y += line + 1;
    }
    if (overflow >= 1) {
        canvas.drawLine(caption, canvas.style().secondary(), QPointF(origin.x(), y), moreLabel(overflow),
                        textWidth);
        y += line + 1;
    }
    if (stale) canvas.drawLine(caption, canvas.style().tertiary(), QPointF(origin.x(), y), *stale, textWidth);
    if (showsActions) {
        const QRectF rect = canvas.borderedButton(
            openText,
            QPointF(origin.x() + width - button.width(), origin.y() + (height - button.height()) / 2));
        canvas.addButton({SnippetAction::openInOrvu, rect, QUrl()});
    }
    return height;
}

double TodayEventsSnippet::draw(SnippetCanvas& canvas, QPointF origin, double width) const {
    const TodaySnippetModel::VisibleRows shown = model.visibleRows(kRowLimit);
    const TodayRowView::TimeLabels widest = TodayRowView::widestLabels(shown.rows, format);
    const double left = origin.x() + SnippetContainer::kHorizontalPadding;
    const double inner = width - 2 * SnippetContainer::kHorizontalPadding;
    double y = origin.y() + SnippetContainer::kVerticalPadding;
    bool first = true;
    const auto gap = [&] {
        if (!first) y += kStackSpacing;
        first = false;
    };

    if (!model.allDay.empty()) {
        gap();
        y += drawAllDay(canvas, QPointF(left, y), inner);
    }
    gap();
    y += drawCard(canvas, QPointF(left, y), inner);

    if (!shown.rows.empty()) {
        gap();
        for (size_t i = 0; i < shown.rows.size(); ++i) {
            if (i > 0) {
                if (QPainter* painter = canvas.painter())
                    painter->fillRect(QRectF(left, y, inner, 0.5), canvas.style().palette.border);
                y += 0.5;
            }
            y += TodayRowView{shown.rows[i], now, format, widest}.draw(canvas, QPointF(left, y), inner);
        }
    }

    if (model.untimedTasks) {
        gap();
        const QFont caption = SnippetFonts::font(SnippetFont::caption);
        const double line = SnippetCanvas::lineHeight(caption);
        const double size = SnippetFonts::pointSize(SnippetFont::caption);
        canvas.drawSymbol(QStringLiteral("circle"), size, QPointF(left, y + (line - size) / 2),
                          canvas.style().secondary());
        const QString text = model.untimedTasks->count == 1
                                 ? model.untimedTasks->firstTitle.value_or(QString())
                                 : intentCount(QT_TRANSLATE_N_NOOP("OrvuIntents", "%n tasks due today"),
                                               model.untimedTasks->count);
        canvas.drawLine(caption, canvas.style().secondary(), QPointF(left + size + 6, y), text,
                        inner - size - 6);
        y += line;
    }

    const bool footer = shown.overflow >= 1 || model.staleSince || !shown.past.empty() || showsActions;
    if (footer) {
        gap();
        y += drawFooter(canvas, QPointF(left, y), inner, shown.overflow, shown.past);
    }
    return y + SnippetContainer::kVerticalPadding - origin.y();
}

}  // namespace orvu
