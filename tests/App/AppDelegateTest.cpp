/*
 * Feeds URLs, calendar files, pushes, menu actions and launch steps to an AppDelegate and checks
 * what it posts, what it keeps pending and which hooks it calls. Time comes from a ManualClock, so
 * a delayed post appears when a test advances the clock, and delays can be pinned to the
 * millisecond. The fixture holds the clock, the notification centre, the hooks and the delegate; a
 * test that changes a hook afterwards builds the delegate again. Posts are collected in one list
 * in order of arrival. Windows are real top-level Qt widgets, which belong to the whole process
 * and so are deleted after each fixture test.
 */
#include <sys/stat.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>
#include <chrono>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuDesktop/SingleInstance.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/CalendarDayChangeNotifier.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// Every notification posted on the delegate's centre, with the clock's
// monotonic time at which it was posted.
struct Posted {
    QString name;
    QVariantMap userInfo;
    Clock::Duration at;
};

// Writes all three kinds of call into one list, so a single comparison checks the calls, their
// arguments and their order.
class Push : public SilentPushReceiver {
public:
    QStringList calls;
    void updateDeviceToken(const QString& token) override { calls << "token " + token; }
    void handleSilentPush(const QString& calendarId) override { calls << "reset " + calendarId; }
    void triggerImmediateSyncFromPush() override { calls << "sync"; }
};

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The clock is read while the callback runs, so the gap between two entries is the delay
        // in manual time.
        m_token = m_center.addObserver(QString(), [this](const Notification& n) {
            m_posted.push_back({n.name, n.userInfo, m_clock->monotonicNow()});
        });
        // Stands in for the desktop's URL opener: it records the URL and reports success, so no
        // browser starts during the tests.
        m_hooks.openExternalURL = [this](const QUrl& url) {
            m_opened << url;
            return true;
        };
        // The address is in lower case on purpose: the conference test sends it in another case
        // and expects this spelling back.
        m_hooks.signedInAccounts = [] { return QStringList{QStringLiteral("ada@example.com")}; };
        m_hooks.startFocusPhase = [this] { ++m_focusStarts; };
        // Comes last, since the delegate is built from the hooks filled in above.
        makeDelegate();
    }

    void TearDown() override {
        m_delegate.reset();
        // topLevelWidgets() returns a list of its own, so deleting windows does not disturb the
        // loop. No window in it may be the parent of another, or the second delete would hit a
        // freed object.
        for (QWidget* widget : QApplication::topLevelWidgets()) delete widget;
    }

    // Starts again with nothing pending. The clock is not reset and m_posted is not cleared, so a
    // test that loops over cases clears the list itself and compares time differences rather than
    // absolute times.
    void makeDelegate() { m_delegate = std::make_unique<AppDelegate>(m_clock, m_center, m_hooks); }

    // Writes a file into the test's temporary folder and returns its file URL. The QFile closes as
    // it leaves scope, so the bytes are on disk before the delegate looks. The content is a
    // calendar whatever the name, so a refused "notes.txt" is refused for its name and not for its
    // text.
    QUrl file(const QString& name, const QByteArray& content = "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n") {
        const QString path = m_dir.filePath(name);
        QFile out(path);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method must
        // return a URL.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return QUrl::fromLocalFile(path);
    }

    // The names in posting order; comparing the whole list also catches a notification that is
    // extra or repeated.
    QStringList names() const {
        QStringList out;
        for (const auto& p : m_posted) out << p.name;
        return out;
    }

    // The object name is what lets the delegate recognise the window. The caller gets a plain
    // pointer: TearDown deletes the window unless the test has done so before.
    QWidget* showMainWindow() {
        auto* window = new QWidget;
        window->setObjectName(AppDelegate::kMainWindowName);
        window->show();
        return window;
    }

    // Members are destroyed from the last to the first, so the clock, the centre and the hooks
    // outlive the delegate that was built from them.
    QTemporaryDir m_dir;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    NotificationCenter m_center;
    NotificationCenter::Token m_token;
    std::vector<Posted> m_posted;
    QList<QUrl> m_opened;
    int m_focusStarts = 0;
    AppDelegateHooks m_hooks;
    std::unique_ptr<AppDelegate> m_delegate;
};

