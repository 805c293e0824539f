#include "orvu_Calendar/Sidebars/Widgets/WidgetStackGeometry.h"

#include <algorithm>
#include <numeric>

namespace orvu {

namespace {

std::vector<double> fractionsOf(const RightSidebarLayout& layout,
                                const std::vector<RightSidebarWidget>& order) {
    std::vector<double> fractions;
    fractions.reserve(order.size());
    for (const RightSidebarWidget widget : order) fractions.push_back(layout.heightFraction(widget));
    return fractions;
}

double sumBefore(const std::vector<double>& heights, int index) {
    const auto end = heights.begin() + std::clamp(index, 0, static_cast<int>(heights.size()));
    return std::accumulate(heights.begin(), end, 0.0);
}

int indexIn(const std::vector<RightSidebarWidget>& order, RightSidebarWidget widget) {
    const auto found = std::find(order.begin(), order.end(), widget);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

}  // namespace

double WidgetStackGeometry::availableHeight(double boundsHeight, int count) {
    return std::max(0.0, boundsHeight - kTopInset - kBottomInset - kDividerHeight * std::max(count - 1, 0));
}

double WidgetStackGeometry::contentWidth(double boundsWidth) {
    return std::max(0.0, boundsWidth - kLeadingInset - kTrailingInset);
}

WidgetStackGeometry::Heights WidgetStackGeometry::slotHeights(
    const RightSidebarLayout& layout, const std::vector<RightSidebarWidget>& order,
    const std::vector<RightSidebarWidget>& restingOrder, double boundsHeight, double dragOffset,
    std::optional<int> draggingIndex) {
    Heights heights;
    heights.available = availableHeight(boundsHeight, static_cast<int>(order.size()));
    heights.resting = RightSidebarHeights::heights(fractionsOf(layout, restingOrder), heights.available, 0,
                                                   std::nullopt, kMinimumFraction);
    heights.live = RightSidebarHeights::heights(fractionsOf(layout, order), heights.available, dragOffset,
                                                draggingIndex, kMinimumFraction);
    return heights;
}

double WidgetStackGeometry::slotTop(int index, const std::vector<double>& heights) {
    return kTopInset + sumBefore(heights, index) + kDividerHeight * index;
}

int WidgetStackGeometry::reorderTarget(const std::vector<double>& resting, double pointerY) {
    int target = 0;
    const int count = static_cast<int>(resting.size());
    for (int k = 1; k < count; ++k)
        if (pointerY >= kTopInset + sumBefore(resting, k) + kDividerHeight * k - kDividerHeight / 2) ++target;
    return target;
}

double WidgetStackGeometry::dividerDragOffset(const RightSidebarLayout& layout,
                                              const std::vector<RightSidebarWidget>& visible,
                                              const Heights& heights, int index, double pointerY) {
    const double above = sumBefore(heights.live, index) + kDividerHeight * index;
    const double base = heights.available * layout.heightFraction(visible.at(static_cast<size_t>(index)));
    return RightSidebarHeights::boundaryOffset(pointerY, kTopInset, kDividerHeight, above, base);
}

WidgetStackGeometry::Frames WidgetStackGeometry::frames(const RightSidebarLayout& layout, QSizeF bounds,
                                                        double dragOffset, std::optional<int> draggingIndex,
                                                        const std::optional<Reorder>& reorder) {
    Frames frames;
    const std::vector<RightSidebarWidget> visible = layout.visibleWidgets();
    if (visible.empty()) return frames;
    std::vector<RightSidebarWidget> order = visible;
    const bool reordering = reorder && indexIn(visible, reorder->widget) >= 0;
    if (reordering) {
        order.erase(order.begin() + indexIn(order, reorder->widget));
        const int at = std::min(reorder->target, static_cast<int>(order.size()));
        order.insert(order.begin() + at, reorder->widget);
    }
    const Heights heights = slotHeights(layout, order, visible, bounds.height(), dragOffset, draggingIndex);
    const double width = contentWidth(bounds.width());
    const int count = static_cast<int>(order.size());
    double y = kTopInset;
    for (int i = 0; i < count; ++i) {
        const double height = heights.live[static_cast<size_t>(i)];
        double top = y;
        if (reordering && order[static_cast<size_t>(i)] == reorder->widget) {
            const double grabbedAt =
                reorder->startY - slotTop(indexIn(visible, reorder->widget), heights.resting);
            top = reorder->pointerY - grabbedAt;
        }
        frames.slots.emplace_back(order[static_cast<size_t>(i)], QRectF(kLeadingInset, top, width, height));
        y += height;
        if (i < count - 1) {
            frames.dividers.emplace_back(kLeadingInset, y, width, kDividerHeight);
            y += kDividerHeight;
        }
    }
    return frames;
}

}  // namespace orvu
