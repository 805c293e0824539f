#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// The data-maintenance operation the settings, the menus or the toolbar run.
enum class DataMaintenanceOperation {
    syncNow,
    reloadEventHistory,
    rebuildLocalCalendarCache,
    forceResyncAllCalendars
};

// Raw values "syncNow", "reloadEventHistory", "rebuildLocalCalendarCache",
// "forceResyncAllCalendars"; any other text is no operation.
namespace DataMaintenanceOperations {
QString rawValue(DataMaintenanceOperation operation);
std::optional<DataMaintenanceOperation> fromRawValue(const QString& raw);
}  // namespace DataMaintenanceOperations

}  // namespace orvu
