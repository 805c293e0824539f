/*
 * Describes the checkpoint record to the persistence layer and fills new records from their parts.
 * The schema is built on first use and handed to the base class by both constructors. A new record
 * derives its id from calendar and account, while a record being restored starts from the schema
 * alone.
 */
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"

#include "OrvuCore/Store/StoreKeys.h"

namespace orvu {

const EntitySchema& CalendarSyncCheckpoint::entitySchema() {
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("CalendarSyncCheckpoint");
        // The entries stand in the order of the header's Field enum, from kId = 0 for "id" to
        // kGeneration = 8 for "generation". The accessors pass those enum values, so change both
        // lists together.
        s.fields = {
            {.name = "id", .type = FieldType::Text, .unique = true},
            {.name = "calendarID", .type = FieldType::Text},
            {.name = "accountEmail", .type = FieldType::Text},
            {.name = "committedSyncToken", .type = FieldType::Text, .optional = true},
            {.name = "rangeStart", .type = FieldType::Date, .optional = true},
            {.name = "rangeEnd", .type = FieldType::Date, .optional = true},
            {.name = "fullHistoryLoadedAt", .type = FieldType::Date, .optional = true},
            {.name = "lastSuccessfulSyncAt", .type = FieldType::Date, .optional = true},
            {.name = "generation", .type = FieldType::Integer},
        };
        // The checkpoints of an account.
        s.compoundIndexes = {{QStringLiteral("accountEmail")}};
        s.makeRecord = &makeRestoredRecord<CalendarSyncCheckpoint>;
        return s;
    }();
    return schema;
}

CalendarSyncCheckpoint::CalendarSyncCheckpoint(Restoring) : PersistentModel(entitySchema()) {}

CalendarSyncCheckpoint::CalendarSyncCheckpoint(const QString& calendarID, const QString& accountEmail,
                                               const std::optional<QString>& committedSyncToken,
                                               std::optional<Date> rangeStart, std::optional<Date> rangeEnd,
                                               std::optional<Date> fullHistoryLoadedAt,
                                               std::optional<Date> lastSuccessfulSyncAt, qint64 generation)
    : PersistentModel(entitySchema()) {
    // The id is computed here only. A later setCalendarID or setAccountEmail leaves it as it was.
    setId(makeID(calendarID, accountEmail));
    setCalendarID(calendarID);
    setAccountEmail(accountEmail);
    setCommittedSyncToken(committedSyncToken);
    setRangeStart(rangeStart);
    setRangeEnd(rangeEnd);
    setFullHistoryLoadedAt(fullHistoryLoadedAt);
    setLastSuccessfulSyncAt(lastSuccessfulSyncAt);
    setGeneration(generation);
}

QString CalendarSyncCheckpoint::makeID(const QString& calendarID, const QString& accountEmail) {
    // The parts are encoded separately and Base64 has no ".", so the pairs ("a.b", "c") and ("a",
    // "b.c") get different ids. Letter case is kept, so addresses that differ only in case give
    // separate checkpoints.
    return StoreKeys::base64Parts(QStringLiteral("v2.cursor."), {calendarID, accountEmail});
}

}  // namespace orvu
