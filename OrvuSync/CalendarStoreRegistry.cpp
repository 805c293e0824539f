#include "OrvuSync/CalendarStoreRegistry.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "OrvuSync/CalendarStore.h"

namespace orvu {

std::shared_ptr<CalendarStore> CalendarStoreRegistry::storeFor(
    const std::shared_ptr<ModelContainer>& modelContainer, std::shared_ptr<Clock> clock,
    std::shared_ptr<UserDefaults> defaults) {
    if (!modelContainer) throw std::invalid_argument("CalendarStoreRegistry::storeFor needs a container");
    // Never destroyed, so a store may outlive static destruction.
    static auto* const mutex = new std::mutex;
    static auto* const stores = new std::map<const ModelContainer*, std::weak_ptr<CalendarStore>>;
    std::lock_guard lock(*mutex);
    std::erase_if(*stores, [](const auto& entry) { return entry.second.expired(); });
    auto& entry = (*stores)[modelContainer.get()];
    if (auto store = entry.lock()) return store;
    auto store = std::make_shared<CalendarStore>(modelContainer, std::move(clock), std::move(defaults));
    entry = store;
    return store;
}

}  // namespace orvu
