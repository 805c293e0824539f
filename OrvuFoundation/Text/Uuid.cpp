#include "OrvuFoundation/Text/Uuid.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QUuid>
#include <array>

namespace orvu::text {

QString newUuidString() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof(words));
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toUpper();
}

}  // namespace orvu::text
