#include <gtest/gtest.h>

#include "OrvuDateIcon/AppIconStyle.h"

namespace orvu {
namespace {

struct ChoiceCase {
    const char* text;
    AppIconStyle style;
    bool showsDate;
};

TEST(AppIconChoice, ReadsRememberedTextsByTheFirstAndLastPiece) {
    const ChoiceCase cases[] = {
        {"", AppIconStyle::modern, true},
        {"classic.date", AppIconStyle::classic, true},
        {"classic.plain", AppIconStyle::classic, false},
        {"modern.plain", AppIconStyle::modern, false},
        {"modern.date", AppIconStyle::modern, true},
        {"classic", AppIconStyle::classic, true},
        {"plain", AppIconStyle::modern, false},
        {"Classic.date", AppIconStyle::modern, true},
        {"...", AppIconStyle::modern, true},
        {"a.b.plain", AppIconStyle::modern, false},
        {"classic.Plain", AppIconStyle::classic, true},
    };
    for (const ChoiceCase& c : cases) {
        const AppIconChoice choice = AppIconChoice::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(choice.style, c.style) << c.text;
        EXPECT_EQ(choice.showsDate, c.showsDate) << c.text;
    }
    // An absent value reads as the empty one.
    EXPECT_EQ(AppIconChoice::parse(QString()), (AppIconChoice{AppIconStyle::modern, true}));
}

TEST(AppIconChoice, WritesTheFourAnnouncedTextsAndNames) {
    EXPECT_EQ((AppIconChoice{AppIconStyle::classic, false}).text(), u"classic.plain");
    EXPECT_EQ((AppIconChoice{AppIconStyle::modern, true}).text(), u"modern.date");
    EXPECT_EQ(appIconNotificationName(QStringLiteral("app.quillet.orvu"), {AppIconStyle::classic, true}),
              u"app.quillet.orvu.appIcon.classic.date");
    for (AppIconStyle style : {AppIconStyle::classic, AppIconStyle::modern})
        for (bool showsDate : {true, false})
            EXPECT_EQ(AppIconChoice::parse(AppIconChoice{style, showsDate}.text()),
                      (AppIconChoice{style, showsDate}));
}

TEST(AppIconStyle, RawValuesParseExactly) {
    EXPECT_EQ(appIconStyleFromRawValue(QStringLiteral("classic")), AppIconStyle::classic);
    EXPECT_EQ(appIconStyleFromRawValue(QStringLiteral("modern")), AppIconStyle::modern);
    EXPECT_EQ(appIconStyleFromRawValue(QStringLiteral("Classic")), std::nullopt);
    EXPECT_EQ(appIconStyleFromRawValue(QStringLiteral(" modern")), std::nullopt);
    EXPECT_EQ(appIconStyleFromRawValue(QString()), std::nullopt);
}

}  // namespace
}  // namespace orvu
