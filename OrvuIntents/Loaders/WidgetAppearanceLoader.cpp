/*
 * Loads the appearance snapshot in two forms: loadResult() keeps missing apart from available, and
 * load() builds on it and puts the fallback in place of missing. The forms without a folder
 * forward to those with one.
 */
#include "OrvuIntents/Loaders/WidgetAppearanceLoader.h"

#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuIntents/Loaders/SnapshotLoading.h"

namespace orvu {

WidgetLoadResult<WidgetAppearanceSnapshot> WidgetAppearanceLoader::loadResult() {
    return loadResult(XdgPaths::appGroupDir());
}

WidgetLoadResult<WidgetAppearanceSnapshot> WidgetAppearanceLoader::loadResult(const QString& directory) {
    std::optional<WidgetAppearancePayload> record = loadSnapshot<WidgetAppearancePayload>(directory);
    if (!record) return WidgetLoadResult<WidgetAppearanceSnapshot>::missing();
    return WidgetLoadResult<WidgetAppearanceSnapshot>::available(record->appearance, record->exportedAt);
}

WidgetAppearanceSnapshot WidgetAppearanceLoader::load() {
    return load(XdgPaths::appGroupDir());
}

WidgetAppearanceSnapshot WidgetAppearanceLoader::load(const QString& directory) {
    const WidgetLoadResult<WidgetAppearanceSnapshot> result = loadResult(directory);
    // value() points into the local result, so the snapshot is copied out before that is
    // destroyed.
    return result.isAvailable() ? *result.value() : WidgetAppearanceSnapshot::fallback();
}

}  // namespace orvu
