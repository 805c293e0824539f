/*
 * Shows the all-day row and turns pointer input on its pills into calls of the host's actions.
 * hostUpdate is the way in: it takes actions, style and data, settles a drop still waiting for its
 * data, then refreshes the scene. A press is remembered in m_press; moving on turns it into a
 * sideways event move (m_moving) or a system drag of a task, and a release without either counts
 * as a click. A finished move is shown through m_pendingDrop until the data confirms it or a
 * timeout ends it.
 */
#include "orvu_Calendar/Grids/WeekAllDayView.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QMenu>
#include <algorithm>
#include <cmath>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridAllDayBuilder.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "orvu_Calendar/Grids/GridDragPayload.h"

namespace orvu {

namespace {

// Marks the ids of task pills; the rest is the task's own id, so "task:42" stands for task 42.
const QString kTaskPrefix = QStringLiteral("task:");

QRectF grown(const QRectF& frame, double by) {
    return frame.adjusted(-by, -by, by, by);
}

// Leaves out the other element kinds of the row, such as the overflow label, which activation
// therefore does not open.
bool isPill(const GridElement& element) {
    return element.kind == GridElementKind::allDayPill || element.kind == GridElementKind::taskPill;
}

}  // namespace

WeekAllDayView::WeekAllDayView(QWidget* parent) : WeekSceneView(parent) {
    // The drag runs through a replaceable function, because QDrag::exec does not return until the
    // drag is over.
    m_dragStarter = [](QDrag* drag) { drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction); };
    setNotificationCenter(&NotificationCenter::defaultCenter());
    // An assistive technology's press opens the pill as a click does.
    setOnActivate([this](const GridElement& element) {
        if (m_actions.open && isPill(element)) m_actions.open(element, 1);
    });
}

WeekAllDayView::~WeekAllDayView() {
    // The clock is shared and may outlive the view, so a running timeout is cancelled here.
    if (m_clock && m_pendingDropTimer) m_clock->cancelTimer(*m_pendingDropTimer);
}

void WeekAllDayView::setNotificationCenter(NotificationCenter* center) {
    // The former observer is let go before the null test, so passing null leaves the view without
    // one. The callback holds a QPointer and does nothing once the view is gone.
    m_focusObserver = {};
    if (!center) return;
    QPointer<WeekAllDayView> self(this);
    m_focusObserver = center->addObserver(
        QString::fromLatin1(kFocusNotification),
        [self](const Notification& note) {
            if (self) self->focusRequested(note);
        },
        thread());
}

void WeekAllDayView::setClock(std::shared_ptr<Clock> clock) {
    // This must come before the clock is replaced: the running timer belongs to the old clock and
    // has to be cancelled there.
    endPendingDrop();
    m_clock = std::move(clock);
}

void WeekAllDayView::setData(WeekAllDayData data) {
    m_data = std::move(data);
    // The size hint depends on the data, so the layout is told to ask again. The scene itself
    // waits for refresh.
    updateGeometry();
}

// The order matters: the pending drop is settled against the new data, and refresh builds from
// both the new style and the new data. A changed style forces the build even when the inputs are
// equal.
void WeekAllDayView::hostUpdate(WeekAllDayActions actions, std::shared_ptr<const GridStyle> style,
                                WeekAllDayData data) {
    setActions(std::move(actions));
    const bool force = setStyle(std::move(style));
    setData(std::move(data));
    settlePendingDrop();
    refresh(force);
}

// Builds from the view's own width, not the one in the data, and skips the build when the inputs
// equal those of the last scene. The height is not among them, so a change of height alone builds
// nothing.
void WeekAllDayView::refresh(bool force) {
    if (!gridStyle()) return;
    const double width = this->width();
    // Written as a negation so that a width that is not a number is refused too.
    if (!(width > 0)) return;
    GridAllDayInputs inputs{m_data.inputs.days, width, m_data.inputs.timeColumnWidth};
    if (!force && m_builtInputs && *m_builtInputs == inputs) return;
    m_builtInputs = inputs;
    assignScene(GridAllDayBuilder::build(inputs, *gridStyle(), GregorianCalendar::current()));
}