TEST_F(AppDelegateTest, EventURLBecomesPendingRequestAndIsAnnouncedAfterFourTenths) {
    // With a main window present the delegate has no need to ask for one, so the event
    // notification is the only post expected.
    showMainWindow();
    m_delegate->handleAppURL(QUrl("orvu://event/primary__abc123?date=2026-03-02T10:00:00Z"));

    const auto expected =
        AppDelegate::EventRequest{"primary__abc123", Date::fromIso8601("2026-03-02T10:00:00Z")};
    ASSERT_TRUE(m_delegate->pendingEventRequest());
    EXPECT_EQ(*m_delegate->pendingEventRequest(), expected);
    // 399 ms and then 1 ms bracket the delay: a post at 399 ms or earlier fails the first check,
    // one after 400 ms the second.
    m_clock->advance(399ms);
    EXPECT_TRUE(m_posted.empty());
    m_clock->advance(1ms);
    ASSERT_EQ(names(), QStringList{AppNotificationNames::openEventInApp});
    EXPECT_EQ(m_posted[0].userInfo, expected.userInfo());
    EXPECT_EQ(m_posted[0].at, 400ms);
    // The request stays until the main window takes it.
    EXPECT_EQ(m_delegate->takePendingEventRequest(), expected);
    // Taking the request also clears it, so it cannot be handled twice.
    EXPECT_FALSE(m_delegate->pendingEventRequest());
}

TEST_F(AppDelegateTest, EventURLTable) {
    struct Case {
        const char* url;
        std::optional<AppDelegate::EventRequest> request;
    };
    // A link without a request is refused as a whole: nothing pending, nothing posted. A date that
    // is not a full date and time costs just the date, so both "yesterday" and "2026-03-02" still
    // open e1. A missing identifier, another scheme or another host refuses the link.
    const Case cases[] = {
        {"orvu://event/e1?date=2026-03-02T10:00:00Z",
         AppDelegate::EventRequest{"e1", Date::fromIso8601("2026-03-02T10:00:00Z")}},
        {"orvu://event/e1?date=yesterday", AppDelegate::EventRequest{"e1", std::nullopt}},
        {"orvu://event/e1?date=2026-03-02", AppDelegate::EventRequest{"e1", std::nullopt}},
        {"orvu://event/e1", AppDelegate::EventRequest{"e1", std::nullopt}},
        // An identifier is plain text: quotes and percent-escapes reach the main window unchanged.
        {"orvu://event/cal%40x.com__it's%20here",
         AppDelegate::EventRequest{"cal@x.com__it's here", std::nullopt}},
        {"orvu://event/", std::nullopt},
        {"orvu://event", std::nullopt},
        {"orvu-direct://event/e1", std::nullopt},
        {"other://event/e1", std::nullopt},
        {"orvu://party/e1", std::nullopt},
    };
    for (const Case& c : cases) {
        m_posted.clear();
        // A new delegate for each case, or the request left by an accepted link would still be
        // pending when a refused one is checked.
        makeDelegate();
        m_delegate->handleAppURL(QUrl(c.url));
        EXPECT_EQ(m_delegate->pendingEventRequest(), c.request) << c.url;
        // Well past the 400 ms delay, so a late post by a refused link would show up too.
        m_clock->advance(1s);
        if (c.request) {
            // This test has no main window, so the delegate asks for one first and announces the
            // event afterwards.
            EXPECT_EQ(names(), (QStringList{AppNotificationNames::showMainWindow,
                                            AppNotificationNames::openEventInApp}))
                << c.url;
            EXPECT_EQ(m_posted.back().userInfo, c.request->userInfo()) << c.url;
            // Without a date the key is left out altogether, not posted with an empty value.
            EXPECT_EQ(m_posted.back().userInfo.contains("date"), c.request->date.has_value()) << c.url;
        } else {
            EXPECT_TRUE(m_posted.empty()) << c.url;
        }
    }
}

TEST_F(AppDelegateTest, TodayRaisesTheWindowAndNavigatesAfterThreeTenths) {
    QWidget* window = showMainWindow();
    m_delegate->handleAppURL(QUrl("orvu://today"));
    // The window is found and remembered at once; the navigation alone waits for the 300 ms.
    EXPECT_EQ(m_delegate->mainWindow(), window);
    m_clock->advance(299ms);
    EXPECT_TRUE(m_posted.empty());
    m_clock->advance(1ms);
    EXPECT_EQ(names(), QStringList{AppNotificationNames::navigateToday});
}

TEST_F(AppDelegateTest, FocusStartsAFreshPhaseOnlyForItsStartPath) {
    m_delegate->handleAppURL(QUrl("orvu://focus/start"));
    m_delegate->handleAppURL(QUrl("orvu://focus/stop"));
    m_delegate->handleAppURL(QUrl("orvu://focus"));
    // Three links, one start: neither "stop" nor a bare "focus" counts as a start.
    EXPECT_EQ(m_focusStarts, 1);
    m_clock->advance(1s);
    // There is no main window here, yet none is asked for: a focus link works without bringing the
    // application forward.
    EXPECT_TRUE(m_posted.empty());
}

