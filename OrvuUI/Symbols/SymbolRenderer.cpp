/*
 * Turns a symbol name into a square silhouette image and paints such silhouettes in a given
 * colour. render() gets the drawing's path from SymbolTable, rasterises it and measures the drawn
 * pixels; tinted() recolours a copy, which draw() then places. The draw() overload that takes a
 * name renders anew on each call and keeps nothing.
 */
#include "OrvuUI/Symbols/SymbolRenderer.h"

#include <QtCore/QFile>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <cmath>

#include "OrvuUI/Symbols/SymbolTable.h"

namespace orvu {
namespace {

// Larger requests are refused rather than allocated (a 4096-pixel square is
// 64 MiB); no symbol on screen comes near it.
constexpr double kMaxSidePixels = 4096.0;

// The tight bounds of the pixels whose alpha is above zero, in pixels; empty
// when every pixel is transparent.
QRect opaqueBounds(const QImage& image) {
    // The edges start crossed, so the first visible pixel sets all four; right still at -1 after
    // the scan means there was none.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    // Both corner pixels belong to the rectangle: left 3 and right 7 give a width of 5.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

std::optional<SymbolBitmap> SymbolRenderer::render(QStringView name, double pointSize, double scale) {
    if (!std::isfinite(pointSize) || !std::isfinite(scale) || pointSize <= 0 || scale <= 0)
        return std::nullopt;
    const double sidePixels = std::max(1.0, std::ceil(pointSize * scale));
    // The product can overflow to infinity though both factors are finite, and the limit must be
    // tested before the cast to int below, which is undefined for values out of range.
    if (!std::isfinite(sidePixels) || sidePixels > kMaxSidePixels) return std::nullopt;
    const auto icon = SymbolTable::lookup(name);
    if (!icon) return std::nullopt;

    QFile file(icon->resourcePath);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QSvgRenderer svg(file.readAll());
    if (!svg.isValid()) return std::nullopt;

    const int side = static_cast<int>(sidePixels);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    // A new QImage has uninitialised pixels; without this, opaqueBounds() would count leftovers as
    // drawing.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        if (icon->isMirrored) {
            // Together these map x to side - x. The translation must come first; the other way
            // round, the drawing would land outside the image.
            painter.translate(side, 0);
            painter.scale(-1, 1);
        }
        svg.render(&painter, QRectF(0, 0, side, side));
    }

    const QRect bounds = opaqueBounds(image);
    // Set only after painting, so that the painter above worked in pixels; with a ratio of 2
    // already set, the side x side square would overrun the image.
    image.setDevicePixelRatio(scale);
    const QRectF alignment = bounds.isEmpty() ? QRectF()
                                              : QRectF(bounds.x() / scale, bounds.y() / scale,
                                                       bounds.width() / scale, bounds.height() / scale);
    // 9 points at scale 1.5 are 13.5, rounded up to 14 pixels, so the size is 14 / 1.5, about 9.33
    // points: a little over the request, but whole pixels.
    return SymbolBitmap{image, QSizeF(side / scale, side / scale), alignment};
}

QImage SymbolRenderer::tinted(const SymbolBitmap& bitmap, const QColor& color) {
    if (bitmap.image.isNull()) return {};
    QImage result = bitmap.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The conversion can return an image that shares its pixels with the bitmap when the format
    // already matches; the copy keeps the tint out of the bitmap.
    result.detach();
    result.setDevicePixelRatio(1.0);
    {
        QPainter painter(&result);
        // Keeps the new colour in proportion to the alpha already there: a half-covered edge pixel
        // under a half-opaque colour ends at a quarter.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(result.rect(), color);
    }
    result.setDevicePixelRatio(bitmap.image.devicePixelRatio());
    return result;
}

void SymbolRenderer::draw(QPainter& painter, const SymbolBitmap& bitmap, QPointF origin,
                          const QColor& color) {
    const QImage image = tinted(bitmap, color);
    if (image.isNull()) return;
    painter.drawImage(QRectF(origin, bitmap.size), image);
}

bool SymbolRenderer::draw(QPainter& painter, QStringView name, double pointSize, QPointF origin,
                          const QColor& color) {
    const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const auto bitmap = render(name, pointSize, scale);
    if (!bitmap) return false;
    draw(painter, *bitmap, origin, color);
    return true;
}

}  // namespace orvu
