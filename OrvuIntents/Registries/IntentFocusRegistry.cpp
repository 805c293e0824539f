#include "OrvuIntents/Registries/IntentFocusRegistry.h"

#include <utility>

namespace orvu {

IntentFocusRegistry& IntentFocusRegistry::shared() {
    static IntentFocusRegistry registry;
    return registry;
}

IntentFocusRegistry::StartManualFocus IntentFocusRegistry::startManualFocus() const {
    const std::lock_guard guard(m_lock);
    return m_storage;
}

void IntentFocusRegistry::setStartManualFocus(StartManualFocus starter) {
    {
        const std::lock_guard guard(m_lock);
        std::swap(m_storage, starter);
    }
    // `starter` now holds the previous function, destroyed here, outside the lock.
}

}  // namespace orvu
