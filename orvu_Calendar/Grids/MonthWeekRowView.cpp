/*
 * Builds a retained scene from one week's inputs and answers painting, hit tests, tool tips,
 * accessible elements and drag images from it. A press is resolved to a target and held until the
 * release, which hands it to the controller if the same target is still under the pointer; enough
 * movement on an event turns it into a drag instead. Incoming drags work through a single drop
 * column, which goes back into the scene as a marked cell. The day refs share the scene's column
 * numbers but are set separately, so code that indexes them checks their bounds itself. Positions
 * stay logical throughout, and mirroring happens only at the edges: incoming events, painting,
 * repaint areas and the drag image.
 */
#include "orvu_Calendar/Grids/MonthWeekRowView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDrag>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>
#include <cmath>

#include "OrvuUI/Grid/GridMonthBuilder.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "orvu_Calendar/Grids/GridDragPayload.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthRowAccessible.h"

namespace orvu {

namespace {

// Stands before a task's id in the scene's element ids. Hit testing cuts it off by length and
// element() puts it back, so "task:42" in the scene is "42" in a target.
const QLatin1String kTaskPrefix("task:");

// The two symbols, ticked and unticked, that tickRect() accepts; it passes over other symbols in
// an element.
bool isTickSymbol(const QString& name) {
    return name == QLatin1String("checkmark.circle.fill") || name == QLatin1String("circle");
}

QString uiText(const char* text) {
    return QCoreApplication::translate("MonthGrid", text);
}

}  // namespace

// An id of 0 means no interface was registered. Otherwise it is deleted with the element, so that
// Qt's registry keeps no interface for an object that is gone.
MonthAccessibleElement::~MonthAccessibleElement() {
    if (accessibleID) QAccessible::deleteAccessibleInterface(accessibleID);
}

MonthWeekRowView::MonthWeekRowView(QWidget* parent) : QWidget(parent) {
    MonthRowAccessible::install();
    // Qt no longer clears the background, so paintEvent() has to fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    // Without tracking, move events arrive only while a button is held, which is all that drag
    // detection needs.
    setMouseTracking(false);
}

MonthWeekRowView::~MonthWeekRowView() = default;

void MonthWeekRowView::setController(MonthGridController* controller) {
    m_controller = controller;
}

MonthGridController* MonthWeekRowView::controller() const {
    return m_controller;
}

// Gathers the focus task ids of all days into one set, which target() uses to decide whether an
// event row has a tick to hit. setRefs() does not call this, so after new refs it must be called
// or hits go by the old ids.
void MonthWeekRowView::rebuildFocusIDs() {
    m_focusIDs.clear();
    for (const MonthDayRefs& day : m_refs)
        for (const auto& [id, item] : day.focusTasks) m_focusIDs.insert(id);
}

std::optional<int> MonthWeekRowView::columnAt(double x, int dayCount, double width) {
    if (dayCount <= 0 || !std::isfinite(width) || width <= 0 || !std::isfinite(x) || x < 0 || x >= width)
        return std::nullopt;
    // With 7 days over 700, x = 250 gives 2.5 and so column 2. The cap below covers an x just
    // under the width whose quotient rounds up to 7.
    const double column = x / (width / dayCount);
    if (!std::isfinite(column)) return std::nullopt;
    return std::min(static_cast<int>(column), dayCount - 1);
}

void MonthWeekRowView::updateRow(GridMonthWeekInputs inputs, std::shared_ptr<const GridStyle> style,
                                 std::shared_ptr<GridPainter> painter) {
    // The widget's own width replaces the caller's before the comparison, so a different width in
    // the inputs alone causes no rebuild. The caller's width counts only while the widget has
    // none.
    if (width() > 0) inputs.width = width();
    // Styles are compared by pointer, not by content, and a null style never counts as unchanged.
    const bool same = inputs == m_inputs && style && style == m_style;
    m_inputs = std::move(inputs);
    m_style = std::move(style);
    m_painter = std::move(painter);
    // New inputs may have fewer days than the marked column needs; the mark is dropped before the
    // scene is built from it.
    if (m_dropColumn && (*m_dropColumn < 0 || *m_dropColumn >= m_inputs.days.size())) m_dropColumn.reset();
    if (same) return;
    rebuildAll();
    update();
}

// The scene comes first, because the accessible elements are read from it.
void MonthWeekRowView::rebuildAll() {
    rebuildScene();
    rebuildAccessibility();
}

void MonthWeekRowView::rebuildScene() {
    if (!m_style) return;
    // The drop mark goes on a copy. In m_inputs it would outlast the drag and make the next
    // updateRow() see a difference that the owner never made.
    GridMonthWeekInputs inputs = m_inputs;
    if (m_dropColumn && *m_dropColumn < inputs.days.size()) inputs.days[*m_dropColumn].isDropTarget = true;
    m_scene = GridMonthBuilder::build(inputs, *m_style, GregorianCalendar::current());
    ++m_sceneBuilds;
}

void MonthWeekRowView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Skips the work when updateRow() has already built for this width. Without a style there is
    // nothing to build yet, and updateRow() reads the width itself later.
    if (width() > 0 && width() != m_inputs.width && m_style) {
        m_inputs.width = width();
        rebuildAll();
    }
    update();
}

