#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCall>
#include <QtDBus/QDBusVariant>
#include <QtTest/QSignalSpy>
#include <csignal>
#include <memory>

#include "OrvuDesktop/SingleInstance.h"
#include "Support/ChildProcess.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"

namespace orvu {
namespace {

const QString kAppID = QStringLiteral("app.quillet.orvu");

// One launch of the probe program on the test's bus.
class Launch {
public:
    Launch(const test::PrivateSessionBus& bus, const QStringList& uris) {
        m_process.setProcessEnvironment(bus.environment());
        m_process.setProgram(QStringLiteral(ORVU_INSTANCE_PROBE_PATH));
        m_process.setArguments(QStringList{kAppID} + uris);
        test::endWithThisProgram(m_process);
        m_process.start();
    }

    ~Launch() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(test::scaledMs(5000));
        }
    }

    // The next line the probe printed, or "" when none came in time.
    QString nextLine() {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(test::scaledMs(10000))) return {};
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    int exitCode() {
        m_process.waitForFinished(test::scaledMs(10000));
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!bus.isRunning()) GTEST_SKIP() << "dbus-daemon is not available";
    }

    // A call to the running instance from another connection of this process.
    QDBusMessage call(QDBusConnection& connection, const QString& method, const QVariantList& arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(kAppID, SingleInstance::objectPath(kAppID),
                                           QStringLiteral("org.freedesktop.Application"), method);
        message.setArguments(arguments);
        QDBusPendingCall pending = connection.asyncCall(message, test::scaledMs(30000));
        // The instance answers from this thread's event loop.
        while (!pending.isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return pending.reply();
    }

    test::PrivateSessionBus bus;
};

TEST_F(SingleInstanceTest, ObjectPathFollowsTheApplicationID) {
    EXPECT_EQ(SingleInstance::objectPath(QStringLiteral("app.quillet.orvu")),
              QStringLiteral("/app/quillet/orvu"));
}

TEST_F(SingleInstanceTest, SecondLaunchForwardsItsUrlsAndFilesAndLeaves) {
    Launch first(bus, {});
    ASSERT_EQ(first.nextLine(), QStringLiteral("role primary"));

    Launch second(bus, {QStringLiteral("orvu://event/abc?date=2027-04-01T09:41:00Z"),
                        QStringLiteral("file:///home/ada/Invite.ics")});
    EXPECT_EQ(second.nextLine(), QStringLiteral("role forwarded"));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.nextLine(),
              QStringLiteral("open orvu://event/abc?date=2027-04-01T09:41:00Z file:///home/ada/Invite.ics"));

    Launch bare(bus, {});
    EXPECT_EQ(bare.nextLine(), QStringLiteral("role forwarded"));
    EXPECT_EQ(bare.exitCode(), 0);
    EXPECT_EQ(first.nextLine(), QStringLiteral("activate"));

    // What a launch says beside its activation (the frame the desktop
    // widgets' gallery is to centre on) reaches the running one.
    Launch placed(bus, {QStringLiteral("--data=app.quillet.orvu.over=-200,40,1280,800")});
    EXPECT_EQ(placed.nextLine(), QStringLiteral("role forwarded"));
    EXPECT_EQ(placed.exitCode(), 0);
    EXPECT_EQ(first.nextLine(), QStringLiteral("activate app.quillet.orvu.over=-200,40,1280,800"));
}

TEST_F(SingleInstanceTest, OfTwoSimultaneousLaunchesOneIsPrimary) {
    Launch a(bus, {});
    Launch b(bus, {});
    const QStringList roles{a.nextLine(), b.nextLine()};
    EXPECT_EQ(roles.count(QStringLiteral("role primary")), 1) << roles.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(roles.count(QStringLiteral("role forwarded")), 1) << roles.join(QLatin1Char(',')).toStdString();
}

TEST_F(SingleInstanceTest, AQuitSignalEndsThePrimaryNormally) {
    Launch first(bus, {});
    ASSERT_EQ(first.nextLine(), QStringLiteral("role primary"));
    ::kill(static_cast<pid_t>(first.process().processId()), SIGTERM);
    EXPECT_EQ(first.nextLine(), QStringLiteral("quit"));
    EXPECT_EQ(first.exitCode(), 0);

    // The name went with it: the next launch is the primary again.
    Launch next(bus, {});
    EXPECT_EQ(next.nextLine(), QStringLiteral("role primary"));
}

