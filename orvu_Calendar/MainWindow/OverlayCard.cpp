#include "orvu_Calendar/MainWindow/OverlayCard.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace orvu {

OverlayCard::OverlayCard(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground, false);
}

void OverlayCard::setTheme(const AppTheme& theme) {
    if (theme == m_theme) return;
    m_theme = theme;
    update();
}

void OverlayCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(card, m_theme.palette.surfaceElevated);
    QColor outline = m_theme.palette.textPrimary;
    outline.setAlphaF(float(outline.alphaF() * 0.1));
    painter.setPen(QPen(outline, 0.5));
    const double inset = 0.25;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kCornerRadius - inset,
                            kCornerRadius - inset);
}

}  // namespace orvu
