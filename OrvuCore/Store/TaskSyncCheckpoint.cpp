#include "OrvuCore/Store/TaskSyncCheckpoint.h"

#include "OrvuCore/Store/StoreKeys.h"

namespace orvu {

const EntitySchema& TaskSyncCheckpoint::entitySchema() {
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("TaskSyncCheckpoint");
        s.fields = {
            {.name = "id", .type = FieldType::Text, .unique = true},
            {.name = "taskListGoogleID", .type = FieldType::Text},
            {.name = "accountEmail", .type = FieldType::Text},
            {.name = "highWaterMark", .type = FieldType::Date, .optional = true},
            {.name = "lastSuccessfulSyncAt", .type = FieldType::Date, .optional = true},
        };
        s.makeRecord = &makeRestoredRecord<TaskSyncCheckpoint>;
        return s;
    }();
    return schema;
}

TaskSyncCheckpoint::TaskSyncCheckpoint(Restoring) : PersistentModel(entitySchema()) {}

TaskSyncCheckpoint::TaskSyncCheckpoint(const QString& taskListGoogleID, const QString& accountEmail,
                                       std::optional<Date> highWaterMark,
                                       std::optional<Date> lastSuccessfulSyncAt)
    : PersistentModel(entitySchema()) {
    setId(makeID(taskListGoogleID, accountEmail));
    setTaskListGoogleID(taskListGoogleID);
    setAccountEmail(accountEmail);
    setHighWaterMark(highWaterMark);
    setLastSuccessfulSyncAt(lastSuccessfulSyncAt);
}

QString TaskSyncCheckpoint::makeID(const QString& taskListGoogleID, const QString& accountEmail) {
    return StoreKeys::base64Parts(QStringLiteral("tasks.cursor."), {taskListGoogleID, accountEmail});
}

}  // namespace orvu
