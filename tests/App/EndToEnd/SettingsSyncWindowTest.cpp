// The settings the user's computers share, as the application starts them:
// the launch's SettingsSyncLaunch over a real synced folder set up on two
// computers (their own keyrings and defaults), and the settings window's
// Accounts pane built by fillSettingsPanes as the application builds it.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "App/Settings/SettingsWindowHost.h"
#include "OrvuCore/Preferences/SyncedSettings.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/SettingsSyncLaunch.h"
#include "orvu_Calendar/Focus/Folder/FolderSettingsCarrier.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/Shared/SettingsRows.h"
#include "tests/App/Focus/Folder/FolderWorld.h"

namespace orvu {
namespace {

// The Accounts pane of a settings window over `launch`, as the application fills it.
std::unique_ptr<SettingsWindow> settingsWindow(const std::shared_ptr<UserDefaults>& defaults,
                                               DataMaintenanceController& maintenance,
                                               SettingsSyncLaunch& launch) {
    SettingsPaneServices services;
    services.defaults = defaults;
    services.dataMaintenance = &maintenance;
    services.syncedSettings = [&launch] { return launch.syncedSettings(); };
    return test::openSettingsWindow(services, SettingsTab::accounts);
}

SyncedSettingsRows* rowsOf(SettingsWindow& window) {
    QWidget* pane = window.pane(SettingsTab::accounts);
    return pane ? pane->findChild<SyncedSettingsRows*>() : nullptr;
}

// Nothing ever made the synced settings, so their rows never showed. The
// launch starts them once the focus folder is set up (here: while the
// application runs), Settings shows their rows, and what this computer
// changes reaches the other computer of the folder.
TEST(SettingsSyncWindow, OnceTheFolderIsSetUpSettingsSyncRunsAndItsRowsShow) {
    test::FolderWorld world;
    ASSERT_TRUE(world.created && world.joined == FocusFolderSetup::JoinResult::joined);
    const auto defaults = UserDefaults::inMemory();
    defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    // The Accounts pane's Advanced group, where the rows are, open.
    defaults->set(QStringLiteral("settingsAdvancedExpanded.accounts"), true);
    int changes = 0;
    SettingsSyncLaunch launch(
        {defaults, world.clock, world.keyringA, test::FolderWorld::kDeviceA, [&changes] { ++changes; }});
    DataMaintenanceController maintenance({world.clock, [] { return true; }});

    // The start-up's settled step, with no folder set up: nothing runs, no rows.
    launch.start();
    EXPECT_EQ(launch.syncedSettings(), nullptr);
    EXPECT_EQ(rowsOf(*settingsWindow(defaults, maintenance, launch)), nullptr);

    // The user sets the folder up in Settings › Focus.
    defaults->set(QString::fromLatin1(FocusFolderSetup::kFolderDefaultsKey), world.pathA);
    SyncedSettings* sync = launch.syncedSettings();
    ASSERT_NE(sync, nullptr);
    test::run(sync->waitUntilIdle());
    EXPECT_EQ(sync->status(), SyncedSettings::Status::synced);

    const std::unique_ptr<SettingsWindow> window = settingsWindow(defaults, maintenance, launch);
    SyncedSettingsRows* rows = rowsOf(*window);
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->isVisibleTo(window.get()));
    EXPECT_EQ(rows->statusText(), QStringLiteral("Up to date"));
    EXPECT_NE(rows->lastSyncText(), QStringLiteral("Not yet synced"));

    // The other computer of the folder reads this one's settings.
    const FolderSettingsCarrier other(
        {world.keyringB, [path = world.pathB] { return path; }, test::FolderWorld::kDeviceB});
    const std::optional<SyncedEntryMap> shared = test::run(other.read());
    ASSERT_TRUE(shared.has_value());
    ASSERT_TRUE(shared->count(QStringLiteral("pref.timeFormat")));
    EXPECT_EQ(shared->at(QStringLiteral("pref.timeFormat")).value, QStringLiteral("24h"));

    // A pass asked for when the application becomes active runs over the folder.
    launch.syncNow();
    test::run(sync->waitUntilIdle());
    EXPECT_EQ(sync->status(), SyncedSettings::Status::synced);
}

}  // namespace
}  // namespace orvu
