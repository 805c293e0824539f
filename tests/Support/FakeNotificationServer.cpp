/*
 * Plays the notification service on a test's bus by exporting this object's slots and keeping what
 * they receive. Notify records the call, marks its id as shown and remembers which connection sent
 * it; invokeAction and closed later look that connection up to address their signals. While
 * answers are held, replies queue up in m_heldAnswers until the hold ends. start must succeed
 * before signals can go out, and stop undoes it.
 */
#include "Support/FakeNotificationServer.h"

#include <gtest/gtest.h>

#include <QtDBus/QDBusMessage>
#include <utility>

namespace orvu::test {

namespace {

// Serves both as the bus name and as the interface name of the signals.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

void sendSignal(QDBusConnection& from, const QString& name, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createSignal(kPath, kService, name);
    message.setArguments(arguments);
    from.send(message);
}

void sendSignalTo(QDBusConnection& from, const QString& destination, const QString& name,
                  const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createTargetedSignal(destination, kPath, kService, name);
    message.setArguments(arguments);
    from.send(message);
}

}  // namespace

FakeNotificationServer::FakeNotificationServer(QStringList capabilities)
    : m_capabilities(std::move(capabilities)) {}

FakeNotificationServer::~FakeNotificationServer() {
    stop();
}

bool FakeNotificationServer::start(QDBusConnection connection) {
    m_connection = std::move(connection);
    if (!m_connection.isConnected()) return false;
    // The exported slots are the D-Bus methods, so their names and argument types are the wire
    // interface. The object is registered before the name is taken, so a client that sees the name
    // appear finds the object there.
    if (!m_connection.registerObject(kPath, this, QDBusConnection::ExportAllSlots)) return false;
    // Set before the name is requested, so that stop still removes the object when registerService
    // fails.
    m_registered = true;
    return m_connection.registerService(kService);
}

void FakeNotificationServer::stop() {
    // Makes a second stop harmless; the destructor calls it again.
    if (!m_registered) return;
    m_registered = false;
    m_connection.unregisterService(kService);
    m_connection.unregisterObject(kPath);
}

QString FakeNotificationServer::uniqueName() const {
    return m_connection.baseService();
}

void FakeNotificationServer::invokeAction(uint id, const QString& key) {
    const QString poster = m_posters.value(id);
    if (poster.isEmpty()) {
        ADD_FAILURE() << "The server gave no notification " << id;
        return;
    }
    sendSignalTo(m_connection, poster, QStringLiteral("ActionInvoked"), {id, key});
}

void FakeNotificationServer::closed(uint id, uint reason) {
    const QString poster = m_posters.value(id);
    if (poster.isEmpty()) {
        ADD_FAILURE() << "The server gave no notification " << id;
        return;
    }
    // The poster stays known after the close, so invokeAction for this id still sends its signal.
    m_shown.removeAll(id);
    sendSignalTo(m_connection, poster, QStringLiteral("NotificationClosed"), {id, reason});
}

void FakeNotificationServer::broadcastActionInvoked(uint id, const QString& key) {
    sendSignal(m_connection, QStringLiteral("ActionInvoked"), {id, key});
}

void FakeNotificationServer::emitActionInvoked(QDBusConnection& from, uint id, const QString& key) {
    sendSignal(from, QStringLiteral("ActionInvoked"), {id, key});
}

QStringList FakeNotificationServer::GetCapabilities() {
    return m_capabilities;
}

uint FakeNotificationServer::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                    const QString& summary, const QString& body, const QStringList& actions,
                                    const QVariantMap& hints, int expireTimeout) {
    // A replacing call is answered with the id it names and leaves m_nextId alone; only a call
    // with replacesId 0 uses up a number.
    NotifyCall call{replacesId != 0 ? replacesId : m_nextId++,
                    appName,
                    replacesId,
                    appIcon,
                    summary,
                    body,
                    actions,
                    hints,
                    expireTimeout,
                    calledFromDBus() ? message().service() : QString()};
    m_notifications.append(call);
    if (!m_shown.contains(call.id)) m_shown.append(call.id);
    // A direct C++ call has no sender, so it is recorded and shown but gives invokeAction and
    // closed nobody to signal.
    if (!call.sender.isEmpty()) m_posters.insert(call.id, call.sender);
    if (m_holdNotifyAnswers && calledFromDBus()) {
        // Tells QtDBus not to reply with the return value below; the stored reply carries the id
        // instead.
        setDelayedReply(true);
        m_heldAnswers.append(message().createReply(call.id));
    }
    return call.id;
}

void FakeNotificationServer::holdNotifyAnswers(bool hold) {
    m_holdNotifyAnswers = hold;
    if (hold) return;
    // The exchange empties the queue before sending, so each answer goes out once.
    for (const QDBusMessage& answer : std::exchange(m_heldAnswers, {})) m_connection.send(answer);
}

void FakeNotificationServer::CloseNotification(uint id) {
    // Every request is recorded, even for an unknown id. The check below skips such ids quietly,
    // where closed would fail the test. Reason 3 is the specification's value for a notification
    // closed by this call.
    m_closeCalls.append(id);
    // Only a notification on screen closes, and says so.
    if (m_posters.contains(id) && m_shown.contains(id)) closed(id, 3);
}

QString FakeNotificationServer::GetServerInformation(QString& vendor, QString& version,
                                                     QString& specVersion) {
    // QtDBus sends the reference parameters as further reply values after the returned name.
    vendor = QStringLiteral("Orvu tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake-notification-server");
}

uint FakeNotificationServer::Inhibit(const QString&, const QString&, const QVariantMap&) {
    // Cookies and notification ids share one counter: Notify, Inhibit, Notify on a new server give
    // 1, 2 and 3.
    m_inhibitions.append(m_nextId);
    return m_nextId++;
}

void FakeNotificationServer::UnInhibit(uint cookie) {
    m_inhibitions.removeOne(cookie);
}

}  // namespace orvu::test
