#include <signal.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtDBus/QDBusServiceWatcher>

#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/ChildProcess.h"
#include "Support/Coro.h"
#include "Support/FakeNotificationServer.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Demo/DemoBuildSettings.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNotificationAlerts.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Runtime/LaunchSetup.h"
#include "orvu_Calendar/Runtime/RunModes.h"

namespace orvu {
namespace {

// ---- The launch set-up ----

class RecordingPushChannel : public PushChannel {
public:
    std::optional<bool> enabled;
    void setEnabled(bool on) override { enabled = on; }
    bool isEnabled() const override { return enabled.value_or(false); }
    void setRepository(std::shared_ptr<CalendarRepository>) override {}
    void setSyncCoordinator(SyncManager*) override {}
    QCoro::Task<void> catchUpRegistrations() override { co_return; }
    void start() override {}
    bool hasRelayEndpoint() const override { return false; }
};

LaunchSetupEnvironment launchEnvironment(const std::shared_ptr<UserDefaults>& defaults, bool demo,
                                         RecordingPushChannel& push, QStringList& trace) {
    LaunchSetupEnvironment environment;
    environment.defaults = defaults;
    environment.demoBackup = UserDefaults::inMemory();
    environment.demoModeEnabled = demo;
    environment.applicationId = QStringLiteral("app.quillet.orvu");
    environment.onQuit = [](std::function<void()>) {};
    environment.push = &push;
    environment.trace = [&trace](const QString& line) { trace.append(line); };
    return environment;
}

TEST(LaunchSetup, RunsItsStepsInOrderAndRegistersTheSidebarFrames) {
    auto defaults = UserDefaults::inMemory();
    RecordingPushChannel push;
    QStringList trace;
    runLaunchSetup(launchEnvironment(defaults, false, push, trace));
    EXPECT_EQ(trace, (QStringList{"renamedPreferences", "splitViewFrames", "demoMode", "liveUpdatesConsent",
                                  "usageCounters", "crashReporting", "intents", "raycastBridge",
                                  "pomodoroStateChanges", "authentication", "pushChannel", "keyMonitor"}));
    const QString key = QString::fromLatin1(kSplitViewFramesKey);
    EXPECT_EQ(defaults->stringArray(key), defaultSplitViewFrames());
    EXPECT_TRUE(defaults->snapshot().isEmpty() || !defaults->snapshot().contains(key));
    // Frames the user saved win over the registered ones.
    const QStringList saved{QStringLiteral("0, 0, 220, 800, NO, NO"),
                            QStringLiteral("220, 0, 1220, 800, NO, NO")};
    defaults->set(key, saved);
    EXPECT_EQ(defaults->stringArray(key), saved);
}

TEST(LaunchSetup, ThePushChannelIsOnOnlyOutsideDemoModeWithTheConsentGranted) {
    struct Case {
        bool demo;
        std::optional<qint64> consent;
        bool expected;
    };
    const Case cases[] = {{false, 1, true},
                          {false, 0, false},
                          {false, 2, false},
                          {false, std::nullopt, false},
                          {true, 1, false}};
    for (const Case& c : cases) {
        auto defaults = UserDefaults::inMemory();
        // An answer is stored, so the consent migration leaves it alone.
        if (c.consent) defaults->set(QStringLiteral("mervikPushConsentStatus"), *c.consent);
        RecordingPushChannel push;
        QStringList trace;
        runLaunchSetup(launchEnvironment(defaults, c.demo, push, trace));
        ASSERT_TRUE(push.enabled);
        EXPECT_EQ(*push.enabled, c.expected) << c.demo << " " << c.consent.value_or(-1);
    }
}

// The pomodoro side of the manual-focus hook.
class FakePomodoro : public PomodoroControl {
public:
    bool running = false;
    int remaining = 1500;
    int phase = 1500;
    int resets = 0;
    bool startsOnReset = true;
    bool isRunning() const override { return running; }
    int timeRemainingSeconds() const override { return remaining; }
    int phaseDurationSeconds() const override { return phase; }
    void reset() override {
        ++resets;
        running = startsOnReset;
        remaining = phase;
    }
};

TEST(LaunchSetup, TheManualFocusHookStartsOnlyAnIdlePomodoroAtTheStartOfItsPhase) {
    struct Case {
        const char* name;
        bool running;
        int remaining;
        bool startsOnReset;
        std::optional<int> expected;
        int resets;
    };
    const Case cases[] = {
        {"idle at the start of its phase", false, 1500, true, 25, 1},
        {"running already", true, 1499, true, 24, 0},
        {"paused part-way", false, 700, true, std::nullopt, 0},
        {"reset that does not start", false, 1500, false, std::nullopt, 1},
        {"running with 59 s left", true, 59, true, 0, 0},
    };
    for (const Case& c : cases) {
        FakePomodoro pomodoro;
        pomodoro.running = c.running;
        pomodoro.remaining = c.remaining;
        pomodoro.startsOnReset = c.startsOnReset;
        EXPECT_EQ(startManualFocus(pomodoro), c.expected) << c.name;
        EXPECT_EQ(pomodoro.resets, c.resets) << c.name;
    }
}

// ---- The program, as real processes ----

// One launch of the application's entry (windowless) in a temporary XDG tree.
class Launch {
public:
    // `unitTestRun` false: the launch opens its store on disk, as a user's does.
    // `withRuntimeDir` false: the launch has no XDG_RUNTIME_DIR at all.
    Launch(const QString& root, const QStringList& arguments, const QProcessEnvironment& base,
           bool unitTestRun = true, bool withRuntimeDir = true) {
        QProcessEnvironment environment = base;
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(QString::fromLatin1(name), QDir(root).filePath(QString::fromLatin1(name)));
        test::makeRuntimeFolder(QDir(root).filePath(QStringLiteral("XDG_RUNTIME_DIR")));
        if (!withRuntimeDir) {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            // Without one Qt makes a runtime folder in the temporary folder:
            // the launch's own, inside `root`.
            QDir(root).mkpath(QStringLiteral("tmp"));
            environment.insert(QStringLiteral("TMPDIR"), QDir(root).filePath(QStringLiteral("tmp")));
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (unitTestRun)
            environment.insert(QStringLiteral("ORVU_UNIT_TESTING"), QStringLiteral("1"));
        else
            environment.remove(QStringLiteral("ORVU_UNIT_TESTING"));
        environment.remove(QStringLiteral("ORVU_DEMO_MODE"));
        m_process.setProcessEnvironment(environment);
        test::endWithThisProgram(m_process);
        m_process.start(QStringLiteral(ORVU_APP_PROBE_PATH), arguments);
    }
    ~Launch() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(test::scaledMs(10000));
        }
    }

