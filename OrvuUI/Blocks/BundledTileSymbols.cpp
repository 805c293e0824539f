/*
 * Adapts the bundled symbol renderer to the callback that the tile painters take.
 */
#include "OrvuUI/Blocks/BundledTileSymbols.h"

#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>

#include "OrvuUI/Symbols/SymbolRenderer.h"

namespace orvu {

TileSymbolPainter bundledTileSymbols() {
    return [](QPainter& painter, const QString& name, const QRectF& square, const QColor& color) {
        const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const std::optional<SymbolBitmap> bitmap = SymbolRenderer::render(name, square.height(), scale);
        if (!bitmap) return;
        const QSizeF size = bitmap->size;
        // Centring uses the bitmap's own size, which may exceed the square: 20 wide in a 12-point
        // square centred at 50 starts at 40, 4 points outside it.
        const QPointF origin(square.center().x() - size.width() / 2, square.center().y() - size.height() / 2);
        SymbolRenderer::draw(painter, *bitmap, origin, color);
    };
}

}  // namespace orvu
