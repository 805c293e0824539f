#pragma once

#include <QtCore/QString>
#include <map>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/EventTileBuilder.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridPhoneColumnsInputs.h"
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

class GridStyle;

// The built strip of the phone's timed day columns, and for every timed
// event with a tile in it (task blocks have none) what rebuilds that tile on
// its own while it is dragged.
struct GridPhoneColumns {
    struct Tile {
        GridTileInput input;
        GridTimedContext context;  // of the column that holds the tile

        bool operator==(const Tile&) const = default;
    };

    GridScene scene;
    // By event id; an event shown on several days keeps its last column's.
    std::map<QString, Tile> tiles;

    bool operator==(const GridPhoneColumns&) const = default;
};

namespace GridPhoneBuilder {

// The strip: each day's column as the timed grid builds it (backgrounds,
// tiles, previews; faded when before today in a strip of several days),
// then "rule-i" for every column (on the phone idiom half a point inside
// its right edge), then, when `showsNow` and a column is today, "now": a
// red line across the columns, thicker across today, with an upright tick
// at today's left edge; it never enters the bleed. No hour labels, no now
// pill, no slots or drafts. The scene is `inputs.width()` by a day. The
// user's own addresses are resolved once for all columns.
GridPhoneColumns columns(const GridPhoneColumnsInputs& inputs, const GridStyle& style,
                         const GregorianCalendar& calendar);

// The dragged tile, to draw over the unchanged strip: rebuilt from `tile`
// moved by `dx`, taller by `heightDelta`, showing `start` to `end`, then
// moved down by `dy`, with the id of the tile as the strip shows it. A
// lifted tile gets a shadowed backing, a bottom handle (and a top one with
// `showsTopHandle`), and, when `isMove`, is preceded by "<id>#slot", a faint
// block where the tile was.
QList<GridElement> liveTile(const GridPhoneColumns::Tile& tile, double dx, double dy, double heightDelta,
                            Date start, Date end, bool isMove, bool showsTopHandle, bool isLifted,
                            const GridStyle& style);

}  // namespace GridPhoneBuilder

}  // namespace orvu
