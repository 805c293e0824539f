#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Grid/GridElement.h"

namespace orvu {

class GridStyle;
struct GridTimedContext;

// The elements of a timed day column that stand for something not saved
// yet: the outline of a range dragged out for a new event, a block being
// placed, a selectable focus window and a proposed focus block. Pure; each
// call returns one element. Without a span an element sits 2 points in from
// the left of a column starting at x 0 and is 4 points narrower than the
// column (at least 1 point wide); a caller building for a column elsewhere
// moves the frame by the column's left edge. Colours are resolved through
// the style; a symbol the style cannot rasterise is left out.
class GridGhostBuilder {
public:
    GridGhostBuilder() = delete;

    // A horizontal placement in scene coordinates.
    struct Span {
        double x = 0;
        double width = 0;
        bool operator==(const Span&) const = default;
    };

    // The translucent outline of start ... end in the context's day: at least
    // a quarter hour, clipped to the day, at least 2 points tall; labelled
    // only when 24 points or taller.
    static GridElement previewTile(const QString& id, const QColor& color, Date start, Date end,
                                   const QString& label, std::optional<Span> span, double columnWidth,
                                   const GridTimedContext& context, const GridStyle& style);

    // A solid block with its title (two lines above 30 points) and, from 50
    // points, its time range; not cut at the day's end. Id "draft-block".
    static GridElement draftBlock(const QString& title, const QColor& color, Date start, Date end,
                                  double columnWidth, const GridTimedContext& context,
                                  const GridStyle& style);

    // A focus window the user may pick: hatched and dashed until selected,
    // then filled with a checked circle.
    static GridElement focusWindowTile(const QString& id, const QString& label,
                                       const QString& accessibilityLabel, const QColor& color,
                                       bool isSelected, double y, double height, double columnWidth,
                                       const GridStyle& style);

    // A proposed focus block: moon, title and (above 30 points) meta, in the
    // accepted palette of the colour with a dashed outline.
    static GridElement focusDraftTile(const QString& id, const QString& title, const QString& meta,
                                      const QColor& color, double y, double height, double columnWidth,
                                      const GridStyle& style);
};

}  // namespace orvu
