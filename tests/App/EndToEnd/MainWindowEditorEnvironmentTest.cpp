// The main window's editor environment, which the tray's quick add takes so
// a sentence there reads as it does in the window: it carries the window's
// people, places, notifications, history and rooms, and its hooks outlive
// the window (a tray model may).

#include <gtest/gtest.h>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"

namespace orvu {
namespace {

using MainWindowEditorEnvironment = test::DemoWindowTest;

TEST_F(MainWindowEditorEnvironment, TheEditorEnvironmentCarriesTheWindowsServicesAndOutlivesTheWindow) {
    const EventEditorModel::Environment environment = window().editorModelEnvironment();
    EXPECT_NE(environment.contacts, nullptr);
    EXPECT_NE(environment.location, nullptr);
    EXPECT_NE(environment.notifications, nullptr);
    EXPECT_NE(environment.smartInputHistory, nullptr);
    EXPECT_NE(environment.rooms, nullptr);
    EXPECT_NE(environment.roomDirectoryContext, nullptr);
    EXPECT_EQ(environment.clock, shown->clock);
    EXPECT_EQ(environment.defaults, shown->defaults);
    ASSERT_TRUE(environment.workspaceDomains);

    shown->window.reset();
    EXPECT_TRUE(environment.workspaceDomains().isEmpty());
}

}  // namespace
}  // namespace orvu
