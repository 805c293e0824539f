/*
 * Draws a month as a weekday row followed by week rows, moving `y` down as it goes. place() first
 * groups the events by the day they start on, then walks the grid's dates seven at a time, adding
 * a week number and one cell per date. Weekday symbols and cells share the same column arithmetic,
 * which keeps them aligned. Symbols and week numbers are placed in the scene's coordinates, while
 * the parts of a cell are relative to that cell.
 */
#include "OrvuWidgets/Views/WidgetMonthGrid.h"

#include <algorithm>
#include <map>

#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetSceneParts.h"

namespace orvu {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr double kWeekPadding = 1;
constexpr double kDotRowHeight = 4;
constexpr double kCellSpacing = 1;
constexpr double kWeekNumberOpacity = 0.55;
constexpr double kOutsideOpacity = 0.35;
constexpr double kTodayCircleOpacity = 0.18;

}  // namespace

// Zero padding gives ids of an even form: 7 March 2025 becomes "month.day.2025-03-07". A component
// the calendar does not supply is written as 0.
QString WidgetMonthGrid::dayID(Date day, const GregorianCalendar& calendar) {
    const DateComponents parts =
        calendar.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, day);
    return QString::asprintf("month.day.%04d-%02d-%02d", parts.year.value_or(0), parts.month.value_or(0),
                             parts.day.value_or(0));
}