double WeekAllDayView::columnWidth() const {
    return GridAllDayInputs{m_data.inputs.days, static_cast<double>(width()), m_data.inputs.timeColumnWidth}
        .columnWidth();
}

// With a time column of 52, columns of 100 and seven days, x 51 gives none, 52 gives 0, 260 gives
// 2, and 900 is held to the last column, 6.
std::optional<int> WeekAllDayView::columnAt(double x) const {
    const auto count = m_data.inputs.days.size();
    if (count == 0 || !std::isfinite(x) || !(x >= m_data.inputs.timeColumnWidth)) return std::nullopt;
    // The divisor is at least 1, so a very narrow view cannot lead to a division by zero.
    const double column = std::floor((x - m_data.inputs.timeColumnWidth) / std::max(columnWidth(), 1.0));
    if (!std::isfinite(column)) return std::nullopt;
    return static_cast<int>(std::clamp(column, 0.0, static_cast<double>(count - 1)));
}

// The strip that ticks the task instead of opening it, over the pill's full height and in scene
// coordinates.
QRectF WeekAllDayView::tickRect(const GridElement& taskPill) {
    return QRectF(taskPill.frame.left() + kTickInset, taskPill.frame.top(), kTickWidth,
                  taskPill.frame.height());
}

QSize WeekAllDayView::sizeHint() const {
    if (!gridStyle()) return QSize(0, 0);
    const double height = GridAllDayBuilder::rowHeight(m_data.inputs, gridStyle()->metrics());
    // The height is rounded up so that the last pixel row is not cut off; a height that is not
    // finite or not positive becomes 0. The width of 0 states no wish.
    return QSize(0, std::isfinite(height) && height > 0 ? static_cast<int>(std::ceil(height)) : 0);
}

void WeekAllDayView::resizeEvent(QResizeEvent* event) {
    WeekSceneView::resizeEvent(event);
    refresh(false);
}

void WeekAllDayView::invalidate(const QRectF& frame) {
    // Takes a scene frame, widens it for what is drawn beyond its edges, and converts it to where
    // the view shows it.
    update(shownRect(grown(frame, kRedrawOutset)).toAlignedRect());
}

// MARK: pending drop

void WeekAllDayView::beginPendingDrop(const GridElement& pill, int from, int to) {
    // Shows the pill at its new day before the data says so. From column 1 to 3 with columns of
    // 100, the copy moves 200 to the right.
    GridElement shifted = pill;
    shifted.frame.translate(columnWidth() * (to - from), 0);
    // Each drop has its own number, and a timeout acts only if its number is still current. The
    // single-shot timer below cannot be cancelled, so this is what stops a late one from ending a
    // newer drop.
    const quint64 generation = ++m_pendingDropGeneration;
    m_pendingDrop = PendingDrop{shifted, pill.frame, to};
    QPointer<WeekAllDayView> self(this);
    if (m_clock) {
        m_pendingDropTimer = m_clock->startTimer(kPendingDropTimeout, false, [self, generation] {
            if (!self || generation != self->m_pendingDropGeneration) return;
            // The timer has already fired, so its id is forgotten before endPendingDrop would try
            // to cancel it.
            self->m_pendingDropTimer.reset();
            self->endPendingDrop();
        });
    } else {
        QTimer::singleShot(kPendingDropTimeout, this, [this, generation] {
            if (generation == m_pendingDropGeneration) endPendingDrop();
        });
    }
    invalidate(shifted.frame.united(pill.frame));
}

