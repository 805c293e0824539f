/*
 * Measures and draws a line of text in which every digit takes a cell of equal width, so a ticking
 * time does not shift sideways. The constructor finds the widest digit and makes that the cell.
 * Both width and draw then split the text with forEachRun, counting cells for digits and using
 * shaped, cached runs for everything else. The two must advance in the same way, or the drawn text
 * would not fit its measured size.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/TabularDigitText.h"

#include <QtGui/QGlyphRun>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <algorithm>
#include <cmath>

namespace orvu {

namespace {

// Shaped runs kept per line; a clock line uses a handful (":", " · ", a word).
constexpr qsizetype kMostRuns = 64;

QFont withSpacing(QFont font, double letterSpacing) {
    // Zero leaves the font alone, so any spacing it already has is kept.
    if (letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// Calls `run(start, length, isDigit)` for each stretch of digits or of other
// characters, in order.
template <typename Run>
void forEachRun(const QString& text, Run run) {
    qsizetype start = 0;
    while (start < text.size()) {
        // The first character decides the kind of the run, and the run extends while the kind
        // stays the same: "12:05" gives "12", ":" and "05". Each run has at least one character,
        // so the loop always moves on.
        const bool digit = TabularDigitText::isCellDigit(text.at(start));
        qsizetype end = start + 1;
        while (end < text.size() && TabularDigitText::isCellDigit(text.at(end)) == digit) ++end;
        run(start, end - start, digit);
        start = end;
    }
}

}  // namespace

TabularDigitText::TabularDigitText(const QFont& font, double letterSpacing)
    : m_font(withSpacing(font, letterSpacing)),
      m_metrics(m_font),
      m_letterSpacing(letterSpacing),
      m_rawFont(QRawFont::fromFont(m_font)) {
    const QString digits = QStringLiteral("0123456789");
    if (m_rawFont.isValid()) {
        m_digitGlyphs = m_rawFont.glyphIndexesForString(digits);
        const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes(m_digitGlyphs);
        // Glyph index 0 means the font lacks the character. One missing digit is enough to send
        // all ten through the text-drawing fallback.
        m_hasDigitGlyphs =
            m_digitGlyphs.size() == digits.size() &&
            std::none_of(m_digitGlyphs.cbegin(), m_digitGlyphs.cend(), [](quint32 g) { return g == 0; });
        // Raw glyph advances leave out the letter spacing, so it is added here. The fallback below
        // measures with m_font, which already includes it.
        for (qsizetype i = 0; m_hasDigitGlyphs && i < advances.size(); ++i)
            m_digitAdvance[static_cast<std::size_t>(i)] = advances.at(i).x() + m_letterSpacing;
    }
    if (!m_hasDigitGlyphs)
        for (qsizetype i = 0; i < digits.size(); ++i)
            m_digitAdvance[static_cast<std::size_t>(i)] = m_metrics.horizontalAdvance(QString(digits.at(i)));
    m_cell = *std::max_element(m_digitAdvance.cbegin(), m_digitAdvance.cend());
}

double TabularDigitText::lineHeight() const {
    return m_metrics.ascent() + m_metrics.descent() + m_metrics.leading();
}

const TabularDigitText::ShapedRun& TabularDigitText::shaped(const QString& part) const {
    if (const auto it = m_runs.constFind(part); it != m_runs.cend()) return *it;
    // A full cache is emptied as a whole. The returned reference may become invalid at the next
    // call, so callers use it before asking for another run.
    if (m_runs.size() >= kMostRuns) m_runs.clear();
    QTextLayout layout(part, m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedRun run{layout.glyphRuns(),
                  line.isValid() ? line.horizontalAdvance() : m_metrics.horizontalAdvance(part)};
    return *m_runs.insert(part, std::move(run));
}

double TabularDigitText::width(const QString& text) const {
    double width = 0;
    forEachRun(text, [&](qsizetype start, qsizetype length, bool digit) {
        // With a cell of 10 and a colon 4 wide, "12:05" measures 20 + 4 + 20 = 44, and so does
        // "11:11".
        width += digit ? m_cell * static_cast<double>(length) : shaped(text.mid(start, length)).advance;
    });
    return width;
}

QSizeF TabularDigitText::size(const QString& text) const {
    // Rounded up to whole pixels so the last glyph is not cut off: 44.2 becomes 45.
    return QSizeF(std::ceil(width(text)), std::ceil(lineHeight()));
}

void TabularDigitText::draw(QPainter& painter, QPointF topLeft, const QString& text) const {
    if (text.isEmpty()) return;
    const double baseline = m_metrics.ascent();
    double x = 0;
    forEachRun(text, [&](qsizetype start, qsizetype length, bool digit) {
        if (!digit) {
            const ShapedRun& run = shaped(text.mid(start, length));
            // Runs from the text layout already hold their distance from the line's top, so only x
            // is shifted. The digits below are placed by hand and need the baseline added.
            for (const QGlyphRun& glyphs : run.glyphs) painter.drawGlyphRun(topLeft + QPointF(x, 0), glyphs);
            x += run.advance;
            return;
        }
        if (!m_hasDigitGlyphs) {
            // The painter's font is changed for the digits, so its state is saved and put back for
            // the caller.
            painter.save();
            painter.setFont(m_font);
            for (qsizetype i = start; i < start + length; ++i) {
                const int d = text.at(i).unicode() - u'0';
                painter.drawText(
                    topLeft +
                        QPointF(x + (m_cell - m_digitAdvance[static_cast<std::size_t>(d)]) / 2, baseline),
                    QString(text.at(i)));
                x += m_cell;
            }
            painter.restore();
            return;
        }
        QList<quint32> glyphs;
        QList<QPointF> positions;
        glyphs.reserve(length);
        positions.reserve(length);
        // A digit 6 wide in a cell of 10 starts 2 in from the cell's left edge, yet x still moves
        // on by the full 10. Positions are relative to topLeft, which is added when the run is
        // drawn.
        for (qsizetype i = start; i < start + length; ++i) {
            const auto d = static_cast<std::size_t>(text.at(i).unicode() - u'0');
            glyphs.append(m_digitGlyphs.at(static_cast<qsizetype>(d)));
            // Centred in the cell; the letter spacing trails the glyph as it does in shaped text.
            positions.append(QPointF(x + (m_cell - m_digitAdvance[d]) / 2, baseline));
            x += m_cell;
        }
        QGlyphRun run;
        run.setRawFont(m_rawFont);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(topLeft, run);
    });
}

}  // namespace orvu
