/*
 * Lets the data-maintenance controller work on a SyncManager by passing its questions and
 * operations on. The static connect() joins the two, and from then on the controller reaches the
 * manager through this service's weak pointer. The const questions answer false or an empty date
 * once the manager is gone, while the four operations go through manager(), which throws instead.
 */
#include "orvu_Calendar/Settings/DataMaintenance/SyncManagerMaintenanceService.h"

#include "OrvuSync/DataMaintenanceSyncError.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"

namespace orvu {

SyncManagerMaintenanceService::SyncManagerMaintenanceService(SyncManager* manager) : m_manager(manager) {}

void SyncManagerMaintenanceService::connect(DataMaintenanceController& controller, SyncManager& manager) {
    // The service goes in before the signals are joined and the snapshots are read, so this engine
    // is already in place when either reaches the controller.
    controller.setService(std::make_shared<SyncManagerMaintenanceService>(&manager));
    // Qt can spot a duplicate connection only because the receiver is a member function; a lambda
    // here would defeat Qt::UniqueConnection.
    for (const auto signal : {&SyncManager::isSyncingChanged, &SyncManager::isLoadingHistoryChanged,
                              &SyncManager::isSyncingDateRangeChanged, &SyncManager::repositoryChanged})
        QObject::connect(&manager, signal, &controller, &DataMaintenanceController::engineStateDidChange,
                         Qt::UniqueConnection);
    controller.setLastSuccessfulSync(manager.lastSuccessfulSyncDate());
    controller.refreshSnapshots();
}

bool SyncManagerMaintenanceService::isConfigured() const {
    return m_manager && m_manager->hasRepository();
}

bool SyncManagerMaintenanceService::hasAccounts() const {
    return m_manager && m_manager->hasAccounts();
}

bool SyncManagerMaintenanceService::isBusy() const {
    return m_manager && m_manager->isBusy();
}

std::optional<Date> SyncManagerMaintenanceService::lastSuccessfulSyncDate() const {
    return m_manager ? m_manager->lastSuccessfulSyncDate() : std::nullopt;
}

SyncManager& SyncManagerMaintenanceService::manager() const {
    // The callers are coroutines, so the exception is kept in their task and surfaces where that
    // task is awaited.
    if (!m_manager) throw DataMaintenanceSyncError(DataMaintenanceSyncError::Case::notConfigured);
    return *m_manager;
}

QCoro::Task<void> SyncManagerMaintenanceService::syncNow(Progress progress) {
    co_await manager().syncNow(std::move(progress));
}

QCoro::Task<void> SyncManagerMaintenanceService::reloadEventHistory(Progress progress) {
    co_await manager().reloadEventHistory(std::move(progress));
}

QCoro::Task<void> SyncManagerMaintenanceService::rebuildLocalCalendarCache(Progress progress) {
    co_await manager().rebuildLocalCalendarCache(std::move(progress));
}

QCoro::Task<void> SyncManagerMaintenanceService::forceResyncAllCalendars(Progress progress) {
    co_await manager().forceResyncAllCalendars(std::move(progress));
}

}  // namespace orvu
