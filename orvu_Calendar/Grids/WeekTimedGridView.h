#pragma once

#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/EventTileBuilder.h"
#include "orvu_Calendar/Grids/GridClickCounter.h"
#include "orvu_Calendar/Grids/WeekSceneView.h"
#include "orvu_Calendar/Grids/WeekTimedGridActions.h"
#include "orvu_Calendar/ViewData/WeekTimedGridData.h"

namespace orvu {

// The hour-by-hour grid of the day and week views: one column per day with
// its tiles, built by GridTimedBuilder for the view's own width in the
// user's current calendar, and drawn from the retained scene. Its height is
// a whole day (24 x the hour height).
//
// A host update stores the data after setStyle() and then calls refresh()
// with the style's result as the force flag; a resize refreshes without
// force. An unforced refresh is skipped while the inputs and the width
// equal those of the last build.
//
// A grid of several days with at least kColumnBuildMinItems events and task
// blocks is built column by column on the global pool's workers (the
// calling thread builds too) and assembled in day order: the same scene as
// one build.
//
// prepare() builds a scene the view may be asked for next (a neighbouring
// week) on a worker of the global pool, with the painter's tile images of
// the part shown now, so that a refresh with equal inputs under the same
// style and width assigns it instead of building. A preparation whose inputs differ from a
// refresh's (the data changed since) is never used.
//
// The pointer: a press is a click (open a tile, tick it, select or create
// in an empty slot) until it travels far enough to start one of four
// gestures: moving a tile (5 points), resizing its top or bottom edge (2
// points from a 6-point band, the bottom winning where the bands overlap),
// drawing a new event over empty time or focus ranges in focus-selection
// mode (20 points). Gestures are previewed in an overlay above the tiles,
// never by rebuilding the scene, and end in one callback of the actions
// record. A moved or resized tile stays drawn at its new place (the pending
// drop) until the data shows it there, the item leaves the data, another
// move or resize ends, or kPendingDropTimeout passes on the clock.
//
// The view keeps its own calendar (the current one at creation); a host
// whose time zone changed hands it the new one and the grid rebuilds. With
// a clock the view keeps its own now, refreshed every 15 seconds (no timer
// when the clock stands still, as in demo mode) and rebuilt only when the
// minute changes.
//
// Main thread only.
class WeekTimedGridView : public WeekSceneView {
    Q_OBJECT

public:
    // The depth of a tile's top and bottom resize bands, in points.
    static constexpr double kResizeHandleDepth = 6;
    static constexpr qsizetype kColumnBuildMinItems = 150;

    // Whether a build of `inputs` takes the column-by-column road.
    static bool buildsByColumns(const GridTimedInputs& inputs);

    static constexpr double kEdgeBand = kResizeHandleDepth;
    static constexpr double kCreateDistance = 20;
    static constexpr double kMoveDistance = 5;
    static constexpr double kResizeDistance = 2;
    static constexpr double kRedrawOutset = 6;
    static constexpr double kPastDayFade = 0.55;
    static constexpr std::chrono::seconds kPendingDropTimeout{2};
    static constexpr std::chrono::seconds kNowRefreshInterval{15};
    static inline const QString kCreateGhostID = QStringLiteral("drag-create");

    explicit WeekTimedGridView(QWidget* parent = nullptr);
    ~WeekTimedGridView() override;

    const WeekTimedGridData& data() const { return m_data; }
    void setData(WeekTimedGridData data);

    const WeekTimedGridActions& actions() const { return m_actions; }
    void setActions(WeekTimedGridActions actions) { m_actions = std::move(actions); }

    // One host update, in this order: the actions, the style (its identity
    // decides a forced rebuild), the data, then refresh().
    void hostUpdate(WeekTimedGridActions actions, std::shared_ptr<const GridStyle> style,
                    WeekTimedGridData data);

    // The clock that ends pending drops (without one, a Qt timer does).
    void setClock(std::shared_ptr<Clock> clock);
    // From now on the grid places the now line at the clock's now instead
    // of the data's. With `refreshes` it looks again every
    // kNowRefreshInterval; without (demo mode, a clock standing still) no
    // timer runs.
    void keepOwnNow(bool refreshes);
    // Adopts the clock's now when its minute, hour or day differ from the
    // one held; then rebuilds (unforced) and refreshes the flashes.
    void refreshNow();
    std::optional<Date> now() const { return m_now; }

