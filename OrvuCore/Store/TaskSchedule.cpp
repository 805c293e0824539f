#include "OrvuCore/Store/TaskSchedule.h"

#include <algorithm>

#include "OrvuCore/Store/StoreKeys.h"

namespace orvu {

const EntitySchema& TaskSchedule::entitySchema() {
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("TaskSchedule");
        s.fields = {
            {.name = "scheduleID", .type = FieldType::Text, .defaultValue = QString()},
            {.name = "accountEmail", .type = FieldType::Text, .defaultValue = QString()},
            {.name = "taskListGoogleID", .type = FieldType::Text, .defaultValue = QString()},
            {.name = "taskGoogleID", .type = FieldType::Text, .defaultValue = QString()},
            {.name = "scheduledStart", .type = FieldType::Date, .optional = true},
            {.name = "durationMinutes", .type = FieldType::Integer, .defaultValue = kDefaultDurationMinutes},
            {.name = "updatedAt", .type = FieldType::Date, .optional = true},
        };
        // A task's schedule is found by its key.
        s.compoundIndexes = {{QStringLiteral("scheduleID")}};
        s.makeRecord = &makeRestoredRecord<TaskSchedule>;
        return s;
    }();
    return schema;
}

TaskSchedule::TaskSchedule(Restoring) : PersistentModel(entitySchema()) {}

TaskSchedule::TaskSchedule(const QString& accountEmail, const QString& taskListGoogleID,
                           const QString& taskGoogleID, std::optional<Date> scheduledStart,
                           qint64 durationMinutes, std::optional<Date> updatedAt)
    : PersistentModel(entitySchema()) {
    setScheduleID(makeID(taskGoogleID, taskListGoogleID, accountEmail));
    setAccountEmail(accountEmail);
    setTaskListGoogleID(taskListGoogleID);
    setTaskGoogleID(taskGoogleID);
    setScheduledStart(scheduledStart);
    setDurationMinutes(durationMinutes);
    setUpdatedAt(updatedAt);
}

QString TaskSchedule::makeID(const QString& taskGoogleID, const QString& taskListGoogleID,
                             const QString& accountEmail) {
    return StoreKeys::base64Parts(QStringLiteral("tasks.schedule."),
                                  {taskGoogleID, taskListGoogleID, accountEmail});
}

FetchDescriptor TaskSchedule::lookupDescriptor(const QString& scheduleID) {
    FetchDescriptor descriptor;
    descriptor.predicate = Predicate::field(QStringLiteral("scheduleID")) == scheduleID;
    descriptor.sortBy = {SortDescriptor::reverse(QStringLiteral("updatedAt")),
                         SortDescriptor::reverse(QStringLiteral("scheduledStart")),
                         SortDescriptor::reverse(QStringLiteral("durationMinutes"))};
    descriptor.fetchLimit = 1;
    return descriptor;
}

std::optional<Date> TaskSchedule::scheduledEnd() const {
    const std::optional<Date> start = scheduledStart();
    if (!start) return std::nullopt;
    return start->addingSeconds(static_cast<double>(std::max<qint64>(durationMinutes(), 1) * 60));
}

}  // namespace orvu
