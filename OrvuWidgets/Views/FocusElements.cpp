/*
 * Builds the basic labelled elements that the focus drawing code fills with parts.
 */
#include "OrvuWidgets/Views/FocusElements.h"

namespace orvu {

GridElement FocusElements::text(const QString& id, const QString& string, const GridFont& font,
                                const GridColor& color, const QRectF& frame, GridText::Align align) {
    GridElement element = empty(id, frame, string);
    // The text box starts at the origin because the element's frame already carries the position;
    // using the frame's own corner here would offset the text twice.
    element.parts.append(
        GridText::oneLine(string, font, color, QRectF(0, 0, frame.width(), frame.height()), align));
    return element;
}

GridElement FocusElements::empty(const QString& id, const QRectF& frame, const QString& accessibilityLabel) {
    GridElement element;
    element.id = id;
    element.kind = GridElementKind::rowLabel;
    element.frame = frame;
    element.accessibilityLabel = accessibilityLabel;
    return element;
}

}  // namespace orvu
