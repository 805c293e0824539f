#pragma once

#include <QtCore/QString>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuIntents/Loaders/WidgetLoadResult.h"

namespace orvu {

// Reads the app's events snapshot; stateless, every call reads the file
// again. Safe on any thread. The folder is XdgPaths::appGroupDir() unless one
// is given (a folder, never the file itself).
class WidgetEventsLoader {
public:
    static constexpr const char* kFileName = WidgetSnapshotCodec<WidgetPayload>::kFileName;

    WidgetEventsLoader() = delete;

    static WidgetLoadResult<std::vector<WidgetEvent>> loadResult();
    static WidgetLoadResult<std::vector<WidgetEvent>> loadResult(const QString& directory);
    // Whether the events file is a demo run's ("demo" in it); false for a
    // missing or unusable file.
    static bool isDemoRun();
    static bool isDemoRun(const QString& directory);
    // The list, or an empty list for a missing snapshot.
    static std::vector<WidgetEvent> load();
    static std::vector<WidgetEvent> load(const QString& directory);
};

}  // namespace orvu
