// The centre against a real notification server: dunst on an X server of
// its own (Xvfb) and the test's private bus. Skipped where either program
// is missing, unless ORVU_REQUIRE_NOTIFICATION_SERVER=1 asks for it.

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>

#include "NotificationTestFixture.h"
#include "Support/XvfbDisplay.h"

namespace orvu {
namespace {

class ClosedListener : public QObject {
    Q_OBJECT
public:
    QList<std::pair<uint, uint>> closed;
public Q_SLOTS:
    void notificationClosed(uint id, uint reason) { closed.append({id, reason}); }
};

class DunstNotificationServerTest : public test::NotificationFixture {
protected:
    void SetUp() override {
        NotificationFixture::SetUp();
        const bool required = qEnvironmentVariable("ORVU_REQUIRE_NOTIFICATION_SERVER") == QStringLiteral("1");
        for (const char* program : {"dunst", "Xvfb"}) {
            if (!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) continue;
            if (required) FAIL() << program << " is not installed (scripts/deps --install)";
            GTEST_SKIP() << program << " is not installed";
        }
        ASSERT_TRUE(startXvfb());
        ASSERT_TRUE(startDunst());
    }

    void TearDown() override {
        for (QProcess* process : {&m_dunst, &m_xvfb}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished();
            }
        }
        NotificationFixture::TearDown();
    }

    bool startXvfb() {
        m_display = test::startXvfbDisplay(m_xvfb);
        return !m_display.isEmpty();
    }

    bool startDunst() {
        QProcessEnvironment environment = m_bus.environment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        m_dunst.setProcessEnvironment(environment);
        m_dunst.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_dunst.start(QStringLiteral("dunst"), {});
        if (!m_dunst.waitForStarted()) return false;
        QDBusConnection probe = m_bus.connect();
        return waitUntil([&] {
            return m_dunst.state() != QProcess::NotRunning &&
                   probe.interface()
                       ->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"))
                       .value();
        });
    }

    QProcess m_xvfb;
    QProcess m_dunst;
    QString m_display;
};

TEST_F(DunstNotificationServerTest, ShowsAReminderAnswersItsDefaultActionAndClosesOnRequest) {
    QDBusConnection client = m_bus.connect();
    // dunst sends its signals to the client that asked for the notification
    // alone: the test listens in on the centre's (the test bus allows it).
    QDBusMessage addMatch = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("AddMatch"));
    addMatch.setArguments(
        {QStringLiteral("type='signal',interface='org.freedesktop.Notifications',"
                        "member='NotificationClosed',eavesdrop=true")});
    ASSERT_EQ(client.call(addMatch).type(), QDBusMessage::ReplyMessage);
    ClosedListener listener;
    ASSERT_TRUE(client.connect(QString(), QStringLiteral("/org/freedesktop/Notifications"),
                               QStringLiteral("org.freedesktop.Notifications"),
                               QStringLiteral("NotificationClosed"), &listener,
                               SLOT(notificationClosed(uint, uint))));

    auto center = makeCenter();
    center->setCategories({{QStringLiteral("ORVU_EVENT"),
                            {{QStringLiteral("SNOOZE_5"), QStringLiteral("Snooze 5 min")}},
                            QStringLiteral("Upcoming event")}});
    QList<NotificationResponse> responses;
    center->setResponseHandler([&](const NotificationResponse& r) { responses.append(r); });
    center->start();
    ASSERT_TRUE(waitUntil([&] { return center->hasServer(); }));

    center->add(reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(1)));
    m_clock->advance(std::chrono::seconds(1));
    ASSERT_TRUE(waitUntil([&] { return center->deliveredNotifications().size() == 1; }));

    // What `dunstctl action 0` sends: the default action of the first notification shown.
    QDBusMessage action = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.dunstproject.cmd0"), QStringLiteral("NotificationAction"));
    action.setArguments({0u});
    const QDBusMessage answer = client.call(action);
    ASSERT_NE(answer.type(), QDBusMessage::ErrorMessage) << answer.errorMessage().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !responses.isEmpty(); }));
    EXPECT_EQ(responses[0].actionIdentifier, QStringLiteral("default"));
    EXPECT_EQ(responses[0].request.identifier, QStringLiteral("orvu-event-ev1-0"));

    center->add(reminder(QStringLiteral("orvu-event-ev2-0"), NotificationTrigger::after(1)));
    m_clock->advance(std::chrono::seconds(1));
    ASSERT_TRUE(waitUntil([&] {
        const auto delivered = center->deliveredNotifications();
        return !delivered.isEmpty() &&
               delivered.constLast().request.identifier == QStringLiteral("orvu-event-ev2-0");
    }));
    const qsizetype closedBefore = listener.closed.size();
    center->removeDeliveredNotifications({QStringLiteral("orvu-event-ev2-0")});
    ASSERT_TRUE(waitUntil([&] {
        return std::any_of(listener.closed.cbegin() + closedBefore, listener.closed.cend(),
                           [](const std::pair<uint, uint>& c) { return c.second == 3; });
    }));
}

}  // namespace
}  // namespace orvu

#include "DunstNotificationServerTest.moc"
