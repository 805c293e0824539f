// Placeholder until the block commands land; replaced as a whole.
#include <qcoro/qcorotask.h>

#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"

namespace orvu {

void FocusBlockCoordinator::handle(const QString&, const QString&) {}
bool FocusBlockCoordinator::extendBlockEvent(const FocusBlockSession&, Date) {
    return false;
}
void FocusBlockCoordinator::endBlockEarly() {}
void FocusBlockCoordinator::markRunningBlockDone() {}
void FocusBlockCoordinator::confirmSwitch() {}
void FocusBlockCoordinator::declineSwitch() {}
void FocusBlockCoordinator::acceptFreeRest() {}
void FocusBlockCoordinator::dismissFreeRest() {}
void FocusBlockCoordinator::markTaskDone(const FocusBlockSnapshot&) {}
void FocusBlockCoordinator::startBlock(const Event&, const std::optional<QString>&,
                                       const std::optional<QString>&) {}
QCoro::Task<std::optional<FocusBlockEvents::Conflict>> FocusBlockCoordinator::extensionConflict(int) {
    co_return std::nullopt;
}
void FocusBlockCoordinator::extensionConflict(int,
                                              std::function<void(std::optional<PomodoroNextEvent>)> done) {
    done(std::nullopt);
}

}  // namespace orvu
