#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>

#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridFont.h"
#include "OrvuUI/Grid/GridText.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// Small makers the agenda and month builders share: elements whose parts
// lie in element-relative coordinates, and text measured through the
// style's shared cache, so what a builder sizes is what the painter draws.
struct WidgetSceneParts {
    // An element over `frame`, without parts.
    static GridElement element(const QString& id, GridElementKind kind, const QRectF& frame);
    // An element holding one text that fills `frame`, at most `lines` lines.
    static GridElement textElement(const QString& id, GridElementKind kind, const QRectF& frame,
                                   const QString& text, const GridFont& font, const QColor& color,
                                   const WidgetViewContext& context, int lines = 1,
                                   GridText::Align align = GridText::Align::leading);
    // The width of `text` on one line.
    static double width(const QString& text, const GridFont& font, const WidgetViewContext& context);
    // The lines `text` takes at `width`, at most `maxLines` (at least 1).
    static int lineCount(const QString& text, const GridFont& font, double width, int maxLines,
                         const WidgetViewContext& context);
};

}  // namespace orvu
