#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

#include "OrvuUI/Grid/GridColor.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Grid/GridFontRole.h"
#include "OrvuUI/Grid/GridPillInput.h"
#include "OrvuUI/Grid/GridSymbol.h"
#include "OrvuUI/Grid/GridTaskPillInput.h"

namespace orvu {

class GridStyle;
class TextMeasurer;

// The factor on the opacity of all-day pills and month-cell rows.
inline constexpr double gridPopoverDim = 0.92;

// Builders of the small one-line row items of the grids: all-day event
// pills, task pills, the draft pill of an event being drawn and the label
// that counts hidden items. The caller chooses each item's frame; the
// builder decides everything inside it. Each element's frame is the caller's
// frame snapped to device pixels, and its parts are placed relative to that
// snapped frame. Pure: besides their arguments they read only the system's
// current calendar (day boundaries of a pill's cell, a task's clock time)
// and the current locale (texts, clock format); palettes, colours and
// symbols come from the style's memo. Any thread.
//
//   const double height = GridRowBuilder::pillHeight(*style);
//   GridElement pill = GridRowBuilder::allDayPill(input, QRectF(x, y, width, height), *style);
namespace GridRowBuilder {

// A pill narrower than this is narrow: smaller insets, no badge, no time.
inline constexpr double kNarrowWidth = 44;
inline constexpr double kRoutineOpacity = 0.55;
inline constexpr double kCompletedOpacity = 0.55;

// The height of a pill: the pill title's line height plus 4.
double pillHeight(const GridStyle& style);

// The inset of a pill's content from either side: 4 in a narrow pill, else 8.
double innerInset(double width);

// Whether a title fits a width: whole, or else as its first character
// followed by "…" with 2 points to spare. An empty title fits any width of 0
// or more.
bool titleFits(const TextMeasurer& measurer, const QString& title, const GridFont& font, double width);

// A symbol of a pill, centred on `midY` with its left edge at `x`: looked up
// at the style's symbol size for `baseSize`, regular weight. None when the
// style has no bitmap for the name; `advance` is the width of the bitmap's
// alignment rectangle.
struct PlacedSymbol {
    GridSymbol part;
    double advance = 0;
};
std::optional<PlacedSymbol> symbol(const GridStyle& style, const QString& name, double baseSize,
                                   const GridColor& color, double x, double midY);

// Parts: background, glyph, title, badge, outline. Square ends where the
// event continues into the neighbouring days of `day`; out-of-office pills
// have rounded top corners and square bottom ones. A read-only event the
// user accepted is drawn free. Alpha: dimOpacity x gridPopoverDim, and
// kRoutineOpacity on top for a routine, in group mode.
GridElement allDayPill(const GridPillInput& input, const QRectF& frame, const GridStyle& style);

// Parts: background, check symbol, title, time, outline. The title reads
// "(No title)" for an untitled task; the start time shows only in pills of
// at least kNarrowWidth. Id `id` when given, else "task:" + the task's id.
GridElement taskPill(const GridTaskPillInput& input, const QRectF& frame, const GridStyle& style,
                     const std::optional<QString>& id = std::nullopt);

// The capsule of an event being drawn, labelled "New Event"; id
// "draft-pill", not interactive.
GridElement draftPill(const QColor& color, const QRectF& frame, const GridStyle& style);

// "+<count> more" in `role`, `leading` points in from the left and centred
// vertically; id "more", announced as "<count> more".
GridElement moreLabel(int count, GridFontRole role, double leading, const QRectF& frame,
                      const GridStyle& style);

}  // namespace GridRowBuilder

}  // namespace orvu
