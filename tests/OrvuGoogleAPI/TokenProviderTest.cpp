/*
 * Checks that a provider overriding just accessToken inherits an invalidateToken that completes
 * without error and leaves the provider handing out the same token as before.
 */
#include <gtest/gtest.h>

#include "OrvuGoogleAPI/TokenProvider.h"
#include "Support/Coro.h"

namespace orvu {
namespace {

class FixedTokenProvider : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString account) override {
        co_return QString(QStringLiteral("token-") + account);
    }
};

TEST(TokenProvider, AProviderThatOnlyHandsOutTokensCanBeInvalidatedHarmlessly) {
    FixedTokenProvider provider;
    test::run(provider.invalidateToken("me@example.com"));
    EXPECT_EQ(test::run(provider.accessToken("me@example.com")), "token-me@example.com");
}

}  // namespace
}  // namespace orvu
