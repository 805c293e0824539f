#include <gtest/gtest.h>

#include "orvu_Calendar/Accounts/ServerMessageText.h"

namespace orvu {
namespace {

TEST(ServerMessageText, KeepsNoControlCharactersNoSecretsAndAtMostThreeHundredCharacters) {
    struct Case {
        const char* name;
        QByteArray body;
        QStringList secrets;
        QString expected;
    };
    const QString longText = QString(400, QLatin1Char('x'));
    const Case cases[] = {
        {"plain", R"({"error":"invalid_grant"})", {}, QStringLiteral(R"({"error":"invalid_grant"})")},
        {"line breaks and escapes",
         "bad\r\nrequest\t\x1b[31mred\x07",
         {},
         QStringLiteral("bad request [31mred")},
        {"only white space", " \n\t ", {}, QString()},
        {"bidi override",
         "abc\xe2\x80\xae"
         "def",
         {},
         QStringLiteral("abc def")},
        {"named secret",
         "token ya29.secret-value was revoked",
         {QStringLiteral("ya29.secret-value")},
         QStringLiteral("token <redacted> was revoked")},
        {"long", longText.toUtf8(), {}, QString(299, QLatin1Char('x')) + QChar(0x2026)},
        {"exactly the limit", QByteArray(300, 'y'), {}, QString(300, QLatin1Char('y'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = serverMessageText(c.body, c.secrets);
        EXPECT_EQ(text, c.expected);
        EXPECT_LE(text.size(), kServerMessageMaxCharacters);
    }
}

TEST(ServerMessageText, CutNeverSplitsACharacter) {
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");  // two UTF-16 units
    const QString text = serverMessageText((QString(298, QLatin1Char('a')) + emoji + emoji).toUtf8());
    EXPECT_LE(text.size(), kServerMessageMaxCharacters);
    EXPECT_FALSE(text.at(text.size() - 2).isHighSurrogate());
    EXPECT_TRUE(text.endsWith(QChar(0x2026)));
}

}  // namespace
}  // namespace orvu
