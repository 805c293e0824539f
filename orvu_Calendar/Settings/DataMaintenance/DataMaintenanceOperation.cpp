#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceOperation.h"

namespace orvu::DataMaintenanceOperations {

QString rawValue(DataMaintenanceOperation operation) {
    switch (operation) {
        case DataMaintenanceOperation::syncNow:
            return QStringLiteral("syncNow");
        case DataMaintenanceOperation::reloadEventHistory:
            return QStringLiteral("reloadEventHistory");
        case DataMaintenanceOperation::rebuildLocalCalendarCache:
            return QStringLiteral("rebuildLocalCalendarCache");
        case DataMaintenanceOperation::forceResyncAllCalendars:
            return QStringLiteral("forceResyncAllCalendars");
    }
    return {};
}

std::optional<DataMaintenanceOperation> fromRawValue(const QString& raw) {
    for (const DataMaintenanceOperation operation :
         {DataMaintenanceOperation::syncNow, DataMaintenanceOperation::reloadEventHistory,
          DataMaintenanceOperation::rebuildLocalCalendarCache,
          DataMaintenanceOperation::forceResyncAllCalendars})
        if (rawValue(operation) == raw) return operation;
    return std::nullopt;
}

}  // namespace orvu::DataMaintenanceOperations
