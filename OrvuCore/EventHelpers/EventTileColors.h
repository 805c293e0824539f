#pragma once

#include <QtGui/QColor>

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuCore/EventHelpers/EventTilePalette.h"
#include "OrvuCore/EventHelpers/TileState.h"

namespace orvu {

// Derives every event tile's colours from one brand colour (the calendar's or
// the event's own). Colours are stepped in OKLCH and text lightness is chosen
// so that titles reach APCA contrast 75 and secondary text 60 against their
// fill. Each palette is derived once per process and kept in a process-wide
// cache keyed by the brand's sRGB components rounded to three decimals, the
// appearance and the state.
//
// Thread-safe: `resolve` may be called from any thread at once; the cache lock
// is never held while a palette is derived.
class EventTileColors {
public:
    EventTileColors() = delete;

    static EventTilePalette resolve(const QColor& brand, ColorScheme scheme, TileState state);
};

}  // namespace orvu
