/*
 * Builds the assistant's picture of a stored task together with its list, and writes that picture
 * as JSON. The due instant is reduced to year, month and day on the way in, so the JSON carries a
 * plain date, while the completion time stays an instant.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantTaskEntity.h"

#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"

namespace orvu {

AssistantTaskEntity AssistantTaskEntity::from(const TaskItem& task, const TaskList& list,
                                              const GregorianCalendar& calendar) {
    AssistantTaskEntity entity;
    // The id is made from the list passed in, not only from the task, so a list that does not hold
    // the task would give an id that names another one.
    entity.id = TaskItem::makeID(task.googleID(), list.googleID(), list.accountEmail());
    entity.title = task.title();
    entity.note = task.notes();
    if (const auto due = task.due()) {
        // The stored instant is first moved to the matching local day; splitting it directly in
        // the calendar could give the day before west of UTC.
        const Date day = TaskDueLabel::localDay(*due, calendar);
        const DateComponents parts = calendar.components(
            CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, day);
        entity.dueDate = Day{parts.year.value_or(0), parts.month.value_or(0), parts.day.value_or(0)};
    }
    entity.isCompleted = task.isCompleted();
    entity.completionDate = task.completedAt();
    entity.list = AssistantTaskListEntity::from(list);
    return entity;
}

json::Value AssistantTaskEntity::toJson() const {
    json::Value object = json::Value::object();
    if (completionDate) object["completionDate"] = completionDate->iso8601().toStdString();
    // Zero padding keeps the width fixed: 3 March 2025 becomes "2025-03-03".
    if (dueDate)
        object["dueDate"] = QStringLiteral("%1-%2-%3")
                                .arg(dueDate->year, 4, 10, QLatin1Char('0'))
                                .arg(dueDate->month, 2, 10, QLatin1Char('0'))
                                .arg(dueDate->day, 2, 10, QLatin1Char('0'))
                                .toStdString();
    object["id"] = id.toStdString();
    object["isCompleted"] = isCompleted;
    object["list"] = list.toJson();
    if (note) object["note"] = note->toStdString();
    object["title"] = title.toStdString();
    return object;
}

}  // namespace orvu
