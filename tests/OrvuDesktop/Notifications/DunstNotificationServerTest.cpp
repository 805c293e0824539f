// The centre against a real notification server: dunst on an X server of
// its own (Xvfb) and the test's private bus. Skipped where either program
// is missing, unless ORVU_REQUIRE_NOTIFICATION_SERVER=1 asks for it.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>

#include "NotificationTestFixture.h"
#include "OrvuDesktop/Notifications/PendingNotificationStore.h"
#include "Support/PrivateDunst.h"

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
        if (const QString missing = test::PrivateDunst::missingProgram(); !missing.isEmpty()) {
            if (required) FAIL() << missing.toStdString() << " is not installed (scripts/deps --install)";
            GTEST_SKIP() << missing.toStdString() << " is not installed";
        }
        ASSERT_TRUE(m_dunst.start(m_bus.environment(), m_dir.filePath(QStringLiteral("dunst"))));
    }

    void TearDown() override {
        m_dunst.stop();
        NotificationFixture::TearDown();
    }

    static QDBusMessage dunstCommand(QDBusConnection& client, const char* method,
                                     const QVariantList& arguments = {}) {
        return test::PrivateDunst::command(client, method, arguments);
    }

    test::PrivateDunst m_dunst;
};

const QList<NotificationCategory> kEventCategory{
    {QStringLiteral("ORVU_EVENT"),
     {{QStringLiteral("SNOOZE_5"), QStringLiteral("Snooze 5 min")}},
     QStringLiteral("Upcoming event")}};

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
    center->setCategories(kEventCategory);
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
    // dunst keeps a clicked notification: the centre closes it.
    EXPECT_TRUE(waitUntil([&] { return test::PrivateDunst::displayed(client) == 0; }));
    EXPECT_TRUE(center->deliveredNotifications().isEmpty());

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

// dunst answers the connection that posted a notification alone, and that
// connection goes with the run that posted it. The next run posts what it
// kept again in place, so a click reaches it; what dunst closed meanwhile
// (it keeps those in its history) is forgotten, not shown again.
TEST_F(DunstNotificationServerTest, AfterARestartAShownNotificationAnswersTheNewRunAndAClosedOneStaysClosed) {
    QDBusConnection client = m_bus.connect();
    uint closedMeanwhile = 0;
    {
        QDBusConnection firstRun = m_bus.connect();
        const QString connectionName = firstRun.name();
        {
            DesktopNotificationCenter center(std::move(firstRun), databasePath(), m_clock, &m_defaults);
            center.setCategories(kEventCategory);
            center.start();
            ASSERT_TRUE(waitUntil([&] { return center.hasServer(); }));
            for (const char* identifier : {"orvu-event-ev1-0", "orvu-event-ev2-0"}) {
                // Titles of their own: dunst folds a copy of a shown notification into it.
                NotificationRequest request =
                    reminder(QString::fromLatin1(identifier), NotificationTrigger::after(1));
                request.title = QString::fromLatin1(identifier);
                center.add(request);
                m_clock->advance(std::chrono::seconds(1));
                ASSERT_TRUE(waitUntil([&] {
                    const auto delivered = center.deliveredNotifications();
                    return !delivered.isEmpty() &&
                           delivered.constLast().request.identifier == QString::fromLatin1(identifier);
                }));
            }
            const QList<StoredShownNotification> kept = PendingNotificationStore(databasePath()).loadShown();
            ASSERT_EQ(kept.size(), 2);
            closedMeanwhile = kept.constLast().id;
        }
        QDBusConnection::disconnectFromBus(connectionName);  // as the process's exit closes it
    }
    // Closed while no run listens: dunst's signal goes to the gone connection.
    QDBusMessage close = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("CloseNotification"));
    close.setArguments({closedMeanwhile});
    ASSERT_EQ(client.call(close).type(), QDBusMessage::ReplyMessage);

    auto center = makeCenter();
    QList<NotificationResponse> responses;
    center->start();
    ASSERT_TRUE(waitUntil([&] { return center->hasServer(); }));
    center->setCategories(kEventCategory);
    center->setResponseHandler([&](const NotificationResponse& r) { responses.append(r); });
    // The first notification on screen is clicked until the click reaches this
    // run: it does once its notification is posted again.
    ASSERT_TRUE(waitUntil([&] {
        const QDBusMessage answer = dunstCommand(client, "NotificationAction", {0u});
        EXPECT_NE(answer.type(), QDBusMessage::ErrorMessage) << answer.errorMessage().toStdString();
        QCoreApplication::processEvents();
        return !responses.isEmpty();
    }));
    EXPECT_EQ(responses[0].actionIdentifier, QStringLiteral("default"));
    EXPECT_EQ(responses[0].request.identifier, QStringLiteral("orvu-event-ev1-0"));
    // Answered, it leaves the screen; the one closed meanwhile did not come back.
    EXPECT_TRUE(center->deliveredNotifications().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return test::PrivateDunst::displayed(client) == 0; }))
        << test::PrivateDunst::displayed(client) << " shown";
}

}  // namespace
}  // namespace orvu

#include "DunstNotificationServerTest.moc"
