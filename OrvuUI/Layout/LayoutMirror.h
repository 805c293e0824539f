#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/Qt>
#include <memory>

class QEvent;

namespace orvu {

class GridStyle;
struct GridElement;
struct GridScene;

// The one rule by which a custom-painted view follows a right-to-left
// layout, as Qt mirrors the widgets' layouts: the view works out its
// geometry, hit tests and scenes in logical coordinates (the leading edge at
// x = 0, days and columns running from it), and this maps them to what is
// drawn and clicked, mirrored about the middle of the view's width. Text
// keeps its own reading direction: a mirrored text part only moves, and its
// leading and trailing alignments trade sides; clock digits stay left to
// right. Without right to left (or for a width that is not finite) every
// mapping is the identity. Mirroring twice gives back what was mirrored. A
// plain value: any thread.
//
//   const LayoutMirror mirror(width(), layoutDirection());
//   const QPointF logical = mirror.point(event->position());
class LayoutMirror {
public:
    LayoutMirror() = default;
    LayoutMirror(double width, Qt::LayoutDirection direction);

    bool isMirrored() const { return m_mirrored; }
    double width() const { return m_width; }

    double x(double x) const { return m_mirrored ? m_width - x : x; }
    QPointF point(QPointF point) const { return {x(point.x()), point.y()}; }
    QRectF rect(const QRectF& rect) const;
    // Left and right trade places; every other flag stays.
    Qt::Alignment alignment(Qt::Alignment alignment) const;

    // An element of a scene as drawn: its frame mirrored in the view, its
    // parts mirrored within the frame (shapes, their uneven corners and
    // shadows, lines, stripes, text rectangles and symbols, whose bitmaps'
    // widths come from `style`).
    GridElement element(const GridElement& element, const GridStyle& style) const;
    GridScene scene(const GridScene& scene, const GridStyle& style) const;

    // A copy of a pointer event (mouse press, release, move and double
    // click, context menu, tooltip request, drag enter, move and drop) at
    // its logical position, its global position, buttons, modifiers and
    // time kept; none for any other event or while not mirrored.
    std::unique_ptr<QEvent> logicalEvent(const QEvent& shown) const;
    // Hands back to the event that arrived what the handler answered to
    // its logical copy: whether it was accepted and a drop's action.
    static void answer(QEvent& shown, const QEvent& logical);

private:
    double m_width = 0;
    bool m_mirrored = false;
};

}  // namespace orvu
