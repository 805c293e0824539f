/*
 * Gives a panel row its highlight and its mouse handling. The pointer entering only emits
 * hovered(); the highlight changes when setHighlighted() is called, and a left release inside the
 * row goes on to the attached item.
 */
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowView.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include "orvu_Calendar/MenuBar/Panel/MenuBarAccessible.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarDrawing.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowItem.h"

namespace orvu {

MenuBarRowView::MenuBarRowView(QWidget* parent) : QWidget(parent) {
    installMenuBarAccessibility();
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

bool MenuBarRowView::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted) return false;
    m_highlighted = highlighted;
    // update() only schedules the paint, so whatever highlightDidChange() recolours next is in the
    // same repaint.
    update();
    highlightDidChange();
    return true;
}

void MenuBarRowView::paintHighlight(QPainter& painter) const {
    if (!m_highlighted) return;
    painter.setRenderHint(QPainter::Antialiasing);
    fillRounded(painter, QRectF(rect()).adjusted(5, 0.5, -5, -0.5), 8,
                MenuBarColors::accent(menuScheme(this)));
}

void MenuBarRowView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintHighlight(painter);
}

void MenuBarRowView::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes this row the receiver of the matching release and keeps the press
    // from the parent widget.
    event->accept();
}

void MenuBarRowView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    if (!rect().contains(event->position().toPoint())) return;
    // Stays last, because activation closes the panel and may take this row with it.
    if (m_item) m_item->activate();
}

void MenuBarRowView::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    Q_EMIT hovered();
}

}  // namespace orvu
