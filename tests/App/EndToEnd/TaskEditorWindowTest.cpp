/*
 * Drives a double click on the first row of the tasks widget and checks which editor answers it.
 * The inspector preference decides: off, a window-modal sheet opens; on, the task inspector
 * appears and no sheet does. Both tests build their own demo window, wait for the rows to load,
 * and send real mouse events to the row, so the whole path from widget to editor is covered.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/EventClipboard.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskRowView.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"
#include "orvu_Calendar/TaskInspector/TaskEditorSheet.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorController.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorView.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {
namespace {

// The composed main window over the demo store: a double click on a task
// opens the task editor sheet over the window.
TEST(TaskEditorWindowTest, DoubleClickingATaskOfTheTasksWidgetOpensTheSheetOverTheWindow) {
    test::DemoWindow shown(ColorScheme::light);
    MainWindow& window = *shown.window;
    TasksWidget* tasks = nullptr;
    ASSERT_TRUE(test::spinUntil([&] {
        tasks = window.findChild<TasksWidget*>();
        return tasks && !tasks->shownRows().isEmpty();
    }));
    // With the inspector preference off, a double click opens the editor.
    TaskRowView* row = tasks->shownRows().front();
    // Four pixels in from the right edge at half height: a row 300 wide and 30 high is hit at
    // (296, 15).
    const QPoint middle(row->width() - 4, row->height() / 2);
    QTest::mouseClick(row, Qt::LeftButton, {}, middle);
    QTest::mouseDClick(row, Qt::LeftButton, {}, middle);
    ASSERT_TRUE(test::spinUntil([&] {
        // Whatever waits on the manual clock never comes due by itself, so each poll moves it on
        // by 100 ms.
        shown.clock->advance(std::chrono::milliseconds(100));
        return window.findChild<TaskEditorSheet*>() != nullptr;
    }));
    auto* sheet = window.findChild<TaskEditorSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(sheet->titleField()->text().isEmpty());
    // Closes the sheet as cancelled while the window under it still exists.
    sheet->reject();
}

// With the inspector preference on, the same double click inspects the task
// in the right pane, and the inspector's edits reach the store.
TEST(TaskEditorWindowTest, WithTheInspectorOnADoubleClickInspectsTheTaskInTheRightPane) {
    test::DemoWindow shown(ColorScheme::light);
    // Set after the window is built, so the preference has to take effect on a window that is
    // already open.
    shown.defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    MainWindow& window = *shown.window;
    TasksWidget* tasks = nullptr;
    ASSERT_TRUE(test::spinUntil([&] {
        tasks = window.findChild<TasksWidget*>();
        return tasks && !tasks->shownRows().isEmpty();
    }));
    TaskRowView* row = tasks->shownRows().front();
    const QPoint middle(row->width() - 4, row->height() / 2);
    QTest::mouseClick(row, Qt::LeftButton, {}, middle);
    QTest::mouseDClick(row, Qt::LeftButton, {}, middle);
    TaskInspectorView* inspector = nullptr;
    ASSERT_TRUE(test::spinUntil([&] {
        inspector = window.findChild<TaskInspectorView*>();
        return inspector && inspector->isVisible();
    }));
    ASSERT_TRUE(inspector->controller());
    // The two editors exclude each other: the inspector's appearance must not come with a sheet.
    EXPECT_FALSE(window.findChild<TaskEditorSheet*>());
    inspector->controller()->setTitle(QStringLiteral("Renamed in the inspector"));
    // Carries out the pending title edit at once, so the check below needs no wait.
    inspector->controller()->flush();
    EXPECT_EQ(inspector->controller()->item()->title(), "Renamed in the inspector");
}

}  // namespace
}  // namespace orvu
