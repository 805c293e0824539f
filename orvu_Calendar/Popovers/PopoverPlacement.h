#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>

namespace orvu {

// The edge of a popover that carries its arrow. The popover lies on the
// other side of its anchor: an arrow on the leading edge puts the popover
// after (to the right of) the anchor, one on the top edge below it.
// Leading and trailing are left and right (the windows are left to right).
enum class PopoverEdge { top, bottom, leading, trailing };

// Where a popover goes: its frame, arrow included, in screen coordinates;
// the edge that carries the arrow (the preferred one, or its opposite when
// the popover would not fit on the preferred side but fits on the other);
// and the arrow's tip as an offset along that edge from the frame's left or
// top. Pure; any thread.
struct PopoverPlacement {
    QRect frame;
    PopoverEdge arrowEdge = PopoverEdge::top;
    int arrowTipOffset = 0;

    bool operator==(const PopoverPlacement&) const = default;

    // How far the arrow stands out of the body, and how far its tip keeps
    // from the body's corners.
    static constexpr int kArrowLength = 9;
    static constexpr int kArrowCornerInset = 18;

    // `body` is the size of the popover without its arrow. The frame is
    // moved along the anchor's edge (never across it) to stay inside
    // `screen`; when it fits on neither side it keeps the preferred side and
    // is pushed inside the screen.
    static PopoverPlacement place(const QRect& anchor, const QSize& body, PopoverEdge preferredArrowEdge,
                                  const QRect& screen);
};

}  // namespace orvu
