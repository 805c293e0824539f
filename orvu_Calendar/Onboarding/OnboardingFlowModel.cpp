#include "orvu_Calendar/Onboarding/OnboardingFlowModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <cmath>
#include <limits>

#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

QString key(const char* name) {
    return QString::fromLatin1(name);
}

// A number whose value is an integer; a bool, a text or a fraction is none.
std::optional<qint64> storedInteger(const UserDefaults& defaults, const char* name) {
    const QVariant value = defaults.object(key(name));
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            return value.toLongLong();
        case QMetaType::ULongLong: {
            const qulonglong raw = value.toULongLong();
            if (raw > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) return std::nullopt;
            return static_cast<qint64>(raw);
        }
        case QMetaType::Double:
        case QMetaType::Float: {
            const double raw = value.toDouble();
            // 2^63 itself is out of range; anything below converts exactly.
            if (!std::isfinite(raw) || raw != std::trunc(raw) || raw < -9.223372036854775808e18 ||
                raw >= 9.223372036854775808e18)
                return std::nullopt;
            return static_cast<qint64>(raw);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

QString OnboardingSteps::rawValue(OnboardingStep step) {
    switch (step) {
        case OnboardingStep::welcome:
            return QStringLiteral("welcome");
        case OnboardingStep::preferences:
            return QStringLiteral("preferences");
        case OnboardingStep::permissions:
            return QStringLiteral("permissions");
        case OnboardingStep::connect:
            return QStringLiteral("connect");
        case OnboardingStep::syncing:
            return QStringLiteral("syncing");
        case OnboardingStep::accountAdded:
            return QStringLiteral("accountAdded");
        case OnboardingStep::stayInTouch:
            return QStringLiteral("stayInTouch");
        case OnboardingStep::ready:
            return QStringLiteral("ready");
    }
    return QStringLiteral("welcome");
}

std::optional<OnboardingStep> OnboardingSteps::fromRawValue(const QString& raw) {
    for (const OnboardingStep step : allCases)
        if (rawValue(step) == raw) return step;
    return std::nullopt;
}

int OnboardingSteps::progressPosition(OnboardingStep step) {
    switch (normalized(step)) {
        case OnboardingStep::welcome:
            return 0;
        case OnboardingStep::connect:
        case OnboardingStep::syncing:
            return 1;
        case OnboardingStep::accountAdded:
            return 2;
        case OnboardingStep::stayInTouch:
            return 3;
        case OnboardingStep::preferences:
        case OnboardingStep::permissions:
        case OnboardingStep::ready:
            return 4;
    }
    return 0;
}

OnboardingStep OnboardingSteps::normalized(OnboardingStep step) {
    if (step == OnboardingStep::preferences || step == OnboardingStep::permissions)
        return OnboardingStep::ready;
    return step;
}

std::optional<QString> OnboardingSteps::stepsRemainingText(OnboardingStep step) {
    int count = 0;
    switch (step) {
        case OnboardingStep::welcome:
            count = 3;
            break;
        case OnboardingStep::connect:
        case OnboardingStep::syncing:
            count = 2;
            break;
        default:
            return std::nullopt;
    }
    return QCoreApplication::translate("Onboarding", "%n steps remaining", nullptr, count);
}

OnboardingStoredState OnboardingStoredState::read(const UserDefaults& defaults) {
    OnboardingStoredState state;
    state.completedVersion = storedInteger(defaults, kCompletedVersionKey);
    state.activeVersion = storedInteger(defaults, kActiveVersionKey);
    if (const std::optional<QString> step = defaults.string(key(kCurrentStepKey)))
        state.currentStep = OnboardingSteps::fromRawValue(*step);
    return state;
}

OnboardingFlowModel::OnboardingFlowModel(std::shared_ptr<UserDefaults> defaults, qint64 version,
                                         bool hadAuthenticatedAccountAtLaunch, ProductAnalytics* analytics,
                                         bool demoModeActive, QObject* parent)
    : QObject(parent),
      m_defaults(std::move(defaults)),
      m_analytics(analytics),
      m_version(version),
      m_hadAuthenticatedAccountAtLaunch(hadAuthenticatedAccountAtLaunch) {
    Q_ASSERT_X(version >= 1, "OnboardingFlowModel", "the flow version is at least 1");
    if (m_version < 1) m_version = 1;

    if (demoModeActive) {
        m_isPresented = false;
        m_launchReason = OnboardingLaunchReason::completed;
        return;
    }

    m_firstRunPreferencesPending =
        m_defaults->boolean(key(OnboardingStoredState::kFirstRunPreferencesPendingKey)).value_or(false);
    const OnboardingStoredState stored = OnboardingStoredState::read(*m_defaults);
    if (stored.completedVersion &&
        (*stored.completedVersion >= m_version || (m_version == 5 && *stored.completedVersion >= 4))) {
        m_isPresented = false;
        m_currentStep = OnboardingStep::welcome;
        m_launchReason = OnboardingLaunchReason::completed;
        clearProgress();
        return;
    }

    m_isPresented = true;
    if (stored.activeVersion == m_version) {
        OnboardingStep step =
            OnboardingSteps::normalized(stored.currentStep.value_or(OnboardingStep::welcome));
        if (step == OnboardingStep::syncing && !m_hadAuthenticatedAccountAtLaunch)
            step = OnboardingStep::connect;
        m_currentStep = step;
        m_launchReason = OnboardingLaunchReason::resumed;
    } else {
        m_currentStep = OnboardingStep::welcome;
        m_launchReason = OnboardingLaunchReason::newUser;
    }
    saveProgress();
}

OnboardingFlowModel::~OnboardingFlowModel() = default;

OnboardingGoogleSignInMode OnboardingFlowModel::googleSignInMode() const {
    return m_hadAuthenticatedAccountAtLaunch ? OnboardingGoogleSignInMode::existingAccount
                                             : OnboardingGoogleSignInMode::live;
}

void OnboardingFlowModel::present(OnboardingStep step) {
    setLastMoveWasBackward(false);
    setPresented(true);
    setCurrentStep(OnboardingSteps::normalized(step));
    saveProgress();
}

void OnboardingFlowModel::move(OnboardingStep step) {
    const OnboardingStep target = OnboardingSteps::normalized(step);
    setLastMoveWasBackward(OnboardingSteps::progressPosition(target) <
                           OnboardingSteps::progressPosition(m_currentStep));
    setCurrentStep(target);
    saveProgress();
}

void OnboardingFlowModel::begin() {
    if (m_currentStep == OnboardingStep::connect) return;
    record(m_currentStep, CounterEvent::OnboardingOutcome::completed);
    record(OnboardingStep::connect, CounterEvent::OnboardingOutcome::viewed);
    move(OnboardingStep::connect);
}

void OnboardingFlowModel::complete() {
    setPresented(false);
    m_defaults->set(key(OnboardingStoredState::kCompletedVersionKey), QVariant::fromValue<qint64>(m_version));
    clearProgress();
}

void OnboardingFlowModel::clearFirstRunPreferencesPending() {
    setFirstRunPreferencesPending(false);
    m_defaults->set(key(OnboardingStoredState::kFirstRunPreferencesPendingKey), false);
}

void OnboardingFlowModel::captureLaunchTelemetry() {
    if (m_didCaptureLaunchTelemetry) return;
    m_didCaptureLaunchTelemetry = true;
    record(m_currentStep, CounterEvent::OnboardingOutcome::viewed);
}

void OnboardingFlowModel::setFirstRunPreferencesPending(bool pending) {
    if (pending == m_firstRunPreferencesPending) return;
    m_firstRunPreferencesPending = pending;
    Q_EMIT firstRunPreferencesPendingChanged(pending);
}

void OnboardingFlowModel::setPresented(bool presented) {
    if (presented == m_isPresented) return;
    m_isPresented = presented;
    Q_EMIT isPresentedChanged(presented);
}

void OnboardingFlowModel::setCurrentStep(OnboardingStep step) {
    if (step == m_currentStep) return;
    m_currentStep = step;
    Q_EMIT currentStepChanged(step);
}

void OnboardingFlowModel::setLastMoveWasBackward(bool backward) {
    if (backward == m_lastMoveWasBackward) return;
    m_lastMoveWasBackward = backward;
    Q_EMIT lastMoveWasBackwardChanged(backward);
}

void OnboardingFlowModel::record(OnboardingStep step, CounterEvent::OnboardingOutcome outcome) {
    if (m_analytics)
        m_analytics->record(
            CounterEvent::onboardingStep(OnboardingSteps::rawValue(step), m_version, outcome));
}

void OnboardingFlowModel::saveProgress() {
    if (!m_isPresented) return;
    m_defaults->set(key(OnboardingStoredState::kActiveVersionKey), QVariant::fromValue<qint64>(m_version));
    m_defaults->set(key(OnboardingStoredState::kCurrentStepKey), OnboardingSteps::rawValue(m_currentStep));
    m_defaults->remove(key(OnboardingStoredState::kLegacyPathKey));
}

void OnboardingFlowModel::clearProgress() {
    m_defaults->remove(key(OnboardingStoredState::kActiveVersionKey));
    m_defaults->remove(key(OnboardingStoredState::kCurrentStepKey));
    m_defaults->remove(key(OnboardingStoredState::kLegacyPathKey));
}

}  // namespace orvu
