#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QScrollArea>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/ViewData/FocusTaskMerge.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

class QMenu;

namespace orvu {

class Calendar;
class GridPainter;
class GridStyle;
class UserDefaults;

// The all-day events of one day that its column had no room for, in a
// vertically scrolling list for a popover: one full pill per event, in the
// given order, then one AllDayTaskPill per task of the day, 280 points
// wide, at most 360 points high (scrolling beyond).
// Each row is a widget of its own: the host attaches to an event row what a
// click does (attachRow, typically an event popover controller) and builds
// its context menu (menu). An event that is a focus block serving a task
// (focusTasks) acts as that task: its pill names the task with a tick box,
// the tick toggles the task, a click opens the task's card, a right-click
// the focus-task menu. A task row's tick toggles it, a click opens its card,
// a right-click its menu. Rows are held by QPointer; the list keeps no other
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
        // The focus blocks among `events` that serve a task, by event id.
        std::map<QString, FocusTaskMerge::Item> focusTasks;
        // Listed after the events.
        QList<TaskChip> taskChips;
        // For the task rows' pills.
        std::shared_ptr<UserDefaults> defaults;
        AppTheme theme = AppTheme::fallback();
        TimeDisplayMode timeMode = TimeDisplayMode::system;
        GregorianCalendar calendar = GregorianCalendar::current();
    };
    struct Hooks {
        // Called once for each row as it is made.
        std::function<void(QWidget* row, const CalendarRenderEvent& event)> attachRow;
        // The menu of a row's event; null for none. The list deletes it once closed.
        std::function<QMenu*(const CalendarRenderEvent& event, QWidget* row)> menu;
        // A task row: its tick, a click elsewhere on it, its menu (null for none).
        std::function<void(const TaskChip& chip)> toggleTask;
        std::function<void(const TaskChip& chip, QWidget* row)> openTask;
        std::function<QMenu*(const TaskChip& chip, QWidget* row)> taskMenu;
        // A focus block's row, as its task.
        std::function<void(const FocusTaskMerge::Item& item)> toggleFocusTask;
        std::function<void(const FocusTaskMerge::Item& item, const CalendarRenderEvent& block, QWidget* row)>
            openFocusTask;
        std::function<QMenu*(const FocusTaskMerge::Item& item, QWidget* row)> focusMenu;
    };

    AllDayOverflowList(Inputs inputs, Hooks hooks, QWidget* parent = nullptr);
    ~AllDayOverflowList() override;

    // "12 more all-day events".
    static QString accessibleText(qsizetype count);

    // Events first, then tasks.
    qsizetype rowCount() const { return m_rows.size(); }
    // The row of the i-th event, then of the tasks; null out of range or when gone.
    QWidget* row(qsizetype index) const;
    // The row of a task, by the chip's position in `taskChips`.
    QWidget* taskRow(qsizetype index) const { return row(m_inputs.events.size() + index); }
    const QList<CalendarRenderEvent>& events() const { return m_inputs.events; }
    // The pill an event row draws (its frame at the row's origin); none out of range.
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
