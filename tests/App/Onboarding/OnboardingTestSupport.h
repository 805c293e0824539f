#pragma once

#include <QtCore/QVariantMap>
#include <memory>
#include <vector>

#include "App/RecordingAnalyticsClient.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowModel.h"

namespace orvu::testing {

// In-memory defaults with usage counts on, and an analytics service whose
// client keeps every event it is handed.
struct RecordingAnalytics {
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<test::RecordingAnalyticsClient> client =
        std::make_shared<test::RecordingAnalyticsClient>();
    ProductAnalytics analytics{defaults, client, test::analyticsSettings()};
    // What the client was handed so far.
    std::vector<CounterEvent> events() const {
        const QList<CounterEvent> sent = client->counterEvents();
        return {sent.begin(), sent.end()};
    }
    // Forgets what was sent.
    void clearEvents() { client->sent.clear(); }

    RecordingAnalytics() {
        defaults->set(QString::fromLatin1(ProductAnalytics::kEnabledKey), true);
        analytics.start();
    }

    void store(const QVariantMap& values) {
        for (auto it = values.begin(); it != values.end(); ++it) defaults->set(it.key(), it.value());
    }

    static CounterEvent step(const char* raw, CounterEvent::OnboardingOutcome outcome, qint64 version = 5) {
        return CounterEvent::onboardingStep(QString::fromLatin1(raw), version, outcome);
    }
};

}  // namespace orvu::testing
