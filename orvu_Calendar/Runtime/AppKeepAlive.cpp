#include "orvu_Calendar/Runtime/AppKeepAlive.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

AppKeepAlive::AppKeepAlive(AutomaticTerminationSwitch& terminationSwitch, const UserDefaults& defaults,
                           std::function<Inputs()> inputs)
    : m_switch(terminationSwitch), m_defaults(defaults), m_inputs(std::move(inputs)) {}

bool AppKeepAlive::shouldKeepAlive() const {
    if (m_defaults.boolean(QStringLiteral("showMenuBarExtra")).value_or(true)) return true;
    const Inputs inputs = m_inputs();
    const bool liveUpdates =
        !inputs.demoModeActive && pushConsentStatus(m_defaults) == ConsentStatus::granted;
    return liveUpdates || inputs.pomodoroRunning;
}

void AppKeepAlive::update() {
    const bool keep = shouldKeepAlive();
    if (keep == m_keepingAlive) return;
    if (keep)
        m_switch.disableAutomaticTermination(QString::fromLatin1(kReason));
    else
        m_switch.enableAutomaticTermination(QString::fromLatin1(kReason));
    m_keepingAlive = keep;
}

ConsentStatus pushConsentStatus(const UserDefaults& defaults) {
    return consentStatus(defaults, kPushConsentStatusKey);
}

ConsentStatus consentStatus(const UserDefaults& defaults, const char* key) {
    switch (defaults.integer(QString::fromLatin1(key)).value_or(0)) {
        case 1:
            return ConsentStatus::granted;
        case 2:
            return ConsentStatus::declined;
        default:
            return ConsentStatus::notAsked;
    }
}

void migrateLiveUpdatesConsent(UserDefaults& defaults) {
    const auto hasAccounts = [&](const char* key) {
        const std::optional<QVariantList> list = defaults.array(QString::fromLatin1(key));
        return list && !list->isEmpty();
    };
    const bool existingUser = hasAccounts("accounts") || hasAccounts("mobile.google.accounts");
    if (defaults.object(QStringLiteral("orvu.onboarding.firstRunPreferencesPending")).isValid() ||
        defaults.object(QStringLiteral("orvu.onboarding.activeVersion")).isValid())
        return;
    if (!existingUser && defaults.integerValue(QStringLiteral("orvu.onboarding.completedVersion")) < 1)
        return;
    if (defaults.object(QString::fromLatin1(kPushConsentStatusKey)).isValid()) return;
    defaults.set(QString::fromLatin1(kPushConsentStatusKey), qint64(1));
}

}  // namespace orvu