    // The next output line that starts with `prefix`; empty when the process
    // ended or went quiet first.
    QString waitForLine(const QString& prefix, int timeoutMs = 30000) {
        while (true) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                m_lines.append(line);
                if (line.startsWith(prefix)) return line;
            }
            if (!m_process.waitForReadyRead(test::scaledMs(timeoutMs))) return QString();
        }
    }
    // Waits for the exit; the exit code, or -1 when it crashed or hung.
    int finish(int timeoutMs = 30000) {
        if (!m_process.waitForFinished(test::scaledMs(timeoutMs))) return -1;
        while (m_process.canReadLine()) m_lines.append(QString::fromUtf8(m_process.readLine()).trimmed());
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    // The lines printed so far, read without waiting (the caller runs the
    // event loop meanwhile), that start with `prefix`.
    QStringList linesSoFar(const QString& prefix) {
        while (m_process.canReadLine()) m_lines.append(QString::fromUtf8(m_process.readLine()).trimmed());
        QStringList found;
        for (const QString& line : std::as_const(m_lines))
            if (line.startsWith(prefix)) found.append(line);
        return found;
    }
    void signal(int number) { ::kill(static_cast<pid_t>(m_process.processId()), number); }
    QByteArray standardError() { return m_process.readAllStandardError(); }
    const QStringList& lines() const { return m_lines; }

private:
    QProcess m_process;
    QStringList m_lines;
};

class ApplicationEntryTest : public ::testing::Test {
protected:
    QTemporaryDir root;

    // The standard preferences of the launches, as a file the test writes and reads.
    std::shared_ptr<UserDefaults> standardDefaults() {
        return UserDefaults::atPath(QDir(root.path()).filePath("XDG_CONFIG_HOME/orvu/standard.json"));
    }
    // No session bus at all.
    QProcessEnvironment withoutBus() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + QDir(root.path()).filePath("no-bus"));
        return environment;
    }
};

