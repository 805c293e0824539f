#include "Support/SecretService.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>

namespace orvu::test {

bool secretServiceReachable() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    return bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
}

}  // namespace orvu::test
