/*
 * Seals a record with a key, a nonce and a header, then checks that it opens again only when all
 * of them and every sealed byte are unchanged. A key's check value is compared without the key
 * itself, and a setup code must turn back into the key it was made from. Refusals come back as
 * std::nullopt or an empty string, so the tests compare results directly.
 */
#include <gtest/gtest.h>

#include "orvu_Calendar/Focus/Folder/FocusSetupCode.h"
#include "orvu_Calendar/Focus/Folder/FolderCipher.h"

namespace orvu {
namespace {

// A key of the right length made of one repeated byte: the same letter gives the same key each
// time, another letter a different one.
QByteArray keyOf(char fill) {
    return QByteArray(FolderCipher::kKeyBytes, fill);
}

TEST(FolderCipher, ARecordOpensOnlyUnderItsKeyNonceAndHeader) {
    const QByteArray key = *FolderCipher::randomBytes(FolderCipher::kKeyBytes);
    const QByteArray nonce = *FolderCipher::randomBytes(FolderCipher::kNonceBytes);
    const QByteArray header = "FocusSession ABC device-1";
    const QByteArray values = R"({"focusSeconds":1500})";

    const std::optional<QByteArray> sealed = FolderCipher::seal(key, nonce, values, header);
    ASSERT_TRUE(sealed.has_value());
    // The tag is all that sealing adds: the 21 bytes of values become 21 + kTagBytes.
    EXPECT_EQ(sealed->size(), values.size() + FolderCipher::kTagBytes);
    EXPECT_FALSE(sealed->contains("focusSeconds"));
    EXPECT_EQ(FolderCipher::open(key, nonce, *sealed, header), values);

    // Any flipped byte, another header (a file copied under another name),
    // another key or nonce: nothing opens.
    for (qsizetype i = 0; i < sealed->size(); ++i) {
        QByteArray flipped = *sealed;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x01);
        EXPECT_EQ(FolderCipher::open(key, nonce, flipped, header), std::nullopt) << i;
    }
    EXPECT_EQ(FolderCipher::open(key, nonce, *sealed, "FocusSession XYZ device-1"), std::nullopt);
    EXPECT_EQ(FolderCipher::open(keyOf('k'), nonce, *sealed, header), std::nullopt);
    EXPECT_EQ(FolderCipher::open(key, QByteArray(FolderCipher::kNonceBytes, 0), *sealed, header),
              std::nullopt);
    // One byte less than a tag, so the input is too short to hold even an empty record.
    EXPECT_EQ(FolderCipher::open(key, nonce, sealed->left(FolderCipher::kTagBytes - 1), header),
              std::nullopt);

    // Wrong sizes are refused, empty values seal and open.
    EXPECT_EQ(FolderCipher::seal(key.left(16), nonce, values, header), std::nullopt);
    EXPECT_EQ(FolderCipher::seal(key, nonce.left(8), values, header), std::nullopt);
    const std::optional<QByteArray> empty = FolderCipher::seal(key, nonce, {}, {});
    ASSERT_TRUE(empty.has_value());
    // An opened empty record is an optional holding an empty array, which differs from
    // std::nullopt, the answer for a failed open.
    EXPECT_EQ(FolderCipher::open(key, nonce, *empty, {}), QByteArray());
}

TEST(FolderCipher, TheKeyCheckTellsKeysApart) {
    EXPECT_TRUE(
        FolderCipher::checksEqual(FolderCipher::keyCheck(keyOf('a')), FolderCipher::keyCheck(keyOf('a'))));
    EXPECT_FALSE(
        FolderCipher::checksEqual(FolderCipher::keyCheck(keyOf('a')), FolderCipher::keyCheck(keyOf('b'))));
    EXPECT_EQ(FolderCipher::keyCheck(keyOf('a')).size(), 64);
    // Checks of unequal length are unequal, even when one is the start of the other.
    EXPECT_FALSE(FolderCipher::checksEqual("abc", "abcd"));
}

TEST(FocusSetupCode, AKeyReadsBackFromItsCodeHoweverItIsTypedAndNothingElseDecodes) {
    const QByteArray key = *FolderCipher::randomBytes(FolderCipher::kKeyBytes);
    const QString code = FocusSetupCode::encode(key);
    // 52 digits make 13 groups, with 12 dashes between them.
    EXPECT_EQ(code.count(QLatin1Char('-')), 12);  // 52 digits in groups of four
    EXPECT_EQ(FocusSetupCode::decode(code), key);
    EXPECT_EQ(FocusSetupCode::decode(code.toLower()), key);
    EXPECT_EQ(FocusSetupCode::decode(QString(code).replace(QLatin1Char('-'), QLatin1Char(' '))), key);

    EXPECT_EQ(FocusSetupCode::encode(key.left(31)), QString());
    EXPECT_EQ(FocusSetupCode::decode(code.left(code.size() - 1)), std::nullopt);  // a digit short
    EXPECT_EQ(FocusSetupCode::decode(code + QStringLiteral("A")), std::nullopt);  // one too many
    // "1" is not a digit of the code, so a code of the right length is refused too.
    EXPECT_EQ(FocusSetupCode::decode(QString(code).replace(0, 1, QStringLiteral("1"))), std::nullopt);
    EXPECT_EQ(FocusSetupCode::decode(QString()), std::nullopt);
    // The last digit carries one bit of the key and four spare ones, which
    // must be zero ("A" or "Q"), so one key has one code.
    ASSERT_TRUE(code.back() == u'A' || code.back() == u'Q');
    QString spare = code;
    // Only a spare bit changes here: A is 0 and B is 1, Q is 16 and R is 17, so the key's bit,
    // worth 16, stays as it was.
    spare.back() = code.back() == u'A' ? QLatin1Char('B') : QLatin1Char('R');
    EXPECT_EQ(FocusSetupCode::decode(spare), std::nullopt);
}

}  // namespace
}  // namespace orvu
