#include <gtest/gtest.h>

#include "OrvuCore/Preferences/AppError.h"
#include "tests/Accounts/GoogleAuthHarness.h"

namespace orvu {
namespace {

// The one revocation request, as Google's endpoint on the fake sees it.
TEST(GoogleTokenRevocation, SendsTheTokenAloneFormEncodedAndSucceedsOnlyOn2xx) {
    struct Case {
        const char* name;
        QString token;
        test::Reply reply;
        std::string body;  // as sent
        bool succeeds;
    };
    const Case cases[] = {
        {"slash and plus encoded, unreserved kept, empty 200", "1//0g-a.b_c~d+e/Z9", test::Reply::text(200, ""),
         "token=1%2F%2F0g-a.b_c~d%2Be%2FZ9", true},
        {"any 2xx", "abc", test::Reply::empty(204), "token=abc", true},
        {"400 fails", "abc", test::Reply::json(400, R"({"error":"invalid_token"})"), "token=abc", false},
        {"server error", "a=b&c", test::Reply::empty(503), "token=a%3Db%26c", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::GoogleAuthHarness world;
        world.oauth.server().route("POST", "/revoke").enqueue(c.reply);
        GoogleOIDCClient client(world.endpoints(), world.transport, world.clock);
        std::optional<AppError> failure;
        try {
            test::run(client.revoke(c.token));
        } catch (const AppError& error) {
            failure = error;
        }
        EXPECT_EQ(!failure, c.succeeds);
        if (failure) {
            EXPECT_EQ(failure->kind(), AppError::Case::network);
            EXPECT_EQ(failure->networkFailure().code, -1011) << "bad server response";
            EXPECT_FALSE(failure->errorDescription().contains(c.token)) << "no token in the message";
        }
        const auto sent = world.oauth.server().requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_EQ(sent[0].path, "/revoke");
        EXPECT_EQ(sent[0].body, c.body);
        EXPECT_EQ(sent[0].header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_FALSE(sent[0].hasHeader("Authorization"));
    }
}

TEST(GoogleTokenRevocation, GoesOnlyToASafeRevocationAddress) {
    test::GoogleAuthHarness world;
    for (const char* address : {"http://oauth2.example/revoke", "http://10.0.0.1/revoke", "ftp://127.0.0.1/revoke"}) {
        GoogleOAuthSettings settings = world.endpoints();
        settings.revocationURL = QUrl(address);
        GoogleOIDCClient client(settings, world.transport, world.clock);
        EXPECT_THROW(test::run(client.revoke("1//secret")), AppError) << address;
    }
    EXPECT_TRUE(world.oauth.server().requests().empty());
}

}  // namespace
}  // namespace orvu
