#pragma once

#include <QtCore/QString>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuIntents/Loaders/WidgetLoadResult.h"

namespace orvu {

// Reads the app's appearance snapshot; stateless, every call reads the file
// again. Safe on any thread. The folder is XdgPaths::appGroupDir() unless one
// is given (a folder, never the file itself).
class WidgetAppearanceLoader {
public:
    static constexpr const char* kFileName = WidgetSnapshotCodec<WidgetAppearancePayload>::kFileName;

    WidgetAppearanceLoader() = delete;

    static WidgetLoadResult<WidgetAppearanceSnapshot> loadResult();
    static WidgetLoadResult<WidgetAppearanceSnapshot> loadResult(const QString& directory);
    // The snapshot, or WidgetAppearanceSnapshot::fallback() for a missing one
    // (callers that must tell the two apart use loadResult()).
    static WidgetAppearanceSnapshot load();
    static WidgetAppearanceSnapshot load(const QString& directory);
};

}  // namespace orvu
