#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

namespace orvu {

class UserDefaults;

// What the tray item shows: whether it is in the tray at all, the date, the
// countdown to the next event, and a short text shown while the onboarding
// previews the item.
struct StatusItemConfiguration {
    bool isInserted = false;
    bool showsDate = false;
    bool showsCountdown = false;
    std::optional<QString> previewText;
    bool operator==(const StatusItemConfiguration&) const = default;
};

// The onboarding's developer switches; any one of them marks a session that
// is not a real first run.
struct OnboardingDebugOptions {
    bool forceOnboarding = false;
    bool forceLiveOnboarding = false;
    bool mockGoogleSignIn = false;
    bool resetStorage = false;
    std::optional<QString> scenario;
    bool isSet() const {
        return forceOnboarding || forceLiveOnboarding || mockGoogleSignIn || resetStorage ||
               scenario.has_value();
    }
};

// The live inputs besides the stored preferences.
struct StatusItemState {
    bool demoModeActive = false;
    bool hasAccounts = false;
    bool onboardingDeveloperReplay = false;
    bool onboardingPresented = false;
    OnboardingDebugOptions debugOptions;
    // The preview text of the onboarding's current step, if it has one.
    std::optional<QString> currentStepPreviewText;
    // The onboarding's own tray choice and whether its step offers the preview.
    bool sessionShowsMenuBarExtra = false;
    bool sessionMenuBarPreviewAvailable = false;
};

// Decides whether the tray item is shown and what it shows, from the
// preferences "showMenuBarExtra" (default on), "menuBarShowDate" (default
// off), "menuBarShowCountdown" (default on), "orvu.onboarding.completedVersion"
// and "orvu.onboarding.activeVersion" (both default 0), demo mode, the
// accounts and the onboarding. The tray item re-asks configuration() whenever
// an input changes. Main thread only.
class StatusItemPolicy {
public:
    static constexpr qint64 kPersonalizedOnboardingVersion = 5;

    struct Hooks {
        std::function<StatusItemState()> state;
        // Turns the onboarding's own tray choice off.
        std::function<void()> turnOffSessionMenuBarExtra;
        // The tray's model re-reads the preferences (MenuBarManager::refreshHook()).
        std::function<void()> refreshMenuBar;
    };

    StatusItemPolicy(UserDefaults& defaults, Hooks hooks);

    StatusItemConfiguration configuration() const;
    // The user removed the item from the tray: the choice that showed it
    // turns off (the onboarding's while it runs, else the preference).
    void statusItemRemovedByUser();
    // A real first run that chose the tray item while neither date nor
    // countdown is on turns the countdown preference on.
    void applyPreviewCountdownDefault();

    bool isOnboardingPersonalizationActive() const;
    bool isStatusItemAllowed() const;
    bool previewForcesCountdown() const;
    std::optional<QString> statusItemPreviewText() const;

private:
    bool showsDate() const;
    bool showsCountdown() const;
    StatusItemState state() const;

    UserDefaults& m_defaults;
    Hooks m_hooks;
};

}  // namespace orvu