TEST_F(AppDelegateTest, ConferenceLinksOpenOnlyHttpThroughTheOpener) {
    struct Case {
        QUrl url;
        QList<QUrl> opened;
    };
    auto link = [](const QString& meeting, const QString& account = {}) {
        QUrl url("orvu://conference");
        QString query = "url=" + QString::fromLatin1(QUrl::toPercentEncoding(meeting));
        if (!account.isEmpty()) query += "&account=" + account;
        url.setQuery(query);
        return url;
    };
    // An empty list means that the opener must not be called at all. The scheme of the inner
    // address decides, so http and https pass while script, file and share addresses do not.
    const Case cases[] = {
        {link("https://meet.example.com/abc-defg"), {QUrl("https://meet.example.com/abc-defg")}},
        {link("http://zoom.example.com/j/1"), {QUrl("http://zoom.example.com/j/1")}},
        {link("javascript:alert(1)"), {}},
        {link("file:///etc/passwd"), {}},
        {link("smb://host/share"), {}},
        {QUrl("orvu://conference"), {}},
        {QUrl("other://conference?url=https%3A%2F%2Fmeet.example.com%2Fx"), {}},
    };
    for (const Case& c : cases) {
        m_opened.clear();
        // The opener runs before this call returns, so the check below needs no step of the clock.
        m_delegate->handleAppURL(c.url);
        EXPECT_EQ(m_opened, c.opened) << c.url.toString().toStdString();
    }
    m_clock->advance(1s);
    EXPECT_TRUE(m_posted.empty()) << "a conference link raises nothing";
}

TEST_F(AppDelegateTest, ConferenceTargetFromTheProviderHookMustStillBeHttp) {
    // A value the hook never receives, so "called with an empty account" can be told from "not
    // called".
    QString accountSeen = "unset";
    // Captures a local by reference while the delegate lives on until TearDown, so nothing may
    // call this hook once the test body has ended.
    m_hooks.conferenceOpenURL = [&](const QUrl& meeting, const QString& account) {
        accountSeen = account;
        return meeting.host() == "bad.example.com" ? QUrl("zoommtg://join?confno=1")
                                                   : QUrl("https://join.example.com/x");
    };
    makeDelegate();
    m_delegate->handleAppURL(
        QUrl("orvu://conference?url=https%3A%2F%2Fgood.example.com%2F1&account=ADA@example.com"));
    EXPECT_EQ(m_opened, QList<QUrl>{QUrl("https://join.example.com/x")});
    EXPECT_EQ(accountSeen, "ada@example.com");
    m_delegate->handleAppURL(
        QUrl("orvu://conference?url=https%3A%2F%2Fbad.example.com%2F1&account=eve@example.com"));
    // The refused target is not replaced by the meeting's own https address either: the count
    // stays at the one URL opened before.
    EXPECT_EQ(m_opened.size(), 1) << "a native-scheme target opens nothing";
    EXPECT_EQ(accountSeen, "") << "an account that is not signed in is not passed on";
}

TEST_F(AppDelegateTest, CalendarFileTable) {
    QDir(m_dir.path()).mkdir("folder.ics");
    // The folder and the pipe both have the right extension, so the kind of file must decide.
    // Opening a pipe for reading normally blocks until someone writes to it, so a delegate that
    // simply opened it could hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(m_dir.filePath("pipe.ics")).constData(), 0600), 0);
    struct Case {
        const char* name;
        QList<QUrl> urls;
        bool accepted;
    };
    // The files are created while this table is built. "ics" has no dot and therefore no
    // extension; the last row is a file URL that names another host.
    const Case cases[] = {
        {"lower-case extension", {file("a.ics")}, true},
        {"capital extension", {file("A.ICS")}, true},
        {"text file", {file("notes.txt")}, false},
        {"no extension", {file("ics")}, false},
        {"missing file", {QUrl::fromLocalFile(m_dir.filePath("gone.ics"))}, false},
        {"directory", {QUrl::fromLocalFile(m_dir.filePath("folder.ics"))}, false},
        {"named pipe", {QUrl::fromLocalFile(m_dir.filePath("pipe.ics"))}, false},
        {"file of another host", {QUrl("file://elsewhere.example.com/tmp/a.ics")}, false},
    };
    for (const Case& c : cases) {
        m_posted.clear();
        makeDelegate();
        m_delegate->handleCalendarFiles(c.urls);
        m_clock->advance(1s);
        if (c.accepted) {
            EXPECT_EQ(names(),
                      (QStringList{AppNotificationNames::showMainWindow, AppCommandNames::openICSFiles}))
                << c.name;
            EXPECT_EQ(m_posted.back().userInfo.value(AppCommandNames::urlsKey).value<QList<QUrl>>(), c.urls)
                << c.name;
            // Measured as a difference because the clock runs on from case to case: the first case
            // posts at 0 and 400 ms, the second at 1000 and 1400 ms.
            EXPECT_EQ(m_posted.back().at - m_posted.front().at, 400ms) << c.name;
        } else {
            EXPECT_TRUE(m_posted.empty()) << c.name << ": the window stays where it is";
        }
        // Empty in both outcomes: refused files never stay pending, and announcing accepted ones
        // clears them. An event request, by contrast, stays after its announcement.
        EXPECT_TRUE(m_delegate->pendingICSURLs().isEmpty()) << c.name;
    }
}

