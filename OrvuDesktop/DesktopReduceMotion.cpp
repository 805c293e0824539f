#include "OrvuDesktop/DesktopReduceMotion.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtDBus/QDBusVariant>
#include <cmath>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QLoggingCategory& motionLog() {
    return log::category("Appearance");
}

// The value inside a portal value: Read wraps it in one or two variants.
QVariant unwrapped(QVariant value) {
    for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    return value;
}

std::optional<uint> numberFrom(const QVariant& value) {
    const int type = value.typeId();
    if (type != QMetaType::UInt && type != QMetaType::Int) return std::nullopt;
    bool ok = false;
    const uint number = value.toUInt(&ok);
    return ok ? std::optional<uint>(number) : std::nullopt;
}

std::optional<bool> flagFrom(const QVariant& value) {
    if (value.typeId() != QMetaType::Bool) return std::nullopt;
    return value.toBool();
}

// KDE's factor as a double, or as the text kdeglobals holds.
std::optional<double> factorFrom(const QVariant& value) {
    bool ok = false;
    double factor = 0;
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::UInt:
            factor = value.toDouble(&ok);
            break;
        case QMetaType::QString:
            factor = value.toString().trimmed().toDouble(&ok);
            break;
        default:
            break;
    }
    if (!ok || !std::isfinite(factor)) return std::nullopt;
    return factor;
}

}  // namespace

DesktopReduceMotion::DesktopReduceMotion(std::optional<QDBusConnection> sessionBus,
                                         std::optional<QString> kdeGlobals, QObject* parent)
    : QObject(parent),
      m_bus(sessionBus ? *sessionBus : QDBusConnection::sessionBus()),
      m_kdeGlobals(kdeGlobals ? *kdeGlobals
                              : QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                    .filePath(QStringLiteral("kdeglobals"))) {
    if (m_bus.isConnected()) {
        // Subscribed before the reads, so no change after them is missed.
        if (!m_bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"),
                           this, SLOT(onSettingChanged(QDBusMessage))))
            qCWarning(motionLog()) << "The desktop portal's setting changes cannot be followed";
        if (const auto value = readPortal(kAppearanceNamespace, kReducedMotionKey))
            m_portalPreference = numberFrom(*value);
        if (const auto value = readPortal(kGnomeInterfaceNamespace, kGnomeAnimationsKey))
            m_gnomeAnimations = flagFrom(*value);
        if (const auto value = readPortal(kKdeGlobalsNamespace, kKdeAnimationFactorKey))
            m_portalKdeFactor = factorFrom(*value);
    }
    if (!m_kdeGlobals.isEmpty()) {
        connect(&m_watcher, &QFileSystemWatcher::fileChanged, this,
                &DesktopReduceMotion::onKdeGlobalsChanged);
        connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
                &DesktopReduceMotion::onKdeGlobalsChanged);
        watchKdeGlobals();
        m_fileKdeFactor = kdeGlobalsFactor(m_kdeGlobals);
    }
    m_reduced = false;
    update();
}

DesktopReduceMotion::~DesktopReduceMotion() = default;

std::optional<double> DesktopReduceMotion::kdeGlobalsFactor(const QString& path) {
    if (path.isEmpty() || !QFileInfo::exists(path)) return std::nullopt;
    const QSettings globals(path, QSettings::IniFormat);
    const QVariant value = globals.value(QStringLiteral("KDE/") + kKdeAnimationFactorKey);
    if (!value.isValid()) return std::nullopt;
    return factorFrom(value);
}

std::optional<QVariant> DesktopReduceMotion::readPortal(const QString& nameSpace, const QString& key) {
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface,
                                                       QStringLiteral("Read"));
    call << nameSpace << key;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kReadTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(motionLog()) << "No desktop portal setting" << nameSpace << key << reply.errorName();
        return std::nullopt;
    }
    return unwrapped(reply.arguments().first());
}

void DesktopReduceMotion::onSettingChanged(const QDBusMessage& message) {
    // (namespace, key, value): the value is the setting's own, wrapped once.
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3) return;
    const QString nameSpace = arguments.at(0).toString();
    const QString key = arguments.at(1).toString();
    const QVariant value = unwrapped(arguments.at(2));
    if (nameSpace == kAppearanceNamespace && key == kReducedMotionKey)
        m_portalPreference = numberFrom(value);
    else if (nameSpace == kGnomeInterfaceNamespace && key == kGnomeAnimationsKey)
        m_gnomeAnimations = flagFrom(value);
    else if (nameSpace == kKdeGlobalsNamespace && key == kKdeAnimationFactorKey)
        m_portalKdeFactor = factorFrom(value);
    else
        return;
    update();
}

// kdeglobals is written whole and renamed into place: the folder is watched
// for the file coming back, the file for changes in place.
void DesktopReduceMotion::watchKdeGlobals() {
    const QString folder = QFileInfo(m_kdeGlobals).absolutePath();
    if (QFileInfo(folder).isDir() && !m_watcher.directories().contains(folder)) m_watcher.addPath(folder);
    if (QFileInfo::exists(m_kdeGlobals) && !m_watcher.files().contains(m_kdeGlobals))
        m_watcher.addPath(m_kdeGlobals);
}

void DesktopReduceMotion::onKdeGlobalsChanged() {
    watchKdeGlobals();
    m_fileKdeFactor = kdeGlobalsFactor(m_kdeGlobals);
    update();
}

void DesktopReduceMotion::update() {
    const std::optional<double> factor = kdeAnimationFactor();
    const bool reduced = m_portalPreference == 1u || m_gnomeAnimations == false || (factor && *factor <= 0.0);
    if (reduced == m_reduced) return;
    m_reduced = reduced;
    Q_EMIT isReducedChanged(m_reduced);
}

}  // namespace orvu