TEST_F(SingleInstanceTest, CallsFromAnotherUserAreRefused) {
    QDBusConnection ours = bus.connect();
    SingleInstance instance(kAppID, ours);
    instance.setSenderUidForTesting([](const QDBusConnection&, const QString&) -> std::optional<uint> {
        return static_cast<uint>(::getuid()) + 1;
    });
    ASSERT_EQ(instance.start({}), SingleInstance::Role::Primary);
    QSignalSpy opened(&instance, &SingleInstance::openRequested);
    QSignalSpy activated(&instance, &SingleInstance::activateRequested);

    QDBusConnection caller = bus.connect();
    const QDBusMessage open =
        call(caller, QStringLiteral("Open"), {QStringList{QStringLiteral("orvu://today")}, QVariantMap()});
    EXPECT_EQ(open.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    const QDBusMessage activate = call(caller, QStringLiteral("Activate"), {QVariantMap()});
    EXPECT_EQ(activate.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    QSignalSpy actions(&instance, &SingleInstance::actionRequested);
    const QDBusMessage action = call(caller, QStringLiteral("ActivateAction"),
                                     {QStringLiteral("today"), QVariantList(), QVariantMap()});
    EXPECT_EQ(action.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(actions.count(), 0);
}

TEST_F(SingleInstanceTest, OpenAcceptsOnlyBoundedWellFormedUris) {
    QDBusConnection ours = bus.connect();
    SingleInstance instance(kAppID, ours);
    ASSERT_EQ(instance.start({}), SingleInstance::Role::Primary);
    QSignalSpy opened(&instance, &SingleInstance::openRequested);
    QDBusConnection caller = bus.connect();

    QStringList sixtyFour;
    for (int i = 0; i < 64; ++i) sixtyFour.append(QStringLiteral("orvu://event/e%1").arg(i));
    const QString longest = QStringLiteral("orvu://event/") + QString(8192 - 13, QLatin1Char('a'));

    struct Case {
        const char* name;
        QStringList uris;
        bool accepted;
    };
    const Case cases[] = {
        {"64 entries", sixtyFour, true},
        {"65 entries", sixtyFour + QStringList{QStringLiteral("orvu://today")}, false},
        {"an entry of 8 KiB", {longest}, true},
        {"an entry over 8 KiB", {longest + QLatin1Char('a')}, false},
        {"a relative reference", {QStringLiteral("event/abc")}, false},
        {"a malformed URL", {QStringLiteral("orvu://[bad")}, false},
    };
    for (const Case& c : cases) {
        opened.clear();
        const QDBusMessage reply = call(caller, QStringLiteral("Open"), {c.uris, QVariantMap()});
        if (c.accepted) {
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << c.name;
            ASSERT_EQ(opened.count(), 1) << c.name;
            EXPECT_EQ(opened.at(0).at(0).value<QList<QUrl>>().size(), c.uris.size()) << c.name;
        } else {
            EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs")) << c.name;
            EXPECT_EQ(opened.count(), 0) << c.name;
        }
    }

    const QDBusMessage action = call(caller, QStringLiteral("ActivateAction"),
                                     {QStringLiteral("quit"), QVariantList(), QVariantMap()});
    EXPECT_EQ(action.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
    const QDBusMessage unknown = call(caller, QStringLiteral("Quit"), {});
    EXPECT_EQ(unknown.type(), QDBusMessage::ErrorMessage);
}

TEST_F(SingleInstanceTest, ActivateActionRunsOnlyTheDesktopEntrysActions) {
    QDBusConnection ours = bus.connect();
    SingleInstance instance(kAppID, ours);
    ASSERT_EQ(instance.start({}), SingleInstance::Role::Primary);
    QSignalSpy actions(&instance, &SingleInstance::actionRequested);
    QDBusConnection caller = bus.connect();
    const QVariantMap platformData{{QStringLiteral("activation-token"), QStringLiteral("t-1")}};

    struct Case {
        QString action;
        QVariantList parameters;
        const char* error;  // nullptr: accepted
    };
    const Case cases[] = {
        {QStringLiteral("today"), {}, nullptr},
        {QStringLiteral("start-focus"), {}, nullptr},
        {QStringLiteral("availability"), {}, nullptr},
        {QStringLiteral("new-event"), {}, nullptr},
        {QStringLiteral("sync-now"), {}, nullptr},
        {QStringLiteral("settings"), {}, nullptr},
        {QStringLiteral("quick-add"), {}, nullptr},
        {QStringLiteral("quit"), {}, "org.freedesktop.DBus.Error.NotSupported"},
        {QStringLiteral("Today"), {}, "org.freedesktop.DBus.Error.NotSupported"},
        {QString(), {}, "org.freedesktop.DBus.Error.NotSupported"},
        {QStringLiteral("availability --minutes 30"), {}, "org.freedesktop.DBus.Error.NotSupported"},
        {QStringLiteral("today"),
         {QVariant::fromValue(QDBusVariant(QStringLiteral("x")))},
         "org.freedesktop.DBus.Error.InvalidArgs"},
    };
    for (const Case& c : cases) {
        actions.clear();
        const QDBusMessage reply =
            call(caller, QStringLiteral("ActivateAction"), {c.action, c.parameters, platformData});
        const std::string name = c.action.toStdString();
        if (!c.error) {
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << name << reply.errorMessage().toStdString();
            ASSERT_EQ(actions.count(), 1) << name;
            EXPECT_EQ(actions.at(0).at(0).toString(), c.action);
            EXPECT_TRUE(actions.at(0).at(1).toList().isEmpty()) << name;
            EXPECT_EQ(actions.at(0).at(2).toMap().value(QStringLiteral("activation-token")).toString(),
                      QStringLiteral("t-1"))
                << name;
        } else {
            EXPECT_EQ(reply.errorName(), QString::fromLatin1(c.error)) << name;
            EXPECT_EQ(actions.count(), 0) << name;
        }
    }
    EXPECT_EQ(
        SingleInstance::exportedActions(),
        (QStringList{QStringLiteral("today"), QStringLiteral("start-focus"), QStringLiteral("availability"),
                     QStringLiteral("new-event"), QStringLiteral("sync-now"), QStringLiteral("settings"),
                     QStringLiteral("quick-add")}));
}

TEST_F(SingleInstanceTest, WithoutABusTheProcessRunsAlone) {
    QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/orvu-bus"),
                                                         QStringLiteral("orvu-none"));
    SingleInstance instance(kAppID, none);
    EXPECT_EQ(instance.start({QUrl(QStringLiteral("orvu://today"))}), SingleInstance::Role::Alone);
    QDBusConnection::disconnectFromBus(QStringLiteral("orvu-none"));
}

}  // namespace
}  // namespace orvu
