/*
 * Settles dark or light from two sources: the portal's stored preference comes first, and the
 * palette fills in when that says neither. The constructor takes its first answer without a
 * signal. Afterwards portal signals and palette events both end in update(), which compares with
 * the stored answer and emits on a change.
 */
#include "OrvuDesktop/DesktopColorScheme.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

namespace orvu {

namespace {

std::optional<uint> preferenceFrom(const QVariant& value) {
    return settings_portal::numberFrom(settings_portal::unwrapped(value));
}

}  // namespace

DesktopColorScheme::DesktopColorScheme(std::optional<QDBusConnection> sessionBus, QObject* parent)
    : QObject(parent), m_bus(sessionBus ? *sessionBus : QDBusConnection::sessionBus()) {
    if (m_bus.isConnected()) {
        // Following starts before the read, so a change made between the two still arrives as a
        // signal.
        settings_portal::follow(m_bus, this, SLOT(onSettingChanged(QDBusMessage)));
        readPortal();
    }
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
    m_dark = darkFromPreference(m_portalPreference).value_or(paletteIsDark());
}

DesktopColorScheme::~DesktopColorScheme() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

std::optional<bool> DesktopColorScheme::darkFromPreference(std::optional<uint> preference) {
    if (preference == 1u) return true;
    if (preference == 2u) return false;
    return std::nullopt;
}

bool DesktopColorScheme::paletteIsDark() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void DesktopColorScheme::readPortal() {
    // A read that gives nothing leaves the stored preference as it was.
    if (const auto value = settings_portal::read(m_bus, kAppearanceNamespace, kColorSchemeKey))
        m_portalPreference = settings_portal::numberFrom(*value);
}

void DesktopColorScheme::onSettingChanged(const QDBusMessage& message) {
    // (namespace, key, value): the value is the setting's own, wrapped once.
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3 || arguments.at(0).toString() != kAppearanceNamespace ||
        arguments.at(1).toString() != kColorSchemeKey)
        return;
    // When no number comes out, the stored preference is cleared and the palette decides again.
    m_portalPreference = preferenceFrom(arguments.at(2));
    update();
}

bool DesktopColorScheme::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application sees other objects' events too, so the receiver is tested as
    // well.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        update();
    return QObject::eventFilter(watched, event);
}

void DesktopColorScheme::update() {
    // With a portal preference of 1, a palette turning light still gives dark here, so nothing is
    // emitted.
    const bool dark = darkFromPreference(m_portalPreference).value_or(paletteIsDark());
    if (dark == m_dark) return;
    m_dark = dark;
    Q_EMIT isDarkChanged(m_dark);
}

}  // namespace orvu
