/*
 * Checks when the menu bar item is shown, what it shows, and which preference changes when the
 * user removes it or a first run picks it. Each table row is written into fresh in-memory defaults
 * and paired with a state that the policy reads through a callback. The policy's answer, its
 * writes to the defaults and its calls to the other callbacks are then compared with the row.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Runtime/StatusItemPolicy.h"

namespace orvu {
namespace {

// A field without a value leaves its key unwritten, so a row can tell "never set" from "set to
// false". With nothing stored, a signed-in user gets the item with the countdown and without the
// date.
struct Prefs {
    std::optional<bool> extra, date, countdown;
    // In the rows 5 acts as the current onboarding version and 4 as another one: completed 5 shows
    // the item without an account, completed 4 does not.
    std::optional<qint64> completed, active;
};

// Writes only the fields that have a value and removes nothing, so it needs defaults that are
// still empty.
void store(UserDefaults& defaults, const Prefs& p) {
    if (p.extra) defaults.set("showMenuBarExtra", *p.extra);
    if (p.date) defaults.set("menuBarShowDate", *p.date);
    if (p.countdown) defaults.set("menuBarShowCountdown", *p.countdown);
    if (p.completed) defaults.set("orvu.onboarding.completedVersion", *p.completed);
    if (p.active) defaults.set("orvu.onboarding.activeVersion", *p.active);
}

TEST(StatusItemPolicy, ConfigurationTable) {
    // Enough on its own to make a running onboarding count as a debug run, which the row with a
    // debug scenario relies on.
    const OnboardingDebugOptions scenario{.scenario = QStringLiteral("returning-user")};
    struct Case {
        const char* name;
        Prefs prefs;
        StatusItemState state;
        // Filled by position: item shown, date, countdown, preview text. The "date only" row reads
        // {true, true, false, {}}.
        StatusItemConfiguration expected;
    };
    // With date and countdown both off there is nothing to show and the item stays hidden, as in
    // {false, false, false, {}}. Demo mode, a developer replay and a debug scenario turn the
    // countdown on instead, giving {true, false, true, ...}; a real first run does not.
    const Case cases[] = {
        {"no account, onboarding neither completed nor running", {}, {}, {false, false, true, {}}},
        {"completed onboarding, defaults, no account yet", {.completed = 5}, {}, {true, false, true, {}}},
        {"older completed onboarding needs an account", {.completed = 4}, {}, {false, false, true, {}}},
        {"signed in, defaults", {}, {.hasAccounts = true}, {true, false, true, {}}},
        {"signed in, tray off", {.extra = false}, {.hasAccounts = true}, {false, false, true, {}}},
        {"signed in, nothing to show",
         {.date = false, .countdown = false},
         {.hasAccounts = true},
         {false, false, false, {}}},
        {"signed in, date only",
         {.date = true, .countdown = false},
         {.hasAccounts = true},
         {true, true, false, {}}},
        {"demo mode shows the countdown always",
         {.extra = false, .date = false, .countdown = false},
         {.demoModeActive = true},
         {true, false, true, {}}},
        {"real first run, preview not offered yet",
         {.active = 5},
         {.hasAccounts = true, .sessionShowsMenuBarExtra = true},
         {false, false, true, {}}},
        {"real first run, preview offered and chosen",
         {.active = 5},
         {.onboardingPresented = true,
          .currentStepPreviewText = QStringLiteral("in 5 min"),
          .sessionShowsMenuBarExtra = true,
          .sessionMenuBarPreviewAvailable = true},
         {true, false, true, QStringLiteral("in 5 min")}},
        {"real first run, the onboarding's choice is off although the preference is on",
         {.extra = true, .active = 5},
         {.sessionShowsMenuBarExtra = false, .sessionMenuBarPreviewAvailable = true},
         {false, false, true, {}}},
        {"real first run with nothing to show is not forced",
         {.date = false, .countdown = false, .active = 5},
         {.sessionShowsMenuBarExtra = true, .sessionMenuBarPreviewAvailable = true},
         {false, false, false, {}}},
        {"developer replay forces the countdown",
         {.date = false, .countdown = false},
         {.onboardingDeveloperReplay = true,
          .onboardingPresented = true,
          .currentStepPreviewText = QStringLiteral("Now"),
          .sessionShowsMenuBarExtra = true,
          .sessionMenuBarPreviewAvailable = true},
         {true, false, true, QStringLiteral("Now")}},
        {"debug scenario of the running version forces the countdown",
         {.date = false, .countdown = false, .active = 5},
         {.debugOptions = scenario, .sessionShowsMenuBarExtra = true, .sessionMenuBarPreviewAvailable = true},
         {true, false, true, {}}},
        {"preview text only while the onboarding is presented",
         {.active = 5},
         {.onboardingPresented = false,
          .currentStepPreviewText = QStringLiteral("x"),
          .sessionShowsMenuBarExtra = true,
          .sessionMenuBarPreviewAvailable = true},
         {true, false, true, {}}},
    };
    for (const Case& c : cases) {
        // New for each case, because store() would leave keys of an earlier row in place.
        auto defaults = UserDefaults::inMemory();
        store(*defaults, c.prefs);
        // The policy is given a callback instead of a copy of the state. The lambda refers to the
        // loop's case, so the policy must not outlive this iteration.
        const StatusItemPolicy policy(*defaults, {.state = [&] { return c.state; }});
        EXPECT_EQ(policy.configuration(), c.expected) << c.name;
    }
}

// Removing the item has to switch off whatever made it visible: the stored preference in normal
// use and demo mode, the onboarding's own choice during a first run. An item that was not visible
// leaves both alone.
TEST(StatusItemPolicy, RemovalTurnsOffTheChoiceThatShowedTheItem) {
    struct Case {
        const char* name;
        Prefs prefs;
        StatusItemState state;
        bool preferenceAfter;  // "showMenuBarExtra"
        // Number of calls to the onboarding's callback: 0 when its choice is already off, so the
        // callback is not used for a change that is none.
        int sessionTurnOffs;
    };
    const Case cases[] = {
        {"signed in: the preference turns off", {}, {.hasAccounts = true}, false, 0},
        {"during the onboarding: only its own choice",
         {.active = 5},
         {.sessionShowsMenuBarExtra = true, .sessionMenuBarPreviewAvailable = true},
         true,
         1},
        {"during the onboarding with its choice already off",
         {.active = 5},
         {.sessionMenuBarPreviewAvailable = true},
         true,
         0},
        {"not allowed: nothing changes", {}, {}, true, 0},
        {"nothing to show: nothing changes",
         {.date = false, .countdown = false},
         {.hasAccounts = true},
         true,
         0},
        {"demo mode: the preference turns off",
         {.date = false, .countdown = false},
         {.demoModeActive = true},
         false,
         0},
    };
    for (const Case& c : cases) {
        auto defaults = UserDefaults::inMemory();
        store(*defaults, c.prefs);
        int turnOffs = 0;
        StatusItemPolicy policy(
            *defaults, {.state = [&] { return c.state; }, .turnOffSessionMenuBarExtra = [&] { ++turnOffs; }});
        policy.statusItemRemovedByUser();
        // An absent key reads as true, the same default the policy uses, so rows that expect no
        // change pass without the key ever being written.
        EXPECT_EQ(defaults->boolean("showMenuBarExtra").value_or(true), c.preferenceAfter) << c.name;
        EXPECT_EQ(turnOffs, c.sessionTurnOffs) << c.name;
    }
}

// Each row starts with date and countdown both off, the state in which a chosen item would have
// nothing to show. Only a real first run of the current version with the item chosen may write the
// preference.
TEST(StatusItemPolicy, OnlyARealFirstRunTurnsTheCountdownPreferenceOn) {
    const StatusItemState chosen{.sessionShowsMenuBarExtra = true, .sessionMenuBarPreviewAvailable = true};
    struct Case {
        const char* name;
        Prefs prefs;
        StatusItemState state;
        bool countdownAfter;
    };
    // Each variant differs from the passing state in one field, so a failing row points at one
    // condition.
    StatusItemState replay = chosen;
    replay.onboardingDeveloperReplay = true;
    StatusItemState debug = chosen;
    // Any single debug option is meant to be enough; this one is a flag, where the first table
    // uses a scenario name.
    debug.debugOptions.mockGoogleSignIn = true;
    StatusItemState demo = chosen;
    demo.demoModeActive = true;
    StatusItemState notChosen = chosen;
    notChosen.sessionShowsMenuBarExtra = false;
    const Case cases[] = {
        {"real first run", {.date = false, .countdown = false, .active = 5}, chosen, true},
        {"developer replay leaves the preference",
         {.date = false, .countdown = false, .active = 5},
         replay,
         false},
        {"debug option leaves the preference",
         {.date = false, .countdown = false, .active = 5},
         debug,
         false},
        {"demo mode", {.date = false, .countdown = false, .active = 5}, demo, false},
        {"tray not chosen", {.date = false, .countdown = false, .active = 5}, notChosen, false},
        {"other onboarding version", {.date = false, .countdown = false, .active = 4}, chosen, false},
    };
    for (const Case& c : cases) {
        auto defaults = UserDefaults::inMemory();
        store(*defaults, c.prefs);
        // The menu bar must be refreshed once when the preference was written, and not at all when
        // nothing changed.
        int refreshes = 0;
        StatusItemPolicy policy(*defaults,
                                {.state = [&] { return c.state; }, .refreshMenuBar = [&] { ++refreshes; }});
        policy.applyPreviewCountdownDefault();
        EXPECT_EQ(defaults->boolean("menuBarShowCountdown").value_or(true), c.countdownAfter) << c.name;
        EXPECT_EQ(refreshes, c.countdownAfter ? 1 : 0) << c.name;
    }

    // The date already shows: the countdown stays off.
    auto defaults = UserDefaults::inMemory();
    store(*defaults, {.date = true, .countdown = false, .active = 5});
    StatusItemPolicy policy(*defaults, {.state = [&] { return chosen; }});
    policy.applyPreviewCountdownDefault();
    // Compares the optional itself with false, so a missing key would fail too: the stored false
    // must still be there.
    EXPECT_EQ(defaults->boolean("menuBarShowCountdown"), false);
}

}  // namespace
}  // namespace orvu
