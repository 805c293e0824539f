// The planning mode as the grids and the plan form drive it: drags, the plan
// of the marked ranges, the flash of a scheduling, and the demo plan.
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "App/Focus/Planning/PlanningTestSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"

namespace orvu::test {
namespace {

using planning::spans;
using planning::warsaw;

// Drives FocusPlanModel without a form or a store. A drag passes through dragChanged(),
// setDraftRanges() and endDrag(), which commits the draft and opens the form; refreshPlan() then
// derives the free slots, and didSchedule() clears the plan and starts a flash that ends by the
// clock. The tests share one manual clock with the model, so time passes only when they advance
// it. The demo tests build models of their own with a reference time.
GregorianCalendar warsawCalendar() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"));
}

class FocusPlanModelTest : public ::testing::Test {
protected:
    void SetUp() override { clock->setNow(warsaw("08:00")); }

    FocusTimeRange range(const char* from, const char* to) const { return {warsaw(from), warsaw(to)}; }

    // A whole allowed drag that draws `ranges`.
    void drag(std::vector<FocusTimeRange> ranges) {
        // The assertion leaves this helper and not the calling test, so after a refused drag the
        // test goes on and fails at its own checks.
        ASSERT_TRUE(plan.dragChanged(true));
        plan.setDraftRanges(std::move(ranges));
        plan.endDrag();
    }

