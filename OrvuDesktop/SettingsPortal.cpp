#include "OrvuDesktop/SettingsPortal.h"

#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>

#include "OrvuFoundation/Logging/Log.h"

namespace orvu::settings_portal {

namespace {

const QLoggingCategory& portalLog() {
    return log::category("Appearance");
}

}  // namespace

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

std::optional<QVariant> read(QDBusConnection& bus, const QString& nameSpace, const QString& key) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << nameSpace << key;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kReadTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(portalLog()) << "No desktop portal setting" << nameSpace << key << reply.errorName();
        return std::nullopt;
    }
    return unwrapped(reply.arguments().first());
}

void follow(QDBusConnection& bus, QObject* receiver, const char* slot) {
    if (!bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), receiver, slot))
        qCWarning(portalLog()) << "The desktop portal's setting changes cannot be followed";
}

}  // namespace orvu::settings_portal