void MonthWeekRowView::paintEvent(QPaintEvent* event) {
    if (!m_style || !m_painter) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), m_style->colors().canvas.qt);
    // The rows share one painter and together show at most their window.
    m_painter->setMaxTileBytes(GridPainter::tileBytesFor(window()->size(), devicePixelRatioF()));
    m_style->textCache().setMaxBytes(GridTextCache::bytesFor(window()->size()));
    // Mirroring is applied to what is painted, never to m_scene, so hit tests need no second
    // version of the scene and a change of direction needs only a repaint.
    const LayoutMirror shown = mirror();
    if (shown.isMirrored())
        m_painter->draw(shown.scene(m_scene, *m_style), painter, QRectF(event->rect()));
    else
        m_painter->draw(m_scene, painter, QRectF(event->rect()));
}

// Goes by the centre of the frame, so an element inset in its column, or slightly over its edge,
// still belongs to it. None when the centre lies outside the scene.
std::optional<int> MonthWeekRowView::elementColumn(const GridElement& element) const {
    return columnAt(element.frame.center().x(), static_cast<int>(m_inputs.days.size()), m_scene.size.width());
}

// Uses the first tick symbol among the element's parts. The size comes from the style's bitmap,
// and the outset widens it on each side, so a 14 by 14 symbol answers within 18 by 18. Without a
// bitmap there is no tick area.
std::optional<QRectF> MonthWeekRowView::tickRect(const GridElement& element) const {
    if (!m_style) return std::nullopt;
    for (const GridPart& part : element.parts) {
        const auto* symbol = std::get_if<GridSymbol>(&part);
        if (!symbol || !isTickSymbol(symbol->name)) continue;
        const auto bitmap = m_style->symbol(symbol->name, symbol->pointSize, symbol->weight);
        if (!bitmap) return std::nullopt;
        return QRectF(element.frame.topLeft() + symbol->origin, bitmap->size)
            .adjusted(-kTickOutset, -kTickOutset, kTickOutset, kTickOutset);
    }
    return std::nullopt;
}

// Takes the first symbol of the element, whatever its name, and returns a fixed square around it:
// centred on the symbol across, and on the day number band down. With a band of 28 the square of
// 24 starts 2 below the frame's top.
std::optional<QRectF> MonthWeekRowView::workingLocationRect(const GridElement& element) const {
    if (!m_style) return std::nullopt;
    for (const GridPart& part : element.parts) {
        const auto* symbol = std::get_if<GridSymbol>(&part);
        if (!symbol) continue;
        const auto bitmap = m_style->symbol(symbol->name, symbol->pointSize, symbol->weight);
        if (!bitmap) return std::nullopt;
        // For a frame at 100, a symbol origin of 70 and a bitmap 16 wide, the centre is 178 and
        // the square runs from 166 to 190.
        const double centerX = element.frame.left() + symbol->origin.x() + bitmap->size.width() / 2;
        const double top =
            element.frame.top() + (m_style->metrics().monthDayNumberHeight - kLocationSquare) / 2;
        return QRectF(centerX - kLocationSquare / 2, top, kLocationSquare, kLocationSquare);
    }
    return std::nullopt;
}

