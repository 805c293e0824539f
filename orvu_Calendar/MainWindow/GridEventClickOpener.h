#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <functional>
#include <memory>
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
// With a double-click wait set (and its condition holding at the release),
// a click is reported only once it is known not to be the first half of a
// double click: when the desktop's double-click interval from its press has
// run out on the wait's clock. A second press on the same event within that
// interval withdraws it (the double click is the grid's), and so does any
// other press, double click or context-menu request first. Without the wait
// a click is reported at its release.
//
//   auto* opener = new GridEventClickOpener(showCard, showMenu, window);
//   opener->setDoubleClickWait(clock, [] { return true; }, select);
//   opener->watch(weekView->timedGrid());
//
// Main thread only. A watched view may be destroyed at any time.
class Clock;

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

    // Clicks released while `applies` answers true wait for the double-click
    // decision, timed by `clock`, and `onWaiting` is told of each at its
    // release; no clock: every click is reported at once.
    void setDoubleClickWait(std::shared_ptr<Clock> clock, std::function<bool()> applies,
                            Handler onWaiting = {});
    // Whether a released click waits for its double-click decision.
    bool isClickPending() const { return m_pending.has_value(); }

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

    // A released click waiting for its double-click decision.
    struct Pending {
        Hit hit;
        quint64 timer = 0;
    };

    void report(const Hit& hit);
    void withdrawPending();
    // Whether a press on `view` at `timestamp` over `hit` is the second press
    // of the pending click.
    bool isSecondPress(const WeekSceneView& view, const std::optional<Hit>& hit, quint64 timestamp) const;

    Handler m_onClick;
    Handler m_onContextMenu;
    std::optional<Press> m_press;
    std::shared_ptr<Clock> m_clock;
    std::function<bool()> m_waitApplies;
    Handler m_onWaiting;
    std::optional<Pending> m_pending;
};

}  // namespace orvu
