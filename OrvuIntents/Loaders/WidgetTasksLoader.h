#pragma once

#include <QtCore/QString>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuCore/WidgetContract/WidgetTasksPayload.h"
#include "OrvuIntents/Loaders/WidgetLoadResult.h"

namespace orvu {

// Reads the app's tasks snapshot; stateless, every call reads the file
// again. Safe on any thread. The folder is XdgPaths::appGroupDir() unless one
// is given (a folder, never the file itself).
class WidgetTasksLoader {
public:
    static constexpr const char* kFileName = WidgetSnapshotCodec<WidgetTasksPayload>::kFileName;

    WidgetTasksLoader() = delete;

    static WidgetLoadResult<std::vector<WidgetTask>> loadResult();
    static WidgetLoadResult<std::vector<WidgetTask>> loadResult(const QString& directory);
};

}  // namespace orvu
