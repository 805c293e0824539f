/*
 * Draws the weekday names with a border line beneath them. updateHeader() stores what to draw and
 * fixes the height, while paintEvent() builds the scene afresh at the current width, so a resize
 * needs no step of its own.
 */
#include "orvu_Calendar/Grids/MonthWeekdayHeaderView.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <cmath>

#include "OrvuUI/Grid/GridHeaderBuilder.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Layout/LayoutMirror.h"

namespace orvu {

MonthWeekdayHeaderView::MonthWeekdayHeaderView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("monthWeekdayHeader"));
}

// Builds a scene without names just to read its height, then adds 1 for the border line. A scene
// of 28.4 gives 29.4, which updateHeader() rounds up to 30.
double MonthWeekdayHeaderView::preferredHeight(const GridStyle& style) {
    return GridHeaderBuilder::monthWeekdays(QStringList(), 7, style).size.height() + 1;
}

void MonthWeekdayHeaderView::updateHeader(QStringList symbols, std::shared_ptr<const GridStyle> style,
                                          std::shared_ptr<GridPainter> painter) {
    if (symbols == m_symbols && style && style == m_style) return;
    m_symbols = std::move(symbols);
    m_style = std::move(style);
    m_painter = std::move(painter);
    if (m_style) setFixedHeight(static_cast<int>(std::ceil(preferredHeight(*m_style))));
    ++m_repaintRequests;
    update();
}

void MonthWeekdayHeaderView::paintEvent(QPaintEvent* event) {
    if (!m_style || !m_painter) return;
    // The first weekday on the leading side: on the right under right to left.
    const GridScene scene =
        LayoutMirror(width(), layoutDirection())
            .scene(GridHeaderBuilder::monthWeekdays(m_symbols, width(), *m_style), *m_style);
    QPainter painter(this);
    painter.fillRect(event->rect(), m_style->colors().canvas.qt);
    m_painter->draw(scene, painter, QRectF(event->rect()));
    // Lies directly below the scene, in the extra 1 that preferredHeight() adds.
    painter.fillRect(QRectF(0, scene.size.height(), width(), 1), m_style->colors().border.qt);
}

}  // namespace orvu
