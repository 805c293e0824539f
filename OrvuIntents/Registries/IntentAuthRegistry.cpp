#include "OrvuIntents/Registries/IntentAuthRegistry.h"

#include <utility>

namespace orvu {

IntentAuthRegistry& IntentAuthRegistry::shared() {
    static IntentAuthRegistry registry;
    return registry;
}

std::shared_ptr<IntentAuthProviding> IntentAuthRegistry::provider() const {
    const std::lock_guard guard(m_lock);
    return m_storage;
}

void IntentAuthRegistry::setProvider(std::shared_ptr<IntentAuthProviding> provider) {
    {
        const std::lock_guard guard(m_lock);
        std::swap(m_storage, provider);
    }
    // `provider` now holds the previous one, released here, outside the lock.
}

}  // namespace orvu
