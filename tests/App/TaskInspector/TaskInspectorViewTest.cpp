/*
 * Operates the inspector's widgets with key presses and clicks and checks that they reach the
 * controller, the store and Google, and that the header, time rows and popups show the outcome.
 * show() builds the view over the fixture's store and sender and records its close and retarget
 * callbacks. The clock is manual, so typed text waits until a test advances it or something else
 * commits it. Closing and drawing need the event loop, so tests process events before they check
 * them. The last test renders the inspector and the editor sheet to image files.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTimeEdit>

#include "App/TaskInspector/TaskInspectorFixture.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Inspector/Form/InspectorHeader.h"
#include "orvu_Calendar/Inspector/Form/InspectorPopup.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/TaskTimeRows.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/TaskInspector/TaskEditorSheet.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorView.h"

namespace orvu {
namespace {

using test::at;
using test::FakeGoogle;
using test::FakeGoogleTasks;

// The task inspector in a real offscreen window over the fixture's task.
class TaskInspectorViewTest : public test::TaskInspectorFixture {
protected:
    // Builds a view for the given task and shows it. A view from an earlier call is destroyed only
    // after the new one exists, so reset it first if both would edit the same task. The callbacks
    // write to members of the test, so that a close or a retarget can be counted after the call.
    TaskInspectorView& show(const QString& taskID = TaskItem::makeID("t1", "L1", "a@x"),
                            const AppTheme& theme = AppTheme::fallback()) {
        TaskInspectorView::Dependencies deps;
        deps.context = mainContext.get();
        deps.clock = clock;
        deps.notificationCenter = &center;
        deps.sender = repository->taskChanges();
        deps.defaults = m_defaults;
        deps.theme = theme;
        deps.onClose = [this] { ++closes; };
        deps.undoManager = &repository->undoManager();
        deps.onRetarget = [this](const QString& id) { retargets << id; };
        view = std::make_unique<TaskInspectorView>(InspectedTask{taskID, std::nullopt, {}}, std::move(deps));
        view->resize(320, 560);
        view->show();
        return *view;
    }
    void TearDown() override {
        // The view holds plain pointers to the context, the notification centre and the undo
        // manager, so it has to go before the base class takes those down. The base then settles
        // whatever closing the view sent.
        view.reset();
        TaskInspectorFixture::TearDown();
    }

    std::unique_ptr<TaskInspectorView> view;
    int closes = 0;
    QStringList retargets;
};

TEST_F(TaskInspectorViewTest, TypingSavesAfterThePauseAndASendThatCannotGetThroughOffersToSendNow) {
    refuse("PATCH", FakeGoogleTasks::kTaskPattern,
           FakeGoogle::googleError(503, "backendError", "Backend Error"));
    TaskInspectorView& inspector = show();
    inspector.titleField()->setFocus();
    // Selects the old title so that the typed text replaces it instead of adding to it.
    inspector.titleField()->selectAll();
    QTest::keyClicks(inspector.titleField(), QStringLiteral("Final slides"));
    clock->advance(TaskInspectorController::kCommitDelay);
    settle();
    EXPECT_EQ(storedItem()->title(), "Final slides");
    // Kept in the queue: the header says it waits for Google and offers to send it now.
    EXPECT_EQ(inspector.header()->status(), InspectorSaveStatus::waiting);
    ASSERT_TRUE(inspector.header()->retryButton()->isVisibleTo(&inspector));
    EXPECT_EQ(inspector.header()->retryButton()->text(), QStringLiteral("Waiting for Google"));

    // The refusal has to be lifted before the click, or the new attempt would get the same 503.
    refuse("PATCH", FakeGoogleTasks::kTaskPattern, std::nullopt);
    inspector.header()->retryButton()->click();
    settle();
    EXPECT_EQ(remote()["title"], "Final slides");
    EXPECT_EQ(inspector.header()->status(), InspectorSaveStatus::saved);
}

TEST_F(TaskInspectorViewTest, EscapeCommitsWhatWasTypedAndCloses) {
    TaskInspectorView& inspector = show();
    inspector.notesField()->setFocus();
    inspector.notesField()->selectAll();
    QTest::keyClicks(inspector.notesField(), QStringLiteral("Bring the handout"));
    // The key goes to the notes field, which has the focus, so Escape has to work from inside a
    // text editor and not just on the view.
    QTest::keyClick(inspector.notesField(), Qt::Key_Escape);
    // Checked before any events are processed: the commit belongs to the key press itself and must
    // not depend on the close that follows. The clock was not advanced either, so the pause cannot
    // have saved the notes.
    EXPECT_EQ(storedItem()->notes(), "Bring the handout") << "the typed notes were not committed first";
    QApplication::processEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(storedItem()->notes(), "Bring the handout") << "closing lost the typed notes";
    settle();
    EXPECT_EQ(remote()["notes"], "Bring the handout");
}

TEST_F(TaskInspectorViewTest, ATaskThatIsNotStoredClosesTheInspectorOnce) {
    show(QStringLiteral("tasks.item.missing"));
    // Lets the events run out before counting, so that a second close arriving late would be seen
    // too.
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(closes, 1);
    // Without a stored task there is nothing to edit, so no controller is made. Callers of
    // controller() have to expect null in this state.
    EXPECT_FALSE(view->controller());
}

// The inspector's commits are steps of the window's history, newest first
// before the window's older steps; typing that waits for its pause is the
// newest, and the steps leave with the inspector.
TEST_F(TaskInspectorViewTest, UndoTakesBackTheInspectorsCommitsThenTheWindowsOlderSteps) {
    UndoManager& window = repository->undoManager();
    int windowUndos = 0;
    // Registered before the inspector opens, which makes it the oldest step. It counts its runs
    // and registers no inverse, so undoing it adds nothing to redo.
    window.registerUndo(QStringLiteral("Move Event"), [&] { ++windowUndos; });
    TaskInspectorView& inspector = show();
    // Commits at once, without a pause, and so becomes a step before the typing starts.
    inspector.completionButton()->click();
    EXPECT_TRUE(storedItem()->isCompleted());
    inspector.titleField()->setFocus();
    QTest::keyClicks(inspector.titleField(), QStringLiteral(" now"));
    inspector.setFocus();
    // Taking the focus away may or may not commit the typing already. Both are accepted, since the
    // undo below has to give the same result either way.
    ASSERT_TRUE(inspector.controller()->hasPendingCommit() || storedItem()->title() == "Draft slides now");
    // Asks what the window would offer to undo next, by name, without undoing it.
    const auto offered = [&] {
        const auto offer = UndoManager::offer(&window, false, std::nullopt);
        return offer ? offer->stepName : QStringLiteral("(off)");
    };
    EXPECT_EQ(offered(), QStringLiteral("Edit Task"));

    // If the typing still waits, it has to become a step first and then be taken back. Otherwise
    // this undo would hit the completion and leave the typed text to be saved later.
    ASSERT_TRUE(window.undo());
    EXPECT_EQ(storedItem()->title(), "Draft slides") << "the typing was filed and taken back";
    EXPECT_TRUE(storedItem()->isCompleted());
    ASSERT_TRUE(window.undo());
    EXPECT_FALSE(storedItem()->isCompleted());
    EXPECT_EQ(windowUndos, 0);
    EXPECT_EQ(window.redoActionName(), QStringLiteral("Edit Task"));
    // Undone in the order title, completion, so redo starts with the completion and leaves the
    // title as it was.
    ASSERT_TRUE(window.redo());
    EXPECT_TRUE(storedItem()->isCompleted()) << "redo brings the completion again";
    EXPECT_EQ(inspector.controller()->fields().isCompleted, true);
    // The completion is undone a second time, which uses up the inspector's steps, so the next
    // undo reaches the window's own.
    ASSERT_TRUE(window.undo());
    EXPECT_FALSE(storedItem()->isCompleted());
    ASSERT_TRUE(window.undo());
    EXPECT_EQ(windowUndos, 1) << "then the window's older step";

    ASSERT_EQ(window.redoActionName(), QStringLiteral("Edit Task"));
    // A redo named "Edit Task" is still on offer here. The steps act on this inspector's task
    // form, so they must leave the shared history when the view does.
    view.reset();
    EXPECT_FALSE(window.canRedo()) << "the steps leave with the inspector";
}

TEST_F(TaskInspectorViewTest, ChoosingAnotherListMovesTheTaskAndInspectsItUnderItsNewId) {
    TaskInspectorView& inspector = show();
    // The cast gives null if the list is shown by some other kind of control, and the test then
    // stops at the next line.
    auto* lists = qobject_cast<InspectorPopup*>(inspector.listControl());
    ASSERT_TRUE(lists) << "two lists are offered as a popup";
    EXPECT_EQ(lists->options().size(), 2);
    ASSERT_TRUE(lists->choose(QStringLiteral("L2")));
    // The identifier changes once Google has moved the task, so the retarget is checked after the
    // send has ended.
    settle();
    // Comparing the whole list also proves that the view reported the new identifier just once.
    EXPECT_EQ(retargets, QStringList{TaskItem::makeID("t1", "L2", "a@x")});
    EXPECT_TRUE(m_tasks.task("L2", "t1"));
    EXPECT_FALSE(inspector.focusSlot()->isVisible()) << "the focus section stays an empty slot";
}

TEST_F(TaskInspectorViewTest, TheTimeRowsPlaceTheTaskAtNineAndChangeItsStartAndLength) {
    // Late in the evening before the due day, so a start taken from the current time could not
    // pass for the expected 09:00.
    clock->setNow(at("2026-03-01T22:00:00Z"));
    TaskInspectorView& inspector = show();
    auto child = [&](const char* name) { return inspector.findChild<QWidget*>(QString::fromLatin1(name)); };
    // A missing child counts as not shown. Visibility is asked relative to the inspector, so it
    // does not depend on whether the window itself is on screen.
    auto shown = [&](const char* name) { return child(name) && child(name)->isVisibleTo(&inspector); };
    ASSERT_TRUE(shown("taskAddTime"));
    EXPECT_FALSE(shown("taskLength")) << "no length without a time";
    static_cast<QPushButton*>(child("taskAddTime"))->click();
    auto placed = inspector.controller()->placement();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->start, at("2026-03-02T09:00:00Z")) << "09:00, as every inspector, on the due day";

    ASSERT_TRUE(shown("taskLength"));
    auto* length = inspector.findChild<InspectorLengthPopup*>(QStringLiteral("taskLength"));
    ASSERT_NE(length, nullptr);
    // 120 minutes from the unchanged 09:00 start move the end to 11:00.
    ASSERT_TRUE(length->choose(120));
    placed = inspector.controller()->placement();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->start, at("2026-03-02T09:00:00Z"));
    EXPECT_EQ(placed->end, at("2026-03-02T11:00:00Z"));

    inspector.timeRows()->openPicker();
    ASSERT_NE(inspector.timeRows()->pickerField(), nullptr) << "the time opens its picker";
    // Changing the start must carry the end along: 10:30 plus the 120 minutes chosen above is
    // 12:30. Keeping the old end of 11:00 would shorten the task to half an hour.
    inspector.timeRows()->pickerField()->setTime(QTime(10, 30));
    placed = inspector.controller()->placement();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->start, at("2026-03-02T10:30:00Z"));
    EXPECT_EQ(placed->end, at("2026-03-02T12:30:00Z")) << "a new start keeps the length";
    // Closes the picker, if one is open, before the next click goes to the rows beneath it.
    if (auto* picker = inspector.timeRows()->picker()) picker->closeAs(PopoverCloseReason::program);

    static_cast<QAbstractButton*>(child("taskRemoveTime"))->click();
    EXPECT_FALSE(inspector.controller()->placement());
    EXPECT_TRUE(shown("taskAddTime"));
}

TEST_F(TaskInspectorViewTest, ATaskWithoutATimeShowsItsNextFocusBlockOnItsDueDay) {
    TaskInspectorView& inspector = show();
    TaskFocusBlock otherDay;
    otherDay.eventID = QStringLiteral("focus-1");
    // At 14:00 on 1 March this block is still ahead of the clock's 09:00 and comes sooner than the
    // other one. Only the due day, 2 March, rules it out.
    otherDay.start = at("2026-03-01T14:00:00Z");
    otherDay.end = at("2026-03-01T15:00:00Z");
    TaskFocusBlock dueDay = otherDay;
    dueDay.eventID = QStringLiteral("focus-2");
    dueDay.start = at("2026-03-02T14:00:00Z");
    dueDay.end = at("2026-03-02T15:30:00Z");
    inspector.controller()->setFocusBlocks({otherDay, dueDay});
    auto* text = inspector.findChild<QLabel*>(QStringLiteral("taskFocusBlockText"));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->isVisibleTo(&inspector));
    // The expected range comes from the same function the rows use, so the check does not depend
    // on how the system writes times.
    EXPECT_EQ(text->text(), TaskTimeRows::rangeText(dueDay.start, dueDay.end, TimeDisplayMode::system) +
                                QStringLiteral(" \u00B7 Focus block"));
    // While a block is shown in its place, the button for adding a time is hidden.
    EXPECT_FALSE(inspector.findChild<QWidget*>(QStringLiteral("taskAddTime"))->isVisibleTo(&inspector));

    // A time on the calendar takes the block's place.
    inspector.controller()->setTime(at("2026-03-02T08:00:00Z"), 30);
    EXPECT_FALSE(text->isVisibleTo(&inspector));
    EXPECT_TRUE(inspector.findChild<QWidget*>(QStringLiteral("taskTimeButton"))->isVisibleTo(&inspector));
}

// docs/screenshots/task-inspector/: the inspector after a failed send (Retry
// in the header) and the task editor sheet, light and dark.
TEST_F(TaskInspectorViewTest, Screenshots) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("task-inspector"));
    // Stays in force for both colour schemes, so that each round ends with the header offering
    // another try.
    refuse("PATCH", FakeGoogleTasks::kTaskPattern,
           FakeGoogle::googleError(503, "backendError", "Backend Error"));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const AppTheme theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        const QString suffix =
            scheme == ColorScheme::light ? QStringLiteral("light") : QStringLiteral("dark");
        // Both rounds edit the same stored task, so the first view is gone before the second
        // opens.
        view.reset();
        TaskInspectorView& inspector = show(TaskItem::makeID("t1", "L1", "a@x"), theme);
        // The scheme's name in the title makes the second round a change as well. The same title
        // again would leave nothing to send and no waiting state to show.
        inspector.controller()->setTitle(QStringLiteral("Draft slides for the %1 review").arg(suffix));
        inspector.controller()->flush();
        settle();
        ASSERT_EQ(inspector.header()->status(), InspectorSaveStatus::waiting);
        QApplication::processEvents();
        EXPECT_TRUE(test::renderAtScale(inspector, 2)
                        .save(folder + QStringLiteral("/inspector-retry-%1.png").arg(suffix)));

        // Declared before the sheet that takes it as parent. Locals are destroyed in reverse
        // order, so the sheet goes first and its parent never deletes an object that lives on the
        // stack.
        QWidget window;
        window.resize(700, 600);
        window.show();
        TaskEditorSheet sheet(TaskItem::makeID("t1", "L1", "a@x"),
                              {mainContext.get(), clock, &center, repository->taskChanges(), theme}, &window);
        sheet.show();
        // Removes the selection and the text cursor, which would otherwise appear in the picture.
        sheet.titleField()->deselect();
        sheet.titleField()->clearFocus();
        QApplication::processEvents();
        EXPECT_TRUE(
            test::renderAtScale(sheet, 2).save(folder + QStringLiteral("/editor-sheet-%1.png").arg(suffix)));
        sheet.reject();
    }
}

}  // namespace
}  // namespace orvu
