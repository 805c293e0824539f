/*
 * Makes two blocking D-Bus calls, one to the notification server and one to a running Orvu. Both
 * report success only for a proper reply, so an unconnected bus, an error reply and a timeout all
 * come back as false.
 */
#include "OrvuCli/CliNotifier.h"

#include <QtCore/QStringList>
#include <QtDBus/QDBusMessage>

#include "OrvuDesktop/Bus/BusInterfaceTables.h"
#include "OrvuDesktop/SingleInstance.h"

namespace orvu {

namespace {

constexpr int kTimeoutMs = 10000;

}  // namespace

bool CliNotifier::notify(QDBusConnection bus, const QString& summary, const QString& body) {
    if (!bus.isConnected()) return false;
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("app.quillet.orvu")}};
    // The 0 replaces no earlier notification, the empty list offers no buttons, and -1 leaves the
    // expiry to the server.
    message << QStringLiteral("Orvu") << uint(0) << QStringLiteral("app.quillet.orvu") << summary << body
            << QStringList() << hints << int(-1);
    const QDBusMessage reply = bus.call(message, QDBus::Block, kTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool CliNotifier::handToRunningOrvu(QDBusConnection bus, const QString& action) {
    if (!bus.isConnected()) return false;
    QDBusMessage message = QDBusMessage::createMethodCall(
        bus::kServiceName, SingleInstance::objectPath(bus::kServiceName),
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"));
    message << action << QVariantList() << QVariantMap();
    // Without this the bus could launch the service to deliver the call; now an absent Orvu yields
    // an error reply, hence false.
    message.setAutoStartService(false);
    const QDBusMessage reply = bus.call(message, QDBus::Block, kTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace orvu
