/*
 * Draws an hour grid for one or more days: hour labels in a gutter, lines across the columns,
 * event blocks and the current-time marker. An hour window for each date maps instants to heights,
 * and placement() uses it to fit an event into the column. Events that overlap in time are spread
 * sideways by TimedEventLayout, and each resulting rectangle goes to WidgetTimelineEventBlock.
 * Heights are measured inside the vertical inset, so lines, blocks and marker all add
 * kVerticalInset to a window offset; leaving it out of one would misalign it with the others.
 */
#include "OrvuWidgets/Views/WidgetTimelineGrid.h"

#include <algorithm>
#include <cmath>

#include "OrvuCore/EventHelpers/TimedEventLayout.h"
#include "OrvuCore/WidgetContract/WidgetTimeText.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetFonts.h"
#include "OrvuWidgets/Views/WidgetTimelineEventBlock.h"

namespace orvu {

namespace {

constexpr double kRuleHeight = 1;
constexpr double kBarHeight = 2;
constexpr double kTickWidth = 2;
constexpr double kTickHeight = 10;
constexpr double kTickOffset = 0.75;

// `date` cut to its whole minute: the now marker moves once a minute.
Date wholeMinute(Date date) {
    // floor() rounds towards the past on both sides of the reference date: 125.7 becomes 120.
    const double seconds = date.secondsSinceReferenceDate();
    return Date(std::floor(seconds / 60) * 60);
}

}  // namespace

WidgetTimelineGrid::Placement WidgetTimelineGrid::placement(const WidgetHourWindow& window, Date start,
                                                            Date end, double usableHeight) {
    // Cuts the event to the window, so one that began earlier starts at the top and its height
    // covers just the visible part.
    const Date clampedStart = std::max(window.start, start);
    const Date clampedEnd = std::min(window.end, end);
    const double top = std::clamp(window.offset(clampedStart, usableHeight), 0.0, usableHeight);
    const double length = window.offset(clampedEnd, usableHeight) - window.offset(clampedStart, usableHeight);
    // One point is left free below the block, so an event spanning 60 points is 59 high if that
    // exceeds kMinimumBlockHeight. The room below `top` has the last word: at 475 of 480 the block
    // is at most 4 high, even when the minimum is larger.
    const double height =
        std::min(std::max(length - 1, kMinimumBlockHeight), std::max(usableHeight - top - 1, 1.0));
    return {top, height};
}

QString WidgetTimelineGrid::hourLabel(int hour, const QString& timeFormatRaw) {
    // The remainder of a negative number is negative in C++, so 24 is added and the remainder
    // taken again: 25 gives 1, 24 gives 0 and -1 gives 23.
    const int h = ((hour % 24) + 24) % 24;
    if (TimeDisplayModes::resolved(WidgetTimeText::mode(timeFormatRaw)) ==
        TimeDisplayModes::ResolvedMode::twentyFourHour)
        return QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    const int twelve = h % 12;
    return QString::number(twelve == 0 ? 12 : twelve);
}

void WidgetTimelineGrid::add(const std::vector<WidgetEvent>& events,
                             const WidgetAppearanceSnapshot& appearance, const QRectF& frame,
                             const QString& idPrefix, const WidgetViewContext& context,
                             WidgetScene& scene) const {
    // Written as a negated comparison so that a NaN size is turned away as well.
    if (!(frame.width() > 0) || !(frame.height() > 0) || visibleHours < 1) return;
    const GridStyle& style = *context.style;
    const AppThemePalette& palette = context.palette();
    const double usableHeight = std::max(1.0, frame.height() - 2 * kVerticalInset);
    // At least 1, because the column width is divided by it even when there are no dates.
    const double n = static_cast<double>(std::max<std::size_t>(dates.size(), 1));
    // n columns have n - 1 gaps between them; gutter and gaps come off first and the rest is
    // shared equally.
    const double columnWidth =
        std::max(1.0, frame.width() - kGutterWidth - kColumnSpacing * std::max(n - 1, 0.0)) / n;
    const QPointF origin = frame.topLeft();
    const double lineLength = std::max(frame.width() - kGutterWidth, 0.0);

    // The gutter and lines follow the first column's window.
    const std::optional<WidgetHourWindow> rows =
        dates.empty() ? std::nullopt
                      : WidgetHourWindow::make(dates.front(), startHour, visibleHours, context.calendar);
    if (!rows) return;

    const GridFont labelFont = WidgetFonts::font(style, 8, GridFontWeight::medium, true);
    const GridColor labelColor = style.color(palette.textSecondary);
    const GridColor lineGridColor = style.color(WidgetDrawing::withOpacity(palette.border, kLineOpacity));
    for (const WidgetHourWindow::Mark& mark : rows->marks) {
        const double y = kVerticalInset + rows->offset(mark.instant, usableHeight);
        const QString key = QString::number(mark.hour);

        GridElement label;
        label.id = idPrefix + QStringLiteral(".hour.") + key;
        label.kind = GridElementKind::hourLabel;
        // The label is raised so it sits beside its line, but not above the frame's top, where the
        // first hour's label would otherwise go.
        label.frame = QRectF(origin.x(), origin.y() + std::max(y - kLabelRaise, 0.0), kGutterWidth,
                             labelFont.lineHeight);
        label.parts.append(GridText::oneLine(hourLabel(mark.hour, appearance.timeFormatRaw), labelFont,
                                             labelColor, QRectF(0, 0, kGutterWidth, labelFont.lineHeight)));
        scene.scene.elements.append(std::move(label));

        GridElement line;
        line.id = idPrefix + QStringLiteral(".line.") + key;
        line.kind = GridElementKind::hourGrid;
        line.frame = QRectF(origin.x() + kGutterWidth, origin.y() + y, lineLength, 0);
        line.parts.append(GridLines{{QPointF(0, 0), QPointF(lineLength, 0)}, lineGridColor, kLineWidth});
        scene.scene.elements.append(std::move(line));
    }

    for (std::size_t column = 0; column < dates.size(); ++column) {
        // Each date gets its own window, as the same hours are different instants on another day.
        // A date without one is skipped but keeps its column's place.
        const std::optional<WidgetHourWindow> window =
            WidgetHourWindow::make(dates[column], startHour, visibleHours, context.calendar);
        if (!window) continue;
        const double x0 = kGutterWidth + static_cast<double>(column) * (columnWidth + kColumnSpacing);

        // An event counts when it overlaps the window: one ending exactly at its start or starting
        // exactly at its end is left out. The pointers refer to `events`, which must stay
        // unchanged while they are in use.
        std::vector<const WidgetEvent*> timed;
        for (const WidgetEvent& event : events)
            if (!event.isAllDay && event.startDate < window->end && event.endDate > window->start)
                timed.push_back(&event);
        const auto never = [](const WidgetEvent*) { return false; };
        const auto items = TimedEventLayout::layout(
            timed, [](const WidgetEvent* e) { return e->startDate; },
            [](const WidgetEvent* e) { return e->endDate; }, never, never, never);
        // An event running past midnight can appear in two columns, so later columns add their
        // index: ".block.<id>" in the first, ".block.1.<id>" in the second.
        const QString blockPrefix =
            idPrefix + QStringLiteral(".block.") + (column == 0 ? QString() : QString::number(column) + u'.');
        for (const auto& item : items) {
            const WidgetEvent& event = *item.item;
            const Placement place = placement(*window, event.startDate, event.endDate, usableHeight);
            const TimedEventSpan span = item.span(columnWidth, kBlockInset, kBlockGap, 1);
            const QRectF block(origin.x() + x0 + span.x, origin.y() + kVerticalInset + place.top, span.width,
                               place.height);
            WidgetTimelineEventBlock::add(event, block, blockPrefix + event.id, appearance, context, scene);
        }

        // The marker belongs to the column whose day holds the reference date, which is why its id
        // needs no column index.
        if (!showsCurrentTime || !context.calendar.isDateInSameDay(dates[column], referenceDate)) continue;
        const Date now = wholeMinute(referenceDate);
        // Tested with the whole minute, the same instant that is drawn.
        if (!window->contains(now)) continue;
        const double y = origin.y() + kVerticalInset + window->offset(now, usableHeight);
        const double left = origin.x();
        const double columnLeft = origin.x() + x0;
        const GridColor red = style.color(WidgetDrawing::tint(
            WidgetDrawing::todayAccentColor(), WidgetDrawing::primary(context), true, context));
        GridElement marker;
        marker.id = idPrefix + QStringLiteral(".now");
        marker.kind = GridElementKind::nowLine;
        // Spans from the gutter's edge to the end of the current column and is centred on `y`, so
        // inside it the centre lies at 5: the rule starts at 4.5, the bar at 4 and the tick fills
        // 0 to 10.
        marker.frame = QRectF(left, y - kTickHeight / 2, columnLeft + columnWidth - left, kTickHeight);
        const double top = marker.frame.top();
        // A thin rule leads from the left edge up to the column, across any earlier columns, and
        // the thicker bar takes over inside it.
        marker.parts.append(
            GridShape::filled(GridShape::Rect{}, QRectF(0, y - kRuleHeight / 2 - top, x0, kRuleHeight), red));
        marker.parts.append(GridShape::filled(
            GridShape::Rect{}, QRectF(x0, y - kBarHeight / 2 - top, columnWidth, kBarHeight), red));
        marker.parts.append(
            GridShape::filled(GridShape::Rect{}, QRectF(x0 - kTickOffset, 0, kTickWidth, kTickHeight), red));
        scene.scene.elements.append(std::move(marker));
    }
}

}  // namespace orvu
