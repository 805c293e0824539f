/*
 * Builds grid elements and measures text for the widget builders. A builder first asks lineCount()
 * how many lines a text needs, then passes that count and a frame of matching height to
 * textElement(), with the same font in both calls.
 */
#include "OrvuWidgets/Views/WidgetSceneParts.h"

#include <algorithm>

#include "OrvuUI/Grid/GridMeasuredWidth.h"
#include "OrvuUI/Grid/GridTextLayout.h"

namespace orvu {

GridElement WidgetSceneParts::element(const QString& id, GridElementKind kind, const QRectF& frame) {
    GridElement element;
    element.id = id;
    element.kind = kind;
    element.frame = frame;
    return element;
}

GridElement WidgetSceneParts::textElement(const QString& id, GridElementKind kind, const QRectF& frame,
                                          const QString& text, const GridFont& font, const QColor& color,
                                          const WidgetViewContext& context, int lines,
                                          GridText::Align align) {
    GridElement made = element(id, kind, frame);
    made.accessibilityLabel = text;
    // Takes just the size from `frame`: the element already carries the position, so adding it
    // here would shift the text twice.
    made.parts.append(GridText{text, font, context.style->color(color), QRectF(QPointF(0, 0), frame.size()),
                               lines, align, false});
    return made;
}

double WidgetSceneParts::width(const QString& text, const GridFont& font, const WidgetViewContext& context) {
    return GridMeasuredWidth::width(*context.style, text, font);
}

int WidgetSceneParts::lineCount(const QString& text, const GridFont& font, double width, int maxLines,
                                const WidgetViewContext& context) {
    const int natural = GridTextLayout::naturalLineCount(context.style->measurer(), text, font, width);
    // The inner max keeps the bounds in order, which std::clamp requires: `maxLines` 0 gives 1.
    return std::clamp(natural, 1, std::max(1, maxLines));
}

}  // namespace orvu
