#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduleRequest.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

class Clock;
class ModelContext;
class UserDefaults;

// The rows of the right sidebar's tasks widget: a snapshot of the listed
// tasks that reload() rebuilds from the store in one pass, with everything a
// row's actions need (its chip and placement, its next focus block, the
// focus blocks of the day it is placed on), so drawing and acting on a row
// never reads the store.
//
// A reload reads the task lists once, the tasks once (at most kTaskLimit:
// hidden lists, deleted and hidden tasks, and undated tasks when
// "tasksShowUndated" is false are left out by the query itself, dated tasks
// come first by due day and title, then undated ones, so tasks due soon are
// always read), the schedules of those tasks once, the focus links once, and
// the focus blocks once when a listed task has a link. A failed read throws
// and leaves the rows and `now` as they were. Main thread, with the main
// context.
class TasksWidgetModel {
public:
    static constexpr qint64 kTaskLimit = 200;

    struct TaskRow {
        QString id;
        QString googleID;
        QString listGoogleID;
        QString accountEmail;
        QString title;
        std::optional<Date> due;  // as stored: 00:00 UTC of the due day
        bool isCompleted = false;
        TaskChip chip;
        // The first focus block of an open task that ends after the reload's time.
        std::optional<FocusScheduleRequest::Existing> nextBlock;
        // Event ids of the task's focus blocks on the day it is placed on.
        QStringList focusDayBlockIDs;

        bool operator==(const TaskRow& other) const {
            return id == other.id && googleID == other.googleID && listGoogleID == other.listGoogleID &&
                   accountEmail == other.accountEmail && title == other.title && due == other.due &&
                   isCompleted == other.isCompleted && chip == other.chip && nextBlock == other.nextBlock &&
                   focusDayBlockIDs == other.focusDayBlockIDs;
        }
    };

    struct Dependencies {
        std::shared_ptr<Clock> clock;  // "now" (the demo clock in demo mode)
        std::shared_ptr<UserDefaults> defaults;
        GregorianCalendar calendar = GregorianCalendar::current();
        // The signed-in accounts, whose calendars' focus blocks count.
        std::function<QSet<QString>()> connectedAccounts;
    };

    explicit TasksWidgetModel(Dependencies dependencies);

    void setContext(std::shared_ptr<ModelContext> context) { m_context = std::move(context); }
    const std::shared_ptr<ModelContext>& context() const { return m_context; }
    const GregorianCalendar& calendar() const { return m_dependencies.calendar; }

    // Replaces the rows and `now`; without a context the rows are empty.
    // Throws when the store cannot be read; nothing changes then.
    void reload();

    // Dated rows in due order, then undated rows by title (case ignored).
    const std::vector<TaskRow>& rows() const { return m_rows; }
    // The time the last reload took; every day computation of the widget uses it.
    Date now() const { return m_now; }

    // The first whole or half hour strictly after `date`: 10:00 and 10:29
    // give 10:30, 10:30 and 10:59 give 11:00.
    static Date nextHalfHour(Date date, const GregorianCalendar& calendar);

private:
    Dependencies m_dependencies;
    std::shared_ptr<ModelContext> m_context;
    std::vector<TaskRow> m_rows;
    Date m_now;
};

}  // namespace orvu
