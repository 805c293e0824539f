#pragma once

#include <QtCore/QString>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <optional>

namespace orvu {

// Who may call Orvu's services on the session bus: processes of the user
// Orvu runs as. The bus tells a caller's uid by its unique name; a caller
// whose uid the bus cannot tell is refused too.
//
//   const BusCallerCheck check;
//   if (!check.accepts(connection(), message().service())) { /* AccessDenied */ }
class BusCallerCheck {
public:
    // The uid of a bus peer by its unique name, or nothing when the bus
    // cannot say. Tests replace it to pose as another user.
    using SenderUid = std::function<std::optional<uint>(const QDBusConnection& bus, const QString& sender)>;

    // The bus daemon's answer (org.freedesktop.DBus.GetConnectionUnixUser).
    static std::optional<uint> busSenderUid(const QDBusConnection& bus, const QString& sender);
    // The uid this process runs as.
    static uint processUid();

    explicit BusCallerCheck(SenderUid senderUid = &busSenderUid, uint ownUid = processUid());

    bool accepts(const QDBusConnection& bus, const QString& sender) const;

private:
    SenderUid m_senderUid;
    uint m_ownUid;
};

}  // namespace orvu
