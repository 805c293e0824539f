/*
 * Keeps the last reading of each motion setting in its own optional and folds them into one flag.
 * The constructor fills the readings with blocking reads, then the portal's signal and the file
 * watcher each refresh their own. Every such path ends in update(), which alone decides the answer
 * and announces a change. A flag or factor of an unusable type becomes an empty reading, which
 * asks for nothing.
 */
#include "OrvuDesktop/DesktopReduceMotion.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <cmath>

namespace orvu {

namespace {

using settings_portal::numberFrom;
using settings_portal::unwrapped;

// Strict about the type: toBool() would turn a number 0 into false, and false here means reduced
// motion.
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
    // Other types leave ok false. Text such as "inf" or "nan" parses as a double, so finiteness is
    // checked as well.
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
        // Subscribed before the reads, so a change made while they block still arrives afterwards.
        settings_portal::follow(m_bus, this, SLOT(onSettingChanged(QDBusMessage)));
        if (const auto value = settings_portal::read(m_bus, kAppearanceNamespace, kReducedMotionKey))
            m_portalPreference = numberFrom(*value);
        if (const auto value = settings_portal::read(m_bus, kGnomeInterfaceNamespace, kGnomeAnimationsKey))
            m_gnomeAnimations = flagFrom(*value);
        if (const auto value = settings_portal::read(m_bus, kKdeGlobalsNamespace, kKdeAnimationFactorKey))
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
    // Nobody can be connected to the signal yet, so a creator takes the first answer from
    // isReduced().
    update();
}

DesktopReduceMotion::~DesktopReduceMotion() = default;

std::optional<double> DesktopReduceMotion::kdeGlobalsFactor(const QString& path) {
    if (path.isEmpty() || !QFileInfo::exists(path)) return std::nullopt;
    const QSettings globals(path, QSettings::IniFormat);
    const QVariant value = globals.value(QStringLiteral("KDE/") + kKdeAnimationFactorKey);
    if (!value.isValid()) return std::nullopt;
    // An INI value arrives as text, so "0" takes the string branch and becomes 0.0.
    return factorFrom(value);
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
    // A file that is replaced or removed drops out of the watcher, so its path has to be added
    // again once it is back.
    if (QFileInfo::exists(m_kdeGlobals) && !m_watcher.files().contains(m_kdeGlobals))
        m_watcher.addPath(m_kdeGlobals);
}

void DesktopReduceMotion::onKdeGlobalsChanged() {
    // Watches again before reading, so a write after the read triggers another call.
    watchKdeGlobals();
    m_fileKdeFactor = kdeGlobalsFactor(m_kdeGlobals);
    update();
}

void DesktopReduceMotion::update() {
    // The portal's factor hides the file's: 1 from the portal and 0 in the file give 1, not
    // reduced.
    const std::optional<double> factor = kdeAnimationFactor();
    // An empty optional equals neither 1 nor false, so a silent source never counts. Portal 0, no
    // GNOME flag and factor 0 give reduced; factor 0.5 does not.
    const bool reduced = m_portalPreference == 1u || m_gnomeAnimations == false || (factor && *factor <= 0.0);
    if (reduced == m_reduced) return;
    // Stored before the signal, so a slot calling isReduced() sees the new answer.
    m_reduced = reduced;
    Q_EMIT isReducedChanged(m_reduced);
}

}  // namespace orvu
