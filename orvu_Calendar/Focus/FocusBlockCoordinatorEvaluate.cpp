// Placeholder until the evaluation lands; replaced as a whole.
#include <qcoro/qcorotask.h>

#include "OrvuFoundation/Async/WallClockDeadline.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"

namespace orvu {

void FocusBlockCoordinator::evaluate(Trigger) {}
void FocusBlockCoordinator::scheduleEvaluation(Trigger) {}
void FocusBlockCoordinator::apply(const FocusBlockReading&, const FocusTimeRange&, Trigger, Date) {}
void FocusBlockCoordinator::reconcilePrompt(const std::vector<FocusBlockSnapshot>&, Date) {}
void FocusBlockCoordinator::scheduleWakeTimer(const std::vector<FocusBlockSnapshot>&, Date) {}
void FocusBlockCoordinator::planNotifications(const FocusBlockReading&, bool, Date) {}
std::optional<Date> FocusBlockCoordinator::wakeInstant() const {
    return m_wakeTimer->instant();
}

}  // namespace orvu
