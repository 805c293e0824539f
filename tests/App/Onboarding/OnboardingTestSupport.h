#pragma once

#include <QtCore/QVariantMap>
#include <memory>
#include <vector>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowModel.h"
#include "orvu_Calendar/Onboarding/ProductAnalytics.h"

namespace orvu::testing {

// In-memory defaults with usage counts on, and an analytics service whose
// client keeps every event it is handed.
struct RecordingAnalytics {
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::vector<CounterEvent> events;
    ProductAnalytics analytics{defaults, [this](const CounterEvent& event) { events.push_back(event); }};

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
