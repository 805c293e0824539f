#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <cstdint>

namespace orvu::text {

// Content fingerprints. Pure and safe from any thread.

// 64-bit FNV-1a (offset basis 0xcbf29ce484222325, prime 0x100000001b3) over the
// bytes, or over the UTF-8 form of the text.
std::uint64_t fnv1a64(const QByteArray& bytes);
std::uint64_t fnv1a64(const QString& text);
// Lower-case hexadecimal without leading zeros (1 to 16 digits; 0 gives "0").
QString hexWithoutLeadingZeros(std::uint64_t value);

// SHA-256 as 64 lower-case hexadecimal digits, of the bytes or of the UTF-8 text.
QString sha256Hex(const QByteArray& bytes);
QString sha256Hex(const QString& text);

}  // namespace orvu::text
