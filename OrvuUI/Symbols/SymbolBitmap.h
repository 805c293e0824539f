#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtGui/QImage>

namespace orvu {

// One rendered symbol: a silhouette in premultiplied ARGB at the display scale
// (its device pixel ratio), the size in points at which it is drawn, and its
// alignment rectangle in points: the tight bounds of its non-transparent
// pixels inside (0, 0, size). The colour of the pixels carries no meaning;
// painting tints the silhouette.
//
// A value; the image is implicitly shared, so copies may be handed to other
// threads and read there.
struct SymbolBitmap {
    QImage image;
    QSizeF size;
    QRectF alignmentRect;
};

}  // namespace orvu
