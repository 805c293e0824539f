/*
 * Shows the outline as a tree view whose height follows its visible rows, and turns mouse,
 * keyboard, menu and drag input into calls of the functions that rows and groups carry. New
 * content comes in through setList, which updates the model and then restores expansion, selection
 * and scroll. Drags go through dropTarget, which feeds the model's groups to CalendarOutlineDrop;
 * its answer is kept in m_line while the drag hovers, and paintEvent draws the insertion line from
 * it. A function that is called may bring in a new list at once, so pointers into the model must
 * not be used after the call.
 */
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QHelpEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineDelegate.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"

namespace orvu {

using namespace CalendarOutlineDrop;

CalendarOutlineView::CalendarOutlineView(QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("calendarOutline"));
    m_model = new CalendarOutlineModel(this);
    m_delegate = new CalendarOutlineDelegate(this);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    // Without indentation a row's rectangle starts at the same left edge as a header's; the
    // checkbox and add button rectangles are derived from it.
    setIndentation(0);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Qt opens no editor by itself; beginRename does it through edit.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // mouseReleaseEvent already folds headers on a single click, and Qt's own double-click toggle
    // would act on top of it.
    setExpandsOnDoubleClick(false);
    setDragEnabled(true);
    setAcceptDrops(true);
    // paintEvent draws its own line, and Qt's indicator would be a second one.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // Without tracking, move events come only while a button is down, and the hover position would
    // not follow the pointer.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    connect(this, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { reportExpansion(index, true); });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& index) { reportExpansion(index, false); });
    // The rows shown decide the height asked for.
    for (const auto signal : {&QTreeView::expanded, &QTreeView::collapsed})
        connect(this, signal, this, [this] { updateGeometry(); });
    // A change in the number of rows changes contentHeight, and a layout asks for the size hints
    // again only after updateGeometry.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { updateGeometry(); });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { updateGeometry(); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { updateGeometry(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { updateGeometry(); });
}

// Adds up the headers and the rows of open groups. With two groups, the first open with 3 rows and
// the second collapsed with 5, items 20 high and no frame give (1 + 3 + 1) * 20 = 100.
int CalendarOutlineView::contentHeight() const {
    int height = 0;
    for (int g = 0; g < m_model->rowCount(); ++g) {
        const QModelIndex header = m_model->index(g, 0);
        height += sizeHintForIndex(header).height();
        if (!isExpanded(header)) continue;
        for (int r = 0; r < m_model->rowCount(header); ++r)
            height += sizeHintForIndex(m_model->index(r, 0, header)).height();
    }
    return height + 2 * frameWidth();
}

QSize CalendarOutlineView::sizeHint() const {
    return QSize(QTreeView::sizeHint().width(), contentHeight());
}

// The minimum height equals the hinted one, so a layout that respects it leaves room for every
// visible row. That matters because both scroll bars are hidden.
QSize CalendarOutlineView::minimumSizeHint() const {
    return QSize(QTreeView::minimumSizeHint().width(), contentHeight());
}

void CalendarOutlineView::setTheme(const AppTheme& theme) {
    // Must come before updateGeometry, as the row heights are asked from this delegate.
    m_delegate->setTheme(theme);
    setPalette(themedPalette(palette(), theme, Qt::transparent));
    // The rows' heights follow the text size.
    updateGeometry();
    viewport()->update();
}

