#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Grids/MonthMoreEventRow.h"
#include "orvu_Calendar/ViewData/MonthDayRefs.h"

class QMenu;
class QScrollArea;

namespace orvu {

class Calendar;
class UserDefaults;

// Every event and task of one month day, the content of the popover the
// overflow label opens: a header with the date over a scrolling list, the
// day's events in their given order and then its tasks, nothing re-sorted.
// The list is at most kMaxScrollHeight high, its height computed from the
// counts; rows are built only as they scroll into view.
//
// An event row (MonthMoreEventRow) shows the event's leading symbol, its
// badge and, at its end, its time; it opens its event (`onOpenEvent`) and
// has the event menu. A focus block serving a task acts as that task: its
// toggle completes the task, a click opens the task (`openFocusTask`), a
// context click asks for the focus-task menu. A task row is the all-day
// task pill, which opens its task (`openTask`) and has its menu, as in the
// week's all-day overflow list. A finished event of today fades while
// "dimPastEvents" is on; an accepted event of a calendar the user cannot
// edit is drawn free. Main thread only.
class MonthMoreList : public QWidget {
    Q_OBJECT

public:
    static constexpr double kWidth = 240;
    static constexpr double kPadding = 12;
    static constexpr double kSpacing = 2;
    static constexpr double kMaxScrollHeight = 400;
    static constexpr double kPastOpacity = 0.55;

    struct Inputs {
        MonthDayRefs day;
        TimeDisplayMode timeMode = TimeDisplayMode::twentyFourHour;
        QStringList accountEmails;
        QHash<QString, QColor> calendarColors;
        std::vector<std::shared_ptr<Calendar>> calendars;
        QSet<QString> blockedEventIDs;
        double eventRowHeight = 20;
        Date now;
        AppTheme theme = AppTheme::fallback();
        GregorianCalendar calendar = GregorianCalendar::current();
    };
    // Menus are parented to the row that asks; the row deletes them once closed.
    struct Callbacks {
        std::function<void(const QString& eventID)> onOpenEvent;
        std::function<QMenu*(const QString& eventID, QWidget* parent)> eventMenu;
        std::function<void(const TaskChip& chip)> onToggleTaskChip;
        std::function<void(const TaskChip& chip, QWidget* row)> openTask;
        std::function<QMenu*(const TaskChip& chip, QWidget* row)> taskMenu;
        std::function<void(const FocusTaskMerge::Item& item)> onToggleFocusTask;
        std::function<void(const FocusTaskMerge::Item& item, const CalendarRenderEvent& block, QWidget* row)>
            openFocusTask;
        std::function<QMenu*(const FocusTaskMerge::Item& item, QWidget* row)> focusTaskMenu;
        std::shared_ptr<UserDefaults> defaults;  // "dimPastEvents", the task tints
    };

    MonthMoreList(Inputs inputs, Callbacks callbacks, QWidget* parent = nullptr);
    ~MonthMoreList() override;

    // The height of the scrolling part for that many rows.
    static double scrollHeight(qsizetype rows, double eventRowHeight);
    // How many rows exist so far.
    int builtRows() const;
    QScrollArea* scrollArea() const { return m_scroll; }
    // The time text of an event row: empty for all-day rows and the middle days of a long event.
    static QString timeText(const CalendarRenderEvent& event, Date day, const GregorianCalendar& calendar,
                            TimeDisplayMode mode);
    // Whether the row of `event` fades: today's list, "dimPastEvents" on, the event over.
    static bool fades(const CalendarRenderEvent& event, Date day, Date now, bool dimsPastEvents,
                      const GregorianCalendar& calendar);

    // The state an event row is drawn in: an accepted event of a calendar
    // the user cannot edit is drawn free.
    static TileState rowState(const CalendarRenderEvent& event, const QStringList& accountEmails,
                              const std::vector<std::shared_ptr<Calendar>>& calendars);

    // What the row of `event` draws: its colours, symbols, title and time;
    // `item` is the task a focus block serves (null for none).
    static MonthMoreEventRow::Look rowLook(const CalendarRenderEvent& event, const FocusTaskMerge::Item* item,
                                           const Inputs& inputs, const UserDefaults* defaults);

    QSize sizeHint() const override;

private:
    void buildVisibleRows();
    QWidget* makeRow(qsizetype index);

    Inputs m_inputs;
    Callbacks m_callbacks;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_rowsHost = nullptr;
    std::vector<QWidget*> m_rows;
};

}  // namespace orvu
