/*
 * Turns a layout's height weights into slot and divider rectangles. Weights become fractions of
 * the visible sum, RightSidebarHeights spreads those over the space left by insets and dividers,
 * and raisedToMinimums() then lifts slots that are under their least height. Live heights include
 * the divider drag and place the slots; resting heights leave it out and serve as the steady
 * reference for reordering and for the grab offset. Nothing is kept between calls, so during a
 * drag the caller passes the last offset and index back in. Height vectors run parallel to the
 * widget list they were made from.
 */
#include "orvu_Calendar/Sidebars/Widgets/WidgetStackGeometry.h"

#include <algorithm>
#include <numeric>

namespace orvu {

namespace {

// The layout's share of each widget of `order`: its weight over the visible
// weights, 0 when hidden. Plain scans of the three entries, no lookup table:
// every divider drag event comes through here.
std::vector<double> fractionsOf(const RightSidebarLayout& layout,
                                const std::vector<RightSidebarWidget>& order) {
    double sum = 0;
    for (const RightSidebarLayout::Entry& entry : layout.entries())
        if (entry.isVisible()) sum += entry.heightWeight();
    // Parallel to `order`, whatever order the layout keeps its entries in. Visible weights 2, 1
    // and 1 give 0.5, 0.25 and 0.25; with one of the 1s hidden the others become 2/3 and 1/3.
    std::vector<double> fractions(order.size(), 0.0);
    // Guards the division below when everything is hidden; the negated form also catches a sum
    // that is NaN.
    if (!(sum > 0)) return fractions;
    for (size_t i = 0; i < order.size(); ++i)
        for (const RightSidebarLayout::Entry& entry : layout.entries())
            if (entry.widget() == order[i] && entry.isVisible()) fractions[i] = entry.heightWeight() / sum;
    return fractions;
}

// An index out of range is clamped, so it yields 0 or the full sum instead of running past the
// vector. Heights 100, 60 and 40 with index 2 give 160.
double sumBefore(const std::vector<double>& heights, int index) {
    const auto end = heights.begin() + std::clamp(index, 0, static_cast<int>(heights.size()));
    return std::accumulate(heights.begin(), end, 0.0);
}

// Returns -1 for an absent widget, so the result must be checked before it serves as an iterator
// offset.
int indexIn(const std::vector<RightSidebarWidget>& order, RightSidebarWidget widget) {
    const auto found = std::find(order.begin(), order.end(), widget);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

std::vector<double> minimumsOf(const WidgetStackGeometry::Minimums& minimums,
                               const std::vector<RightSidebarWidget>& order) {
    std::vector<double> least;
    least.reserve(order.size());
    for (const RightSidebarWidget widget : order) {
        const auto found = minimums.find(widget);
        // A negative least height counts as 0; otherwise it would show up as surplus the slot does
        // not have.
        least.push_back(found == minimums.end() ? 0.0 : std::max(0.0, found->second));
    }
    return least;
}

// `heights` (which share `available`) with every slot raised to its least
// height. A dragged pair settles within itself first, so a divider stops
// where a neighbour reaches its least height; then what the raised slots
// gain comes from the others, each in proportion to what it has over its
// own. When the least heights together exceed `available`, every slot gets
// exactly its own. Whole points, the last slot taking the rest.
std::vector<double> raisedToMinimums(std::vector<double> heights, const std::vector<double>& least,
                                     double available, std::optional<int> draggingIndex) {
    const size_t count = heights.size();
    // With no least heights to honour the input goes back as it came, not even rounded.
    if (count == 0 || std::all_of(least.begin(), least.end(), [](double m) { return m <= 0; }))
        return heights;
    // Divider i lies between slots i and i + 1, so the last slot's index has no pair and goes
    // straight to the general pass.
    if (draggingIndex && *draggingIndex >= 0 && static_cast<size_t>(*draggingIndex) + 1 < count) {
        const auto i = static_cast<size_t>(*draggingIndex);
        const double pair = heights[i] + heights[i + 1];
        // std::clamp needs its lower bound at or below its upper one, which this test ensures.
        // Heights 40 and 160 with least heights 60 and 50 share 200, so the first is held within
        // 60 to 150 and they settle at 60 and 140.
        if (pair >= least[i] + least[i + 1]) {
            heights[i] = std::clamp(heights[i], least[i], pair - least[i + 1]);
            heights[i + 1] = pair - heights[i];
        }
    }
    // Heights 30, 100, 70 with least heights 50, 40, 50 lack 20 and have 60 + 20 = 80 to spare.
    // The second slot gives 20 * 60 / 80 = 15 and the third 5, ending at 50, 85, 65 with the sum
    // still 200.
    double deficit = 0;
    double surplus = 0;
    for (size_t i = 0; i < count; ++i) {
        deficit += std::max(0.0, least[i] - heights[i]);
        surplus += std::max(0.0, heights[i] - least[i]);
    }
    if (deficit <= 0) return heights;
    const double total = std::accumulate(least.begin(), least.end(), 0.0);
    // Also catches a surplus of 0, which would otherwise be divided by. Past this branch the
    // surplus exceeds the deficit, so a giving slot loses less than it has over its least height.
    if (surplus <= deficit) {
        heights = least;
    } else {
        for (size_t i = 0; i < count; ++i) {
            if (heights[i] < least[i])
                heights[i] = least[i];
            else
                heights[i] -= deficit * (heights[i] - least[i]) / surplus;
        }
    }
    // When the least heights need more than is available, their total is what gets shared, so the
    // last slot is not cut short to fit the bounds.
    const double shared = std::max(available, total);
    double above = 0;
    // Rounding every slot by itself could miss the total. With 200 to share, 66.4, 66.4 and 67.2
    // become 66, 66 and then 200 - 132 = 68.
    for (size_t i = 0; i + 1 < count; ++i) {
        heights[i] = std::round(heights[i]);
        above += heights[i];
    }
    heights[count - 1] = std::max(0.0, shared - above);
    return heights;
}

}  // namespace

// A height of 300 with three widgets leaves 300 - 12 - 8 - 2 * 16 = 248. The inner max keeps a
// count of 0 from adding a divider's height back.
double WidgetStackGeometry::availableHeight(double boundsHeight, int count) {
    return std::max(0.0, boundsHeight - kTopInset - kBottomInset - kDividerHeight * std::max(count - 1, 0));
}

double WidgetStackGeometry::contentWidth(double boundsWidth) {
    return std::max(0.0, boundsWidth - kLeadingInset - kTrailingInset);
}

// The counterpart of availableHeight(): in a stack exactly this high, the space left for the slots
// equals the sum of their least heights.
double WidgetStackGeometry::requiredHeight(const RightSidebarLayout& layout, const Minimums& minimums) {
    const std::vector<RightSidebarWidget> visible = layout.visibleWidgets();
    const std::vector<double> least = minimumsOf(minimums, visible);
    const int count = static_cast<int>(visible.size());
    return kTopInset + kBottomInset + kDividerHeight * std::max(count - 1, 0) +
           std::accumulate(least.begin(), least.end(), 0.0);
}

WidgetStackGeometry::Heights WidgetStackGeometry::slotHeights(
    const RightSidebarLayout& layout, const std::vector<RightSidebarWidget>& order,
    const std::vector<RightSidebarWidget>& restingOrder, double boundsHeight, double dragOffset,
    std::optional<int> draggingIndex, const Minimums& minimums) {
    Heights heights;
    // One available height, counted from `order`, serves both vectors, so `restingOrder` has to
    // hold as many widgets.
    heights.available = availableHeight(boundsHeight, static_cast<int>(order.size()));
    heights.resting =
        raisedToMinimums(RightSidebarHeights::heights(fractionsOf(layout, restingOrder), heights.available, 0,
                                                      std::nullopt, kMinimumFraction),
                         minimumsOf(minimums, restingOrder), heights.available, std::nullopt);
    heights.live =
        raisedToMinimums(RightSidebarHeights::heights(fractionsOf(layout, order), heights.available,
                                                      dragOffset, draggingIndex, kMinimumFraction),
                         minimumsOf(minimums, order), heights.available, draggingIndex);
    return heights;
}

double WidgetStackGeometry::slotTop(int index, const std::vector<double>& heights) {
    return kTopInset + sumBefore(heights, index) + kDividerHeight * index;
}

// Counting works because the centres grow with k. Resting heights 100, 60 and 40 put them at 12 +
// 100 + 8 = 120 and 12 + 160 + 16 + 8 = 196, so a pointer at 150 gives target 1. The result stays
// within 0 and count - 1, and is 0 for an empty stack.
int WidgetStackGeometry::reorderTarget(const std::vector<double>& resting, double pointerY) {
    int target = 0;
    const int count = static_cast<int>(resting.size());
    for (int k = 1; k < count; ++k)
        if (pointerY >= kTopInset + sumBefore(resting, k) + kDividerHeight * k - kDividerHeight / 2) ++target;
    return target;
}

double WidgetStackGeometry::dividerDragOffset(const RightSidebarLayout& layout,
                                              const std::vector<RightSidebarWidget>& visible,
                                              double boundsHeight, double liveOffset,
                                              std::optional<int> liveIndex, int index, double pointerY,
                                              const Minimums& minimums) {
    const double available = availableHeight(boundsHeight, static_cast<int>(visible.size()));
    const std::vector<double> least = minimumsOf(minimums, visible);
    double above = kDividerHeight * index;
    // Only the slots above the divider count; the topmost divider has none.
    if (index > 0) {
        // The slots above may already have been resized by the drag so far, so their live heights
        // tell where slot `index` starts now. The top inset is left out of `above` and passed to
        // boundaryOffset() by itself.
        const auto live =
            raisedToMinimums(RightSidebarHeights::heights(fractionsOf(layout, visible), available, liveOffset,
                                                          liveIndex, kMinimumFraction),
                             least, available, liveIndex);
        above += sumBefore(live, index);
    }
    // The slot's resting height: its share, raised to its least height.
    const double share = available * fractionsOf(layout, {visible.at(static_cast<size_t>(index))}).front();
    // With least heights in play the base must come through the same raising as the drawn slots,
    // or the offset would be measured from a height the slot never rests at. An index outside
    // `visible` throws from at().
    const double base =
        minimums.empty()
            ? share
            : raisedToMinimums(RightSidebarHeights::heights(fractionsOf(layout, visible), available, 0,
                                                            std::nullopt, kMinimumFraction),
                               least, available, std::nullopt)
                  .at(static_cast<size_t>(index));
    return RightSidebarHeights::boundaryOffset(pointerY, kTopInset, kDividerHeight, above, base);
}

WidgetStackGeometry::Frames WidgetStackGeometry::frames(const RightSidebarLayout& layout, QSizeF bounds,
                                                        double dragOffset, std::optional<int> draggingIndex,
                                                        const std::optional<Reorder>& reorder,
                                                        const Minimums& minimums) {
    Frames frames;
    const std::vector<RightSidebarWidget> visible = layout.visibleWidgets();
    if (visible.empty()) return frames;
    std::vector<RightSidebarWidget> order = visible;
    // A reorder naming a widget that is hidden is ignored, and the stack is laid out as usual.
    const bool reordering = reorder && indexIn(visible, reorder->widget) >= 0;
    if (reordering) {
        // The target counts positions with the dragged widget taken out. Moving the first of three
        // to target 2 leaves two, and inserting at 2 puts it last; min() stops a larger target at
        // the end.
        order.erase(order.begin() + indexIn(order, reorder->widget));
        const int at = std::min(reorder->target, static_cast<int>(order.size()));
        order.insert(order.begin() + at, reorder->widget);
    }
    const int count = static_cast<int>(order.size());
    const double available = availableHeight(bounds.height(), count);
    // The resting heights matter only to the slot being dragged.
    const std::vector<double> live =
        raisedToMinimums(RightSidebarHeights::heights(fractionsOf(layout, order), available, dragOffset,
                                                      draggingIndex, kMinimumFraction),
                         minimumsOf(minimums, order), available, draggingIndex);
    // Taken over `visible`, the order before the move, because the press happened in that
    // arrangement.
    const std::vector<double> resting =
        reordering ? raisedToMinimums(RightSidebarHeights::heights(fractionsOf(layout, visible), available, 0,
                                                                   std::nullopt, kMinimumFraction),
                                      minimumsOf(minimums, visible), available, std::nullopt)
                   : std::vector<double>();
    const double width = contentWidth(bounds.width());
    frames.slots.reserve(order.size());
    frames.dividers.reserve(order.size());
    double y = kTopInset;
    for (int i = 0; i < count; ++i) {
        const double height = live[static_cast<size_t>(i)];
        double top = y;
        if (reordering && order[static_cast<size_t>(i)] == reorder->widget) {
            // A press at 150 in a slot whose resting top is 128 grabbed it 22 down; with the
            // pointer now at 200 the slot's top is 178.
            const double grabbedAt = reorder->startY - slotTop(indexIn(visible, reorder->widget), resting);
            top = reorder->pointerY - grabbedAt;
        }
        frames.slots.emplace_back(order[static_cast<size_t>(i)], QRectF(kLeadingInset, top, width, height));
        // `y` advances past the dragged slot's place too, although the slot is drawn elsewhere;
        // that is what leaves the gap.
        y += height;
        if (i < count - 1) {
            frames.dividers.emplace_back(kLeadingInset, y, width, kDividerHeight);
            y += kDividerHeight;
        }
    }
    return frames;
}

}  // namespace orvu
