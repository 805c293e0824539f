#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "OrvuCore/Preferences/RightSidebarLayout.h"

namespace orvu {

// Where the widget stack puts its slots and dividers, in points, y down:
// 12 above the first slot, 8 below the last, a 16-point divider band between
// two slots, slots and dividers 3 in from the leading edge and 14 from the
// trailing one. The heights come from RightSidebarHeights over the layout's
// fractions, so a live divider drag and a reorder preview are plain values
// here. A widget may ask for a least height (the height at which it still
// shows its rows at the current text size): its slot gets at least that,
// the difference taken from the others in proportion to what they have
// over their own least heights; a stack too short for all of them is laid
// out as tall as requiredHeight() and scrolls. Pure; any thread.
//
//   const auto frames = WidgetStackGeometry::frames(layout, QSizeF(280, 300), 0, std::nullopt, std::nullopt);
//   slot->setGeometry(frames.slots[0].second.toRect());
struct WidgetStackGeometry {
    static constexpr double kTopInset = 12;
    static constexpr double kBottomInset = 8;
    static constexpr double kLeadingInset = 3;
    static constexpr double kTrailingInset = 14;
    static constexpr double kDividerHeight = 16;
    static constexpr double kHeaderBandHeight = 22;
    static constexpr double kMinimumFraction = RightSidebarLayout::minimumHeightFraction;

    // A slot being dragged by its header band: where the press began, where
    // the pointer is now (both in the stack's coordinates) and the visible
    // index the widget would land on.
    struct Reorder {
        RightSidebarWidget widget;
        double startY = 0;
        double pointerY = 0;
        int target = 0;
    };

    struct Heights {
        std::vector<double> live;     // `order`, with the divider drag applied
        std::vector<double> resting;  // `restingOrder`, without it
        double available = 0;
    };

    // The least slot height of a widget; a widget absent here has none.
    using Minimums = std::map<RightSidebarWidget, double>;

    struct Frames {
        std::vector<std::pair<RightSidebarWidget, QRectF>> slots;  // in visible order
        std::vector<QRectF> dividers;                              // divider i below visible widget i
    };

    // Height left for the slots of `count` widgets in a stack this high; never negative.
    static double availableHeight(double boundsHeight, int count);
    // Width of every slot and divider; 0 below 17 points.
    static double contentWidth(double boundsWidth);

    // The height the stack needs to give every visible widget its least height.
    static double requiredHeight(const RightSidebarLayout& layout, const Minimums& minimums);

    static Heights slotHeights(const RightSidebarLayout& layout, const std::vector<RightSidebarWidget>& order,
                               const std::vector<RightSidebarWidget>& restingOrder, double boundsHeight,
                               double dragOffset, std::optional<int> draggingIndex,
                               const Minimums& minimums = {});
    // Top of the slot at `index` when the slots above have `heights`.
    static double slotTop(int index, const std::vector<double>& heights);
    // How many divider-band centres of the resting layout lie at or above the pointer.
    static int reorderTarget(const std::vector<double>& resting, double pointerY);
    // The signed distance from the pointer to the resting centre of divider
    // `index` (positive below it), measured over the live heights above it
    // (those of the drag so far, `liveOffset` at `liveIndex`).
    static double dividerDragOffset(const RightSidebarLayout& layout,
                                    const std::vector<RightSidebarWidget>& visible, double boundsHeight,
                                    double liveOffset, std::optional<int> liveIndex, int index,
                                    double pointerY, const Minimums& minimums = {});

    // Every frame of the visible widgets. During a reorder the dragged
    // widget's slot follows the pointer (keeping the offset it was grabbed
    // at) and the others leave a gap at the target.
    static Frames frames(const RightSidebarLayout& layout, QSizeF bounds, double dragOffset,
                         std::optional<int> draggingIndex, const std::optional<Reorder>& reorder,
                         const Minimums& minimums = {});
};

}  // namespace orvu
