#include "orvu_Calendar/Notifications/NotificationService.h"

namespace orvu {

QCoro::Task<void> NotificationService::refreshTravel(std::shared_ptr<Event> event,
                                                     std::shared_ptr<ModelContext> context) {
    Q_UNUSED(event);
    Q_UNUSED(context);
    co_return;
}

}  // namespace orvu
