#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu {

// Small text helpers around SHA-256 digests.
class DigestText {
public:
    DigestText() = delete;

    // True when the text holds any character other than "0"-"9" and "a"-"f"
    // (upper-case hex letters count as non-hex); false for the empty text.
    static bool containsNonHexDigit(const QString& text);

    // Each byte of the digest as two lower-case hex digits, in byte order;
    // joined, they form the digest's hexadecimal text.
    static QStringList hexByteTexts(const QByteArray& digest);
};

}  // namespace orvu
