/*
 * Decodes the events snapshot for two questions: which events it holds, and whether a demo run
 * wrote it. Each call reads the file anew, so isDemoRun() and a separate load() can see different
 * exports if the file is replaced between them.
 */
#include "OrvuIntents/Loaders/WidgetEventsLoader.h"

#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuIntents/Loaders/SnapshotLoading.h"

namespace orvu {

WidgetLoadResult<std::vector<WidgetEvent>> WidgetEventsLoader::loadResult() {
    return loadResult(XdgPaths::appGroupDir());
}

WidgetLoadResult<std::vector<WidgetEvent>> WidgetEventsLoader::loadResult(const QString& directory) {
    std::optional<WidgetPayload> record = loadSnapshot<WidgetPayload>(directory);
    if (!record) return WidgetLoadResult<std::vector<WidgetEvent>>::missing();
    return WidgetLoadResult<std::vector<WidgetEvent>>::available(std::move(record->events),
                                                                 record->exportedAt);
}

bool WidgetEventsLoader::isDemoRun() {
    return isDemoRun(XdgPaths::appGroupDir());
}

bool WidgetEventsLoader::isDemoRun(const QString& directory) {
    const std::optional<WidgetPayload> record = loadSnapshot<WidgetPayload>(directory);
    // The presence test comes first, so a missing record gives false and is never dereferenced.
    return record && record->demo;
}

std::vector<WidgetEvent> WidgetEventsLoader::load() {
    return load(XdgPaths::appGroupDir());
}

std::vector<WidgetEvent> WidgetEventsLoader::load(const QString& directory) {
    WidgetLoadResult<std::vector<WidgetEvent>> result = loadResult(directory);
    // Missing and empty both end as an empty list; loadResult() tells them apart.
    return result.isAvailable() ? *result.value() : std::vector<WidgetEvent>();
}

}  // namespace orvu
