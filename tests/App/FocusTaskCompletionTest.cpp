/*
 * Checks that completing a focus block also completes the task linked to it, and leaves the store
 * alone when there is nothing to complete. Tasks are written through the fixture's context,
 * completeLinkedTask gets a block snapshot and a callback, and the callback hands the chip to
 * TaskChipCompletion. Its hooks only record, so the tests read prompts and sent statuses from two
 * lists and the saved row from a new context.
 */
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuSync/FocusBlockSnapshot.h"
#include "OrvuSync/SyncStoreTest.h"
#include "OrvuSync/TaskChipCompletion.h"
#include "orvu_Calendar/App/FocusTaskCompletion.h"

namespace orvu {
namespace {

const QString kAda = QStringLiteral("ada@example.com");
const QString kBob = QStringLiteral("bob@example.com");

class FocusTaskCompletionTest : public test::SyncStoreTest {
protected:
    FocusTaskCompletionTest() : SyncStoreTest("focus.store") {}

    // The base class is set up first. A prompt is recorded as the event id it excludes, or "none"
    // when it excludes nothing, so a lost exclusion shows up in the comparison.
    void SetUp() override {
        SyncStoreTest::SetUp();
        m_completion = std::make_unique<TaskChipCompletion>(
            m_clock, m_center,
            TaskChipCompletion::Hooks{
                .postCompletedPrompt = [this](const TaskCalendarChip&, const std::optional<QString>& excluded,
                                              Date) { m_prompts << excluded.value_or("none"); },
                .sendStatus = [this](const TaskCalendarChip& chip,
                                     const QString& status) { m_sent << chip.accountEmail + " " + status; },
            });
    }

    void insertTask(const QString& taskID, const QString& account, const char* status,
                    std::optional<Date> completedAt = {}) {
        context().insert(std::make_shared<TaskItem>(
            taskID, "list-1", account, "Draft slides", std::nullopt, QString::fromLatin1(status),
            std::nullopt, completedAt, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        // Saved at once, because stored() reads through another context and relies on what has
        // reached the container.
        context().save();
    }

    // Looks the row up in a new context, so the answer does not come from objects still held by
    // context(). The context is a member to outlive the returned row; the next call replaces it.
    std::shared_ptr<TaskItem> stored(const QString& taskID, const QString& account) {
        m_fresh = std::make_unique<ModelContext>(m_container);
        return TaskChipCompletion::fetchTaskItem(TaskItem::makeID(taskID, "list-1", account), *m_fresh);
    }

    // A half-hour block starting now. The default list is the one insertTask uses, so giving a
    // task id alone is enough to link the two.
    FocusBlockSnapshot block(const QString& account, std::optional<QString> task,
                             std::optional<QString> list = QStringLiteral("list-1")) {
        return {"primary__focus1",
                account,
                "Focus",
                m_clock->now(),
                m_clock->now().addingSeconds(1800),
                task,
                list};
    }

    // The callback toggles, yet a task that is already done must come through unchanged; the
    // "done" row below checks that.
    LinkedTaskCompletion completion() {
        return [this](const TaskCalendarChip& chip, const QString& excluded) {
            m_completion->toggleTaskChipCompletion(chip, context(), excluded);
        };
    }

    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    NotificationCenter m_center;
    std::unique_ptr<TaskChipCompletion> m_completion;
    std::unique_ptr<ModelContext> m_fresh;
    QStringList m_prompts;
    QStringList m_sent;
};

TEST_F(FocusTaskCompletionTest, CompletesTheLinkedOpenTaskLeavingTheBlockOutOfThePrompt) {
    insertTask("task-7", kAda, TaskItem::kStatusNeedsAction);
    completeLinkedTask(block(kAda, "task-7"), context(), completion());
    const auto row = stored("task-7", kAda);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isCompleted());
    EXPECT_EQ(row->completedAt(), m_clock->now());
    EXPECT_EQ(m_prompts, QStringList{"primary__focus1"});
    EXPECT_EQ(m_sent, QStringList{kAda + " completed"});
}

TEST_F(FocusTaskCompletionTest, CasesThatChangeNothing) {
    // An hour before the clock's time, so that setting the completion date anew would be noticed.
    const Date earlier = m_clock->now().addingSeconds(-3600);
    insertTask("open", kAda, TaskItem::kStatusNeedsAction);
    insertTask("done", kAda, TaskItem::kStatusCompleted, earlier);
    struct Case {
        const char* name;
        FocusBlockSnapshot block;
    };
    const Case cases[] = {
        {"block without a task", block(kAda, std::nullopt, std::nullopt)},
        {"block with a task but no list", block(kAda, "open", std::nullopt)},
        {"task completed elsewhere stays completed", block(kAda, "done")},
        {"task removed from the store", block(kAda, "removed")},
        {"same Google ids under another account", block(kBob, "open")},
    };
    // All rows share one store and the recorders are not cleared in between, so a status sent by
    // one row also fails the rows after it.
    for (const Case& c : cases) {
        completeLinkedTask(c.block, context(), completion());
        EXPECT_TRUE(m_sent.isEmpty()) << c.name;
        EXPECT_TRUE(m_prompts.isEmpty()) << c.name;
    }
    EXPECT_EQ(stored("open", kAda)->status(), TaskItem::kStatusNeedsAction);
    EXPECT_EQ(stored("done", kAda)->status(), TaskItem::kStatusCompleted);
    EXPECT_EQ(stored("done", kAda)->completedAt(), earlier) << "never reopened nor re-dated";
    // The account is part of the item's id: Ada's row must not be found for Bob, and no row may
    // have been created for him.
    EXPECT_FALSE(stored("open", kBob));
}

}  // namespace
}  // namespace orvu
