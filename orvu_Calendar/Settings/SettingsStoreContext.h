#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarStoreRead.h"

namespace orvu {

class ModelContainer;

// A pane's own context over the store open at the moment: made when first
// asked, made again when another store is open, none while none is. Rows
// read through the old context are the caller's to drop before it goes:
// `beforeReplace` runs first.
//
// The pane's lists are read with read(), as the sidebar reads
// (SidebarStoreRead): a read that throws is a failure, never an empty list.
// The rows read last stay, the error goes to the log, readFailed() turns
// true until a read succeeds, and `reload` runs once more after
// SidebarStoreRead::kRetryDelay on `clock` (no timed retry without a clock);
// the pane's own triggers read again as well. Main thread only.
//
//   SettingsStoreContext store(container, [this] { m_rows.clear(); }, "Settings", clock, [this] { load(); });
//   store.read("The task lists", byTitle, m_rows);  // false: m_rows kept
class SettingsStoreContext {
public:
    using Source = std::function<std::shared_ptr<ModelContainer>()>;

    SettingsStoreContext() = default;
    SettingsStoreContext(Source source, std::function<void()> beforeReplace, const char* logCategory = "Settings",
                         std::shared_ptr<Clock> clock = nullptr, std::function<void()> reload = {});
    ~SettingsStoreContext();
    SettingsStoreContext(const SettingsStoreContext&) = delete;
    SettingsStoreContext& operator=(const SettingsStoreContext&) = delete;

    // The context over the store the source gives now (null without one).
    ModelContext* current();
    // Lets the context and its store go.
    void reset();

    // Reads every `Record` in `order` into `rows`; `what` names them in the
    // log. Without a store there is nothing to list: `rows` empties. False
    // when the read failed, `rows` then as they were.
    template <class Record>
    bool read(const char* what, const FetchDescriptor& order, std::vector<std::shared_ptr<Record>>& rows) {
        ModelContext* context = current();
        if (!context) {
            rows.clear();
            m_reads.recordSuccess();
            return true;
        }
        return m_reads.attempt(what, [&] { rows = context->fetch<Record>(order); });
    }
    // The last read failed: the rows are those of an earlier one (or none).
    bool readFailed() const { return m_reads.failed(); }

private:
    Source m_source;
    std::function<void()> m_beforeReplace;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
    SidebarStoreRead m_reads{"Settings", nullptr, {}};
};

}  // namespace orvu
