/*
 * Checks and produces lower-case hexadecimal text for digests, with no state shared between the
 * two functions.
 */
#include "OrvuCore/EventHelpers/DigestText.h"

#include <algorithm>

namespace orvu {

bool DigestText::containsNonHexDigit(const QString& text) {
    // A character outside ASCII becomes UTF-8 bytes of 0x80 and up, which fall in neither range
    // and so count as non-hex.
    const QByteArray utf8 = text.toUtf8();
    return std::any_of(utf8.cbegin(), utf8.cend(),
                       [](char c) { return !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')); });
}

QStringList DigestText::hexByteTexts(const QByteArray& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    QStringList texts;
    texts.reserve(digest.size());
    for (const char byte : digest) {
        // Without the unsigned cast, bytes from 0x80 up could index negatively.
        const auto value = static_cast<unsigned char>(byte);
        const QChar pair[2] = {QChar::fromLatin1(kDigits[value >> 4]),
                               QChar::fromLatin1(kDigits[value & 0x0F])};
        texts.append(QString(pair, 2));
    }
    return texts;
}

}  // namespace orvu
