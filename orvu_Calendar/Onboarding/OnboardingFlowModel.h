#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <array>
#include <memory>
#include <optional>

#include "orvu_Calendar/Onboarding/OnboardingRoles.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"

namespace orvu {

class UserDefaults;

// The onboarding's steps, stored and counted by their raw values. The retired
// ones still read back from progress that earlier flows stored:
// "preferences" and "permissions" resume at `ready`; the pages of
// `accountAdded` and `stayInTouch` move on to `ready` at once.
enum class OnboardingStep {
    welcome,
    preferences,
    permissions,
    connect,
    syncing,
    accountAdded,
    stayInTouch,
    ready
};

struct OnboardingSteps {
    static constexpr std::array<OnboardingStep, 8> allCases{
        OnboardingStep::welcome,     OnboardingStep::preferences, OnboardingStep::permissions,
        OnboardingStep::connect,     OnboardingStep::syncing,     OnboardingStep::accountAdded,
        OnboardingStep::stayInTouch, OnboardingStep::ready};

    static QString rawValue(OnboardingStep step);
    // None for a text that names no step.
    static std::optional<OnboardingStep> fromRawValue(const QString& raw);
    // Orders steps for the direction of a move; `connect` and `syncing` share one.
    static int progressPosition(OnboardingStep step);
    // "preferences" and "permissions" become `ready`; every other step stands.
    static OnboardingStep normalized(OnboardingStep step);
    // The tray label during onboarding: "3 steps remaining" at `welcome`,
    // "2 steps remaining" at `connect` and `syncing`, none elsewhere.
    static std::optional<QString> stepsRemainingText(OnboardingStep step);
};

enum class OnboardingLaunchReason { completed, newUser, resumed };

// The progress an earlier run left in the defaults. A version counts only
// when the stored value is a number with an exact integer value (a text "5"
// or 5.5 reads as none); a step only when its text names a step.
struct OnboardingStoredState {
    static constexpr const char* kCompletedVersionKey = "orvu.onboarding.completedVersion";
    static constexpr const char* kActiveVersionKey = "orvu.onboarding.activeVersion";
    static constexpr const char* kCurrentStepKey = "orvu.onboarding.currentStep";
    // Written by no version still around; every save and clear removes it.
    static constexpr const char* kLegacyPathKey = "orvu.onboarding.path";
    static constexpr const char* kFirstRunPreferencesPendingKey =
        "orvu.onboarding.firstRunPreferencesPending";

    std::optional<qint64> completedVersion;
    std::optional<qint64> activeVersion;
    std::optional<OnboardingStep> currentStep;

    static OnboardingStoredState read(const UserDefaults& defaults);
    bool operator==(const OnboardingStoredState&) const = default;
};

// The first-run onboarding's state machine: whether onboarding shows at
// launch and at which step, the current step, the stored progress that lets
// an interrupted onboarding resume after a restart, the end of onboarding per
// flow version, the pending first-run preferences, and the usage counts of
// the first step seen and of the welcome page's begin action.
//
// One per process, made at start-up. Every write to `defaults` happens before
// the call that makes it returns; each signal fires only when its value
// really changes. In demo mode onboarding never shows: the model starts not
// presented (reason `completed`) and writes nothing, so a later real run
// still starts at welcome.
//
//   OnboardingFlowModel model(defaults, 5, hasAccounts, &analytics, demo);
//   if (model.isPresented()) show(model.currentStep());
//
// Main thread only.
class OnboardingFlowModel : public QObject {
    Q_OBJECT
public:
    // `version` is at least 1 (a smaller one asserts in debug builds and counts
    // as 1 otherwise). `analytics` may be null (nothing is counted).
    OnboardingFlowModel(std::shared_ptr<UserDefaults> defaults, qint64 version,
                        bool hadAuthenticatedAccountAtLaunch, ProductAnalytics* analytics,
                        bool demoModeActive = false, QObject* parent = nullptr);
    ~OnboardingFlowModel() override;

    qint64 version() const { return m_version; }
    bool hadAuthenticatedAccountAtLaunch() const { return m_hadAuthenticatedAccountAtLaunch; }
    bool firstRunPreferencesPending() const { return m_firstRunPreferencesPending; }
    bool isPresented() const { return m_isPresented; }
    OnboardingStep currentStep() const { return m_currentStep; }
    bool lastMoveWasBackward() const { return m_lastMoveWasBackward; }
    OnboardingLaunchReason launchReason() const { return m_launchReason; }
    bool didCaptureLaunchTelemetry() const { return m_didCaptureLaunchTelemetry; }
    // `existingAccount` when an account was signed in at launch.
    OnboardingGoogleSignInMode googleSignInMode() const;
    ProductAnalytics* analytics() const { return m_analytics; }

    // Shows onboarding at `step` (the main window's ready step when the
    // first-run preferences are still owed).
    void present(OnboardingStep step);
    // A page transition inside a running onboarding.
    void move(OnboardingStep step);
    // The welcome page's begin action: counts welcome completed and connect
    // viewed, then moves to connect; nothing when already at connect.
    void begin();
    // Ends onboarding for this flow version.
    void complete();
    void clearFirstRunPreferencesPending();
    // The first step's `viewed` count, at most once per process.
    void captureLaunchTelemetry();

Q_SIGNALS:
    void firstRunPreferencesPendingChanged(bool pending);
    void isPresentedChanged(bool presented);
    void currentStepChanged(orvu::OnboardingStep step);
    void lastMoveWasBackwardChanged(bool backward);
    void launchReasonChanged(orvu::OnboardingLaunchReason reason);

private:
    void setFirstRunPreferencesPending(bool pending);
    void setPresented(bool presented);
    void setCurrentStep(OnboardingStep step);
    void setLastMoveWasBackward(bool backward);
    void record(OnboardingStep step, CounterEvent::OnboardingOutcome outcome);
    void saveProgress();
    void clearProgress();

    std::shared_ptr<UserDefaults> m_defaults;
    ProductAnalytics* m_analytics;
    qint64 m_version;
    bool m_hadAuthenticatedAccountAtLaunch;
    bool m_firstRunPreferencesPending = false;
    bool m_isPresented = false;
    OnboardingStep m_currentStep = OnboardingStep::welcome;
    bool m_lastMoveWasBackward = false;
    OnboardingLaunchReason m_launchReason = OnboardingLaunchReason::newUser;
    bool m_didCaptureLaunchTelemetry = false;
};

}  // namespace orvu
