#pragma once

#include <QtCore/QLineF>
#include <QtCore/QSizeF>
#include <QtGui/QColor>
#include <vector>

class QPainter;

namespace orvu {

// The diagonal hatching laid over out-of-office tiles: straight stripes rising
// at 45 degrees from lower left to upper right, 9 points apart along a
// horizontal line, stroked 3 points wide in `color` at 28 % opacity. The first
// stripe starts one canvas height left of the canvas and ends at its top left
// corner. The caller clips the stripes to the tile's shape.
//
// segments() is pure; paint() draws on any paint device from the thread that
// owns it.
//
//   HatchedStripes{palette.fg}.paint(painter, tileRect.size());
struct HatchedStripes {
    static constexpr double kSpacing = 9.0;
    static constexpr double kLineWidth = 3.0;
    static constexpr double kOpacity = 0.28;
    // More stripes than any canvas can show; a larger canvas is hatched only
    // this far from its left edge.
    static constexpr int kMaximumSegments = 1 << 16;

    QColor color;

    // The stripes of a canvas of `size`: for x = -h, -h + 9, ... while x < w,
    // the segment from (x, h) to (x + h, 0). A size that is not finite has none.
    static std::vector<QLineF> segments(const QSizeF& size);

    // Strokes the segments of a canvas of `size` whose top left corner is the
    // painter's origin (flat caps, miter joins). Leaves the painter's state as
    // it found it.
    void paint(QPainter& painter, const QSizeF& size) const;

    bool operator==(const HatchedStripes&) const = default;
};

}  // namespace orvu