std::optional<MonthTarget> MonthWeekRowView::target(QPointF point) const {
    const int dayCount = static_cast<int>(m_inputs.days.size());
    const double sceneWidth = m_scene.size.width();
    if (!m_style || dayCount == 0 || sceneWidth <= 0) return std::nullopt;
    // Written as a negated range so that a NaN coordinate, for which every comparison is false, is
    // turned away too.
    if (!(point.x() >= 0 && point.x() < sceneWidth && point.y() >= 0 && point.y() < m_scene.size.height()))
        return std::nullopt;
    const std::optional<int> column = columnAt(point.x(), dayCount, sceneWidth);
    if (!column) return std::nullopt;
    // Searched from the back, so where frames overlap the element later in the scene wins.
    for (auto it = m_scene.elements.crbegin(); it != m_scene.elements.crend(); ++it) {
        const GridElement& element = *it;
        if (!element.frame.contains(point)) continue;
        switch (element.kind) {
            case GridElementKind::taskPill: {
                const auto tick = tickRect(element);
                return MonthTarget::task(*column, element.id.mid(kTaskPrefix.size()),
                                         tick && tick->contains(point));
            }
            // Ends the search instead of going on, so a press on a draft does not reach the cell
            // underneath.
            case GridElementKind::draftPill:
                return std::nullopt;
            case GridElementKind::moreLabel:
                return MonthTarget::more(*column);
            case GridElementKind::monthRow: {
                bool tick = false;
                // Only a focus task's row has a working tick. On other event rows a symbol of the
                // same name counts as part of the event.
                if (m_focusIDs.contains(element.id))
                    if (const auto rect = tickRect(element)) tick = rect->contains(point);
                return MonthTarget::event(*column, element.id, tick);
            }
            case GridElementKind::dayNumber:
                if (const auto rect = workingLocationRect(element); rect && rect->contains(point))
                    return MonthTarget::location(*column);
                // Leaves the switch but not the loop: a point on the day number beside the symbol
                // goes on to the elements further down, such as the cell background.
                break;
            case GridElementKind::cellBackground:
                // The flag tells whether the point is in the day number band. With a band of 28, a
                // point 10 below the cell's top sets it and one 40 below does not.
                if (element.isInteractive)
                    return MonthTarget::day(
                        *column, point.y() - element.frame.top() < m_style->metrics().monthDayNumberHeight);
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

// The pointer leads into m_refs and is good only until the refs are replaced.
const CalendarRenderEvent* MonthWeekRowView::event(int column, const QString& id) const {
    if (column < 0 || column >= m_refs.size()) return nullptr;
    for (const CalendarRenderEvent& event : m_refs[column].events)
        if (event.id == id) return &event;
    return nullptr;
}

// The way back from target(): finds the drawn element by column, kind and id, ignoring the flag.
// The column is part of the match, so an id drawn on two days gives the one on the day asked for.
// The pointer leads into m_scene and ends with the next rebuild.
const GridElement* MonthWeekRowView::element(const MonthTarget& target) const {
    const double columnWidth = m_scene.size.width() / std::max<qsizetype>(m_inputs.days.size(), 1);
    // Also true for NaN. The division above uses at least one day, so an empty row ends here with
    // a width of 0.
    if (!(columnWidth > 0)) return nullptr;
    for (const GridElement& element : m_scene.elements) {
        const double column = std::floor(element.frame.center().x() / columnWidth);
        if (!std::isfinite(column) || static_cast<int>(column) != target.column) continue;
        switch (target.kind) {
            case MonthTarget::Kind::event:
                if (element.kind == GridElementKind::monthRow && element.id == target.id) return &element;
                break;
            case MonthTarget::Kind::task:
                if (element.kind == GridElementKind::taskPill && element.id == kTaskPrefix + target.id)
                    return &element;
                break;
            case MonthTarget::Kind::more:
                if (element.kind == GridElementKind::moreLabel) return &element;
                break;
            case MonthTarget::Kind::day:
            case MonthTarget::Kind::location:
                if (element.kind == GridElementKind::cellBackground && element.isInteractive) return &element;
                break;
        }
    }
    return nullptr;
}

std::optional<QRectF> MonthWeekRowView::rect(const MonthTarget& target) const {
    if (!m_style) return std::nullopt;
    // Handled apart because element() answers a location target with the whole cell, not the
    // symbol's square.
    if (target.kind == MonthTarget::Kind::location) {
        for (const GridElement& element : m_scene.elements) {
            if (element.kind != GridElementKind::dayNumber) continue;
            if (elementColumn(element) == target.column) return workingLocationRect(element);
        }
        return std::nullopt;
    }
    if (const GridElement* found = element(target)) return found->frame;
    return std::nullopt;
}

std::optional<MonthTarget> MonthWeekRowView::target(const QString& eventID) const {
    for (const GridElement& element : m_scene.elements) {
        if (element.kind != GridElementKind::monthRow || element.id != eventID) continue;
        const std::optional<int> column = elementColumn(element);
        // A row whose centre lies in no column ends the scene search, and the working locations
        // are tried next.
        if (!column) break;
        return MonthTarget::event(*column, eventID, false);
    }
    for (int column = 0; column < m_refs.size(); ++column)
        if (m_refs[column].workingLocation && m_refs[column].workingLocation->id == eventID)
            return MonthTarget::location(column);
    return std::nullopt;
}

// Words come from the refs, while the hit comes from the scene. An event has a tip only over its
// tick; a task shows its title elsewhere on the pill. An empty result means no tip.
QString MonthWeekRowView::toolTip(QPointF point) const {
    const std::optional<MonthTarget> hit = target(point);
    if (!hit || hit->column < 0 || hit->column >= m_refs.size()) return {};
    const MonthDayRefs& day = m_refs[hit->column];
    switch (hit->kind) {
        case MonthTarget::Kind::location:
            if (!day.workingLocation) return {};
            return day.workingLocation->workingLocationDisplayTitle.value_or(
                day.workingLocation->displayTitle);
        case MonthTarget::Kind::task:
            for (const TaskChip& chip : day.taskChips) {
                if (chip.id != hit->id) continue;
                if (hit->flag)
                    return chip.isCompleted ? uiText("Mark as not done") : uiText("Mark completed");
                return chip.displayTitle();
            }
            return {};
        case MonthTarget::Kind::event:
            if (hit->flag)
                if (const auto found = day.focusTasks.find(hit->id); found != day.focusTasks.end())
                    return found->second.isCompleted ? uiText("Mark as not done") : uiText("Mark completed");
            return {};
        default:
            return {};
    }
}

void MonthWeekRowView::rebuildAccessibility() {
    if (!m_style) return;
    QHash<QString, std::shared_ptr<MonthAccessibleElement>> elements;
    QList<std::shared_ptr<MonthAccessibleElement>> order;
    const auto add = [&](const QString& key, const QString& label, const QRectF& rect,
                         const MonthTarget& target) {
        // Reusing the object under the same key keeps its registered interface, so an assistive
        // tool does not lose its place when only a label or rectangle changes.
        std::shared_ptr<MonthAccessibleElement> element = m_axElements.value(key);
        if (!element) element = std::make_shared<MonthAccessibleElement>();
        element->key = key;
        element->label = label;
        element->localRect = rect;
        element->target = target;
        if (!elements.contains(key)) order.append(element);
        elements.insert(key, element);
    };
    for (const GridElement& element : m_scene.elements) {
        const std::optional<int> column = elementColumn(element);
        if (!column) continue;
        const QString c = QString::number(*column);
        const QString label = element.accessibilityLabel.value_or(QString());
        switch (element.kind) {
            case GridElementKind::taskPill:
                add(QStringLiteral("task-") + c + u'-' + element.id, label, element.frame,
                    MonthTarget::task(*column, element.id.mid(kTaskPrefix.size()), false));
                break;
            case GridElementKind::moreLabel:
                add(QStringLiteral("more-") + c, label, element.frame, MonthTarget::more(*column));
                break;
            case GridElementKind::monthRow:
                // The key holds the column as well as the id, so event "a1" drawn on two days
                // gives "row-2-a1" and "row-3-a1", two separate children.
                add(QStringLiteral("row-") + c + u'-' + element.id, label, element.frame,
                    MonthTarget::event(*column, element.id, false));
                break;
            case GridElementKind::dayNumber: {
                const auto rect = workingLocationRect(element);
                // Needs both the drawn symbol, for the rectangle, and the day's ref, for the
                // label.
                if (rect && *column < m_refs.size() && m_refs[*column].workingLocation)
                    add(QStringLiteral("location-") + c,
                        uiText("Working location, %1").arg(m_refs[*column].workingLocation->displayTitle),
                        *rect, MonthTarget::location(*column));
                break;
            }
            case GridElementKind::cellBackground:
                if (element.isInteractive)
                    add(QStringLiteral("day-") + c, label, element.frame, MonthTarget::day(*column, false));
                break;
            default:
                break;
        }
    }
    // Compares object pointers, so only added, removed or reordered elements count as a change;
    // new labels and rectangles do not. It has to come before the lists are moved.
    const bool changed = order != m_axOrder;
    m_axElements = std::move(elements);
    m_axOrder = std::move(order);
    if (changed) {
        ++m_axLayoutChanges;
        // Sent after both members are replaced, so a client that asks for the children in response
        // gets the new list.
        if (QAccessible::isActive()) {
            QAccessibleEvent event(this, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void MonthWeekRowView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Counted before the hit test, so presses that hit nothing take part in the click count too.
    m_clicks.press(event->position(), event->timestamp());
    const std::optional<MonthTarget> hit = target(event->position());
    // A press that hits nothing also clears an earlier one, so its release delivers no click.
    m_pressed =
        hit ? std::optional<Pressed>(Pressed{event->position(), *hit, event->timestamp()}) : std::nullopt;
}

void MonthWeekRowView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt reports the second press of a double click here; it is a press.
    mousePressEvent(event);
}

void MonthWeekRowView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed || m_pressed->target.kind != MonthTarget::Kind::event || m_pressed->target.flag) return;
    const QPointF delta = event->position() - m_pressed->point;
    // The distance is measured in a straight line: 3 across and 2 down is about 3.6 and waits, 3
    // and 3 is about 4.2 and goes on.
    if (std::hypot(delta.x(), delta.y()) < kDragDistance) return;
    const MonthTarget pressed = m_pressed->target;
    // Cleared before the checks below, so an event that may not be moved gives up its click as
    // well, and no press is left over while a drag runs.
    m_pressed.reset();
    if (pressed.column < 0 || pressed.column >= m_refs.size()) return;
    if (!m_refs[pressed.column].timingEditableIDs.contains(pressed.id)) return;
    // Looked up afresh, as the scene may have been rebuilt since the press.
    const GridElement* found = element(pressed);
    if (!found || !m_painter) return;
    startDrag(*found, m_refs[pressed.column].date);
}

// `element` refers into m_scene. Everything needed from it must be read before the drag runs,
// since exec() spins its own event loop and a drag over this row rebuilds the scene.
void MonthWeekRowView::startDrag(const GridElement& element, Date pressedDay) {
    const double scale = devicePixelRatioF();
    // Rounded up so that no edge is cut off: 100.3 wide at a scale of 1.5 is 150.45 and takes 151
    // pixels. The minimum of 1 avoids a null image, which cannot be painted on.
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(element.frame.width() * scale))),
                       std::max(1, static_cast<int>(std::ceil(element.frame.height() * scale))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is passed on.
        QPainter painter(&image);
        // Mirrored like the row, so the picture matches what was grabbed, then moved to the corner
        // because the image holds this element alone.
        GridElement moved = mirror().element(element, *m_style);
        moved.frame.moveTopLeft(QPointF(0, 0));
        m_painter->draw(moved, painter);
    }
    auto* data = new QMimeData;
    data->setText(element.id);
    GridDragPayload::mark(*data, pressedDay);
    // Both points are in shown coordinates, not logical ones. A cursor at (130, 40) over an
    // element shown at (100, 30) gives (30, 10), which keeps the picture under the pointer where
    // it was.
    const QPoint hotSpot = (mapFromGlobal(QCursor::pos()) - shownRect(element.frame).topLeft()).toPoint();
    if (m_dragStarter) {
        m_dragStarter(data, image, hotSpot);
        return;
    }
    auto* drag = new QDrag(this);
    // The QDrag takes ownership of the data here; with a drag starter, the starter takes it.
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(image));
    drag->setHotSpot(hotSpot);
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void MonthWeekRowView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Released in the counter even when no press is pending, so it sees the end of each left press
    // that reaches the row.
    const int count = m_clicks.release(event->position(), event->timestamp());
    if (!m_pressed) return;
    const Pressed pressed = *m_pressed;
    // The press is spent before the controller runs, so nothing it does can deliver the same click
    // again.
    m_pressed.reset();
    if (target(event->position()) != pressed.target) return;
    // The timestamps are unsigned, and a release stamped before its press would wrap to a huge
    // value. Press 1000 and release 1180 give 180; release 990 gives 0.
    const quint64 held = event->timestamp() >= pressed.timestamp ? event->timestamp() - pressed.timestamp : 0;
    if (m_controller) m_controller->handleClick(pressed.target, *this, count, pressed.timestamp, held);
}

