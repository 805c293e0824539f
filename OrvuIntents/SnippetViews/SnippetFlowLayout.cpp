#include "OrvuIntents/SnippetViews/SnippetFlowLayout.h"

#include <algorithm>

namespace orvu {

SnippetFlowLayout::Arrangement SnippetFlowLayout::arrange(const std::vector<QSizeF>& sizes,
                                                          double maxWidth) const {
    Arrangement result;
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    double widest = 0;
    for (const QSizeF& size : sizes) {
        if (x > 0 && x + size.width() > maxWidth + 0.5) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        result.origins.emplace_back(x, y);
        result.sizes.push_back(size);
        widest = std::max(widest, x + size.width());
        x += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    result.total = QSizeF(widest, y + rowHeight);
    return result;
}

}  // namespace orvu
