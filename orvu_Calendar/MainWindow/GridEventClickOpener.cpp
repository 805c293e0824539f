/*
 * Turns the raw mouse events of the watched grid views into click and context-menu reports. A left
 * press on an event tile is kept in m_press until its release, which either reports it at once or
 * moves it to m_pending with a timer. Hits hold a guarded pointer to their view, so a click whose
 * view is gone when the timer fires is dropped.
 */
#include "orvu_Calendar/MainWindow/GridEventClickOpener.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <algorithm>
#include <chrono>

#include "OrvuFoundation/Async/Clock.h"
#include "orvu_Calendar/Grids/WeekSceneView.h"

namespace orvu {

GridEventClickOpener::GridEventClickOpener(Handler onClick, Handler onContextMenu, QObject* parent)
    : QObject(parent), m_onClick(std::move(onClick)), m_onContextMenu(std::move(onContextMenu)) {}

GridEventClickOpener::~GridEventClickOpener() {
    withdrawPending();
}

namespace {
quint64 doubleClickInterval() {
    // A negative hint is raised to 0 first, as the unsigned conversion would turn it into a huge
    // interval.
    return quint64(std::max(QGuiApplication::styleHints()->mouseDoubleClickInterval(), 0));
}
}  // namespace

void GridEventClickOpener::setDoubleClickWait(std::shared_ptr<Clock> clock, std::function<bool()> applies,
                                              Handler onWaiting) {
    // This comes before m_clock is replaced, because a timer can be cancelled only on the clock
    // that started it.
    withdrawPending();
    m_clock = std::move(clock);
    m_waitApplies = std::move(applies);
    m_onWaiting = std::move(onWaiting);
}

void GridEventClickOpener::report(const Hit& hit) {
    if (hit.view && m_onClick) m_onClick(hit);
}

void GridEventClickOpener::withdrawPending() {
    if (!m_pending) return;
    if (m_clock && m_pending->timer) m_clock->cancelTimer(m_pending->timer);
    m_pending.reset();
}

bool GridEventClickOpener::isSecondPress(const WeekSceneView& view, const std::optional<Hit>& hit,
                                         quint64 timestamp) const {
    // The interval runs from press to press. With a first press at 1000 and an interval of 400, a
    // press at 1400 on the same event counts and one at 1401 does not. A timestamp before the
    // first press is refused before the unsigned subtraction could wrap.
    if (!m_pending || !hit || m_pending->hit.view != &view || hit->eventID != m_pending->hit.eventID)
        return false;
    const quint64 first = m_pending->hit.pressTimestamp.value_or(0);
    return timestamp >= first && timestamp - first <= doubleClickInterval();
}

void GridEventClickOpener::watch(WeekSceneView* view) {
    if (!view) return;
    // Watching a view again moves this filter to the front, since Qt runs the most recently
    // installed filter first.
    view->removeEventFilter(this);
    view->installEventFilter(this);
}

bool GridEventClickOpener::isEventTile(GridElementKind kind) {
    return kind == GridElementKind::timedTile || kind == GridElementKind::allDayPill;
}

std::optional<GridEventClickOpener::Hit> GridEventClickOpener::hitAt(WeekSceneView& view, QPointF position) {
    // The position as the view shows it; its scene is logical.
    const std::optional<GridElement> element = view.elementAt(view.mirror().point(position));
    if (!element || !isEventTile(element->kind) || element->id.isEmpty()) return std::nullopt;
    // Rounded outwards to whole pixels, so the anchor covers the whole tile.
    const QRect frame = view.shownRect(element->frame).toAlignedRect();
    Hit hit;
    hit.eventID = element->id;
    hit.view = &view;
    hit.anchor = QRect(view.mapToGlobal(frame.topLeft()), frame.size());
    hit.globalPosition = view.mapToGlobal(position.toPoint());
    return hit;
}

bool GridEventClickOpener::eventFilter(QObject* watched, QEvent* event) {
    auto* view = qobject_cast<WeekSceneView*>(watched);
    if (!view) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            m_press.reset();
            std::optional<Hit> hit =
                mouse->button() == Qt::LeftButton ? hitAt(*view, mouse->position()) : std::nullopt;
            // A second press on the pending click's event makes it a double
            // click, which the grid opens; any other press moves on from it.
            const bool second =
                mouse->button() == Qt::LeftButton && isSecondPress(*view, hit, mouse->timestamp());
            // Only now, because isSecondPress() compares the new press with the pending click.
            withdrawPending();
            // A second press leaves m_press empty, so its release reports nothing.
            if (hit && !second) {
                hit->pressTimestamp = mouse->timestamp();
                m_press = Press{view, mouse->position(), std::move(*hit)};
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The distance is the sum of both axes: with a drag distance of 10, moving 6 across
            // and 5 down makes 11 and ends the click.
            if (m_press && (mouse->position() - m_press->position).manhattanLength() >
                               QGuiApplication::styleHints()->startDragDistance())
                m_press.reset();  // a drag, not a click
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !m_press) break;
            // Taken out of m_press before any handler runs, so the handlers find no press still
            // open.
            const Press press = std::move(*m_press);
            m_press.reset();
            const bool still = (mouse->position() - press.position).manhattanLength() <=
                               QGuiApplication::styleHints()->startDragDistance();
            if (press.view != view || !still) break;
            if (!m_clock || !m_waitApplies || !m_waitApplies()) {
                report(press.hit);
                break;
            }
            // The decision falls when the interval from the press runs out.
            const quint64 pressed = press.hit.pressTimestamp.value_or(mouse->timestamp());
            // With an interval of 400, a press held for 120 leaves 280 to wait. One held for 500
            // is capped at 400 and leaves 0, where a plain subtraction would wrap.
            const quint64 held = mouse->timestamp() >= pressed ? mouse->timestamp() - pressed : 0;
            const quint64 interval = doubleClickInterval();
            const auto left = std::chrono::milliseconds(interval - std::min(held, interval));
            m_pending = Pending{press.hit, 0};
            m_pending->timer =
                m_clock->startTimer(left, false, [self = QPointer<GridEventClickOpener>(this)] {
                    if (!self || !self->m_pending) return;
                    // The hit is moved out and m_pending cleared first, so isClickPending() is
                    // already false when the click handler runs.
                    const Hit hit = std::move(self->m_pending->hit);
                    self->m_pending.reset();
                    self->report(hit);
                });
            if (m_onWaiting) m_onWaiting(press.hit);
            break;
        }
        case QEvent::MouseButtonDblClick:
            // The second press of a double click opens nothing a second time.
            m_press.reset();
            withdrawPending();
            break;
        case QEvent::ContextMenu: {
            const auto* menu = static_cast<QContextMenuEvent*>(event);
            withdrawPending();
            std::optional<Hit> hit = hitAt(*view, QPointF(menu->pos()));
            if (!hit) break;
            hit->globalPosition = menu->globalPos();
            if (m_onContextMenu) m_onContextMenu(*hit);
            event->accept();
            return true;
        }
        default:
            break;
    }
    return false;
}

}  // namespace orvu
