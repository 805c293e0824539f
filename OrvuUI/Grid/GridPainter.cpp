#include "OrvuUI/Grid/GridPainter.h"

#include <QtGui/QGlyphRun>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "OrvuUI/Symbols/SymbolRenderer.h"

namespace orvu {

namespace {

// A rounded rectangle with one radius per corner, drawn with circular arcs.
QPainterPath roundedPath(const QRectF& r, double topLeft, double bottomLeft, double bottomRight,
                         double topRight) {
    QPainterPath path;
    const double x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
    path.moveTo(x0 + topLeft, y0);
    path.lineTo(x1 - topRight, y0);
    if (topRight > 0) path.arcTo(QRectF(x1 - 2 * topRight, y0, 2 * topRight, 2 * topRight), 90, -90);
    path.lineTo(x1, y1 - bottomRight);
    if (bottomRight > 0)
        path.arcTo(QRectF(x1 - 2 * bottomRight, y1 - 2 * bottomRight, 2 * bottomRight, 2 * bottomRight), 0,
                   -90);
    path.lineTo(x0 + bottomLeft, y1);
    if (bottomLeft > 0) path.arcTo(QRectF(x0, y1 - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft), 270, -90);
    path.lineTo(x0, y0 + topLeft);
    if (topLeft > 0) path.arcTo(QRectF(x0, y0, 2 * topLeft, 2 * topLeft), 180, -90);
    path.closeSubpath();
    return path;
}

double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

// The scale from user space to device pixels of a painter: its transform's
// scale times the device's pixel ratio, at least 1.
double deviceScaleOf(const QPainter& painter) {
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform& t = painter.combinedTransform();
    const double userScale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
    return std::max(1.0, finiteOr(userScale, 1.0) * finiteOr(ratio, 1.0));
}

// Whether an image of `area` at `scale` can be made: finite, not empty and
// at most kMaxImageSide pixels a side.
constexpr double kMaxImageSide = 16384;
bool fitsAnImage(const QRectF& area, double scale) {
    const double width = area.width() * scale, height = area.height() * scale;
    return std::isfinite(area.x()) && std::isfinite(area.y()) && std::isfinite(width) &&
           std::isfinite(height) && width > 0 && height > 0 && width <= kMaxImageSide &&
           height <= kMaxImageSide;
}

// One horizontal then vertical pass of a running box average over a
// premultiplied image, all four channels alike.
void boxBlur(QImage& image, int radius) {
    if (radius < 1) return;
    const int w = image.width(), h = image.height();
    std::vector<quint32> line(static_cast<std::size_t>(std::max(w, h)));
    const auto pass = [&](int count, int length, auto pixelAt) {
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < length; ++j) line[static_cast<std::size_t>(j)] = *pixelAt(i, j);
            int sums[4] = {0, 0, 0, 0};
            const auto add = [&](int j, int sign) {
                if (j < 0 || j >= length) return;
                const quint32 p = line[static_cast<std::size_t>(j)];
                for (int c = 0; c < 4; ++c) sums[c] += sign * static_cast<int>((p >> (8 * c)) & 0xff);
            };
            for (int j = -radius; j <= radius; ++j) add(j, 1);
            const int window = 2 * radius + 1;
            for (int j = 0; j < length; ++j) {
                quint32 out = 0;
                for (int c = 0; c < 4; ++c) out |= static_cast<quint32>(sums[c] / window) << (8 * c);
                *pixelAt(i, j) = out;
                add(j - radius, -1);
                add(j + radius + 1, 1);
            }
        }
    };
    pass(h, w, [&](int y, int x) { return reinterpret_cast<quint32*>(image.scanLine(y)) + x; });
    pass(w, h, [&](int x, int y) { return reinterpret_cast<quint32*>(image.scanLine(y)) + x; });
}

// A blurred copy of `path` filled with the shadow's colour, drawn at the
// shadow's offset. The blur (twice the radius) is approximated by three box
// passes.
void drawShadow(const QPainterPath& path, const GridShadow& shadow, QPainter& painter) {
    const double blur = std::max(0.0, finiteOr(2 * shadow.radius, 0));
    const double scale = deviceScaleOf(painter);
    const QRectF area = path.boundingRect().adjusted(-blur - 1, -blur - 1, blur + 1, blur + 1);
    if (!fitsAnImage(area, scale)) return;
    const QSize pixels(static_cast<int>(std::ceil(area.width() * scale)),
                       static_cast<int>(std::ceil(area.height() * scale)));
    if (pixels.isEmpty()) return;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return;
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(-area.topLeft());
        p.fillPath(path, shadow.color.qt);
    }
    const int radius = static_cast<int>(std::lround(blur * scale / 3));
    for (int i = 0; i < 3; ++i) boxBlur(image, radius);
    image.setDevicePixelRatio(scale);
    painter.drawImage(
        area.topLeft() + QPointF(finiteOr(shadow.offset.width(), 0), finiteOr(shadow.offset.height(), 0)),
        image);
}

