#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtDBus/QDBusConnection>
#include <optional>

class QObject;

namespace orvu::settings_portal {

// The XDG desktop portal's Settings interface, the one way Orvu reads the
// desktop's appearance choices (colour scheme, motion).
inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
inline const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
inline const QString kAppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
inline constexpr int kReadTimeoutMs = 2000;

// The setting's own value: the portal wraps it in one or two variants.
QVariant unwrapped(QVariant value);
// A whole number the portal gives (its Int or UInt), else nothing.
std::optional<uint> numberFrom(const QVariant& value);

// Reads one key, blocking for at most kReadTimeoutMs; nothing when no portal
// answers or it does not know the key. The value comes unwrapped.
std::optional<QVariant> read(QDBusConnection& bus, const QString& nameSpace, const QString& key);

// Follows SettingChanged (namespace, key, value) into `slot` of `receiver`
// (a SLOT() taking a QDBusMessage), taken only from the portal name's current
// owner. Call it before the first read, so no change after it is missed.
void follow(QDBusConnection& bus, QObject* receiver, const char* slot);

}  // namespace orvu::settings_portal
