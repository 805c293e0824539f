#include "orvu_Calendar/Notifications/TravelLocationAccess.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TravelTimePreferences.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

namespace orvu {

namespace {

LocationAccess::Status accessStatus(LocationAuthorization status) {
    switch (status) {
        case LocationAuthorization::notDetermined:
            return LocationAccess::Status::notDetermined;
        case LocationAuthorization::restricted:
            return LocationAccess::Status::restricted;
        case LocationAuthorization::denied:
            return LocationAccess::Status::denied;
        case LocationAuthorization::authorizedAlways:
            return LocationAccess::Status::authorizedAlways;
        case LocationAuthorization::authorizedWhenInUse:
            return LocationAccess::Status::authorizedWhenInUse;
    }
    return LocationAccess::Status::restricted;
}

}  // namespace

TravelLocationAccess::TravelLocationAccess(std::shared_ptr<TravelTimeService> travel)
    : m_travel(std::move(travel)) {}

LocationAccess::Status TravelLocationAccess::status() const {
    return m_travel ? accessStatus(m_travel->authorizationStatus()) : LocationAccess::status();
}

bool TravelLocationAccess::isAvailable() const {
    return m_travel && m_travel->locationProvider().servicesEnabled();
}

QCoro::Task<LocationAccess::Status> TravelLocationAccess::requestAccess() {
    const std::shared_ptr<TravelTimeService> travel = m_travel;
    if (!travel) co_return LocationAccess::status();
    co_return accessStatus(co_await travel->requestAuthorizationIfNeeded());
}

QCoro::Task<void> TravelLocationAccess::refreshTravelOfWrittenEvent(
    std::shared_ptr<TravelTimeService> travel, std::shared_ptr<NotificationService> notifications,
    std::shared_ptr<UserDefaults> defaults, std::shared_ptr<Event> event,
    std::shared_ptr<ModelContext> context) {
    if (!travel || !notifications || !defaults || !event || !context) co_return;
    if (!TravelTimePreferences::isEnabled(*defaults) ||
        travel->authorizationStatus() != LocationAuthorization::authorizedAlways)
        co_return;
    const std::optional<QString> place = event->location();
    if (!place || place->trimmed().isEmpty()) co_return;
    bool resolves = false;
    try {
        resolves = co_await travel->canResolveDestination(place);
    } catch (const std::exception&) {
        co_return;
    }
    if (!resolves) co_return;
    co_await notifications->refreshTravel(std::move(event), std::move(context));
}

}  // namespace orvu
