#pragma once

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/MonthCellBuilder.h"
#include "orvu_Calendar/ViewData/TaskChipLoad.h"
#include "orvu_Calendar/ViewData/TaskChipLoader.h"

namespace orvu {

class Calendar;
class Clock;
class Event;
class EventActionHandler;
class EventClipboard;
class CalendarSelectionMenuState;
class ModelContext;
class MonthGridController;
struct MonthGridContext;
class MonthWeekdayHeaderView;
class MonthWeekRowView;
class PopoverRegistry;
class SelectedEventMenuPublisher;
class TaskChipActions;
class UserDefaults;

// The main window's month mode: the weekday names over the endless strip of
// week rows, every row's days built from the month query's render data, the
// task chips and the focus blocks of the months around the one in view. One
// MonthGridController serves every row for the view's life.
//
// A click on a day selects it; an event shown, inspected or edited from the
// grid becomes the selected event, which the window's selected-event
// commands act on while the view is shown and the main menu is told of as
// "month". "orvu.focusEventInCalendar" for a loaded focus block shows that
// block in the inspector while the inspector edits. Selecting a date
// outside the six rows in view, or asking for today, scrolls to that month;
// the month in view is reported so the window's query follows it. "weekStartDay" (0:
// the system's first weekday, else clamped to 1 ... 7) orders the columns;
// "showWeekNumbers" and "dimPastEvents" are read at each build.
//
// Main thread only.
class MonthView : public QWidget {
    Q_OBJECT

public:
    struct Environment {
        std::shared_ptr<Clock> clock;  // "now": the demo clock in demo mode
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notifications = nullptr;  // the default centre when null
        EventActionHandler* actions = nullptr;
        EventClipboard* clipboard = nullptr;
        // The name the user gave an account, else its address (absent: the address).
        std::function<QString(const QString& account)> accountDisplayName;
        std::shared_ptr<ModelContext> modelContext;
        std::shared_ptr<TaskChipActions> taskActions;
        std::function<void(TaskChipLoader::Request, std::function<void(TaskChipLoad)>)> loadTaskChips;
        // What a load like a request gave before (the loader's kept
        // results), drawn until the view's own load answers; may be absent.
        std::function<std::optional<TaskChipLoad>(const TaskChipLoader::Request&)> keptTaskChips;
        PopoverRegistry* popovers = nullptr;
        CalendarSelectionMenuState* menuRegistry = nullptr;  // the shared registry when null
        AppTheme theme = AppTheme::fallback();
        double displayScale = 1;
        GregorianCalendar calendar = GregorianCalendar::current();
    };

    MonthView(Environment environment, Date selectedDate, QWidget* parent = nullptr);
    ~MonthView() override;

    // The month query's result and the loader's revision.
    void setRenderData(std::shared_ptr<const CalendarRenderData> data, quint64 revision = 0);
    void setCalendars(std::vector<std::shared_ptr<Calendar>> calendars, QStringList accountEmails);
    void setSelectedDate(Date date);
    Date selectedDate() const { return m_selectedDate; }
    void setTodayFlashToken(const QUuid& token);
    void scrollToToday();
    // Brings the first week of `date`'s month to the top of the grid: the
    // window's paging (its scroll target). Dropped before the grid's first
    // layout, as the grid drops every early request.
    void scrollToMonth(Date date);

    // The chip load of the months around `month` (the one at the top of
    // the grid) for `accounts` at `now`.
    static TaskChipLoader::Request taskChipRequest(Date month, const GregorianCalendar& calendar,
                                                   const QStringList& accounts, Date now);

    MonthGridController& controller() const { return *m_controller; }
    ContinuousMonthGrid* grid() const { return m_grid; }
    MonthWeekdayHeaderView* header() const { return m_header; }
    const std::optional<QString>& selectedEventID() const { return m_selectedEventID; }
    int weekStart() const;
    // How many chip loads have started; a load is applied only while it is the newest.
    quint64 taskChipsGeneration() const { return m_taskChipsGeneration; }
    // The newest chip load has not answered yet.
    bool isLoadingTaskChips() const { return m_appliedGeneration != m_taskChipsGeneration; }
    const MonthCellBuilder::Sources& sources() const { return m_sources; }

Q_SIGNALS:
    void selectedDateChanged(Date date);
    void selectedEventIDChanged();
    void scrollMonthChanged(Date month);
    void scrollMonthCleared();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void makeGrid();
    void fillRow(MonthWeekRowView& row, const ContinuousMonthGrid::RowRequest& request);
    MonthCellBuilder::CellContext cellContext() const;
    MonthGridContext gridContext() const;
    void refresh();
    void reloadTaskChips();
    // Shows `load`'s chips and focus blocks unless they are those shown.
    void applyTaskChips(TaskChipLoad load);
    void revealSelectedDate();
    void observeCommands();
    std::shared_ptr<Event> resolveSelectedEvent() const;
    void setSelectedEventID(std::optional<QString> eventID);
    void publishContent();
    void inspectFocusBlock(const Notification& notification);
    Date now() const;
    QStringList weekdaySymbols() const;

    Environment m_env;
    NotificationCenter* m_notifications = nullptr;
    MonthGridController* m_controller = nullptr;
    MonthWeekdayHeaderView* m_header = nullptr;
    QPointer<ContinuousMonthGrid> m_grid;
    Date m_selectedDate;
    std::optional<int> m_topWeek;
    std::optional<Date> m_topMonth;
    int m_gridWeekStart = 0;
    std::vector<std::shared_ptr<Calendar>> m_calendars;
    QStringList m_accountEmails;
    MonthCellBuilder::Sources m_sources;
    quint64 m_taskChipsGeneration = 0;
    quint64 m_appliedGeneration = 0;
    std::optional<QString> m_selectedEventID;
    quint64 m_revision = 0;
    SelectedEventMenuPublisher* m_publisher = nullptr;
    QUuid m_todayToken;
    std::vector<NotificationCenter::Token> m_commandTokens;
    std::vector<NotificationCenter::Token> m_observers;
};

}  // namespace orvu