void CalendarOutlineView::setList(CalendarOutlineList list) {
    // The selection is remembered by node id, because indexes do not survive a model reset. A
    // current item that is not selected counts as no selection.
    const QString selectedID = currentIndex().isValid() && selectionModel()->isSelected(currentIndex())
                                   ? currentIndex().data(CalendarOutlineModel::NodeIDRole).toString()
                                   : QString();
    const int scroll = verticalScrollBar()->value();
    // While this is set, reportExpansion stays silent. Otherwise the expansion taken from the list
    // would go back out as if the user had changed it.
    m_applying = true;
    m_model->update(std::move(list));
    applyExpansion();
    if (!selectedID.isEmpty()) {
        const QModelIndex again = m_model->indexForNode(selectedID);
        if (again.isValid()) {
            if (!selectionModel()->isSelected(again))
                selectionModel()->setCurrentIndex(again, QItemSelectionModel::ClearAndSelect);
        } else {
            // The selected row is gone, and Qt may have moved the selection to a neighbour when it
            // was removed.
            selectionModel()->clearSelection();
        }
    }
    // Comes after expansion and selection, because making a row current may scroll to it.
    verticalScrollBar()->setValue(scroll);
    m_applying = false;
    viewport()->update();
}

void CalendarOutlineView::applyExpansion() {
    for (int g = 0; g < m_model->rowCount(); ++g) {
        const QModelIndex header = m_model->index(g, 0);
        const auto* group = m_model->group(header);
        if (group && isExpanded(header) != group->isExpanded) setExpanded(header, group->isExpanded);
    }
}

void CalendarOutlineView::reportExpansion(const QModelIndex& index, bool expanded) {
    if (m_applying) return;
    const auto* group = m_model->group(index);
    const auto& report = m_model->list().onExpansionChange;
    if (group && report) report(group->id, expanded);
}

QModelIndex CalendarOutlineView::indexForNode(const QString& nodeID) const {
    return m_model->indexForNode(nodeID);
}

// An unknown id, or a row of a collapsed group, gives an empty rectangle.
QRect CalendarOutlineView::rectForNode(const QString& nodeID) const {
    return visualRect(indexForNode(nodeID));
}

bool CalendarOutlineView::isHoveringAddButton(const QModelIndex& header) const {
    // A negative x is the mark that leaveEvent sets when the pointer is outside the outline.
    if (m_hoverPosition.x() < 0) return false;
    return CalendarOutlineDelegate::addButtonRect(visualRect(header)).contains(m_hoverPosition);
}

bool CalendarOutlineView::isEditing(const QModelIndex& index) const {
    // The editing state belongs to the whole view. The current index tells which row it is, as
    // beginRename makes the row current before it opens the editor.
    return state() == QAbstractItemView::EditingState && currentIndex() == index;
}

bool CalendarOutlineView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QTreeView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const auto* group = index.isValid() ? m_model->group(index) : nullptr;
    if (group && group->addAction &&
        CalendarOutlineDelegate::addButtonRect(visualRect(index)).contains(help->pos())) {
        // The rectangle makes Qt hide the tip once the pointer leaves the button.
        QToolTip::showText(help->globalPos(), CalendarOutlineModel::newCalendarText(), viewport(),
                           CalendarOutlineDelegate::addButtonRect(visualRect(index)));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void CalendarOutlineView::mousePressEvent(QMouseEvent* event) {
    m_didDrag = false;
    // Cleared at each press, so a right click or a press on empty space leaves no header waiting
    // for the release.
    m_pressedHeader = QPersistentModelIndex();
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressed = index;
    if (event->button() == Qt::LeftButton && index.isValid()) {
        const QRect rect = visualRect(index);
        if (const auto* group = m_model->group(index)) {
            if (group->addAction &&
                CalendarOutlineDelegate::addButtonRect(rect).contains(event->position().toPoint())) {
                // Copied because the action may lead to setList, which replaces the group that
                // holds it. The return below leaves m_pressedHeader empty, so a click on the
                // button does not fold the header as well.
                const auto add = group->addAction;
                add();
                event->accept();
                return;
            }
            m_pressedHeader = index;
        } else if (const auto* row = m_model->row(index);
                   row && CalendarOutlineDelegate::checkboxRect(rect).contains(event->position())) {
            // The base class is skipped for the checkbox, so the row has to be selected here.
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            if (row->toggle) {
                const auto toggle = row->toggle;
                toggle();
            }
            event->accept();
            return;
        }
    }
    QTreeView::mousePressEvent(event);
}

void CalendarOutlineView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    // A persistent index: if a new list resets the model between press and release, it becomes
    // invalid and nothing is toggled.
    const QPersistentModelIndex header = m_pressedHeader;
    m_pressedHeader = QPersistentModelIndex();
    if (!header.isValid() || m_didDrag || event->button() != Qt::LeftButton) return;
    // Pressing one header and letting go over another item does nothing.
    if (indexAt(event->position().toPoint()) != QModelIndex(header)) return;
    // This emits expanded or collapsed, and reportExpansion passes the change on.
    setExpanded(header, !isExpanded(header));
}

