#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <memory>

#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu {

class SerialQueue;

// The state the operations of OrvuScripting share: the environment given at
// construction and the configuration installed by configure(). Operations
// take it by shared pointer, so it outlives any call that is suspended.
struct OrvuScripting::Shared {
    Environment environment;
    Configuration configuration;
    // Reads the address book's own card for the first name; made on first use.
    std::shared_ptr<SerialQueue> ownerNameReader;

    bool isConfigured() const;
};

// Asks `manager` for an ordinary sync cycle and waits for it; nothing once the
// manager is gone.
QCoro::Task<void> requestSyncOf(QPointer<SyncManager> manager);
// The store wait of OrvuScripting::waitForStore over `shared`.
QCoro::Task<std::shared_ptr<ModelContainer>> waitForStoreOf(std::shared_ptr<OrvuScripting::Shared> shared,
                                                            Clock::Duration timeout);

}  // namespace orvu
