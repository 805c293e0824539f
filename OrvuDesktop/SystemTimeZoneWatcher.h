#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtDBus/QDBusConnection>
#include <optional>

class QFileSystemWatcher;

namespace orvu {

class NotificationCenter;

// Follows the computer's time zone while the application runs and tells
// everything that counts days and clock times when it changes:
// - systemd's time service ("org.freedesktop.timedate1" on the system bus)
//   signals a new "Timezone" through PropertiesChanged when the zone is set
//   through it (the desktop's settings, timedatectl); signals are taken only
//   from the service's current owner;
// - a change of the zone file (usually a symbolic link into the zone
//   database, replaced as a whole, so its folder is watched too) covers a
//   system without that service and a zone set by hand.
// Each report makes TimeZone read the system zone again (the process's TZ
// still wins); only a zone that really differs emits `zoneChanged` and posts
// TimeZone::kSystemTimeZoneDidChange on `center` (when given), once.
// Main thread only; the center must outlive the watcher.
class SystemTimeZoneWatcher : public QObject {
    Q_OBJECT
public:
    static inline const QString kTimedateService = QStringLiteral("org.freedesktop.timedate1");
    static inline const QString kDefaultZoneFile = QStringLiteral("/etc/localtime");

    // The bus defaults to the system bus.
    explicit SystemTimeZoneWatcher(NotificationCenter* center,
                                   std::optional<QDBusConnection> systemBus = std::nullopt,
                                   QString zoneFile = kDefaultZoneFile, QObject* parent = nullptr);
    ~SystemTimeZoneWatcher() override;

    // Subscribes to the service's signal and watches the zone file. Call once.
    void start();

    // The zone a zone file names through its link into the zone database
    // ("…/zoneinfo/Europe/Berlin" gives "Europe/Berlin"); nothing for a
    // plain file or a link elsewhere.
    static std::optional<QString> zoneOfLink(const QString& zoneFile);

Q_SIGNALS:
    void zoneChanged();

private Q_SLOTS:
    void onTimedatePropertiesChanged(const QString& interface, const QVariantMap& changed,
                                     const QStringList& invalidated);

private:
    void readTimedateZone();
    void zoneFileMayHaveChanged();
    void watchZoneFile();
    void systemZoneReported(const std::optional<QString>& identifier);

    NotificationCenter* m_center;
    QDBusConnection m_system;
    QString m_zoneFile;
    QFileSystemWatcher* m_files = nullptr;
    bool m_started = false;
    // The zone file's link target (or time and size) when last looked at: a
    // folder change that leaves it alone is some other file's.
    QString m_seenFile;
};

}  // namespace orvu
