#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <exception>
#include <optional>
#include <stdexcept>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/InitialSyncOutcome.h"

namespace orvu {

class Clock;
class SyncManager;

// The onboarding's first sync ran, but no cycle finished after it was asked for
// and no error says why.
class OnboardingSyncError : public std::runtime_error {
public:
    enum class Case { noCompletedCycle };
    explicit OnboardingSyncError(Case which);
    Case which() const { return m_case; }

private:
    Case m_case;
};

// Whether the first sync counts, from what the manager recorded: a cycle whose
// last-sync date is no earlier than 0.1 s before `requestTime` completed after
// the request; it succeeds without an error, or with one when a summary exists
// whose initial-sync outcome is complete or partial. Otherwise the recorded
// error, else OnboardingSyncError. Returns the error to throw, or none. Pure.
std::exception_ptr firstSyncFailure(Date requestTime, std::optional<Date> lastSyncDate,
                                    const std::optional<AppError>& lastSyncError,
                                    std::optional<InitialSyncOutcome> outcome);

// Runs one ordinary cycle for the onboarding flow and decides whether it
// counts as its first successful sync; throws what firstSyncFailure() gives.
// A cycle (or history load) the manager runs when asked is waited for
// first, so the flow's own cycle is not turned away as a busy one.
// The outcome is read from the manager's repository's last summary, so there
// is none while no repository is attached. A manager that goes while the
// cycle runs leaves a first sync that did not finish (OnboardingSyncError);
// nothing of it is read then. Main thread.
QCoro::Task<void> runFirstSyncForOnboarding(QPointer<SyncManager> manager, std::shared_ptr<Clock> clock);

}  // namespace orvu