void MonthWeekRowView::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_controller) return;
    // The controller is asked even when the point hits no target, and a null menu shows nothing.
    // popup() returns at once, without waiting for a choice.
    if (QMenu* menu = m_controller->menu(target(event->pos()), *this)) menu->popup(event->globalPos());
}

// Height is ignored: a drop counts for the day wherever it falls in the column.
std::optional<int> MonthWeekRowView::dropColumnAt(QPointF point) const {
    return columnAt(point.x(), static_cast<int>(m_inputs.days.size()), width());
}

void MonthWeekRowView::setDropColumn(std::optional<int> column) {
    // Drag moves arrive in quick succession; work is done only when the pointer crosses into
    // another column or leaves them.
    if (column == m_dropColumn) return;
    const std::optional<int> old = m_dropColumn;
    m_dropColumn = column;
    rebuildScene();
    m_lastDropRepaint.clear();
    const double cellWidth = m_inputs.cellWidth();
    // With cells 100 wide, going from column 2 to 3 repaints 200 to 300 and 300 to 400; entering
    // or leaving the row repaints a single cell. The areas are mirrored to where they show and
    // rounded outwards, so no edge keeps the old mark.
    for (const std::optional<int>& changed : {old, column}) {
        if (!changed) continue;
        const QRect area =
            shownRect(QRectF(*changed * cellWidth, 0, cellWidth, m_inputs.rowHeight)).toAlignedRect();
        m_lastDropRepaint.append(area);
        update(area);
    }
}

