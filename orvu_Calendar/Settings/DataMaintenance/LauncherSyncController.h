#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceOperation.h"

namespace orvu {

// What the launcher menu's sync item reads from the data-maintenance controller.
class LauncherSyncController {
public:
    virtual ~LauncherSyncController() = default;
    virtual std::optional<DataMaintenanceOperation> activeOperation() const = 0;
    // The sync service syncs, loads history or syncs a date range.
    virtual bool isSyncServiceBusy() const = 0;
    // An operation may start now: store ready, no onboarding, accounts, online, nothing running.
    virtual bool isAvailable() const = 0;
    // Runs "sync now"; `finished` runs once it ended, with the controller's
    // error message (empty on success); never once the controller is gone.
    virtual void performSyncNow(std::function<void(const QString& errorMessage)> finished) = 0;
};

}  // namespace orvu
