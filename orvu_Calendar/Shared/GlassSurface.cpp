#include "orvu_Calendar/Shared/GlassSurface.h"

#include <QtGui/QPainter>
#include <algorithm>

namespace orvu {

namespace {

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

}  // namespace

QPainterPath GlassSurface::circle(const QRectF& rect) {
    const double side = std::min(rect.width(), rect.height());
    QPainterPath path;
    path.addEllipse(QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side));
    return path;
}

QPainterPath GlassSurface::capsule(const QRectF& rect) {
    const double radius = std::min(rect.width(), rect.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath GlassSurface::roundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QColor GlassSurface::materialColor(const AppThemePalette& palette) const {
    return withOpacity(palette.surface, kMaterialOpacity);
}

std::optional<QColor> GlassSurface::washColor() const {
    if (!tint) return std::nullopt;
    return withOpacity(*tint, kTintOpacity);
}

QColor GlassSurface::outlineColor(const AppThemePalette& palette) const {
    return withOpacity(palette.textPrimary, kOutlineOpacity);
}

void paintGlassSurface(QPainter& painter, const QPainterPath& shape, const GlassSurface& surface,
                       const AppThemePalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, surface.materialColor(palette));
    if (const auto wash = surface.washColor()) painter.fillPath(shape, *wash);
    QPen outline(surface.outlineColor(palette), GlassSurface::kOutlineWidth, Qt::SolidLine, Qt::FlatCap,
                 Qt::MiterJoin);
    outline.setMiterLimit(10);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
}

}  // namespace orvu
