#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Grid/EventTileBuilder.h"
#include "OrvuUI/Grid/GridColor.h"
#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Grid/GridPart.h"
#include "OrvuUI/Tiles/TileMetaVariant.h"

namespace orvu {

class GridStyle;

// The text of an event tile, chosen by the room its size step leaves: a
// narrow tile stacks its title word by word; a tiny or one-line tile shows
// one title line (a one-line tile adds its start time when the title keeps
// 52 points); taller tiles show up to their step's title lines and a meta
// line that falls back to shorter wordings until one fits. A tile being
// dragged while small shows only its moving time.
//
// Rows are counted with the line height of the font they are drawn in, so
// no line ends below the tile at any text scale: a meta line that would is
// left out, and a tile too short for its one line raises the line until it
// ends at the tile's bottom. Narrow tiles break their titles between words;
// only a word wider than the line is cut (an event's word ends in "…", a
// task block's runs on in the next row). Pure; fonts and symbols come from
// the style.
class EventTileText {
public:
    EventTileText() = delete;

    // The title a one-line tile keeps before it gives room to the start time.
    static constexpr double kInlineTitleMinimum = 52;
    // Space between the pieces of a meta line.
    static constexpr double kMetaSpacing = 3;

    // The title, glyph and meta parts of a tile, relative to its frame.
    // `frameHeight` is the height the tile is drawn at (with any resize):
    // the unsnapped frame's, or the snapped one's when that is smaller.
    static QList<GridPart> parts(const GridTileInput& input, const GridTimedContext& context,
                                 const GridStyle& style, const GridTileBuilder::Decisions& decisions,
                                 double frameHeight);

    // The meta-line wordings of a tile, fullest first, ending with the empty
    // one: "Done", the time range, the focus moon and the suffix of its base
    // state (a focus block being moved, and a task block, have no suffix).
    static QList<TileMetaVariant> metaVariants(const GridTileInput& input, const GridTimedContext& context,
                                               const GridStyle& style,
                                               const GridTileBuilder::Decisions& decisions);

    // The first variant whose pieces, 3 points apart, fit `width`, drawn
    // from `origin`; nothing when none fits or it has no pieces. A moon the
    // style cannot rasterise is left out of the row.
    static QList<GridPart> metaLine(const QList<TileMetaVariant>& variants, const GridFont& font,
                                    const GridColor& color, QPointF origin, double width,
                                    const GridStyle& style);

    // TimeFormat::clockTime of the hour and minute of `date` in the user's
    // current zone and calendar; each minute's text is made once.
    static QString clockText(Date date, TimeDisplayMode mode);
    // "start – end" (an en dash between spaces).
    static QString rangeText(Date start, Date end, TimeDisplayMode mode);

    // `title` split at every run of white space, empty pieces dropped.
    static QStringList words(const QString& title);
};

}  // namespace orvu
