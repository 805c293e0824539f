#pragma once

#include <QtCore/QPersistentModelIndex>
#include <QtWidgets/QTreeView>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineDrop.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineList.h"

class QMenu;

namespace orvu {

class CalendarOutlineDelegate;
class CalendarOutlineModel;

// The calendar outline: a tree of group headers and calendar rows over
// CalendarOutlineModel. Updates keep selection, scroll and the wanted
// expansion; the user's expand and collapse is reported, the update's own
// never is. One click on a header toggles it (not the second click of a
// double click, not a drag); a click on a checkbox or Space (without Ctrl,
// Alt or Meta) toggles the calendar; a right click selects the row and opens
// its menu; "Rename" edits the title in place. Calendars and account
// headers are dragged with private types accepted only from this outline;
// plain text from elsewhere drops onto a calendar row's middle. The view
// does not scroll itself: it asks for the height of all its shown rows, and
// the sidebar's part around it scrolls when the window is shorter, so one
// scroll bar serves the list. Main thread.
class CalendarOutlineView : public QTreeView {
    Q_OBJECT
public:
    explicit CalendarOutlineView(QWidget* parent = nullptr);

    void setList(CalendarOutlineList list);
    void setTheme(const AppTheme& theme);
    CalendarOutlineModel* outlineModel() const { return m_model; }
    CalendarOutlineDelegate* outlineDelegate() const { return m_delegate; }

    // The row's context menu (null for headers and rows without one); the
    // caller owns it.
    QMenu* menuFor(const QModelIndex& index);
    void beginRename(const QString& nodeID);
    QModelIndex indexForNode(const QString& nodeID) const;
    QRect rectForNode(const QString& nodeID) const;

    // The drop the pointer at `position` (viewport coordinates) proposes.
    CalendarOutlineDrop::Proposal proposalAt(const QPoint& position) const;
    // What dropping `mime` at `position` would do, and doing it.
    CalendarOutlineDrop::Target dropTarget(const QMimeData& mime, bool fromOutline,
                                           const QPoint& position) const;
    bool performDrop(const QMimeData& mime, bool fromOutline, const QPoint& position);
    // Shows the insertion line of a drop target, as during a drag.
    void showInsertionLine(const CalendarOutlineDrop::Target& target);

    bool isHoveringAddButton(const QModelIndex& header) const;
    bool isEditing(const QModelIndex& index) const;

    // The height of every shown row (headers and the rows of expanded groups).
    int contentHeight() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A header's add button shows its tool tip; nothing else in the outline has one.
    bool viewportEvent(QEvent* event) override;
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    void reportExpansion(const QModelIndex& index, bool expanded);
    void applyExpansion();
    void toggleSelected();
    void acceptDrag(QDragMoveEvent* event);
    int insertionLineY() const;

    CalendarOutlineModel* m_model = nullptr;
    CalendarOutlineDelegate* m_delegate = nullptr;
    bool m_applying = false;
    bool m_didDrag = false;
    QPersistentModelIndex m_pressedHeader;
    QPersistentModelIndex m_pressed;
    QPoint m_hoverPosition{-1, -1};
    CalendarOutlineDrop::Target m_line;
};

}  // namespace orvu
