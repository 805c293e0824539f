/*
 * Runs the whole main window on demo data and follows a double click on a task row until the
 * editor sheet appears as a window-modal dialog with a title filled in. Rows and sheet both arrive
 * asynchronously, so the test spins the event loop until they exist and advances the manual clock
 * itself.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "App/MainWindow/DemoMainWindowSupport.h"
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

namespace orvu {
namespace {

// The composed main window over the demo store: a double click on a task
// opens the task editor sheet over the window.
TEST(TaskEditorWindowTest, DoubleClickingATaskOfTheTasksWidgetOpensTheSheetOverTheWindow) {
    test::DemoWindow shown(ColorScheme::light);
    MainWindow& window = *shown.window;
    TasksWidget* tasks = nullptr;
    // The rows are filled in some time after the window is built, so finding the widget is not
    // enough: front() below needs a row.
    ASSERT_TRUE(test::spinUntil([&] {
        tasks = window.findChild<TasksWidget*>();
        return tasks && !tasks->shownRows().isEmpty();
    }));
    // With the inspector preference off, a double click opens the editor.
    TaskRowView* row = tasks->shownRows().front();
    const QPoint middle(row->width() - 4, row->height() / 2);
    QTest::mouseClick(row, Qt::LeftButton, {}, middle);
    QTest::mouseDClick(row, Qt::LeftButton, {}, middle);
    ASSERT_TRUE(test::spinUntil([&] {
        // Time on this clock moves by hand, so each round adds 100 ms for whatever the opening
        // waits on.
        shown.clock->advance(std::chrono::milliseconds(100));
        return window.findChild<TaskEditorSheet*>() != nullptr;
    }));
    auto* sheet = window.findChild<TaskEditorSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(sheet->titleField()->text().isEmpty());
    // Closes the sheet without saving before the window it belongs to is destroyed.
    sheet->reject();
}

}  // namespace
}  // namespace orvu
