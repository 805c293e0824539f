#include "OrvuSync/CalendarStoreRegistry.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "OrvuSync/CalendarStore.h"

namespace orvu {

std::shared_ptr<CalendarStore> CalendarStoreRegistry::storeFor(
    const std::shared_ptr<ModelContainer>& modelContainer) {
    if (!modelContainer) throw std::invalid_argument("CalendarStoreRegistry::storeFor needs a container");
    // Never destroyed: stores live until the process ends.
    static auto* const mutex = new std::mutex;
    static auto* const stores = new std::map<const ModelContainer*, std::shared_ptr<CalendarStore>>;
    std::lock_guard lock(*mutex);
    auto& store = (*stores)[modelContainer.get()];
    if (!store) store = std::make_shared<CalendarStore>(modelContainer);
    return store;
}

}  // namespace orvu
