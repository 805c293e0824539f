#pragma once

#include <memory>

namespace orvu {

class CalendarStore;
class ModelContainer;

// The process-wide map from a container object to its one CalendarStore.
// A store, once made, stays for the life of the process (the map only grows
// and keeps its container alive, so a container's address is never reused
// for another). A store belongs to the thread that first asked for it.
class CalendarStoreRegistry {
public:
    CalendarStoreRegistry() = delete;

    // The container's store, made on first request. Any thread.
    static std::shared_ptr<CalendarStore> storeFor(const std::shared_ptr<ModelContainer>& modelContainer);
};

}  // namespace orvu
