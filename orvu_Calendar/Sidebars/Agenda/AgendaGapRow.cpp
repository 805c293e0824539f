/*
 * Lays out a free stretch of time by hand: a text label and a Focus button, placed without a
 * layout object. The font metrics and the button's size hint decide between three arrangements,
 * and the same decision serves both the height reported to the parent layout and the geometry set
 * in place(), so the two must stay in step. setGap() and setTheme() change what is measured and
 * therefore announce new geometry and place the children again. Pressing the button turns the
 * current gap into a request for the services' callback.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaGapRow.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>
#include <cmath>

#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaTexts.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Shared/SidebarTints.h"

namespace orvu {

namespace {

constexpr double kTextSize = 11;
constexpr double kStackedSpacing = 4;

}  // namespace

AgendaGapRow::Arrangement AgendaGapRow::arrangementFor(double width, double fullTextWidth,
                                                       double shortTextWidth, double buttonWidth) {
    const double room = width - kLeadingPadding - kTrailingPadding;
    // With a width of 300 and a button of 70, the room is 300 - 22 = 278 and the fixed part of the
    // line is 6 + 4 + 6 + 70 = 86. A full text of 180 needs 266 and stays wide; one of 200 needs
    // 286, so a short text of 120, needing 206, takes its place.
    const double line = kSpacing + kMinimumGap + kSpacing + buttonWidth;
    if (fullTextWidth + line <= room) return Arrangement::wide;
    if (shortTextWidth + line <= room) return Arrangement::brief;
    return Arrangement::stacked;
}

AgendaGapRow::AgendaGapRow(std::shared_ptr<const AgendaServices> services, const AppTheme& theme,
                           QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_theme(theme) {
    setObjectName(QStringLiteral("agendaGapRow"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_text = new QLabel(this);
    // Keeps QLabel from treating the text as rich text when it happens to look like markup.
    m_text->setTextFormat(Qt::PlainText);
    m_focus =
        new SidebarActionButton(tr("Focus"), QStringLiteral("moon.fill"), focusAccentColor(), theme, this);
    m_focus->setObjectName(QStringLiteral("agendaGapFocus"));
    m_focus->setAccessibleName(tr("Schedule a focus block"));
    connect(m_focus, &QAbstractButton::clicked, this, &AgendaGapRow::requestFocus);
    // Needs both children in place, since it styles them and then calls place().
    setTheme(theme);
}

QFont AgendaGapRow::textFont() const {
    QFont font = m_theme.typography.font(kTextSize, QFont::Normal);
    return font;
}

void AgendaGapRow::setTheme(const AppTheme& theme) {
    m_theme = theme;
    m_focus->setTheme(theme);
    m_text->setFont(textFont());
    QPalette palette = themedPalette(m_text->palette(), theme, theme.palette.canvas);
    palette.setColor(QPalette::WindowText, theme.palette.textSecondary);
    m_text->setPalette(palette);
    updateGeometry();
    place();
    update();
}

void AgendaGapRow::setGap(const FocusTimeSlot& gap, const AgendaContext& context) {
    const QString full = AgendaTexts::gapFullText(gap, context);
    const QString brief = AgendaTexts::gapShortText(gap, context);
    // Stored before the early return, because two gaps with different dates can read the same, and
    // requestFocus() must send the dates of the latest one.
    m_gap = gap;
    if (full == m_full && brief == m_short) return;
    m_full = full;
    m_short = brief;
    setAccessibleName(full);
    updateGeometry();
    // Called directly because the new text may leave the row's size unchanged, in which case no
    // resize event would come to update the label.
    place();
}

AgendaGapRow::Arrangement AgendaGapRow::arrangementAt(int width) const {
    const QFontMetricsF metrics(textFont());
    return arrangementFor(width, metrics.horizontalAdvance(m_full), metrics.horizontalAdvance(m_short),
                          m_focus->sizeHint().width());
}

int AgendaGapRow::stackedTextHeight(int width) const {
    // At least 1, so the text is still measured against a real width when the row is narrower than
    // its padding. The height of 1e6 leaves the wrapped text free to grow.
    const int room = std::max(1, width - kLeadingPadding - kTrailingPadding);
    const QFontMetricsF metrics(textFont());
    return static_cast<int>(std::ceil(
        metrics.boundingRect(QRectF(0, 0, room, 1e6), Qt::TextWordWrap | Qt::AlignLeft, m_full).height()));
}

// Works from the width it is asked about, not from m_arrangement, since a layout may ask about
// widths the row does not have yet. With a button 24 high, a wrapped text of 28 gives 12 + 28 + 4
// + 24 = 68, and a single line of 14 gives 12 + 24 = 36.
int AgendaGapRow::heightForWidth(int width) const {
    const int button = m_focus->sizeHint().height();
    if (arrangementAt(width) == Arrangement::stacked)
        return 2 * kTopBottomPadding + stackedTextHeight(width) + int(kStackedSpacing) + button;
    const int text = static_cast<int>(std::ceil(QFontMetricsF(textFont()).height()));
    return 2 * kTopBottomPadding + std::max(text, button);
}

QSize AgendaGapRow::sizeHint() const {
    const QFontMetricsF metrics(textFont());
    // The same sum arrangementFor() tests, rounded up so that a row given its hinted width keeps
    // the full text on one line.
    const int width =
        static_cast<int>(std::ceil(kLeadingPadding + kTrailingPadding + metrics.horizontalAdvance(m_full) +
                                   2 * kSpacing + kMinimumGap + m_focus->sizeHint().width()));
    return QSize(width, heightForWidth(width));
}

QSize AgendaGapRow::minimumSizeHint() const {
    return QSize(kLeadingPadding + kTrailingPadding + m_focus->sizeHint().width(), heightForWidth(120));
}

void AgendaGapRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void AgendaGapRow::place() {
    m_arrangement = arrangementAt(width());
    const QSize button = m_focus->sizeHint();
    const int room = std::max(0, width() - kLeadingPadding - kTrailingPadding);
    if (m_arrangement == Arrangement::stacked) {
        m_text->setWordWrap(true);
        m_text->setText(m_full);
        const int textHeight = stackedTextHeight(width());
        m_text->setGeometry(kLeadingPadding, kTopBottomPadding, room, textHeight);
        m_focus->setGeometry(kLeadingPadding, kTopBottomPadding + textHeight + int(kStackedSpacing),
                             button.width(), button.height());
        return;
    }
    m_text->setWordWrap(false);
    m_text->setText(m_arrangement == Arrangement::wide ? m_full : m_short);
    // Text and button are each centred in the height inside the padding: in a row 36 high, `line`
    // is 24 and a text of 14 starts at 6 + 5 = 11.
    const int line = height() - 2 * kTopBottomPadding;
    const int textHeight = static_cast<int>(std::ceil(QFontMetricsF(textFont()).height()));
    m_text->setGeometry(kLeadingPadding, kTopBottomPadding + (line - textHeight) / 2,
                        std::max(0, room - button.width() - int(2 * kSpacing + kMinimumGap)), textHeight);
    m_focus->setGeometry(width() - kTrailingPadding - button.width(),
                         kTopBottomPadding + (line - button.height()) / 2, button.width(), button.height());
}

QString AgendaGapRow::shownText() const {
    return m_text->text();
}

void AgendaGapRow::requestFocus() {
    // Each press gets a new id, even for an unchanged gap. The request is kept before the callback
    // is checked, so lastRequest() reports it even when no callback is set.
    m_lastRequest = AgendaFocusRequest{QUuid::createUuid(), FocusTimeRange{m_gap.startDate, m_gap.endDate}};
    if (m_services->scheduleFocus) m_services->scheduleFocus(*m_lastRequest, this);
}

void AgendaGapRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(SidebarTints::strongFill(m_theme), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    // Dash lengths count in pen widths, here 3 pixels on and 3 off. The flat cap keeps them exact,
    // where a square cap would lengthen each dash into the gaps.
    pen.setDashPattern({3.0, 3.0});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Stroked inside the border.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

}  // namespace orvu
