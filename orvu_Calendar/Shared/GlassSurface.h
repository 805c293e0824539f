#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>
#include <optional>

#include "OrvuUI/Theme/AppThemePalette.h"

class QPainter;

namespace orvu {

// The translucent surface behind small floating controls, pills and fields:
// the theme's surface colour as the material, for a tinted surface a wash of
// the tint at kTintOpacity, then a 1-point outline of the primary text colour
// at kOutlineOpacity (opacities scale the colour's own) stroked centred on the shape's path (half of it
// outside the shape). It adds no padding: callers lay out their content first and paint the surface in the
// content's own rectangle.
//
//   paintGlassSurface(painter, GlassSurface::capsule(rect()), GlassSurface::regular(), theme.palette);
struct GlassSurface {
    static constexpr double kTintOpacity = 0.18;
    static constexpr double kOutlineOpacity = 0.08;
    static constexpr double kOutlineWidth = 1.0;
    static constexpr double kMaterialOpacity = 0.9;

    // No tint: a regular surface.
    std::optional<QColor> tint;

    static GlassSurface regular() { return {}; }
    static GlassSurface tinted(const QColor& color) { return {color}; }

    // The shapes in use: a circle in the square centred in `rect`, a capsule
    // (fully rounded ends) and a rounded rectangle.
    static QPainterPath circle(const QRectF& rect);
    static QPainterPath capsule(const QRectF& rect);
    static QPainterPath roundedRect(const QRectF& rect, double radius);

    // The colours a surface is painted with, in painting order.
    QColor materialColor(const AppThemePalette& palette) const;
    std::optional<QColor> washColor() const;
    QColor outlineColor(const AppThemePalette& palette) const;

    friend bool operator==(const GlassSurface&, const GlassSurface&) = default;
};

// Paints `surface` in `shape` with antialiasing; the painter's state is kept.
void paintGlassSurface(QPainter& painter, const QPainterPath& shape, const GlassSurface& surface,
                       const AppThemePalette& palette);

}  // namespace orvu
