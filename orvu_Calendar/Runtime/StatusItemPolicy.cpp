#include "orvu_Calendar/Runtime/StatusItemPolicy.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {
const QString kShowMenuBarExtra = QStringLiteral("showMenuBarExtra");
const QString kMenuBarShowDate = QStringLiteral("menuBarShowDate");
const QString kMenuBarShowCountdown = QStringLiteral("menuBarShowCountdown");
const QString kCompletedVersion = QStringLiteral("orvu.onboarding.completedVersion");
const QString kActiveVersion = QStringLiteral("orvu.onboarding.activeVersion");
}  // namespace

StatusItemPolicy::StatusItemPolicy(UserDefaults& defaults, Hooks hooks)
    : m_defaults(defaults), m_hooks(std::move(hooks)) {}

StatusItemState StatusItemPolicy::state() const {
    return m_hooks.state ? m_hooks.state() : StatusItemState{};
}

bool StatusItemPolicy::showsDate() const {
    return m_defaults.boolean(kMenuBarShowDate).value_or(false);
}

bool StatusItemPolicy::showsCountdown() const {
    return m_defaults.boolean(kMenuBarShowCountdown).value_or(true);
}

bool StatusItemPolicy::isOnboardingPersonalizationActive() const {
    const StatusItemState s = state();
    if (s.demoModeActive) return false;
    return s.onboardingDeveloperReplay ||
           m_defaults.integer(kActiveVersion).value_or(0) == kPersonalizedOnboardingVersion;
}

bool StatusItemPolicy::isStatusItemAllowed() const {
    const StatusItemState s = state();
    if (s.demoModeActive) return true;
    if (isOnboardingPersonalizationActive()) return s.sessionMenuBarPreviewAvailable;
    if (m_defaults.integer(kCompletedVersion).value_or(0) >= kPersonalizedOnboardingVersion) return true;
    return s.hasAccounts;
}

bool StatusItemPolicy::previewForcesCountdown() const {
    const StatusItemState s = state();
    if (s.demoModeActive) return false;
    const bool activeVersion =
        m_defaults.integer(kActiveVersion).value_or(0) == kPersonalizedOnboardingVersion;
    const bool previewSession = s.onboardingDeveloperReplay || (activeVersion && s.debugOptions.isSet());
    return previewSession && s.sessionMenuBarPreviewAvailable && s.sessionShowsMenuBarExtra && !showsDate() &&
           !showsCountdown();
}

std::optional<QString> StatusItemPolicy::statusItemPreviewText() const {
    const StatusItemState s = state();
    if (s.demoModeActive) return std::nullopt;
    const bool activeVersion =
        m_defaults.integer(kActiveVersion).value_or(0) == kPersonalizedOnboardingVersion;
    if ((s.onboardingDeveloperReplay || activeVersion) && s.onboardingPresented &&
        s.sessionMenuBarPreviewAvailable)
        return s.currentStepPreviewText;
    return std::nullopt;
}

StatusItemConfiguration StatusItemPolicy::configuration() const {
    const StatusItemState s = state();
    if (s.demoModeActive) return {isStatusItemAllowed(), showsDate(), true, std::nullopt};
    const bool extraOn = isOnboardingPersonalizationActive()
                             ? s.sessionShowsMenuBarExtra
                             : m_defaults.boolean(kShowMenuBarExtra).value_or(true);
    const bool forced = previewForcesCountdown();
    const bool hasContent = showsDate() || showsCountdown() || forced;
    return {isStatusItemAllowed() && extraOn && hasContent, showsDate(), showsCountdown() || forced,
            statusItemPreviewText()};
}

void StatusItemPolicy::statusItemRemovedByUser() {
    if (!isStatusItemAllowed()) return;
    const StatusItemState s = state();
    if (!s.demoModeActive && !showsDate() && !showsCountdown() && !previewForcesCountdown()) return;
    if (isOnboardingPersonalizationActive()) {
        if (s.sessionShowsMenuBarExtra && m_hooks.turnOffSessionMenuBarExtra)
            m_hooks.turnOffSessionMenuBarExtra();
        return;
    }
    if (m_defaults.boolean(kShowMenuBarExtra).value_or(true)) m_defaults.set(kShowMenuBarExtra, false);
}

void StatusItemPolicy::applyPreviewCountdownDefault() {
    const StatusItemState s = state();
    if (s.demoModeActive ||
        m_defaults.integer(kActiveVersion).value_or(0) != kPersonalizedOnboardingVersion ||
        s.onboardingDeveloperReplay || s.debugOptions.isSet())
        return;
    if (!s.sessionMenuBarPreviewAvailable || !s.sessionShowsMenuBarExtra) return;
    if (showsDate() || showsCountdown()) return;
    m_defaults.set(kMenuBarShowCountdown, true);
    if (m_hooks.refreshMenuBar) m_hooks.refreshMenuBar();
}

}  // namespace orvu
