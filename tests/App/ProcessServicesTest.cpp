#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "Accounts/GoogleAuthHarness.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Files/ScopedEnvironment.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/App/ProcessServices.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/MenuBar/DateIcon.h"
#include "orvu_Calendar/Runtime/MeetingSignIns.h"

namespace orvu {
namespace {

// The program's services reach runApplication() as hooks: crash reporting's
// start, capture and launch end, the account service and its accounts, the
// keep-alive guard and the update check. Only the presence publisher waits
// for its sink.
TEST(ProcessServices, FillsTheHooksOfTheServicesThatExist) {
    test::GoogleAuthHarness harness;
    harness.seedAccount(test::ada());
    const std::shared_ptr<AuthenticationService> authentication = harness.makeService();
    test::run(authentication->restoreAccountsFromKeychain());

    for (const bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo" : "ordinary");
        ProcessServices::Environment environment;
        environment.demoModeEnabled = demo;
        environment.defaults = UserDefaults::inMemory();
        if (!demo) environment.authentication = authentication;
        ProcessServices process(environment);
        ApplicationServices services = process.applicationServices();

        ASSERT_TRUE(services.launch.startCrashReporting);
        ASSERT_TRUE(services.capture);
        ASSERT_TRUE(services.finishLaunch);
        EXPECT_TRUE(services.delegate.updateKeepAlive);
        EXPECT_TRUE(services.delegate.startSoftwareUpdate);
        EXPECT_FALSE(services.startup.startPresencePublisher);
        ASSERT_TRUE(services.delegate.signedInAccounts);
        // The widgets' calendar files follow the demo's store as any other.
        EXPECT_TRUE(services.startup.exportWidgets);

        services.launch.startCrashReporting();
        EXPECT_FALSE(process.diagnostics().isRunning());  // no client is packaged for Linux
        EXPECT_FALSE(process.diagnostics().isLaunchFinished());
        services.capture(std::make_exception_ptr(std::runtime_error("no store")), "store_open", {});
        services.finishLaunch(true);
        EXPECT_TRUE(process.diagnostics().isLaunchFinished());
        services.delegate.updateKeepAlive();

        if (demo) {
            // The demo's accounts, made up, in memory and offline, are the
            // accounts of every consumer; none of them is stored.
            QStringList emails;
            for (const DemoMode::AccountProfile& profile : DemoMode::accountProfiles())
                emails << profile.email;
            ASSERT_TRUE(services.authentication);
            const std::shared_ptr<AuthenticationService> service = services.authentication();
            ASSERT_NE(service, nullptr);
            EXPECT_TRUE(service->isDemoMode());
            EXPECT_TRUE(service->isOffline());
            EXPECT_EQ(service->accounts(), emails);
            EXPECT_TRUE(service->isWorkspaceAccount(emails.first()));
            ASSERT_TRUE(services.accounts);
            EXPECT_EQ(services.accounts->accounts(), emails);
            EXPECT_EQ(services.delegate.signedInAccounts(), emails);
            service->setDisplayName(QStringLiteral("Office"), emails.first());
            EXPECT_EQ(service->displayName(emails.first()), QStringLiteral("Office"));
            EXPECT_FALSE(environment.defaults->object(QStringLiteral("accounts")).isValid());
            EXPECT_FALSE(environment.defaults->object(QStringLiteral("accountDisplayNames")).isValid());
        } else {
            ASSERT_TRUE(services.launch.injectAuthentication);
            services.launch.injectAuthentication();
            ASSERT_TRUE(services.authentication);
            EXPECT_EQ(services.authentication(), authentication);
            EXPECT_EQ(services.accounts->accounts(), QStringList{"ada@example.com"});
            EXPECT_EQ(services.delegate.signedInAccounts(), QStringList{"ada@example.com"});
            // The editor's meeting sign-ins are the links an account removal revokes.
            ASSERT_TRUE(services.meetingSignIns);
            const std::shared_ptr<MeetingSignIns> signIns = services.meetingSignIns();
            ASSERT_NE(signIns, nullptr);
            EXPECT_EQ(authentication->meetingLinks(), signIns->links());
        }
    }
}

// A running pomodoro keeps the process alive with the tray item off, for as
// long as the application hands the guard its timer.
TEST(ProcessServices, TheKeepAliveFollowsTheTimersRunningState) {
    ProcessServices::Environment environment;
    environment.demoModeEnabled = true;
    environment.defaults = UserDefaults::inMemory();
    environment.defaults->set(QStringLiteral("showMenuBarExtra"), false);
    ProcessServices process(environment);
    ApplicationServices services = process.applicationServices();
    ASSERT_TRUE(services.watchPomodoroRunning);
    EXPECT_FALSE(process.keepsAlive());

    bool running = true;
    services.watchPomodoroRunning([&running] { return running; });
    EXPECT_TRUE(process.keepsAlive());
    running = false;
    EXPECT_FALSE(process.keepsAlive());
    running = true;
    services.watchPomodoroRunning(nullptr);
    EXPECT_FALSE(process.keepsAlive());
}

// The dated icon of a demo run (the window's icon and the tray's) showed the
// machine's day beside the demo's Thursday: it reads the run's clock, the
// demo's frozen morning, while an ordinary run's reads the system's.
TEST(ProcessServices, TheDemoRunsDatedIconShowsTheDemosDay) {
    TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
    ProcessServices::Environment environment;
    environment.demoModeEnabled = true;
    environment.defaults = UserDefaults::inMemory();
    ProcessServices process(environment);
    ApplicationServices services = process.applicationServices();
    ASSERT_TRUE(services.datedIcon);
    DateIcon* icon = services.datedIcon();
    ASSERT_NE(icon, nullptr);
    icon->refresh();
    ASSERT_TRUE(icon->shown().has_value());
    EXPECT_EQ(icon->shown()->day, std::optional<QDate>(QDate(2027, 4, 1)));
    TimeZone::setCurrentForTesting(std::nullopt);
}

// The delegate's conference hook opens a Zoom meeting in the Zoom
// application only while the desktop's files register one for its links.
TEST(ProcessServices, ConferenceHookPrefersARegisteredMeetingApplication) {
    QTemporaryDir root;
    ScopedEnvironment environment;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
        environment.set(name, QDir(root.path()).filePath(QString::fromLatin1(name)).toUtf8());
    environment.set("XDG_CURRENT_DESKTOP", QByteArray());

    ProcessServices::Environment processEnvironment;
    processEnvironment.demoModeEnabled = true;
    processEnvironment.defaults = UserDefaults::inMemory();
    ProcessServices process(processEnvironment);
    ApplicationServices services = process.applicationServices();
    ASSERT_TRUE(services.delegate.conferenceOpenURL);
    QList<QUrl> opened;
    services.delegate.openExternalURL = [&opened](const QUrl& url) {
        opened << url;
        return true;
    };
    const QString account = services.delegate.signedInAccounts().value(0);
    NotificationCenter center;
    AppDelegate delegate(std::make_shared<ManualClock>(), center, services.delegate);

    const QUrl zoom("https://us02web.zoom.us/j/12345678901?pwd=xyz");
    const QUrl zoomApp("zoommtg://zoom.us/join?action=join&confno=12345678901&pwd=xyz");
    QUrl request("orvu://conference");
    request.setQuery("url=" + QString::fromLatin1(QUrl::toPercentEncoding(zoom.toString())) +
                     "&account=" + account);

    EXPECT_EQ(services.delegate.conferenceOpenURL(zoom, account), zoom) << "no handler: the web link";
    delegate.handleAppURL(request);

    const QString applications = QDir(root.path()).filePath("XDG_DATA_HOME/applications");
    ASSERT_TRUE(QDir().mkpath(applications));
    QFile entry(QDir(applications).filePath("zoom.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(
        "[Desktop Entry]\nType=Application\nName=Zoom\nExec=zoom %U\n"
        "MimeType=x-scheme-handler/zoommtg;\n");
    entry.close();

    EXPECT_EQ(services.delegate.conferenceOpenURL(zoom, account), zoomApp);
    delegate.handleAppURL(request);
    EXPECT_EQ(opened, (QList<QUrl>{zoom, zoomApp}));

    const QUrl meet("https://meet.google.com/abc-defg-hij");
    EXPECT_EQ(services.delegate.conferenceOpenURL(meet, ""), meet)
        << "a Meet link with no account is unchanged";
}

}  // namespace
}  // namespace orvu
