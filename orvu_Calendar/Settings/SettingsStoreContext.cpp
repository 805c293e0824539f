/*
 * Keeps one ModelContext matched to the container the source returns, comparing the two on each
 * call of current() and rebuilding only when they differ.
 */
#include "orvu_Calendar/Settings/SettingsStoreContext.h"

#include "OrvuPersistence/ModelContainer.h"

namespace orvu {

SettingsStoreContext::SettingsStoreContext(Source source, std::function<void()> beforeReplace,
                                           const char* logCategory, std::shared_ptr<Clock> clock,
                                           std::function<void()> reload)
    : m_source(std::move(source)),
      m_beforeReplace(std::move(beforeReplace)),
      m_reads(logCategory, std::move(clock), std::move(reload)) {}

SettingsStoreContext::~SettingsStoreContext() = default;

ModelContext* SettingsStoreContext::current() {
    std::shared_ptr<ModelContainer> container = m_source ? m_source() : nullptr;
    if (container != m_container) {
        // Runs while the old context still exists, so the caller can drop its rows first.
        if (m_beforeReplace) m_beforeReplace();
        m_context.reset();
        m_container = std::move(container);
        if (m_container) m_context = std::make_unique<ModelContext>(m_container);
    }
    return m_context.get();
}

void SettingsStoreContext::reset() {
    // m_beforeReplace is not called here, so rows read through this context must be dropped before
    // reset().
    m_context.reset();
    m_container.reset();
}

}  // namespace orvu