void CalendarOutlineView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first click of the pair toggled a header at its release; the second
    // does nothing. (A header still pressed, its release not seen yet, is the
    // pair's first click and toggles when it is released.)
    const QModelIndex index = indexAt(event->position().toPoint());
    // Qt sends the second press of a double click here and not to mousePressEvent, so two quick
    // clicks on an add button run its action once.
    if (m_model->isGroup(index)) {
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

void CalendarOutlineView::mouseMoveEvent(QMouseEvent* event) {
    m_hoverPosition = event->position().toPoint();
    // Repaints everything, since the header that the pointer has left must change too, not just
    // the one under it.
    viewport()->update();
    QTreeView::mouseMoveEvent(event);
}

void CalendarOutlineView::leaveEvent(QEvent* event) {
    m_hoverPosition = QPoint(-1, -1);
    viewport()->update();
    QTreeView::leaveEvent(event);
}

void CalendarOutlineView::toggleSelected() {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return;
    if (const auto* row = m_model->row(selected.front()); row && row->toggle) {
        const auto toggle = row->toggle;
        toggle();
    }
}

void CalendarOutlineView::keyPressEvent(QKeyEvent* event) {
    // Shift is not in the mask, so Shift+Space toggles as well, while Ctrl+Space goes to the base
    // class.
    const Qt::KeyboardModifiers blocking = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->key() == Qt::Key_Space && !(event->modifiers() & blocking)) {
        toggleSelected();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

QMenu* CalendarOutlineView::menuFor(const QModelIndex& index) {
    const auto* row = m_model->row(index);
    if (!row || !row->menu) return nullptr;
    // The id is captured below in place of the index: the list may be replaced while the menu is
    // open, and beginRename looks the row up again.
    const QString nodeID = index.data(CalendarOutlineModel::NodeIDRole).toString();
    return buildSidebarMenu(row->menu(), this,
                            [this, nodeID](const SidebarMenuEntry& entry) -> std::function<void()> {
                                // The rename entry gets the view's own editor; other entries get
                                // an empty function.
                                if (entry.identifier != QLatin1String("rename")) return nullptr;
                                return [this, nodeID] { beginRename(nodeID); };
                            });
}

void CalendarOutlineView::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) return;
    // The row is selected before the menu appears, so the highlight shows what the menu is about.
    // Headers are left alone, and menuFor gives null for them.
    if (m_model->row(index)) selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    QMenu* menu = menuFor(index);
    if (!menu) return;
    // popup returns at once, so the menu has to free itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CalendarOutlineView::beginRename(const QString& nodeID) {
    const QModelIndex index = m_model->indexForNode(nodeID);
    // The row may have gone or lost its rename function since the menu was built; then no editor
    // opens.
    if (!index.isValid() || !(m_model->flags(index) & Qt::ItemIsEditable)) return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    edit(index);
}

Proposal CalendarOutlineView::proposalAt(const QPoint& position) const {
    Proposal proposal;
    const QModelIndex index = indexAt(position);
    if (!index.isValid()) {
        // One past the last group stands for the space below. An account can go to the end there,
        // while calendars and text are refused because there is no row.
        proposal.group = m_model->rowCount();
        return proposal;
    }
    const QRect rect = visualRect(index);
    // For a row with its top at 100 and a height of 20, y = 115 gives 15 / 20 = 0.75, the lower
    // half.
    proposal.fraction = rect.height() > 0 ? double(position.y() - rect.top()) / rect.height() : 0.5;
    if (m_model->isGroup(index)) {
        proposal.group = index.row();
        proposal.row = -1;
    } else {
        proposal.group = index.parent().row();
        proposal.row = index.row();
    }
    return proposal;
}