QRectF partBounds(const GridPart& part, const GridStyle& style) {
    if (const auto* shape = std::get_if<GridShape>(&part)) {
        double margin = shape->stroke ? shape->stroke->width : 0;
        if (shape->shadow)
            margin = std::max(margin, 2 * shape->shadow->radius + std::abs(shape->shadow->offset.width()) +
                                          std::abs(shape->shadow->offset.height()));
        return shape->rect.adjusted(-margin, -margin, margin, margin);
    }
    if (const auto* text = std::get_if<GridText>(&part))
        return QRectF(text->rect.x(), text->rect.y(), text->rect.width(),
                      std::max(text->rect.height(), text->font.lineHeight * std::max(text->lines, 0)));
    if (const auto* symbol = std::get_if<GridSymbol>(&part)) {
        const auto bitmap = style.symbol(symbol->name, symbol->pointSize, symbol->weight);
        return bitmap ? QRectF(symbol->origin, bitmap->size) : QRectF();
    }
    if (const auto* stripes = std::get_if<GridStripes>(&part)) return stripes->rect;
    if (const auto* lines = std::get_if<GridLines>(&part)) {
        QRectF box;
        for (const QPointF& point : lines->segments) box |= QRectF(point, QSizeF(0.01, 0.01));
        return box.adjusted(-lines->width, -lines->width, lines->width, lines->width);
    }
    return {};
}

}  // namespace

GridPainter::GridPainter(std::shared_ptr<const GridStyle> style, std::size_t maxTintedImages)
    : m_style(std::move(style)), m_maxTinted(std::max<std::size_t>(1, maxTintedImages)) {}

void GridPainter::draw(const GridScene& scene, QPainter& painter, std::optional<QRectF> dirty) {
    constexpr double o = GridElement::kDirtyOutset;
    for (const GridElement& element : scene.elements) {
        if (dirty && !element.frame.normalized().adjusted(-o, -o, o, o).intersects(*dirty)) continue;
        draw(element, painter);
    }
}

void GridPainter::draw(const GridElement& element, QPainter& painter) {
    painter.save();
    painter.translate(element.frame.normalized().topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    const double alpha = std::clamp(finiteOr(element.alpha, 1.0), 0.0, 1.0);
    if (alpha < GridElement::kOpaqueAlpha) {
        if (element.alphaMode == GridAlphaMode::group) {
            painter.setOpacity(painter.opacity() * alpha);
            drawGroup(element, painter);
        } else {
            painter.setOpacity(painter.opacity() * alpha);
            drawParts(element.parts, painter);
        }
    } else {
        drawParts(element.parts, painter);
    }
    painter.restore();
}

void GridPainter::drawGroup(const GridElement& element, QPainter& painter) {
    // The parts are composited at full opacity into an image at the device
    // scale, which is then drawn once with the element's alpha.
    QRectF bounds;
    for (const GridPart& part : element.parts) bounds |= partBounds(part, *m_style);
    constexpr double o = GridElement::kDirtyOutset;
    bounds = (bounds | QRectF(QPointF(0, 0), element.frame.normalized().size())).adjusted(-o, -o, o, o);
    // Only the part inside the clip is composited. The clip, unlike the
    // device's size, is in the painter's own units on every device (a
    // widget's backing store at a high display scale included).
    if (painter.hasClipping()) bounds &= painter.clipBoundingRect().adjusted(-1, -1, 1, 1);
    const double scale = deviceScaleOf(painter);
    if (!fitsAnImage(bounds, scale)) return;
    const QSize pixels(static_cast<int>(std::ceil(bounds.width() * scale)),
                       static_cast<int>(std::ceil(bounds.height() * scale)));
    if (pixels.isEmpty()) return;
    QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull()) return;
    layer.fill(Qt::transparent);
    layer.setDevicePixelRatio(scale);
    {
        QPainter inner(&layer);
        inner.setRenderHint(QPainter::Antialiasing);
        inner.translate(-bounds.topLeft());
        drawParts(element.parts, inner);
    }
    painter.drawImage(bounds.topLeft(), layer);
}