TEST_F(AppDelegateTest, TwoFilesAndAURLGiveOneFileNotificationAndTheURLAtOnce) {
    showMainWindow();
    const QUrl first = file("one.ics");
    const QUrl second = file("two.ICS");
    // Files and links arrive mixed in one list. The two calendars are gathered in their order into
    // one notification, the text file is dropped, and the link takes its own path.
    m_delegate->handleOpenedURLs({first, QUrl("orvu://event/e9"), second, file("skip.txt")});
    // Both kinds are pending before the clock moves, so a main window that is ready early can take
    // them without waiting for the notifications.
    EXPECT_EQ(m_delegate->pendingICSURLs(), (QList<QUrl>{first, second}));
    ASSERT_TRUE(m_delegate->pendingEventRequest());
    EXPECT_EQ(m_delegate->pendingEventRequest()->eventID, "e9");

    m_clock->advance(400ms);
    // Both delays started in the same call and end at the same 400 ms; the files are still
    // announced first.
    ASSERT_EQ(names(), (QStringList{AppCommandNames::openICSFiles, AppNotificationNames::openEventInApp}));
    EXPECT_EQ(m_posted[0].userInfo.value(AppCommandNames::urlsKey).value<QList<QUrl>>(),
              (QList<QUrl>{first, second}));
}

TEST_F(AppDelegateTest, FilesTheMainWindowAlreadyTookAreNotAnnounced) {
    showMainWindow();
    const QUrl url = file("a.ics");
    m_delegate->handleCalendarFiles({url});
    m_clock->advance(200ms);
    // Taken at 200 ms, half-way through the delay. When the 400 ms are up the list is empty, and
    // an empty list is not announced.
    EXPECT_EQ(m_delegate->takePendingICSURLs(), QList<QUrl>{url});
    m_clock->advance(1s);
    EXPECT_TRUE(m_posted.empty());
}

TEST_F(AppDelegateTest, CalendarFilesOpenOnlyAsRegularFilesForReading) {
    const QUrl good = file("good.ics", "BEGIN:VCALENDAR\r\n");
    QString error;
    auto opened = openCalendarFileForImport(good, &error);
    ASSERT_TRUE(opened) << error.toStdString();
    // The exact mode matters: with QIODevice::Text added, Qt would turn "\r\n" into "\n" and the
    // bytes compared below would differ.
    EXPECT_EQ(opened->openMode(), QIODevice::ReadOnly);
    EXPECT_EQ(opened->readAll(), "BEGIN:VCALENDAR\r\n");

    QDir(m_dir.path()).mkdir("dir.ics");
    ASSERT_EQ(mkfifo(QFile::encodeName(m_dir.filePath("fifo.ics")).constData(), 0600), 0);
    // A folder, a pipe, a missing file, a wrong extension and a URL that is not a local file: each
    // must give no file and a reason.
    const QUrl refused[] = {
        QUrl::fromLocalFile(m_dir.filePath("dir.ics")), QUrl::fromLocalFile(m_dir.filePath("fifo.ics")),
        QUrl::fromLocalFile(m_dir.filePath("missing.ics")), file("x.txt"), QUrl("https://example.com/a.ics")};
    for (const QUrl& url : refused) {
        // Cleared for each URL, so that a message left by the one before cannot pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(openCalendarFileForImport(url, &error)) << url.toString().toStdString();
        EXPECT_FALSE(error.isEmpty()) << url.toString().toStdString();
    }
}

