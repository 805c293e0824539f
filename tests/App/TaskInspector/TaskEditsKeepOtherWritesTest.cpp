// A task edit writes and sends only what it changed: another writer's change
// that waits for Google (a list move, a due day from the grid) survives it,
// against the fake Google Tasks and the app's real store.

#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "App/TaskInspector/TaskInspectorFixture.h"
#include "orvu_Calendar/TaskInspector/TaskEditorSheet.h"

namespace orvu {
namespace {

using test::at;
using test::FakeGoogle;
using test::FakeGoogleTasks;
using SaveStatus = InspectorSaveStatus;

// The helpers are public because the case table's lambdas call them through a reference to this
// class from within a derived test class, where protected access would not compile.
class TaskEditsKeepOtherWrites : public test::TaskInspectorFixture {
public:
    // A controller for the task `googleID` of the inbox, as the inspector makes it.
    std::unique_ptr<TaskInspectorController> inspectTask(const QString& googleID) {
        // The caller owns the controller and can end it early. The item is read from the store on
        // each call, so a later controller starts from what earlier edits left there, not from
        // their unsaved state.
        return std::make_unique<TaskInspectorController>(storedItem(kInbox, googleID),
                                                         TaskInspectorController::Dependencies{
                                                             .context = mainContext.get(),
                                                             .clock = clock,
                                                             .notificationCenter = &center,
                                                             .sender = repository->taskChanges(),
                                                             .chipActions = m_actions.get(),
                                                             .defaults = m_defaults,
                                                         });
    }
    TaskEditorSheet* openSheet(const QString& googleID) {
        m_window.show();
        // Builds the opener and calls it straight away with the task's identifier. The sheet
        // belongs to the window; the result is null if none was opened.
        TaskEditorSheet::opener(
            [this] {
                return TaskEditorSheet::Dependencies{mainContext.get(), clock, &center,
                                                     repository->taskChanges(), AppTheme{}};
            },
            &m_window)(TaskItem::makeID(googleID, kInbox, kAccount));
        return m_window.findChild<TaskEditorSheet*>();
    }
    // Lets the replay after the back-off of the waiting row run, with Google answering again.
    void replayAfterBackOff() {
        // Lifts both refusals, whichever of them the test had set, so one helper serves moves and
        // edits.
        refuse("POST", FakeGoogleTasks::kMovePattern, std::nullopt);
        refuse("PATCH", FakeGoogleTasks::kTaskPattern, std::nullopt);
        // Without a waiting row the clock stays where it is. With one it jumps to the end of the
        // back-off, before which the row would not be due.
        if (const auto row = pendingRow())
            clock->setNow(PendingChangeQueue::nextAttemptAt(row->retryCount(), row->updatedAt()));
        cycle();
    }

