/*
 * Numbers the weeks from row 0, the week holding the Unix epoch, up to kLastRow, and converts
 * between dates and row and column positions. All of it counts whole calendar days from m_origin,
 * which the constructor aligns to the first weekday. span combines week and column to place a
 * month, and outlinePoints turns that span into a polygon.
 */
#include "orvu_Calendar/Grids/MonthWeekIndex.h"

#include <algorithm>

#include "OrvuCore/Preferences/CalendarDates.h"

namespace orvu {

namespace {

// The start of the week row holding `date`: its day moved back to the first weekday.
Date weekStartOf(const GregorianCalendar& calendar, int firstWeekday, Date date) {
    const int d = calendar.component(CalendarComponent::Weekday, date) - firstWeekday;
    // The double modulo keeps the result in 0 to 6 when d is negative: d = -1 gives 6 days back,
    // not one day forward.
    const int back = ((d % 7) + 7) % 7;
    return calendar.adding(CalendarComponent::Day, -back, calendar.startOfDay(date)).value_or(date);
}

}  // namespace

// Walks clockwise from the first day's top left corner, leaving the closing edge to the caller. A
// month filling its first and last weeks gives 4 points; a late start adds a notch at the top left
// and an early end one at the bottom right, 8 points with both.
QList<QPointF> MonthSpan::outlinePoints(int rowOffset, double rowHeight, double columnWidth) const {
    const double r0 = firstRow - rowOffset;
    const double r1 = lastRow - rowOffset;
    const double c0 = firstColumn;
    const double c1 = lastColumn;
    const double w = columnWidth;
    const double h = rowHeight;
    QList<QPointF> points{{c0 * w, r0 * h}, {7 * w, r0 * h}};
    if (lastColumn == 6) {
        points.append({7 * w, (r1 + 1) * h});
    } else {
        points.append({7 * w, r1 * h});
        points.append({(c1 + 1) * w, r1 * h});
        points.append({(c1 + 1) * w, (r1 + 1) * h});
    }
    points.append({0, (r1 + 1) * h});
    if (firstColumn > 0) {
        points.append({0, (r0 + 1) * h});
        points.append({c0 * w, (r0 + 1) * h});
    }
    return points;
}

MonthWeekIndex::MonthWeekIndex(GregorianCalendar calendar, int firstWeekday)
    : m_calendar(std::move(calendar)), m_firstWeekday(std::clamp(firstWeekday, 1, 7)) {
    m_origin = weekStartOf(m_calendar, m_firstWeekday, Date::fromUnixSeconds(0));
}

int MonthWeekIndex::clampRow(long long row) {
    return static_cast<int>(std::clamp<long long>(row, 0, kLastRow));
}

int MonthWeekIndex::week(Date date) const {
    const Date start = weekStartOf(m_calendar, m_firstWeekday, date);
    const std::optional<int> days = m_calendar.difference(CalendarComponent::Day, m_origin, start);
    if (!days) return 0;
    // Truncating division: a date before the origin is row 0.
    return clampRow(*days / 7);
}

// Rows outside the range are clamped, so row -5 starts where row 0 does.
Date MonthWeekIndex::start(int row) const {
    return m_calendar.adding(CalendarComponent::Day, 7 * clampRow(row), m_origin).value_or(m_origin);
}

std::array<Date, 7> MonthWeekIndex::days(int row) const {
    const Date first = start(row);
    std::array<Date, 7> result;
    for (int i = 0; i < 7; ++i)
        result[static_cast<std::size_t>(i)] =
            m_calendar.adding(CalendarComponent::Day, i, first).value_or(first);
    return result;
}

// The row's last day decides: a week running from the 29th to the 5th belongs to the later month.
Date MonthWeekIndex::month(int row) const {
    const Date first = start(row);
    return CalendarDates::startOfMonth(m_calendar,
                                       m_calendar.adding(CalendarComponent::Day, 6, first).value_or(first));
}

int MonthWeekIndex::column(Date date, int row) const {
    const std::optional<int> days =
        m_calendar.difference(CalendarComponent::Day, start(row), m_calendar.startOfDay(date));
    // A date outside the row is pinned to its nearest end column.
    return days ? std::clamp(*days, 0, 6) : 0;
}

MonthSpan MonthWeekIndex::span(Date dayOfMonth) const {
    const Date first = CalendarDates::startOfMonth(m_calendar, dayOfMonth);
    const Date next = m_calendar.adding(CalendarComponent::Month, 1, first).value_or(first);
    // Stepping back one day from the next month's start gives the last day whatever the month's
    // length.
    const Date last = m_calendar.adding(CalendarComponent::Day, -1, next).value_or(first);
    MonthSpan span;
    span.firstRow = week(first);
    span.lastRow = week(last);
    span.firstColumn = column(first, span.firstRow);
    span.lastColumn = column(last, span.lastRow);
    return span;
}

}  // namespace orvu
