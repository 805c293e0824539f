/*
 * Checks the decoding of OAuth token responses from JSON and the expiry worked out from them.
 * Credentials is the full form with a refresh token, and RefreshTokenResponse the form that does
 * without one. Both take the arrival time from the caller, since the response states only a
 * lifetime in seconds.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Store/Credentials.h"
#include "OrvuCore/Store/RefreshTokenResponse.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {
namespace {

const Date kArrived = Date::fromUnixSeconds(1'767'225'600);

TEST(Credentials, DecodesTheStandardTokenResponseAndDropsUnknownKeys) {
    const QByteArray json =
        R"({"access_token":"ya29.a","refresh_token":"1//r","expires_in":3599,"token_type":"Bearer",)"
        R"("scope":"https://www.googleapis.com/auth/calendar","id_token":"eyJ"})";
    const Credentials credentials = Credentials::decode(json, kArrived);
    EXPECT_EQ(credentials.accessToken, "ya29.a");
    EXPECT_EQ(credentials.refreshToken, "1//r");
    EXPECT_EQ(credentials.expiresIn, 3599);
    // Keys come out in a fixed order and "/" is written as "\/", so the text is compared byte for
    // byte. The unknown id_token is gone. The text holds no arrival time, so whoever decodes it
    // again must supply one.
    EXPECT_EQ(credentials.encode(),
              R"({"access_token":"ya29.a","refresh_token":"1\/\/r","expires_in":3599,"token_type":"Bearer",)"
              R"("scope":"https:\/\/www.googleapis.com\/auth\/calendar"})");
    EXPECT_EQ(Credentials::decode(credentials.encode(), kArrived).scope, credentials.scope);
}

// The expiry is arrival plus lifetime and never depends on when it is read. A lifetime of 0
// expires at the moment of arrival.
TEST(Credentials, ExpiryIsFixedWhenTheTokenArrives) {
    const Credentials credentials("a", "r", 3600, "Bearer", "s", kArrived);
    EXPECT_EQ(credentials.expiresAt(), kArrived.addingSeconds(3600));
    EXPECT_EQ(credentials.expiresAt(), credentials.expiresAt());  // reading later gives the same instant
    EXPECT_EQ(Credentials("a", "r", 0, "Bearer", "s", kArrived).expiresAt(), kArrived);
    EXPECT_EQ(RefreshTokenResponse("a", 60, "Bearer", "s", kArrived).expiresAt(), kArrived.addingSeconds(60));
}

TEST(Credentials, MissingKeysAndWrongTypesFailWithoutPartialValue) {
    struct Case {
        const char* name;
        QByteArray json;
        bool credentials, refresh;  // whether each decodes
    };
    // Only the missing refresh token separates the two types: Credentials fails and
    // RefreshTokenResponse decodes. Types are strict, so "3600" as text and 1.5 are both refused
    // for expires_in, and a null scope is refused as well.
    const Case cases[] = {
        {"complete",
         R"({"access_token":"a","refresh_token":"r","expires_in":1,"token_type":"t","scope":"s"})", true,
         true},
        {"no refresh token", R"({"access_token":"a","expires_in":1,"token_type":"t","scope":"s"})", false,
         true},
        {"expires_in as text",
         R"({"access_token":"a","refresh_token":"r","expires_in":"3600","token_type":"t","scope":"s"})",
         false, false},
        {"expires_in fractional",
         R"({"access_token":"a","refresh_token":"r","expires_in":1.5,"token_type":"t","scope":"s"})", false,
         false},
        {"null scope",
         R"({"access_token":"a","refresh_token":"r","expires_in":1,"token_type":"t","scope":null})", false,
         false},
        {"not an object", R"(["access_token"])", false, false},
        {"not JSON", "access_token=a", false, false},
    };
    for (const Case& c : cases) {
        bool decoded = true;
        try {
            Credentials::decode(c.json, kArrived);
        } catch (const json::DecodeError&) {
            decoded = false;
        }
        EXPECT_EQ(decoded, c.credentials) << c.name;
        // The flag is set again so that the result for Credentials does not carry over to the
        // second decode.
        decoded = true;
        try {
            RefreshTokenResponse::decode(c.json, kArrived);
        } catch (const json::DecodeError&) {
            decoded = false;
        }
        EXPECT_EQ(decoded, c.refresh) << c.name;
    }
}

TEST(Credentials, CodingKeysMatchExactly) {
    EXPECT_EQ(Credentials::codingKey("refresh_token"), Credentials::CodingKey::refreshToken);
    EXPECT_FALSE(Credentials::codingKey("Refresh_Token").has_value());
    // The refresh form does not know this key at all, so a refresh_token in its input is ignored
    // like any unknown key.
    EXPECT_FALSE(RefreshTokenResponse::codingKey("refresh_token").has_value());
    EXPECT_EQ(RefreshTokenResponse::codingKeyText(RefreshTokenResponse::CodingKey::expiresIn), "expires_in");
}

}  // namespace
}  // namespace orvu
