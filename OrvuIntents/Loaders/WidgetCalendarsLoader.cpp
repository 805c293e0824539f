/*
 * Decodes the calendars snapshot and passes on its list with the export time. load() reduces that
 * result to a plain list, so a missing file and an exported empty list look alike there.
 */
#include "OrvuIntents/Loaders/WidgetCalendarsLoader.h"

#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuIntents/Loaders/SnapshotLoading.h"

namespace orvu {

WidgetLoadResult<std::vector<WidgetCalendar>> WidgetCalendarsLoader::loadResult() {
    return loadResult(XdgPaths::appGroupDir());
}

WidgetLoadResult<std::vector<WidgetCalendar>> WidgetCalendarsLoader::loadResult(const QString& directory) {
    std::optional<WidgetCalendarPayload> record = loadSnapshot<WidgetCalendarPayload>(directory);
    if (!record) return WidgetLoadResult<std::vector<WidgetCalendar>>::missing();
    // The list is moved out of the local record, which is not used for it again.
    return WidgetLoadResult<std::vector<WidgetCalendar>>::available(std::move(record->calendars),
                                                                    record->exportedAt);
}

std::vector<WidgetCalendar> WidgetCalendarsLoader::load() {
    return load(XdgPaths::appGroupDir());
}

std::vector<WidgetCalendar> WidgetCalendarsLoader::load(const QString& directory) {
    WidgetLoadResult<std::vector<WidgetCalendar>> result = loadResult(directory);
    // value() gives a const pointer, so this copies the list.
    return result.isAvailable() ? *result.value() : std::vector<WidgetCalendar>();
}

}  // namespace orvu
