#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>

namespace orvu::test {

// The watcher a desktop's tray host runs (org.kde.StatusNotifierWatcher at
// /StatusNotifierWatcher), with a host always registered: Qt's tray icon
// registers its StatusNotifierItem here. Each registration keeps the bus
// name and object path the item answers at.
class FakeStatusNotifierWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredStatusNotifierItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    struct Item {
        QString service;
        QString path;
    };

    explicit FakeStatusNotifierWatcher(QDBusConnection connection);
    ~FakeStatusNotifierWatcher() override;

    // Took the watcher's name on the bus.
    bool isRegistered() const { return m_registered; }
    const QList<Item>& items() const { return m_items; }

    QStringList registeredStatusNotifierItems() const;
    bool isStatusNotifierHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& serviceOrPath);
    void RegisterStatusNotifierHost(const QString& service);

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& item);
    void StatusNotifierItemUnregistered(const QString& item);
    void StatusNotifierHostRegistered();

private:
    QDBusConnection m_connection;
    bool m_registered = false;
    QList<Item> m_items;
};

}  // namespace orvu::test
