#include "OrvuUI/Layout/FlowLayout.h"

#include <algorithm>
#include <limits>

namespace orvu {

QSizeF FlowLayout::Item::measured(double lineWidth) const {
    if (idealSize.width() > lineWidth && sizeForWidth) return sizeForWidth(lineWidth);
    return idealSize;
}

QSizeF FlowLayout::sizeThatFits(std::optional<double> proposedWidth, const std::vector<Item>& items) const {
    if (items.empty()) return QSizeF(0, 0);
    const double limit = proposedWidth.value_or(std::numeric_limits<double>::infinity());

    const QSizeF first = items.front().measured(limit);
    double x = first.width();
    double lineHeight = first.height();
    double y = 0;
    double widest = 0;
    for (std::size_t index = 1; index < items.size(); ++index) {
        const QSizeF size = items[index].measured(limit);
        if (x + spacing + size.width() > limit) {
            y += lineHeight;
            if (y > 0) y += runSpacing;
            widest = std::max(widest, x);
            x = size.width();
            lineHeight = size.height();
        } else {
            x += spacing + size.width();
            lineHeight = std::max(lineHeight, size.height());
        }
    }
    return QSizeF(std::max(widest, x), y + lineHeight);
}

std::vector<QRectF> FlowLayout::placements(const QRectF& bounds, const std::vector<Item>& items) const {
    const double limit = bounds.width();
    std::vector<QRectF> frames;
    frames.reserve(items.size());
    double x = bounds.left();
    double lineTop = bounds.top();
    double lineHeight = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const QSizeF size = items[index].measured(limit);
        if (index > 0) {
            if ((x - bounds.left()) + spacing + size.width() > limit) {
                lineTop += lineHeight + runSpacing;
                x = bounds.left();
                lineHeight = 0;
            } else {
                x += spacing;
            }
        }
        frames.emplace_back(QPointF(x, lineTop), size);
        x += size.width();
        lineHeight = std::max(lineHeight, size.height());
    }
    return frames;
}

}  // namespace orvu