TEST_F(AppDelegateTest, SilentPushesResetTheirCalendarAndAlwaysAskForOneSync) {
    Push push;
    m_delegate->setSilentPushReceiver(&push);
    m_delegate->handleRemoteNotification(
        {{"orvu", QVariantMap{{"calendarId", "team@group.calendar.google.com"}}}});
    EXPECT_EQ(push.calls, (QStringList{"reset team@group.calendar.google.com", "sync"}));

    // No "orvu" entry, no identifier, a number for an identifier, and text where a map belongs.
    // None causes a reset, and 42 is not turned into "42"; the sync is still asked for exactly
    // once.
    const QVariantMap withoutCalendar[] = {
        {},
        {{"orvu", QVariantMap{}}},
        {{"orvu", QVariantMap{{"calendarId", 42}}}},
        {{"orvu", "team@group.calendar.google.com"}},
    };
    for (const auto& info : withoutCalendar) {
        push.calls.clear();
        m_delegate->handleRemoteNotification(info);
        EXPECT_EQ(push.calls, QStringList{"sync"});
    }

    // Links come from any process: none of them reaches the push handler.
    push.calls.clear();
    m_delegate->handleOpenedURLs(
        {QUrl("orvu://push?calendarId=team"), QUrl("orvu://orvu?calendarId=team"), QUrl("orvu://sync/now")});
    EXPECT_TRUE(push.calls.isEmpty());

    push.calls.clear();
    // The token's bytes become lower-case hex, two digits a byte with leading zeros kept: four
    // bytes give the eight characters "00ff10ab".
    m_delegate->didRegisterForRemoteNotifications(QByteArray::fromHex("00ff10ab"));
    EXPECT_EQ(push.calls, QStringList{"token 00ff10ab"});
}

TEST_F(AppDelegateTest, RaiseWithoutMainWindowAsksForOneAndFindsItLater) {
    // The request for a window goes out at once, without a step of the clock.
    m_delegate->bringMainWindowToFront();
    EXPECT_EQ(names(), QStringList{AppNotificationNames::showMainWindow});
    EXPECT_EQ(m_delegate->mainWindow(), nullptr);

    // Visible and created first, so a lookup that took any open window would pick this one and
    // fail.
    auto* other = new QWidget;
    other->setWindowTitle("Settings");
    other->show();
    auto* window = new QWidget;
    window->setWindowTitle(AppDelegate::kMainWindowTitle);  // found by its title alone
    m_posted.clear();
    m_delegate->bringMainWindowToFront();
    EXPECT_TRUE(m_posted.empty());
    EXPECT_EQ(m_delegate->mainWindow(), window);
    EXPECT_TRUE(window->isVisible());

    // The delegate does not own the window; it must notice the deletion instead of returning a
    // dangling pointer.
    delete window;
    EXPECT_EQ(m_delegate->mainWindow(), nullptr) << "a closed and released window is forgotten";
}

TEST_F(AppDelegateTest, ReopenRaisesOnlyWhenNoWindowIsVisible) {
    auto* window = new QWidget;
    window->setObjectName(AppDelegate::kMainWindowName);
    // The argument says that a window is visible already. The call still returns true, but it
    // neither shows the hidden main window nor remembers it.
    EXPECT_TRUE(m_delegate->reopen(true));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(m_delegate->mainWindow(), nullptr);
    // Without the argument the delegate looks the window up, shows it and remembers it.
    EXPECT_TRUE(m_delegate->reopen());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(m_delegate->mainWindow(), window);
}

TEST_F(AppDelegateTest, LaterLaunchesActivateAsReopenAndOpenAsOpenedURLs) {
    // No bus connection was ever made under this name, so the instance is offline. The signals are
    // emitted by hand, which tests the wiring done by attach() and nothing of D-Bus.
    SingleInstance instance("app.quillet.orvu", QDBusConnection(QStringLiteral("orvu-no-bus")));
    m_delegate->attach(instance);

    Q_EMIT instance.activateRequested({});
    EXPECT_EQ(names(), QStringList{AppNotificationNames::showMainWindow})
        << "no window yet: the app makes one";

    m_posted.clear();
    const QUrl calendar = file("forwarded.ics");
    Q_EMIT instance.openRequested({QUrl("orvu://event/e1"), calendar}, {});
    m_clock->advance(400ms);
    // Checks for presence and not for the whole list, because without a main window the requests
    // for one are posted as well.
    EXPECT_TRUE(names().contains(AppNotificationNames::openEventInApp));
    EXPECT_TRUE(names().contains(AppCommandNames::openICSFiles));
}

