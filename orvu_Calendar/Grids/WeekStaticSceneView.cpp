/*
 * Keeps a scene built for the current width by a stored function and hands it to the base view.
 * Resizes ask for an unforced rebuild and the day-change notification for a forced one, and both
 * need a style and a positive width to have any effect. Presses are matched against the scene and
 * reported at once, without waiting for the release.
 */
#include "orvu_Calendar/Grids/WeekStaticSceneView.h"

#include <QtGui/QMouseEvent>

namespace orvu {

WeekStaticSceneView::WeekStaticSceneView(QWidget* parent)
    : WeekSceneView(parent), m_build([](const GridStyle&, double) { return GridScene{}; }) {
    QPointer<WeekStaticSceneView> self(this);
    m_dayObserver = NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(kCalendarDayChangedNotification),
        [self](const Notification&) {
            if (self) self->calendarDayChanged();
        },
        thread());
}

WeekStaticSceneView::~WeekStaticSceneView() = default;

void WeekStaticSceneView::setPreferredHeight(int height) {
    if (height == m_preferredHeight) return;
    m_preferredHeight = height;
    updateGeometry();
}

QSize WeekStaticSceneView::sizeHint() const {
    return QSize(kDefaultWidth, m_preferredHeight);
}

void WeekStaticSceneView::calendarDayChanged() {
    rebuild(true);
}

void WeekStaticSceneView::rebuild(bool force) {
    if (!gridStyle()) return;
    const double width = this->width();
    if (!(width > 0)) return;
    // An exact comparison is enough, because the stored value is itself a former widget width.
    if (!force && width == m_builtWidth) return;
    m_builtWidth = width;
    assignScene(m_build ? m_build(*gridStyle(), width) : GridScene{});
}

void WeekStaticSceneView::resizeEvent(QResizeEvent* event) {
    WeekSceneView::resizeEvent(event);
    rebuild(false);
}

void WeekStaticSceneView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const auto element = hitElement(event->position(), false);
    if (element && m_onClick) m_onClick(*element);
}

}  // namespace orvu
