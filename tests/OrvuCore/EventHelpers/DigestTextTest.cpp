/*
 * Checks two helpers for digests written as text: one reports characters outside 0-9 and a-f, the
 * other spells bytes as two-digit hex.
 */
#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>

#include "OrvuCore/EventHelpers/DigestText.h"

namespace orvu {
namespace {

// Length is not judged: empty text has no wrong character and gives false. The last row puts the
// capital at the very end, so the whole text has to be scanned.
TEST(DigestText, ContainsNonHexDigitAcceptsOnlyLowerCaseHex) {
    struct Case {
        QString text;
        bool expected;
    };
    const Case cases[] = {
        {"", false},
        {"00ff", false},
        {"0123456789abcdef", false},
        {"00FF", true},
        {"0x1f", true},
        {" 00", true},
        {QString::fromUtf8("\u00e9"), true},
        {QString(64, u'a'), false},
        {QString(63, u'a') + u'A', true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DigestText::containsNonHexDigit(c.text), c.expected) << c.text.toStdString();
}

TEST(DigestText, HexByteTextsSpellTheDigestInByteOrder) {
    const QByteArray digest = QCryptographicHash::hash("abc", QCryptographicHash::Sha256);
    const QStringList texts = DigestText::hexByteTexts(digest);
    ASSERT_EQ(texts.size(), 32);
    EXPECT_EQ(texts.first(), "ba");
    EXPECT_EQ(texts.join(QString()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The explicit length is needed because the first byte is zero and would end a C string. Small
    // bytes keep their leading zero.
    EXPECT_EQ(DigestText::hexByteTexts(QByteArray("\x00\x0f\xf0", 3)), (QStringList{"00", "0f", "f0"}));
}

}  // namespace
}  // namespace orvu
