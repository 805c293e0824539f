/*
 * Turns each meta variant into a row of pieces, measures the rows in order and draws the first
 * that fits. Measuring and painting share the same piece list, fonts and spacing, so a change to
 * one must be made in the other, or a row judged to fit could be cut off.
 */
#include "OrvuUI/Tiles/TileMetaLine.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

namespace {

// One piece of a row: a text in the line's font, or the moon symbol.
struct Piece {
    QString text;
    bool isMoon = false;
};

// A done variant with time, moon and label gives six pieces: Done, dot, time, dot, moon, label.
// The moon and the label have no dot between them.
QList<Piece> pieces(const TileMetaVariant& variant) {
    const QString dot = localized("OrvuUI", QStringLiteral("\u00b7"));
    QList<Piece> row;
    if (variant.done) {
        row.append({localized("OrvuUI", QStringLiteral("Done"))});
        row.append({dot});
    }
    if (!variant.time.isEmpty()) row.append({variant.time});
    if (variant.moon || variant.label) {
        if (!variant.time.isEmpty()) row.append({dot});
        if (variant.moon) row.append({QString(), true});
        if (variant.label) row.append({*variant.label});
    }
    return row;
}

}  // namespace

double TileMetaLine::idealWidth(const TileMetaVariant& variant) const {
    const QFontMetricsF metrics(m_font);
    const double moonSide = QFontMetricsF(m_moonFont).height();
    const auto row = pieces(variant);
    double width = 0;
    for (const Piece& piece : row) width += piece.isMoon ? moonSide : metrics.horizontalAdvance(piece.text);
    // Spacing counts only between pieces, so six pieces add 5 x 3 = 15 points and an empty row
    // stays at 0.
    if (row.size() > 1) width += kSpacing * static_cast<double>(row.size() - 1);
    return width;
}

qsizetype TileMetaLine::fittingIndex(double width) const {
    for (qsizetype i = 0; i < m_variants.size(); ++i) {
        if (idealWidth(m_variants.at(i)) <= width) return i;
    }
    // Falls back to the last variant even if it is too wide; an empty list gives 0 - 1 = -1, which
    // `paint` checks before indexing.
    return m_variants.size() - 1;
}

void TileMetaLine::paint(QPainter& painter, const QRectF& line, const QColor& color,
                         const SymbolPainter& drawMoon) const {
    const qsizetype index = fittingIndex(line.width());
    if (index < 0) return;
    const QFontMetricsF metrics(m_font);
    const double moonSide = QFontMetricsF(m_moonFont).height();
    painter.save();
    painter.setFont(m_font);
    painter.setPen(color);
    // Clipping keeps a fallback row wider than the line from drawing outside it.
    painter.setClipRect(line);
    double x = line.left();
    for (const Piece& piece : pieces(m_variants.at(index))) {
        if (piece.isMoon) {
            const QRectF square(x, line.center().y() - moonSide / 2, moonSide, moonSide);
            // An empty std::function would throw when called; the moon's space is still kept, so
            // the label stays where it was measured.
            if (drawMoon) drawMoon(painter, square);
            x += moonSide + kSpacing;
        } else {
            const double advance = metrics.horizontalAdvance(piece.text);
            painter.drawText(QRectF(x, line.top(), advance, line.height()),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece.text);
            x += advance + kSpacing;
        }
    }
    painter.restore();
}

}  // namespace orvu