    QWidget m_window;
};

TEST_F(TaskEditsKeepOtherWrites, AListMoveThatWaitsStillReachesGoogleAfterATitleEditFromAnotherEditor) {
    struct Case {
        const char* name;
        const char* googleID;
        std::function<void(TaskEditsKeepOtherWrites&, const QString& googleID)> renames;
    };
    const Case cases[] = {
        {"the inspector opened again", "t1",
         [](TaskEditsKeepOtherWrites& t, const QString& googleID) {
             const auto reopened = t.inspectTask(googleID);
             reopened->setTitle(QStringLiteral("Final slides"));
             reopened->flush();
         }},
        {"the editor sheet", "t2",
         [](TaskEditsKeepOtherWrites& t, const QString& googleID) {
             TaskEditorSheet* sheet = t.openSheet(googleID);
             ASSERT_TRUE(sheet);
             sheet->titleField()->setText(QStringLiteral("Final slides"));
             sheet->saveButton()->click();
         }},
    };
    // The first case moves t1 out of the inbox, so the second needs a task of its own. It is added
    // to the fake Google and to the store alike, so that both sides agree before the test begins.
    m_tasks.addTask("L1", {{"id", "t2"}, {"title", "Draft slides"}});
    mainContext->insert(std::make_shared<TaskItem>("t2", kInbox, kAccount, "Draft slides", std::nullopt,
                                                   "needsAction", std::nullopt, std::nullopt, false, false,
                                                   std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    mainContext->save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString googleID = QString::fromLatin1(c.googleID);
        // Set again in each round, because the replay at the end of the previous one lifted it.
        // Title edits are not refused here; only the move has to wait.
        refuse("POST", FakeGoogleTasks::kMovePattern,
               FakeGoogle::googleError(503, "backendError", "Backend Error"));
        {
            // The controller that made the move is gone before the other editor starts. What is
            // left of the move is then in the store and its pending row, and the rename must not
            // drop it from there.
            const auto first = inspectTask(googleID);
            first->moveToList(kWork);
            settle();
            EXPECT_EQ(first->saveStatus(), SaveStatus::waiting) << "kept, waiting for Google";
        }
        // Both editors look the task up under the inbox, where it stays until Google has accepted
        // the move.
        c.renames(*this, googleID);
        settle();
        // A rename that goes through must not settle the row as a whole, since the move is still
        // owed.
        ASSERT_TRUE(pendingRow()) << "the move went through while Google refused it";

        replayAfterBackOff();
        const auto moved = m_tasks.task("L2", c.googleID);
        ASSERT_TRUE(moved) << "Google never moved the task";
        // The title on the moved task shows that both writes arrived, and the store now has it
        // under the new list alone.
        EXPECT_EQ((*moved)["title"], "Final slides");
        EXPECT_TRUE(storedItem(kWork, googleID));
        EXPECT_FALSE(storedItem(kInbox, googleID));
        EXPECT_FALSE(pendingRow());
    }
}

TEST_F(TaskEditsKeepOtherWrites, ADueDayTheGridSetsSurvivesTheNextCommitOfAnInspectorWhoseSendFailed) {
    refuse("PATCH", FakeGoogleTasks::kTaskPattern,
           FakeGoogle::googleError(503, "backendError", "Backend Error"));
    TaskInspectorController& inspector = inspect();
    inspector.setTitle(QStringLiteral("Final slides"));
    // The title is now stored locally but refused by Google, so the inspector has unsent work when
    // the grid's change comes in.
    inspector.flush();
    settle();
    ASSERT_EQ(inspector.saveStatus(), SaveStatus::waiting);

    // The grid moves the task from 2 to 5 March meanwhile.
    const GregorianCalendar utc(TimeZone::utc());
    // The grid's action works on the stored item and goes around the inspector, which can learn of
    // the new day only through the store.
    m_actions->move(TaskChip::make(*storedItem(), *mainContext, utc),
                    {std::nullopt, 30, at("2026-03-05T00:00:00Z")}, {std::nullopt, 30, std::nullopt},
                    *mainContext, nullptr, utc);
    settle();
    EXPECT_EQ(inspector.fields().due, at("2026-03-05T00:00:00Z")) << "the form stopped following the store";

    // Only the notes are edited. A commit that wrote the whole form as it was first loaded would
    // put 2 March back.
    inspector.setNotes(QStringLiteral("Bring the printouts"));
    inspector.flush();
    settle();
    EXPECT_EQ(storedItem()->due(), at("2026-03-05T00:00:00Z"));
    ASSERT_TRUE(pendingRow());
    // The optional is double: the outer one tells that the write carries a due day at all, the
    // inner one holds the day. Both must be present here.
    EXPECT_EQ(PendingTaskChanges::Write::of(*pendingRow()).due,
              std::optional(std::optional(at("2026-03-05T00:00:00Z"))));

    replayAfterBackOff();
    // Title, due day and notes came from three separate edits by two writers, and one replay
    // delivers them together.
    EXPECT_EQ(remote()["due"], "2026-03-05T00:00:00.000Z");
    EXPECT_EQ(remote()["title"], "Final slides");
    EXPECT_EQ(remote()["notes"], "Bring the printouts");
    EXPECT_EQ(storedItem()->due(), at("2026-03-05T00:00:00Z"));
    // The inspector made no further commit; its status follows the pending row from waiting to
    // saved.
    EXPECT_EQ(inspector.saveStatus(), SaveStatus::saved);
}

TEST_F(TaskEditsKeepOtherWrites, UndoPutsBackOnlyWhatItsCommitChanged) {
    TaskInspectorController& inspector = inspect();
    inspector.setTitle(QStringLiteral("Final slides"));
    // No refusal is set in this test, so the title reaches Google before the grid changes the day.
    inspector.flush();
    settle();
    const GregorianCalendar utc(TimeZone::utc());
    m_actions->move(TaskChip::make(*storedItem(), *mainContext, utc),
                    {std::nullopt, 30, at("2026-03-05T00:00:00Z")}, {std::nullopt, 30, std::nullopt},
                    *mainContext, nullptr, utc);
    settle();

    // Undo takes back the title commit, although the grid's move is the newer change. Restoring a
    // full copy of the task from before that commit would also bring back the old due day.
    ASSERT_TRUE(inspector.undo());
    settle();
    EXPECT_EQ(inspector.fields().title, "Draft slides");
    EXPECT_EQ(inspector.fields().due, at("2026-03-05T00:00:00Z"));
    EXPECT_EQ(storedItem()->title(), "Draft slides");
    EXPECT_EQ(storedItem()->due(), at("2026-03-05T00:00:00Z")) << "undo took back the grid's due day";
    // The undo is itself sent to Google, and there too the day set by the grid must remain.
    EXPECT_EQ(remote()["title"], "Draft slides");
    EXPECT_EQ(remote()["due"], "2026-03-05T00:00:00.000Z");
}

}  // namespace
}  // namespace orvu
