#pragma once

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGlyphRun>
#include <QtGui/QRawFont>
#include <array>

class QPainter;

namespace orvu {

// One line of text whose digits stand in cells of one width (the widest of
// 0 to 9 in the font), centred in their cell, so a countdown does not shift
// sideways as its digits change. Qt 6.4 has no way to ask a font for
// tabular figures, so the digits are placed one by one; the other characters
// are drawn in runs with the font's own shaping. `letterSpacing` (pixels)
// follows every character, digits included.
//
// Any view that shows a changing number can use it. Build one per font and
// reuse it: it looks up the digits' glyphs once and shapes each run of other
// characters once (a countdown repaints without shaping), so a tick costs
// about what one plain text draw does. GUI thread, like the painter and the
// font machinery it uses.
//
//   const TabularDigitText line(font);
//   line.draw(painter, QPointF(0, 0), QStringLiteral("24:59"));
class TabularDigitText {
public:
    explicit TabularDigitText(const QFont& font, double letterSpacing = 0);

    const QFont& font() const { return m_font; }
    double digitCellWidth() const { return m_cell; }
    // One line's height: ascent + descent + leading.
    double lineHeight() const;
    double ascent() const { return m_metrics.ascent(); }

    // The advance of the whole text, digits in their cells.
    double width(const QString& text) const;
    // Whole pixels, rounded up: the width and the line height.
    QSizeF size(const QString& text) const;
    // Draws the text with its top-left corner (the top of the line box) at
    // `topLeft`, in the painter's pen.
    void draw(QPainter& painter, QPointF topLeft, const QString& text) const;

    static bool isCellDigit(QChar c) { return c >= u'0' && c <= u'9'; }

private:
    struct ShapedRun {
        QList<QGlyphRun> glyphs;  // positions from the run's top-left corner
        double advance = 0;
    };
    const ShapedRun& shaped(const QString& part) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    double m_letterSpacing = 0;
    QRawFont m_rawFont;
    QList<quint32> m_digitGlyphs;  // of 0 to 9
    bool m_hasDigitGlyphs = false;
    std::array<double, 10> m_digitAdvance{};
    double m_cell = 0;
    mutable QHash<QString, ShapedRun> m_runs;
};

}  // namespace orvu
