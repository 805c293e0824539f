#pragma once

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>
#include <atomic>
#include <utility>

namespace orvu::test {

// The XDG desktop portal's Settings interface as a desktop's portal serves
// it, on a private bus, answering on a thread of its own so that a reader
// may block on its call: Read wraps the value twice and ReadOne once, as
// the portal does; a key it does not hold is the portal's NotFound error;
// set() changes a value and emits SettingChanged with it wrapped once.
//
//   FakeSettingsPortal portal;
//   portal.set("org.freedesktop.appearance", "reduced-motion", uint(1));
//   ASSERT_TRUE(portal.serve(bus.connect()));
//   portal.set("org.freedesktop.appearance", "reduced-motion", uint(0));   // live change
class FakeSettingsPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    static inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

    ~FakeSettingsPortal() override { stop(); }

    // Takes the portal's name and path on `bus`; false when it cannot.
    bool serve(QDBusConnection bus) {
        m_bus.emplace(std::move(bus));
        moveToThread(&m_thread);
        m_thread.start();
        return m_bus->registerObject(kPath, this, QDBusConnection::ExportAllSlots) &&
               m_bus->registerService(kService);
    }
    void stop() {
        if (!m_thread.isRunning()) return;
        m_bus->unregisterService(kService);
        m_bus->unregisterObject(kPath);
        m_thread.quit();
        m_thread.wait();
    }

    // Sets a value; once served, also tells it as the portal does.
    void set(const QString& nameSpace, const QString& key, const QVariant& value) {
        {
            const QMutexLocker locker(&m_mutex);
            m_values.insert({nameSpace, key}, value);
        }
        if (!m_bus || !m_thread.isRunning()) return;
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("SettingChanged"));
        signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
        m_bus->send(signal);
    }

    int reads() const { return m_reads; }

public Q_SLOTS:
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        const std::optional<QVariant> value = find(nameSpace, key);
        if (!value) return {};
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*value)));
    }
    QDBusVariant ReadOne(const QString& nameSpace, const QString& key) {
        const std::optional<QVariant> value = find(nameSpace, key);
        if (!value) return {};
        return QDBusVariant(*value);
    }

private:
    std::optional<QVariant> find(const QString& nameSpace, const QString& key) {
        ++m_reads;
        const QMutexLocker locker(&m_mutex);
        const auto found = m_values.constFind({nameSpace, key});
        if (found == m_values.constEnd()) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return std::nullopt;
        }
        return found.value();
    }

    QMutex m_mutex;
    QHash<std::pair<QString, QString>, QVariant> m_values;
    std::atomic<int> m_reads{0};
    std::optional<QDBusConnection> m_bus;
    QThread m_thread;
};

}  // namespace orvu::test
