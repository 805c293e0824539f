#pragma once

#include <QtCore/QPointF>
#include <QtCore/QStringView>
#include <QtGui/QColor>
#include <optional>

#include "OrvuUI/Symbols/SymbolBitmap.h"

class QPainter;

namespace orvu {

// Rasterises the bundled symbols (SymbolTable) with QtSvg and draws them
// tinted. A symbol of point size p at display scale s is a square image of
// ceil(p x s) pixels a side (at least 1), whose drawing fills the icon's whole
// design square; its size in points is that pixel side / s.
//
// Every function is reentrant: it may run on any thread at once with others;
// a painter is used on the thread that owns its device.
//
//   if (auto bitmap = SymbolRenderer::render(u"moon.fill", 9, painter.device()->devicePixelRatioF()))
//       SymbolRenderer::draw(painter, *bitmap, origin, palette.fgSecondary);
class SymbolRenderer {
public:
    // The symbol of `name` at `pointSize` and display `scale`, or nothing when
    // the name is unknown, its drawing cannot be read, or the point size or
    // scale is not a finite positive number.
    static std::optional<SymbolBitmap> render(QStringView name, double pointSize, double scale);

    // The bitmap's silhouette recoloured to `color` (its alpha multiplied by
    // the colour's); same pixel size and device pixel ratio. A null image
    // stays null.
    static QImage tinted(const SymbolBitmap& bitmap, const QColor& color);

    // Draws the tinted silhouette with its top left corner at `origin`, in
    // its size in points.
    static void draw(QPainter& painter, const SymbolBitmap& bitmap, QPointF origin, const QColor& color);

    // Renders `name` at the painter's device pixel ratio and draws it as
    // above. Returns false, drawing nothing, when there is no such symbol.
    static bool draw(QPainter& painter, QStringView name, double pointSize, QPointF origin,
                     const QColor& color);
};

}  // namespace orvu
