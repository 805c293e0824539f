/*
 * Paints a clickable row whose background tint depends on two separate flags: one set by the
 * owner, one by the pointer. Each change of a flag asks for a repaint, and the paint handler draws
 * nothing while both are down. The content comes from child widgets in the layout, which paint
 * themselves over the tint.
 */
#include "orvu_Calendar/Inspector/Sections/People/InspectorSuggestionRow.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QHBoxLayout>

namespace orvu {

InspectorSuggestionRow::InspectorSuggestionRow(const AppTheme& theme, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_layout(new QHBoxLayout(this)) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_layout->setContentsMargins(4, 3, 4, 3);
    m_layout->setSpacing(8);
}

void InspectorSuggestionRow::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    update();
}

// Taken from the layout, margins included, so the Fixed vertical policy holds the row at its
// content's height.
QSize InspectorSuggestionRow::sizeHint() const {
    return m_layout->sizeHint();
}

void InspectorSuggestionRow::paintEvent(QPaintEvent*) {
    if (!showsHighlight()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_theme.palette.textPrimary;
    // At 8 % opacity the tint follows the theme's text colour.
    fill.setAlphaF(0.08);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 5, 5);
    painter.fillPath(path, fill);
}

void InspectorSuggestionRow::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void InspectorSuggestionRow::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace orvu
