#include <gtest/gtest.h>

#include <QtGui/QFontInfo>

#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroClockFont.h"

namespace orvu {
namespace {

TEST(PomodoroClockFontTest, OneKeyBuildsOneFontAtTheScaledSize) {
    PomodoroClockFont cache;
    const AppTypography huge{AppFontFamily::system, AppTextScale::huge};
    const QFont first = cache.font(huge, true, 28, QFont::DemiBold);
    EXPECT_EQ(first.pixelSize(), 36);  // 28 x 1.3 = 36.4
    EXPECT_EQ(first.weight(), QFont::DemiBold);
    EXPECT_EQ(cache.cachedCount(), 1u);
    EXPECT_EQ(cache.font(huge, true, 28, QFont::DemiBold), first);
    EXPECT_EQ(cache.cachedCount(), 1u);
    EXPECT_TRUE(cache.contains(PomodoroClockFont::keyOf(huge, true, 28, QFont::DemiBold)));

    // Each field of the key tells fonts apart; sizes rounding alike share one.
    cache.font(huge, false, 28, QFont::DemiBold);
    cache.font(huge, true, 28, QFont::Normal);
    cache.font({AppFontFamily::system, AppTextScale::standard}, true, 28, QFont::DemiBold);
    EXPECT_EQ(cache.cachedCount(), 4u);
    cache.font(huge, true, 27.9, QFont::DemiBold);  // 36.27 rounds to 36 as well
    EXPECT_EQ(cache.cachedCount(), 4u);
}

TEST(PomodoroClockFontTest, KeysRoundHalvesAwayFromZeroAndKeepRoundedOnlyForTheSystemFamily) {
    struct Case {
        AppTypography typography;
        bool rounded;
        double size;
        int pixelSize;
        bool keyRounded;
    };
    const Case cases[] = {
        {{AppFontFamily::system, AppTextScale::comfortable}, true, 12.5, 13, true},
        {{AppFontFamily::system, AppTextScale::standard}, false, 11, 10, false},  // 9.9
        {{AppFontFamily::system, AppTextScale::compact}, true, 10, 8, true},      // 8.2
        {{AppFontFamily::serif, AppTextScale::comfortable}, true, 12, 12, false},
        {{AppFontFamily::jetBrainsMono, AppTextScale::large}, true, 10, 11, false},
    };
    for (const Case& c : cases) {
        const auto key = PomodoroClockFont::keyOf(c.typography, c.rounded, c.size, QFont::Normal);
        EXPECT_EQ(key.pixelSize, c.pixelSize) << c.size;
        EXPECT_EQ(key.rounded, c.keyRounded) << c.size;
        EXPECT_EQ(key.family, AppFontFamilies::rawValue(c.typography.family));
    }
}

TEST(PomodoroClockFontTest, AMissingFamilyFontIsHandedOutButNotCached) {
    int lookups = 0;
    std::optional<QString> installed;  // nothing at first
    PomodoroClockFont cache({[&](AppFontFamily) {
        ++lookups;
        return installed;
    }});
    const AppTypography fira{AppFontFamily::firaCode, AppTextScale::comfortable};
    const QFont fallback = cache.font(fira, false, 14, QFont::Normal);
    EXPECT_EQ(fallback.pixelSize(), 14);
    EXPECT_EQ(cache.cachedCount(), 0u);
    cache.font(fira, false, 14, QFont::Normal);
    EXPECT_EQ(lookups, 2) << "a missing font is looked for again";

    // A name the font lookup gives but Qt can only substitute counts as missing too.
    installed = QStringLiteral("Orvu No Such Family 7f3a");
    cache.font(fira, false, 14, QFont::Normal);
    EXPECT_EQ(cache.cachedCount(), 0u);

    // Once the font is there it is kept: the family the system font resolves to stands in for it.
    installed = QFontInfo(AppTypography{}.font(14, QFont::Normal)).family();
    const QFont found = cache.font(fira, false, 14, QFont::Normal);
    EXPECT_EQ(QFontInfo(found).family(), *installed);
    EXPECT_EQ(cache.cachedCount(), 1u);
    cache.font(fira, false, 14, QFont::Normal);
    EXPECT_EQ(lookups, 4);
}

TEST(PomodoroClockFontTest, DesignFamiliesNeedNoLookupAndAreCached) {
    int lookups = 0;
    PomodoroClockFont cache({[&](AppFontFamily) -> std::optional<QString> {
        ++lookups;
        return std::nullopt;
    }});
    for (AppFontFamily family :
         {AppFontFamily::system, AppFontFamily::rounded, AppFontFamily::serif, AppFontFamily::monospaced})
        cache.font({family, AppTextScale::standard}, true, 20, QFont::DemiBold);
    EXPECT_EQ(lookups, 0);
    EXPECT_EQ(cache.cachedCount(), 4u);
}

}  // namespace
}  // namespace orvu
