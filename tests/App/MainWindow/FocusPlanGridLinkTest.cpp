// Where the plan form's popover points: the anchor range's column, from its
// start to its end in the grid's wall-clock hours, also on the days the
// clocks change.
#include <gtest/gtest.h>

#include "OrvuFoundation/Time/DateComponents.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/MainWindow/FocusPlanGridLink.h"
#include "orvu_Calendar/ViewData/WeekTimedGridData.h"

namespace orvu {
namespace {

// The anchor's day is the second of two columns, so the column offset is checked along with the
// hours. On a change day 10:00 is not ten elapsed hours after midnight: it is nine on 29 March and
// eleven on 25 October. Measuring elapsed time would put the top at 540 or 660 instead of 600.
TEST(FocusPlanGridLinkAnchor, SitsOnTheWallClockHoursOfItsDayAcrossClockChanges) {
    const GregorianCalendar calendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                     QStringLiteral("en_US"));
    const auto local = [&](int year, int month, int day, int hour) {
        DateComponents parts;
        parts.year = year;
        parts.month = month;
        parts.day = day;
        parts.hour = hour;
        parts.minute = 0;
        parts.second = 0;
        return *calendar.date(parts);
    };
    struct Case {
        const char* what;
        int month, day;
    };
    const Case cases[] = {
        {"an ordinary day", 3, 24},
        {"the spring change (23 hours)", 3, 29},
        {"the autumn change (25 hours)", 10, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeekTimedGridData data;
        data.inputs.gutterWidth = 50;
        data.inputs.hourHeight = 60;
        for (int column = 0; column < 2; ++column) {
            GridTimedDay day;
            // Column 0 gets the day before the case's day, column 1 the day itself.
            day.day = local(2026, c.month, c.day - 1 + column, 0);
            data.inputs.days.append(day);
        }
        const FocusTimeRange anchor{local(2026, c.month, c.day, 10), local(2026, c.month, c.day, 12)};
        const auto rect = FocusPlanGridLink::anchorRect(data, anchor, 850, calendar);
        ASSERT_TRUE(rect.has_value());
        // The 850 width less the 50 gutter leaves 400 per column, so the left edge is 50 + 400;
        // the top is 10 × 60 and the height 2 × 60.
        EXPECT_EQ(*rect, QRect(450, 600, 400, 120)) << "the second column, 10:00 to 12:00";
    }
    // A grid without days has no column to point at, so the result is empty, not a zero-sized
    // rect.
    EXPECT_FALSE(
        FocusPlanGridLink::anchorRect(WeekTimedGridData{}, FocusTimeRange{}, 850, calendar).has_value());
}

}  // namespace
}  // namespace orvu