    // Posted on the default notification center when the system's zone
    // changed: the view takes the current calendar. The change of the
    // calendar day refreshes its own now.
    static constexpr const char* kTimeZoneDidChange = TimeZone::kSystemTimeZoneDidChange;
    static constexpr const char* kCalendarDayChanged = "orvu.calendarDayChanged";

    const GregorianCalendar& calendar() const { return m_calendar; }
    // A calendar in another zone rebuilds the scene in it.
    void setCalendar(GregorianCalendar calendar);

    // The interactive element under a point: the topmost, edges inclusive,
    // leaving out the tile a gesture edits and the one a pending drop
    // replaces; while a block is being placed, tiles of its day's column
    // cannot be hit.
    std::optional<GridElement> element(QPointF point) const;
    // The day of each column, in order.
    QList<Date> columnDays() const;
    // A focus tile's or task block's completion tick; none for other kinds
    // or tiles narrower than 56 points.
    static std::optional<QRectF> tickRect(const GridElement& element);

    // Dropped text that names a task: "orvu-task:" and its id (an opaque
    // key the host looks up among the tasks it knows). Anything else is
    // refused.
    static constexpr const char* kTaskDropPrefix = "orvu-task:";
    static std::optional<QString> droppedTaskID(const QString& text);
    // Where a task dropped at a point starts: the column's day at the
    // point's quarter hour, 23:45 at the latest, midnight above the grid;
    // none in the gutter or outside every column.
    std::optional<Date> dropStart(QPointF point) const;

    // What a context click at a point is over: none left of the gutter or
    // outside every column; else the column's day, the start of the hour
    // under the point and, over an event tile, focus tile or task block, that
    // tile (a ghost or any other kind counts as empty time).
    std::optional<WeekTimedGridMenuTarget> menuTarget(QPointF point) const;
    // The host's menu for a context click at a point (null for none); the
    // view deletes it once it closed.
    QMenu* contextMenuAt(QPointF point);

    // The tooltip over a point: what the host's toolTip callback answers for
    // an event tile, focus tile or task block under it, told whether the
    // point is on the tile's tick; none elsewhere or when the host has none.
    std::optional<QString> toolTipAt(QPointF point) const override;
    // The pointer's shape over a point outside focus-selection mode: the
    // up-down resize cursor in the top or bottom edge band of an editable
    // event or focus tile or of any task block, else the arrow. In
    // focus-selection mode, right of the gutter: the cross where focus may
    // start, the forbidden cursor where it may not, none outside every column.
    std::optional<Qt::CursorShape> cursorAt(QPointF point) const;

    // The drop preview waiting for the data; cleared when the data shows the
    // item at the dropped times or without the item.
    struct PendingDrop {
        QString id;
        Date start;
        Date end;
        GridElement element;
        QRectF oldFrame;
    };
    const std::optional<PendingDrop>& pendingDrop() const { return m_pendingDrop; }
    void settlePendingDrop();
    void clearPendingDrop();
    // The overlay painted above the tiles: gesture previews and flash outlines.
    const QList<GridElement>& transientElements() const { return m_transient; }
    // Brings the flash outlines in line with the data's flashing ids.
    void refreshFlashes();

    // Settles the pending drop against the data, then rebuilds the scene
    // when forced or when the inputs, the width, the now or the calendar
    // changed; nothing without a style or a width. Then
    // brings the flash outlines in line and looks for the pending focus
    // event (see focusRequested).
    void refresh(bool force);

    // The pending focus identifier last passed on; none once the data
    // carries no pending focus.
    const std::optional<QString>& handledFocusID() const { return m_handledFocusID; }

    // The inputs of the last build (with the view's width), if any.
    const std::optional<GridTimedInputs>& builtInputs() const { return m_builtInputs; }

    QSize sizeHint() const override;

