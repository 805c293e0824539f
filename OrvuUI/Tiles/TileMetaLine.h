#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>

#include "OrvuUI/Tiles/TileMetaVariant.h"

class QPainter;

namespace orvu {

// A tile's meta line: the first of its variants (fullest first) whose ideal
// width fits the line is drawn, the last (empty) one always fits. A row is,
// 3 points apart: "Done" and a middle dot when done; the time; then, when
// the moon or a label is shown, a middle dot (only after a time), the moon
// symbol in its own font and the label. One line, never wrapped.
class TileMetaLine {
public:
    static constexpr double kSpacing = 3;

    // Draws a symbol (here the moon) into the square it is given.
    using SymbolPainter = std::function<void(QPainter&, const QRectF&)>;

    TileMetaLine(QList<TileMetaVariant> variants, QFont font, QFont moonFont)
        : m_variants(std::move(variants)), m_font(std::move(font)), m_moonFont(std::move(moonFont)) {}

    // The width a variant's row takes at its ideal size; the moon takes a
    // square as tall as its font.
    double idealWidth(const TileMetaVariant& variant) const;
    // The position of the variant drawn in a line `width` points wide; -1
    // without variants.
    qsizetype fittingIndex(double width) const;
    // Draws the fitting variant at the left of `line`, centred vertically.
    void paint(QPainter& painter, const QRectF& line, const QColor& color,
               const SymbolPainter& drawMoon) const;

private:
    QList<TileMetaVariant> m_variants;
    QFont m_font;
    QFont m_moonFont;
};

}  // namespace orvu
