#include "orvu_Calendar/MainWindow/GridEventClickOpener.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>

#include "orvu_Calendar/Grids/WeekSceneView.h"

namespace orvu {

GridEventClickOpener::GridEventClickOpener(Handler onClick, Handler onContextMenu, QObject* parent)
    : QObject(parent), m_onClick(std::move(onClick)), m_onContextMenu(std::move(onContextMenu)) {}

GridEventClickOpener::~GridEventClickOpener() = default;

void GridEventClickOpener::watch(WeekSceneView* view) {
    if (!view) return;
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
            if (mouse->button() != Qt::LeftButton) break;
            if (std::optional<Hit> hit = hitAt(*view, mouse->position())) {
                hit->pressTimestamp = mouse->timestamp();
                m_press = Press{view, mouse->position(), std::move(*hit)};
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (m_press && (mouse->position() - m_press->position).manhattanLength() >
                               QGuiApplication::styleHints()->startDragDistance())
                m_press.reset();  // a drag, not a click
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !m_press) break;
            const Press press = std::move(*m_press);
            m_press.reset();
            const bool still = (mouse->position() - press.position).manhattanLength() <=
                               QGuiApplication::styleHints()->startDragDistance();
            if (press.view == view && still && m_onClick) m_onClick(press.hit);
            break;
        }
        case QEvent::MouseButtonDblClick:
            // The second press of a double click opens nothing a second time.
            m_press.reset();
            break;
        case QEvent::ContextMenu: {
            const auto* menu = static_cast<QContextMenuEvent*>(event);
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
