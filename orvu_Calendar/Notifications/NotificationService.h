#pragma once

#include <QCoro/QCoroTask>
#include <memory>

namespace orvu {

class Event;
class ModelContext;

// The application's local notifications. This build plans no travel
// reminders yet, so refreshing one event's travel block and reminder after
// an edit does nothing. Main thread only.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    // Brings the travel block and travel reminder of `event` (a record of
    // `context`) up to date. Never throws.
    virtual QCoro::Task<void> refreshTravel(std::shared_ptr<Event> event, std::shared_ptr<ModelContext> context);
};

}  // namespace orvu
