/*
 * Resolves a press to a link and shifts a whole scene; both work on the same rectangles, so
 * pressable areas stay with what is drawn.
 */
#include "OrvuWidgets/Views/WidgetScene.h"

namespace orvu {

std::optional<QUrl> WidgetScene::linkAt(QPointF point) const {
    for (auto link = links.crbegin(); link != links.crend(); ++link) {
        if (link->rect.contains(point)) return link->url;
    }
    // May be empty, in which case a press opens nothing.
    return widgetURL;
}

void WidgetScene::translate(QPointF offset) {
    for (GridElement& element : scene.elements) element.frame.translate(offset);
    for (WidgetLink& link : links) link.rect.translate(offset);
    if (startFocusRect) startFocusRect->translate(offset);
    if (tickingRect) tickingRect->translate(offset);
}

}  // namespace orvu
