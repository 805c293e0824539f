/*
 * Lays a list of notices out once, in the constructor, as placed parts that paintEvent() then
 * draws without measuring again. A running x moves right over symbols, texts and separators, and
 * its final value becomes the widget's fixed width. widthOf() adds up the same advances without
 * building anything, so a caller can learn beforehand whether the notices fit.
 */
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarNoticeStrip.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

#include "OrvuUI/Symbols/SymbolRenderer.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddLook.h"

namespace orvu {

namespace {

constexpr double kIconSide = 11;
constexpr double kIconPointSize = 10;
// The 11-wide symbol plus a gap of 4 before its text.
constexpr double kIconAdvance = 15;
constexpr double kSeparatorGap = 6;

const QString& separator() {
    static const QString dot(QChar(0x00B7));
    return dot;
}

// Rounded up so that the space kept is never narrower than the measured text.
double textWidth(const QFontMetricsF& metrics, const QString& text) {
    return std::ceil(metrics.horizontalAdvance(text));
}

}  // namespace

MenuBarNoticeStrip::MenuBarNoticeStrip(const QList<MenuBarQuickAddPreview::Notice>& notices, double maxWidth,
                                       bool unlimited, const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_theme(theme) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QFontMetricsF metrics(MenuBarQuickAddLook::noticeFont());
    const double separatorWidth = textWidth(metrics, separator());
    double x = 0;
    // With maxWidth 100, a first text 60 wide and a separator 3 wide, x is 75 after the first
    // notice; the next one needs more than 75 + 6 + 3 + 6 + 11 = 101, so the loop stops with one
    // notice shown.
    for (qsizetype i = 0; i < notices.size(); ++i) {
        const auto& notice = notices[i];
        if (i > 0) {
            // Room for the separator and the next symbol, else the run ends here.
            if (!unlimited && !(maxWidth > x + kSeparatorGap + separatorWidth + kSeparatorGap + kIconSide))
                break;
            // The frame starts at x + 4 and paintEvent() insets it by 2, so the dot lands one
            // kSeparatorGap after the text.
            m_parts.append({Part::Kind::separator, QRectF(x + 4, 0, separatorWidth + 4, kHeight), separator(),
                            separator(), false});
            x += kSeparatorGap + separatorWidth + kSeparatorGap;
        }
        m_parts.append({Part::Kind::symbol, QRectF(x, 2, kIconSide, kIconSide), notice.symbol, notice.symbol,
                        notice.isWarning});
        x += kIconAdvance;
        const double full = textWidth(metrics, notice.text);
        // The check above reserves 11 for the symbol but x has moved by 15, so the room left can
        // be negative; max() turns that into a width of 0.
        const double width = unlimited ? full : std::min(full, std::max(0.0, maxWidth - x));
        const QString shown =
            width >= full ? notice.text : metrics.elidedText(notice.text, Qt::ElideRight, width);
        // The frame reaches 2 beyond the text on both sides; paintEvent() takes the left 2 off
        // again, so the text starts at x.
        m_parts.append(
            {Part::Kind::text, QRectF(x - 2, 0, width + 4, kHeight), notice.text, shown, notice.isWarning});
        x += width;
        ++m_shownNotices;
    }
    setFixedSize(static_cast<int>(std::ceil(x)), static_cast<int>(kHeight));
}

MenuBarNoticeStrip::~MenuBarNoticeStrip() = default;

double MenuBarNoticeStrip::widthOf(const QList<MenuBarQuickAddPreview::Notice>& notices) {
    const QFontMetricsF metrics(MenuBarQuickAddLook::noticeFont());
    double total = 0;
    for (qsizetype i = 0; i < notices.size(); ++i) {
        // Must stay in step with the constructor's unlimited layout: texts of 60 and 40 with a
        // separator of 3 give 75 + 55 + 15 = 145.
        total += textWidth(metrics, notices[i].text) + kIconAdvance;
        if (i > 0) total += textWidth(metrics, separator()) + 2 * kSeparatorGap;
    }
    return total;
}

void MenuBarNoticeStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(MenuBarQuickAddLook::noticeFont());
    for (const Part& part : m_parts) {
        switch (part.kind) {
            case Part::Kind::symbol:
                // The half-point shift centres the 10-point symbol in its 11-point frame. Only the
                // symbol takes the warning colour; the text keeps its ink.
                SymbolRenderer::draw(painter, MenuBarQuickAddLook::drawnSymbol(part.text), kIconPointSize,
                                     part.frame.topLeft() + QPointF(0.5, 0.5),
                                     part.isWarning ? MenuBarQuickAddLook::warning(m_theme)
                                                    : MenuBarQuickAddLook::ink(m_theme, 0.55));
                break;
            case Part::Kind::separator:
                painter.setPen(MenuBarQuickAddLook::ink(m_theme, 0.32));
                painter.drawText(part.frame.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                 part.shown);
                break;
            case Part::Kind::text:
                painter.setPen(MenuBarQuickAddLook::ink(m_theme, 0.55));
                // Plain text: a title or a place never reads as markup.
                painter.drawText(part.frame.adjusted(2, 0, 0, 0),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, part.shown);
                break;
        }
    }
}

}  // namespace orvu
