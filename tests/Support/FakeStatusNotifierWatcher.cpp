#include "Support/FakeStatusNotifierWatcher.h"

#include <QtDBus/QDBusMessage>

namespace orvu::test {

namespace {
const QString kService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kPath = QStringLiteral("/StatusNotifierWatcher");
}  // namespace

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher(QDBusConnection connection)
    : m_connection(std::move(connection)) {
    m_registered = m_connection.registerObject(kPath, this,
                                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                                   QDBusConnection::ExportAllProperties) &&
                   m_connection.registerService(kService);
}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher() {
    m_connection.unregisterService(kService);
    m_connection.unregisterObject(kPath);
}

QStringList FakeStatusNotifierWatcher::registeredStatusNotifierItems() const {
    QStringList names;
    for (const Item& item : m_items) names.append(item.service + item.path);
    return names;
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierItem(const QString& serviceOrPath) {
    // An item names its bus name (then it answers at /StatusNotifierItem) or
    // an object path on the caller's own connection.
    Item item;
    if (serviceOrPath.startsWith(u'/')) {
        item.service = calledFromDBus() ? message().service() : QString();
        item.path = serviceOrPath;
    } else {
        item.service = serviceOrPath;
        item.path = QStringLiteral("/StatusNotifierItem");
    }
    m_items.append(item);
    Q_EMIT StatusNotifierItemRegistered(item.service + item.path);
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierHost(const QString&) {
    Q_EMIT StatusNotifierHostRegistered();
}

}  // namespace orvu::test
