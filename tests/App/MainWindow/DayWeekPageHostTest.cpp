/*
 * Puts a DayWeekPageHost over in-memory settings and checks what it answers about hour height,
 * visible band, scrolling, paste targets, selection and task chips. Tests write settings straight
 * into the store the host shares and ask again, so a changed key has to count without building a
 * new host. Geometry and chip edits are largely static functions fed from tables of cases. Where
 * the host keeps state, a QSignalSpy counts its signals, so a refused or repeated change that
 * still signals fails the count.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <cmath>
#include <limits>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"

namespace orvu {
namespace {

// The lookup is dereferenced unchecked, so the zone name must resolve. A fixed zone keeps the
// expected wall-clock hours independent of the machine's own zone.
GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named("Europe/Warsaw"), "en_GB");
}

// A wall-clock time in March 2026, so at(10, 23, 40) is 23:40 on the 10th. It is resolved from its
// parts rather than by adding seconds to midnight, which keeps at(29, 9) at 09:00 although that
// night skips from 02:00 to 03:00.
Date at(int day, int hour, int minute = 0) {
    DateComponents parts;
    parts.year = 2026;
    parts.month = 3;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    return *warsaw().date(parts);
}

// The id is fixed, so a test that needs two chips has to change one. Resetting the placement turns
// the result into a chip without a time.
TaskCalendarChip placedChip(Date start, Date end) {
    TaskCalendarChip chip;
    chip.id = QStringLiteral("task-1");
    chip.title = QStringLiteral("Write brief");
    chip.placement = TaskScheduleStore::Placement{start, end};
    return chip;
}

class DayWeekPageHostTest : public ::testing::Test {
protected:
    // Declared before m_host because members are built in order of declaration and the host's
    // initializer reads this one. GoogleTest builds a new fixture for each test, so keys set in
    // one test do not reach the next.
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    DayWeekPageHost m_host{m_defaults, warsaw()};
};

// With fitted hours the height is floor((viewport - pinned) / hours), never below 20. Without
// hours, or without a finite space greater than zero, the stored height comes back unchanged.
TEST_F(DayWeekPageHostTest, FittedHoursFillTheSpaceBelowTheBandFlooredAtTwentyPoints) {
    struct Case {
        qint64 visibleHours;
        double viewport, pinned, stored, expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {10, 500, 40, 60, 46},      // floor(460 / 10)
        {10, 150, 40, 60, 20},      // 11 is raised to the floor of 20
        {10, 0, 0, 60, 60},         // nothing measured yet: the stored height
        {10, 40, 40, 75, 75},       // no space below the band
        {10, infinity, 0, 75, 75},  // space not finite
        {10, nan, 0, 75, 75},       //
        {0, 500, 40, 60, 60},       // no fitted hours
        {-3, 500, 40, 80, 80},      //
        {1, 1000, 100, 60, 900},    // no upper bound
    };
    // The function takes the stored height second, while the table lists it after the viewport and
    // the pinned height.
    for (const Case& c : cases)
        EXPECT_EQ(DayWeekPageHost::effectiveHourHeight(c.visibleHours, c.stored, c.viewport, c.pinned),
                  c.expected)
            << c.visibleHours << " hours in " << c.viewport << " - " << c.pinned;

    // The same sum through the host's own state: hours from the settings, both heights from the
    // setters. Ignoring the pinned header would give floor(500 / 10) = 50, and ignoring the hours
    // would give the default 60.
    m_defaults->set(DayWeekPageHost::kVisibleHoursKey, qint64{10});
    m_host.setTimelineViewportHeight(500);
    m_host.setPinnedHeaderHeight(40);
    EXPECT_EQ(m_host.effectiveHourHeight(), 46);
}

// Covers a missing key, zero, a negative number and text that is no number; each has to read as
// 60, since the height scales the whole grid. A usable fraction such as 72.5 is kept unrounded.
TEST_F(DayWeekPageHostTest, StoredHourHeightFallsBackToSixtyWhenUnusable) {
    EXPECT_EQ(m_host.storedHourHeight(), 60);
    for (const QVariant& bad : {QVariant(0.0), QVariant(-5.0), QVariant(QStringLiteral("tall"))}) {
        m_defaults->set(DayWeekPageHost::kHourHeightKey, bad);
        EXPECT_EQ(m_host.storedHourHeight(), 60) << bad.toString().toStdString();
    }
    m_defaults->set(DayWeekPageHost::kHourHeightKey, 72.5);
    EXPECT_EQ(m_host.storedHourHeight(), 72.5);
}

TEST_F(DayWeekPageHostTest, PinchScalesTheHourHeightWithinBoundsAroundTheStartingHeight) {
    struct Case {
        double start, magnification, stored;
    };
    const Case cases[] = {
        {60, 0.5, 90},    // plain scale
        {100, 0.5, 120},  // upper bound max(100, 120)
        {130, 0.5, 130},  // upper bound max(130, 120): never shrinks on a spread
        {60, -0.9, 44},   // lower bound min(60, 44)
        {30, -0.9, 30},   // lower bound min(30, 44): never grows on a pinch
        {60, -0.1, 54},
    };
    for (const Case& c : cases) {
        // Rewritten for each row because the pinch overwrites this key. No fitted hours are set
        // here, so the stored height is also the height the pinch starts from.
        m_defaults->set(DayWeekPageHost::kHourHeightKey, c.start);
        m_host.handleMagnification(c.magnification);
        EXPECT_DOUBLE_EQ(*m_defaults->dbl(DayWeekPageHost::kHourHeightKey), c.stored)
            << c.start << " x " << (1 + c.magnification);
    }
}

// A pinch has to start from the height on screen, here floor(460 / 10) = 46, and not from the
// stored default of 60, which would give 90 and make the grid jump.
TEST_F(DayWeekPageHostTest, PinchStartsFromTheFittedHeightAndDropsTheFittedHours) {
    m_defaults->set(DayWeekPageHost::kVisibleHoursKey, qint64{10});
    m_host.setTimelineViewportHeight(500);
    m_host.setPinnedHeaderHeight(40);
    QSignalSpy changed(&m_host, &DayWeekPageHost::hourHeightChanged);

    m_host.handleMagnification(0.5);

    EXPECT_DOUBLE_EQ(*m_defaults->dbl(DayWeekPageHost::kHourHeightKey), 69);  // 1.5 x 46
    // While the fitted hours stayed at 10, the effective height would remain 46 and the pinch
    // would have no visible result. Zero hands control back to the stored height.
    EXPECT_EQ(*m_defaults->integer(DayWeekPageHost::kVisibleHoursKey), 0);
    EXPECT_DOUBLE_EQ(m_host.effectiveHourHeight(), 69);
    // Two settings change, yet listeners hear of it once.
    EXPECT_EQ(changed.count(), 1);
}

// A pinch by zero must not count as a pinch: it would otherwise store a height and end the fitted
// hours although nothing moved. The height key has to stay absent, not merely keep an equal value.
TEST_F(DayWeekPageHostTest, PinchOfZeroOrNonFiniteChangesNothing) {
    m_defaults->set(DayWeekPageHost::kVisibleHoursKey, qint64{10});
    for (double m :
         {0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        m_host.handleMagnification(m);
        EXPECT_FALSE(m_defaults->contains(DayWeekPageHost::kHourHeightKey)) << m;
        EXPECT_EQ(*m_defaults->integer(DayWeekPageHost::kVisibleHoursKey), 10) << m;
    }
}

// The low edge is the hour line at or above the offset, less one hour; the high edge is the hour
// line at or below the viewport's bottom, plus one hour. Offset 300 with container 400 at 60
// points an hour gives (5 - 1) x 60 = 240 and (ceil(700 / 60) + 1) x 60 = 780. Both are then kept
// within the day's height, and unusable input yields the whole day, so that nothing is hidden by
// mistake.
TEST_F(DayWeekPageHostTest, VisibleBandCoversWholeHoursOneBeyondEachEdge) {
    using R = DayWeekPageHost::YRange;
    struct Case {
        double offset, container, h;
        bool liveResize;
        R expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {300, 400, 60, false, {240, 780}},    {330, 400, 60, false, {240, 840}},
        {0, 400, 60, false, {0, 480}},         // low edge raised to 0, not -60
        {1100, 400, 60, false, {1020, 1440}},  // high edge lowered to the day's end
        {300, 400, 60, true, {0, 1440}},       // live resize: the whole day
        {300, 50, 60, false, {0, 1440}},       // container shorter than an hour
        {nan, 400, 60, false, {0, 1440}},     {300, nan, 60, false, {0, 1440}},
        {300, 400, 0, false, {0, 1}},          // total is at least 1
        {5000, 400, 60, false, {1440, 1440}},  // past the end: high raised to low
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayWeekPageHost::computeVisibleTimedYRange(c.offset, c.container, c.h, c.liveResize),
                  c.expected)
            << "offset " << c.offset << " container " << c.container << " h " << c.h;
}

// Small scroll steps must not cause a new band each time. A band is taken over when either edge
// lies at least 15 points from the stored one, which is a quarter of an hour at 60 points an hour.
TEST_F(DayWeekPageHostTest, VisibleBandIsStoredOnlyWhenAnEdgeMovesAQuarterHour) {
    QSignalSpy changed(&m_host, &DayWeekPageHost::visibleTimedYRangeChanged);
    EXPECT_EQ(m_host.visibleTimedYRange(), (DayWeekPageHost::YRange{0, 720}));

    EXPECT_TRUE(
        m_host.applyVisibleTimedYRange(DayWeekPageHost::computeVisibleTimedYRange(300, 400, 60, false)));
    // Offset 310 rounds to the same whole hours as 300, so the band offered is again 240 to 780.
    EXPECT_FALSE(
        m_host.applyVisibleTimedYRange(DayWeekPageHost::computeVisibleTimedYRange(310, 400, 60, false)));
    EXPECT_EQ(m_host.visibleTimedYRange(), (DayWeekPageHost::YRange{240, 780}));
    EXPECT_FALSE(m_host.applyVisibleTimedYRange({254, 794}));  // 14 < 15 on both edges
    // Compared with the stored 240 to 780, not with the band just refused: against 254 to 794 the
    // edges would differ by only 14 and 1, and this would be refused too. Slow scrolling therefore
    // adds up until it counts.
    EXPECT_TRUE(m_host.applyVisibleTimedYRange({240, 795}));   // 15 on one edge
    EXPECT_TRUE(
        m_host.applyVisibleTimedYRange(DayWeekPageHost::computeVisibleTimedYRange(330, 400, 60, false)));
    EXPECT_EQ(m_host.visibleTimedYRange(), (DayWeekPageHost::YRange{240, 840}));
    EXPECT_EQ(changed.count(), 3);
}

// An item's span is clipped to the shown day before it is compared with the band. The selected and
// the requested item are drawn wherever they lie; "morning" has the same times as both and is left
// out.
TEST_F(DayWeekPageHostTest, TimedItemIsDrawnWhenItMeetsTheBandOrIsSelectedOrRequested) {
    const Date day = at(10, 0);
    m_host.applyVisibleTimedYRange({1380, 1440});  // 23:00 to the end of the day at 60 pt
    struct Case {
        const char* id;
        Date start, end;
        bool drawn;
    };
    const Case cases[] = {
        {"late", at(10, 23), at(11, 1), true},  // clipped to 24 h, meets the band
        {"crossing", at(9, 22), at(10, 23, 30), true}, {"morning", at(10, 8), at(10, 9), false},
        {"selected", at(10, 8), at(10, 9), true},      {"requested", at(10, 8), at(10, 9), true},
        {"touching", at(10, 22), at(10, 23), true},  // the band is closed
    };
    // Set before the loop, since the host looks up both ids when it is asked about an item.
    m_host.setSelectedEventID(QStringLiteral("selected"));
    m_host.handleFocusRequest({{QStringLiteral("eventID"), QStringLiteral("requested")}});
    for (const Case& c : cases)
        EXPECT_EQ(m_host.isTimedItemDrawn(QString::fromLatin1(c.id), c.start, c.end, day), c.drawn) << c.id;

    // The same item is dropped once the band ends at 10:00, so its result above came from the band
    // and not from its id.
    m_host.applyVisibleTimedYRange({0, 600});
    EXPECT_FALSE(m_host.isTimedItemDrawn(QStringLiteral("late"), at(10, 23), at(11, 1), day));
}

// The scroll value is hour x hourHeight - anchor x viewport, kept between 0 and the scroll
// maximum, then moved off a cut hour label. For 14:00 that is 840 - 150 = 690, which cuts no
// label.
TEST_F(DayWeekPageHostTest, RevealScrollsToTheHourOfTheLaterOfEventStartAndShownDay) {
    EXPECT_EQ(m_host.revealHour(at(10, 14, 30), at(10, 12)), 14);
    // Began the day before: revealed from the top of the shown day.
    EXPECT_EQ(m_host.revealHour(at(9, 22), at(10, 12)), 0);
    // The anchor puts the hour 30 % down the viewport, kept within the scroll range.
    EXPECT_DOUBLE_EQ(DayWeekPageHost::anchoredScrollValue(14, 0.3, 60, 500, 1440 - 500), 840 - 150);
    // Hour 0 would give -150 and hour 23 would give 1230, so these two meet the ends of the scroll
    // range.
    EXPECT_DOUBLE_EQ(DayWeekPageHost::anchoredScrollValue(0, 0.3, 60, 500, 940), 0);
    EXPECT_DOUBLE_EQ(DayWeekPageHost::anchoredScrollValue(23, 0.3, 60, 500, 940), 940);
    // 09:00 revealed in an 800-point lane: the top edge, at 300, would cut
    // the 05:00 label (293 to 307) in half; the label's top is taken instead.
    EXPECT_DOUBLE_EQ(DayWeekPageHost::anchoredScrollValue(9, 0.3, 60, 800, 1440 - 800), 293);
}

// A label reaches 7 points to either side of its hour line, and a value strictly inside it moves
// to its top: 66.5 goes to 53, while 67, the label's lower edge, stays. At the top of the day the
// range is 0 to 14 instead, so 13.9 goes to 0 and 14 stays.
TEST_F(DayWeekPageHostTest, ScrollValuesThatCutAnHourLabelMoveUpToItsTop) {
    struct Case {
        double value, hourHeight, cleared;
    };
    const Case cases[] = {
        {0, 60, 0},     {7, 60, 0},     {13.9, 60, 0},  {14, 60, 14},   {52, 60, 52},
        {53, 60, 53},   {54, 60, 53},   {60, 60, 53},   {66.5, 60, 53}, {67, 60, 67},
        {300, 60, 293}, {293, 60, 293}, {307, 60, 307}, {20, 20, 13},   {990, 90, 983},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DayWeekPageHost::labelClearScrollValue(c.value, c.hourHeight), c.cleared)
            << c.value << " at " << c.hourHeight;
}

// Auto-scroll counts as on while its key is missing. The two answers complement each other: with
// auto-scroll off no hour is revealed and a date change goes to the top instead.
TEST_F(DayWeekPageHostTest, CurrentHourIsRevealedOnlyWhenTodayIsShownAndAutoScrollIsOn) {
    const Date now = at(10, 14, 20);
    EXPECT_EQ(m_host.currentHourToReveal({at(10, 0)}, now), 14);
    EXPECT_EQ(m_host.currentHourToReveal({at(9, 0), at(10, 0), at(11, 0)}, now), 14);
    EXPECT_EQ(m_host.currentHourToReveal({at(11, 0)}, now), std::nullopt);
    EXPECT_FALSE(m_host.scrollsToTopOnDateChange());

    m_defaults->set(DayWeekPageHost::kAutoScrollKey, false);
    EXPECT_EQ(m_host.currentHourToReveal({at(10, 0)}, now), std::nullopt);
    EXPECT_TRUE(m_host.scrollsToTopOnDateChange());
}

// A slot wins over the defaults. Without one, today gives the next full hour, so 14:20 becomes
// 15:00, and another day gives 09:00.
TEST_F(DayWeekPageHostTest, PasteTargetsTheSlotHourElseNextFullHourTodayElseNine) {
    const Date now = at(10, 14, 20);
    EXPECT_EQ(m_host.pasteTarget(at(10, 0), at(10, 12), now), at(10, 15));
    EXPECT_EQ(m_host.pasteTarget(at(12, 0), at(12, 12), now), at(12, 9));
    m_host.setSelectedSlot(at(11, 0), 7);
    EXPECT_EQ(m_host.pasteTarget(at(11, 0), at(10, 12), now), at(11, 7));
    // Just before midnight the next full hour is the next day's 00:00.
    EXPECT_EQ(m_host.defaultPasteDate(at(10, 12), at(10, 23, 40)), at(11, 0));
    // A slot given explicitly counts only with both its day and its hour.
    const auto calendar = warsaw();
    // The slot's day carries a time, 15:00, which must be dropped: the result is 07:00 on that
    // day, not 15:00 plus seven hours.
    EXPECT_EQ(DayWeekPageHost::pasteTarget(at(11, 15), 7, at(10, 12), now, calendar), at(11, 7));
    EXPECT_EQ(DayWeekPageHost::pasteTarget(at(11, 15), std::nullopt, at(10, 12), now, calendar), at(10, 15));
    EXPECT_EQ(DayWeekPageHost::pasteTarget(std::nullopt, 7, at(12, 12), now, calendar), at(12, 9));
    // The day the clocks go forward: 09:00 on the wall clock, eight hours
    // after the day's start.
    EXPECT_EQ(DayWeekPageHost::pasteTarget(std::nullopt, std::nullopt, at(29, 12), now, calendar), at(29, 9));
}

// The variant has to hold text to select something; a number is not converted to an id but clears
// the selection.
TEST_F(DayWeekPageHostTest, DeselectNotificationSelectsATextObjectAndClearsOnAnythingElse) {
    QSignalSpy changed(&m_host, &DayWeekPageHost::selectionChanged);
    m_host.setSelection(QStringLiteral("task:abc"));
    EXPECT_EQ(m_host.selectedEventID(), QStringLiteral("task:abc"));
    m_host.setSelection(QVariant(42));
    EXPECT_EQ(m_host.selectedEventID(), std::nullopt);
    m_host.setSelection(QVariant());
    EXPECT_EQ(m_host.selectedEventID(), std::nullopt);
    // Three calls but two signals, because clearing an already empty selection changes nothing.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(DayWeekPageHostTest, FocusRequestTakesTheTextEventIDAndIsConsumedByTheGrid) {
    m_host.handleFocusRequest({{QStringLiteral("eventID"), QStringLiteral("e1")}});
    EXPECT_EQ(m_host.requestedFocusID(), QStringLiteral("e1"));
    // Without this step the request would stay set and, as an item asked for, keep being drawn
    // outside the band.
    m_host.focusConsumed();
    EXPECT_EQ(m_host.requestedFocusID(), std::nullopt);
    // A number under the right key is no id. The request was consumed before, so nothing set
    // earlier can hide a wrong result.
    m_host.handleFocusRequest({{QStringLiteral("eventID"), 7}});
    EXPECT_EQ(m_host.requestedFocusID(), std::nullopt);
}

// The three-minute chip counts as five minutes in both next and previous, so going back to the
// previous time also gives five. The third field is the task's day, filled only when a new day is
// passed in.
TEST_F(DayWeekPageHostTest, ChipMoveKeepsItsLengthOfAtLeastFiveMinutesAndRecordsThePreviousTime) {
    const TaskCalendarChip chip = placedChip(at(10, 9), at(10, 9, 3));
    const auto sameDay = DayWeekPageHost::moveTaskChip(chip, at(10, 11), std::nullopt);
    ASSERT_TRUE(sameDay);
    EXPECT_EQ(sameDay->next, (DayWeekPageHost::GridTime{at(10, 11), 5, std::nullopt}));
    EXPECT_EQ(sameDay->previous, (DayWeekPageHost::GridTime{at(10, 9), 5, std::nullopt}));

    const auto otherDay =
        DayWeekPageHost::moveTaskChip(placedChip(at(10, 9), at(10, 10)), at(12, 11), at(12, 0));
    ASSERT_TRUE(otherDay);
    EXPECT_EQ(otherDay->next, (DayWeekPageHost::GridTime{at(12, 11), 60, at(12, 0)}));
    // The previous day is the chip's old start, 09:00 included, not the midnight of that day.
    EXPECT_EQ(otherDay->previous, (DayWeekPageHost::GridTime{at(10, 9), 60, at(10, 9)}));

    TaskCalendarChip unplaced = chip;
    unplaced.placement.reset();
    // Without a placement there is no old time to record, so neither edit yields a change.
    EXPECT_FALSE(DayWeekPageHost::moveTaskChip(unplaced, at(10, 11), std::nullopt));
    EXPECT_FALSE(DayWeekPageHost::resizeTaskChip(unplaced, at(10, 11), 30));
}

// Dragging the top edge changes start and length together, so both old values are needed to
// restore the chip. A resize leaves the day unset on both sides.
TEST_F(DayWeekPageHostTest, ChipResizeRecordsTheOldStartAndLength) {
    const auto change =
        DayWeekPageHost::resizeTaskChip(placedChip(at(10, 9), at(10, 9, 45)), at(10, 8, 30), 90);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->next, (DayWeekPageHost::GridTime{at(10, 8, 30), 90, std::nullopt}));
    EXPECT_EQ(change->previous, (DayWeekPageHost::GridTime{at(10, 9), 45, std::nullopt}));
}

// A task dropped from outside the grid had no start, so its previous start is empty. Its day is
// recorded, as midnights, only when the drop falls on another day than the one it came from.
TEST_F(DayWeekPageHostTest, DroppedTaskChangesItsDayOnlyWhenDroppedOnAnotherDay) {
    TaskCalendarChip unplaced = placedChip(at(10, 9), at(10, 10));
    unplaced.placement.reset();
    const auto sameDay = m_host.dropTask(unplaced, at(10, 0), at(10, 15), 45);
    ASSERT_TRUE(sameDay);
    EXPECT_EQ(sameDay->next, (DayWeekPageHost::GridTime{at(10, 15), 45, std::nullopt}));
    EXPECT_EQ(sameDay->previous, (DayWeekPageHost::GridTime{std::nullopt, 45, std::nullopt}));

    // A length of zero is replaced by 30 minutes, in next as well as in previous.
    const auto otherDay = m_host.dropTask(unplaced, at(10, 0), at(11, 15), 0);
    ASSERT_TRUE(otherDay);
    EXPECT_EQ(otherDay->next, (DayWeekPageHost::GridTime{at(11, 15), 30, at(11, 0)}));
    EXPECT_EQ(otherDay->previous, (DayWeekPageHost::GridTime{std::nullopt, 30, at(10, 0)}));
}

// Each reload takes a ticket, and a result is accepted only with the latest one. Here the older
// load finishes last and is empty; accepting it would wipe the chips just shown.
TEST_F(DayWeekPageHostTest, StaleChipLoadIsDroppedAndTheNewerResultStays) {
    const Date day = at(10, 0);
    TaskCalendarChip timed = placedChip(at(10, 9), at(10, 10));
    TaskCalendarChip allDay = timed;
    allDay.id = QStringLiteral("task-2");
    allDay.placement.reset();
    QSignalSpy changed(&m_host, &DayWeekPageHost::taskChipsChanged);

    const quint64 first = m_host.beginTaskChipReload();
    const quint64 second = m_host.beginTaskChipReload();
    EXPECT_TRUE(m_host.applyTaskChipLoad(second, {{day, {timed, allDay}}}));
    EXPECT_FALSE(m_host.applyTaskChipLoad(first, {}));

    // Chips are found by day, so 17:00 finds what was stored under midnight. The placement alone
    // decides whether a chip counts as timed or all-day.
    EXPECT_EQ(m_host.taskChips(at(10, 17)).size(), 2);
    EXPECT_EQ(m_host.timedTaskChips(at(10, 17)), QList<TaskCalendarChip>{timed});
    EXPECT_EQ(m_host.allDayTaskChips(at(10, 17)), QList<TaskCalendarChip>{allDay});
    EXPECT_TRUE(m_host.taskChips(at(11, 0)).isEmpty());
    EXPECT_EQ(changed.count(), 1);
}

// The setting counts as on while its key is missing. Turned off, it hides the row even when both
// other conditions hold.
TEST_F(DayWeekPageHostTest, WorkingLocationRowNeedsItsSettingAndALocationOrWorkspaceAccount) {
    EXPECT_FALSE(m_host.showsWorkingLocationRow(false, false));
    EXPECT_TRUE(m_host.showsWorkingLocationRow(true, false));
    EXPECT_TRUE(m_host.showsWorkingLocationRow(false, true));
    m_defaults->set(DayWeekPageHost::kWorkingLocationRowKey, false);
    EXPECT_FALSE(m_host.showsWorkingLocationRow(true, true));
    EXPECT_EQ(DayWeekPageHost::gutterWidth(52, 3), 172);
}

}  // namespace
}  // namespace orvu
