#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuCore/EventHelpers/EventTileMetrics.h"
#include "OrvuCore/EventHelpers/EventTilePalette.h"
#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"
#include "OrvuUI/Tiles/TileBadge.h"
#include "OrvuUI/Tiles/TileGlyph.h"
#include "OrvuUI/Tiles/TileSizeStep.h"

namespace orvu {

// Which palette adjustment a timed tile takes: travel blocks and routines are
// drawn fainter, everything else plainly.
enum class TimedTileVariant { plain, travel, routine };

// Everything a timed event tile decides before it draws: its size step, brand
// colour, states, adjusted palette, glyph, badge, title and which decorations
// (accent bar, hatching, outline style, opacity) it gets. Every view and scene
// that draws a timed tile takes these decisions from here, so the week block
// and the grid scene tiles cannot drift apart.
struct TimedEventTileLook {
    TileSizeStep step;
    QColor brand;
    TileState state = TileState::accepted;         // with the selection
    TileState restingState = TileState::accepted;  // as if not selected; picks the meta suffix
    EventTilePalette palette;                      // adjusted for the variant and backdrop
    std::optional<TileGlyph> glyph;
    QColor glyphColor;
    std::optional<TileBadge> badge;  // only for steps that show badges
    QString title;
    bool showsAccentBar = false;
    bool showsHatching = false;
    EventTileStrokeStyle outline;
    bool isCompleted = false;  // a focus task that is done
    double opacity = 1.0;      // of the whole tile

    bool operator==(const TimedEventTileLook&) const = default;
};

// The rules of a timed event tile, as pure functions. Safe from any thread
// (the state rules read no preferences: callers pass the own-address set).
class TimedEventTileRules {
public:
    TimedEventTileRules() = delete;

    static constexpr double kCornerRadius = EventTileMetrics::cornerRadius;
    static constexpr double kCompletedOpacity = 0.55;
    static constexpr double kMinimumFrameWidth = 1;

    // What one tile is decided from.
    struct Input {
        const CalendarEventTilePresentation& presentation;
        QColor calendarColor;
        ColorScheme scheme = ColorScheme::light;
        bool isSelected = false;
        const QSet<QString>& loweredAccounts;
        double contentHeight = 0;  // the event's own span in the day, points
        double frameWidth = kMinimumFrameWidth;
        double sizeScale = 1;
        bool isPreviewing = false;  // both preview times are set
    };

    static TimedEventTileLook resolve(const Input& input);

    // The width a tile is drawn at: at least 1 point; a width that is not a
    // finite number gives the smallest tile, 1 point wide.
    static double frameWidth(double tileWidth);
    // The width the size step is chosen for: a tile being moved never takes
    // the narrow form, so it counts as at least the narrow width.
    static double stepWidth(double frameWidth, bool isPreviewing);

    // The focus task's colour; else the event colour of a colour id "1" to
    // "11"; else (no id, the empty id, any other id) the calendar's colour.
    static QColor brandColor(const CalendarEventTilePresentation& presentation, const QColor& calendarColor);

    static TimedTileVariant variant(const CalendarEventTilePresentation& presentation);
    // The tile's palette from the base palette of its state: travel and
    // routine tiles are translucent with plain outlines; a plain declined or
    // cancelled tile takes the backdrop palette; any other is unchanged.
    static EventTilePalette adjustedPalette(const EventTilePalette& base, TimedTileVariant variant,
                                            TileState state);

    // Pending and free tiles: the 1-point outline, dashed with the palette;
    // other dashed palettes: the 1-point dashed outline; otherwise a solid
    // 0.5-point line.
    static EventTileStrokeStyle outlineStyle(TileState state, bool strokeIsDashed);
    // Accepted, tentative and selected tiles, except out-of-office ones.
    static bool showsAccentBar(TileState state, bool isOutOfOffice);
    // Out-of-office tiles that are not selected.
    static bool showsHatching(TileState state, bool isOutOfOffice);

    // Room left of the text: 5 points in a narrow tile, else 7.
    static double leadingTextInset(const TileSizeStep& step);
    // Room right of the text: 2 points in a narrow tile, else 20 beside a
    // badge and 4 without one.
    static double trailingTextInset(const TileSizeStep& step, bool hasBadge);
};

}  // namespace orvu
