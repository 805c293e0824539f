#include "orvu_Calendar/Onboarding/ProductAnalytics.h"

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

QString onboardingOutcomeRawValue(CounterEvent::OnboardingOutcome outcome) {
    switch (outcome) {
        case CounterEvent::OnboardingOutcome::viewed:
            return QStringLiteral("viewed");
        case CounterEvent::OnboardingOutcome::completed:
            return QStringLiteral("completed");
        case CounterEvent::OnboardingOutcome::skippedGoogleLogin:
            return QStringLiteral("skipped_google_login");
    }
    return QStringLiteral("viewed");
}

ProductAnalytics::ProductAnalytics(std::shared_ptr<UserDefaults> defaults,
                                   std::function<void(const CounterEvent&)> client)
    : m_defaults(std::move(defaults)), m_client(std::move(client)) {}

void ProductAnalytics::start() {
    if (m_running || !m_defaults || !m_defaults->boolValue(QString::fromLatin1(kEnabledKey))) return;
    m_running = true;
}

void ProductAnalytics::stop() { m_running = false; }

void ProductAnalytics::record(const CounterEvent& event) {
    if (m_running && m_client) m_client(event);
}

}  // namespace orvu