Target CalendarOutlineView::dropTarget(const QMimeData& mime, bool fromOutline,
                                       const QPoint& position) const {
    // Built from the model's items, since the groups of list are empty after an update. The loops
    // keep the model's order, so the numbers from proposalAt fit these roots.
    std::vector<Root> roots;
    roots.reserve(static_cast<std::size_t>(m_model->rowCount()));
    for (int g = 0; g < m_model->rowCount(); ++g) {
        const QModelIndex header = m_model->index(g, 0);
        Root root;
        root.accountID = m_model->group(header)->accountID;
        for (int r = 0; r < m_model->rowCount(header); ++r) {
            const auto* row = m_model->row(m_model->index(r, 0, header));
            root.rows.push_back({row->scope, static_cast<bool>(row->dropEvent)});
        }
        roots.push_back(std::move(root));
    }
    Payload dragged = payload(mime, fromOutline);
    // The drop rules do not know whether account moves are taken at all, so that is settled here.
    if (dragged.kind == Payload::Kind::account && !m_model->list().onMoveAccount)
        dragged.kind = Payload::Kind::none;
    return target(roots, dragged, proposalAt(position));
}

bool CalendarOutlineView::performDrop(const QMimeData& mime, bool fromOutline, const QPoint& position) {
    // Worked out again from the drop position and not read from m_line, so no drag move has to
    // come before it.
    const Target found = dropTarget(mime, fromOutline, position);
    const Payload dragged = payload(mime, fromOutline);
    auto rowAt = [this](int group, int row) {
        return m_model->row(m_model->index(row, 0, m_model->index(group, 0)));
    };
    switch (found.kind) {
        case Target::Kind::none:
            return false;
        case Target::Kind::moveAccount: {
            const auto move = m_model->list().onMoveAccount;
            if (move) move(dragged.account, found.beforeAccount);
            return true;
        }
        case Target::Kind::moveCalendarBefore:
        case Target::Kind::moveCalendarToEnd: {
            const auto* row = rowAt(found.group, found.row);
            // The function belongs to the row at the destination and gets the dragged calendar's
            // id. With rows a, b, c of one scope, dropping a on the lower half of b calls
            // moveBefore of c; on the lower half of c it calls moveToEnd of c.
            const auto move =
                found.kind == Target::Kind::moveCalendarBefore ? row->moveBefore : row->moveToEnd;
            // An absent function or a false result counts as a refused drop, and dropEvent then
            // ignores the event.
            return move && move(dragged.calendarID);
        }
        case Target::Kind::dropEvent: {
            const auto drop = rowAt(found.group, found.row)->dropEvent;
            if (drop) drop(dragged.text);
            return true;
        }
    }
    return false;
}

void CalendarOutlineView::startDrag(Qt::DropActions) {
    // Starts from the pressed item and not from the selection, because headers can be dragged but
    // not selected.
    const QModelIndex index = m_pressed.isValid() ? QModelIndex(m_pressed) : currentIndex();
    if (!index.isValid()) return;
    QMimeData* mime = m_model->mimeData({index});
    if (!mime) return;
    // Together with the cleared header below, this keeps the release that ends the drag from
    // folding a header.
    m_didDrag = true;
    m_pressedHeader = QPersistentModelIndex();
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Returns when the drag has been dropped or cancelled. The result is not used to remove the
    // source row, as the base class would do after a move; a new order arrives as a new list.
    drag->exec(Qt::MoveAction);
    m_line = {};
    viewport()->update();
}

