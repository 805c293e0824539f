#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The sync engine as the data-maintenance controller uses it: three flags,
// the last successful sync and the four operations. Each operation refuses
// (throws DataMaintenanceSyncError) or fails (throws the engine's error);
// the progress callback receives fractions on the main thread. Main thread only.
class DataMaintenanceServicing {
public:
    using Progress = std::function<void(double fraction)>;

    virtual ~DataMaintenanceServicing() = default;

    // The engine has a calendar store to work on.
    virtual bool isConfigured() const = 0;
    virtual bool hasAccounts() const = 0;
    // A sync cycle, a history load or a date-range sync runs.
    virtual bool isBusy() const = 0;
    virtual std::optional<Date> lastSuccessfulSyncDate() const = 0;

    virtual QCoro::Task<void> syncNow(Progress progress) = 0;
    virtual QCoro::Task<void> reloadEventHistory(Progress progress) = 0;
    virtual QCoro::Task<void> rebuildLocalCalendarCache(Progress progress) = 0;
    virtual QCoro::Task<void> forceResyncAllCalendars(Progress progress) = 0;
};

}  // namespace orvu
