#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Demo/DemoClock.h"
#include "orvu_Calendar/MainWindow/DayPageModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named("Europe/Warsaw"), "en_GB");
}

Date at(int day, int hour) {
    DateComponents parts;
    parts.year = 2026;
    parts.month = 3;
    parts.day = day;
    parts.hour = hour;
    return *warsaw().date(parts);
}

ScrollWheelDelta horizontal(double x, double y = 0) {
    return ScrollWheelDelta{x, y, true, ScrollGesturePhase::changed};
}

class DayPageModelTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(at(10, 12));
    DayPageModel m_model{m_clock, warsaw()};
};

TEST_F(DayPageModelTest, MostlyVerticalDeltaIsIgnored) {
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(5, 8)), std::nullopt);
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(8, -8)), std::nullopt);  // equal belongs to the lane
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(std::nan(""))), std::nullopt);
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(std::numeric_limits<double>::infinity())), std::nullopt);
    EXPECT_EQ(m_model.swipeAccumulator(), 0);
}

TEST_F(DayPageModelTest, ThreeSmallDeltasWithinTheDecayGoBackOneDayThenCoolDown) {
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(5)), std::nullopt);
    m_clock->advance(100ms);
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(5)), std::nullopt);
    m_clock->advance(90ms);
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(5)), -1);  // 15 > 12
    EXPECT_EQ(m_model.swipeAccumulator(), 0);

    m_clock->advance(100ms);
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(40)), std::nullopt);  // within 0.3 s: ignored
    EXPECT_EQ(m_model.swipeAccumulator(), 0);
    m_clock->advance(250ms);
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(13)), -1);  // 0.35 s after the change
}

TEST_F(DayPageModelTest, GatheredDistanceDecaysAfterAPause) {
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(7)), std::nullopt);
    m_clock->advance(210ms);
    EXPECT_EQ(m_model.swipeAccumulator(), 0);
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(7)), std::nullopt);
    // Each delta restarts the wait.
    m_clock->advance(150ms);
    EXPECT_EQ(m_model.swipeAccumulator(), 7);
}

// A demo run's wall clock stands still; the cooldown runs on elapsed time,
// so every swipe after it pages again.
TEST_F(DayPageModelTest, TheCooldownRunsOnElapsedTimeWhileTheWallClockStandsStill) {
    DayPageModel demo(std::make_shared<DemoClock>(m_clock, at(10, 12)), warsaw());
    EXPECT_EQ(demo.handleDaySwipe(horizontal(-13)), 1);
    m_clock->advance(100ms);
    EXPECT_EQ(demo.handleDaySwipe(horizontal(-13)), std::nullopt);  // within 0.3 s
    m_clock->advance(300ms);
    EXPECT_EQ(demo.handleDaySwipe(horizontal(-13)), 1) << "the second swipe after the cooldown was ignored";
    m_clock->advance(400ms);
    EXPECT_EQ(demo.handleDaySwipe(horizontal(13)), -1);
}

TEST_F(DayPageModelTest, LeftwardSwipeGoesForwardOneDay) {
    EXPECT_EQ(m_model.handleDaySwipe(horizontal(-13, 2)), 1);
    EXPECT_EQ(m_model.steppedDate(at(10, 12), 1), at(11, 12));
    EXPECT_EQ(m_model.steppedDate(at(10, 12), -1), at(9, 12));
}

TEST_F(DayPageModelTest, ChipRangeIsTheSelectedDayAndNowLineOnlyToday) {
    EXPECT_EQ(m_model.chipRange(at(10, 15)), std::make_pair(at(10, 0), at(11, 0)));
    EXPECT_TRUE(m_model.showsNowIndicator(at(10, 0), at(10, 23)));
    EXPECT_FALSE(m_model.showsNowIndicator(at(11, 0), at(10, 23)));
}

TEST(CalendarEventCacheRefreshKey, ChangesWithCountRevisionOrTravelBlocksOnly) {
    const CalendarEventCacheRefreshKey key{12, 4, true};
    EXPECT_EQ(key, (CalendarEventCacheRefreshKey{12, 4, true}));
    EXPECT_NE(key, (CalendarEventCacheRefreshKey{13, 4, true}));
    EXPECT_NE(key, (CalendarEventCacheRefreshKey{12, 5, true}));
    EXPECT_NE(key, (CalendarEventCacheRefreshKey{12, 4, false}));
}

}  // namespace
}  // namespace orvu