    // Must stand before `plan`, whose initialiser takes this pointer.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FocusPlanModel plan{{clock, warsawCalendar(), false, {}}};
};

TEST_F(FocusPlanModelTest, AnAllowedDragCommitsItsRangesAndOpensAFreshForm) {
    plan.activate();
    const QUuid before = plan.formID();
    drag({range("09:00", "12:00"), range("2027-03-17T09:00", "2027-03-17T12:00")});
    EXPECT_TRUE(plan.isConfirming());
    EXPECT_TRUE(plan.hasDragged());
    EXPECT_TRUE(plan.hasPlan());
    // The id changes with each committed drag, which is how a new form can be told from the one
    // before.
    EXPECT_NE(plan.formID(), before);
    EXPECT_TRUE(plan.draftRanges().empty());
    EXPECT_EQ(plan.ranges().size(), 2u);
    EXPECT_EQ(plan.titles(), FocusPlanTitles::initial());
}

TEST_F(FocusPlanModelTest, ADragRefusedFromItsFirstChangeKeepsTheRangesAndTheForm) {
    plan.activate();
    drag({range("09:00", "12:00")});
    const QUuid form = plan.formID();
    // Refused at its first change; a later change's verdict no longer counts.
    EXPECT_FALSE(plan.dragChanged(false));
    // The verdict of the first change holds for the whole drag, so this returns false although the
    // pointer has reached an allowed place.
    EXPECT_FALSE(plan.dragChanged(true));
    // A refused drag still counts as a drag until endDrag(), which then commits nothing and clears
    // both flags.
    EXPECT_TRUE(plan.isDragging());
    EXPECT_TRUE(plan.dragIsBlocked());
    plan.endDrag();
    EXPECT_EQ(spans(plan.committedRanges()), spans({range("09:00", "12:00")}));
    EXPECT_TRUE(plan.isConfirming());
    EXPECT_EQ(plan.formID(), form);
    EXPECT_FALSE(plan.isDragging());
    EXPECT_FALSE(plan.dragIsBlocked());
}

TEST_F(FocusPlanModelTest, AnAllowedDragWithoutRangesDropsThePreviousPlanAndLeavesTheModeIdle) {
    plan.activate();
    drag({range("09:00", "12:00")});
    // The first allowed change already drops the committed ranges and closes the form, before any
    // draft exists. Ending with an empty draft therefore cannot bring the old plan back.
    ASSERT_TRUE(plan.dragChanged(true));
    EXPECT_FALSE(plan.isConfirming()) << "a new drag replaces the form";
    plan.setDraftRanges({range("13:00", "14:00")});
    EXPECT_EQ(spans(plan.displayedRanges()), spans({range("13:00", "14:00")}))
        << "the draft shows while dragging";
    plan.setDraftRanges({});
    EXPECT_TRUE(plan.displayedRanges().empty()) << "the committed ranges were dropped at the drag's start";
    plan.endDrag();
    EXPECT_TRUE(plan.committedRanges().empty());
    EXPECT_FALSE(plan.isConfirming());
    EXPECT_FALSE(plan.hasPlan());
}

TEST_F(FocusPlanModelTest, WritingTheSameValuesAgainNotifiesNoOne) {
    plan.activate();
    drag({range("09:00", "12:00")});
    plan.refreshPlan({}, {QStringLiteral("work")}, warsaw("08:00"));
    // The spies start after the first writes, so they count what the repeats cause.
    QSignalSpy ranges(&plan, &FocusPlanModel::rangesChanged);
    QSignalSpy planned(&plan, &FocusPlanModel::planChanged);
    QSignalSpy confirming(&plan, &FocusPlanModel::isConfirmingChanged);
    QSignalSpy hover(&plan, &FocusPlanModel::hoverChanged);
    plan.setCommittedRanges({range("09:00", "12:00")});
    plan.refreshPlan({}, {QStringLiteral("work")}, warsaw("08:00"));
    plan.setIsConfirming(true);
    plan.setHover(QPointF(10, 20));
    plan.setHover(QPointF(10, 20));
    plan.setHoverIsBlocked(false);
    EXPECT_EQ(ranges.count(), 0);
    EXPECT_EQ(planned.count(), 0);
    EXPECT_EQ(confirming.count(), 0);
    // The first position is a change; the same position again and a blocked flag that was already
    // false are not.
    EXPECT_EQ(hover.count(), 1);
}

TEST_F(FocusPlanModelTest, ThePlanCoversTheFreeTimeOfTheDisplayedRangesAndAnchorsAtItsLastSlot) {
    plan.activate();
    drag({range("09:00", "12:00")});
    plan.refreshPlan({planning::candidate("10:00", "11:00", "Standup")}, {QStringLiteral("work")},
                     warsaw("08:00"));
    // The event from 10:00 to 11:00 splits the range from 9:00 to 12:00 into two slots, and the
    // anchor is the later one, starting at 11:00.
    EXPECT_EQ(spans(plan.plan().allSlots()), spans({range("09:00", "10:00"), range("11:00", "12:00")}));
    ASSERT_TRUE(plan.anchorRange());
    EXPECT_EQ(planning::wallTime(plan.anchorRange()->lower), planning::wallTime(warsaw("11:00")));
    plan.clear();
    EXPECT_FALSE(plan.anchorRange());
    EXPECT_TRUE(plan.plan().days().empty());
}

TEST_F(FocusPlanModelTest, EachSchedulingFlashesForOneAndAHalfSecondsFromItsOwnStart) {
    plan.activate();
    plan.didSchedule({QStringLiteral("a")});
    ASSERT_TRUE(plan.scheduled());
    // The token marks one scheduling. The wait compares it when it ends, since the ids alone could
    // not tell two schedulings of the same block apart.
    const QUuid first = plan.scheduled()->token;
    clock->advance(std::chrono::seconds(1));
    plan.didSchedule({QStringLiteral("a")});
    EXPECT_NE(plan.scheduled()->token, first) << "the same ids scheduled again are a new scheduling";
    // 1.6 s after the first scheduling its wait is over, but the token is no longer the current
    // one and the flash goes on. The second wait ends at 1.0 + 1.5 = 2.5 s, which the next advance
    // reaches.
    clock->advance(std::chrono::milliseconds(600));
    EXPECT_EQ(plan.flashingIDs(), QSet<QString>{QStringLiteral("a")})
        << "the first wait leaves the second flash";
    clock->advance(std::chrono::milliseconds(900));
    EXPECT_TRUE(plan.flashingIDs().isEmpty()) << "1.5 s after the second scheduling";
    EXPECT_TRUE(plan.scheduled()) << "the scheduling itself stays";
}

TEST_F(FocusPlanModelTest, SchedulingNothingClearsThePlanWithoutAFlash) {
    plan.activate();
    drag({range("09:00", "12:00")});
    // An empty set still closes the form and drops the ranges, but records no scheduling, so there
    // is no token and no wait.
    plan.didSchedule({});
    EXPECT_FALSE(plan.isConfirming());
    EXPECT_TRUE(plan.committedRanges().empty());
    EXPECT_FALSE(plan.scheduled());
    EXPECT_TRUE(plan.flashingIDs().isEmpty());
}

TEST_F(FocusPlanModelTest, LeavingTheModeLetsTheFlashRunAndComingBackForgetsTheScheduling) {
    plan.activate();
    plan.setHover(QPointF(5, 5));
    plan.didSchedule({QStringLiteral("a"), QStringLiteral("b")});
    // Leaving clears the hover at once and does not touch the flash or its wait.
    plan.deactivate();
    EXPECT_FALSE(plan.isModeOn());
    EXPECT_FALSE(plan.hover());
    EXPECT_EQ(plan.flashingIDs().size(), 2) << "the flash outlives the mode";
    // Coming back forgets the scheduling and with it the token. When the wait ends it finds no
    // match, so the two ids are still there after 2 s.
    plan.activate();
    EXPECT_FALSE(plan.scheduled());
    EXPECT_FALSE(plan.hasDragged());
    clock->advance(std::chrono::seconds(2));
    EXPECT_EQ(plan.flashingIDs().size(), 2) << "a wait that finds another scheduling leaves the flash";
}

TEST(FocusPlanModelDemo, TheDemoPlanMarksTenThirtyToFifteenThirtyOnThreeDaysAndOpensTheForm) {
    struct Case {
        const char* name;
        const char* reference;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the demo Thursday",
         "2027-04-01T09:41",
         {"2027-04-01 10:30:00 CEST - 2027-04-01 15:30:00 CEST",
          "2027-04-02 10:30:00 CEST - 2027-04-02 15:30:00 CEST",
          "2027-04-03 10:30:00 CEST - 2027-04-03 15:30:00 CEST"}},
        // Summer time begins on Sunday 28 March 2027: the wall times hold.
        {"across the spring change",
         "2027-03-27T09:41",
         {"2027-03-27 10:30:00 CET - 2027-03-27 15:30:00 CET",
          "2027-03-28 10:30:00 CEST - 2027-03-28 15:30:00 CEST",
          "2027-03-29 10:30:00 CEST - 2027-03-29 15:30:00 CEST"}},
    };
    for (const Case& c : cases) {
        // The true asks for the demo plan and the last value is the moment it starts from:
        // activate() marks that day and the two after it without a drag.
        FocusPlanModel plan({std::make_shared<ManualClock>(), warsawCalendar(), true, warsaw(c.reference)});
        plan.activate();
        EXPECT_TRUE(plan.isConfirming()) << c.name;
        // The days are counted by calendar. From 10:30 on 27 March to 10:30 on 28 March only 23
        // hours pass, so adding 24 hours would give 11:30.
        EXPECT_EQ(spans(plan.committedRanges()), c.expected) << c.name;
    }
    // Has the same kind of reference time but the flag is off, which shows that the flag and not
    // the time brings the demo plan.
    FocusPlanModel plain(
        {std::make_shared<ManualClock>(), warsawCalendar(), false, warsaw("2027-04-01T09:41")});
    plain.activate();
    EXPECT_FALSE(plain.isConfirming()) << "without the demo plan the mode opens idle";
    EXPECT_TRUE(plain.committedRanges().empty());
}

}  // namespace
}  // namespace orvu::test
