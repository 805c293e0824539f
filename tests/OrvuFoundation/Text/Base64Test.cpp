/*
 * Checks Base64 in both directions over one table, then a list of inputs that decoding must refuse
 * with an empty optional.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Text/Base64.h"

namespace orvu::text {
namespace {

TEST(Base64, EncodesWithStandardAlphabetAndPadding) {
    struct Case {
        QByteArray bytes;
        const char* text;
    };
    // The bytes fb ff bf split into the 6-bit values 62, 63, 62, 63, which give "+/+/" and so
    // cover both non-alphanumeric symbols. Sixty bytes give 80 characters.
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"\xfb\xff\xbf", "+/+/"},
        {QByteArray(60, 'a'),
         "YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFh"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(c.bytes).toStdString(), c.text);  // no line breaks even when long
        EXPECT_EQ(base64Decode(QString::fromLatin1(c.text)), c.bytes) << c.text;
    }
}

TEST(Base64, DecodingIsStrict) {
    for (const char* bad :
         {"Zg", "Zg=", "Zm9v\n", " Zm9v", "Zm9-", "Zm9_", "Z===", "Zg==Zg==", "Zm9v====", "Zé==", "=Zm9"})
        EXPECT_FALSE(base64Decode(QString::fromUtf8(bad)).has_value()) << bad;
}

}  // namespace
}  // namespace orvu::text
