#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/NetworkReachability.h"
#include "orvu_Calendar/Runtime/AppDelegateHandlers.h"

namespace orvu {
namespace {

class MainWindowHandlersTest : public ::testing::Test {
protected:
    MainWindowHandlers::Hooks hooks() {
        auto note = [this](const char* step) { return [this, step] { m_calls << step; }; };
        return {
            .clearLegacyDemoMarker = note("clear marker"),
            .isDemoModeActive = [this] { return m_demo; },
            .installDemoAccounts = note("install demo accounts"),
            .removeDemoAccounts = note("remove demo accounts"),
            .refreshMaintenanceSnapshot = note("refresh"),
            .resetAndRestartBootstrap = note("restart bootstrap"),
            .catchUpPushRegistrations = note("push catch-up"),
            .isQuietLaunch = [this] { return m_quiet; },
            .exportWidgetData = note("export widgets"),
            .updateKeepAlive = note("keep-alive"),
        };
    }

    QStringList m_calls;
    bool m_demo = false;
    bool m_quiet = false;
    NotificationCenter m_center;
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
};

TEST_F(MainWindowHandlersTest, DemoModeChangesSwitchAccountsAndReopenTheStoreAfterTheCurrentEvent) {
    MainWindowHandlers handlers(hooks());
    handlers.install(m_center, *m_defaults, nullptr);

    m_demo = true;
    m_center.post("orvu.enterDemoMode");
    EXPECT_EQ(m_calls, (QStringList{"clear marker", "install demo accounts", "refresh"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_calls.last(), "restart bootstrap");

    m_calls.clear();
    m_center.post("orvu.exitDemoMode");  // demo still reads active: the exit removes them anyway
    QCoreApplication::processEvents();
    EXPECT_EQ(m_calls, (QStringList{"clear marker", "remove demo accounts", "refresh", "restart bootstrap"}));

    m_calls.clear();
    m_demo = false;
    m_center.post("orvu.enterDemoMode");  // entered, but the decision says off
    QCoreApplication::processEvents();
    EXPECT_EQ(m_calls, (QStringList{"clear marker", "remove demo accounts", "refresh", "restart bootstrap"}));
}

TEST_F(MainWindowHandlersTest, OnlyTheNetworkComingBackCatchesUpPushRegistrations) {
    NetworkReachability reachability(NetworkReachability::Source::Manual);
    NetworkMonitor monitor(&reachability);
    QCoreApplication::processEvents();
    MainWindowHandlers handlers(hooks());
    handlers.install(m_center, *m_defaults, &monitor);
    reachability.setOnline(false);
    QCoreApplication::processEvents();
    reachability.setOnline(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_calls, (QStringList{"refresh", "refresh", "push catch-up"}));
}

TEST_F(MainWindowHandlersTest, PreferenceChangesReachTheirHandlersButNotTheInitialValues) {
    m_defaults->set("showMenuBarExtra", true);
    MainWindowHandlers handlers(hooks());
    handlers.install(m_center, *m_defaults, nullptr);
    EXPECT_TRUE(m_calls.isEmpty());
    m_defaults->set("showMenuBarExtra", false);
    m_defaults->set("orvu.onboarding.activeVersion", 5);
    m_defaults->set("menuBarShowDate", true);
    EXPECT_EQ(m_calls, (QStringList{"keep-alive", "refresh"}));
}

TEST_F(MainWindowHandlersTest, GoingToTheBackgroundWritesWidgetFilesOutsideDemoAndQuietLaunches) {
    struct Case {
        const char* name;
        Qt::ApplicationState state;
        bool demo, quiet, exports;
    };
    const Case cases[] = {
        {"hidden", Qt::ApplicationHidden, false, false, true},
        {"suspended", Qt::ApplicationSuspended, false, false, true},
        {"active", Qt::ApplicationActive, false, false, false},
        {"inactive", Qt::ApplicationInactive, false, false, false},
        {"demo mode", Qt::ApplicationHidden, true, false, false},
        {"quiet launch", Qt::ApplicationHidden, false, true, false},
    };
    for (const Case& c : cases) {
        m_calls.clear();
        m_demo = c.demo;
        m_quiet = c.quiet;
        MainWindowHandlers handlers(hooks());
        handlers.handleApplicationStateChange(c.state);
        EXPECT_EQ(m_calls.contains("export widgets"), c.exports) << c.name;
    }
}

}  // namespace
}  // namespace orvu
