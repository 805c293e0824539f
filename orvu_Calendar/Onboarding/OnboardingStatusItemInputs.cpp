/*
 * Joins the onboarding model and session to the tray's state in both directions. Their change
 * signals end in one `changed`, while fill() reads the current values on demand, so no copy is
 * kept here that could go stale.
 */
#include "orvu_Calendar/Onboarding/OnboardingStatusItemInputs.h"

#include "orvu_Calendar/Onboarding/OnboardingFlowModel.h"
#include "orvu_Calendar/Onboarding/OnboardingPersonalizationSession.h"

namespace orvu {

OnboardingStatusItemInputs::OnboardingStatusItemInputs(OnboardingFlowModel& model,
                                                       OnboardingPersonalizationSession& session,
                                                       StatusItemPolicy& policy, QObject* parent)
    : QObject(parent), m_model(&model), m_session(&session), m_policy(policy) {
    connect(&model, &OnboardingFlowModel::isPresentedChanged, this, &OnboardingStatusItemInputs::changed);
    connect(&model, &OnboardingFlowModel::currentStepChanged, this, &OnboardingStatusItemInputs::changed);
    // The policy runs before `changed` goes out, because a directly connected slot reads its
    // configuration inside the emit and would otherwise miss the countdown default.
    const auto choiceChanged = [this] {
        m_policy.applyPreviewCountdownDefault();
        Q_EMIT changed();
    };
    connect(&session, &OnboardingPersonalizationSession::showMenuBarExtraChanged, this, choiceChanged);
    connect(&session, &OnboardingPersonalizationSession::menuBarPreviewAvailableChanged, this, choiceChanged);
}

void OnboardingStatusItemInputs::setTrayAvailable(bool available) {
    if (m_session) m_session->setMenuBarPreviewAvailable(available);
}

// A model or session that is already gone leaves its fields as the caller passed them, so `state`
// must arrive with usable values.
void OnboardingStatusItemInputs::fill(StatusItemState& state) const {
    if (m_model) {
        state.onboardingPresented = m_model->isPresented();
        state.currentStepPreviewText = OnboardingSteps::stepsRemainingText(m_model->currentStep());
    }
    if (m_session) {
        state.sessionShowsMenuBarExtra = m_session->showMenuBarExtra();
        state.sessionMenuBarPreviewAvailable = m_session->menuBarPreviewAvailable();
    }
}

void OnboardingStatusItemInputs::turnOffSessionMenuBarExtra() {
    if (m_session) m_session->setShowMenuBarExtra(false);
}

}  // namespace orvu
