#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridMonthRowInput.h"
#include "OrvuUI/Grid/GridRowBuilder.h"
#include "OrvuUI/Grid/GridTilePalette.h"
#include "OrvuUI/Tiles/TileBadge.h"
#include "OrvuUI/Tiles/TileGlyph.h"

namespace orvu {

class GridStyle;

// What month-cell and agenda rows decide before drawing: the state from the
// user's reply on the build's own-address set (never selected, the event's
// free flag ignored, a read-only accepted event free), its plain palette,
// whether the row is muted or heavily outlined, the past opacity, title,
// glyph and badge.
struct GridEventRowLook {
    TileState state = TileState::accepted;
    GridTilePalette palette;
    bool isMuted = false;  // pending, declined or cancelled
    bool isHeavy = false;  // pending, free or a dashed outline: 1-point outline
    double opacity = 1;    // the past opacity in today's cell once the event is over
    QString title;         // the focus task's title, else the display title
    std::optional<TileGlyph> glyph;
    std::optional<TileBadge> badge;
    bool isFocusTask = false;  // the row stands for a focus task
    bool isCompleted = false;  // a focus task that is done

    // The clock text of `date`'s hour and minute in `clockCalendar`.
    static QString clockTime(Date date, const GridStyle& style, const GregorianCalendar& clockCalendar);

    // The symbol before the title, left edge at `x` and centred on `midY`: a
    // focus task's check at `checkSize` ("checkmark.circle.fill" in the
    // accent once done, else "circle" in the secondary foreground), else the
    // glyph in the accent at `glyphSize`. None without either, or when the
    // style has no bitmap for it.
    std::optional<GridRowBuilder::PlacedSymbol> leadingSymbol(const GridStyle& style, double checkSize,
                                                              double glyphSize, double x, double midY) const;

    static GridEventRowLook of(const GridMonthRowInput& input, const GridStyle& style,
                               const GregorianCalendar& calendar);
};

}  // namespace orvu
