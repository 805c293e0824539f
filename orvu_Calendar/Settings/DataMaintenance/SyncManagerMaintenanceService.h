#pragma once

#include <QtCore/QPointer>

#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceServicing.h"

namespace orvu {

class DataMaintenanceController;

// The sync manager as the data-maintenance controller's engine. Holds the
// manager weakly: once it is gone the engine is unconfigured and idle, and
// an operation refuses as not configured. Main thread only.
class SyncManagerMaintenanceService : public DataMaintenanceServicing {
public:
    explicit SyncManagerMaintenanceService(SyncManager* manager);

    // Makes `manager` the controller's engine: the controller follows the
    // manager's busy flags and store, takes its last successful sync and
    // reads its snapshots. Calling it again for the same pair adds nothing.
    static void connect(DataMaintenanceController& controller, SyncManager& manager);

    bool isConfigured() const override;
    bool hasAccounts() const override;
    bool isBusy() const override;
    std::optional<Date> lastSuccessfulSyncDate() const override;

    QCoro::Task<void> syncNow(Progress progress) override;
    QCoro::Task<void> reloadEventHistory(Progress progress) override;
    QCoro::Task<void> rebuildLocalCalendarCache(Progress progress) override;
    QCoro::Task<void> forceResyncAllCalendars(Progress progress) override;

private:
    SyncManager& manager() const;
    QPointer<SyncManager> m_manager;
};

}  // namespace orvu