TEST_F(ApplicationEntryTest, ABadCommandLineShowsTheUsageAndExitsWithTwo) {
    for (const QString& bad : {QStringLiteral("--bogus"), QStringLiteral("--orvu-demo=yes")}) {
        Launch launch(root.path(), {bad}, withoutBus());
        EXPECT_EQ(launch.finish(), 2) << bad.toStdString();
        EXPECT_TRUE(launch.standardError().contains("Usage: orvu")) << bad.toStdString();
        EXPECT_TRUE(launch.lines().isEmpty()) << bad.toStdString();
    }
}

TEST_F(ApplicationEntryTest, HasAccountsAnswersFromTheStoredAccountsWithoutAWindow) {
    struct Case {
        const char* name;
        QVariant accounts;
        int expected;
    };
    const Case cases[] = {
        {"nothing stored", QVariant(), 1},
        {"an empty list", QVariantList(), 1},
        {"one account", QVariantList{QStringLiteral("ada@example.com")}, 0},
    };
    for (const Case& c : cases) {
        {
            auto defaults = standardDefaults();
            defaults->set(QStringLiteral("accounts"), c.accounts);
        }
        Launch launch(root.path(), {QStringLiteral("--has-accounts")}, withoutBus());
        EXPECT_EQ(launch.finish(), c.expected) << c.name;
        EXPECT_TRUE(launch.lines().isEmpty()) << c.name;
    }
}

TEST_F(ApplicationEntryTest, SigtermToADemoRunRestoresThePresentationValuesAndExitsZero) {
    {
        auto defaults = standardDefaults();
        defaults->set(QStringLiteral("calendarViewMode"), QStringLiteral("Day"));
        defaults->remove(QStringLiteral("showWeekNumbers"));
    }
    Launch launch(root.path(), {QStringLiteral("--orvu-demo")}, withoutBus());
    ASSERT_EQ(launch.waitForLine(QStringLiteral("state ")), QStringLiteral("state ready"));
    {
        auto defaults = standardDefaults();
        defaults->reload();
        EXPECT_EQ(defaults->string(QStringLiteral("calendarViewMode")), QStringLiteral("Week"));
        EXPECT_EQ(defaults->boolean(QStringLiteral("showWeekNumbers")), true);
    }

    launch.signal(SIGTERM);
    EXPECT_EQ(launch.finish(), 0);
    EXPECT_TRUE(launch.lines().contains(QStringLiteral("quit")));
    auto defaults = standardDefaults();
    defaults->reload();
    EXPECT_EQ(defaults->string(QStringLiteral("calendarViewMode")), QStringLiteral("Day"));
    EXPECT_FALSE(defaults->object(QStringLiteral("showWeekNumbers")).isValid());
}

// The running application's own settings window, as its menu opens it, over
// the services the launch made: every tab holds its full pane.
TEST_F(ApplicationEntryTest, EveryTabOfTheRunningApplicationsSettingsWindowHoldsItsPane) {
    QProcessEnvironment environment = withoutBus();
    environment.insert(QStringLiteral("ORVU_PROBE_SETTINGS"), QStringLiteral("1"));
    Launch launch(root.path(), {QStringLiteral("--orvu-demo")}, environment);
    ASSERT_EQ(launch.waitForLine(QStringLiteral("state ")), QStringLiteral("state ready"));
    ASSERT_EQ(launch.waitForLine(QStringLiteral("settings done")), QStringLiteral("settings done"));
    QStringList shown = launch.lines().filter(QRegularExpression(QStringLiteral("^settings \\w+ ")));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("settings general orvu::GeneralSettingsTab"),
                                  QStringLiteral("settings calendars orvu::CalendarsSettingsTab"),
                                  QStringLiteral("settings notifications orvu::NotificationsSettingsTab"),
                                  QStringLiteral("settings focus orvu::FocusSettingsTab"),
                                  QStringLiteral("settings tasks orvu::TasksSettingsTab"),
                                  QStringLiteral("settings accounts orvu::AccountsSettingsTab")}));
    launch.signal(SIGTERM);
    EXPECT_EQ(launch.finish(), 0);
}

