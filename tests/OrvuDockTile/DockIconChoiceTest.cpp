#include "OrvuDockTile/DockIconStyle.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

struct ChoiceCase {
    const char* text;
    DockIconStyle style;
    bool showsDate;
};

TEST(DockIconChoice, ReadsRememberedTextsByTheFirstAndLastPiece) {
    const ChoiceCase cases[] = {
        {"", DockIconStyle::modern, true},
        {"classic.date", DockIconStyle::classic, true},
        {"classic.plain", DockIconStyle::classic, false},
        {"modern.plain", DockIconStyle::modern, false},
        {"modern.date", DockIconStyle::modern, true},
        {"classic", DockIconStyle::classic, true},
        {"plain", DockIconStyle::modern, false},
        {"Classic.date", DockIconStyle::modern, true},
        {"...", DockIconStyle::modern, true},
        {"a.b.plain", DockIconStyle::modern, false},
        {"classic.Plain", DockIconStyle::classic, true},
    };
    for (const ChoiceCase& c : cases) {
        const DockIconChoice choice = DockIconChoice::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(choice.style, c.style) << c.text;
        EXPECT_EQ(choice.showsDate, c.showsDate) << c.text;
    }
    // An absent value reads as the empty one.
    EXPECT_EQ(DockIconChoice::parse(QString()), (DockIconChoice{DockIconStyle::modern, true}));
}

TEST(DockIconChoice, WritesTheFourAnnouncedTextsAndNames) {
    EXPECT_EQ((DockIconChoice{DockIconStyle::classic, false}).text(), u"classic.plain");
    EXPECT_EQ((DockIconChoice{DockIconStyle::modern, true}).text(), u"modern.date");
    EXPECT_EQ(dockIconNotificationName(QStringLiteral("app.quillet.orvu"), {DockIconStyle::classic, true}),
              u"app.quillet.orvu.dockIcon.classic.date");
    for (DockIconStyle style : {DockIconStyle::classic, DockIconStyle::modern})
        for (bool showsDate : {true, false})
            EXPECT_EQ(DockIconChoice::parse(DockIconChoice{style, showsDate}.text()),
                      (DockIconChoice{style, showsDate}));
}

TEST(DockIconStyle, RawValuesParseExactly) {
    EXPECT_EQ(dockIconStyleFromRawValue(QStringLiteral("classic")), DockIconStyle::classic);
    EXPECT_EQ(dockIconStyleFromRawValue(QStringLiteral("modern")), DockIconStyle::modern);
    EXPECT_EQ(dockIconStyleFromRawValue(QStringLiteral("Classic")), std::nullopt);
    EXPECT_EQ(dockIconStyleFromRawValue(QStringLiteral(" modern")), std::nullopt);
    EXPECT_EQ(dockIconStyleFromRawValue(QString()), std::nullopt);
}

}  // namespace
}  // namespace orvu
