/*
 * Checks the calculations behind a week page: its days and paging, the height of an hour, scroll
 * positions, the paste time and the time column's width. The functions take settings, sizes and
 * dates as arguments and return values, so no window is needed. Settings link several of them: the
 * day count drives both listing and paging, while the visible hours decide whether the stored hour
 * height counts. Dates are fixed in January 2026 in one zone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"
#include "orvu_Calendar/MainWindow/WeekPageModel.h"

namespace orvu {
namespace {

GregorianCalendar warsaw() {
    GregorianCalendar calendar(*TimeZone::named("Europe/Warsaw"), "en_GB");
    return calendar;
}

// A time of a day of January 2026 in Warsaw (Thursday the 1st).
Date at(int day, int hour, int minute = 0) {
    DateComponents parts;
    parts.year = 2026;
    parts.month = 1;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    return *warsaw().date(parts);
}

int dayOfMonth(Date date) {
    return warsaw().component(CalendarComponent::Day, date);
}

TEST(WeekPageModel, ATurnShowsTheNextRunOfDaysWhateverTheLayout) {
    // Monday 5 January 2026, weeks from Monday.
    struct Case {
        int weekViewDays;
        int pages;
        int firstShownAfterTurn;
    };
    // Layouts of 7, 5 and 4 days move by a week, so one page back from the 5th starts on 29
    // December, given here only as 29. Three days move by three: 5 + 3 = 8 and 5 - 3 = 2.
    const Case cases[] = {
        {7, 1, 12}, {7, -1, 29}, {5, 1, 12}, {5, -1, 29}, {3, 1, 8}, {3, -1, 2}, {4, 1, 12},
    };
    const auto calendar = warsaw();
    for (const Case& c : cases) {
        WeekPageModel::Settings settings;
        settings.weekViewDays = c.weekViewDays;
        settings.weekStartDay = 2;
        const Date monday = at(5, 12);
        const auto before = WeekPageModel::weekDays(monday, settings, calendar);
        const Date turned = WeekPageModel::pagedDate(monday, c.pages, settings, calendar);
        const auto after = WeekPageModel::weekDays(turned, settings, calendar);
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(dayOfMonth(after.front()), c.firstShownAfterTurn)
            << c.weekViewDays << " days, " << c.pages << " pages";
        // Looks up each new day in the old list; a step shorter than the shown run would leave
        // some days on both pages.
        for (Date day : after)
            EXPECT_EQ(std::find(before.begin(), before.end(), day), before.end())
                << c.weekViewDays << " days: a turn repeats day " << dayOfMonth(day);
    }
}

TEST(WeekPageModel, WeekStartSettingIsClampedAndZeroFollowsTheCalendar) {
    const auto calendar = warsaw();
    // Zero is a special value and must be handled before clamping to 1 to 7, which would otherwise
    // turn it into Sunday.
    EXPECT_EQ(WeekPageModel::firstWeekday(0, calendar), calendar.firstWeekday());
    EXPECT_EQ(WeekPageModel::firstWeekday(-3, calendar), 1);
    EXPECT_EQ(WeekPageModel::firstWeekday(9, calendar), 7);
    EXPECT_EQ(WeekPageModel::firstWeekday(4, calendar), 4);
}

TEST(WeekPageModel, HourHeightFitsTheVisibleHoursBelowTheBandOrIsTheStoredOne) {
    struct Case {
        int visibleHours;
        double viewport;
        double pinned;
        double expected;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // The height is (viewport - pinned) / hours, so 200 gives 14 and is raised to 20. Zero hours
    // cannot be divided by and an infinite viewport has no usable quotient, so both fall back to
    // the stored 75.
    const Case cases[] = {
        {10, 530, 60, 47},       // floor(470 / 10)
        {10, 520, 60, 46},       // exact
        {10, 200, 60, 20},       // never below 20
        {0, 520, 60, 75},        // off: the stored height
        {10, infinity, 60, 75},  // unmeasured viewport: the stored height
    };
    for (const Case& c : cases) {
        WeekPageModel::Settings settings;
        settings.calendarHourHeight = 75;
        settings.visibleHours = c.visibleHours;
        EXPECT_EQ(WeekPageModel::effectiveHourHeight(settings, c.viewport, c.pinned), c.expected)
            << c.visibleHours << " hours in " << c.viewport;
    }
}

TEST(WeekPageModel, PinchScalesTheHourHeightWithinItsBoundsAndSwitchesFixedHoursOff) {
    struct Case {
        double magnification;
        double hourHeight;
        int visibleHours;
        double expectedHeight;
    };
    // The bounds widen to include the current height, so a pinch never makes it jump back into 44
    // to 120. For 150 the product is 225 and the ceiling 150; for 30 the product is 15 and the
    // floor 30.
    const Case cases[] = {
        {0.5, 60, 0, 90},    // (1 + 0.5) x 60
        {1.5, 60, 8, 120},   // capped at 120
        {-0.5, 60, 0, 44},   // floored at 44
        {-0.5, 30, 0, 30},   // a height below 44 is its own floor
        {0.5, 150, 0, 150},  // a height above 120 is its own ceiling
    };
    for (const Case& c : cases) {
        const auto zoom = WeekPageModel::magnified(c.magnification, c.hourHeight, c.visibleHours);
        ASSERT_TRUE(zoom.has_value()) << c.magnification;
        EXPECT_DOUBLE_EQ(zoom->calendarHourHeight, c.expectedHeight)
            << c.magnification << " of " << c.hourHeight;
        // Must be zero, since effectiveHourHeight would otherwise compute the height from the
        // visible hours and ignore the pinched one.
        EXPECT_EQ(zoom->visibleHours, 0);
    }
    // A pinch of zero or a non-finite one gives no result at all, so there is no new height to
    // store.
    for (double ignored :
         {0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(WeekPageModel::magnified(ignored, 60, 4).has_value()) << ignored;
}

TEST(WeekPageModel, VisibleBandIsReplacedOnlyAfterAQuarterHourOfMovement) {
    const std::pair<double, double> stored{240, 780};
    // The threshold is a quarter of the hour height, 15 points here. Each edge is judged by
    // itself: both move by 10, and the sum of 20 does not count.
    EXPECT_FALSE(WeekPageModel::replacesVisibleBand(stored, {250, 790}, 60));
    EXPECT_FALSE(WeekPageModel::replacesVisibleBand(stored, {254.9, 780}, 60));
    // Reaching the threshold exactly is enough, and so is a move of one edge while the other
    // stays.
    EXPECT_TRUE(WeekPageModel::replacesVisibleBand(stored, {255, 780}, 60));
    EXPECT_TRUE(WeekPageModel::replacesVisibleBand(stored, {240, 840}, 60));
    // With tiny hours the step is still one point.
    EXPECT_FALSE(WeekPageModel::replacesVisibleBand(stored, {240.5, 780}, 2));
    EXPECT_TRUE(WeekPageModel::replacesVisibleBand(stored, {241, 780}, 2));
}

TEST(WeekPageModel, RevealedEventScrollsFromTheDayItIsShownOn) {
    // The week of Monday 5 January; Thursday the 8th is selected.
    const auto calendar = warsaw();
    WeekPageModel::Settings settings;
    settings.weekStartDay = 2;
    const Date thursday = at(8, 12);
    const auto days = WeekPageModel::weekDays(thursday, settings, calendar);
    struct Case {
        const char* name;
        Date start;
        Date end;
        std::optional<int> shownDay;
        int hour;
    };
    // An event that began before its shown day is revealed from hour 0, as with Sunday 22:00 seen
    // on Monday. One outside the week has no shown day but still keeps its own start hour, 10.
    const Case cases[] = {
        // Shown before the selected day: from its own day, not the selected one.
        {"Monday 10:00 before the selected day", at(5, 10), at(5, 11), 5, 10},
        {"Thursday 14:00", at(8, 14), at(8, 15), 8, 14},
        {"from the Sunday before into Monday", at(4, 22), at(5, 2), 5, 0},
        {"Saturday 23:00 to midnight", at(10, 23), at(11, 0), 10, 23},
        {"the week after", at(13, 10), at(13, 11), std::nullopt, 10},
    };
    for (const Case& c : cases) {
        const auto shown = WeekPageModel::shownDayOf(c.start, c.end, days, calendar);
        // Stops the test on a mismatch, so the expected day can be dereferenced below whenever a
        // shown day exists.
        ASSERT_EQ(shown.has_value(), c.shownDay.has_value()) << c.name;
        if (shown) {
            EXPECT_EQ(dayOfMonth(*shown), *c.shownDay) << c.name;
        }
        EXPECT_EQ(DayWeekPageHost::revealHour(c.start, shown.value_or(thursday), calendar), c.hour) << c.name;
    }
}

TEST(WeekPageModel, HourRowSitsAtThirtyPercentOfTheViewportWithinTheScrollRange) {
    // 10 * 60 - 0.3 * 500 = 450. Hour 1 would give -90 and is held at 0; hour 23 would give 1230
    // and is held at the maximum of 1000.
    EXPECT_EQ(WeekPageModel::scrollValueForHour(10, 60, 500, 1000), 450);
    EXPECT_EQ(WeekPageModel::scrollValueForHour(1, 60, 500, 1000), 0);
    EXPECT_EQ(WeekPageModel::scrollValueForHour(23, 60, 500, 1000), 1000);
}

TEST(WeekPageModel, PasteLandsOnTheSelectedSlotOrTheDefaultTime) {
    const auto calendar = warsaw();
    const Date now = at(8, 10, 25);
    struct Case {
        const char* name;
        std::optional<Date> slotDay;
        std::optional<int> slotHour;
        Date selected;
        Date expected;
    };
    // With a slot day and hour, the slot day's own time of 15:00 is dropped in favour of 14:00. If
    // either is absent, the selected day counts: today gives the next full hour, 11:00 after
    // 10:25, and another day gives 9:00.
    const Case cases[] = {
        {"slot day and hour", at(6, 15), 14, at(8, 12), at(6, 14)},
        {"slot day without hour, today", at(6, 15), std::nullopt, at(8, 12), at(8, 11)},
        {"no slot, another day", std::nullopt, 3, at(9, 17), at(9, 9)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekPageModel::pasteDate(c.slotDay, c.slotHour, c.selected, now, calendar), c.expected)
            << c.name;
}

TEST(WeekPageModel, ChipRangeCoversTheShownDaysAndNothingWithoutDays) {
    const auto calendar = warsaw();
    const auto range = WeekPageModel::taskChipRange({at(5, 0), at(6, 0), at(7, 0)}, calendar);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->first, at(5, 0));
    // The range ends at the midnight after the last day, so the whole of the 7th is covered.
    EXPECT_EQ(range->second, at(8, 0));
    EXPECT_FALSE(WeekPageModel::taskChipRange({}, calendar).has_value());
}

TEST(WeekPageModel, TimeColumnHoldsFortyPointsPerExtraZoneBesideTheGutter) {
    EXPECT_EQ(WeekPageModel::timeColumnWidth(0, 52), 52);
    // Three extra zones add 3 * 40 = 120 to the gutter of 52.
    EXPECT_EQ(WeekPageModel::timeColumnWidth(3, 52), 172);
}

}  // namespace
}  // namespace orvu
