/*
 * Checks that moving or dropping a task's calendar chip updates its timed placement, its due date
 * and the undo stack together. Two tests build a change through the page host and apply it with
 * applyTaskChipChange, while the third drives a whole day page through its dropTask. The fixture's
 * task is saved to the store first, and results are read back by fetching it again, so the
 * expectations cover stored state rather than the chip held from before the edit.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/SyncStoreTest.h"
#include "OrvuSync/TaskCalendarQuery.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"

namespace orvu {
namespace {

const QString kAccount = QStringLiteral("ada@example.com");
const QString kList = QStringLiteral("L1");

// The parse result is dereferenced unchecked, so pass only well-formed ISO 8601 literals.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// A page's chip edits over a real store file, at UTC+01:00, with no Google
// client (the edits stay local).
class DayWeekPageChipMoveTest : public test::SyncStoreTest {
protected:
    DayWeekPageChipMoveTest() : SyncStoreTest("page-chips.store") {}

    void SetUp() override {
        SyncStoreTest::SetUp();
        // This override outlives the fixture object, so TearDown has to clear it with nullopt or
        // later tests would run at UTC+01:00.
        TimeZone::setCurrentForTesting(m_calendar.timeZone());
        m_actions = std::make_unique<TaskChipActions>(TaskChipActions::Dependencies{
            .clock = m_clock, .notificationCenter = &m_center, .defaults = m_defaults});
    }
    void TearDown() override {
        // The undo target is obtained from m_actions, so its entries must be removed before the
        // reset below destroys it.
        m_undo.removeAllActions(m_actions->undoTarget());
        m_actions.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
        SyncStoreTest::TearDown();
    }

    // The id parts are fixed to g1, L1 and the account, the same key chip() and due() look up.
    // Call this once per test, and before either of them, since both dereference the fetched task.
    std::shared_ptr<TaskItem> addTask(std::optional<Date> due) {
        auto task =
            std::make_shared<TaskItem>(QStringLiteral("g1"), kList, kAccount, "Draft slides", std::nullopt,
                                       QStringLiteral("needsAction"), due, std::nullopt, false, false,
                                       std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        context().insert(task);
        context().save();
        return task;
    }

    // The task's chip as the store now places it.
    TaskCalendarChip chip() {
        const auto task = TaskChipActions::fetchTaskItem(TaskItem::makeID("g1", kList, kAccount), context());
        return TaskChip::make(*task, context(), m_calendar).calendarChip();
    }
    std::optional<Date> due() {
        return TaskChipActions::fetchTaskItem(TaskItem::makeID("g1", kList, kAccount), context())->due();
    }

    // One hour ahead of UTC, so a local day starts at 23:00 UTC on the previous date; this exposes
    // any mix-up between local days and UTC dates.
    const GregorianCalendar m_calendar{*TimeZone::fixedOffset(3600)};
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(at("2026-03-01T08:00:00Z"));
    NotificationCenter m_center;
    UndoManager m_undo;
    std::unique_ptr<TaskChipActions> m_actions;
};

TEST_F(DayWeekPageChipMoveTest, MoveToAnotherDayUndoesToTheOldStartAndThePreviousDueDateAndRedoes) {
    // Due at 10:30 UTC: not the midnight the old placement's day would give back.
    const auto task = addTask(at("2026-03-10T10:30:00Z"));
    TaskScheduleStore::setSchedule(*task, at("2026-03-10T08:00:00Z"), 3, context(), m_clock->now());
    const TaskCalendarChip before = chip();
    ASSERT_TRUE(before.placement);

    // The last argument is local midnight: 23:00 UTC on 11 March is 00:00 on 12 March at
    // UTC+01:00. The due date expected below is nevertheless midnight UTC of 12 March, so the
    // local calendar date is kept, not the instant.
    const auto change =
        DayWeekPageHost::moveTaskChip(before, at("2026-03-12T13:00:00Z"), at("2026-03-11T23:00:00Z"));
    ASSERT_TRUE(change);
    DayWeekPageHost::applyTaskChipChange(*m_actions, before, *change, context(), &m_undo, m_calendar);
    EXPECT_EQ(chip().placement->start, at("2026-03-12T13:00:00Z"));
    EXPECT_EQ(chip().placement->end, at("2026-03-12T13:05:00Z"));  // three minutes carried as five
    EXPECT_EQ(due(), at("2026-03-12T00:00:00Z"));
    EXPECT_EQ(m_undo.undoActionName(), QStringLiteral("Move Task"));

    // One undo has to revert both the placement and the due date, including its 10:30 time of day.
    ASSERT_TRUE(m_undo.undo());
    EXPECT_EQ(chip().placement->start, at("2026-03-10T08:00:00Z"));
    EXPECT_EQ(due(), at("2026-03-10T10:30:00Z"));

    ASSERT_TRUE(m_undo.redo());
    EXPECT_EQ(chip().placement->start, at("2026-03-12T13:00:00Z"));
    EXPECT_EQ(due(), at("2026-03-12T00:00:00Z"));
}

TEST_F(DayWeekPageChipMoveTest, DropOnTheSameDayPlacesTheTaskWithoutTouchingItsDueDate) {
    addTask(at("2026-03-10T00:00:00Z"));
    const TaskCalendarChip unplaced = chip();
    ASSERT_FALSE(unplaced.placement);
    DayWeekPageHost host(m_defaults, m_calendar);
    // The target day equals the current due date, so only a placement is added: 14:00 plus 45
    // minutes ends at 14:45.
    const auto change = host.dropTask(unplaced, at("2026-03-10T00:00:00Z"), at("2026-03-10T14:00:00Z"), 45);
    ASSERT_TRUE(change);
    DayWeekPageHost::applyTaskChipChange(*m_actions, unplaced, *change, context(), &m_undo, m_calendar);
    ASSERT_TRUE(chip().placement);
    EXPECT_EQ(chip().placement->start, at("2026-03-10T14:00:00Z"));
    EXPECT_EQ(chip().placement->end, at("2026-03-10T14:45:00Z"));
    EXPECT_EQ(due(), at("2026-03-10T00:00:00Z"));

    // There was no earlier placement, so undo removes it altogether instead of restoring a start
    // time.
    ASSERT_TRUE(m_undo.undo());
    EXPECT_FALSE(chip().placement);
    EXPECT_EQ(due(), at("2026-03-10T00:00:00Z"));
}

TEST_F(DayWeekPageChipMoveTest, DayPageDropsAnAllDayChipOntoItsGridAndReloadsItsChips) {
    addTask(at("2026-03-10T00:00:00Z"));
    DayView::Dependencies deps;
    deps.defaults = m_defaults;
    deps.clock = m_clock;
    deps.calendar = m_calendar;
    deps.center = &m_center;
    deps.taskActions = m_actions.get();
    deps.modelContext = &context();
    deps.undoManager = &m_undo;
    int loads = 0;
    // Calls done before returning, so the page's chips can be checked straight after each action
    // without waiting. The counter shows whether an action caused a reload.
    deps.loadTaskChips = [&](Date from, Date to, std::function<void(TaskChipsByDay)> done) {
        ++loads;
        done(TaskCalendarQuery::chipsByDay(from, to, context(), m_calendar, *m_defaults, m_clock->now()));
    };
    DayView page(std::move(deps));
    page.setSelectedDate(at("2026-03-10T11:00:00Z"));
    // 11:00 UTC is noon local time, so the day key is 23:00 UTC on 9 March, not midnight UTC.
    const Date day = m_calendar.startOfDay(page.selectedDate());
    ASSERT_EQ(page.host().allDayTaskChips(day).size(), 1);

    // Taken after the initial loading, so that only reloads caused by the drops count.
    const int before = loads;
    // An id that matches no chip must leave the page alone, without even a reload.
    page.dropTask(QStringLiteral("no-such-task"), at("2026-03-10T14:00:00Z"));
    EXPECT_EQ(loads, before);
    // No length is passed here, and the all-day chip has none of its own; the page gives it 30
    // minutes, hence the 14:30 end.
    page.dropTask(chip().id, at("2026-03-10T14:00:00Z"));
    EXPECT_GT(loads, before);
    // The chip must leave the all-day row as it enters the grid, not appear in both.
    EXPECT_TRUE(page.host().allDayTaskChips(day).isEmpty());
    ASSERT_EQ(page.host().timedTaskChips(day).size(), 1);
    EXPECT_EQ(page.host().timedTaskChips(day).front().placement->start, at("2026-03-10T14:00:00Z"));
    EXPECT_EQ(page.host().timedTaskChips(day).front().placement->end, at("2026-03-10T14:30:00Z"));
}

}  // namespace
}  // namespace orvu
