#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/QuickAdd/TravelTime/RouteProvider.h"

namespace orvu::test {

// Scripted directions on the manual clock: the route (or a failure) after
// a delay, run to its end once started. Header only.
class FakeRouteProvider : public RouteProvider {
public:
    explicit FakeRouteProvider(std::shared_ptr<ManualClock> clock) : m_clock(std::move(clock)) {}

    std::optional<Route> route = Route{900, 12000};
    std::chrono::milliseconds delay{0};
    bool fails = false;
    int requests = 0;

    bool isAvailable() const override { return true; }
    QCoro::Task<std::optional<Route>> firstRoute(GeoCoordinate, MapItem, CancellationToken) override {
        ++requests;
        const auto clock = m_clock;
        const auto wait = delay;
        const bool failing = fails;
        const std::optional<Route> answer = route;
        co_await clock->sleep(wait);
        if (failing) throw std::runtime_error("no directions");
        co_return answer;
    }

private:
    std::shared_ptr<ManualClock> m_clock;
};

}  // namespace orvu::test