void CalendarOutlineView::acceptDrag(QDragMoveEvent* event) {
    const bool fromOutline = event->source() == this;
    m_line = dropTarget(*event->mimeData(), fromOutline, event->position().toPoint());
    viewport()->update();
    if (m_line.kind == Target::Kind::none) {
        event->ignore();
        return;
    }
    // Copy tells the source of the text to keep it, while a move could make it delete what was
    // dragged.
    event->setDropAction(m_line.kind == Target::Kind::dropEvent ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
}

void CalendarOutlineView::dragEnterEvent(QDragEnterEvent* event) {
    acceptDrag(event);
    // Qt sends no move events to a widget that has ignored the enter event, so text must be let in
    // even over a header.
    if (!event->isAccepted() && event->mimeData()->hasText()) event->accept();  // may reach a row later
}

void CalendarOutlineView::dragMoveEvent(QDragMoveEvent* event) {
    acceptDrag(event);
}

void CalendarOutlineView::dragLeaveEvent(QDragLeaveEvent* event) {
    m_line = {};
    viewport()->update();
    event->accept();
}

void CalendarOutlineView::dropEvent(QDropEvent* event) {
    const bool fromOutline = event->source() == this;
    const bool done = performDrop(*event->mimeData(), fromOutline, event->position().toPoint());
    m_line = {};
    viewport()->update();
    if (done) {
        event->setDropAction(Qt::CopyAction);  // the outline itself moves nothing
        event->accept();
    } else {
        event->ignore();
    }
}

// Sets the line without a drag; the next drag event replaces it.
void CalendarOutlineView::showInsertionLine(const Target& target) {
    m_line = target;
    viewport()->update();
}

int CalendarOutlineView::insertionLineY() const {
    switch (m_line.kind) {
        case Target::Kind::moveCalendarBefore:
        case Target::Kind::moveCalendarToEnd: {
            const QModelIndex header = m_model->index(m_line.group, 0);
            const int rows = m_model->rowCount(header);
            if (m_line.insertionRow < rows)
                return visualRect(m_model->index(m_line.insertionRow, 0, header)).top();
            // QRect::bottom is the last pixel inside: a row with its top at 40 and a height of 20
            // has bottom 59, and the line belongs at 60.
            return visualRect(m_model->index(rows - 1, 0, header)).bottom() + 1;
        }
        case Target::Kind::moveAccount: {
            if (m_line.insertionRoot < m_model->rowCount())
                return visualRect(m_model->index(m_line.insertionRoot, 0)).top();
            const QModelIndex last = m_model->index(m_model->rowCount() - 1, 0);
            const int rows = m_model->rowCount(last);
            // The line goes under the last visible item: the last row of an open group, or the
            // header if the group is collapsed or empty.
            const QModelIndex bottom =
                rows > 0 && isExpanded(last) ? m_model->index(rows - 1, 0, last) : last;
            return visualRect(bottom).bottom() + 1;
        }
        default:
            // Text lands on a row and not between two, so it gets no line, and neither does a
            // refused drag.
            return -1;
    }
}

void CalendarOutlineView::paintEvent(QPaintEvent* event) {
    // The base class paints first, so that the line lies on top of the rows.
    QTreeView::paintEvent(event);
    const int y = insertionLineY();
    if (y < 0) return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = m_delegate->theme().palette.accent;
    painter.setPen(QPen(accent, 2));
    // The starting point shows the level: account lines begin near the left edge, calendar lines
    // just before the titles.
    const int left =
        m_line.kind == Target::Kind::moveAccount ? 6 : CalendarOutlineDelegate::kTitleLeading - 6;
    painter.drawLine(QPointF(left, y), QPointF(viewport()->width() - 8, y));
    painter.setBrush(viewport()->palette().base());
    // The circle ends where the line begins: with left at 6 its centre is at 3 and its radius is
    // 3, so it spans 0 to 6.
    painter.drawEllipse(QPointF(left - 3, y), 3, 3);
}

}  // namespace orvu
