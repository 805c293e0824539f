#include "orvu_Calendar/Sidebars/Widgets/WidgetPlaceholderView.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>

#include "orvu_Calendar/Shared/SidebarTints.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetSlotView.h"

namespace orvu {

WidgetPlaceholderView::WidgetPlaceholderView(RightSidebarWidget widget, QWidget* parent)
    : QWidget(parent), m_title(new QLabel(rightSidebarWidgetTitle(widget), this)) {
    setObjectName(QStringLiteral("widgetPlaceholder-") + RightSidebarWidgets::rawValue(widget));
    m_title->setTextFormat(Qt::PlainText);
    m_title->move(12, 4);
    setEnvironment(RightSidebarEnvironment{});
    m_environmentsReceived = 0;
}

QWidget* WidgetPlaceholderView::make(RightSidebarWidget widget, QWidget* parent) {
    if (widget == RightSidebarWidget::pomodoro) return nullptr;
    return new WidgetPlaceholderView(widget, parent);
}

void WidgetPlaceholderView::setEnvironment(const RightSidebarEnvironment& environment) {
    ++m_environmentsReceived;
    m_theme = environment.theme;
    m_title->setFont(m_theme.typography.font(13, QFont::DemiBold));
    QPalette colors = m_title->palette();
    colors.setColor(QPalette::WindowText, m_theme.palette.textPrimary);
    m_title->setPalette(colors);
    m_title->adjustSize();
    update();
}

void WidgetPlaceholderView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), WidgetSlotView::kCornerRadius, WidgetSlotView::kCornerRadius);
    painter.fillPath(card, SidebarTints::faintFill(m_theme));
}

}  // namespace orvu
