/*
 * Exercises the onboarding adapters against mostly real collaborators. The first-sync adapter
 * drives a real SyncManager, and whether a repository has been attached to it decides between
 * failure and success. The tests run performFirstSync to its end through test::run, then read its
 * effects from the fake crash client, the recording analytics client and a counter. The
 * notification adapter asks a real D-Bus connection who owns a service name, so most of its test
 * needs a session bus and is skipped without one.
 */
#include <gtest/gtest.h>

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>

#include "App/RecordingAnalyticsClient.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"
#include "orvu_Calendar/Onboarding/OnboardingAdapters.h"
#include "orvu_Calendar/Runtime/FirstSyncWait.h"
#include "tests/App/FakeCrashReporterClient.h"
#include "tests/App/Onboarding/ConnectStepFakes.h"

namespace orvu {
namespace {

using NS = NotificationAuthorizationStatus;

// A sync manager with no repository (its cycle ends without a completed
// sync), crash reports on with a fake client, and usage counts on.
struct FirstSyncHarness {
    // Both consent keys are stored before diagnostics and analytics start, so starting already
    // finds them. isTestRun answers false because these tests want reports to reach the client,
    // which is a fake and only records them.
    FirstSyncHarness() {
        defaults->set(QString::fromLatin1(Diagnostics::kConsentKey), qint64(1));
        defaults->set(QString::fromLatin1(ProductAnalytics::kEnabledKey), true);
        Diagnostics::Settings settings;
        settings.isTestRun = [] { return false; };
        diagnostics = std::make_unique<Diagnostics>(crashClient, defaults, settings);
        diagnostics->start();
        analytics.start();
        manager =
            std::make_unique<SyncManager>(SyncManager::Environment{clock, defaults, [] { return true; }});
        // The synchronizer gets raw pointers into this harness and its callback captures this, so
        // the harness has to stay where it was built.
        synchronizer = std::make_unique<SyncManagerOnboardingSynchronizer>(
            manager.get(), clock, &analytics, diagnostics.get(), [this] { ++pushRefreshes; });
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<test::FakeCrashReporterClient> crashClient =
        std::make_shared<test::FakeCrashReporterClient>();
    std::unique_ptr<Diagnostics> diagnostics;
    std::shared_ptr<test::RecordingAnalyticsClient> client =
        std::make_shared<test::RecordingAnalyticsClient>();
    // Initialised from defaults, client and clock, which therefore have to be declared above it.
    // The synchronizer is declared below what it points to and so is destroyed before it.
    ProductAnalytics analytics{defaults, client, test::analyticsSettings(clock)};
    QList<CounterEvent> sent() const { return client->counterEvents(); }
    std::unique_ptr<SyncManager> manager;
    std::unique_ptr<SyncManagerOnboardingSynchronizer> synchronizer;
    int pushRefreshes = 0;
};

TEST(SyncManagerOnboardingSynchronizer, AFirstSyncThatDidNotCompleteIsReportedAndThrownWithNothingStarted) {
    FirstSyncHarness h;
    EXPECT_THROW(test::run(h.synchronizer->performFirstSync()), OnboardingSyncError);
    ASSERT_EQ(h.crashClient->captures.size(), 1);
    EXPECT_EQ(h.crashClient->captures[0].tags.value(QStringLiteral("area")),
              QStringLiteral("onboarding_first_sync"));
    EXPECT_TRUE(h.sent().isEmpty());
    EXPECT_EQ(h.pushRefreshes, 0);
    EXPECT_FALSE(h.manager->isLooping());
    EXPECT_FALSE(h.synchronizer->syncProgress());  // no repository, no progress

    // A manager gone meanwhile is a first sync that did not complete, too.
    h.manager.reset();
    // The synchronizer was built with the raw manager pointer; it has to notice that the manager
    // is gone and throw the same error, not follow the old pointer.
    EXPECT_THROW(test::run(h.synchronizer->performFirstSync()), OnboardingSyncError);
    // The count runs on: one capture from the first attempt and one from this.
    EXPECT_EQ(h.crashClient->captures.size(), 2);
    EXPECT_FALSE(h.synchronizer->syncProgress());
}

TEST(SyncManagerOnboardingSynchronizer,
     ACompletedFirstSyncCountsTheConnectionStartsThePushRefreshAndTheLoop) {
    FirstSyncHarness h;
    test::CountStore store;  // an empty store and no accounts: a pass with nothing to fetch
    struct NoAccounts : AccountProvider {
        QStringList accounts() const override { return {}; }
    };
    h.manager->attach(std::make_shared<CalendarRepository>(store.context, store.container, nullptr,
                                                           std::make_shared<NoAccounts>()));
    test::run(h.synchronizer->performFirstSync());
    // The order matters in this comparison: the connection is counted before the active day.
    EXPECT_EQ(h.sent(), (QList<CounterEvent>{CounterEvent::calendarConnected(), CounterEvent::activeDay()}));
    EXPECT_EQ(h.pushRefreshes, 1);
    EXPECT_TRUE(h.manager->isLooping());
    EXPECT_TRUE(h.crashClient->captures.isEmpty());
    // Success left the sync loop running, so it is stopped before the harness and the store go
    // away.
    h.manager->stopSyncLoop();
}

TEST(DesktopNotificationAuthorizer, AuthorisedOnlyWhileANotificationServerOwnsTheName) {
    // No connection was ever opened under this name, so Qt hands back a disconnected one. Asking
    // for authorisation must then answer denied as well, not wait or fail.
    DesktopNotificationAuthorizer noBus(QDBusConnection(QStringLiteral("orvu-onboarding-no-bus")));
    EXPECT_EQ(test::run(noBus.authorizationStatus()), NS::denied);
    EXPECT_EQ(test::run(noBus.requestAuthorization()), NS::denied);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    const QString name = QString::fromLatin1(DesktopNotificationAuthorizer::kServiceName);
    DesktopNotificationAuthorizer authorizer(bus);
    // A desktop session may already run a notification server. The denied checks make sense only
    // if nobody owned the name at the start.
    const bool ownedAlready = bus.interface()->isServiceRegistered(name);
    if (!ownedAlready) {
        EXPECT_EQ(test::run(authorizer.authorizationStatus()), NS::denied);
    }
    // A second, separate connection plays the server, so the name's owner is not the connection
    // that asks.
    QDBusConnection server =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("orvu-onboarding-server"));
    ASSERT_TRUE(server.isConnected());
    const bool registered = server.registerService(name);
    // Failing to take the name is fine if another server holds it, since the checks below only
    // need it to have an owner.
    if (!registered && !ownedAlready) FAIL() << "could not take the notification name";
    // The authorizer is the one made before the name was taken, so it has to look up the owner
    // anew on a call.
    EXPECT_EQ(test::run(authorizer.authorizationStatus()), NS::authorized);
    EXPECT_EQ(test::run(authorizer.requestAuthorization()), NS::authorized);
    // Given back explicitly: server still refers to the connection, so disconnectFromBus alone
    // would not close it and the name would stay owned during the last check.
    if (registered) server.unregisterService(name);
    QDBusConnection::disconnectFromBus(QStringLiteral("orvu-onboarding-server"));
    if (!ownedAlready) {
        EXPECT_EQ(test::run(authorizer.requestAuthorization()), NS::denied);
    }
}

}  // namespace
}  // namespace orvu