// May be called with no drop pending. Raising the generation turns a timeout still on its way into
// a no-op.
void WeekAllDayView::endPendingDrop() {
    if (m_clock && m_pendingDropTimer) m_clock->cancelTimer(*m_pendingDropTimer);
    m_pendingDropTimer.reset();
    ++m_pendingDropGeneration;
    if (!m_pendingDrop) return;
    // The drop is taken out before it is reset, as both of its frames are needed for the repaint.
    const PendingDrop drop = std::move(*m_pendingDrop);
    m_pendingDrop.reset();
    invalidate(drop.element.frame.united(drop.oldFrame));
}

void WeekAllDayView::settlePendingDrop() {
    if (!m_pendingDrop) return;
    // A reference into m_pendingDrop, so it must not be used after endPendingDrop has run.
    const QString& id = m_pendingDrop->element.id;
    const auto& days = m_data.inputs.days;
    const auto shows = [&id](const GridAllDayDay& day) {
        return std::any_of(day.events.begin(), day.events.end(),
                           [&id](const GridPillInput& pill) { return pill.presentation.id == id; });
    };
    const int target = m_pendingDrop->dayIndex;
    // The pill is looked for on the target day first, then on all days. Found on the target, the
    // real pill takes over; found elsewhere, the wait goes on; found nowhere, the event has left
    // the row and the copy goes too.
    if (target >= 0 && target < days.size() && shows(days[target])) {
        endPendingDrop();  // landed
        return;
    }
    if (std::any_of(days.begin(), days.end(), shows)) return;  // the data has not caught up yet
    endPendingDrop();                                          // gone
}

// MARK: painting

void WeekAllDayView::paint(const GridScene& scene, GridPainter& painter, QPainter& qpainter,
                           const QRectF& dirty) {
    if (!m_moving && !m_pendingDrop) {
        WeekSceneView::paint(scene, painter, qpainter, dirty);
        return;
    }
    for (const GridElement& element : scene.elements) {
        if (!grown(element.frame, kPaintOutset).intersects(dirty)) continue;
        // One event can have pills on several days, so the id alone is not enough: the left edge
        // tells the dragged pill from its siblings, which stay visible.
        if (m_moving && element.id == m_moving->element.id &&
            element.frame.left() == m_moving->element.frame.left())
            continue;
        if (m_pendingDrop && element.id == m_pendingDrop->element.id &&
            element.frame == m_pendingDrop->oldFrame)
            continue;
        drawElement(painter, element, qpainter);
    }
    // The dropped copy and the ghost are drawn after the loop, so they lie above the other pills.
    if (m_pendingDrop && grown(m_pendingDrop->element.frame, kPaintOutset).intersects(dirty))
        drawElement(painter, m_pendingDrop->element, qpainter);
    if (m_moving) {
        GridElement ghost = m_moving->element;
        ghost.frame.translate(m_moving->dx, 0);
        // Halves the pill's own alpha, so one already faded to 0.8 is dragged at 0.4.
        ghost.alpha *= 0.5;
        drawElement(painter, ghost, qpainter);
    }
}

QImage WeekAllDayView::pillImage(const GridElement& pill) const {
    const double scale = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    // The size is in device pixels: a pill of 100 by 20 at a ratio of 1.5 gives 150 by 30. At
    // least one pixel is kept, since a null image cannot be painted on.
    const QSize size = (pill.frame.size() * scale).toSize().expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    if (GridPainter* gridPainter = painter()) {
        // The pill as the view shows it, moved to the image's origin.
        GridElement atOrigin = mirror().element(pill, *gridStyle());
        atOrigin.frame.moveTopLeft(QPointF(0, 0));
        QPainter qpainter(&image);
        qpainter.setRenderHint(QPainter::Antialiasing);
        gridPainter->draw(atOrigin, qpainter);
    }
    return image;
}

// MARK: pointer

