#include "orvu_Calendar/Popovers/PopoverPlacement.h"

#include <algorithm>

namespace orvu {

namespace {

bool isVertical(PopoverEdge edge) {
    return edge == PopoverEdge::top || edge == PopoverEdge::bottom;
}

PopoverEdge opposite(PopoverEdge edge) {
    switch (edge) {
        case PopoverEdge::top:
            return PopoverEdge::bottom;
        case PopoverEdge::bottom:
            return PopoverEdge::top;
        case PopoverEdge::leading:
            return PopoverEdge::trailing;
        case PopoverEdge::trailing:
            return PopoverEdge::leading;
    }
    return edge;
}

// The frame on the side of `anchor` that `arrowEdge` implies, centred on the
// anchor along that side.
QRect frameFor(const QRect& anchor, const QSize& outer, PopoverEdge arrowEdge) {
    const QPoint centre = anchor.center();
    switch (arrowEdge) {
        case PopoverEdge::top:  // below the anchor
            return QRect(QPoint(centre.x() - outer.width() / 2, anchor.bottom() + 1), outer);
        case PopoverEdge::bottom:  // above it
            return QRect(QPoint(centre.x() - outer.width() / 2, anchor.top() - outer.height()), outer);
        case PopoverEdge::leading:  // after it
            return QRect(QPoint(anchor.right() + 1, centre.y() - outer.height() / 2), outer);
        case PopoverEdge::trailing:  // before it
            return QRect(QPoint(anchor.left() - outer.width(), centre.y() - outer.height() / 2), outer);
    }
    return {};
}

// Whether the frame stays inside the screen across the anchor's edge.
bool fitsAcross(const QRect& frame, PopoverEdge arrowEdge, const QRect& screen) {
    if (isVertical(arrowEdge)) return frame.top() >= screen.top() && frame.bottom() <= screen.bottom();
    return frame.left() >= screen.left() && frame.right() <= screen.right();
}

int clampInto(int start, int length, int low, int high) {
    // Past both ends: keep the start inside.
    if (length > high - low + 1) return low;
    return std::clamp(start, low, high - length + 1);
}

}  // namespace

PopoverPlacement PopoverPlacement::place(const QRect& anchor, const QSize& body,
                                         PopoverEdge preferredArrowEdge, const QRect& screen) {
    PopoverEdge edge = preferredArrowEdge;
    QSize outer = isVertical(edge) ? QSize(body.width(), body.height() + kArrowLength)
                                   : QSize(body.width() + kArrowLength, body.height());
    QRect frame = frameFor(anchor, outer, edge);
    if (!fitsAcross(frame, edge, screen)) {
        const QRect flipped = frameFor(anchor, outer, opposite(edge));
        if (fitsAcross(flipped, opposite(edge), screen)) {
            edge = opposite(edge);
            frame = flipped;
        }
    }
    // Along the anchor's edge the frame slides to stay on screen; across it a
    // frame that fits on neither side is pushed inside too.
    frame.moveLeft(clampInto(frame.left(), frame.width(), screen.left(), screen.right()));
    frame.moveTop(clampInto(frame.top(), frame.height(), screen.top(), screen.bottom()));

    PopoverPlacement placement;
    placement.frame = frame;
    placement.arrowEdge = edge;
    const int along =
        isVertical(edge) ? anchor.center().x() - frame.left() : anchor.center().y() - frame.top();
    const int length = isVertical(edge) ? frame.width() : frame.height();
    const int inset = std::min(kArrowCornerInset, length / 2);
    placement.arrowTipOffset = std::clamp(along, inset, length - inset);
    return placement;
}

}  // namespace orvu
