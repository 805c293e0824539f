/*
 * Turns mouse events on a thin band into three optional callbacks and paints the separator line in
 * it. Two flags, hovered and dragging, hold the state: the event handlers set them and request a
 * repaint, and lineColor() reads them while painting. A press alone changes nothing; the first
 * move with the left button held starts the drag, and the release ends it. The band never moves
 * itself, so the owner has to reposition it in response to the reports.
 */
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarDividerView.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAccessibleWidget>

namespace orvu {

namespace {

// The divider reads as a splitter between the two widgets it resizes.
QAccessibleInterface* dividerAccessibleFactory(const QString& className, QObject* object) {
    // The name must match the class's full name with its namespace. Null lets Qt try its other
    // factories.
    if (className == QLatin1String("orvu::RightSidebarDividerView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Splitter);
    return nullptr;
}

}  // namespace

RightSidebarDividerView::RightSidebarDividerView(QWidget* parent) : QWidget(parent) {
    // A function-local static, so the factory is installed once, by the first divider built.
    static const bool accessible = [] {
        QAccessible::installFactory(dividerAccessibleFactory);
        return true;
    }();
    (void)accessible;
    setToolTip(
        QCoreApplication::translate("RightSidebar", "Drag to resize \u00b7 double-click to even them out"));
    setCursor(Qt::SizeVerCursor);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(QCoreApplication::translate("RightSidebar", "Resize widgets"));
    setAccessibleDescription(
        QCoreApplication::translate("RightSidebar", "Drag to give one widget more room"));
}

QColor RightSidebarDividerView::lineColor() const {
    QColor color = palette().color(QPalette::WindowText);
    color.setAlphaF(m_isHovering || m_isDragging ? 0.35 : 0.12);
    return color;
}

void RightSidebarDividerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A band 16 high puts the line's top at 7.5, so its middle is at 8.
    painter.fillRect(QRectF(0, height() / 2.0 - 0.5, width(), 1), lineColor());
}

void RightSidebarDividerView::enterEvent(QEnterEvent* event) {
    m_isHovering = true;
    update();
    QWidget::enterEvent(event);
}

void RightSidebarDividerView::leaveEvent(QEvent* event) {
    m_isHovering = false;
    update();
    QWidget::leaveEvent(event);
}

void RightSidebarDividerView::mousePressEvent(QMouseEvent* event) {
    // Taken, so the moves of a drag come here.
    event->accept();
}

void RightSidebarDividerView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && onReset) onReset();
}

void RightSidebarDividerView::mouseMoveEvent(QMouseEvent* event) {
    // A move event's own button() is empty, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton) || !parentWidget()) return;
    if (!m_isDragging) {
        m_isDragging = true;
        update();
    }
    // Parent coordinates stay steady while the divider itself shifts under the pointer during the
    // drag.
    if (onDrag) onDrag(mapToParent(event->position()).y());
}

void RightSidebarDividerView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The releases of a plain click or a still double click stop here, so onEnd does not follow
    // them.
    if (!m_isDragging) return;
    m_isDragging = false;
    update();
    if (onEnd) onEnd();
}

}  // namespace orvu
