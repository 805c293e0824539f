#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuUI/Grid/GridMonthWeekInputs.h"
#include "OrvuUI/Grid/GridScene.h"
#include "OrvuUI/Layout/LayoutMirror.h"
#include "orvu_Calendar/Grids/GridClickCounter.h"
#include "orvu_Calendar/Grids/MonthTarget.h"
#include "orvu_Calendar/ViewData/MonthDayRefs.h"

class QMimeData;

namespace orvu {

class GridPainter;
class GridStyle;
class MonthGridController;

// One accessibility child of a month week row: a labelled rectangle (row
// coordinates) that presses its target as one click. Kept by key between
// rebuilds, so an element that is built again is the same object.
struct MonthAccessibleElement {
    QString key;
    QString label;
    QRectF localRect;
    MonthTarget target;
    unsigned accessibleID = 0;  // its registered accessibility interface, once asked for

    MonthAccessibleElement() = default;
    MonthAccessibleElement(const MonthAccessibleElement&) = delete;
    MonthAccessibleElement& operator=(const MonthAccessibleElement&) = delete;
    ~MonthAccessibleElement();
};

// One week of the month grid: a retained scene of its seven day cells
// (GridMonthBuilder), painted from the cache, and the turning of presses,
// drags, drops, context menus, tool tips and accessibility presses into
// MonthTarget values handed to the controller, which decides what they do.
//
// A click is delivered only when the release lands on the target the press
// hit, with the count of clicks at that release. Moving 4 points or more
// cancels the click; for an unticked event whose timing the day allows to
// change it starts a drag carrying the event's render id as plain text,
// marked as the grid's own with the pressed cell's day (GridDragPayload).
// A row takes only drags whose text names an event the grid may move: the
// column under the drag is marked as drop target and only the old and new
// columns are repainted. Other text is refused, and a drop that moves
// nothing is ignored, so the drag's source keeps what it dragged.
//
// Under a right-to-left layout the row is mirrored by mirror() (the first
// day on the right): the scene, target(), rect() and the accessible
// elements' rectangles stay logical, pointer events reach the handlers at
// their logical positions, and shownRect() places a logical rectangle
// where the row shows it.
//
// The scene is rebuilt only when the inputs differ, the style is another
// object, the width changes or the drop column changes. Main thread only;
// the controller is held by QPointer.
class MonthWeekRowView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kDragDistance = 4;
    static constexpr double kTickOutset = 2;
    static constexpr double kLocationSquare = 24;

    // Runs a drag of `data` (taken) showing `image`; the default runs a QDrag.
    using DragStarter = std::function<void(QMimeData* data, const QImage& image, QPoint hotSpot)>;

    explicit MonthWeekRowView(QWidget* parent = nullptr);
    ~MonthWeekRowView() override;

    void setController(MonthGridController* controller);
    MonthGridController* controller() const;
    void setWeekIndex(int week) { m_weekIndex = week; }
    int weekIndex() const { return m_weekIndex; }
    void setRefs(QList<MonthDayRefs> refs) { m_refs = std::move(refs); }
    const QList<MonthDayRefs>& refs() const { return m_refs; }
    void rebuildFocusIDs();
    void setDragStarter(DragStarter starter) { m_dragStarter = std::move(starter); }

    // Adopts new inputs, style and painter; rebuilds only when they change
    // what is drawn.
    void updateRow(GridMonthWeekInputs inputs, std::shared_ptr<const GridStyle> style,
                   std::shared_ptr<GridPainter> painter);

    const GridMonthWeekInputs& inputs() const { return m_inputs; }
    const GridScene& scene() const { return m_scene; }
    std::optional<int> dropColumn() const { return m_dropColumn; }
    int sceneBuilds() const { return m_sceneBuilds; }
    // The rectangles the last drop-column change repainted.
    const QList<QRect>& lastDropRepaint() const { return m_lastDropRepaint; }
    const QList<std::shared_ptr<MonthAccessibleElement>>& accessibleElements() const { return m_axOrder; }
    int accessibilityLayoutChanges() const { return m_axLayoutChanges; }

    // Between the logical scene and the row as shown.
    LayoutMirror mirror() const { return LayoutMirror(width(), layoutDirection()); }
    QRectF shownRect(const QRectF& logical) const { return mirror().rect(logical); }

    // The hit test, in logical row coordinates.
    std::optional<MonthTarget> target(QPointF point) const;
    // The event `id` among the column's events; null outside the row.
    const CalendarRenderEvent* event(int column, const QString& id) const;
    // The frame of the target's element (the symbol's square for a working
    // location); none when it is not drawn.
    std::optional<QRectF> rect(const MonthTarget& target) const;
    // The target that shows the event in this row: its row, else the day's
    // working-location symbol.
    std::optional<MonthTarget> target(const QString& eventID) const;
    QString toolTip(QPointF point) const;

    // The day column at x among `dayCount` columns of `width`; none
    // outside, for no days, no width or an x that is not finite.
    static std::optional<int> columnAt(double x, int dayCount, double width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The event as the handlers take it, at its logical position.
    bool logicalEvent(QEvent* event);

    struct Pressed {
        QPointF point;
        MonthTarget target;
        quint64 timestamp = 0;  // the press's input time
    };

    void rebuildAll();
    void rebuildScene();
    void rebuildAccessibility();
    void setDropColumn(std::optional<int> column);
    std::optional<int> dropColumnAt(QPointF point) const;
    const GridElement* element(const MonthTarget& target) const;
    std::optional<QRectF> tickRect(const GridElement& element) const;
    std::optional<QRectF> workingLocationRect(const GridElement& element) const;
    std::optional<int> elementColumn(const GridElement& element) const;
    void startDrag(const GridElement& element, Date pressedDay);
    // Whether `data`'s text names an event the controller may move.
    bool carriesMovableEvent(const QMimeData* data);

    QPointer<MonthGridController> m_controller;
    int m_weekIndex = 0;
    QList<MonthDayRefs> m_refs;
    GridMonthWeekInputs m_inputs;
    std::shared_ptr<const GridStyle> m_style;
    std::shared_ptr<GridPainter> m_painter;
    GridScene m_scene;
    QSet<QString> m_focusIDs;
    std::optional<int> m_dropColumn;
    // The text of the drag over the row and whether it names a movable event.
    std::optional<QString> m_dragText;
    bool m_dragCarriesEvent = false;
    std::optional<Pressed> m_pressed;
    GridClickCounter m_clicks;
    DragStarter m_dragStarter;
    QHash<QString, std::shared_ptr<MonthAccessibleElement>> m_axElements;
    QList<std::shared_ptr<MonthAccessibleElement>> m_axOrder;
    int m_axLayoutChanges = 0;
    int m_sceneBuilds = 0;
    QList<QRect> m_lastDropRepaint;
};

}  // namespace orvu
