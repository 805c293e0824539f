#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <functional>
#include <optional>

#include "OrvuUI/Grid/GridElementKind.h"
#include "orvu_Calendar/Grids/WeekSceneView.h"

namespace orvu {

// Plain clicks and right-clicks on the event tiles of the day and week grids
// (timed tiles and all-day pills). A left press and its release, with the
// pointer moved no farther than the desktop's drag distance in between, is a
// click on the tile under the press; a context-menu request (the right
// button, or the menu key) over a tile is a right-click. Presses and
// releases go on to the grid unchanged, so its own gestures still see them;
// a context-menu request over a tile is taken. A click on empty grid, a task
// or anything else that is not an event tile reports nothing.
//
//   auto* opener = new GridEventClickOpener(showCard, showMenu, window);
//   opener->watch(weekView->timedGrid());
//
// Main thread only. A watched view may be destroyed at any time.
class GridEventClickOpener : public QObject {
    Q_OBJECT

public:
    struct Hit {
        QString eventID;
        QPointer<WeekSceneView> view;
        QRect anchor;  // the tile's frame, in global coordinates
        QPoint globalPosition;
        // The input timestamp of the click's press (none for a context menu).
        std::optional<quint64> pressTimestamp;
    };
    using Handler = std::function<void(const Hit& hit)>;

    GridEventClickOpener(Handler onClick, Handler onContextMenu, QObject* parent = nullptr);
    ~GridEventClickOpener() override;

    // Starts taking clicks on `view` (again is harmless).
    void watch(WeekSceneView* view);

    static bool isEventTile(GridElementKind kind);
    // The event tile under `position` of `view` (where the view shows it), if any.
    static std::optional<Hit> hitAt(WeekSceneView& view, QPointF position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Press {
        QPointer<WeekSceneView> view;
        QPointF position;
        Hit hit;
    };

    Handler m_onClick;
    Handler m_onContextMenu;
    std::optional<Press> m_press;
};

}  // namespace orvu
