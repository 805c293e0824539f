#pragma once

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <variant>

namespace orvu {

class UserDefaults;

// The anonymous usage counts the application may send: the onboarding step
// a user saw or finished, and that a calendar got connected.
struct CounterEvent {
    enum class OnboardingOutcome { viewed, completed, skippedGoogleLogin };
    struct OnboardingStep {
        QString step;  // the step's raw value ("welcome", "connect", ...)
        qint64 version = 0;
        OnboardingOutcome outcome = OnboardingOutcome::viewed;
        bool operator==(const OnboardingStep&) const = default;
    };
    struct CalendarConnected {
        bool operator==(const CalendarConnected&) const = default;
    };
    std::variant<OnboardingStep, CalendarConnected> value;

    bool operator==(const CounterEvent&) const = default;

    static CounterEvent onboardingStep(QString step, qint64 version, OnboardingOutcome outcome) {
        return CounterEvent{OnboardingStep{std::move(step), version, outcome}};
    }
    static CounterEvent calendarConnected() { return CounterEvent{CalendarConnected{}}; }
};

QString onboardingOutcomeRawValue(CounterEvent::OnboardingOutcome outcome);

// Where usage counts go. This build has no analytics client: start() and
// stop() only track whether counting is on ("anonymousUsageCountsEnabled"
// true), and record() hands an event to the client when one is attached and
// counting is on, else drops it. Nothing leaves the machine without a client.
// Main thread only.
class ProductAnalytics {
public:
    static constexpr const char* kEnabledKey = "anonymousUsageCountsEnabled";

    // `client` receives each recorded event while counting is on; empty in
    // the application (no client exists), set by tests.
    explicit ProductAnalytics(std::shared_ptr<UserDefaults> defaults,
                              std::function<void(const CounterEvent&)> client = {});
    virtual ~ProductAnalytics() = default;

    // Starts counting only when the stored preference is true; idempotent.
    virtual void start();
    // Stops counting when it was started; idempotent.
    virtual void stop();
    bool isRunning() const { return m_running; }

    virtual void record(const CounterEvent& event);

private:
    std::shared_ptr<UserDefaults> m_defaults;
    std::function<void(const CounterEvent&)> m_client;
    bool m_running = false;
};

}  // namespace orvu
