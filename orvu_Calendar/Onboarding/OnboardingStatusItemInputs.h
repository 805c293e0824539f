#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include "orvu_Calendar/Runtime/StatusItemPolicy.h"

namespace orvu {

class OnboardingFlowModel;
class OnboardingPersonalizationSession;

// The onboarding's part of what the tray item shows: whether the flow is
// presented and the current step's "N steps remaining" text, and the
// personalisation session's tray choice and whether the tray can be
// previewed (the desktop shows a tray). A change of the session's choice or
// of its preview availability first gives a real first run the countdown
// (StatusItemPolicy::applyPreviewCountdownDefault), then every change of
// these inputs says `changed`, after which the tray re-reads its
// configuration.
//
// Made once the run's onboarding model and session exist; the policy, the
// model and the session outlive it. Main thread only.
//
//   inputs = std::make_unique<OnboardingStatusItemInputs>(model, session, policy);
//   connect(inputs.get(), &OnboardingStatusItemInputs::changed, &tray, &TrayStatusIcon::apply);
//   inputs->setTrayAvailable(QSystemTrayIcon::isSystemTrayAvailable());
class OnboardingStatusItemInputs : public QObject {
    Q_OBJECT
public:
    OnboardingStatusItemInputs(OnboardingFlowModel& model, OnboardingPersonalizationSession& session,
                               StatusItemPolicy& policy, QObject* parent = nullptr);

    // Whether the desktop shows a tray: the session's preview availability.
    // Called once the policy reads these inputs, since a change is followed.
    void setTrayAvailable(bool available);

    // Writes the onboarding's fields of `state`.
    void fill(StatusItemState& state) const;
    // The policy's turnOffSessionMenuBarExtra.
    void turnOffSessionMenuBarExtra();

Q_SIGNALS:
    void changed();

private:
    QPointer<OnboardingFlowModel> m_model;
    QPointer<OnboardingPersonalizationSession> m_session;
    StatusItemPolicy& m_policy;
};

}  // namespace orvu
