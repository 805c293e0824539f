#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <functional>
#include <optional>
#include <vector>

namespace orvu {

// Places items left to right in their order and wraps onto a new line when
// the next item would not fit; lines are top-aligned and start at the left
// edge. A pure placement function over item sizes: callable from any thread.
//
// Each item is measured against the line width L: its ideal size, or, when
// that is wider than L, the size it takes at width L (which may still be
// wider). The first item never breaks a line, even when wider than L; a later
// item that does not fit starts a new line without spacing before it.
//
// Measuring and placing agree whenever every line has a positive height.
// Measuring adds `runSpacing` after a finished line only once the height
// gathered so far is positive, while placing adds it at every break, so after
// lines of zero height the placed lines sit lower than the measured height.
//
//   FlowLayout flow{6, 4};
//   QSizeF needed = flow.sizeThatFits(width, chips);
//   auto frames = flow.placements(QRectF(QPointF(), needed), chips);
struct FlowLayout {
    struct Item {
        QSizeF idealSize;
        // The size the item takes when offered a width; empty: its ideal size.
        std::function<QSizeF(double width)> sizeForWidth;

        QSizeF measured(double lineWidth) const;
    };

    double spacing = 0;     // between neighbours on a line
    double runSpacing = 0;  // between lines

    // The size the laid-out items need when offered `proposedWidth` (nullopt:
    // unlimited, so every item goes on one line). No items need a zero size.
    QSizeF sizeThatFits(std::optional<double> proposedWidth, const std::vector<Item>& items) const;

    // One frame per item, in order, inside `bounds` (whose width is the line
    // width); each frame has the item's measured size.
    std::vector<QRectF> placements(const QRectF& bounds, const std::vector<Item>& items) const;
};

}  // namespace orvu
