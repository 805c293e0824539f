#pragma once

#include <QtGui/QImage>
#include <memory>

#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuWidgets/Views/WidgetScene.h"

class QPainter;

namespace orvu {

class GridStyle;

// Paints widget scenes with the grid painter of the style they were built
// with. One renderer per style (a new theme or scale means a new renderer);
// its caches outlive single frames, so a widget that repaints keeps it.
// Any one thread at a time.
class WidgetRenderer {
public:
    explicit WidgetRenderer(std::shared_ptr<const GridStyle> style);

    const GridStyle& style() const { return m_painter.style(); }

    // Draws the scene's elements that meet `dirty` (all without it) into a
    // painter whose user space is the widget's, in points.
    void paint(const WidgetScene& scene, QPainter& painter, std::optional<QRectF> dirty = std::nullopt);
    // The whole scene as an image of its size times `devicePixelRatio`,
    // transparent outside the widget's rounded background.
    QImage image(const WidgetScene& scene, double devicePixelRatio = 1);

private:
    GridPainter m_painter;
};

}  // namespace orvu
