#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <vector>

namespace orvu {

// The wrapping row of the snippets' chips: items left to right, `spacing`
// between neighbours and between rows, a new row when an item that is not
// the first of its row would pass the width by more than half a point. The
// first item of a row stays, however wide. Rows are top-aligned.
struct SnippetFlowLayout {
    struct Arrangement {
        std::vector<QPointF> origins;
        std::vector<QSizeF> sizes;
        QSizeF total;  // (widest row, bottom of the last row); (0, 0) for no items
    };

    double spacing = 8;

    // Pure: the items' measured sizes in order and the width to fill.
    Arrangement arrange(const std::vector<QSizeF>& sizes, double maxWidth) const;
};

}  // namespace orvu