TEST_F(AppDelegateTest, CallsOverTheSessionBusReachTheHandlersOfTheRunningInstance) {
    test::PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    SingleInstance instance("app.quillet.orvu", bus.connect());
    // The instance has to hold the name on the bus before calls addressed to that name can reach
    // it.
    ASSERT_EQ(instance.start({}), SingleInstance::Role::Primary);
    m_delegate->attach(instance);
    // A second connection to the same bus plays the part of the later launch.
    QDBusConnection later = bus.connect();
    auto call = [&](const QString& method, const QVariantList& arguments) {
        auto message = QDBusMessage::createMethodCall("app.quillet.orvu", "/app/quillet/orvu",
                                                      "org.freedesktop.Application", method);
        message.setArguments(arguments);
        // Caller and service share this thread, so a blocking call would wait for an answer that
        // nobody is free to give. The call is sent asynchronously and events are processed until
        // it finishes; a timeout finishes it too, with an error type that fails the comparison.
        QDBusPendingCall pending = later.asyncCall(message, test::scaledMs(30000));
        while (!pending.isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return pending.reply().type();
    };

    EXPECT_EQ(call("Activate", {QVariantMap{}}), QDBusMessage::ReplyMessage);
    EXPECT_EQ(names(), QStringList{AppNotificationNames::showMainWindow}) << "a bare launch with no window";

    m_posted.clear();
    const QUrl calendar = file("from-later-launch.ics");
    EXPECT_EQ(call("Open", {QStringList{"orvu://event/primary__e1", calendar.toString()}, QVariantMap{}}),
              QDBusMessage::ReplyMessage);
    // The handlers have run by the time the reply is in, so just the delay on the manual clock is
    // left.
    m_clock->advance(400ms);
    EXPECT_TRUE(names().contains(AppNotificationNames::openEventInApp));
    EXPECT_TRUE(names().contains(AppCommandNames::openICSFiles));
    ASSERT_TRUE(m_delegate->pendingEventRequest());
    EXPECT_EQ(m_delegate->pendingEventRequest()->eventID, "primary__e1");
}

TEST_F(AppDelegateTest, LaunchRemembersTheMainWindowAfterOneSecondWithoutRaisingIt) {
    QStringList steps;
    m_hooks.updateKeepAlive = [&] { steps << "keep-alive"; };
    m_hooks.startDatedIcon = [&] { steps << "icon"; };
    m_hooks.startSoftwareUpdate = [&] { steps << "update"; };
    m_hooks.recordActiveDay = [&] { steps << "active day"; };
    makeDelegate();
    m_delegate->finishLaunching();
    // The order is part of the check. The active day is missing from the list because launching
    // alone does not record it.
    EXPECT_EQ(steps, (QStringList{"keep-alive", "icon", "update"}));
    // Both changes are emitted by hand; the count of one below shows that becoming inactive does
    // not record a day.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(steps.last(), "active day");
    EXPECT_EQ(steps.count("active day"), 1);
    // finishLaunching() turns this off for the whole QApplication, which all tests in the process
    // share; hence the reset at the end.
    EXPECT_FALSE(qApp->quitOnLastWindowClosed());
    EXPECT_EQ(QGuiApplication::desktopFileName(), "app.quillet.orvu");

    // Created after the launch and never shown, so the delegate can find it only by looking again
    // when the second is over.
    auto* window = new QWidget;
    window->setObjectName(AppDelegate::kMainWindowName);
    m_clock->advance(999ms);
    EXPECT_EQ(m_delegate->mainWindow(), nullptr);
    m_clock->advance(1ms);
    EXPECT_EQ(m_delegate->mainWindow(), window);
    EXPECT_FALSE(window->isVisible());

    // No main window a second after launch: nothing is stored or raised.
    delete window;
    makeDelegate();
    m_delegate->finishLaunching();
    m_clock->advance(1s);
    EXPECT_EQ(m_delegate->mainWindow(), nullptr);
    EXPECT_TRUE(m_posted.empty());
    // Puts back Qt's default for the tests that follow.
    qApp->setQuitOnLastWindowClosed(true);
}

TEST_F(AppDelegateTest, FromLaunchOnTheChangeOfTheCalendarDayIsPosted) {
    makeDelegate();
    // A full day passes with the delegate alive but not launched, which shows that launching, not
    // construction, starts the watch.
    m_clock->advance(std::chrono::hours(24));
    EXPECT_FALSE(names().contains(CalendarDayChangeNotifier::kNotification));  // not before launching
    m_delegate->finishLaunching();
    // On days of the usual length a step of 24 hours crosses one midnight whatever the hour it
    // starts from, hence a count of exactly one.
    m_clock->advance(std::chrono::hours(24));
    EXPECT_EQ(names().count(CalendarDayChangeNotifier::kNotification), 1);
    qApp->setQuitOnLastWindowClosed(true);
}

TEST_F(AppDelegateTest, EditActionsPostTheirCommands) {
    m_delegate->cut();
    m_delegate->copy();
    m_delegate->paste();
    EXPECT_EQ(names(), (QStringList{AppCommandNames::cutSelectedEvent, AppCommandNames::copySelectedEvent,
                                    AppCommandNames::pasteEvent}));
}

TEST(AppDelegateEditActions, EnabledOutsideSheetsAndPopoversAndPasteNeedsACopiedEvent) {
    using A = AppDelegate::EditAction;
    using K = AppDelegate::KeyWindowKind;
    struct Case {
        A action;
        K window;
        bool copied;
        bool enabled;
    };
    // The two paste rows for an ordinary window differ in `copied` alone. The sheet and popover
    // rows all have a copied event, so it is the window that disables them.
    const Case cases[] = {
        {A::cut, K::other, false, true},    {A::copy, K::none, false, true},
        {A::paste, K::other, false, false}, {A::paste, K::other, true, true},
        {A::cut, K::sheet, true, false},    {A::copy, K::popover, true, false},
        {A::paste, K::sheet, true, false},  {A::paste, K::popover, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppDelegate::isEditActionEnabled(c.action, c.window, c.copied), c.enabled)
            << int(c.action) << "/" << int(c.window) << "/" << c.copied;
    }

    QWidget plain;
    QDialog modal;
    // The two dialogs differ in this flag alone: modal counts as a sheet, modeless as an ordinary
    // window.
    modal.setModal(true);
    QDialog modeless;
    QWidget popup(nullptr, Qt::Popup);
    EXPECT_EQ(AppDelegate::classifyKeyWindow(nullptr), K::none);
    EXPECT_EQ(AppDelegate::classifyKeyWindow(&plain), K::other);
    EXPECT_EQ(AppDelegate::classifyKeyWindow(&modal), K::sheet);
    EXPECT_EQ(AppDelegate::classifyKeyWindow(&modeless), K::other);
    EXPECT_EQ(AppDelegate::classifyKeyWindow(&popup), K::popover);
}

TEST(AppDelegateLauncherMenu, SyncItemTitleFollowsTheOperationAndIsEnabledOnlyWhenAvailable) {
    using Op = DataMaintenanceOperation;
    struct Case {
        std::optional<Op> active;
        bool busy;
        bool available;
        AppDelegate::LauncherSyncItemState state;
    };
    // A named operation decides the title ahead of the busy flag: the cache row is busy and still
    // does not read "Syncing…". That title is for busy without a known operation. The last two
    // rows show that an idle item is enabled by availability alone.
    const Case cases[] = {
        {Op::syncNow, false, false, {"Syncing…", false}},
        {Op::reloadEventHistory, false, false, {"Reloading History…", false}},
        {Op::rebuildLocalCalendarCache, true, false, {"Rebuilding Cache…", false}},
        {Op::forceResyncAllCalendars, false, false, {"Resyncing…", false}},
        {std::nullopt, true, false, {"Syncing…", false}},
        {std::nullopt, false, false, {"Sync Now", false}},
        {std::nullopt, false, true, {"Sync Now", true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppDelegate::launcherSyncItemState(c.active, c.busy, c.available), c.state)
            << c.state.title.toStdString();
    }
}

// A controller whose "sync now" finishes when the test says so.
class Controller : public LauncherSyncController {
public:
    // Derived from `running`, as isAvailable() is, so the two cannot disagree: a run gives a named
    // operation and an unavailable controller together.
    std::optional<DataMaintenanceOperation> activeOperation() const override {
        return running ? std::optional(DataMaintenanceOperation::syncNow) : std::nullopt;
    }
    bool isSyncServiceBusy() const override { return false; }
    bool isAvailable() const override { return !running; }
    void performSyncNow(std::function<void(const QString&)> finished) override {
        running = true;
        m_finished = std::move(finished);
    }
    // Needs a performSyncNow() before it, since calling an empty std::function throws. `running`
    // is cleared first, so a callback that asks for the state sees the controller idle.
    void finish(const QString& error) {
        running = false;
        m_finished(error);
    }
    bool running = false;

private:
    std::function<void(const QString&)> m_finished;
};

TEST_F(AppDelegateTest, LauncherSyncNowShowsOneAlertOnlyWhenItFails) {
    QStringList alerts;
    m_hooks.showDataOperationFailed = [&](const QString& message) { alerts << message; };
    makeDelegate();
    Controller controller;
    m_delegate->setLauncherSyncController(&controller);
    EXPECT_EQ(m_delegate->launcherSyncItemState(), (AppDelegate::LauncherSyncItemState{"Sync Now", true}));

    m_delegate->launcherSyncNow();
    EXPECT_EQ(m_delegate->launcherSyncItemState(), (AppDelegate::LauncherSyncItemState{"Syncing…", false}));
    EXPECT_TRUE(alerts.isEmpty());
    controller.finish("You are offline.");
    // The controller's message reaches the alert unchanged.
    EXPECT_EQ(alerts, QStringList{"You are offline."});

    m_delegate->launcherSyncNow();
    // A finish without an error text is a success, so the count stays at the one alert from the
    // failed run.
    controller.finish(QString());
    EXPECT_EQ(alerts.size(), 1);
}

// The launcher's New Event brings the main window forward at once (here,
// with no window yet, by asking for it) and posts the command two tenths later.
TEST_F(AppDelegateTest, LauncherNewEventBringsTheWindowForwardAndPostsAfterTwoTenths) {
    m_delegate->launcherNewEvent();
    EXPECT_EQ(names(), QStringList{AppNotificationNames::showMainWindow});
    m_clock->advance(199ms);
    EXPECT_EQ(names(), QStringList{AppNotificationNames::showMainWindow});
    m_clock->advance(1ms);
    // The request for the window is not repeated when the command is posted.
    EXPECT_EQ(names(), (QStringList{AppNotificationNames::showMainWindow, AppCommandNames::newEvent}));
}

// A desktop search result reaches the application as an event link with the
// start it had when it was indexed.
TEST_F(AppDelegateTest, AnEventLinkOpensTheEventAtItsStoredStartOrWithoutADateOnceItIsGone) {
    // A real store on disk in the temporary folder, so the lookup runs against saved data.
    auto container = ModelContainer::open(StoreConfiguration::file(m_dir.filePath("search.store")),
                                          OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    {
        ModelContext context(container);
        Event::Init init;
        init.id = "primary__kept";
        init.calendarID = "primary";
        init.title = "Kept";
        init.startDate = *Date::fromIso8601("2026-02-03T14:00:00Z");
        // 1800 seconds make a half-hour event, 14:00 to 14:30.
        init.endDate = init.startDate.addingSeconds(1800);
        context.insert(std::make_shared<Event>(init));
        context.save();
    }
    // The hook below reads this variable each time it is called, so a case can make the store
    // ready or not without building a new delegate.
    std::shared_ptr<ModelContainer> ready;
    m_hooks.readyContainer = [&] { return ready; };
    makeDelegate();
    QWidget* window = showMainWindow();

    // Indexed before the event moved to 14:00.
    const Date indexed = *Date::fromIso8601("2026-02-03T09:00:00Z");
    const QVariant indexedDate = QVariant::fromValue(indexed);
    struct Case {
        const char* name;
        bool storeReady;
        std::optional<QString> identifier;
        std::optional<QVariantMap> posted;
    };
    // The date posted depends on the store. Found: the stored 14:00 replaces the link's 09:00.
    // Store not ready: the link's 09:00 is kept, as nothing better is known. Not in the store: no
    // date at all, since the indexed one is stale. Without an identifier nothing is posted.
    const Case cases[] = {
        {"found", true, "primary__kept",
         QVariantMap{{"eventID", "primary__kept"},
                     {"date", QVariant::fromValue(*Date::fromIso8601("2026-02-03T14:00:00Z"))}}},
        {"store still opening", false, "primary__kept",
         QVariantMap{{"eventID", "primary__kept"}, {"date", indexedDate}}},
        {"deleted since it was indexed", true, "primary__gone", QVariantMap{{"eventID", "primary__gone"}}},
        {"an id that looks like a query matches nothing", true, "x' OR '1'='1",
         QVariantMap{{"eventID", "x' OR '1'='1"}}},
        {"no identifier", true, std::nullopt, std::nullopt},
        {"empty identifier", true, QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        ready = c.storeReady ? container : nullptr;
        m_posted.clear();
        // Hidden before each link, so being visible afterwards proves that this link raised the
        // window.
        window->hide();
        // A missing identifier and an empty one give the same link here, and both must leave the
        // window hidden.
        m_delegate->handleAppURL(
            OrvuDeepLink::eventURL(OrvuDeepLink::appStoreScheme, c.identifier.value_or(QString()), indexed));
        // Checked before the clock moves: the window comes forward at once, and the notification
        // follows at 400 ms.
        EXPECT_EQ(window->isVisible(), c.posted.has_value()) << c.name;
        m_clock->advance(399ms);
        EXPECT_TRUE(m_posted.empty()) << c.name;
        m_clock->advance(1ms);
        if (c.posted) {
            ASSERT_EQ(names(), QStringList{AppNotificationNames::openEventInApp}) << c.name;
            EXPECT_EQ(m_posted[0].userInfo, *c.posted) << c.name;
        } else {
            EXPECT_TRUE(m_posted.empty()) << c.name;
        }
    }
}

}  // namespace
}  // namespace orvu
