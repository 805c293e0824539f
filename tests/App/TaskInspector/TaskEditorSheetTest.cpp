/*
 * Drives the task editor sheet through its own controls and follows each edit from the form into
 * the local store, then to a fake Google Tasks. Save and Delete act on the sheet and the store at
 * once; settle() lets the sending run, and a failed send leaves a pending row. To replay such a
 * row, a test lifts the refusal, moves the clock to the row's next attempt and runs cycle().
 * Questions about focus blocks are recorded as text instead of being shown.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "App/TaskInspector/TaskInspectorFixture.h"
#include "orvu_Calendar/TaskInspector/TaskEditorSheet.h"

namespace orvu {
namespace {

using test::FakeGoogle;
using test::FakeGoogleTasks;

// The sheet over a window, as the grids open it, on the fixture's task.
class TaskEditorSheetTest : public test::TaskInspectorFixture {
protected:
    TaskEditorSheet::Dependencies dependencies() {
        TaskEditorSheet::Dependencies made{mainContext.get(), clock, &center, repository->taskChanges(),
                                           AppTheme{}};
        // Stands in for the prompt and notes the kind and the task, such as "completed t1"; an
        // excluded block would add " without " and its value.
        made.postBlockPrompt = [this](TaskChipActions::BlockPromptKind kind, const TaskChip& chip,
                                      const std::optional<QString>& excluding, ModelContext&, Date) {
            asked << QStringLiteral("%1 %2%3").arg(
                kind == TaskChipActions::BlockPromptKind::completed ? "completed" : "deleted", chip.googleID,
                excluding ? QStringLiteral(" without ") + *excluding : QString());
        };
        return made;
    }
    TaskEditorSheet& open() {
        m_window.show();
        TaskEditorOpener opener = TaskEditorSheet::opener([this] { return dependencies(); }, &m_window);
        // The opener returns no sheet, so it is looked up among the window's children. A closed
        // sheet that still exists could be found instead, so a test that opens several must let
        // the old one be deleted first.
        opener(TaskItem::makeID("t1", kInbox, kAccount));
        auto* sheet = m_window.findChild<TaskEditorSheet*>();
        EXPECT_TRUE(sheet && sheet->isVisible());
        return *sheet;
    }

    QWidget m_window;
    QStringList asked;  // the block questions the sheet asked for
};

TEST_F(TaskEditorSheetTest, SaveWaitsForATitleThatIsMoreThanSpacesAndTabs) {
    TaskEditorSheet& sheet = open();
    EXPECT_EQ(sheet.titleField()->text(), "Draft slides");
    EXPECT_EQ(sheet.notesField()->toPlainText(), "For Monday");
    EXPECT_TRUE(sheet.dueSwitch()->isChecked());
    struct Case {
        const char* title;
        bool saves;
    };
    // Blanks around a title do no harm as long as something else remains: "  a " can be saved,
    // three spaces can't.
    const Case cases[] = {{"", false}, {"   ", false}, {" \t ", false}, {"  a ", true}, {"Milk", true}};
    for (const Case& c : cases) {
        sheet.titleField()->setText(QString::fromUtf8(c.title));
        EXPECT_EQ(sheet.saveButton()->isEnabled(), c.saves) << '"' << c.title << '"';
    }
}

TEST_F(TaskEditorSheetTest, ASaveGoogleRefusesIsStoredToldWithItsTitleAndSentByTheReplay) {
    // The refusal stays in force until the same pattern is given std::nullopt further down.
    refuse("PATCH", FakeGoogleTasks::kTaskPattern,
           FakeGoogle::googleError(500, "backendError", "Backend Error"));
    TaskEditorSheet& sheet = open();
    // Saving trims the title to "Final slides", and notes made up of blanks are stored as no notes
    // at all.
    sheet.titleField()->setText(QStringLiteral("  Final slides "));
    sheet.notesField()->setPlainText(QStringLiteral(" \n"));
    sheet.dueSwitch()->setChecked(false);
    sheet.saveButton()->click();

    // Checked before settle(), while Google's answer is still outstanding: closing and storing
    // must not depend on it.
    EXPECT_FALSE(sheet.isVisible()) << "Save left the sheet open";
    EXPECT_EQ(storedItem()->title(), "Final slides") << "the store waits for Google";
    EXPECT_FALSE(storedItem()->notes());
    EXPECT_FALSE(storedItem()->due());
    settle();
    ASSERT_EQ(m_notices_seen.size(), 1);
    EXPECT_EQ(m_notices_seen[0].value("title").toString(), "Final slides");
    EXPECT_TRUE(m_notices_seen[0].value("message").toString().contains(QStringLiteral("Final slides")));
    ASSERT_TRUE(pendingRow());
    // Google still holds the old title here. The pending row has to keep the poll from overwriting
    // the local edit with it.
    drive(repository->syncTasks());
    EXPECT_EQ(storedItem()->title(), "Final slides") << "the poll took the edit back";

    refuse("PATCH", FakeGoogleTasks::kTaskPattern, std::nullopt);
    // The retry is due at a time worked out from the retry count and the last update. The clock is
    // set to exactly that moment, so the cycle finds the row ready.
    clock->setNow(PendingChangeQueue::nextAttemptAt(pendingRow()->retryCount(), pendingRow()->updatedAt()));
    cycle();
    EXPECT_EQ(remote()["title"], "Final slides");
    // Cleared fields have to disappear from the remote task, not merely differ from their old
    // values.
    EXPECT_FALSE(remote().contains("notes"));
    EXPECT_FALSE(remote().contains("due"));
    EXPECT_FALSE(pendingRow());
}

TEST_F(TaskEditorSheetTest, ASaveGoogleCannotBeReachedForIsKeptWithoutAFailureNoticeAndSentLater) {
    // The connection breaks off as an unreachable host's does.
    refuse("PATCH", FakeGoogleTasks::kTaskPattern, test::Reply::reset());
    TaskEditorSheet& sheet = open();
    sheet.titleField()->setText(QStringLiteral("Final slides"));
    sheet.saveButton()->click();
    settle();

    // Reports the text of a wrongly posted notice, which a plain count would not show.
    for (const QVariantMap& notice : m_notices_seen)
        ADD_FAILURE() << "told: " << notice.value("message").toString().toStdString();
    EXPECT_EQ(storedItem()->title(), "Final slides");
    ASSERT_TRUE(pendingRow());
    // Unlike a refusal by Google, a broken connection tells the user nothing; the edit stays
    // queued for a later attempt.
    EXPECT_EQ(pendingRow()->state(), PendingChangeQueue::kQueued);

    refuse("PATCH", FakeGoogleTasks::kTaskPattern, std::nullopt);
    clock->setNow(PendingChangeQueue::nextAttemptAt(pendingRow()->retryCount(), pendingRow()->updatedAt()));
    cycle();
    EXPECT_EQ(remote()["title"], "Final slides");
    EXPECT_FALSE(pendingRow());
}

TEST_F(TaskEditorSheetTest, DeleteClosesTheSheetAtOnceAndReachesGoogle) {
    TaskEditorSheet& sheet = open();
    sheet.deleteButton()->click();
    EXPECT_FALSE(sheet.isVisible());
    // The item leaves the store before anything is sent. Google's copy is marked as deleted
    // afterwards rather than removed.
    EXPECT_FALSE(storedItem());
    settle();
    EXPECT_TRUE(remote().value("deleted", false));
    EXPECT_FALSE(pendingRow());
}

// Marked done and saved, or deleted: the task's focus blocks are asked about
// once; a save that leaves the status as it was asks nothing.
TEST_F(TaskEditorSheetTest, SavingATaskAsDoneOrDeletingItAsksAboutItsBlocks) {
    TaskEditorSheet& renamed = open();
    renamed.titleField()->setText(QStringLiteral("Draft the slides"));
    renamed.saveButton()->click();
    EXPECT_TRUE(asked.isEmpty());
    settle();
    // Carries out pending deleteLater() calls now, so that the next open() can't pick up the
    // closed sheet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    TaskEditorSheet& done = open();
    done.completionButton()->click();
    done.saveButton()->click();
    EXPECT_EQ(asked, QStringList{"completed t1"});
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    TaskEditorSheet& deleted = open();
    deleted.deleteButton()->click();
    // The list gathers the questions of all three sheets: none from the rename, one from
    // completing, one from deleting. Deleting asks again even though the task is already done.
    EXPECT_EQ(asked, (QStringList{"completed t1", "deleted t1"}));
}

TEST_F(TaskEditorSheetTest, TheSheetFollowsTheTextSize) {
    struct Case {
        AppTextScale scale;
        QSize size;
    };
    // Width and height grow by the same factor and are rounded. Extra large is four thirds of
    // standard: 420 gives 560, and 460 gives 613.3, hence 613.
    const Case cases[] = {{AppTextScale::compact, {383, 419}},     {AppTextScale::standard, {420, 460}},
                          {AppTextScale::comfortable, {467, 511}}, {AppTextScale::large, {513, 562}},
                          {AppTextScale::extraLarge, {560, 613}},  {AppTextScale::huge, {607, 664}}};
    for (const Case& c : cases)
        EXPECT_EQ(TaskEditorSheet::sheetSize(c.scale), c.size)
            << AppTextScales::rawValue(c.scale).toStdString();
}

}  // namespace
}  // namespace orvu