void GridPainter::drawParts(const QList<GridPart>& parts, QPainter& painter) {
    for (const GridPart& part : parts) {
        painter.save();
        drawPart(part, painter);
        painter.restore();
    }
}

void GridPainter::drawPart(const GridPart& part, QPainter& painter) {
    if (const auto* shape = std::get_if<GridShape>(&part)) {
        drawShape(*shape, painter);
    } else if (const auto* text = std::get_if<GridText>(&part)) {
        drawText(*text, painter);
    } else if (const auto* symbol = std::get_if<GridSymbol>(&part)) {
        drawSymbol(*symbol, painter);
    } else if (const auto* stripes = std::get_if<GridStripes>(&part)) {
        const QRectF r = stripes->rect.normalized();
        const double radius = std::max(0.0, finiteOr(stripes->cornerRadius, 0));
        painter.setClipPath(outline(GridShape::RoundedRect{radius}, r, 0), Qt::IntersectClip);
        QPen pen(stripes->color.qt, kStripeWidth);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        QList<QLineF> segments;
        for (const double d : stripeOffsets(r))
            segments.append(QLineF(r.left() + d, r.bottom(), r.left() + d + r.height(), r.top()));
        painter.drawLines(segments);
    } else if (const auto* lines = std::get_if<GridLines>(&part)) {
        if (lines->segments.size() < 2 || !(lines->width > 0)) return;
        QPen pen(lines->color.qt, lines->width);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        QList<QLineF> segments;
        for (qsizetype i = 0; i + 1 < lines->segments.size(); i += 2)
            segments.append(QLineF(lines->segments[i], lines->segments[i + 1]));
        painter.drawLines(segments);
    }
}

QList<double> GridPainter::stripeOffsets(const QRectF& rect) {
    QList<double> offsets;
    const QRectF r = rect.normalized();
    if (!std::isfinite(r.width()) || !std::isfinite(r.height())) return offsets;
    for (double d = -r.height(); d < r.width(); d += kStripeSpacing) offsets.append(d);
    return offsets;
}

QPainterPath GridPainter::outline(const GridShape::Form& form, const QRectF& rect, double inset) {
    const QRectF r = rect.normalized();
    const double a = finiteOr(inset, 0);
    const QRectF inner = r.adjusted(a, a, -a, -a);
    if (!(inner.width() > 0) || !(inner.height() > 0)) return {};
    const double half = std::min(r.width(), r.height()) / 2;
    // A corner keeps its curvature's centre: its radius shrinks by the inset
    // (not below 0); a square corner stays square when grown outwards.
    const auto corner = [&](double radius) {
        const double limited = std::max(0.0, std::min(finiteOr(radius, 0), half));
        return limited > 0 ? std::max(0.0, limited - a) : 0.0;
    };
    if (const auto* rounded = std::get_if<GridShape::RoundedRect>(&form)) {
        const double k = corner(rounded->radius);
        return roundedPath(inner, k, k, k, k);
    }
    if (const auto* uneven = std::get_if<GridShape::Uneven>(&form))
        return roundedPath(inner, corner(uneven->radii[0]), corner(uneven->radii[1]),
                           corner(uneven->radii[2]), corner(uneven->radii[3]));
    if (std::holds_alternative<GridShape::Capsule>(form)) {
        const double k = std::min(inner.width(), inner.height()) / 2;
        return roundedPath(inner, k, k, k, k);
    }
    QPainterPath path;
    if (std::holds_alternative<GridShape::Circle>(form)) {
        const double diameter = std::min(r.width(), r.height()) - 2 * a;
        if (!(diameter > 0)) return {};
        path.addEllipse(
            QRectF(r.center().x() - diameter / 2, r.center().y() - diameter / 2, diameter, diameter));
        return path;
    }
    path.addRect(inner);
    return path;
}

