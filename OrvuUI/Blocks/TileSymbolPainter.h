#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <functional>

class QPainter;

namespace orvu {

// Draws the symbol named `name` (a platform symbol name such as "video.fill"),
// tinted `color`, into `square`. A name it does not know draws nothing. The
// tile painters call it for glyphs, badges and the meta line's moon; a host
// without symbols passes an empty function and the tiles draw no symbols.
using TileSymbolPainter =
    std::function<void(QPainter& painter, const QString& name, const QRectF& square, const QColor& color)>;

}  // namespace orvu