double WidgetMonthGrid::place(WidgetScene& scene, Date now, int firstWeekday,
                              const std::vector<WidgetEvent>& events, QPointF origin, double width,
                              const WidgetAgendaFonts& fonts, const WidgetViewContext& context) {
    const GregorianCalendar& calendar = context.calendar;
    const AppThemePalette& palette = context.palette();
    // A width of 160 leaves (160 - 20) / 7 = 20 for each column; a width below that of the week
    // numbers gives 0, not a negative size.
    const double columnWidth = std::max(0.0, (width - kWeekNumberWidth) / kDaysPerWeek);
    // 18 + 1 + 4 = 23 for the number and its dots, and 25 for the week with padding above and
    // below. The dot space is kept on days without events too, so all rows are equally tall.
    const double dayHeight = kDayBox + kCellSpacing + kDotRowHeight;
    const double weekHeight = dayHeight + 2 * kWeekPadding;

    // Keyed by start of day, so lookups must normalise their date the same way. The pointers refer
    // into `events`, which must stay unchanged while the map is in use. An event running over
    // several days is filed under its first day only.
    std::map<Date, std::vector<const WidgetEvent*>> eventsByDay;
    for (const WidgetEvent& event : events)
        eventsByDay[calendar.startOfDay(event.startDate)].push_back(&event);

    double y = origin.y();
    const QStringList symbols = CalendarDates::veryShortWeekdaySymbols(calendar, firstWeekday);
    for (int column = 0; column < kDaysPerWeek; ++column) {
        const double x = origin.x() + kWeekNumberWidth + column * columnWidth;
        // value() yields an empty string if there are fewer symbols than columns, where plain
        // indexing would go out of bounds.
        scene.scene.elements.append(WidgetSceneParts::textElement(
            QStringLiteral("month.weekday.%1").arg(column), GridElementKind::monthWeekday,
            QRectF(x, y, columnWidth, fonts.gridSymbol.lineHeight), symbols.value(column), fonts.gridSymbol,
            palette.textSecondary, context, 1, GridText::Align::center));
    }
    y += fonts.gridSymbol.lineHeight;

    const std::vector<Date> days = CalendarDates::monthGridDates(calendar, now, firstWeekday);
    const int nowMonth = calendar.component(CalendarComponent::Month, now);
    const int nowYear = calendar.component(CalendarComponent::Year, now);
    const DateFormat dayLabel =
        DateFormat::fromTemplate(QStringLiteral("dMMMM"), calendar.locale(), calendar.timeZone());
    // Rounds up so that a partly filled last week still gets a row: 42 dates give 48 / 7 = 6 rows,
    // and 36 would give 6 as well.
    const int weeks = static_cast<int>((days.size() + kDaysPerWeek - 1) / kDaysPerWeek);
    for (int week = 0; week < weeks; ++week) {
        // Added before each week, the first included, which also separates the weekday symbols
        // from the grid.
        y += kRowSpacing;
        const std::size_t first = static_cast<std::size_t>(week * kDaysPerWeek);
        const Date weekStart = first < days.size() ? days[first] : now;
        // One number stands for the whole row and is taken from the row's first date.
        const int weekNumber = calendar.component(CalendarComponent::WeekOfYear, weekStart);
        scene.scene.elements.append(WidgetSceneParts::textElement(
            QStringLiteral("month.week.%1").arg(week), GridElementKind::rowLabel,
            QRectF(origin.x(), y + (weekHeight - fonts.weekNumber.lineHeight) / 2, kWeekNumberWidth,
                   fonts.weekNumber.lineHeight),
            QString::number(weekNumber), fonts.weekNumber,
            WidgetDrawing::withOpacity(palette.textSecondary, kWeekNumberOpacity), context, 1,
            GridText::Align::center));

        for (std::size_t i = first; i < std::min(days.size(), first + kDaysPerWeek); ++i) {
            const Date day = days[i];
            const int column = static_cast<int>(i - first);
            const DateComponents parts = calendar.components(
                CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, day);
            // A missing component is an empty optional, which never equals a number, so such a day
            // counts as outside the month.
            const bool inMonth = parts.month == nowMonth && parts.year == nowYear;
            const bool isToday = calendar.isDateInSameDay(day, now);

            GridElement cell = WidgetSceneParts::element(
                dayID(day, calendar), GridElementKind::dayNumber,
                QRectF(origin.x() + kWeekNumberWidth + column * columnWidth, y, columnWidth, weekHeight));
            cell.accessibilityLabel = dayLabel.format(day);
            // Centred across the cell: a column 20 wide puts the box at x = 1. In a column
            // narrower than 18 the left edge turns negative and the box reaches past both sides of
            // the cell.
            const QRectF box((columnWidth - kDayBox) / 2, kWeekPadding, kDayBox, kDayBox);
            if (isToday) {
                const QColor circle = WidgetDrawing::tint(
                    WidgetDrawing::todayAccentColor(),
                    WidgetDrawing::withOpacity(WidgetDrawing::primary(context), kTodayCircleOpacity), true,
                    context);
                // Appended ahead of the number so that the number lies over the circle.
                cell.parts.append(GridShape::filled(GridShape::Circle{}, box, context.style->color(circle)));
            }
            // Today is tested first, so its colour wins over the two month cases.
            const QColor number =
                isToday   ? (context.isFullColor() ? QColor(Qt::white) : WidgetDrawing::primary(context))
                : inMonth ? palette.textPrimary
                          : WidgetDrawing::withOpacity(palette.textSecondary, kOutsideOpacity);
            const GridFont& font = isToday ? fonts.gridToday : fonts.gridDay;
            cell.parts.append(GridText::oneLine(
                QString::number(parts.day.value_or(0)), font, context.style->color(number),
                QRectF(box.left(), box.top() + (kDayBox - font.lineHeight) / 2, kDayBox, font.lineHeight),
                GridText::Align::center));

            // A day is in the map only if an event was filed under it, so there is at least one
            // dot below and the spacing term cannot go negative.
            if (const auto found = eventsByDay.find(calendar.startOfDay(day)); found != eventsByDay.end()) {
                const std::vector<const WidgetEvent*>& dayEvents = found->second;
                const int dots = std::min<int>(kMaximumDots, static_cast<int>(dayEvents.size()));
                // Three dots take 3 * 3 + 2 * 1.5 = 12, so in a column 20 wide they start at x =
                // 4, 8.5 and 13.
                const double rowWidth = dots * kDotSize + (dots - 1) * kDotSpacing;
                double x = (columnWidth - rowWidth) / 2;
                // The box ends at 19, so a dot's top is 19 + 1 + (4 - 3) / 2 = 20.5.
                const double dotTop = box.bottom() + kCellSpacing + (kDotRowHeight - kDotSize) / 2;
                for (int dot = 0; dot < dots; ++dot) {
                    // The fade comes after the tint, so dots outside the month are dimmed by the
                    // same factor as their numbers.
                    const QColor color = WidgetDrawing::withOpacity(
                        WidgetDrawing::tint(
                            WidgetDrawing::eventColor(*dayEvents[static_cast<std::size_t>(dot)], palette),
                            WidgetDrawing::primary(context), true, context),
                        inMonth ? 1 : kOutsideOpacity);
                    cell.parts.append(GridShape::filled(GridShape::Circle{},
                                                        QRectF(x, dotTop, kDotSize, kDotSize),
                                                        context.style->color(color)));
                    x += kDotSize + kDotSpacing;
                }
            }
            scene.scene.elements.append(std::move(cell));
        }
        y += weekHeight;
    }
    // The height used: the symbol line plus 27 for each week, so 162 for six weeks.
    return y - origin.y();
}

}  // namespace orvu
