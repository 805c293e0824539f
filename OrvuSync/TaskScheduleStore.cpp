#include "OrvuSync/TaskScheduleStore.h"

#include <QtCore/QLoggingCategory>
#include <algorithm>
#include <exception>

#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/RollingBack.h"

namespace orvu {

namespace {

const QLoggingCategory& lcTasks() {
    return log::category("Sync");
}

}  // namespace

std::optional<TaskScheduleStore::Placement> TaskScheduleStore::placement(const TaskItem& task,
                                                                         const TaskSchedule* schedule,
                                                                         const GregorianCalendar& calendar) {
    const std::optional<Date> due = task.due();
    if (!due || !schedule) return std::nullopt;
    return placement(TaskDueLabel::localDay(*due, calendar), *schedule, calendar);
}

std::optional<TaskScheduleStore::Placement> TaskScheduleStore::placement(Date dueDay,
                                                                         const TaskSchedule& schedule,
                                                                         const GregorianCalendar& calendar) {
    const std::optional<Date> scheduledStart = schedule.scheduledStart();
    if (!scheduledStart) return std::nullopt;
    const DateComponents day = calendar.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, dueDay);
    const DateComponents time =
        calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, *scheduledStart);
    DateComponents wanted;
    wanted.year = day.year;
    wanted.month = day.month;
    wanted.day = day.day;
    wanted.hour = time.hour;
    wanted.minute = time.minute;
    wanted.second = 0;
    const std::optional<Date> start = calendar.date(wanted);
    if (!start) return std::nullopt;
    const qint64 minutes = std::max<qint64>(schedule.durationMinutes(), 1);
    return Placement{*start, start->addingSeconds(static_cast<double>(minutes) * 60.0)};
}

std::shared_ptr<TaskSchedule> TaskScheduleStore::schedule(const TaskItem& task, ModelContext& context) {
    try {
        const auto rows = context.fetch<TaskSchedule>(TaskSchedule::lookupDescriptor(
            TaskSchedule::makeID(task.googleID(), task.taskListGoogleID(), task.accountEmail())));
        if (!rows.empty()) return rows.front();
    } catch (const std::exception& error) {
        qCWarning(lcTasks()) << "A task schedule could not be read:" << error.what();
    }
    return nullptr;
}

std::shared_ptr<TaskSchedule> TaskScheduleStore::setSchedule(const TaskItem& task, Date start,
                                                             qint64 durationMinutes, ModelContext& context,
                                                             Date now) {
    const qint64 minutes = std::max<qint64>(durationMinutes, 1);
    try {
        return rollingBackOnFailure(context, [&] {
            std::shared_ptr<TaskSchedule> row = schedule(task, context);
            if (row) {
                row->setScheduledStart(start);
                row->setDurationMinutes(minutes);
                row->setUpdatedAt(now);
            } else {
                row = std::make_shared<TaskSchedule>(task.accountEmail(), task.taskListGoogleID(),
                                                     task.googleID(), start, minutes, now);
                context.insert(row);
            }
            context.save();
            return row;
        });
    } catch (const std::exception& error) {
        qCWarning(lcTasks()) << "A task schedule could not be saved:" << error.what();
        throw;
    }
}

}  // namespace orvu
