/*
 * Hands out a shared grid style, rebuilding it only when the appearance differs from the last one
 * asked for. Both overloads of style() meet in the first, which resolves the clock mode, compares
 * the key with the single cached entry and builds on a miss.
 */
#include "orvu_Calendar/Grids/WeekGridStyle.h"

#include <optional>

#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu::WeekGridStyle {

namespace {

struct Key {
    AppTheme theme;
    ColorScheme scheme = ColorScheme::light;
    TimeDisplayMode timeMode = TimeDisplayMode::twentyFourHour;
    double scale = 1;

    bool operator==(const Key&) const = default;
};

struct CachedStyle {
    Key key;
    std::shared_ptr<const GridStyle> style;
};

std::optional<CachedStyle>& cache() {
    static std::optional<CachedStyle> cached;
    return cached;
}

const GridPlatform& platform() {
    static const GridPlatform shared = GridPlatform::standard();
    return shared;
}

}  // namespace

std::shared_ptr<const GridStyle> style(const AppTheme& theme, ColorScheme scheme, TimeDisplayMode timeMode,
                                       double scale) {
    // The mode is resolved before the comparison, so "system" and the explicit mode it stands for
    // share one entry, and a changed resolution of "system" misses the cache.
    Key key{theme, scheme, TimeDisplayModes::explicitMode(timeMode), scale};
    auto& cached = cache();
    if (cached && cached->key == key) return cached->style;
    auto built = std::make_shared<const GridStyle>(
        GridStyleInputs(theme, key.timeMode, scale, GridIdiom::desktop, 1.0, systemColors(scheme)),
        platform());
    // Replacing the entry drops only the cache's reference; a view still holding the previous
    // style keeps it alive.
    cached = CachedStyle{std::move(key), built};
    return built;
}

std::shared_ptr<const GridStyle> style(const AppTheme& theme, ColorScheme scheme, const QString& timeFormat,
                                       double scale) {
    return style(theme, scheme, TimeDisplayModes::fromRawValue(timeFormat).value_or(TimeDisplayMode::system),
                 scale);
}

GridSystemColors systemColors(ColorScheme scheme) {
    if (scheme == ColorScheme::dark)
        return GridSystemColors{GridColor(QColor(255, 255, 255, 26)), GridColor(QColor(255, 255, 255, 64)),
                                std::nullopt};
    return GridSystemColors{GridColor(QColor(0, 0, 0, 26)), GridColor(QColor(0, 0, 0, 66)), std::nullopt};
}

}  // namespace orvu::WeekGridStyle
