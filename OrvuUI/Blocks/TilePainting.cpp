/*
 * Gives the tile painters their shared geometry, outlines, shadows and line breaking.
 * strokeInside() and paintSoftShadow() both build their paths with roundedShape(), and TitleRow
 * measures and paints its text through the same wrappedLines(), so both break lines alike. Several
 * range tests are written in negated form because a comparison with NaN is false, which sends NaN
 * down the early return.
 */
#include "OrvuUI/Blocks/TilePainting.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <algorithm>
#include <cmath>

namespace orvu::tile_painting {

namespace {

constexpr int kShadowRings = 3;

double limitedRadius(double radius, double limit) {
    // strokeInside() passes radii reduced by its inset, so a square corner arrives here negative
    // and must come out as 0.
    if (!(radius > 0)) return 0;
    return std::min(radius, limit);
}

}  // namespace

double clampedExtent(double length) {
    if (!(length >= 0)) return 0;
    return std::min(length, kMaximumExtent);
}

qsizetype wholeCount(double value, qsizetype minimum, qsizetype maximum) {
    if (!(value >= static_cast<double>(minimum))) return minimum;
    if (value >= static_cast<double>(maximum)) return maximum;
    // The cast truncates: within 1 to 10, 7.9 gives 7, while 0.4 and 12 have already returned 1
    // and 10.
    return static_cast<qsizetype>(value);
}

QPainterPath roundedShape(const QRectF& rect, const TileCornerRadii& radii) {
    QPainterPath path;
    // The inset in strokeInside() can turn a thin rectangle inside out; normalizing swaps its
    // edges back so the path still runs clockwise. A zero width or height gives an empty path.
    const QRectF r = rect.normalized();
    if (!(r.width() > 0 && r.height() > 0)) return path;
    const double limit = std::min(r.width(), r.height()) / 2;
    const double tl = limitedRadius(radii.topLeft, limit);
    const double tr = limitedRadius(radii.topRight, limit);
    const double br = limitedRadius(radii.bottomRight, limit);
    const double bl = limitedRadius(radii.bottomLeft, limit);

    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    // Qt counts arc angles counterclockwise from three o'clock, so each corner sweeps -90 to stay
    // clockwise. arcTo() takes the box of the full ellipse, hence twice the radius. A radius of 0
    // skips the arc and the two edges meet in a point.
    if (tr > 0) path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0) path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0) path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0) path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

void strokeInside(QPainter& painter, const QRectF& rect, const TileCornerRadii& radii,
                  const EventTileStrokeStyle& style, const QColor& color) {
    const double width = style.lineWidth;
    // A width that is zero, negative or not finite draws nothing, which also protects the dash
    // divisions below.
    if (!(width > 0) || !std::isfinite(width)) return;
    const double inset = width / 2;
    const TileCornerRadii inner{radii.topLeft - inset, radii.topRight - inset, radii.bottomRight - inset,
                                radii.bottomLeft - inset};
    QPen pen(color, width, Qt::SolidLine, style.cap, style.join);
    pen.setMiterLimit(style.miterLimit);
    if (!style.dashPattern.isEmpty()) {
        // Qt measures dashes in line widths.
        QList<qreal> dashes;
        // A 6-point dash with a pen 2 wide is passed as 3; the phase is converted in the same way.
        for (const double length : style.dashPattern) dashes.append(length / width);
        pen.setDashPattern(dashes);
        pen.setDashOffset(style.dashPhase / width);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(roundedShape(rect.adjusted(inset, inset, -inset, -inset), inner), pen);
    painter.restore();
}

void paintSoftShadow(QPainter& painter, const QRectF& rect, double radius, double blur, double opacity) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor ring(0, 0, 0);
    ring.setAlphaF(static_cast<float>(opacity / kShadowRings));
    // Each ring is filled whole, so they overlap and the shadow fades outwards. With a blur of 6
    // they grow by 2, 4 and 6; at opacity 0.3 each has alpha 0.1, and all three stack to about
    // 0.27 in the middle.
    for (int i = 1; i <= kShadowRings; ++i) {
        const double grow = blur * i / kShadowRings;
        painter.fillPath(roundedShape(rect.adjusted(-grow, -grow, grow, grow), radius + grow), ring);
    }
    painter.restore();
}

QStringList wrappedLines(const QString& text, const QFont& font, double width, int maxLines) {
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QChar::LineSeparator, QLatin1Char(' ')).replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    const QFontMetricsF metrics(font);
    const double lineWidth = std::max(0.0, width);
    const int limit = std::max(1, maxLines);

    QStringList lines;
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // The last permitted line takes all the remaining text, so an ellipsis appears only when
        // that text does not fit. With a limit of 1 this happens on the first pass.
        if (lines.size() == limit - 1) {
            lines.append(metrics.elidedText(flat.mid(line.textStart()).trimmed(), Qt::ElideRight, lineWidth));
            break;
        }
        lines.append(flat.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    // Callers rely on at least one line: it permits first() and gives an empty title the height of
    // one line.
    if (lines.isEmpty()) lines.append(QString());
    return lines;
}

QFont TitleRow::font() const {
    QFont font = titleFont;
    font.setStrikeOut(strikethrough);
    return font;
}

double TitleRow::symbolWidth() const {
    if (!symbolName) return 0;
    // pixelSize() is -1 for a font sized in points; that counts as 0 and leaves just the gap.
    return std::max(0, symbolFont.pixelSize()) + kSpacing;
}

QStringList TitleRow::lines(int maxLines, double width) const {
    // The width is that of the whole row, symbol included; paint() arrives at the same text width
    // from the row's right edge.
    return wrappedLines(title, titleFont, width - symbolWidth(), maxLines);
}

double TitleRow::height(int maxLines, double width) const {
    return static_cast<double>(lines(maxLines, width).size()) * QFontMetricsF(titleFont).height();
}

void TitleRow::paint(QPainter& painter, const QRectF& row, int maxLines,
                     const TileSymbolPainter& symbols) const {
    const QFontMetricsF metrics(titleFont);
    const double lineHeight = metrics.height();
    painter.save();
    if (symbolName && symbols) {
        const double side = std::max(0, symbolFont.pixelSize());
        // The middle of the capitals lies half their height above the baseline: with the row at 0,
        // an ascent of 12 and capitals of 8, it is 12 - 4 = 8.
        const double middle = row.top() + metrics.ascent() - metrics.capHeight() / 2;
        symbols(painter, *symbolName, QRectF(row.left(), middle - side / 2, side, side), symbolColor);
    }
    // The symbol's space is reserved whenever symbolName is set, even if `symbols` is empty, so a
    // host without symbols must leave the name unset for the text to start at the edge.
    const double textLeft = row.left() + symbolWidth();
    const double textWidth = std::max(0.0, row.right() - textLeft);
    painter.setFont(font());
    painter.setPen(textColor);
    double y = row.top();
    for (const QString& line : wrappedLines(title, titleFont, textWidth, maxLines)) {
        painter.drawText(QRectF(textLeft, y, textWidth, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += lineHeight;
    }
    painter.restore();
}

}  // namespace orvu::tile_painting
