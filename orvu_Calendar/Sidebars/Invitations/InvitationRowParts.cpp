/*
 * Draws and measures the widgets an invitation row is built from, and words its composed texts. A
 * PlainLabel keeps the whole text in m_fullText and shows a version that elide works out again on
 * each new text and each resize. An AreaButton paints only a focus ring and adds a double-click
 * signal to the normal clicks.
 */
#include "orvu_Calendar/Sidebars/Invitations/InvitationRowParts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace orvu::InvitationRowParts {

ColorBar::ColorBar(QWidget* parent) : QWidget(parent) {
    setFixedSize(kBarWidth, kBarHeight);
}

void ColorBar::setColor(const QColor& color) {
    m_color = color;
    update();
}

void ColorBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawRoundedRect(QRectF(rect()), 2, 2);
}

AreaButton::AreaButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void AreaButton::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Half of the 1.5 pen width is taken off each side to keep the stroke inside the widget: at a
    // width of 100 its centre line runs from 0.75 to 99.25.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
}

void AreaButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class handles the second press like an ordinary one, so its release emits clicked
    // again. The order is clicked, doubleClicked, clicked.
    QAbstractButton::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && hitButton(event->position().toPoint())) Q_EMIT doubleClicked();
}

PlainLabel::PlainLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void PlainLabel::setFullText(const QString& text) {
    m_fullText = text;
    elide();
}

QSize PlainLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    // Measured on the whole text, not the shown one; otherwise a label once cut would ask for no
    // more than the cut width.
    return {fontMetrics().horizontalAdvance(m_fullText) + margins.left() + margins.right() + 1,
            QLabel::sizeHint().height()};
}

QSize PlainLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void PlainLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void PlainLabel::elide() {
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, std::max(0, width()));
    // Skipping an equal text avoids a needless layout update from within resizeEvent.
    if (shown != text()) setText(shown);
    setToolTip(shown == m_fullText ? QString() : m_fullText);
}

void styleLabel(QLabel& label, const AppTheme& theme, double size, QFont::Weight weight,
                const QColor& color) {
    label.setFont(theme.typography.font(size, weight));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

QString mainAreaName(const QString& title, const QString& rest) {
    const QString named = title.isEmpty() ? QCoreApplication::translate("Invitations", "(No title)") : title;
    // Both values go in with one arg call, so a title that itself contains "%2" stays as written;
    // chained calls would replace it.
    return rest.isEmpty() ? named : QCoreApplication::translate("Invitations", "%1, %2").arg(named, rest);
}

QString senderLine(const std::optional<QString>& sender) {
    if (!sender || sender->isEmpty()) return {};
    return QCoreApplication::translate("Invitations", "From: %1").arg(*sender);
}

}  // namespace orvu::InvitationRowParts
