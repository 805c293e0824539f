/*
 * Checks what toggling a task chip does to the stored task and which side effects follow, and how
 * a chip is made from a task and its schedule. Notifications, prompts and status sends all append
 * to one log, so a single comparison proves which happened, how often and in what order. The
 * stored result is read through a new context, which shows what was saved and not what the first
 * context holds in memory.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/TaskChipCompletion.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

const QString kAda = QStringLiteral("ada@example.com");

Date instant(const char* text) {
    return *Date::fromIso8601(QString::fromLatin1(text));
}

class TaskChipCompletionTest : public test::SyncStoreTest {
protected:
    TaskChipCompletionTest() : SyncStoreTest("chips.store") {}

    void SetUp() override {
        SyncStoreTest::SetUp();
        m_token =
            m_center.addObserver(QString(), [this](const Notification& n) { m_log << "post " + n.name; });
        // The hooks take the place of the real prompt and send. The prompt entry ends in " now"
        // only if the time passed equals the clock's.
        m_completion = std::make_unique<TaskChipCompletion>(
            m_clock, m_center,
            TaskChipCompletion::Hooks{
                .postCompletedPrompt =
                    [this](const TaskCalendarChip& chip, const std::optional<QString>& excluded, Date now) {
                        m_log << "prompt " + chip.googleID + " excluding " + excluded.value_or("none") +
                                     (now == m_clock->now() ? " now" : " other time");
                    },
                .sendStatus = [this](
                                  const TaskCalendarChip& chip,
                                  const QString& status) { m_log << "send " + chip.googleID + " " + status; },
            });
    }

    // Saves at once, so a later read through stored() finds the row even if the toggle does
    // nothing.
    std::shared_ptr<TaskItem> insertTask(const QString& googleID, const char* status) {
        auto task = std::make_shared<TaskItem>(googleID, "inbox", kAda, "Write report", std::nullopt,
                                               QString::fromLatin1(status), instant("2026-01-07T00:00:00Z"),
                                               std::nullopt, false, false, std::nullopt, std::nullopt,
                                               std::nullopt, std::nullopt);
        context().insert(task);
        context().save();
        return task;
    }

    // The stored row, read through a fresh context.
    std::shared_ptr<TaskItem> stored(const QString& googleID) {
        // The context is kept in a member so that it outlives this call and the returned row can
        // still be read.
        m_fresh = std::make_unique<ModelContext>(m_container);
        return TaskChipCompletion::fetchTaskItem(TaskItem::makeID(googleID, "inbox", kAda), *m_fresh);
    }

    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    NotificationCenter m_center;
    NotificationCenter::Token m_token;
    QStringList m_log;
    // Declared after the clock and the center it is given, so it is destroyed before them.
    std::unique_ptr<TaskChipCompletion> m_completion;
    std::unique_ptr<ModelContext> m_fresh;
    GregorianCalendar m_calendar{*TimeZone::named("Europe/Warsaw"), "pl_PL"};
};

TEST_F(TaskChipCompletionTest, OpenChipCompletesItsTaskNowAndPromptsOnce) {
    const auto task = insertTask("t1", TaskItem::kStatusNeedsAction);
    const TaskCalendarChip chip = TaskChipCompletion::makeChip(*task, context(), m_calendar);
    EXPECT_FALSE(chip.isCompleted);

    m_completion->toggleTaskChipCompletion(chip, context(), QStringLiteral("cal__block1"));

    const auto row = stored("t1");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isCompleted());
    EXPECT_EQ(row->completedAt(), m_clock->now());
    // The order is part of the check: the change is announced first, then the prompt is posted
    // with the excluded block, then the status is sent.
    EXPECT_EQ(m_log, (QStringList{"post orvu.tasksDidChange", "prompt t1 excluding cal__block1 now",
                                  "send t1 completed"}));
}

TEST_F(TaskChipCompletionTest, TheChipNotTheStoreDecidesTheDirection) {
    // The store says open, the chip was shown completed: the user reopens it.
    const auto task = insertTask("t2", TaskItem::kStatusNeedsAction);
    TaskCalendarChip chip = TaskChipCompletion::makeChip(*task, context(), m_calendar);
    // The chip is edited by hand to disagree with the row. A toggle based on the store would
    // complete the task; one based on the chip sets needsAction, which here leaves the row open
    // and still posts and sends.
    chip.isCompleted = true;
    m_completion->toggleTaskChipCompletion(chip, context());
    const auto row = stored("t2");
    EXPECT_EQ(row->status(), TaskItem::kStatusNeedsAction);
    EXPECT_EQ(row->completedAt(), std::nullopt);
    EXPECT_EQ(m_log, (QStringList{"post orvu.tasksDidChange", "send t2 needsAction"}))
        << "no prompt on reopening";
}

TEST_F(TaskChipCompletionTest, ATaskNotInTheStoreChangesNothing) {
    // Built by hand because makeChip() needs a task. The empty log shows that a missing row ends
    // the toggle before any notification, prompt or send.
    TaskCalendarChip chip{TaskItem::makeID("gone", "inbox", kAda), "gone", "inbox", kAda, "Gone", false, {}};
    m_completion->toggleTaskChipCompletion(chip, context());
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(TaskChipCompletionTest, ChipCarriesThePlacementOfItsSchedule) {
    const auto task = insertTask("t3", TaskItem::kStatusNeedsAction);
    // The schedule falls on the task's due day, so the placement starts at the very instant
    // stored: 09:30 UTC plus 45 minutes ends at 10:15.
    TaskScheduleStore::setSchedule(*task, instant("2026-01-07T09:30:00Z"), 45, context(), m_clock->now());
    const TaskCalendarChip chip = TaskChipCompletion::makeChip(*task, context(), m_calendar);
    ASSERT_TRUE(chip.placement);
    EXPECT_EQ(chip.placement->start, instant("2026-01-07T09:30:00Z"));
    EXPECT_EQ(chip.placement->end, instant("2026-01-07T10:15:00Z"));
    EXPECT_EQ(chip.id, task->id());
    EXPECT_EQ(chip.title, "Write report");
}

}  // namespace
}  // namespace orvu