void WeekAllDayView::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // The click counter sees presses of every button, before the filter below. Any press also
    // discards an earlier press and a move in progress.
    const int clickCount = m_clicks.press(p, event->timestamp());
    m_press.reset();
    m_moving.reset();
    if (event->button() != Qt::LeftButton) return;
    const auto column = columnAt(p.x());
    if (!column) return;
    Press press;
    press.down = p;
    press.column = *column;
    press.clickCount = clickCount;
    press.element = hitAt(p);
    if (press.element && press.element->kind == GridElementKind::taskPill)
        press.isTick = tickRect(*press.element).contains(p);
    // Stored before createAllDay is called, as that call may lead back into the view.
    m_press = press;
    // A double click on free space creates at the second press, without waiting for the release.
    if (clickCount >= 2 && !press.element && *column < m_data.inputs.days.size() && m_actions.createAllDay)
        m_actions.createAllDay(m_data.inputs.days[*column]);
}

void WeekAllDayView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press, so it is handled as one; otherwise that
    // press would be missing from the count.
    mousePressEvent(event);
}

void WeekAllDayView::mouseMoveEvent(QMouseEvent* event) {
    // A press on the tick does not start a drag, so a slightly shaky click there still ticks.
    if (!m_press || !m_press->element || m_press->isTick || !(event->buttons() & Qt::LeftButton)) return;
    const QPointF p = event->position();
    const double dx = p.x() - m_press->down.x();
    const double dy = p.y() - m_press->down.y();
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    // A copy, because m_press is reset below while the element is still needed.
    const GridElement pressed = *m_press->element;
    if (pressed.kind == GridElementKind::taskPill) {
        if (std::max(std::abs(dx), std::abs(dy)) < kTaskDragDistance) return;
        // Cleared before the drag starts, so that a later release is not taken for a click on the
        // pill.
        m_press.reset();
        startTaskDrag(pressed);
        return;
    }
    if (pressed.kind != GridElementKind::allDayPill) return;
    QRectF previous = pressed.frame;
    // Once a move has begun the ghost follows the pointer even back inside the start distance;
    // distance and editability are tested just for the start.
    if (m_moving) {
        previous.translate(m_moving->dx, 0);
        m_moving->dx = dx;
    } else {
        if (std::abs(dx) < kMoveDistance || !m_data.editableEventIDs.contains(pressed.id)) return;
        m_moving = Moving{pressed, m_press->column, dx};
    }
    // Covers the ghost's former and new place, so no trace of it is left behind.
    invalidate(previous.united(pressed.frame.translated(dx, 0)));
}

void WeekAllDayView::mouseReleaseEvent(QMouseEvent* event) {
    const int releaseCount = m_clicks.release(event->position(), event->timestamp());
    if (event->button() != Qt::LeftButton) return;
    if (!m_press) {
        m_moving.reset();
        return;
    }
    const Press press = *m_press;
    if (m_moving) {
        const Moving moving = *m_moving;
        m_moving.reset();
        m_press.reset();
        invalidate(moving.element.frame.united(moving.element.frame.translated(moving.dx, 0)));
        // Rounds to the nearest column: with columns of 100, 140 moves one day, 160 two, and 40
        // none.
        const double shift = std::round(moving.dx / std::max(columnWidth(), 1.0));
        const auto days = m_data.inputs.days.size();
        if (!std::isfinite(shift) || shift == 0 || days == 0) return;
        // With seven days, column 5 shifted by 3 is held to 6.
        const int target =
            static_cast<int>(std::clamp(moving.column + shift, 0.0, static_cast<double>(days - 1)));
        // A drop onto the pill's own column (the last column dragged further
        // right) is no move: nothing is reported.
        if (target == moving.column) return;
        endPendingDrop();
        // The copy is in place before the action is called, because the host may answer at once
        // with hostUpdate, which settles the pending drop.
        beginPendingDrop(moving.element, moving.column, target);
        if (m_actions.moveEvent) m_actions.moveEvent(moving.element.id, target, moving.column);
        return;
    }
    // From here on it is a click. It acts on the element that was pressed, wherever the button is
    // released, and m_press is cleared before an action can lead back into the view.
    m_press.reset();
    if (!press.element) return;
    const GridElement& element = *press.element;
    // The higher count wins, so a double click noticed at either the press or the release is
    // reported as one.
    const int clickCount = std::max(releaseCount, press.clickCount);
    switch (element.kind) {
        case GridElementKind::moreLabel:
            if (m_actions.showOverflow) m_actions.showOverflow(press.column, element.frame);
            break;
        case GridElementKind::taskPill:
            if (press.isTick) {
                if (m_actions.tickTask) m_actions.tickTask(element);
            } else if (m_actions.open) {
                m_actions.open(element, clickCount);
            }
            break;
        case GridElementKind::allDayPill:
            if (m_actions.open) m_actions.open(element, clickCount);
            break;
        default:
            break;
    }
}

