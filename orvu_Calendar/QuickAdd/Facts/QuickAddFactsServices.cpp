#include "orvu_Calendar/QuickAdd/Facts/QuickAddFactsServices.h"

#include "orvu_Calendar/QuickAdd/Facts/QuickAddMatching.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

namespace orvu {
namespace {

QCoro::Task<std::optional<GeoCoordinate>> positionOf(QPointer<TravelTimeService> travel, CancellationToken token) {
    if (!travel) co_return std::nullopt;
    co_return co_await travel->currentLocation(std::move(token));
}

}  // namespace

QuickAddFactsEngine::Services makeQuickAddFactsServices(std::shared_ptr<Clock> clock,
                                                        std::shared_ptr<PlaceSearch> places,
                                                        std::shared_ptr<TravelTimeService> travel,
                                                        QuickAddFactsEngine::ResolvePerson resolvePerson,
                                                        QuickAddFactsEngine::Candidates candidates) {
    if (!places) places = std::make_shared<NoMapService>();
    quickAddMatching::CurrentLocation here;
    if (travel)
        here = [travel](CancellationToken token) {
            return positionOf(QPointer<TravelTimeService>(travel.get()), std::move(token));
        };
    QuickAddFactsEngine::Services services;
    services.clock = clock;
    services.findPlace = [clock, places, here](QString text, CancellationToken token) {
        return quickAddMatching::findPlace(std::move(text), clock, places, here, std::move(token));
    };
    services.resolvePerson = std::move(resolvePerson);
    services.candidates = std::move(candidates);
    return services;
}

}  // namespace orvu
