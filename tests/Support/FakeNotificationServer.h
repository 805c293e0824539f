#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusMessage>

namespace orvu::test {

// A desktop notification server on a test's bus: owns
// org.freedesktop.Notifications, answers with the capabilities the test
// gives, records every Notify and CloseNotification, and sends the signals
// a user's clicks would make the real one send. As dunst does, it sends
// ActionInvoked and NotificationClosed to the connection that posted the
// notification alone (the sender of its latest Notify: a Notify that
// replaces an id takes it over), not to the whole bus; once that
// connection is gone, nobody hears them.
//
//   test::FakeNotificationServer server({"actions", "body"});
//   ASSERT_TRUE(server.start(bus.connect()));
//   ... server.notifications()[0].summary ...
//   server.invokeAction(server.notifications()[0].id, "default");
class FakeNotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct NotifyCall {
        uint id = 0;  // the id this server answered
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
        QString sender;
    };

    explicit FakeNotificationServer(QStringList capabilities = {QStringLiteral("actions"),
                                                                QStringLiteral("body")});
    ~FakeNotificationServer() override;

    // Registers the object and takes the name on `connection`.
    bool start(QDBusConnection connection);
    // Gives the name up (the centre sees the owner go).
    void stop();

    void setCapabilities(QStringList capabilities) { m_capabilities = std::move(capabilities); }
    const QList<NotifyCall>& notifications() const { return m_notifications; }
    const QList<uint>& closeCalls() const { return m_closeCalls; }
    // The ids on screen now, in the order they first came: a Notify shows
    // one (a replacing one in the place of the id it names, shown or not, as
    // dunst does), a CloseNotification or closed() takes it away.
    const QList<uint>& shownIds() const { return m_shown; }
    // While held, a Notify acts at once (it is recorded and shown) but its
    // answer waits, as one slow to come back does, until the hold ends;
    // ending it sends the waiting answers in the order of their calls.
    void holdNotifyAnswers(bool hold);
    // The cookies of the inhibitions in force (KDE's do-not-disturb).
    const QList<uint>& inhibitions() const { return m_inhibitions; }
    QString uniqueName() const;

    // The user chose a button of notification `id`, or it closed: the
    // signal goes to the connection that posted it. An id this server never
    // gave is a fault of the test.
    void invokeAction(uint id, const QString& key);
    void closed(uint id, uint reason);
    // ActionInvoked to the whole bus, as a server that broadcasts its signals
    // sends it; `id` may be any, one of another client's included.
    void broadcastActionInvoked(uint id, const QString& key);
    // The unique name that posted notification `id` last; empty for an id
    // this server never gave.
    QString posterOf(uint id) const { return m_posters.value(id); }

    // The same signals as sent by some other client of the bus.
    static void emitActionInvoked(QDBusConnection& from, uint id, const QString& key);

public Q_SLOTS:
    QStringList GetCapabilities();
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
    void CloseNotification(uint id);
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);
    uint Inhibit(const QString& desktopEntry, const QString& reason, const QVariantMap& hints);
    void UnInhibit(uint cookie);

private:
    QDBusConnection m_connection{QString()};
    QStringList m_capabilities;
    QList<NotifyCall> m_notifications;
    QList<uint> m_closeCalls;
    QList<uint> m_shown;
    QList<uint> m_inhibitions;
    QHash<uint, QString> m_posters;  // by id: the sender of its latest Notify
    QList<QDBusMessage> m_heldAnswers;
    bool m_holdNotifyAnswers = false;
    uint m_nextId = 1;
    bool m_registered = false;
};

}  // namespace orvu::test
