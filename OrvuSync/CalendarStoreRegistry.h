#pragma once

#include <memory>

namespace orvu {

class CalendarStore;
class Clock;
class UserDefaults;
class ModelContainer;

// The process-wide map from a container object to its one CalendarStore.
// Every component that asks while a container's store is alive gets that
// store (and so its one SyncActor); the store keeps its container alive and
// lives while anyone holds it, so a dropped store takes its actor's thread
// with it. A store belongs to the thread that first asked for it.
class CalendarStoreRegistry {
public:
    CalendarStoreRegistry() = delete;

    // The container's store, made on first request with `clock` and
    // `defaults` for its actor (the system clock and the standard defaults
    // when none are given; ignored when the store exists). Any thread.
    static std::shared_ptr<CalendarStore> storeFor(const std::shared_ptr<ModelContainer>& modelContainer,
                                                   std::shared_ptr<Clock> clock = nullptr,
                                                   std::shared_ptr<UserDefaults> defaults = nullptr);
};

}  // namespace orvu