TEST_F(ApplicationEntryTest, ASecondLaunchHandsItsEventLinkAndCalendarFileToTheFirstAndExitsZero) {
    test::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    const QString icsPath = QDir(root.path()).filePath(QStringLiteral("Team Offsite.ics"));
    {
        QFile file(icsPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n");
    }

    Launch first(root.path(), {}, bus.environment());
    ASSERT_EQ(first.waitForLine(QStringLiteral("state ")), QStringLiteral("state ready"));

    Launch second(root.path(),
                  {QStringLiteral("orvu://event/primary__abc?date=2027-04-01T09:00:00Z"), icsPath},
                  bus.environment());
    EXPECT_EQ(second.finish(), 0);
    EXPECT_FALSE(second.lines().contains(QStringLiteral("window")));

    const QString files = first.waitForLine(QStringLiteral("posted orvu.openICSFiles"));
    EXPECT_TRUE(files.contains(QUrl::fromLocalFile(icsPath).toString())) << files.toStdString();
    const QString event = first.waitForLine(QStringLiteral("posted orvu.openEventInApp"));
    EXPECT_TRUE(event.contains(QStringLiteral("primary__abc"))) << event.toStdString();

    // A bare launch asks the first to show its main window, which this windowless run lacks.
    Launch bare(root.path(), {}, bus.environment());
    EXPECT_EQ(bare.finish(), 0);
    EXPECT_FALSE(first.waitForLine(QStringLiteral("posted orvu.showMainWindow")).isEmpty());

    first.signal(SIGTERM);
    EXPECT_EQ(first.finish(), 0);
}

// "focus/start" from a second launch starts the first's idle timer and
// leaves a running one alone; the phase runs on, deadline and all, in the
// next run after the process is killed.
TEST_F(ApplicationEntryTest, TheFocusStartLinkStartsOnlyAnIdleTimerAndItsPhaseSurvivesAKill) {
    test::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    const QString running = QStringLiteral("pomodoro running ");
    QString deadline;
    {
        Launch first(root.path(), {}, bus.environment());
        ASSERT_EQ(first.waitForLine(QStringLiteral("state ")), QStringLiteral("state ready"));
        Launch start(root.path(), {QStringLiteral("orvu://focus/start")}, bus.environment());
        EXPECT_EQ(start.finish(), 0);
        deadline = first.waitForLine(QStringLiteral("pomodoro "));
        ASSERT_TRUE(deadline.startsWith(running)) << deadline.toStdString();

        // Started again while it runs: nothing changes, so nothing is published.
        Launch again(root.path(), {QStringLiteral("orvu://focus/start")}, bus.environment());
        EXPECT_EQ(again.finish(), 0);
        // A bare launch after it: once the first shows its window, the link before was handled.
        Launch bare(root.path(), {}, bus.environment());
        EXPECT_EQ(bare.finish(), 0);
        EXPECT_FALSE(first.waitForLine(QStringLiteral("posted orvu.showMainWindow")).isEmpty());
        first.signal(SIGKILL);
        first.finish();
        EXPECT_EQ(first.lines().filter(QStringLiteral("pomodoro ")), QStringList{deadline});
    }
    Launch relaunch(root.path(), {}, bus.environment());
    EXPECT_EQ(relaunch.waitForLine(QStringLiteral("pomodoro ")), deadline);
    // The run that resumed the phase quits cleanly, its store perhaps still opening.
    relaunch.signal(SIGTERM);
    EXPECT_EQ(relaunch.finish(), 0) << relaunch.standardError().toStdString();
}

// Orvu relaunched while a focus phase runs, with a notification server on
// the session bus that sends a notification's signals only to the
// connection that posted it, as dunst does. The run before left the phase
// and its end alert (scheduled in the notification centre's file); the
// relaunch tells the phase's end once. A run after that finds the alert
// still shown, and its "Start Break" starts the break there.
TEST_F(ApplicationEntryTest, ARelaunchMidPhaseAlertsOnceAndTheAlertsButtonsAnswerTheNextRun) {
    test::PrivateSessionBus bus(test::PrivateSessionBus::Activation::none);
    ASSERT_TRUE(bus.isRunning());
    test::FakeNotificationServer server;
    QDBusConnection serverConnection = bus.connect();
    ASSERT_TRUE(server.start(serverConnection));
    // Long enough for the relaunch to find the phase running (a slower one
    // finds it ended, and the stored alert alone is shown).
    constexpr double kPhaseLeft = 10;
    {
        // The run before, over the same files: its phase ends kPhaseLeft
        // seconds from now on the computer's clock.
        const Date now = makeSystemClock()->now();
        auto clock = std::make_shared<ManualClock>(now.addingSeconds(kPhaseLeft - 25 * 60));
        const std::shared_ptr<UserDefaults> defaults = standardDefaults();
        NotificationCenter posts;
        DesktopNotificationCenter centre(
            bus.connect(), QDir(root.path()).filePath("XDG_DATA_HOME/orvu/notifications.db"), clock, &posts);
        PomodoroNotificationAlerts alerts({&centre, {}});
        FocusSessionLog log(defaults, clock);
        PomodoroService::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.alerts = &alerts;
        PomodoroService timer(environment, log);
        timer.start();
        ASSERT_EQ(centre.pendingRequests().size(), 1);
    }
    const auto alertsShown = [&] {
        QList<test::FakeNotificationServer::NotifyCall> shown;
        for (const auto& call : server.notifications())
            if (call.summary == QStringLiteral("Focus Complete!")) shown.append(call);
        return shown;
    };

    uint id = 0;
    {
        Launch relaunch(root.path(), {}, bus.environment(), false);
        ASSERT_TRUE(test::spinUntil([&] { return !alertsShown().isEmpty(); }, std::chrono::seconds(60)))
            << relaunch.standardError().toStdString();
        const test::FakeNotificationServer::NotifyCall alert = alertsShown().constFirst();
        id = alert.id;
        EXPECT_EQ(alert.actions.mid(2),
                  (QStringList{QStringLiteral("POMODORO_BREAK"), QStringLiteral("Start Break"),
                               QStringLiteral("POMODORO_RESET"), QStringLiteral("Reset")}));
        // Everything the run sent has reached the server once the bus
        // tells the server's connection that the run is gone.
        QDBusServiceWatcher gone(alert.sender, serverConnection, QDBusServiceWatcher::WatchForUnregistration);
        bool runGone = false;
        QObject::connect(&gone, &QDBusServiceWatcher::serviceUnregistered, [&runGone] { runGone = true; });
        relaunch.signal(SIGTERM);
        ASSERT_TRUE(test::spinUntil([&] { return runGone; }));
        EXPECT_EQ(relaunch.finish(), 0);
        EXPECT_EQ(alertsShown().size(), 1) << "the phase's end was told more than once";
    }

    // The next run: once it has posted the kept alert again, the server's
    // signals for it go there. (A unit-test launch answers no notification.)
    Launch next(root.path(), {}, bus.environment(), false);
    const qsizetype before = server.notifications().size();
    ASSERT_TRUE(test::spinUntil(
        [&] {
            return server.notifications().size() > before &&
                   server.notifications().constLast().replacesId == id;
        },
        std::chrono::seconds(60)))
        << next.standardError().toStdString();
    EXPECT_TRUE(server.notifications().constLast().hints.value(QStringLiteral("suppress-sound")).toBool());
    ASSERT_TRUE(next.linesSoFar(QStringLiteral("pomodoro running")).isEmpty());
    server.invokeAction(id, QStringLiteral("POMODORO_BREAK"));
    ASSERT_TRUE(test::spinUntil([&] {
        return !next.linesSoFar(QStringLiteral("pomodoro running")).isEmpty();
    })) << next.standardError().toStdString();
    next.signal(SIGTERM);
    EXPECT_EQ(next.finish(), 0);
}

TEST_F(ApplicationEntryTest, ALaunchThatCannotReachTheOrvuHoldingTheStoreNeverOpensIt) {
    struct Case {
        const char* name;
        QStringList arguments;
        const char* says;
    };
    const Case cases[] = {
        {"a second launch", {}, "Orvu is already running"},
        {"a second launch with a file", {QStringLiteral("meeting:notes.ics")}, "Orvu is already running"},
        {"a demo launch", {QStringLiteral("--orvu-demo")}, "quit it to start the demo"},
    };
    // No bus anywhere: only the store's lock stands between the launches.
    Launch first(root.path(), {}, withoutBus(), false);
    ASSERT_EQ(first.waitForLine(QStringLiteral("state ")), QStringLiteral("state ready"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch second(root.path(), c.arguments, withoutBus(), false);
        EXPECT_EQ(second.finish(), 1);
        EXPECT_TRUE(second.standardError().contains(c.says));
        EXPECT_TRUE(second.lines().isEmpty()) << second.lines().join(' ').toStdString();
    }

    // The lock goes with the process: the next launch opens the store.
    first.signal(SIGTERM);
    EXPECT_EQ(first.finish(), 0);
    Launch next(root.path(), {}, withoutBus(), false);
    EXPECT_EQ(next.waitForLine(QStringLiteral("state ")), QStringLiteral("state ready"));
    next.signal(SIGTERM);
    EXPECT_EQ(next.finish(), 0) << next.standardError().toStdString();
}

TEST_F(ApplicationEntryTest, LaunchesThatDifferInTheirRuntimeFolderStillShareTheStoresLock) {
    struct Case {
        const char* name;
        bool firstHasRuntimeDir;
        bool secondHasRuntimeDir;
    };
    const Case cases[] = {
        {"the first with a runtime folder, the second without", true, false},
        {"the first without a runtime folder, the second with", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No bus anywhere: only the store's lock stands between the launches.
        Launch first(root.path(), {}, withoutBus(), false, c.firstHasRuntimeDir);
        ASSERT_EQ(first.waitForLine(QStringLiteral("state ")), QStringLiteral("state ready"));
        Launch second(root.path(), {}, withoutBus(), false, c.secondHasRuntimeDir);
        EXPECT_EQ(second.finish(), 1);
        EXPECT_TRUE(second.standardError().contains("Orvu is already running"));
        EXPECT_TRUE(second.lines().isEmpty()) << second.lines().join(' ').toStdString();
        first.signal(SIGTERM);
        EXPECT_EQ(first.finish(), 0);
    }
}

TEST_F(ApplicationEntryTest, TheLargeDebugStoreArgumentOpensTheLargeStoreInABuildThatAllowsIt) {
    const DemoBuildSettings build = DemoBuildSettings::current();
    const bool allowed =
        LargeDatasetSeeder::buildAllows(build.distributionChannel, build.deploymentEnvironment);
    struct Case {
        const char* name;
        QStringList arguments;
        bool opensLargeStore;
    };
    const Case cases[] = {
        {"a plain launch", {}, false},
        {"a launch with the argument", {QStringLiteral("--orvu-large-debug-store")}, allowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir profile;
        const QDir stores(QDir(profile.path()).filePath(QStringLiteral("XDG_DATA_HOME/orvu")));
        Launch launch(profile.path(), c.arguments, withoutBus(), false);
        ASSERT_EQ(launch.waitForLine(QStringLiteral("state ")), QStringLiteral("state ready"));
        EXPECT_EQ(QFileInfo::exists(stores.filePath(QStringLiteral("large-debug.store"))), c.opensLargeStore)
            << stores.entryList(QDir::Files).join(' ').toStdString();
        EXPECT_EQ(QFileInfo::exists(stores.filePath(QStringLiteral("default.store"))), !c.opensLargeStore)
            << stores.entryList(QDir::Files).join(' ').toStdString();
        launch.signal(SIGTERM);
        EXPECT_EQ(launch.finish(), 0) << launch.standardError().toStdString();
    }
}

TEST_F(ApplicationEntryTest, ADemoLaunchBesideARunningOrvuOnTheBusSaysSoInsteadOfActivatingIt) {
    test::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    Launch first(root.path(), {}, bus.environment(), false);
    ASSERT_EQ(first.waitForLine(QStringLiteral("state ")), QStringLiteral("state ready"));

    Launch demo(root.path(), {QStringLiteral("--orvu-demo")}, bus.environment(), false);
    EXPECT_EQ(demo.finish(), 1);
    EXPECT_TRUE(demo.standardError().contains("quit it to start the demo"));
    EXPECT_TRUE(demo.lines().isEmpty());

    // A normal second launch is still handed to the first.
    Launch second(root.path(), {}, bus.environment(), false);
    EXPECT_EQ(second.finish(), 0);
    EXPECT_FALSE(first.waitForLine(QStringLiteral("posted orvu.showMainWindow")).isEmpty());
    first.signal(SIGTERM);
    EXPECT_EQ(first.finish(), 0);
}

}  // namespace
}  // namespace orvu
