/*
 * Arranges a primary control and smaller ones by hand, without a QLayout, from their size hints.
 * The width alone picks row or column, and both heightForWidth and place ask the same rule, so the
 * reported height matches the arrangement drawn. Hidden or deleted smaller controls take no space.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroActionRow.h"

#include <QtCore/QEvent>
#include <algorithm>

namespace orvu {

PomodoroActionRow::PomodoroActionRow(QWidget* primary, const QList<QWidget*>& secondary, QWidget* parent)
    : QWidget(parent), m_primary(primary) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    if (m_primary) m_primary->setParent(this);
    for (QWidget* widget : secondary) {
        widget->setParent(this);
        m_secondary.append(widget);
    }
}

QList<QWidget*> PomodoroActionRow::visibleSecondary() const {
    QList<QWidget*> widgets;
    // isHidden() is true only for controls hidden explicitly; isVisible() would also leave out
    // every control while the window is not yet shown, and the hints would come out too small.
    for (const QPointer<QWidget>& widget : m_secondary)
        if (widget && !widget->isHidden()) widgets.append(widget.data());
    return widgets;
}

int PomodoroActionRow::secondaryWidth() const {
    const QList<QWidget*> widgets = visibleSecondary();
    int width = 0;
    for (QWidget* widget : widgets) width += widget->sizeHint().width();
    // Gaps lie only between controls: three of width 30 need 90 + 2 × 8 = 106.
    if (widgets.size() > 1) width += kSpacing * static_cast<int>(widgets.size() - 1);
    return width;
}

int PomodoroActionRow::secondaryHeight() const {
    int height = 0;
    for (QWidget* widget : visibleSecondary()) height = std::max(height, widget->sizeHint().height());
    return height;
}

int PomodoroActionRow::rowWidth() const {
    const int primary = m_primary ? m_primary->sizeHint().width() : 0;
    const int secondary = secondaryWidth();
    return primary + (secondary > 0 && primary > 0 ? kSpacing : 0) + secondary;
}

PomodoroActionRow::Arrangement PomodoroActionRow::arrangementFor(int width) const {
    return width >= rowWidth() ? Arrangement::row : Arrangement::column;
}

int PomodoroActionRow::heightForWidth(int width) const {
    const int primary = m_primary ? m_primary->sizeHint().height() : 0;
    const int secondary = secondaryHeight();
    if (arrangementFor(width) == Arrangement::row) return std::max(primary, secondary);
    return primary + (secondary > 0 ? kSpacing + secondary : 0);
}

QSize PomodoroActionRow::sizeHint() const {
    const int width = rowWidth();
    return {width, heightForWidth(width)};
}

// The narrowest form is the column, so the wider of its two lines sets the width, and the height
// is the one needed at that width.
QSize PomodoroActionRow::minimumSizeHint() const {
    const int primary = m_primary ? m_primary->minimumSizeHint().width() : 0;
    const int width = std::max(primary, secondaryWidth());
    return {width, heightForWidth(width)};
}

bool PomodoroActionRow::event(QEvent* event) {
    // Arrives when a control's hint or visibility changes. The parent layout is told, and the
    // controls are placed here too, because the row's own size may stay the same and bring no
    // resize.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

void PomodoroActionRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void PomodoroActionRow::place() {
    const QList<QWidget*> secondary = visibleSecondary();
    const int primaryHeight = m_primary ? m_primary->sizeHint().height() : 0;
    const int secondaryTall = secondaryHeight();
    if (arrangement() == Arrangement::row) {
        const int rowHeight = std::max(primaryHeight, secondaryTall);
        // Works from the right edge inwards: at width 300 two controls of width 30 land at 270 and
        // 232, and the primary control gets the remaining 224.
        int x = width();
        for (auto it = secondary.rbegin(); it != secondary.rend(); ++it) {
            const QSize hint = (*it)->sizeHint();
            x -= hint.width();
            (*it)->setGeometry(x, (rowHeight - hint.height()) / 2, hint.width(), hint.height());
            x -= kSpacing;
        }
        if (m_primary) {
            // rowWidth counts no gap for a primary control of preferred width 0, so x can end at
            // −8 here; the width is held at 0.
            const int primaryWidth = secondary.isEmpty() ? width() : std::max(0, x);
            m_primary->setGeometry(0, (rowHeight - primaryHeight) / 2, primaryWidth, primaryHeight);
        }
        return;
    }
    if (m_primary) m_primary->setGeometry(0, 0, width(), primaryHeight);
    // Centres the smaller controls as a group: 68 points in a width of 200 start at 66.
    int x = (width() - secondaryWidth()) / 2;
    const int top = primaryHeight + kSpacing;
    for (QWidget* widget : secondary) {
        const QSize hint = widget->sizeHint();
        widget->setGeometry(x, top + (secondaryTall - hint.height()) / 2, hint.width(), hint.height());
        x += hint.width() + kSpacing;
    }
}

}  // namespace orvu
