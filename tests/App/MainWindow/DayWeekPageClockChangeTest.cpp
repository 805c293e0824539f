#include <gtest/gtest.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Grid/ClockChangeDays.h"
#include "orvu_Calendar/MainWindow/DayPageModel.h"
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"
#include "orvu_Calendar/MainWindow/WeekPageModel.h"

namespace orvu {
namespace {

using test::wall;

// On days whose clock changes, the pages read the timeline by the wall
// clock, as the grid draws it: the visible band, the slot a click selects,
// the paste target and the range of task chips loaded for the day.
TEST(DayWeekPageClockChange, BandSlotsPasteAndChipRangesFollowTheWallClock) {
    test::forEachChangeDay([&](const GregorianCalendar& calendar, Date noon) {
        const Date midnight = calendar.startOfDay(*calendar.adding(CalendarComponent::Day, 1, noon));
        DayWeekPageHost host(UserDefaults::inMemory(), calendar);

        // The band of the "9" row at 60 points an hour draws 09:15 to 09:45
        // and nothing of the rows around it.
        const Date quarterPastNine = wall(9, 15, noon, calendar);
        const Date quarterToTen = wall(9, 45, noon, calendar);
        struct Band {
            DayWeekPageHost::YRange range;
            bool drawn;
        };
        const Band bands[] = {{{540, 600}, true}, {{600, 660}, false}, {{420, 540}, false}};
        for (const Band& band : bands) {
            SCOPED_TRACE(band.range.low);
            host.applyVisibleTimedYRange(band.range);
            EXPECT_EQ(host.isTimedItemDrawn(QStringLiteral("nine"), quarterPastNine, quarterToTen, noon),
                      band.drawn);
        }
        host.applyVisibleTimedYRange({1380, 1440});
        EXPECT_TRUE(
            host.isTimedItemDrawn(QStringLiteral("eleven"), wall(23, 0, noon, calendar), midnight, noon));
        host.applyVisibleTimedYRange({1260, 1320});
        EXPECT_FALSE(
            host.isTimedItemDrawn(QStringLiteral("eleven"), wall(23, 0, noon, calendar), midnight, noon));

        // A click on the "9" row, then a paste.
        EXPECT_EQ(DayWeekPageHost::pasteTarget(noon, 9, noon, noon, calendar), wall(9, 0, noon, calendar));
        EXPECT_EQ(DayWeekPageHost::pasteTarget(noon, 2, noon, noon, calendar), wall(2, 0, noon, calendar));
        // No slot: the next full hour today, 09:00 on another day, and the
        // next midnight in the last hour of today.
        EXPECT_EQ(DayWeekPageHost::defaultPasteDate(noon, wall(14, 20, noon, calendar), calendar),
                  wall(15, 0, noon, calendar));
        EXPECT_EQ(DayWeekPageHost::defaultPasteDate(noon, midnight.addingSeconds(7200), calendar),
                  wall(9, 0, noon, calendar));
        EXPECT_EQ(DayWeekPageHost::defaultPasteDate(noon, wall(23, 20, noon, calendar), calendar), midnight);

        // The chips of the day run to the next midnight.
        const DayPageModel dayPage(std::make_shared<ManualClock>(noon), calendar);
        EXPECT_EQ(dayPage.chipRange(noon), std::make_pair(calendar.startOfDay(noon), midnight));
        EXPECT_EQ(WeekPageModel::taskChipRange({calendar.startOfDay(noon)}, calendar),
                  std::make_pair(calendar.startOfDay(noon), midnight));
    });
}

}  // namespace
}  // namespace orvu
