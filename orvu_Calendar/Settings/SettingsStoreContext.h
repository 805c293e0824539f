#pragma once

#include <functional>
#include <memory>

namespace orvu {

class ModelContainer;
class ModelContext;

// A pane's own context over the store open at the moment: made when first
// asked, made again when another store is open, none while none is. Rows
// read through the old context are the caller's to drop before it goes:
// `beforeReplace` runs first. Main thread only.
class SettingsStoreContext {
public:
    using Source = std::function<std::shared_ptr<ModelContainer>()>;

    SettingsStoreContext() = default;
    SettingsStoreContext(Source source, std::function<void()> beforeReplace);
    ~SettingsStoreContext();
    SettingsStoreContext(const SettingsStoreContext&) = delete;
    SettingsStoreContext& operator=(const SettingsStoreContext&) = delete;

    // The context over the store the source gives now (null without one).
    ModelContext* current();
    // Lets the context and its store go.
    void reset();

private:
    Source m_source;
    std::function<void()> m_beforeReplace;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
};

}  // namespace orvu
