#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>

namespace orvu::test {

// A desktop notification server on a test's bus: owns
// org.freedesktop.Notifications, answers with the capabilities the test
// gives, records every Notify and CloseNotification, and sends the signals
// a user's clicks would make the real one send.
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
    // The cookies of the inhibitions in force (KDE's do-not-disturb).
    const QList<uint>& inhibitions() const { return m_inhibitions; }
    QString uniqueName() const;

    void invokeAction(uint id, const QString& key);
    void closed(uint id, uint reason);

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
    QList<uint> m_inhibitions;
    uint m_nextId = 1;
    bool m_registered = false;
};

}  // namespace orvu::test
