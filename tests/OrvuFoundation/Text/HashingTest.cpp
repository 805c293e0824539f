/*
 * Compares the hash helpers with fixed known values, because stored or exchanged hashes stay
 * comparable only while the algorithm and the text encoding do not change. Text and byte overloads
 * are also checked against each other, with "é" as the two UTF-8 bytes C3 A9.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Text/Hashing.h"

namespace orvu::text {
namespace {

TEST(Hashing, Fnv1a64MatchesPublishedVectorsOverUtf8) {
    struct Case {
        QString text;
        std::uint64_t hash;
        const char* hex;
    };
    const Case cases[] = {
        {"", 0xcbf29ce484222325ULL, "cbf29ce484222325"},
        {"a", 0xaf63dc4c8601ec8cULL, "af63dc4c8601ec8c"},
        {"foobar", 0x85944171f73967e8ULL, "85944171f73967e8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fnv1a64(c.text), c.hash) << c.text.toStdString();
        EXPECT_EQ(hexWithoutLeadingZeros(fnv1a64(c.text)).toStdString(), c.hex);
    }
    // Non-ASCII text hashes its UTF-8 bytes.
    EXPECT_EQ(fnv1a64(QStringLiteral("é")), fnv1a64(QByteArray("\xC3\xA9")));
}

TEST(Hashing, HexDropsLeadingZeros) {
    // Zero must keep one digit; dropping every leading zero would leave an empty string.
    EXPECT_EQ(hexWithoutLeadingZeros(0).toStdString(), "0");
    EXPECT_EQ(hexWithoutLeadingZeros(0x0fULL).toStdString(), "f");
    // Eight leading zeros go, but the zero inside "abcdef01" stays.
    EXPECT_EQ(hexWithoutLeadingZeros(0x00000000abcdef01ULL).toStdString(), "abcdef01");
    EXPECT_EQ(hexWithoutLeadingZeros(0xffffffffffffffffULL).toStdString(), "ffffffffffffffff");
}

TEST(Hashing, Sha256HexIsLowerCaseOverUtf8) {
    EXPECT_EQ(sha256Hex(QByteArray()).toStdString(),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex(QStringLiteral("abc")).toStdString(),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex(QStringLiteral("é")), sha256Hex(QByteArray("\xC3\xA9")));
}

}  // namespace
}  // namespace orvu::text
