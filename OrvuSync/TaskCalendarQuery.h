#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <map>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/TaskScheduleStore.h"

namespace orvu {

class ModelContext;
class UserDefaults;

// One task shown on the calendar: an all-day chip on its day, or a timed
// block when the user placed it at a time of day. Identified by `id`, the
// task's store identifier. A plain value; equal when every field is.
struct TaskCalendarChip {
    QString id;
    QString googleID;
    QString listGoogleID;
    QString accountEmail;
    QString title;  // as stored, possibly empty
    bool isCompleted = false;
    std::optional<TaskScheduleStore::Placement> placement;  // absent for an all-day chip

    bool operator==(const TaskCalendarChip&) const = default;
};

// The chips of a range of days, keyed by the start of each day in the
// caller's calendar.
using TaskChipsByDay = std::map<Date, QList<TaskCalendarChip>>;

// Which stored Google tasks appear on which day of the calendar.
//
// Reads only, in the context it is given and on that context's thread, so a
// loader may run it on a private context beside the sync engine's writes.
// Never throws: a failed read yields fewer chips (logged).
class TaskCalendarQuery {
public:
    TaskCalendarQuery() = delete;

    // The chips of the days from the day of `from` up to `to` (exclusive;
    // callers pass the start of the day after the last one shown), in
    // `calendar`'s time zone, as the defaults "tasksShowInCalendar" (absent
    // means shown), "tasksRollOverOverdue" and "tasksCompletedVisibility" ask.
    //
    // A task sits on its local due day, or at its placement when it has a
    // schedule; with roll-over on, an open unplaced task due before today
    // sits on today, which the range must hold. Deleted and hidden tasks,
    // tasks of a list that does not show its tasks and tasks without a due
    // date never appear. Within a day, chips run by due date, then by title
    // in the localized standard order, so rolled-over tasks come first.
    //
    // Tasks due around the range and overdue open tasks are read separately,
    // each bounded at `kMaxTasksPerRead` rows, so old open tasks can never
    // push a task due in the range out of the result.
    static TaskChipsByDay chipsByDay(Date from, Date to, ModelContext& context,
                                     const GregorianCalendar& calendar, const UserDefaults& defaults,
                                     Date now);

    static constexpr qint64 kMaxTasksPerRead = 1000;
};

}  // namespace orvu
