/*
 * Decodes the tasks snapshot and passes on its list with the export time. An exported list without
 * tasks is still available; only a file that gives no record comes back as missing.
 */
#include "OrvuIntents/Loaders/WidgetTasksLoader.h"

#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuIntents/Loaders/SnapshotLoading.h"

namespace orvu {

WidgetLoadResult<std::vector<WidgetTask>> WidgetTasksLoader::loadResult() {
    return loadResult(XdgPaths::appGroupDir());
}

WidgetLoadResult<std::vector<WidgetTask>> WidgetTasksLoader::loadResult(const QString& directory) {
    std::optional<WidgetTasksPayload> record = loadSnapshot<WidgetTasksPayload>(directory);
    if (!record) return WidgetLoadResult<std::vector<WidgetTask>>::missing();
    return WidgetLoadResult<std::vector<WidgetTask>>::available(std::move(record->tasks), record->exportedAt);
}

}  // namespace orvu
