/*
 * Checks how a watch response turns its optional expiration text into milliseconds and into a
 * date, and how the response is decoded from JSON. Text that doesn't convert makes both accessors
 * come back empty instead of throwing, while a JSON body lacking a needed id does throw.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuGoogleAPI/GoogleWatchResponse.h"

namespace orvu {
namespace {

TEST(GoogleWatchResponse, ReadsTheExpirationOnlyFromAPlainDecimalInteger) {
    // The limits of qint64 mark the edge: 9223372036854775807 converts, while a value one higher
    // gives nullopt and doesn't wrap.
    const std::pair<std::optional<QString>, std::optional<qint64>> cases[] = {
        {"1767229200000", 1767229200000},
        {"+42", 42},
        {"-5", -5},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"12a", std::nullopt},
        {" 12", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        GoogleWatchResponse response;
        response.expiration = text;
        EXPECT_EQ(response.expirationMs(), expected) << text.value_or("<absent>").toStdString();
        EXPECT_EQ(response.expirationDate().has_value(), expected.has_value());
    }
}

TEST(GoogleWatchResponse, KeepsMillisecondsInTheExpirationDate) {
    GoogleWatchResponse response;
    response.expiration = "1767229200123";
    EXPECT_DOUBLE_EQ(response.expirationDate()->unixSeconds(), 1767229200.123);
}

TEST(GoogleWatchResponse, NeedsTheChannelAndResourceIds) {
    // The extra member shows that an unknown key doesn't stop decoding.
    const GoogleWatchResponse response = GoogleWatchResponse::decodeText(
        R"({"kind":"api#channel","id":"ch","resourceId":"r","resourceUri":"u","extra":1})");
    EXPECT_EQ(response.id, "ch");
    EXPECT_EQ(response.resourceId, "r");
    EXPECT_EQ(response.resourceUri, "u");
    EXPECT_FALSE(response.token);
    // A body with id but no resourceId is refused.
    EXPECT_THROW(GoogleWatchResponse::decodeText(R"({"id":"ch"})"), json::DecodeError);
}

}  // namespace
}  // namespace orvu
