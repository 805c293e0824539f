#include "orvu_Calendar/Focus/Folder/FocusSetupCode.h"

#include "orvu_Calendar/Focus/Folder/FolderCipher.h"

namespace orvu {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr int kGroup = 4;
// 256 bits in 5-bit digits.
constexpr qsizetype kDigits = (FolderCipher::kKeyBytes * 8 + 4) / 5;

int digitValue(char16_t c) {
    if (c >= u'A' && c <= u'Z') return c - u'A';
    if (c >= u'a' && c <= u'z') return c - u'a';
    if (c >= u'2' && c <= u'7') return 26 + (c - u'2');
    return -1;
}

}  // namespace

QString FocusSetupCode::encode(const QByteArray& key) {
    if (key.size() != FolderCipher::kKeyBytes) return {};
    QString digits;
    digits.reserve(kDigits);
    unsigned buffer = 0;
    int bits = 0;
    for (const char byte : key) {
        buffer = (buffer << 8) | static_cast<unsigned char>(byte);
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            digits.append(QLatin1Char(kAlphabet[(buffer >> bits) & 0x1f]));
        }
    }
    if (bits > 0) digits.append(QLatin1Char(kAlphabet[(buffer << (5 - bits)) & 0x1f]));
    QString code;
    for (qsizetype i = 0; i < digits.size(); i += kGroup) {
        if (i > 0) code.append(QLatin1Char('-'));
        code.append(digits.mid(i, kGroup));
    }
    return code;
}

std::optional<QByteArray> FocusSetupCode::decode(const QString& code) {
    QByteArray key;
    key.reserve(FolderCipher::kKeyBytes);
    unsigned buffer = 0;
    int bits = 0;
    qsizetype digits = 0;
    for (const QChar c : code) {
        if (c == u'-' || c.isSpace()) continue;
        const int value = digitValue(c.unicode());
        if (value < 0) return std::nullopt;
        if (++digits > kDigits) return std::nullopt;
        buffer = (buffer << 5) | static_cast<unsigned>(value);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            key.append(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    // The last digit's spare bits must be zero, so one key has one code.
    if (digits != kDigits || key.size() != FolderCipher::kKeyBytes || (buffer & ((1u << bits) - 1)) != 0)
        return std::nullopt;
    return key;
}

}  // namespace orvu