bool MonthWeekRowView::carriesMovableEvent(const QMimeData* data) {
    if (!data || !data->hasText() || !m_controller) return false;
    const QString text = data->text();
    // Asked once per drag: the answer holds while the same text hovers.
    if (!m_dragText || *m_dragText != text) {
        m_dragText = text;
        m_dragCarriesEvent = m_controller->movableEvent(text) != nullptr;
    }
    return m_dragCarriesEvent;
}

void MonthWeekRowView::dragEnterEvent(QDragEnterEvent* event) {
    // Forgets the last answer, so a new drag with the same text is asked about again.
    m_dragText.reset();
    dragMoveEvent(event);
}

void MonthWeekRowView::dragMoveEvent(QDragMoveEvent* event) {
    // Only text naming an event of the grid is taken; anything else passes
    // by unmarked and is refused.
    if (!carriesMovableEvent(event->mimeData())) {
        // Takes away a mark left by an earlier position.
        setDropColumn(std::nullopt);
        event->ignore();
        return;
    }
    setDropColumn(dropColumnAt(event->position()));
    if (m_dropColumn) {
        // Followed by accept(), not acceptProposedAction(), which would put the proposed action
        // back.
        event->setDropAction(GridDragPayload::doneAction(*event));
        event->accept();
    } else {
        event->ignore();
    }
}

