#pragma once

#include <QtCore/QString>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuIntents/Loaders/WidgetLoadResult.h"

namespace orvu {

// Reads the app's focus snapshot (the whole record); stateless, every call reads the file
// again. Safe on any thread. The folder is XdgPaths::appGroupDir() unless one
// is given (a folder, never the file itself).
class WidgetFocusLoader {
public:
    static constexpr const char* kFileName = WidgetSnapshotCodec<WidgetFocusPayload>::kFileName;

    WidgetFocusLoader() = delete;

    static WidgetLoadResult<WidgetFocusPayload> loadResult();
    static WidgetLoadResult<WidgetFocusPayload> loadResult(const QString& directory);
};

}  // namespace orvu
