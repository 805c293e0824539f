/*
 * Draws the title itself and leaves tokens and notices to two child widgets, with a total height
 * that depends on the width given. setContent hands each part its data but moves nothing, so
 * layoutContent has to follow with the current width; it sets the title frame and the children's
 * geometry and visibility. paintEvent then works from that stored frame and m_title and does not
 * choose the number of lines again.
 */
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarPreviewView.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarNoticeTicker.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddLook.h"
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarTokensView.h"

namespace orvu {

namespace {

constexpr double kOneLine = 17;
constexpr double kTwoLines = 34;
// Halfway between 17 and 34, so a measured height snaps to the nearer one: 16 gives one line, 32
// gives two.
constexpr double kTwoLineThreshold = 25.5;
constexpr double kTickerHeight = 15;

}  // namespace

MenuBarPreviewView::MenuBarPreviewView(std::shared_ptr<Clock> clock, const ReduceMotionSetting* reduceMotion,
                                       QWidget* parent)
    : QWidget(parent),
      m_tokens(new MenuBarTokensView(this)),
      m_ticker(new MenuBarNoticeTicker(std::move(clock), reduceMotion, this)) {
    setObjectName(QStringLiteral("menuBarQuickAddPreview"));
    m_ticker->hide();
}

MenuBarPreviewView::~MenuBarPreviewView() = default;

void MenuBarPreviewView::setTheme(const AppTheme& theme) {
    m_theme = theme;
    m_tokens->setTheme(theme);
    m_ticker->setTheme(theme);
    update();
}

void MenuBarPreviewView::setContent(std::optional<MenuBarQuickAddPreview> content) {
    m_content = std::move(content);
    m_title = m_content && m_content->title ? *m_content->title : QString();
    m_tokens->setTokens(m_content ? m_content->tokens : QList<MenuBarQuickAddPreview::Token>());
    m_ticker->setNotices(m_content ? m_content->notices : QList<MenuBarQuickAddPreview::Notice>());
    update();
}

bool MenuBarPreviewView::isTitleShown() const {
    return m_content && m_content->title;
}

double MenuBarPreviewView::layoutContent(double width) {
    if (!m_content) return 0;
    double y = 0;
    if (m_content->title) {
        const QFontMetricsF metrics(MenuBarQuickAddLook::titleFont());
        const double measured = metrics
                                    .boundingRect(QRectF(0, 0, width, std::numeric_limits<double>::max() / 4),
                                                  Qt::TextWordWrap, *m_content->title)
                                    .height();
        const double titleHeight = measured > kTwoLineThreshold ? kTwoLines : kOneLine;
        m_titleFrame = QRectF(0, 1, width, titleHeight);
        y = m_titleFrame.bottom() + 4;
    } else {
        m_titleFrame = QRectF();
    }
    const bool hasNotices = !m_content->notices.isEmpty();
    // Room for the 15-point ticker and a gap, 5 under a title or 1 without one. With a one-line
    // title y is 22, so (110 - 22 - 20) / 24 = 2.83 gives two rows: the cast rounds down, and max
    // keeps the limit at one row or more.
    const double reserve = !hasNotices ? 0 : (y > 0 ? 20 : 16);
    const int maxRows = std::max(1, static_cast<int>((kMaxHeight - y - reserve) / kRowPitch));
    const int rows = m_tokens->layoutTokens(maxRows, width);
    // The pitch includes a 4-point gap that the last row does not need: two rows take 2 * 24 - 4 =
    // 44.
    const double tokensHeight = rows > 0 ? rows * kRowPitch - 4 : 0;
    m_tokens->setGeometry(QRectF(0, y, width, tokensHeight).toAlignedRect());
    m_tokens->setVisible(rows > 0);
    m_ticker->setVisible(hasNotices);
    double below = y + tokensHeight;
    if (!hasNotices) {
        update();
        return below + 4;
    }
    below = below > 0 ? below + 5 : below + 1;
    m_ticker->setGeometry(QRectF(0, below, width, kTickerHeight).toAlignedRect());
    m_ticker->layoutStrip();
    update();
    // The ticker's 15 points and a margin of 4. A one-line title with two token rows ends at 22 +
    // 44 = 66, puts the ticker at 71 and returns 90.
    return below + 19;
}

void MenuBarPreviewView::paintEvent(QPaintEvent*) {
    // layoutContent returns early without content and leaves the old frame in place, so the frame
    // alone cannot tell whether there is a title to draw.
    if (!isTitleShown() || m_titleFrame.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = MenuBarQuickAddLook::titleFont();
    painter.setFont(font);
    painter.setPen(MenuBarQuickAddLook::ink(m_theme, 0.86));
    // At most two lines; the last one shown ends in "…" when text remains.
    // The title is plain text: markup in it is shown as typed.
    QTextLayout layout(m_title, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // The frame is 17 or 34 high, so its height carries the line count chosen in layoutContent.
    const int maxLines = m_titleFrame.height() > kOneLine ? 2 : 1;
    const QFontMetricsF metrics(font);
    layout.beginLayout();
    double y = m_titleFrame.top();
    for (int lineNumber = 0; lineNumber < maxLines; ++lineNumber) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(m_titleFrame.width());
        const bool last = lineNumber == maxLines - 1;
        const QString rest = m_title.mid(line.textStart());
        // The last permitted line is cut from all the remaining text, not only from the words that
        // fitted it, so the ellipsis falls where the width ends. simplified() first turns line
        // breaks and runs of spaces into single spaces.
        if (last && line.textStart() + line.textLength() < m_title.size()) {
            const QString cut = metrics.elidedText(rest.simplified(), Qt::ElideRight, m_titleFrame.width());
            painter.drawText(QPointF(m_titleFrame.left(), y + metrics.ascent()), cut);
        } else {
            painter.drawText(QPointF(m_titleFrame.left(), y + metrics.ascent()),
                             m_title.mid(line.textStart(), line.textLength()).trimmed());
        }
        y += kOneLine;
    }
    layout.endLayout();
}

}  // namespace orvu
