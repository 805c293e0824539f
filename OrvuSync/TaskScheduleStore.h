#pragma once

#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class ModelContext;
class TaskItem;
class TaskSchedule;

// The time of day and length at which the user placed a task on its due day,
// kept in one TaskSchedule row per task (found by TaskSchedule::makeID of the
// task's Google id, list and account). Only the hour and minute of a stored
// start matter: the day always comes from the task's due date, so a placed
// task follows its due date and keeps its time of day.
//
// Every operation works in the context it is given, on that context's
// thread, and keeps no state. A failed fetch reads as "no row"; only
// setSchedule throws, when its save fails.
class TaskScheduleStore {
public:
    // The interval a placed task covers; `end` is at least a minute after `start`.
    struct Placement {
        Date start;
        Date end;
        bool operator==(const Placement&) const = default;
    };

    TaskScheduleStore() = delete;

    // The task's interval on its due day (TaskDueLabel::localDay in
    // `calendar`) at the schedule's hour and minute in `calendar`, lasting
    // the schedule's minutes (at least one). Absent without a due date,
    // without a schedule or a scheduled start, or when the calendar cannot
    // form that wall-clock time.
    static std::optional<Placement> placement(const TaskItem& task, const TaskSchedule* schedule,
                                              const GregorianCalendar& calendar);
    // The same for a caller that already holds the task's local due day.
    static std::optional<Placement> placement(Date dueDay, const TaskSchedule& schedule,
                                              const GregorianCalendar& calendar);

    // The task's row; when several share its identifier, the most recently
    // updated one. Null when there is none or the fetch fails.
    static std::shared_ptr<TaskSchedule> schedule(const TaskItem& task, ModelContext& context);

    // Creates or updates the task's row with `start`, `durationMinutes`
    // (raised to 1 when below) and `now` as its update time, saves, and
    // returns the row. When the save fails, every unsaved change of the
    // context is dropped (so no later save writes the refused row) and the
    // error is thrown: the caller tells the user nothing was stored. Only
    // the hour and minute of `start` count (see above): a caller moving the
    // task to another day changes its due date too.
    static std::shared_ptr<TaskSchedule> setSchedule(const TaskItem& task, Date start, qint64 durationMinutes,
                                                     ModelContext& context, Date now);
};

}  // namespace orvu
