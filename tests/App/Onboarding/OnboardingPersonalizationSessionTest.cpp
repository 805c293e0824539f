#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Onboarding/OnboardingPersonalizationSession.h"

namespace orvu {
namespace {

TEST(OnboardingPersonalizationSession, StartsFromTheStoredLook) {
    struct Case {
        const char* name;
        QVariantMap stored;
        AppearanceMode mode;
        AppThemeID theme;
        AppFontFamily font;
        bool showsExtra;
    };
    const Case cases[] = {
        {"nothing stored", {}, AppearanceMode::automatic, AppThemeID::system, AppFontFamily::system, true},
        {"dark in lower case",
         {{"appearanceMode", "dark"}},
         AppearanceMode::automatic,
         AppThemeID::system,
         AppFontFamily::system,
         true},
        {"Dark",
         {{"appearanceMode", "Dark"}},
         AppearanceMode::dark,
         AppThemeID::system,
         AppFontFamily::system,
         true},
        {"Light",
         {{"appearanceMode", "Light"}},
         AppearanceMode::light,
         AppThemeID::system,
         AppFontFamily::system,
         true},
        {"a theme that no longer exists",
         {{"appThemeID", "aurora-retired"}},
         AppearanceMode::automatic,
         AppThemeID::system,
         AppFontFamily::system,
         true},
        {"a known theme and font",
         {{"appThemeID", AppThemeIDs::rawValue(AppThemeID::catppuccin)},
          {"appFontFamily", AppFontFamilies::rawValue(AppFontFamily::monospaced)}},
         AppearanceMode::automatic,
         AppThemeID::catppuccin,
         AppFontFamily::monospaced,
         true},
        {"an unknown font",
         {{"appFontFamily", "Comic"}},
         AppearanceMode::automatic,
         AppThemeID::system,
         AppFontFamily::system,
         true},
        {"extra off as a bool",
         {{"showMenuBarExtra", false}},
         AppearanceMode::automatic,
         AppThemeID::system,
         AppFontFamily::system,
         false},
        {"extra off as the text false",
         {{"showMenuBarExtra", "false"}},
         AppearanceMode::automatic,
         AppThemeID::system,
         AppFontFamily::system,
         true},
        {"extra off as the number 0",
         {{"showMenuBarExtra", qint64(0)}},
         AppearanceMode::automatic,
         AppThemeID::system,
         AppFontFamily::system,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto defaults = UserDefaults::inMemory();
        for (auto it = c.stored.begin(); it != c.stored.end(); ++it) defaults->set(it.key(), it.value());
        const OnboardingPersonalizationSession session(*defaults);
        EXPECT_EQ(session.appearanceMode(), c.mode);
        EXPECT_EQ(session.appThemeID(), c.theme);
        EXPECT_EQ(session.appFontFamily(), c.font);
        EXPECT_EQ(session.showMenuBarExtra(), c.showsExtra);
        EXPECT_FALSE(session.menuBarPreviewAvailable());
        EXPECT_TRUE(defaults->snapshot() == c.stored);
    }
}

TEST(OnboardingPersonalizationSession, SettersSignalOnlyRealChanges) {
    const auto defaults = UserDefaults::inMemory();
    OnboardingPersonalizationSession session(*defaults);
    QSignalSpy modes(&session, &OnboardingPersonalizationSession::appearanceModeChanged);
    QSignalSpy themes(&session, &OnboardingPersonalizationSession::appThemeIDChanged);
    QSignalSpy fonts(&session, &OnboardingPersonalizationSession::appFontFamilyChanged);
    QSignalSpy extras(&session, &OnboardingPersonalizationSession::showMenuBarExtraChanged);
    QSignalSpy previews(&session, &OnboardingPersonalizationSession::menuBarPreviewAvailableChanged);
    for (int round = 0; round < 2; ++round) {
        session.setAppearanceMode(AppearanceMode::dark);
        session.setAppThemeID(AppThemeID::catppuccin);
        session.setAppFontFamily(AppFontFamily::serif);
        session.setShowMenuBarExtra(false);
        session.setMenuBarPreviewAvailable(true);
    }
    session.setAppearanceMode(AppearanceMode::dark);
    for (const QSignalSpy* spy : {&modes, &themes, &fonts, &extras, &previews}) EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(session.appThemeID(), AppThemeID::catppuccin);
    EXPECT_TRUE(defaults->snapshot().isEmpty());
}

}  // namespace
}  // namespace orvu
