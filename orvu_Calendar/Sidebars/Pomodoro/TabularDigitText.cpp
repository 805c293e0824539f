#include "orvu_Calendar/Sidebars/Pomodoro/TabularDigitText.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace orvu {

namespace {

QFont withSpacing(QFont font, double letterSpacing) {
    if (letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// Calls `run(start, length, isDigit)` for each stretch of digits or of other
// characters, in order.
template <typename Run>
void forEachRun(const QString& text, Run run) {
    qsizetype start = 0;
    while (start < text.size()) {
        const bool digit = TabularDigitText::isCellDigit(text.at(start));
        qsizetype end = start + 1;
        while (end < text.size() && TabularDigitText::isCellDigit(text.at(end)) == digit) ++end;
        run(start, end - start, digit);
        start = end;
    }
}

}  // namespace

TabularDigitText::TabularDigitText(const QFont& font, double letterSpacing)
    : m_font(withSpacing(font, letterSpacing)), m_metrics(m_font) {
    // The advance of a string (not of a QChar) includes the letter spacing.
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        m_cell = std::max(m_cell, m_metrics.horizontalAdvance(QString(QChar(digit))));
}

double TabularDigitText::lineHeight() const {
    return m_metrics.ascent() + m_metrics.descent() + m_metrics.leading();
}

double TabularDigitText::width(const QString& text) const {
    double width = 0;
    forEachRun(text, [&](qsizetype start, qsizetype length, bool digit) {
        width += digit ? m_cell * static_cast<double>(length)
                       : m_metrics.horizontalAdvance(text.mid(start, length));
    });
    return width;
}

QSizeF TabularDigitText::size(const QString& text) const {
    return QSizeF(std::ceil(width(text)), std::ceil(lineHeight()));
}

void TabularDigitText::draw(QPainter& painter, QPointF topLeft, const QString& text) const {
    if (text.isEmpty()) return;
    painter.save();
    painter.setFont(m_font);
    const double baseline = topLeft.y() + m_metrics.ascent();
    double x = topLeft.x();
    forEachRun(text, [&](qsizetype start, qsizetype length, bool digit) {
        if (!digit) {
            const QString part = text.mid(start, length);
            painter.drawText(QPointF(x, baseline), part);
            x += m_metrics.horizontalAdvance(part);
            return;
        }
        for (qsizetype i = start; i < start + length; ++i) {
            const QString digitText(text.at(i));
            const double advance = m_metrics.horizontalAdvance(digitText);
            painter.drawText(QPointF(x + (m_cell - advance) / 2, baseline), digitText);
            x += m_cell;
        }
    });
    painter.restore();
}

}  // namespace orvu
