#include "OrvuDesktop/Bus/BusCallerCheck.h"

#include <unistd.h>

#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusReply>

namespace orvu {

std::optional<uint> BusCallerCheck::busSenderUid(const QDBusConnection& bus, const QString& sender) {
    QDBusConnectionInterface* interface = bus.interface();
    if (!interface || sender.isEmpty()) return std::nullopt;
    const QDBusReply<uint> reply = interface->serviceUid(sender);
    if (!reply.isValid()) return std::nullopt;
    return reply.value();
}

uint BusCallerCheck::processUid() {
    return static_cast<uint>(::getuid());
}

BusCallerCheck::BusCallerCheck(SenderUid senderUid, uint ownUid)
    : m_senderUid(senderUid ? std::move(senderUid) : SenderUid(&busSenderUid)), m_ownUid(ownUid) {}

bool BusCallerCheck::accepts(const QDBusConnection& bus, const QString& sender) const {
    const std::optional<uint> uid = m_senderUid(bus, sender);
    return uid && *uid == m_ownUid;
}

}  // namespace orvu
