#include "OrvuDesktop/SystemTimeZoneWatcher.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtDBus/QDBusVariant>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

namespace {

const QString kTimedatePath = QStringLiteral("/org/freedesktop/timedate1");
const QString kTimedateInterface = QStringLiteral("org.freedesktop.timedate1");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kTimezoneProperty = QStringLiteral("Timezone");
constexpr int kCallTimeoutMs = 2000;

const QLoggingCategory& zoneLog() {
    return log::category("TimeZone");
}

// What tells one state of the zone file from another without reading it.
QString fingerprint(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) return QStringLiteral("link:") + info.symLinkTarget();
    if (!info.exists()) return QString();
    return QStringLiteral("file:%1:%2").arg(info.lastModified().toMSecsSinceEpoch()).arg(info.size());
}

}  // namespace

SystemTimeZoneWatcher::SystemTimeZoneWatcher(NotificationCenter* center, std::optional<QDBusConnection> systemBus,
                                             QString zoneFile, QObject* parent)
    : QObject(parent),
      m_center(center),
      m_system(systemBus ? *systemBus : QDBusConnection::systemBus()),
      m_zoneFile(std::move(zoneFile)) {}

SystemTimeZoneWatcher::~SystemTimeZoneWatcher() = default;

void SystemTimeZoneWatcher::start() {
    if (m_started) return;
    m_started = true;
    if (m_system.isConnected()) {
        // The service starts on demand and leaves when idle: the signal is
        // matched by the name, whoever owns it when the zone is set.
        if (!m_system.connect(kTimedateService, kTimedatePath, kPropertiesInterface,
                              QStringLiteral("PropertiesChanged"), this,
                              SLOT(onTimedatePropertiesChanged(QString, QVariantMap, QStringList))))
            qCInfo(zoneLog()) << "Cannot follow the time service:" << m_system.lastError().message();
    } else {
        qCInfo(zoneLog()) << "No system bus: the time zone is followed through its file only";
    }
    if (!m_zoneFile.isEmpty()) {
        m_files = new QFileSystemWatcher(this);
        connect(m_files, &QFileSystemWatcher::fileChanged, this, &SystemTimeZoneWatcher::zoneFileMayHaveChanged);
        connect(m_files, &QFileSystemWatcher::directoryChanged, this,
                &SystemTimeZoneWatcher::zoneFileMayHaveChanged);
        m_seenFile = fingerprint(m_zoneFile);
        watchZoneFile();
    }
}

std::optional<QString> SystemTimeZoneWatcher::zoneOfLink(const QString& zoneFile) {
    const QFileInfo info(zoneFile);
    if (!info.isSymLink()) return std::nullopt;
    const QString target = info.symLinkTarget();
    static const QString kDatabase = QStringLiteral("/zoneinfo/");
    const qsizetype at = target.lastIndexOf(kDatabase);
    if (at < 0) return std::nullopt;
    QString identifier = target.mid(at + kDatabase.size());
    // The database's copies with leap seconds or POSIX rules hold the same names.
    for (const QString& prefix : {QStringLiteral("posix/"), QStringLiteral("right/")})
        if (identifier.startsWith(prefix)) identifier.remove(0, prefix.size());
    if (identifier.isEmpty()) return std::nullopt;
    return identifier;
}

void SystemTimeZoneWatcher::onTimedatePropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                        const QStringList& invalidated) {
    if (interface != kTimedateInterface) return;
    if (const QVariant zone = changed.value(kTimezoneProperty); zone.typeId() == QMetaType::QString) {
        systemZoneReported(zone.toString());
        return;
    }
    if (invalidated.contains(kTimezoneProperty)) readTimedateZone();
}

void SystemTimeZoneWatcher::readTimedateZone() {
    auto message = QDBusMessage::createMethodCall(kTimedateService, kTimedatePath, kPropertiesInterface,
                                                  QStringLiteral("Get"));
    message << kTimedateInterface << kTimezoneProperty;
    auto* watcher = new QDBusPendingCallWatcher(m_system.asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (reply.isError()) {
            qCInfo(zoneLog()) << "The time service did not name its zone:" << reply.error().message();
            systemZoneReported(std::nullopt);
            return;
        }
        const QVariant zone = reply.value().variant();
        systemZoneReported(zone.typeId() == QMetaType::QString ? std::optional(zone.toString()) : std::nullopt);
    });
}

void SystemTimeZoneWatcher::watchZoneFile() {
    const QFileInfo info(m_zoneFile);
    // A link replaced by a new one loses a watch on the old: each change
    // adds it again, and the folder sees the replacement itself.
    if (info.exists() && !m_files->files().contains(m_zoneFile)) m_files->addPath(m_zoneFile);
    const QString folder = info.absolutePath();
    if (!m_files->directories().contains(folder)) m_files->addPath(folder);
}

void SystemTimeZoneWatcher::zoneFileMayHaveChanged() {
    watchZoneFile();
    const QString seen = fingerprint(m_zoneFile);
    if (seen == m_seenFile) return;
    m_seenFile = seen;
    // Half-way through a replacement the file may be gone: the next change
    // brings the new one.
    if (seen.isEmpty()) return;
    systemZoneReported(zoneOfLink(m_zoneFile));
}

void SystemTimeZoneWatcher::systemZoneReported(const std::optional<QString>& identifier) {
    if (!TimeZone::resetSystemZone(identifier)) return;
    qCInfo(zoneLog()) << "The system's time zone is now" << TimeZone::current().identifier();
    Q_EMIT zoneChanged();
    if (m_center) m_center->post(QString::fromLatin1(TimeZone::kSystemTimeZoneDidChange));
}

}  // namespace orvu
