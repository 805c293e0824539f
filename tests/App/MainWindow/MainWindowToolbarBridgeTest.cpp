/*
 * Checks that changes to the window model reach the toolbar through the bridge, and that clicks on
 * the toolbar come back to the model through the commands. The fixture's bridge is given empty
 * actions, so the first two tests cover the way to the toolbar; the third adds a second toolbar
 * and a bridge with real actions for the way back. State is applied in a later event-loop turn, so
 * events must be processed before a state or a control is read.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolButton>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/MainWindow/MainWindowCommands.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbarBridge.h"

namespace orvu {
namespace {

class MainWindowToolbarBridgeTest : public ::testing::Test {
protected:
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    NotificationCenter center;
    MainWindowModel model{MainWindowModel::Dependencies{defaults, clock, false}};
    QMainWindow window;
    MainWindowToolbar* toolbar = new MainWindowToolbar(center, clock, &window);
    MainWindowToolbarBridge bridge{model, *toolbar, {}};

    // Runs the pending update before reading. A toolbar that has applied nothing yet compares as a
    // default state.
    MainWindowToolbarState applied() {
        QCoreApplication::processEvents();
        return toolbar->appliedState().value_or(MainWindowToolbarState{});
    }
};

TEST_F(MainWindowToolbarBridgeTest, TheToolbarFollowsTheWindowModel) {
    EXPECT_EQ(applied(), MainWindowToolbarState{});
    model.setViewMode(CalendarViewMode::month);
    model.setSidebarMode(LeftSidebarMode::invitations);
    model.setShowsLeftSidebar(false);
    model.setIsFocusSelectionMode(true);
    // The first flag arrives as isSyncing. The second is canSync, which stays false and so needs
    // no line in the expected state.
    bridge.setSyncState(true, false);
    MainWindowToolbarState expected;
    expected.viewMode = CalendarViewMode::month;
    expected.sidebarMode = LeftSidebarMode::invitations;
    expected.sidebarHidden = true;
    expected.isFocusOn = true;
    expected.isSyncing = true;
    EXPECT_EQ(applied(), expected);
    EXPECT_TRUE(toolbar->viewModeSegment(CalendarViewMode::month)->isChecked());
}

TEST_F(MainWindowToolbarBridgeTest, ACountOrATypographyAloneReachesTheToolbarAsANewState) {
    const MainWindowToolbarState before = applied();
    EXPECT_EQ(before.invitationCount, 0);

    bridge.setInvitationCount(3);
    // Starting from a copy of the earlier state makes the comparison also prove that no other
    // field moved.
    MainWindowToolbarState expected = before;
    expected.invitationCount = 3;
    EXPECT_EQ(applied(), expected);
    EXPECT_EQ(toolbar->invitationBadge(0)->text(), "3");

    const AppTypography large{AppFontFamily::system, AppTextScale::large};
    bridge.setTypography(large);
    // The count of 3 is still in the expected state, so a typography change must not reset it.
    expected.typography = large;
    EXPECT_EQ(applied(), expected);
}

TEST_F(MainWindowToolbarBridgeTest, TheToolbarsControlsDriveTheWindowThroughItsCommands) {
    int syncs = 0;
    MainWindowCommands::Dependencies dependencies;
    dependencies.model = &model;
    dependencies.defaults = defaults;
    dependencies.center = &center;
    dependencies.syncNow = [&] { ++syncs; };
    MainWindowCommands commands(dependencies);
    // A toolbar of its own, driven only by the commands' actions.
    toolbar = new MainWindowToolbar(center, clock, &window);
    // Declared after the commands, so it is destroyed before them. The fixture's own bridge stays
    // bound to the first toolbar.
    MainWindowToolbarBridge wired{model, *toolbar, toolbarActions(commands)};
    // Qt ignores click() on a disabled button, so syncing must be allowed before the sync button
    // is clicked below.
    wired.setSyncState(false, true);
    QCoreApplication::processEvents();

    toolbar->viewModeSegment(CalendarViewMode::day)->click();
    EXPECT_EQ(model.viewMode(), CalendarViewMode::day);
    toolbar->focusButton()->click();
    EXPECT_TRUE(model.isFocusSelectionMode());
    toolbar->inspectorAction()->trigger();
    EXPECT_FALSE(model.showRightSidebar());
    toolbar->searchAction()->trigger();
    EXPECT_TRUE(model.rightSidebar().isSearching());
    // The inspector action has just hidden the sidebar, so it can be showing here only because
    // search opened it again.
    EXPECT_TRUE(model.showRightSidebar());
    toolbar->syncButton()->click();
    EXPECT_EQ(syncs, 1);

    // The toolbar follows what the commands did.
    const MainWindowToolbarState state = applied();
    EXPECT_EQ(state.viewMode, CalendarViewMode::day);
    EXPECT_TRUE(state.isFocusOn);
}

}  // namespace
}  // namespace orvu
