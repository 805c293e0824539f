#include "OrvuCore/Store/PendingSyncMutation.h"

namespace orvu {

const EntitySchema& PendingSyncMutation::entitySchema() {
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("PendingSyncMutation");
        s.fields = {
            {.name = "id", .type = FieldType::Text, .unique = true},
            {.name = "calendarID", .type = FieldType::Text},
            {.name = "accountEmail", .type = FieldType::Text},
            {.name = "eventID", .type = FieldType::Text},
            {.name = "operation", .type = FieldType::Text},
            {.name = "payloadJSON", .type = FieldType::Text},
            {.name = "baseETag", .type = FieldType::Text, .optional = true},
            {.name = "state", .type = FieldType::Text},
            {.name = "retryCount", .type = FieldType::Integer},
            {.name = "createdAt", .type = FieldType::Date},
            {.name = "updatedAt", .type = FieldType::Date},
            // Added in schema version 6.
            {.name = "changedFieldsJSON", .type = FieldType::Text, .optional = true},
        };
        // The rows of an event, alone or narrowed to one account and operation:
        // one index serves both lookups through its leading columns.
        s.compoundIndexes = {
            {QStringLiteral("eventID"), QStringLiteral("accountEmail"), QStringLiteral("operation")}};
        s.makeRecord = &makeRestoredRecord<PendingSyncMutation>;
        return s;
    }();
    return schema;
}

PendingSyncMutation::PendingSyncMutation(Restoring) : PersistentModel(entitySchema()) {}

PendingSyncMutation::PendingSyncMutation(const QString& id, const QString& calendarID,
                                         const QString& accountEmail, const QString& eventID,
                                         const QString& operation, const QString& payloadJSON,
                                         const std::optional<QString>& baseETag, const QString& state,
                                         qint64 retryCount, Date createdAt, Date updatedAt)
    : PersistentModel(entitySchema()) {
    setId(id);
    setCalendarID(calendarID);
    setAccountEmail(accountEmail);
    setEventID(eventID);
    setOperation(operation);
    setPayloadJSON(payloadJSON);
    setBaseETag(baseETag);
    setState(state);
    setRetryCount(retryCount);
    setCreatedAt(createdAt);
    setUpdatedAt(updatedAt);
}

}  // namespace orvu
