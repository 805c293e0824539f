#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <array>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// Where one month's days lie among the week rows: the rows and columns (0 to
// 6) of its first and last day. Equality is memberwise.
struct MonthSpan {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    // The vertices of the closed outline around the month's cells, clockwise
    // from the top left of its first day, rows counted from `rowOffset` (the
    // row drawn at y = 0). A month from column 0 to column 6 is a rectangle
    // of four vertices; each step (a month that starts after column 0 or ends
    // before column 6) adds vertices. The caller closes the path.
    QList<QPointF> outlinePoints(int rowOffset, double rowHeight, double columnWidth) const;

    bool operator==(const MonthSpan&) const = default;
};

// The week arithmetic of the month mode's endless strip: rows numbered from
// the week that holds 1 January 1970 (row 0) to row kLastRow, each starting
// on `firstWeekday` (1 Sunday ... 7 Saturday) in the calendar's zone. Every
// row the arithmetic produces is clamped into 0 ... kLastRow, so far dates
// land on the first or last row. A plain value; any thread.
//
//   const MonthWeekIndex weeks(calendar, 2);
//   const int row = weeks.week(date);
//   const auto days = weeks.days(row);
class MonthWeekIndex {
public:
    static constexpr int kLastRow = 6799;
    static constexpr int kRowCount = kLastRow + 1;

    MonthWeekIndex(GregorianCalendar calendar, int firstWeekday);

    const GregorianCalendar& calendar() const { return m_calendar; }
    int firstWeekday() const { return m_firstWeekday; }
    Date origin() const { return m_origin; }

    // The row of the week that holds `date`.
    int week(Date date) const;
    // The first instant of row `row` (clamped).
    Date start(int row) const;
    // The row's seven days, in column order.
    std::array<Date, 7> days(int row) const;
    // The first day of the month that holds the row's last day: a row that
    // straddles two months belongs to the later one.
    Date month(int row) const;
    // The column (0 to 6) of `date` within row `row`.
    int column(Date date, int row) const;
    MonthSpan span(Date dayOfMonth) const;

    static int clampRow(long long row);

private:
    GregorianCalendar m_calendar;
    int m_firstWeekday = 1;
    Date m_origin;
};

}  // namespace orvu
