#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <memory>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Diagnostics/AnalyticsClient.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"

namespace orvu::test {

// The analytics client for tests: it keeps, instead of sending, what would
// leave the process. Like a real client it adds properties of its own to
// every capture and runs the configured before-send hooks, so `sent` is
// what passed the counters' filter.
class RecordingAnalyticsClient : public AnalyticsClient {
public:
    QList<AnalyticsConfiguration> setUps;
    int closes = 0;
    QList<AnalyticsEvent> sent;
    // Added to every captured event before the hooks run.
    QVariantMap clientProperties{{QStringLiteral("$lib"), QStringLiteral("recording")},
                                 {QStringLiteral("$ip"), QStringLiteral("192.0.2.7")}};
    QStringList prefixes{QStringLiteral("tkey"), QStringLiteral("rec-client.")};

    void setUp(const AnalyticsConfiguration& configuration) override {
        setUps.append(configuration);
        m_open = true;
    }
    void capture(const QString& name, const QString& distinctId, const QVariantMap& properties) override {
        if (!m_open) return;
        AnalyticsEvent event{name, distinctId, properties};
        for (auto it = clientProperties.begin(); it != clientProperties.end(); ++it)
            event.properties.insert(it.key(), it.value());
        std::optional<AnalyticsEvent> passed = event;
        for (const auto& hook : setUps.last().beforeSend)
            if (passed) passed = hook(*passed);
        if (passed) sent.append(*passed);
    }
    void close() override {
        ++closes;
        m_open = false;
    }
    QStringList storedFilePrefixes() const override { return prefixes; }

    // The sent events read back as the counters' events.
    QList<CounterEvent> counterEvents() const {
        QList<CounterEvent> events;
        for (const AnalyticsEvent& event : sent) {
            if (event.name == u"onboarding_step")
                events.append(CounterEvent::onboardingStep(
                    event.properties.value(QStringLiteral("step")).toString(),
                    event.properties.value(QStringLiteral("flow_version")).toLongLong(),
                    onboardingOutcomeFromRawValue(
                        event.properties.value(QStringLiteral("outcome")).toString())
                        .value_or(CounterEvent::OnboardingOutcome::viewed)));
            else if (event.name == u"calendar_connected")
                events.append(CounterEvent::calendarConnected());
            else if (event.name == u"active_day")
                events.append(CounterEvent::activeDay());
        }
        return events;
    }

private:
    bool m_open = false;
};

// Settings for a counter under test: not a test run (so the gates under
// test decide), the given clock and calendar, no files.
inline ProductAnalytics::Settings analyticsSettings(std::shared_ptr<Clock> clock = {},
                                                    std::function<GregorianCalendar()> calendar = {}) {
    ProductAnalytics::Settings settings;
    settings.applicationId = QStringLiteral("app.quillet.orvu");
    settings.appVersion = QStringLiteral("1.2.3");
    settings.osVersion = QStringLiteral("24.04");
    settings.clock = std::move(clock);
    settings.calendar = std::move(calendar);
    settings.isAutomatedTestRun = [] { return false; };
    return settings;
}

}  // namespace orvu::test