void MonthWeekRowView::dragLeaveEvent(QDragLeaveEvent* event) {
    setDropColumn(std::nullopt);
    m_dragText.reset();
    event->accept();
}

void MonthWeekRowView::dropEvent(QDropEvent* event) {
    // Read before the mark is cleared. The drop goes to the column marked by the last move, which
    // is the one the user saw, and not to one worked out from the drop's own position.
    const std::optional<int> column = m_dropColumn;
    setDropColumn(std::nullopt);
    m_dragText.reset();
    const QMimeData* data = event->mimeData();
    if (!column || !data || !data->hasText() || *column >= m_refs.size() || !m_controller) {
        event->ignore();
        return;
    }
    // A copy, because moving the event may lead to new refs for this row, and a reference into the
    // old list would then dangle.
    const MonthDayRefs day = m_refs[*column];
    // A drop that moved nothing is refused, so its source keeps what it dragged.
    if (!m_controller->moveEvent(data->text(), day, GridDragPayload::pressedDay(*data))) {
        event->ignore();
        return;
    }
    event->setDropAction(GridDragPayload::doneAction(*event));
    event->accept();
}

bool MonthWeekRowView::event(QEvent* event) {
    // A null result means the event can be handled as it is. Otherwise the handlers accept or
    // ignore the logical event, and answer() then gets both so that the outcome can reach the one
    // Qt delivered.
    if (const std::unique_ptr<QEvent> logical = mirror().logicalEvent(*event)) {
        const bool handled = logicalEvent(logical.get());
        LayoutMirror::answer(*event, *logical);
        return handled;
    }
    return logicalEvent(event);
}

bool MonthWeekRowView::logicalEvent(QEvent* event) {
    // A repaint is enough, since the scene and the accessible rectangles do not depend on the
    // direction.
    if (event->type() == QEvent::LayoutDirectionChange) update();
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTip(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // Reported as handled even without a text, so the tip is settled here and the event is not
        // offered to the parent.
        return true;
    }
    // QWidget sorts the event to the mouse, drag, paint and other handlers above.
    return QWidget::event(event);
}

}  // namespace orvu
