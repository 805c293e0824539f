#include "OrvuDesktop/DesktopColorScheme.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QLoggingCategory& schemeLog() {
    return log::category("Appearance");
}

// The number inside a portal value: Read wraps it in one or two variants.
std::optional<uint> preferenceFrom(QVariant value) {
    for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    const int type = value.typeId();
    if (type != QMetaType::UInt && type != QMetaType::Int) return std::nullopt;
    bool ok = false;
    const uint preference = value.toUInt(&ok);
    return ok ? std::optional<uint>(preference) : std::nullopt;
}

}  // namespace

DesktopColorScheme::DesktopColorScheme(std::optional<QDBusConnection> sessionBus, QObject* parent)
    : QObject(parent), m_bus(sessionBus ? *sessionBus : QDBusConnection::sessionBus()) {
    if (m_bus.isConnected()) {
        // Subscribed before the read, so no change after it is missed.
        if (!m_bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"),
                           this, SLOT(onSettingChanged(QDBusMessage))))
            qCWarning(schemeLog()) << "The desktop portal's setting changes cannot be followed";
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
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface,
                                                       QStringLiteral("Read"));
    call << kAppearanceNamespace << kColorSchemeKey;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kReadTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(schemeLog()) << "No desktop portal colour scheme:" << reply.errorName();
        return;
    }
    m_portalPreference = preferenceFrom(reply.arguments().first());
}

void DesktopColorScheme::onSettingChanged(const QDBusMessage& message) {
    // (namespace, key, value): the value is the setting's own, wrapped once.
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3 || arguments.at(0).toString() != kAppearanceNamespace ||
        arguments.at(1).toString() != kColorSchemeKey)
        return;
    m_portalPreference = preferenceFrom(arguments.at(2));
    update();
}

bool DesktopColorScheme::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        update();
    return QObject::eventFilter(watched, event);
}

void DesktopColorScheme::update() {
    const bool dark = darkFromPreference(m_portalPreference).value_or(paletteIsDark());
    if (dark == m_dark) return;
    m_dark = dark;
    Q_EMIT isDarkChanged(m_dark);
}

}  // namespace orvu
