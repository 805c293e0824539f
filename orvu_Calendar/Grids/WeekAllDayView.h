#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Grids/GridClickCounter.h"
#include "orvu_Calendar/ViewData/WeekAllDayData.h"
#include "orvu_Calendar/Grids/WeekSceneView.h"

class QDrag;
class QMenu;

namespace orvu {

// The all-day row above the timed week grid: one column per day with its
// all-day event pills, task pills and "more" labels, built by
// GridAllDayBuilder for the view's own width in the user's current
// calendar.
//
// A host update (hostUpdate) stores the actions, then the style (a new
// instance forces a rebuild), then the data, settles the pending drop and
// refreshes; a resize refreshes without force. An unforced refresh is
// skipped while the days, the width and the time column width equal those
// of the last build.
//
// The pointer: a press and release opens a pill, ticks a task in its tick
// box (which never drags) or opens a day's overflow; a double click on
// empty space creates an all-day event. An editable event pill dragged
// 5 points sideways follows the pointer at half alpha and, dropped at least
// half a column away, is reported as a move to that column; it stays drawn
// there (the pending drop) until the data shows it there, drops it, another
// move ends, or kPendingDropTimeout passes on the clock. A drop that lands
// on the pill's own column reports nothing. A task pill dragged 4 points
// starts a drag of the text "orvu-task:" and its id, pictured by the pill.
// Only the grown union of the moved pill's old and new rectangles is
// repainted while it moves.
//
// "orvu.focusEventInCalendar" (user info "eventID") opens that event's pill
// once, as a click. Main thread only.
class WeekAllDayView : public WeekSceneView {
    Q_OBJECT

public:
    static constexpr double kMoveDistance = 5;
    static constexpr double kTaskDragDistance = 4;
    static constexpr double kTickInset = 6;
    static constexpr double kTickWidth = 18;
    static constexpr double kRedrawOutset = 6;
    static constexpr double kPaintOutset = 4;
    static constexpr std::chrono::seconds kPendingDropTimeout{2};
    static constexpr const char* kTaskDragPrefix = "orvu-task:";
    static constexpr const char* kFocusNotification = "orvu.focusEventInCalendar";

    explicit WeekAllDayView(QWidget* parent = nullptr);
    ~WeekAllDayView() override;

    const WeekAllDayData& data() const { return m_data; }
    void setData(WeekAllDayData data);
    const WeekAllDayActions& actions() const { return m_actions; }
    void setActions(WeekAllDayActions actions) { m_actions = std::move(actions); }

    // One host update: actions, style, data, pending drop, refresh.
    void hostUpdate(WeekAllDayActions actions, std::shared_ptr<const GridStyle> style, WeekAllDayData data);

    void refresh(bool force);

    // The clock that ends pending drops (without one a Qt timer does).
    void setClock(std::shared_ptr<Clock> clock);
    // Where focus requests are heard (the default centre until set).
    void setNotificationCenter(NotificationCenter* center);
    // Runs a started task drag; the default execs it (copy or move).
    void setDragStarter(std::function<void(QDrag* drag)> starter) { m_dragStarter = std::move(starter); }

    // The inputs of the last build (with the view's width), if any.
    const std::optional<GridAllDayInputs>& builtInputs() const { return m_builtInputs; }

    // The day column under x: none without days, left of the time column or
    // for a value that is not a number; past the last column, the last.
    std::optional<int> columnAt(double x) const;
    // The topmost interactive element under a point, all edges inside.
    std::optional<GridElement> hitAt(QPointF point) const { return hitElement(point, true); }
    // A task pill's tick box: 18 points from 6 inside its left edge, its
    // whole height.
    static QRectF tickRect(const GridElement& taskPill);
    // What a context click at a point is over; none outside every column.
    std::optional<WeekAllDayMenuTarget> menuTargetAt(QPointF point) const;
    std::optional<QString> toolTipAt(QPointF point) const override;

    // The pill being dragged sideways, with its press column and offset.
    struct Moving {
        GridElement element;
        int column = 0;
        double dx = 0;
    };
    const std::optional<Moving>& moving() const { return m_moving; }
    // The moved pill shown in its target column until the data confirms it.
    struct PendingDrop {
        GridElement element;  // its frame in the target column
        QRectF oldFrame;
        int dayIndex = 0;
    };
    const std::optional<PendingDrop>& pendingDrop() const { return m_pendingDrop; }
    // Ends the pending drop when the data shows the pill in its target
    // column or no longer at all.
    void settlePendingDrop();
    void endPendingDrop();

    // The pill drawn alone into an image of its size (the drag's picture).
    QImage pillImage(const GridElement& pill) const;

    // The row's height for the current data and style (0 without a style).
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paint(const GridScene& scene, GridPainter& painter, QPainter& qpainter,
               const QRectF& dirty) override;

private:
    struct Press {
        QPointF down;
        std::optional<GridElement> element;
        int column = 0;
        bool isTick = false;
        int clickCount = 1;
    };

    double columnWidth() const;
    void invalidate(const QRectF& frame);
    void beginPendingDrop(const GridElement& pill, int from, int to);
    void startTaskDrag(const GridElement& pill);
    void focusRequested(const Notification& note);

    WeekAllDayData m_data;
    WeekAllDayActions m_actions;
    std::optional<GridAllDayInputs> m_builtInputs;
    std::optional<Press> m_press;
    std::optional<Moving> m_moving;
    std::optional<PendingDrop> m_pendingDrop;
    std::shared_ptr<Clock> m_clock;
    std::optional<Clock::TimerId> m_pendingDropTimer;
    quint64 m_pendingDropGeneration = 0;
    GridClickCounter m_clicks;
    std::function<void(QDrag*)> m_dragStarter;
    NotificationCenter::Token m_focusObserver;
};

}  // namespace orvu
