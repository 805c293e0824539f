/*
 * Draws a scene through one grid painter, either into a painter the caller supplies or into a new
 * image that image() prepares and passes to the same paint().
 */
#include "OrvuWidgets/Views/WidgetRenderer.h"

#include <QtGui/QPainter>
#include <cmath>

#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {

WidgetRenderer::WidgetRenderer(std::shared_ptr<const GridStyle> style) : m_painter(std::move(style)) {}

void WidgetRenderer::paint(const WidgetScene& scene, QPainter& painter, std::optional<QRectF> dirty) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.draw(scene.scene, painter, dirty);
}

QImage WidgetRenderer::image(const WidgetScene& scene, double devicePixelRatio) {
    // NaN, infinity, zero and negative ratios all become 1.
    const double ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1;
    // Rounded up so a fraction of a pixel is not cut off: 155 points at 1.5 give 233 pixels. An
    // empty scene still gets one pixel.
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(scene.scene.size.width() * ratio))),
                       std::max(1, static_cast<int>(std::ceil(scene.scene.size.height() * ratio))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so drawing is in points.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(scene, painter);
    painter.end();
    return image;
}

}  // namespace orvu
