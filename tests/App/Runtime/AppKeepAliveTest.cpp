#include <gtest/gtest.h>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/AppKeepAlive.h"
#include "orvu_Calendar/Runtime/AppLinks.h"

namespace orvu {
namespace {

// The desktop side: notes every call.
class RecordingSwitch : public AutomaticTerminationSwitch {
public:
    QStringList calls;
    void disableAutomaticTermination(const QString& reason) override { calls.append("disable: " + reason); }
    void enableAutomaticTermination(const QString& reason) override { calls.append("enable: " + reason); }
};

TEST(AppKeepAlive, DecidesFromTrayLiveUpdatesAndPomodoro) {
    struct Case {
        const char* name;
        std::optional<bool> tray;
        std::optional<qint64> consent;
        AppKeepAlive::Inputs inputs;
        bool expected;
    };
    const Case cases[] = {
        {"tray setting absent", std::nullopt, std::nullopt, {}, true},
        {"tray off, nothing else", false, std::nullopt, {}, false},
        {"tray off, live updates granted", false, 1, {}, true},
        {"tray off, live updates declined", false, 2, {}, false},
        {"demo mode with live updates granted", false, 1, {.demoModeActive = true}, false},
        {"demo mode with a running pomodoro",
         false,
         1,
         {.demoModeActive = true, .pomodoroRunning = true},
         true},
    };
    for (const Case& c : cases) {
        auto defaults = UserDefaults::inMemory();
        if (c.tray) defaults->set(QStringLiteral("showMenuBarExtra"), *c.tray);
        if (c.consent) defaults->set(QStringLiteral("mervikPushConsentStatus"), *c.consent);
        RecordingSwitch terminationSwitch;
        const AppKeepAlive keepAlive(terminationSwitch, *defaults, [&] { return c.inputs; });
        EXPECT_EQ(keepAlive.shouldKeepAlive(), c.expected) << c.name;
    }
}

TEST(AppKeepAlive, SwitchCallsComeInPairsAndOnlyOnChange) {
    auto defaults = UserDefaults::inMemory();
    bool pomodoro = false;
    defaults->set(QStringLiteral("showMenuBarExtra"), false);
    RecordingSwitch terminationSwitch;
    AppKeepAlive keepAlive(terminationSwitch, *defaults, [&] {
        return AppKeepAlive::Inputs{false, pomodoro};
    });

    keepAlive.update();
    EXPECT_TRUE(terminationSwitch.calls.isEmpty());
    pomodoro = true;
    keepAlive.update();
    keepAlive.update();
    pomodoro = false;
    keepAlive.update();
    const QString reason = QStringLiteral("Orvu keeps user-enabled tray and timer services alive");
    EXPECT_EQ(terminationSwitch.calls, (QStringList{"disable: " + reason, "enable: " + reason}));
}

TEST(LiveUpdatesConsent, IsGrantedOnceToExistingUsersOnly) {
    struct Case {
        const char* name;
        QVariantMap stored;
        std::optional<qint64> expected;
    };
    const QVariantList accounts{QStringLiteral("ada@example.com")};
    const Case cases[] = {
        {"a new user", {}, std::nullopt},
        {"a user with accounts", {{"accounts", accounts}}, 1},
        {"a user with the second account list", {{"mobile.google.accounts", accounts}}, 1},
        {"an empty account list", {{"accounts", QVariantList()}}, std::nullopt},
        {"onboarding completed", {{"orvu.onboarding.completedVersion", 1}}, 1},
        {"first-run question pending",
         {{"accounts", accounts}, {"orvu.onboarding.firstRunPreferencesPending", true}},
         std::nullopt},
        {"onboarding under way",
         {{"accounts", accounts}, {"orvu.onboarding.activeVersion", 3}},
         std::nullopt},
        {"already declined", {{"accounts", accounts}, {"mervikPushConsentStatus", 2}}, 2},
    };
    for (const Case& c : cases) {
        auto defaults = UserDefaults::inMemory();
        for (auto it = c.stored.begin(); it != c.stored.end(); ++it) defaults->set(it.key(), it.value());
        migrateLiveUpdatesConsent(*defaults);
        EXPECT_EQ(defaults->integer(QStringLiteral("mervikPushConsentStatus")), c.expected) << c.name;
    }
}

TEST(AppLinks, PresetLabelsAndDeviceSwitch) {
    EXPECT_EQ(allDayAlertLabel(540), QStringLiteral("On day of event (9:00 AM)"));
    EXPECT_EQ(allDayAlertLabel(3420), QStringLiteral("2 days before (9:00 AM)"));
    EXPECT_EQ(allDayAlertLabel(60), QStringLiteral("None"));
    // The build's links: all https on its website, or all empty without one.
    const bool hasWebsite = !AppLinks::website().isEmpty();
    for (const QUrl* url : {&AppLinks::community(), &AppLinks::privacyPolicy(), &AppLinks::termsOfUse(),
                            &AppLinks::support(), &AppLinks::website()})
        EXPECT_EQ(url->isValid() && url->scheme() == QLatin1String("https"), hasWebsite)
            << url->toString().toStdString();

    struct Case {
        const char* website;
        const char* expected;  // "": no link
    };
    const Case cases[] = {
        {"https://orvu.example", "https://orvu.example/privacy/"},
        {"https://orvu.example/", "https://orvu.example/privacy/"},
        {" https://orvu.example ", "https://orvu.example/privacy/"},
        {"", ""},
        {"http://orvu.example", ""},
        {"orvu.example", ""},
        {"https://", ""},
        {"https://orvu.example/docs", ""},
        {"https://orvu.example/?next=x", ""},
        {"https://someone@orvu.example", ""},
        {"javascript:alert(1)", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppLinks::onWebsite(QString::fromUtf8(c.website), QStringLiteral("/privacy/")).toString(),
                  QString::fromUtf8(c.expected))
            << c.website;

    auto defaults = UserDefaults::inMemory();
    EXPECT_TRUE(alertsEnabledOnThisDevice(*defaults));
    defaults->set(QStringLiteral("alertsEnabledOnThisDevice"), QStringLiteral("no"));
    EXPECT_TRUE(alertsEnabledOnThisDevice(*defaults)) << "not a bool counts as on";
    defaults->set(QStringLiteral("alertsEnabledOnThisDevice"), false);
    EXPECT_FALSE(alertsEnabledOnThisDevice(*defaults));
}

}  // namespace
}  // namespace orvu
