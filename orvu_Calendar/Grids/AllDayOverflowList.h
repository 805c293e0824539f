#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QScrollArea>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuUI/Grid/GridElement.h"
#include "orvu_Calendar/Grids/CalendarRenderEvent.h"

class QMenu;

namespace orvu {

class Calendar;
class GridPainter;
class GridStyle;

// The all-day events of one day that its column had no room for, in a
// vertically scrolling list for a popover: one full pill per event, in the
// given order, 280 points wide, at most 360 points high (scrolling beyond).
// Each row is a widget of its own: the host attaches to it what a click
// does (attachRow, typically an event popover controller) and builds its
// context menu (menu). Rows are held by QPointer; the list keeps no other
// state. Main thread only.
class AllDayOverflowList : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kWidth = 280;
    static constexpr int kMaxHeight = 360;
    static constexpr int kPadding = 8;
    static constexpr int kSpacing = 4;

    struct Inputs {
        QList<CalendarRenderEvent> events;
        std::vector<std::shared_ptr<Calendar>> calendars;
        QStringList accountEmails;
        std::shared_ptr<const GridStyle> style;
    };
    struct Hooks {
        // Called once for each row as it is made.
        std::function<void(QWidget* row, const CalendarRenderEvent& event)> attachRow;
        // The menu of a row's event; null for none. The list deletes it once closed.
        std::function<QMenu*(const CalendarRenderEvent& event, QWidget* row)> menu;
    };

    AllDayOverflowList(Inputs inputs, Hooks hooks, QWidget* parent = nullptr);
    ~AllDayOverflowList() override;

    // "12 more all-day events".
    static QString accessibleText(qsizetype count);

    qsizetype rowCount() const { return m_rows.size(); }
    // The row of the i-th event; null out of range or when gone.
    QWidget* row(qsizetype index) const;
    const QList<CalendarRenderEvent>& events() const { return m_inputs.events; }
    // The pill a row draws (its frame at the row's origin); none out of range.
    std::optional<GridElement> pill(qsizetype index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    Inputs m_inputs;
    Hooks m_hooks;
    std::shared_ptr<GridPainter> m_painter;
    QList<QPointer<QWidget>> m_rows;
    QList<GridElement> m_pills;
};

}  // namespace orvu