void WeekAllDayView::startTaskDrag(const GridElement& pill) {
    if (!painter() || !pill.id.startsWith(kTaskPrefix)) return;
    auto* mime = new QMimeData;
    // The drag text carries the task id behind the drag's own prefix in place of "task:".
    mime->setText(QString::fromLatin1(kTaskDragPrefix) + pill.id.mid(kTaskPrefix.size()));
    GridDragPayload::mark(*mime);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap::fromImage(pillImage(pill)));
    const QRectF shownPill = shownRect(pill.frame);
    drag->setHotSpot(mirror().point(m_press ? m_press->down : pill.frame.center()).toPoint() -
                     shownPill.topLeft().toPoint());
    if (m_dragStarter) m_dragStarter(drag);
    // Deletion is left to the event loop, after the starter has returned.
    drag->deleteLater();
}

// MARK: menus, tooltips, focus

std::optional<WeekAllDayMenuTarget> WeekAllDayView::menuTargetAt(QPointF point) const {
    const auto column = columnAt(point.x());
    if (!column || *column >= m_data.inputs.days.size() || !std::isfinite(point.y())) return std::nullopt;
    // The day is filled in for any point over a column. On free space or the overflow label the
    // target keeps its default kind, so the host can offer a menu for the day.
    WeekAllDayMenuTarget target;
    target.day = m_data.inputs.days[*column].day;
    const auto element = hitAt(point);
    if (element && element->kind == GridElementKind::taskPill && element->id.startsWith(kTaskPrefix)) {
        target.kind = WeekAllDayMenuTarget::Kind::task;
        target.id = element->id.mid(kTaskPrefix.size());
        target.frame = element->frame;
    } else if (element && element->kind == GridElementKind::allDayPill) {
        target.kind = WeekAllDayMenuTarget::Kind::event;
        target.id = element->id;
        target.frame = element->frame;
    }
    return target;
}

void WeekAllDayView::contextMenuEvent(QContextMenuEvent* event) {
    if (m_moving) return;
    const auto target = menuTargetAt(event->pos());
    if (!target || !m_actions.menu) return;
    if (QMenu* menu = m_actions.menu(*target)) {
        // The menu deletes itself on closing, so the action must hand over a menu that nobody else
        // deletes. popup returns at once, unlike exec.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
    }
}

std::optional<QString> WeekAllDayView::toolTipAt(QPointF point) const {
    const auto element = hitAt(point);
    if (!element || !m_actions.toolTip) return std::nullopt;
    auto text = m_actions.toolTip(*element);
    // An empty text counts as no tooltip, so callers need to test just the optional.
    if (text && text->isEmpty()) return std::nullopt;
    return text;
}

void WeekAllDayView::focusRequested(const Notification& note) {
    const QString id = note.userInfo.value(QStringLiteral("eventID")).toString();
    if (id.isEmpty()) return;
    // Takes the first event pill with this id in scene order; an event without a pill in the
    // present scene is passed over silently. Without a focusRequest action the pill is opened as
    // by a single click.
    for (const GridElement& element : scene().elements) {
        if (element.kind != GridElementKind::allDayPill || element.id != id) continue;
        if (m_actions.focusRequest)
            m_actions.focusRequest(element);
        else if (m_actions.open)
            m_actions.open(element, 1);
        return;
    }
}

}  // namespace orvu