    // Starts preparing the scene of `data` at the view's width and style;
    // nothing without a style or a width, or when one of equal inputs is
    // held. The last kMaxPrepared are held.
    static constexpr std::size_t kMaxPrepared = 2;
    void prepare(const WeekTimedGridData& data);
    // Blocks until the held preparations are done.
    void waitForPreparations() const;
    // How many scenes refreshes built themselves, and how many they took
    // from a preparation.
    int builtScenes() const { return m_builtScenes; }
    int preparedScenesUsed() const { return m_preparedScenesUsed; }

Q_SIGNALS:
    // The data's pending focus event has a tile in the scene. Emitted once
    // per pending identifier, from the event loop after the refresh that
    // found it; a pending event without a tile is looked for again on the
    // next refresh.
    void focusRequested(const QString& eventID);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paint(const GridScene& scene, GridPainter& painter, QPainter& qpainter, const QRectF& dirty) override;

private:
    // The tile a gesture moves or resizes, rebuilt from its builder input.
    struct Edit {
        GridElement element;
        int column = 0;
        GridTileInput input;
        GridTimedContext context;
        double fade = 1;
        QSizeF translation;
    };
    struct Press {
        enum class Role { body, resize, tick };
        QPointF down;
        std::optional<GridElement> element;
        int column = 0;
        Role role = Role::body;
        GridGeometry::ResizeEdge edge = GridGeometry::ResizeEdge::bottom;
        int clickCount = 1;
    };
    struct Gesture {
        enum class Kind { move, resize, create, focus, ignored };
        Kind kind = Kind::ignored;
        std::optional<Edit> edit;
        GridGeometry::ResizeEdge edge = GridGeometry::ResizeEdge::bottom;
        double startY = 0;
    };

    void consumePendingFocus();
    // The focus-selection time under a point, exact (not snapped); none in
    // the gutter or outside every column.
    std::optional<Date> focusTimeAt(QPointF point) const;
    // Sets the cursor for a pointer moving without a button, and reports the
    // focus hover in focus-selection mode.
    void hover(QPointF point);
    void rebuildScene(bool force);
    bool isEditable(const GridElement& element) const;
    bool isHidden(const GridElement& element) const;
    void beginGesture(const Press& press, double distance);
    void updateGesture(QPointF point);
    void commitGesture(QPointF point, int releaseCount);
    void commitClick(const Press& press, int clickCount);
    std::optional<Edit> makeEdit(const GridElement& element, int column) const;
    std::optional<GridElement> previewElement(const Edit& edit, std::optional<GridGeometry::ResizeEdge> edge) const;
    std::optional<GridDragTarget> dragTarget(const Edit& edit) const;
    std::optional<std::pair<Date, Date>> resizeResult(const Edit& edit, GridGeometry::ResizeEdge edge,
                                                      double translation) const;
    void updateCreateGhost(int column, double startY, double currentY);
    void setTransient(const GridElement& element);
    void removeTransient(GridElementKind kind);
    void endTileEdit(const Edit& edit);
    void armPendingDrop(const Edit& edit, const GridElement& preview, Date start, Date end);
    void invalidate(const QRectF& frame);
    GridTimedContext columnContext(int column) const;
    Date currentNow() const;

    // The part of the view on screen; none when hidden.
    std::optional<QRectF> shownArea() const;
    // The inputs of `data` at the view's width.
    GridTimedInputs inputsAtWidth(const WeekTimedGridData& data) const;

    struct Prepared {
        GridTimedInputs inputs;
        std::shared_ptr<const GridStyle> style;
        GregorianCalendar calendar;
        std::shared_future<GridScene> scene;
    };
    std::vector<Prepared> m_prepared;  // oldest first
    int m_builtScenes = 0;
    int m_preparedScenesUsed = 0;
    WeekTimedGridData m_data;
    WeekTimedGridActions m_actions;
    GregorianCalendar m_calendar;
    std::optional<GregorianCalendar> m_builtCalendar;
    std::shared_ptr<Clock> m_clock;
    std::optional<Clock::TimerId> m_nowTimer;
    std::optional<Clock::TimerId> m_pendingDropTimer;
    quint64 m_pendingDropGeneration = 0;
    std::optional<Date> m_now;
    std::optional<QString> m_handledFocusID;
    std::optional<GridTimedInputs> m_builtInputs;
    GridClickCounter m_clicks;
    NotificationCenter::Token m_zoneObserver;
    NotificationCenter::Token m_dayObserver;
    std::optional<Press> m_press;
    std::optional<Gesture> m_gesture;
    QList<GridElement> m_transient;
    std::optional<std::pair<QString, double>> m_hiddenTile;
    std::optional<PendingDrop> m_pendingDrop;
};

}  // namespace orvu
