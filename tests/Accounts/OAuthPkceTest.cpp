#include <gtest/gtest.h>

#include <set>

#include "orvu_Calendar/Accounts/OAuthPkce.h"

namespace orvu {
namespace {

TEST(OAuthPkce, VerifierAndStateAreFreshBase64URLOf256BitsAndTheChallengeIsS256) {
    // SHA-256 of the UTF-8 text, base64url without padding (worked out independently).
    EXPECT_EQ(pkce::codeChallenge(QStringLiteral("dBjftJeZ4CVP-mJ92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              QStringLiteral("ngF5GsXcbwljx6u133FFr3Xht9xooA_DuaX_3QwODtc"));
    std::set<QString> seen;
    for (int index = 0; index < 20; ++index) {
        for (const QString& value : {pkce::makeCodeVerifier(), pkce::makeState()}) {
            EXPECT_EQ(value.size(), 43);
            for (const QChar c : value)
                EXPECT_TRUE(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
                    << value.toStdString();
            EXPECT_TRUE(seen.insert(value).second);
        }
    }
}

}  // namespace
}  // namespace orvu
