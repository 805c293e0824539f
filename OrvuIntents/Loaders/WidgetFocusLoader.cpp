/*
 * Loads the focus snapshot and hands back the whole decoded record instead of one part of it. No
 * fallback is supplied, so a caller has to deal with a missing result itself.
 */
#include "OrvuIntents/Loaders/WidgetFocusLoader.h"

#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuIntents/Loaders/SnapshotLoading.h"

namespace orvu {

WidgetLoadResult<WidgetFocusPayload> WidgetFocusLoader::loadResult() {
    return loadResult(XdgPaths::appGroupDir());
}

WidgetLoadResult<WidgetFocusPayload> WidgetFocusLoader::loadResult(const QString& directory) {
    std::optional<WidgetFocusPayload> record = loadSnapshot<WidgetFocusPayload>(directory);
    if (!record) return WidgetLoadResult<WidgetFocusPayload>::missing();
    return WidgetLoadResult<WidgetFocusPayload>::available(std::move(*record), record->exportedAt);
}

}  // namespace orvu
