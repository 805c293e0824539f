/*
 * Shows days as columns of timed tiles and turns pointer input into callbacks, leaving the data to
 * the host. Host data, width and the view's own time merge into one set of inputs, and a scene is
 * built when these or the calendar change or a caller forces it. A press records what lies under
 * it, a long enough move makes it a gesture, further moves update transient previews, and the
 * release reports the outcome. After a move or resize, a pending drop stands in for the old tile
 * until matching data or a timeout ends it.
 */
#include "orvu_Calendar/Grids/WeekTimedGridView.h"

#include <QtCore/QPointer>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QMenu>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Grid/GridColumnTiles.h"
#include "OrvuUI/Grid/GridGhostBuilder.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridResizeTarget.h"
#include "OrvuUI/Grid/GridShape.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "orvu_Calendar/Grids/GridDragPayload.h"
#include "orvu_Calendar/Grids/WeekGridLogic.h"

namespace orvu {

namespace {

// Tells tiles from ghosts, highlights and other elements by kind alone. Whether a given tile may
// really be edited is decided by isEditable, which also looks at the host's list of ids.
bool isDraggable(GridElementKind kind) {
    return kind == GridElementKind::timedTile || kind == GridElementKind::focusTile ||
           kind == GridElementKind::taskBlock;
}

QRectF grown(const QRectF& frame, double by) {
    return frame.adjusted(-by, -by, by, by);
}

// All four edges count, even for a rectangle without width or height, which QRectF::contains
// refuses.
bool containsInclusive(const QRectF& f, QPointF p) {
    return p.x() >= f.left() && p.x() <= f.right() && p.y() >= f.top() && p.y() <= f.bottom();
}

}  // namespace

WeekTimedGridView::WeekTimedGridView(QWidget* parent)
    : WeekSceneView(parent), m_calendar(GregorianCalendar::current()) {
    setAcceptDrops(true);
    // Without tracking, Qt sends moves only while a button is down, and hover() would never run.
    setMouseTracking(true);
    // The observers hold the view weakly, so a notification that arrives after its destruction
    // finds a null pointer and does nothing.
    QPointer<WeekTimedGridView> self(this);
    NotificationCenter& center = NotificationCenter::defaultCenter();
    m_zoneObserver = center.addObserver(
        QString::fromLatin1(kTimeZoneDidChange),
        [self](const Notification&) {
            if (self) self->setCalendar(GregorianCalendar::current());
        },
        thread());
    m_dayObserver = center.addObserver(
        QString::fromLatin1(kCalendarDayChanged),
        [self](const Notification&) {
            if (self) self->refreshNow();
        },
        thread());
    // An assistive technology's press opens the element as a click does.
    setOnActivate([this](const GridElement& element) {
        // The record is read at the moment of the press, because the host replaces it whole on
        // each update.
        if (m_actions.open) m_actions.open(element, 1);
    });
}

WeekTimedGridView::~WeekTimedGridView() {
    // A timer can be cancelled only through the clock that started it, and both may still be
    // running here.
    if (m_clock && m_nowTimer) m_clock->cancelTimer(*m_nowTimer);
    if (m_clock && m_pendingDropTimer) m_clock->cancelTimer(*m_pendingDropTimer);
}

void WeekTimedGridView::hostUpdate(WeekTimedGridActions actions, std::shared_ptr<const GridStyle> style,
                                   WeekTimedGridData data) {
    // The order matters. Actions come first so that a focus request raised by the refresh uses the
    // new record; style and data must both be in place before the refresh builds from them. The
    // style's result is the force flag, as the inputs alone do not show a style change.
    setActions(std::move(actions));
    const bool styleChanged = setStyle(std::move(style));
    setData(std::move(data));
    refresh(styleChanged);
}

void WeekTimedGridView::setClock(std::shared_ptr<Clock> clock) {
    // Runs while the old clock is still set, because the drop's timer belongs to it. The same
    // holds for the time refresh timer cancelled next.
    clearPendingDrop();
    if (m_clock && m_nowTimer) m_clock->cancelTimer(*m_nowTimer);
    m_nowTimer.reset();
    // Without its own time the view falls back on the one in the host's inputs until keepOwnNow()
    // is called.
    m_now.reset();
    m_clock = std::move(clock);
}

// Takes the time from the clock instead of the host's inputs, and with `refreshes` keeps it moving
// by a repeating timer. Calling it again replaces the earlier timer, so two never run together.
// Without a clock it returns to the host's time.
void WeekTimedGridView::keepOwnNow(bool refreshes) {
    if (m_clock && m_nowTimer) m_clock->cancelTimer(*m_nowTimer);
    m_nowTimer.reset();
    m_now = m_clock ? std::optional<Date>(m_clock->now()) : std::nullopt;
    if (m_clock && refreshes) {
        QPointer<WeekTimedGridView> self(this);
        m_nowTimer = m_clock->startTimer(kNowRefreshInterval, true, [self] {
            if (self) self->refreshNow();
        });
    }
    rebuildScene(false);
}

void WeekTimedGridView::refreshNow() {
    if (!m_clock) return;
    const Date next = m_clock->now();
    const auto which = CalendarComponents(CalendarComponent::Year) | CalendarComponent::Month |
                       CalendarComponent::Day | CalendarComponent::Hour | CalendarComponent::Minute;
    // Compares down to the minute, so a tick within the same minute builds nothing: from 10:15:05
    // to 10:15:50 the stored time stays, and at 10:16:00 it moves on.
    if (m_now && m_calendar.components(which, next) == m_calendar.components(which, *m_now)) return;
    m_now = next;
    rebuildScene(false);
    refreshFlashes();
}

// The view's own time wins; the host's is used while the view keeps none.
Date WeekTimedGridView::currentNow() const {
    return m_now.value_or(m_data.inputs.now);
}

void WeekTimedGridView::setCalendar(GregorianCalendar calendar) {
    if (calendar == m_calendar) return;
    m_calendar = std::move(calendar);
    rebuildScene(false);
    // The outlines copy the frames of tiles, which another calendar may have moved.
    refreshFlashes();
}

// Only stores the data; nothing is rebuilt until refresh(). The hour height drives the size hint,
// so a change of it has to reach the layout.
void WeekTimedGridView::setData(WeekTimedGridData data) {
    const bool heightChanged = data.inputs.hourHeight != m_data.inputs.hourHeight;
    m_data = std::move(data);
    if (heightChanged) updateGeometry();
}

void WeekTimedGridView::refresh(bool force) {
    // Settled first, against the data just stored. Flashes and the pending focus come after the
    // rebuild, since both look up tiles in the new scene.
    settlePendingDrop();
    rebuildScene(force);
    refreshFlashes();
    consumePendingFocus();
}

void WeekTimedGridView::rebuildScene(bool force) {
    if (!gridStyle()) return;
    const double width = this->width();
    if (!(width > 0)) return;
    const GridTimedInputs inputs = inputsAtWidth(m_data);
    // The inputs carry the width and the current time as well, so a resize or a new minute shows
    // up in this comparison. Equal inputs and calendar keep the scene, unless the caller forces a
    // build, as it does for a new style.
    if (force || !m_builtInputs || !(*m_builtInputs == inputs) || m_builtCalendar != m_calendar) {
        m_builtInputs = inputs;
        m_builtCalendar = m_calendar;
        // A prepared scene serves only if style, inputs and calendar all match and its worker has
        // finished. Waiting zero seconds just asks for the state, so an unfinished one is passed
        // over and the scene is built here instead of blocking.
        const auto prepared = std::find_if(m_prepared.begin(), m_prepared.end(), [&](const Prepared& p) {
            return p.style == gridStyle() && p.inputs == inputs && p.calendar == m_calendar &&
                   p.scene.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        if (prepared != m_prepared.end()) {
            ++m_preparedScenesUsed;
            // A shared future gives a reference to its stored value, so the scene is copied out
            // before the entry is erased.
            GridScene scene = prepared->scene.get();
            m_prepared.erase(prepared);
            assignScene(std::move(scene));
        } else {
            ++m_builtScenes;
            assignScene(buildsByColumns(inputs) ? GridTimedBuilder::buildOnPool(inputs, *gridStyle(), m_calendar)
                                                : GridTimedBuilder::build(inputs, *gridStyle(), m_calendar));
        }
    }
}

// Every layout calculation goes through here, so columns, hit tests and drags use the same width
// and time as the scene. The width in the host's data is always replaced; its time only when the
// view keeps its own.
GridTimedInputs WeekTimedGridView::inputsAtWidth(const WeekTimedGridData& data) const {
    GridTimedInputs inputs = data.inputs;
    inputs.width = width();
    if (m_now) inputs.now = *m_now;
    return inputs;
}

// Builds a scene ahead of time on a worker for data that may be shown next. It changes nothing on
// screen; rebuildScene() picks the result up when the same inputs arrive. Without a style or a
// width there is nothing to build for.
void WeekTimedGridView::prepare(const WeekTimedGridData& data) {
    if (!gridStyle() || !(width() > 0)) return;
    GridTimedInputs inputs = inputsAtWidth(data);
    // Entries of another style or calendar could not be matched by rebuildScene(), and would only
    // take up room under the limit.
    std::erase_if(m_prepared, [&](const Prepared& p) { return p.style != gridStyle() || p.calendar != m_calendar; });
    if (std::any_of(m_prepared.begin(), m_prepared.end(), [&](const Prepared& p) { return p.inputs == inputs; }))
        return;
    // New entries are appended, so the first one is the oldest.
    if (m_prepared.size() >= kMaxPrepared) m_prepared.erase(m_prepared.begin());
    // The pool stores its function in a copyable wrapper and a promise can only be moved, hence
    // the shared pointer. A future taken from a promise does not wait when destroyed, as one from
    // std::async may, so erasing an unfinished entry never blocks.
    auto promise = std::make_shared<std::promise<GridScene>>();
    m_prepared.push_back(Prepared{inputs, gridStyle(), m_calendar, promise->get_future().share()});
    // The worker holds what it reads: the style, the painter and copies of
    // the inputs and the calendar.
    QThreadPool::globalInstance()->start([promise, inputs = std::move(inputs), style = gridStyle(),
                                          painter = gridPainterShared(), calendar = m_calendar,
                                          scale = devicePixelRatioF(), within = shownArea(), shown = mirror()] {
        GridScene scene = GridTimedBuilder::build(inputs, *style, calendar);
        // Done before the promise is fulfilled, so that a scene seen as ready has also been
        // through the painter. The painter gets the shown scene, while the promise keeps the
        // logical one.
        if (painter) painter->prepare(shown.scene(scene, *style), scale, within);
        promise->set_value(std::move(scene));
    });
}

std::optional<QRectF> WeekTimedGridView::shownArea() const {
    const QRect shown = visibleRegion().boundingRect();
    return shown.isEmpty() ? std::nullopt : std::optional<QRectF>(QRectF(shown));
}

// Blocks the calling thread until each listed worker has delivered. The entries stay in the list,
// ready for rebuildScene().
void WeekTimedGridView::waitForPreparations() const {
    for (const Prepared& p : m_prepared) p.scene.wait();
}

// A single day has no columns to share out, so it is built in one piece however full it is.
// Otherwise events and tasks count together: one day with 3 events and 1 task and another with 2
// events make 6 items to hold against the minimum.
bool WeekTimedGridView::buildsByColumns(const GridTimedInputs& inputs) {
    if (inputs.days.size() < 2) return false;
    qsizetype items = 0;
    for (const GridTimedDay& day : inputs.days) items += day.events.size() + day.tasks.size();
    return items >= kColumnBuildMinItems;
}

// Raises one focus request for each pending id. The id is remembered once its tile is found, so
// later refreshes stay quiet; a tile not yet in the scene leaves it unhandled, and the next
// refresh tries again. When the host withdraws the id the memory is cleared, and the same event
// can be asked for again.
void WeekTimedGridView::consumePendingFocus() {
    const std::optional<QString>& pending = m_data.pendingFocusEventID;
    if (!pending) {
        m_handledFocusID.reset();
        return;
    }
    if (pending == m_handledFocusID) return;
    const auto& elements = scene().elements;
    const bool shown = std::any_of(elements.begin(), elements.end(), [&](const GridElement& element) {
        return element.id == *pending &&
               (element.kind == GridElementKind::timedTile || element.kind == GridElementKind::focusTile);
    });
    if (!shown) return;
    m_handledFocusID = pending;
    const GridElement element = *std::find_if(elements.begin(), elements.end(), [&](const GridElement& e) {
        return e.id == *pending && (e.kind == GridElementKind::timedTile || e.kind == GridElementKind::focusTile);
    });
    // Queued so that the handlers run after the current update has returned and may safely start
    // another one. The element is captured by value because the scene may be replaced by then, and
    // with the view as context Qt drops the call if the view is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, element] {
            Q_EMIT focusRequested(element.id);
            if (m_actions.focusRequest) m_actions.focusRequest(element);
        },
        Qt::QueuedConnection);
}

QSize WeekTimedGridView::sizeHint() const {
    const double height = m_data.inputs.height();
    // Rounds up so that a fraction of a pixel is not cut off: 1439.2 gives 1440. A height that is
    // not finite or not positive gives 0, and the width is left to the layout.
    return QSize(0, std::isfinite(height) && height > 0 ? static_cast<int>(std::ceil(height)) : 0);
}

void WeekTimedGridView::resizeEvent(QResizeEvent* event) {
    WeekSceneView::resizeEvent(event);
    // Not forced: with the same data, a change of height alone leaves the inputs equal and keeps
    // the scene.
    refresh(false);
}

// MARK: pending drops, flashes, hit testing

void WeekTimedGridView::settlePendingDrop() {
    // Compares the awaited times with the host's data. After a drop at 10:00 to 11:00, data that
    // still say 9:00 to 10:00 keep the preview, data that say 10:00 to 11:00 end it, and so do
    // data without the element, which was deleted or is out of view. Every day is searched, as a
    // move may have changed the column.
    if (!m_pendingDrop) return;
    bool found = false;
    bool arrived = false;
    for (const GridTimedDay& day : std::as_const(m_data.inputs.days)) {
        for (const GridEventInput& event : day.events) {
            if (event.presentation.id != m_pendingDrop->id) continue;
            found = true;
            arrived = arrived || (event.presentation.startDate == m_pendingDrop->start &&
                                  event.presentation.endDate == m_pendingDrop->end);
        }
        for (const GridTaskInput& task : day.tasks) {
            if (task.selectionID() != m_pendingDrop->id) continue;
            found = true;
            arrived = arrived || (task.start == m_pendingDrop->start && task.end == m_pendingDrop->end);
        }
    }
    if (arrived || !found) clearPendingDrop();
}

void WeekTimedGridView::clearPendingDrop() {
    if (m_pendingDropTimer && m_clock) m_clock->cancelTimer(*m_pendingDropTimer);
    m_pendingDropTimer.reset();
    // Raised on each call, even without a drop, so that a single-shot timer started earlier no
    // longer matches and does nothing.
    ++m_pendingDropGeneration;
    if (!m_pendingDrop) return;
    // Moved out first, because the frames are still needed for repainting after the member is
    // reset.
    const PendingDrop drop = std::move(*m_pendingDrop);
    m_pendingDrop.reset();
    invalidate(drop.element.frame);
    invalidate(drop.oldFrame);
}

// Keeps the preview on screen in place of the old tile while the host stores the change. The
// preview's frame is where the tile will appear, the edited element's frame is the place to keep
// hidden, and the two dates are what settlePendingDrop() waits for.
void WeekTimedGridView::armPendingDrop(const Edit& edit, const GridElement& preview, Date start, Date end) {
    clearPendingDrop();
    m_pendingDrop = PendingDrop{edit.element.id, start, end, preview, edit.element.frame};
    QPointer<WeekTimedGridView> self(this);
    if (m_clock) {
        m_pendingDropTimer = m_clock->startTimer(kPendingDropTimeout, false, [self] {
            if (!self) return;
            // This timer has just fired, so its token is dropped first and clearPendingDrop() does
            // not try to cancel it.
            self->m_pendingDropTimer.reset();
            self->clearPendingDrop();
        });
    } else {
        // QTimer's single shot gives no handle to cancel, so the generation stands in for one: if
        // the drop was cleared or replaced meanwhile, the numbers differ and the timeout is
        // ignored.
        const quint64 generation = m_pendingDropGeneration;
        QTimer::singleShot(kPendingDropTimeout, this, [this, generation] {
            if (generation == m_pendingDropGeneration) clearPendingDrop();
        });
    }
    invalidate(edit.element.frame);
    invalidate(preview.frame);
}

// Makes the outlines afresh from the frames in the scene and swaps them for the old ones. Previews
// and ghosts in the transient list are kept.
void WeekTimedGridView::refreshFlashes() {
    if (!gridStyle()) return;
    QList<GridElement> outlines;
    for (const GridElement& tile : scene().elements) {
        if (!m_data.flashingIDs.contains(tile.id)) continue;
        if (tile.kind != GridElementKind::timedTile && tile.kind != GridElementKind::focusTile) continue;
        GridElement outline;
        outline.id = QStringLiteral("flash-") + tile.id;
        outline.kind = GridElementKind::dropHighlight;
        outline.frame = tile.frame;
        outline.alpha = 1;
        outline.alphaMode = GridAlphaMode::perPart;
        GridShape shape;
        shape.form = GridShape::RoundedRect{6};
        // Parts are placed relative to their element's frame, so the shape starts at zero.
        shape.rect = QRectF(QPointF(0, 0), tile.frame.size());
        shape.stroke = GridStroke{GridColor(gridStyle()->inputs().theme.palette.accent), 1.5, {}, 0, true};
        outline.parts.append(shape);
        outlines.append(std::move(outline));
    }
    QList<GridElement> kept;
    QList<GridElement> old;
    for (const GridElement& element : std::as_const(m_transient))
        (element.kind == GridElementKind::dropHighlight ? old : kept).append(element);
    // Nothing flashing, or the same tiles in the same places, ends here without a repaint.
    // Otherwise both old and new frames are redrawn, as an outline may have moved or gone.
    if (old == outlines) return;
    for (const GridElement& element : std::as_const(old)) invalidate(element.frame);
    for (const GridElement& element : std::as_const(outlines)) invalidate(element.frame);
    kept.append(outlines);
    m_transient = std::move(kept);
}

// The id alone is not enough, because the same id may stand in more than one column. During a
// gesture the left edge picks out the tile being dragged, and its namesakes stay visible.
bool WeekTimedGridView::isHidden(const GridElement& element) const {
    if (m_hiddenTile && element.id == m_hiddenTile->first && element.frame.left() == m_hiddenTile->second)
        return true;
    // The whole frame is compared here, so once a rebuilt scene shows the tile elsewhere it is no
    // longer hidden.
    return m_pendingDrop && element.id == m_pendingDrop->id && element.frame == m_pendingDrop->oldFrame;
}

// Returns the topmost interactive element that is not hidden, edges included. A tile being dragged
// or awaiting its data can therefore not be hit at its old place.
std::optional<GridElement> WeekTimedGridView::element(QPointF point) const {
    const auto& elements = scene().elements;
    std::optional<QList<QRectF>> columns;
    for (auto it = elements.crbegin(); it != elements.crend(); ++it) {
        if (!it->isInteractive || !containsInclusive(it->frame, point) || isHidden(*it)) continue;
        // Tiles on the day of the draft block cannot be hit, so the search goes on to what lies
        // beneath them. The columns are worked out once, and only when a tile under the point
        // makes them necessary.
        if (isDraggable(it->kind) && m_data.inputs.draftBlock) {
            if (!columns) columns = inputsAtWidth(m_data).columns();
            const auto column = GridGeometry::columnIndexForX(it->frame.center().x(), *columns);
            if (column && *column < m_data.inputs.days.size() &&
                m_calendar.isDateInSameDay(m_data.inputs.days[*column].day, m_data.inputs.draftBlock->day))
                continue;
        }
        return *it;
    }
    return std::nullopt;
}

QList<Date> WeekTimedGridView::columnDays() const {
    QList<Date> days;
    days.reserve(m_data.inputs.days.size());
    for (const GridTimedDay& day : m_data.inputs.days) days.append(day.day);
    return days;
}

// The tick's area in view coordinates. For a focus tile at left 100 and top 200 it spans 104 to
// 126 across and 200 to 222 down; for a task block there, 105 to 122 and 201 to 218. Tiles
// narrower than 56 have none, so a click there opens them.
std::optional<QRectF> WeekTimedGridView::tickRect(const GridElement& element) {
    if (element.frame.width() < 56) return std::nullopt;
    if (element.kind == GridElementKind::focusTile)
        return QRectF(element.frame.left() + 4, element.frame.top(), 22, 22);
    if (element.kind == GridElementKind::taskBlock)
        return QRectF(element.frame.left() + 5, element.frame.top() + 1, 17, 17);
    return std::nullopt;
}

// Task blocks are always editable, while events and focus tiles need their id in the host's list.
bool WeekTimedGridView::isEditable(const GridElement& element) const {
    if (element.kind == GridElementKind::taskBlock) return true;
    return (element.kind == GridElementKind::timedTile || element.kind == GridElementKind::focusTile) &&
           m_data.editableEventIDs.contains(element.id);
}

void WeekTimedGridView::invalidate(const QRectF& frame) {
    // Takes a logical frame, so it has to be mapped to where the view shows it. The outset covers
    // what is drawn beyond the frame.
    update(shownRect(grown(frame, kRedrawOutset)).toAlignedRect());
}

// MARK: painting

void WeekTimedGridView::paint(const GridScene& scene, GridPainter& painter, QPainter& qpainter,
                              const QRectF& dirty) {
    QList<GridElement> overlay = m_transient;
    if (m_pendingDrop) overlay.append(m_pendingDrop->element);
    bool overlayDrawn = false;
    auto draw = [&](const GridElement& element) {
        if (grown(element.frame, GridElement::kDirtyOutset).intersects(dirty))
            drawElement(painter, element, qpainter);
    };
    auto drawOverlay = [&] {
        overlayDrawn = true;
        for (const GridElement& element : std::as_const(overlay)) draw(element);
    };
    // With nothing to overlay or hide, the base draws the scene in one go. Otherwise elements are
    // drawn one at a time, so that hidden ones can be left out and the overlay slipped in between.
    const bool plain = overlay.isEmpty() && !m_hiddenTile && !m_pendingDrop;
    if (plain) {
        WeekSceneView::paint(scene, painter, qpainter, dirty);
        return;
    }
    for (const GridElement& element : scene.elements) {
        // The overlay goes in before the first column rule, so it covers the tiles that come
        // earlier in the scene while the rules and whatever follows stay on top.
        if (!overlayDrawn && element.kind == GridElementKind::columnRule) drawOverlay();
        if (isHidden(element)) continue;
        draw(element);
    }
    // A scene without column rules still has to show the overlay, which then lies above
    // everything.
    if (!overlayDrawn) drawOverlay();
}

// MARK: task drops

std::optional<QString> WeekTimedGridView::droppedTaskID(const QString& text) {
    const QString prefix = QString::fromLatin1(kTaskDropPrefix);
    // The prefix with nothing after it names no task and is refused like foreign text.
    if (!text.startsWith(prefix) || text.size() == prefix.size()) return std::nullopt;
    return text.mid(prefix.size());
}

std::optional<Date> WeekTimedGridView::dropStart(QPointF point) const {
    // A drop over the hour gutter lands in the first day: the column lookup
    // clamps to the first and last columns.
    const auto column = GridGeometry::columnIndexForX(point.x(), inputsAtWidth(m_data).columns());
    if (!column || *column >= m_data.inputs.days.size()) return std::nullopt;
    return GridGeometry::dropStart(point.y(), m_data.inputs.hourHeight, m_data.inputs.days[*column].day,
                                   m_calendar);
}

void WeekTimedGridView::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasText() && droppedTaskID(event->mimeData()->text()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void WeekTimedGridView::dragMoveEvent(QDragMoveEvent* event) {
    // Entering checks only what is dragged; each move also needs a column under the pointer, so
    // acceptance can change along the way.
    if (event->mimeData()->hasText() && droppedTaskID(event->mimeData()->text()) && dropStart(event->position()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void WeekTimedGridView::dropEvent(QDropEvent* event) {
    const auto taskID = event->mimeData()->hasText() ? droppedTaskID(event->mimeData()->text()) : std::nullopt;
    const auto start = dropStart(event->position());
    if (!taskID || !start) {
        event->ignore();
        return;
    }
    // A drop no known task took is refused, so its source keeps what it dragged.
    if (!m_actions.dropTask || !m_actions.dropTask(*taskID, *start)) {
        event->ignore();
        return;
    }
    // Set before accepting, because accept() keeps the chosen action, while acceptProposedAction()
    // would put the proposed one back.
    event->setDropAction(GridDragPayload::doneAction(*event));
    event->accept();
}

// MARK: gestures

void WeekTimedGridView::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // Counted before the early returns, so that presses with other buttons or over the gutter
    // reach the click counter too.
    const int clickCount = m_clicks.press(p, event->timestamp());
    m_press.reset();
    m_gesture.reset();
    if (event->button() != Qt::LeftButton) return;
    // The column lookup clamps to the first column, so without this test a press on the hour
    // gutter would count as one on the first day.
    if (p.x() < m_data.inputs.gutterWidth) return;
    const auto column = GridGeometry::columnIndexForX(p.x(), inputsAtWidth(m_data).columns());
    if (!column) return;
    Press press;
    press.down = p;
    press.column = *column;
    press.clickCount = clickCount;
    press.element = element(p);
    if (press.element) {
        // The tick is tested before the edges because it sits at the top of the tile, where the
        // band for resizing would otherwise claim it. Its role also keeps beginGesture() from
        // starting a drag there.
        const auto tick = tickRect(*press.element);
        if (tick && tick->contains(p)) {
            press.role = Press::Role::tick;
        } else if (isEditable(*press.element)) {
            if (const auto edge = WeekGridLogic::resizeEdge(p, press.element->frame, kEdgeBand)) {
                press.role = Press::Role::resize;
                press.edge = *edge;
            }
        }
    }
    m_press = press;
}

std::optional<WeekTimedGridMenuTarget> WeekTimedGridView::menuTarget(QPointF p) const {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || p.x() < m_data.inputs.gutterWidth) return std::nullopt;
    const auto column = GridGeometry::columnIndexForX(p.x(), inputsAtWidth(m_data).columns());
    const QList<Date> days = columnDays();
    if (!column || *column < 0 || *column >= days.size()) return std::nullopt;
    WeekTimedGridMenuTarget target;
    target.day = days[*column];
    target.point = p;
    const int hour = GridGeometry::hourForY(p.y(), m_data.inputs.hourHeight);
    // The time is the start of the hour under the point: hour 9 becomes 540 minutes, which is 9:00
    // on that day.
    target.time = DayClock(target.day, m_calendar).date(hour * 60.0);
    // Other interactive elements are left out, so the target then reads as an empty slot.
    if (auto tile = element(p); tile && isDraggable(tile->kind)) target.element = std::move(tile);
    return target;
}

QMenu* WeekTimedGridView::contextMenuAt(QPointF point) {
    const auto target = menuTarget(point);
    if (!target || !m_actions.menu) return nullptr;
    QMenu* menu = m_actions.menu(*target);
    if (!menu) return nullptr;
    // The menu is opened with popup(), which returns at once, so it has to delete itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

void WeekTimedGridView::contextMenuEvent(QContextMenuEvent* event) {
    // A gesture in progress keeps the pointer; the menu waits for its end.
    if (m_gesture) return;
    if (QMenu* menu = contextMenuAt(event->pos())) {
        menu->popup(event->globalPos());
        event->accept();
    }
}

std::optional<QString> WeekTimedGridView::toolTipAt(QPointF p) const {
    if (!m_actions.toolTip) return std::nullopt;
    const auto tile = element(p);
    if (!tile || !isDraggable(tile->kind)) return std::nullopt;
    const auto tick = tickRect(*tile);
    auto text = m_actions.toolTip(*tile, tick && tick->contains(p));
    // Empty text counts as none, which makes the base hide a tooltip still on screen.
    if (text && text->isEmpty()) return std::nullopt;
    return text;
}

std::optional<Date> WeekTimedGridView::focusTimeAt(QPointF p) const {
    if (p.x() < m_data.inputs.gutterWidth) return std::nullopt;
    const auto column = GridGeometry::columnIndexForX(p.x(), inputsAtWidth(m_data).columns());
    const QList<Date> days = columnDays();
    if (!column || *column < 0 || *column >= days.size()) return std::nullopt;
    const double hours = p.y() / m_data.inputs.hourHeight;
    // Not snapped to a row: at 60 points an hour, y = 150 is 2.5 hours, or 150 minutes into the
    // day. An hour height of 0 makes the quotient infinite or undefined, and the start of the day
    // is used instead.
    return DayClock(days[*column], m_calendar).date(std::isfinite(hours) ? hours * 60 : 0);
}

// No value means leave the cursor as it is. In focus mode the cursor tells whether a focus may
// start at that time; otherwise only the edges of editable tiles change it.
std::optional<Qt::CursorShape> WeekTimedGridView::cursorAt(QPointF p) const {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || p.x() < m_data.inputs.gutterWidth) return Qt::ArrowCursor;
    if (m_data.isFocusSelectionMode) {
        const auto time = focusTimeAt(p);
        if (!time) return std::nullopt;
        return m_actions.askCanStartFocus(*time) ? Qt::CrossCursor : Qt::ForbiddenCursor;
    }
    const auto tile = element(p);
    if (!tile) return Qt::ArrowCursor;
    const bool resizable = tile->kind == GridElementKind::taskBlock ||
                           ((tile->kind == GridElementKind::timedTile || tile->kind == GridElementKind::focusTile) &&
                            m_data.editableEventIDs.contains(tile->id));
    if (resizable && WeekGridLogic::resizeEdge(p, tile->frame, kEdgeBand)) return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

void WeekTimedGridView::hover(QPointF p) {
    if (m_data.isFocusSelectionMode && p.x() >= m_data.inputs.gutterWidth) {
        if (const auto time = focusTimeAt(p); time && m_actions.focusHover)
            m_actions.focusHover(p, !m_actions.askCanStartFocus(*time));
    }
    // Compared first because this runs on every pointer move and the shape seldom changes.
    if (const auto shape = cursorAt(p); shape && cursor().shape() != *shape) setCursor(*shape);
}

void WeekTimedGridView::leaveEvent(QEvent* event) {
    WeekSceneView::leaveEvent(event);
    // During a gesture the pressed button keeps the pointer with the view, so leaving its area
    // does not end the hover state.
    if (!m_data.isFocusSelectionMode || m_gesture) return;
    if (m_actions.focusHover) m_actions.focusHover(std::nullopt, false);
    setCursor(Qt::ArrowCursor);
}

void WeekTimedGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press. Unless it is treated as a press there is
    // no press record, and the release that follows would report no click.
    mousePressEvent(event);
}

void WeekTimedGridView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    if (event->buttons() == Qt::NoButton) {
        hover(p);
        return;
    }
    if (!m_press || !(event->buttons() & Qt::LeftButton)) return;
    if (!m_gesture) {
        const QPointF t = p - m_press->down;
        // The distance is measured from the press, not from the last move. The move that crosses
        // the threshold goes straight on to updateGesture(), so the preview appears with it.
        beginGesture(*m_press, std::hypot(t.x(), t.y()));
        if (!m_gesture) return;
    }
    updateGesture(p);
}

void WeekTimedGridView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    const int releaseCount = m_clicks.release(p, event->timestamp());
    if (m_press && event->button() == Qt::LeftButton) commitGesture(p, releaseCount);
    // Releasing another button during a drag must leave the drag alone.
    if (event->button() == Qt::LeftButton) {
        m_press.reset();
        m_gesture.reset();
    }
}

// Decides once for each press which gesture it becomes. While none is set, the press still counts
// as a click on release, so each early return without a gesture means not yet, or never. Focus
// mode comes first and draws ranges even over tiles.
void WeekTimedGridView::beginGesture(const Press& press, double distance) {
    using Kind = Gesture::Kind;
    if (!std::isfinite(distance)) return;
    if (m_data.isFocusSelectionMode) {
        if (distance >= kCreateDistance) m_gesture = Gesture{Kind::focus, std::nullopt, {}, press.down.y()};
        return;
    }
    if (!press.element) {
        if (distance >= kCreateDistance) m_gesture = Gesture{Kind::create, std::nullopt, {}, press.down.y()};
        return;
    }
    if (!isDraggable(press.element->kind)) {
        // An ignored gesture is still a gesture: it stops the release from being taken for a click
        // after a drag over something that cannot move.
        m_gesture = Gesture{Kind::ignored, std::nullopt, {}, 0};
        return;
    }
    // No gesture is set, so a tick pressed with an unsteady hand still ticks on release, however
    // far the pointer went.
    if (press.role == Press::Role::tick) return;
    const bool resize = press.role == Press::Role::resize;
    if (distance < (resize ? kResizeDistance : kMoveDistance)) return;
    std::optional<Edit> edit;
    if (isEditable(*press.element)) edit = makeEdit(*press.element, press.column);
    if (!edit) {
        m_gesture = Gesture{Kind::ignored, std::nullopt, {}, 0};
        return;
    }
    // From here the preview stands in for the tile, which isHidden() keeps out of painting and hit
    // tests until endTileEdit().
    m_hiddenTile = std::pair(press.element->id, press.element->frame.left());
    if (!resize) invalidate(press.element->frame);
    m_gesture = Gesture{resize ? Kind::resize : Kind::move, std::move(edit), press.edge, 0};
}

// Must be called with both a press and a gesture set, as mouseMoveEvent ensures.
void WeekTimedGridView::updateGesture(QPointF p) {
    using Kind = Gesture::Kind;
    Gesture& gesture = *m_gesture;
    const QPointF t = p - m_press->down;
    switch (gesture.kind) {
    case Kind::move:
    case Kind::resize: {
        const bool move = gesture.kind == Kind::move;
        // A resize follows the pointer vertically only, so sideways drift does not matter.
        gesture.edit->translation = move ? QSizeF(t.x(), t.y()) : QSizeF(0, t.y());
        const auto preview =
            previewElement(*gesture.edit, move ? std::nullopt : std::optional(gesture.edge));
        if (preview) setTransient(*preview);
        break;
    }
    case Kind::create:
        updateCreateGhost(m_press->column, gesture.startY, p.y());
        break;
    case Kind::focus: {
        const QList<Date> days = columnDays();
        const int pressColumn = m_press->column;
        const double hourHeight = m_data.inputs.hourHeight;
        if (pressColumn < 0 || pressColumn >= days.size()) return;
        const double hours = gesture.startY / hourHeight;
        const Date start = DayClock(days[pressColumn], m_calendar).date(std::isfinite(hours) ? hours * 60 : 0);
        // Asked again on each move, so the host can turn the gesture down at any point; no ranges
        // are reported for that move then.
        if (!m_actions.askFocusBegan(m_actions.askCanStartFocus(start))) return;
        const auto column = GridGeometry::columnIndexForX(p.x(), inputsAtWidth(m_data).columns());
        QList<GridGeometry::DateRange> ranges;
        if (column) {
            const double top = std::min(gesture.startY, p.y());
            const double bottom = std::max(gesture.startY, p.y());
            // Each column between press and pointer gets the same vertical band, whichever way the
            // drag went: a press in column 3 with the pointer in column 1 covers 1, 2 and 3.
            for (int i = std::min(pressColumn, *column); i <= std::max(pressColumn, *column); ++i) {
                if (i >= days.size()) break;
                const Date s = GridGeometry::dateForY(top, days[i], hourHeight, m_calendar);
                const Date e = GridGeometry::dateForY(bottom, days[i], hourHeight, m_calendar);
                // The limit is in seconds, so ranges shorter than 15 minutes are left out and a
                // short drag can report an empty list.
                if (e.secondsSince(s) >= 900) ranges.append({s, e});
            }
        }
        if (m_actions.focusRanges) m_actions.focusRanges(ranges);
        break;
    }
    case Kind::ignored:
        break;
    }
}

void WeekTimedGridView::commitGesture(QPointF p, int releaseCount) {
    using Kind = Gesture::Kind;
    // Local copies, here and for the gesture, so that nothing the host's callbacks set off in the
    // view can change what is being committed.
    const Press press = *m_press;
    if (!m_gesture) {
        // The higher of the two counts is used, so a double click noticed at either the press or
        // the release is reported as one.
        commitClick(press, std::max(releaseCount, press.clickCount));
        return;
    }
    const Gesture gesture = *m_gesture;
    const double hourHeight = m_data.inputs.hourHeight;
    switch (gesture.kind) {
    case Kind::move: {
        const Edit& edit = *gesture.edit;
        // Done before the result is known, so the original tile comes back even when the drag ends
        // without a change.
        endTileEdit(edit);
        const auto target = dragTarget(edit);
        if (!target || !target->hasChange()) return;
        clearPendingDrop();
        Edit snapped = edit;
        // The preview is put at the snapped place instead of under the pointer. One day and 30
        // minutes, with columns 100 wide and 48 points an hour, give a shift of 100 across and 24
        // down.
        snapped.translation = QSizeF(target->dayShift * inputsAtWidth(m_data).columnWidth(),
                                     target->minuteDelta / 60.0 * hourHeight);
        if (const auto preview = previewElement(snapped, std::nullopt))
            armPendingDrop(edit, *preview, target->startDate, target->endDate);
        const auto& call = edit.element.kind == GridElementKind::taskBlock ? m_actions.moveTask : m_actions.moveEvent;
        if (call) call(edit.element.id, *target);
        break;
    }
    case Kind::resize: {
        const Edit& edit = *gesture.edit;
        endTileEdit(edit);
        const double dy = p.y() - press.down.y();
        if (const auto result = resizeResult(edit, gesture.edge, dy)) {
            const bool top = gesture.edge == GridGeometry::ResizeEdge::top;
            const double seconds = top ? result->first.secondsSince(edit.input.presentation.startDate)
                                       : result->second.secondsSince(edit.input.presentation.endDate);
            // The distance is taken from the resolved time, not the pointer. An end moved from
            // 10:00 to 10:45 is 2700 seconds, so 45 minutes, and at 48 points an hour the edge is
            // drawn 36 points lower.
            const int minutes = GridGeometry::nearestMinutes(seconds);
            clearPendingDrop();
            Edit snapped = edit;
            snapped.translation = QSizeF(0, minutes / 60.0 * hourHeight);
            if (const auto preview = previewElement(snapped, gesture.edge))
                armPendingDrop(edit, *preview, result->first, result->second);
        }
        const auto& call =
            edit.element.kind == GridElementKind::taskBlock ? m_actions.resizeTask : m_actions.resizeEvent;
        // Reported even when the times did not change, with the raw pointer distance, so the host
        // does its own snapping.
        if (call) call(edit.element.id, gesture.edge, dy);
        break;
    }
    case Kind::create: {
        // The ghost goes first, also when the drag turns out to give no range.
        removeTransient(GridElementKind::ghostTile);
        const QList<Date> days = columnDays();
        if (press.column < 0 || press.column >= days.size()) return;
        const Date day = days[press.column];
        const auto range = GridGeometry::dragCreateRange(gesture.startY, p.y(), day, hourHeight, m_calendar);
        if (range && m_actions.dragCreate) m_actions.dragCreate(day, *range);
        break;
    }
    case Kind::focus:
        if (m_actions.focusEnded) m_actions.focusEnded();
        break;
    case Kind::ignored:
        break;
    }
}

// Reports a press that never became a gesture. On empty time a double click reaches the host
// twice: the first release calls clickEmptySlot, the second, with count 2, createInSlot. In focus
// mode clicks on empty time report nothing, though tiles still open.
void WeekTimedGridView::commitClick(const Press& press, int clickCount) {
    if (press.element) {
        if (press.role == Press::Role::tick) {
            if (m_actions.tick) m_actions.tick(*press.element);
        } else if (press.element->kind != GridElementKind::ghostTile && m_actions.open) {
            m_actions.open(*press.element, clickCount);
        }
        return;
    }
    if (m_data.isFocusSelectionMode) return;
    const QList<Date> days = columnDays();
    if (press.column < 0 || press.column >= days.size()) return;
    const Date day = days[press.column];
    const int hour = GridGeometry::hourForY(press.down.y(), m_data.inputs.hourHeight);
    if (clickCount >= 2) {
        // The wall time of the row's label, whatever the clock did earlier that day.
        const Date slotStart = DayClock(day, m_calendar).date(hour * 60.0);
        if (m_actions.createInSlot) m_actions.createInSlot(day, hour, slotStart);
    } else if (m_actions.clickEmptySlot) {
        m_actions.clickEmptySlot(day, hour);
    }
}

// MARK: previews

GridTimedContext WeekTimedGridView::columnContext(int column) const {
    // The column is not checked here; callers must have tested it against the day list.
    return GridTimedContext(m_data.inputs.days[column].day, m_data.inputs.hourHeight, m_data.inputs.accountEmails,
                            currentNow(), m_calendar);
}

// Gathers what a preview needs for the whole drag: the tile's input, its column's context and its
// fade. It gives nothing when the element is no longer in the data of that column, and the drag is
// then ignored.
std::optional<WeekTimedGridView::Edit> WeekTimedGridView::makeEdit(const GridElement& element, int column) const {
    if (!gridStyle() || column < 0 || column >= m_data.inputs.days.size()) return std::nullopt;
    const GridTimedInputs inputs = inputsAtWidth(m_data);
    const GridTimedDay& day = inputs.days[column];
    const QList<QRectF> columns = inputs.columns();
    if (column >= columns.size()) return std::nullopt;
    const GridTimedContext context = columnContext(column);
    const Date now = currentNow();
    // Matches the preview to a dimmed past day. With today on Wednesday, a tile on Tuesday gets
    // the fade and one on Wednesday gets 1; a view of a single day does not fade.
    const double fade =
        inputs.days.size() < 2 || !(m_calendar.startOfDay(day.day) < m_calendar.startOfDay(now)) ? 1 : kPastDayFade;
    if (element.kind == GridElementKind::taskBlock) {
        for (const GridTaskInput& task : day.tasks) {
            if (task.selectionID() != element.id) continue;
            const GridTileInput input = GridTileInput::task(task, element.frame.left(), element.frame.width(),
                                                            inputs.selectedEventID == element.id, 1, 0);
            return Edit{element, column, input, context, fade, {}};
        }
        return std::nullopt;
    }
    // The column is laid out again because an event tile's input depends on the layout, which the
    // scene element does not carry.
    const GridColumnTiles::Result tiles =
        GridColumnTiles::build(day, columns[column], inputs, context, *gridStyle(), m_calendar);
    const auto found = tiles.tiles.find(element.id);
    if (found == tiles.tiles.end()) return std::nullopt;
    GridTileInput input = found->second;
    // Any preview state from the host is cleared, so the drag starts from the tile at rest.
    input.resizeHeightDelta = 0;
    input.previewStart.reset();
    input.previewEnd.reset();
    return Edit{element, column, input, context, fade, {}};
}

std::optional<GridDragTarget> WeekTimedGridView::dragTarget(const Edit& edit) const {
    if (edit.column < 0 || edit.column >= m_data.inputs.days.size()) return std::nullopt;
    return GridDragTarget::resolve(edit.input.presentation.startDate, edit.input.presentation.endDate,
                                   m_data.inputs.days[edit.column].day, columnDays(), edit.translation,
                                   inputsAtWidth(m_data).columnWidth(), m_data.inputs.hourHeight, false,
                                   m_calendar);
}

// Builds the tile anew for the current drag, so that its text and layout follow the change.
// Without an edge it is a move: event and focus tiles also get the new times, and the frame shifts
// both ways.
std::optional<GridElement> WeekTimedGridView::previewElement(const Edit& edit,
                                                             std::optional<GridGeometry::ResizeEdge> edge) const {
    if (!gridStyle()) return std::nullopt;
    GridTileInput input = edit.input;
    const double dy = edit.translation.height();
    if (edge) {
        // A top edge dragged up has a negative distance but makes the tile taller: dy = -20 gives
        // a height change of 20, and the frame below moves up by 20, so the bottom edge stays put.
        input.resizeHeightDelta = *edge == GridGeometry::ResizeEdge::bottom ? dy : -dy;
    } else if (edit.element.kind != GridElementKind::taskBlock) {
        if (const auto target = dragTarget(edit)) {
            input.previewStart = target->startDate;
            input.previewEnd = target->endDate;
        }
    }
    GridElement element = GridTileBuilder::tile(input, edit.context, *gridStyle());
    if (!edge)
        element.frame.translate(edit.translation.width(), dy);
    else if (*edge == GridGeometry::ResizeEdge::top)
        element.frame.translate(0, dy);
    // Multiplied, not set, to keep the transparency the builder gave the tile.
    element.alpha *= edit.fade;
    return element;
}

// Gives the start and end after a resize, or nothing when it comes to no change, and then no
// pending drop is armed. Task blocks resolve to both times at once; for events only the dragged
// edge comes back, and the other time is kept.
std::optional<std::pair<Date, Date>> WeekTimedGridView::resizeResult(const Edit& edit, GridGeometry::ResizeEdge edge,
                                                                     double translation) const {
    const Date start = edit.input.presentation.startDate;
    const Date end = edit.input.presentation.endDate;
    const double hourHeight = m_data.inputs.hourHeight;
    if (edit.element.kind == GridElementKind::taskBlock) {
        const auto target = GridResizeTarget::resolve(edge, start, end, translation, hourHeight, m_calendar);
        if (!target || target->minuteDelta == 0) return std::nullopt;
        return std::pair(target->startDate, target->endDate);
    }
    const auto resize = WeekGridLogic::eventResize(edge, start, end, translation, hourHeight, m_calendar);
    if (!resize) return std::nullopt;
    if (resize->edge == WeekGridLogic::EventResize::Edge::newStart) return std::pair(resize->date, end);
    return std::pair(start, resize->date);
}

void WeekTimedGridView::updateCreateGhost(int column, double startY, double currentY) {
    if (!gridStyle() || column < 0 || column >= m_data.inputs.days.size()) return;
    const GridTimedInputs inputs = inputsAtWidth(m_data);
    const QList<QRectF> columns = inputs.columns();
    if (column >= columns.size()) return;
    const QRectF r = columns[column];
    const double hourHeight = inputs.hourHeight;
    // Orders the two ends and keeps them within the day. At 60 points an hour, a drag from 90 up
    // to -20 gives 0 to 90, and the lower limit is 1440.
    const double lo = std::max(std::min(startY, currentY), 0.0);
    const double hi = std::min(std::max(startY, currentY), 24 * hourHeight);
    const Date day = inputs.days[column].day;
    const Date start = GridGeometry::dateForY(lo, day, hourHeight, m_calendar);
    const Date end = GridGeometry::dateForY(hi, day, hourHeight, m_calendar);
    const TimeDisplayMode mode = gridStyle()->timeMode();
    auto clock = [&](Date date) {
        return TimeFormat::clockTime(m_calendar.component(CalendarComponent::Hour, date),
                                     m_calendar.component(CalendarComponent::Minute, date), mode);
    };
    const QString label = clock(start) + QStringLiteral(" – ") + clock(end);
    GridElement ghost = GridGhostBuilder::previewTile(kCreateGhostID, gridStyle()->inputs().theme.palette.accent,
                                                      start, end, label, std::nullopt, r.width(),
                                                      columnContext(column), *gridStyle());
    // The tile is built with its column at zero and then moved to the column's left edge.
    ghost.frame.translate(r.left(), 0);
    setTransient(ghost);
}

// Holds at most one transient element of the given kind, so each move replaces the last preview.
// The old frame is repainted along with the new one, or a trail would be left behind.
void WeekTimedGridView::setTransient(const GridElement& element) {
    QList<QRectF> removed;
    m_transient.removeIf([&](const GridElement& e) {
        if (e.kind != element.kind) return false;
        removed.append(e.frame);
        return true;
    });
    m_transient.append(element);
    for (const QRectF& frame : std::as_const(removed)) invalidate(frame);
    invalidate(element.frame);
}

void WeekTimedGridView::removeTransient(GridElementKind kind) {
    QList<QRectF> removed;
    m_transient.removeIf([&](const GridElement& e) {
        if (e.kind != kind) return false;
        removed.append(e.frame);
        return true;
    });
    for (const QRectF& frame : std::as_const(removed)) invalidate(frame);
}

// Takes away the drag preview and shows the original tile again. Only draggable kinds are removed,
// so flash outlines survive the end of a drag.
void WeekTimedGridView::endTileEdit(const Edit& edit) {
    QList<QRectF> removed;
    m_transient.removeIf([&](const GridElement& e) {
        if (!isDraggable(e.kind)) return false;
        removed.append(e.frame);
        return true;
    });
    m_hiddenTile.reset();
    for (const QRectF& frame : std::as_const(removed)) invalidate(frame);
    // The tile was hidden, so its old place needs repainting even if no preview was ever drawn.
    invalidate(edit.element.frame);
}

}  // namespace orvu
