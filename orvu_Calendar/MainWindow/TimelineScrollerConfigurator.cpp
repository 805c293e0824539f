/*
 * Gives a scroll area thin transient bars and strips its frame and background, by installing one
 * shared proxy style on the area and on both its bars. Configuring from a widget first climbs to
 * the enclosing area, and the style is created the first time it is asked for.
 */
#include "orvu_Calendar/MainWindow/TimelineScrollerConfigurator.h"

#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QScrollBar>

namespace orvu {

TimelineScrollerStyle::TimelineScrollerStyle() : QProxyStyle() {}

TimelineScrollerStyle* TimelineScrollerStyle::shared() {
    // The application must exist by the first call, as it becomes the parent. QWidget::setStyle
    // takes no ownership, so the parent is what deletes the style.
    static TimelineScrollerStyle* instance = [] {
        auto* style = new TimelineScrollerStyle();
        style->setParent(qApp);
        return style;
    }();
    return instance;
}

int TimelineScrollerStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                     QStyleHintReturn* returnData) const {
    if (hint == SH_ScrollBar_Transient) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int TimelineScrollerStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                       const QWidget* widget) const {
    if (metric == PM_ScrollBarExtent) return kScrollBarExtent;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QAbstractScrollArea* TimelineScrollerConfigurator::scrollAreaFor(QWidget* inside) {
    // Starts at the parent, so a scroll area passed as `inside` yields the one around it, not
    // itself.
    for (QWidget* ancestor = inside ? inside->parentWidget() : nullptr; ancestor;
         ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(ancestor)) return area;
    }
    return nullptr;
}

bool TimelineScrollerConfigurator::configure(QWidget* inside) {
    QAbstractScrollArea* area = scrollAreaFor(inside);
    if (!area) return false;
    configureScrollArea(*area);
    return true;
}

void TimelineScrollerConfigurator::configureScrollArea(QAbstractScrollArea& area) {
    TimelineScrollerStyle* style = TimelineScrollerStyle::shared();
    // The area reads the transient hint from its own style; each scroll bar
    // paints and sizes itself with its own.
    if (area.style() != style) area.setStyle(style);
    // The comparison spares a repeated call the repolishing that setStyle triggers.
    for (QScrollBar* bar : {area.verticalScrollBar(), area.horizontalScrollBar()})
        if (bar->style() != style) bar->setStyle(style);
    area.setFrameShape(QFrame::NoFrame);
    area.setAutoFillBackground(false);
    // The viewport is a widget of its own on top of the area, so it has to stop filling too.
    area.viewport()->setAutoFillBackground(false);
}

}  // namespace orvu
