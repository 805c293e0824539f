#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <functional>
#include <optional>
#include <utility>

#include "OrvuDesktop/SessionPresenceSource.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"

namespace orvu {
namespace {

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_33");
const QString kOtherSessionPath = QStringLiteral("/org/freedesktop/login1/session/c7");

// logind's manager as far as the source uses it.
class FakeManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    uint askedPid = 0;
    QString askedSession;

public Q_SLOTS:
    QDBusObjectPath GetSessionByPID(uint pid) {
        askedPid = pid;
        return QDBusObjectPath(kSessionPath);
    }
    QDBusObjectPath GetSession(const QString& id) {
        askedSession = id;
        if (id != QStringLiteral("c7")) {
            sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSuchSession"),
                           QStringLiteral("No such session"));
            return {};
        }
        return QDBusObjectPath(kOtherSessionPath);
    }
};

class FakeSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool Active READ active)
    Q_PROPERTY(bool LockedHint READ lockedHint)
public:
    bool active() const {
        if (whileAnswering) std::exchange(whileAnswering, nullptr)();
        return m_active;
    }
    bool lockedHint() const { return m_locked; }
    bool m_active = true;
    bool m_locked = false;
    // Runs once inside the next read, before its reply goes out.
    mutable std::function<void()> whileAnswering;
};

class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    bool blanked = false;
    uint idleMs = 0;

public Q_SLOTS:
    bool GetActive() { return blanked; }
    uint GetSessionIdleTime() { return idleMs; }
};

using State = SessionPresenceSource::State;

class SessionPresenceSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_bus.isRunning());
        m_savedSessionId = qgetenv("XDG_SESSION_ID");
        qunsetenv("XDG_SESSION_ID");
        m_desktop = m_bus.connect();
        m_client = m_bus.connect();
        ASSERT_TRUE(m_desktop.isConnected() && m_client.isConnected());
    }
    void TearDown() override {
        if (m_savedSessionId.isEmpty()) {
            qunsetenv("XDG_SESSION_ID");
        } else {
            qputenv("XDG_SESSION_ID", m_savedSessionId);
        }
    }

    // The desktop's services on the private bus (one connection plays both buses).
    void offerLogind(const QString& sessionPath = kSessionPath) {
        const auto exports = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties;
        ASSERT_TRUE(m_desktop.registerObject("/org/freedesktop/login1", &m_manager, exports));
        ASSERT_TRUE(m_desktop.registerObject(sessionPath, &m_session, exports));
        ASSERT_TRUE(m_desktop.registerService(LogindPresenceSource::kLogindService));
    }
    void offerScreenSaver() {
        ASSERT_TRUE(m_desktop.registerObject("/org/freedesktop/ScreenSaver", &m_screenSaver,
                                             QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_desktop.registerService(LogindPresenceSource::kScreenSaverService));
    }

    // Starts the source and waits until it knows its session and the bus
    // daemon holds its subscriptions: the client's match rules went out
    // before this blocking round trip, so the daemon has them once it returns.
    void startAndAttach(LogindPresenceSource& source) {
        source.start();
        ASSERT_TRUE(waitUntil([&] { return source.sessionPath() == kSessionPath; }));
        ASSERT_TRUE(m_client.interface()->isServiceRegistered(LogindPresenceSource::kLogindService).value());
    }

    static bool waitUntil(const std::function<bool()>& condition) {
        QDeadlineTimer deadline(test::scaledMs(10000));
        while (!condition()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        return true;
    }

    static void emitSignal(QDBusConnection& from, const QString& path, const QString& interface,
                           const QString& name, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
        message.setArguments(arguments);
        ASSERT_TRUE(from.send(message));
    }

    test::PrivateSessionBus m_bus;
    QDBusConnection m_desktop{QString()};
    QDBusConnection m_client{QString()};
    FakeManager m_manager;
    FakeSession m_session;
    FakeScreenSaver m_screenSaver;
    QByteArray m_savedSessionId;
};

TEST_F(SessionPresenceSourceTest, FollowsTheSessionsSignalsAndProperties) {
    offerLogind();
    offerScreenSaver();
    LogindPresenceSource source(m_client, m_client);
    startAndAttach(source);
    EXPECT_EQ(m_manager.askedPid, uint(::getpid()));
    EXPECT_EQ(source.state(), State{});

    const QString manager = "org.freedesktop.login1.Manager";
    const QString session = "org.freedesktop.login1.Session";
    const QString properties = "org.freedesktop.DBus.Properties";
    struct Step {
        const char* name;
        QString path, interface, signal;
        QVariantList arguments;
        State expected;
    };
    const Step steps[] = {
        {"Lock", kSessionPath, session, "Lock", {}, {.screenLocked = true}},
        {"Unlock", kSessionPath, session, "Unlock", {}, {}},
        {"LockedHint on",
         kSessionPath,
         properties,
         "PropertiesChanged",
         {session, QVariantMap{{"LockedHint", true}}, QStringList{}},
         {.screenLocked = true}},
        {"LockedHint off, session to the background",
         kSessionPath,
         properties,
         "PropertiesChanged",
         {session, QVariantMap{{"LockedHint", false}, {"Active", false}}, QStringList{}},
         {.sessionInactive = true}},
        {"session back",
         kSessionPath,
         properties,
         "PropertiesChanged",
         {session, QVariantMap{{"Active", true}}, QStringList{}},
         {}},
        {"going to sleep",
         "/org/freedesktop/login1",
         manager,
         "PrepareForSleep",
         {true},
         {.systemAsleep = true}},
        {"woken", "/org/freedesktop/login1", manager, "PrepareForSleep", {false}, {}},
        {"screens blanked",
         "/org/freedesktop/ScreenSaver",
         "org.freedesktop.ScreenSaver",
         "ActiveChanged",
         {true},
         {.screensAsleep = true}},
        {"screens back",
         "/org/freedesktop/ScreenSaver",
         "org.freedesktop.ScreenSaver",
         "ActiveChanged",
         {false},
         {}},
        {"powering off",
         "/org/freedesktop/login1",
         manager,
         "PrepareForShutdown",
         {true},
         {.sessionInactive = true}},
    };
    for (const Step& step : steps) {
        emitSignal(m_desktop, step.path, step.interface, step.signal, step.arguments);
        EXPECT_TRUE(waitUntil([&] { return source.state() == step.expected; })) << step.name;
    }
}

// The first read of the session crosses a Lock on the bus: its older
// "unlocked, active" must not undo the lock, while the values no signal has
// touched still come from it.
TEST_F(SessionPresenceSourceTest, AReadThatCrossedANewerSignalKeepsTheSignalsValue) {
    m_session.m_active = false;
    bool answered = false;
    m_session.whileAnswering = [&] {
        emitSignal(m_desktop, kSessionPath, "org.freedesktop.login1.Session", "Lock");
        answered = true;
    };
    offerLogind();
    offerScreenSaver();
    LogindPresenceSource source(m_client, m_client);
    startAndAttach(source);
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    // The read's reply left the desktop before this marker, so it has landed once the marker has.
    emitSignal(m_desktop, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged",
               {true});
    ASSERT_TRUE(waitUntil([&] { return source.state().screensAsleep; }));
    EXPECT_EQ(source.state(), (State{.screenLocked = true, .screensAsleep = true, .sessionInactive = true}));
}

TEST_F(SessionPresenceSourceTest, ReadsTheCurrentValuesAtStart) {
    m_session.m_locked = true;
    m_session.m_active = false;
    m_screenSaver.blanked = true;
    offerLogind();
    offerScreenSaver();
    LogindPresenceSource source(m_client, m_client);
    source.start();
    EXPECT_TRUE(waitUntil([&] {
        return source.state() == State{.screenLocked = true, .screensAsleep = true, .sessionInactive = true};
    }));
}

TEST_F(SessionPresenceSourceTest, SignalsFromAnotherConnectionThanTheServiceAreIgnored) {
    offerLogind();
    offerScreenSaver();
    LogindPresenceSource source(m_client, m_client);
    source.start();
    ASSERT_TRUE(waitUntil([&] { return !source.sessionPath().isEmpty(); }));

    QDBusConnection intruder = m_bus.connect();
    emitSignal(intruder, kSessionPath, "org.freedesktop.login1.Session", "Lock");
    emitSignal(intruder, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep",
               {true});
    // A round trip through the daemon from the intruder, then a genuine signal as the marker.
    ASSERT_TRUE(intruder.interface()->isServiceRegistered(LogindPresenceSource::kLogindService).value());
    emitSignal(m_desktop, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged",
               {true});
    ASSERT_TRUE(waitUntil([&] { return source.state().screensAsleep; }));
    EXPECT_EQ(source.state(), State{.screensAsleep = true});
}

TEST_F(SessionPresenceSourceTest, FindsTheSessionNamedByTheEnvironment) {
    qputenv("XDG_SESSION_ID", "c7");
    offerLogind(kOtherSessionPath);
    LogindPresenceSource source(m_client, m_client);
    source.start();
    ASSERT_TRUE(waitUntil([&] { return !source.sessionPath().isEmpty(); }));
    EXPECT_EQ(source.sessionPath(), kOtherSessionPath);
    EXPECT_EQ(m_manager.askedSession, "c7");
    EXPECT_EQ(m_manager.askedPid, 0u);
}

TEST_F(SessionPresenceSourceTest, UnknownSessionNameFallsBackToTheProcess) {
    qputenv("XDG_SESSION_ID", "gone");
    offerLogind();
    LogindPresenceSource source(m_client, m_client);
    source.start();
    ASSERT_TRUE(waitUntil([&] { return !source.sessionPath().isEmpty(); }));
    EXPECT_EQ(source.sessionPath(), kSessionPath);
    EXPECT_EQ(m_manager.askedPid, uint(::getpid()));
}

TEST_F(SessionPresenceSourceTest, IdleTimeWhereTheDesktopOffersIt) {
    std::optional<std::optional<std::chrono::milliseconds>> answer;
    auto ask = [&](LogindPresenceSource& source) {
        answer.reset();
        source.requestIdleTime([&](std::optional<std::chrono::milliseconds> idle) { answer = idle; });
        return waitUntil([&] { return answer.has_value(); });
    };

    LogindPresenceSource withoutService(m_client, m_client);
    withoutService.start();
    ASSERT_TRUE(ask(withoutService));
    EXPECT_EQ(*answer, std::nullopt);

    QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/orvu-bus"),
                                                         QStringLiteral("orvu-presence-no-bus"));
    LogindPresenceSource withoutBus(none, none);
    withoutBus.start();
    EXPECT_EQ(withoutBus.state(), State{});
    ASSERT_TRUE(ask(withoutBus));
    EXPECT_EQ(*answer, std::nullopt);
    QDBusConnection::disconnectFromBus(QStringLiteral("orvu-presence-no-bus"));

    m_screenSaver.idleMs = 42000;
    offerScreenSaver();
    LogindPresenceSource source(m_client, m_client);
    source.start();
    ASSERT_TRUE(ask(source));
    EXPECT_EQ(*answer, std::chrono::milliseconds(42000));
}

}  // namespace
}  // namespace orvu

#include "SessionPresenceSourceTest.moc"
