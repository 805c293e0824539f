// The task inspector in the main window's right pane when its task goes on
// under another id (moved to another list, or given its Google id): the
// pane keeps the open inspector, with what the user was doing in it, and
// the window's state names the task by its new id.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuSync/EventClipboard.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorController.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

class TaskInspectorRetargetWindowTest : public test::MainWindowStoreTest {
protected:
    // The window was built from the clock, center, delegate and clipboard, so it is destroyed
    // first, while those and whatever the base class tears down still exist.
    void TearDown() override {
        window.reset();
        // The active window is state of the whole application, so it is cleared here and does not
        // carry over into the next test.
        QApplication::setActiveWindow(nullptr);
        MainWindowStoreTest::TearDown();
    }

    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    // Declared after the delegate and the clipboard: members are destroyed in reverse order, so
    // the window would go before them even without the reset in TearDown.
    std::unique_ptr<MainWindow> window;
};

TEST_F(TaskInspectorRetargetWindowTest, ARetargetedTaskKeepsTheOpenInspectorAndItsView) {
    auto task = std::make_shared<TaskItem>(QStringLiteral("t1"), QStringLiteral("l1"), QStringLiteral("a@x"),
                                           QStringLiteral("Write the report"), std::nullopt,
                                           QStringLiteral("needsAction"), std::nullopt, std::nullopt, false,
                                           false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    mainContext->insert(task);
    mainContext->save();
    window = std::make_unique<MainWindow>(test::quietWindowEnvironment(clock, m_defaults, center, delegate,
                                                                       clipboard, {QStringLiteral("a@x")}));
    test::openOnStore(*window, {m_container, mainContext, [this] { return sharedRepository(); }});
    // The inspector is asked for only once the model has its repository; the wait runs the event
    // loop until then, and a timeout ends the test here.
    ASSERT_TRUE(test::spinUntil([this] { return window->model().repository() != nullptr; }));

    window->model().updateRightSidebar(
        [&](RightSidebarState& state) { state.inspectTask(task->id(), false); });
    // A QPointer turns null when its object is deleted, which lets the checks after the signal
    // tell a surviving inspector from a rebuilt one.
    QPointer<TaskInspectorView> inspector;
    ASSERT_TRUE(test::spinUntil([&] {
        inspector = window->findChild<TaskInspectorView*>();
        return inspector && inspector->isVisible() && inspector->controller();
    }));
    // get_if gives null when the pane holds another kind of item. The view id is copied out
    // because the pointer leads into the model's state, which the retargeting changes.
    const auto* before = std::get_if<InspectedTask>(&*window->model().rightSidebar().content.item());
    ASSERT_NE(before, nullptr);
    const QUuid viewID = before->viewID;

    // Same task id and account with list l2 in place of l1, so only the list part of the compound
    // id differs.
    const QString moved = TaskItem::makeID(QStringLiteral("t1"), QStringLiteral("l2"), QStringLiteral("a@x"));
    // The signal is emitted by hand and the stored task stays in l1: what is tested is the
    // window's answer to the signal, not the move itself.
    Q_EMIT inspector->controller()->retargeted(moved);
    QApplication::processEvents();
    // processEvents leaves deferred deletions pending, so they are flushed explicitly. Without
    // this an inspector already given up with deleteLater would still be alive and the next check
    // would pass wrongly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(inspector) << "the open inspector is not rebuilt";
    EXPECT_EQ(window->findChild<TaskInspectorView*>(), inspector.data());
    EXPECT_TRUE(inspector->isVisible());
    const auto* after = std::get_if<InspectedTask>(&*window->model().rightSidebar().content.item());
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->taskID, moved);
    // The task id has changed while the view id has not: the state was edited in place, not
    // replaced by a fresh inspection.
    EXPECT_EQ(after->viewID, viewID);
}

}  // namespace
}  // namespace orvu