void GridPainter::drawShape(const GridShape& shape, QPainter& painter) {
    if (shape.fill) {
        const QPainterPath path = outline(shape.form, shape.rect, 0);
        if (!path.isEmpty()) {
            if (shape.shadow) drawShadow(path, *shape.shadow, painter);
            painter.fillPath(path, shape.fill->qt);
        }
    }
    if (shape.stroke && shape.stroke->width > 0 && std::isfinite(shape.stroke->width)) {
        const GridStroke& stroke = *shape.stroke;
        const QPainterPath path = outline(shape.form, shape.rect, stroke.inside ? stroke.width / 2 : 0);
        if (path.isEmpty()) return;
        QPen pen(stroke.color.qt, stroke.width);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::FlatCap);
        if (!stroke.dash.isEmpty()) {
            // Qt's dash lengths are in pen widths, the scene's in points.
            QList<qreal> pattern;
            for (const double length : stroke.dash)
                pattern.append(std::max(0.0, finiteOr(length, 0)) / stroke.width);
            if (pattern.size() % 2 == 1) pattern += pattern;
            pen.setDashPattern(pattern);
            pen.setDashOffset(finiteOr(stroke.dashPhase, 0) / stroke.width);
        }
        if (stroke.dash.isEmpty()) {
            // A solid outline is the ring between the outline's two parallel
            // curves, filled at once: the same pixels as stroking with mitred
            // joins, without the cost of building a stroke outline.
            const double half = stroke.width / 2;
            const double outerInset = stroke.inside ? 0 : -half;
            QPainterPath ring = outline(shape.form, shape.rect, outerInset);
            ring.addPath(outline(shape.form, shape.rect, outerInset + stroke.width));
            ring.setFillRule(Qt::OddEvenFill);
            painter.fillPath(ring, stroke.color.qt);
        } else {
            painter.strokePath(path, pen);
        }
    }
}

void GridPainter::drawText(const GridText& text, QPainter& painter) {
    const GridTextCache::Lines lines = m_style->textCache().layout(text);
    if (!lines || lines->isEmpty()) return;
    const QRectF r = text.rect;
    const double s = m_style->scale();
    const double thickness = std::ceil(text.font.underlineThickness * s) / s;
    painter.setPen(text.color.qt);
    painter.setFont(text.font.qt);
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const GridTextLine& line = (*lines)[i];
        const double baseline = r.top() + text.font.ascent + static_cast<double>(i) * text.font.lineHeight;
        double x = r.left();
        if (text.align == GridText::Align::trailing) x = r.right() - line.width;
        if (text.align == GridText::Align::center) x = r.left() + (r.width() - line.width) / 2;
        if (line.glyphs.isEmpty()) {
            painter.drawText(QPointF(x, baseline), line.text);
        } else {
            for (const QGlyphRun& run : line.glyphs)
                painter.drawGlyphRun(QPointF(x, baseline - line.runBaseline), run);
        }
        if (text.strikethrough && thickness > 0) {
            const double top = std::round(baseline - (thickness / 2 + text.font.xHeight / 2));
            painter.fillRect(QRectF(x, top, std::ceil(line.width * 2) / 2, thickness), text.color.qt);
        }
    }
}

void GridPainter::drawSymbol(const GridSymbol& symbol, QPainter& painter) {
    const auto bitmap = m_style->symbol(symbol.name, symbol.pointSize, symbol.weight);
    if (!bitmap) return;
    const QImage image = tinted(symbol);
    if (image.isNull()) return;
    painter.drawImage(QRectF(symbol.origin, bitmap->size), image);
}

QImage GridPainter::tinted(const GridSymbol& symbol) {
    TintKey key = TintKey::of(symbol);
    {
        const std::lock_guard lock(m_mutex);
        if (auto found = m_tintIndex.find(key); found != m_tintIndex.end()) {
            m_tintOrder.splice(m_tintOrder.begin(), m_tintOrder, found->second);
            return found->second->image;
        }
    }
    const auto bitmap = m_style->symbol(symbol.name, symbol.pointSize, symbol.weight);
    if (!bitmap) return {};
    QImage image = SymbolRenderer::tinted(*bitmap, symbol.color.qt);
    if (image.isNull()) return image;

    const std::lock_guard lock(m_mutex);
    if (auto found = m_tintIndex.find(key); found != m_tintIndex.end()) {
        m_tintOrder.erase(found->second);
        m_tintIndex.erase(found);
    }
    m_tintOrder.push_front(TintEntry{key, image});
    m_tintIndex.emplace(std::move(key), m_tintOrder.begin());
    while (m_tintOrder.size() > m_maxTinted) {
        m_tintIndex.erase(m_tintOrder.back().key);
        m_tintOrder.pop_back();
    }
    return image;
}

}  // namespace orvu
