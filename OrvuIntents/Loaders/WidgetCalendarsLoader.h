#pragma once

#include <QtCore/QString>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetCalendarPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuIntents/Loaders/WidgetLoadResult.h"

namespace orvu {

// Reads the app's calendars snapshot; stateless, every call reads the file
// again. Safe on any thread. The folder is XdgPaths::appGroupDir() unless one
// is given (a folder, never the file itself).
class WidgetCalendarsLoader {
public:
    static constexpr const char* kFileName = WidgetSnapshotCodec<WidgetCalendarPayload>::kFileName;

    WidgetCalendarsLoader() = delete;

    static WidgetLoadResult<std::vector<WidgetCalendar>> loadResult();
    static WidgetLoadResult<std::vector<WidgetCalendar>> loadResult(const QString& directory);
    // The list, or an empty list for a missing snapshot.
    static std::vector<WidgetCalendar> load();
    static std::vector<WidgetCalendar> load(const QString& directory);
};

}  // namespace orvu
