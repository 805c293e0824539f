#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "orvu_Calendar/Notifications/LocationAccess.h"

namespace orvu {

class Event;
class ModelContext;
class NotificationService;
class TravelTimeService;
class UserDefaults;

// Location access as the application's one travel-time service holds it:
// the status of its position source, offered where the desktop has a
// position service, asked through its requestAuthorizationIfNeeded. Main
// thread only.
class TravelLocationAccess : public LocationAccess {
public:
    explicit TravelLocationAccess(std::shared_ptr<TravelTimeService> travel);

    Status status() const override;
    bool isAvailable() const override;
    QCoro::Task<Status> requestAccess() override;

    // Brings the travel block of an event just written (saved, imported,
    // pasted) up to date: only while travel time is on in `defaults`, access
    // is "authorised always" and the event's place resolves to one specific
    // place. Never throws; the services are kept alive for the wait.
    static QCoro::Task<void> refreshTravelOfWrittenEvent(std::shared_ptr<TravelTimeService> travel,
                                                         std::shared_ptr<NotificationService> notifications,
                                                         std::shared_ptr<UserDefaults> defaults,
                                                         std::shared_ptr<Event> event,
                                                         std::shared_ptr<ModelContext> context);

private:
    std::shared_ptr<TravelTimeService> m_travel;
};

}  // namespace orvu
