#include "OrvuFoundation/Text/Hashing.h"

#include <QtCore/QCryptographicHash>

namespace orvu::text {

std::uint64_t fnv1a64(const QByteArray& bytes) {
    constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    std::uint64_t hash = kOffsetBasis;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= kPrime;
    }
    return hash;
}

std::uint64_t fnv1a64(const QString& text) {
    return fnv1a64(text.toUtf8());
}

QString hexWithoutLeadingZeros(std::uint64_t value) {
    return QString::number(static_cast<qulonglong>(value), 16);
}

QString sha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString sha256Hex(const QString& text) {
    return sha256Hex(text.toUtf8());
}

}  // namespace orvu::text
