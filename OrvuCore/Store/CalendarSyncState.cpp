/*
 * Gives the persistence layer the schema of the per-calendar sync row and fills new rows through
 * the setters. The calendar id is itself the unique column, so no key is derived.
 */
#include "OrvuCore/Store/CalendarSyncState.h"

namespace orvu {

const EntitySchema& CalendarSyncState::entitySchema() {
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("CalendarSyncState");
        // Same order as the Field enum, whose values the accessors pass. Only the token may be
        // absent, so a row can record a sync time without one.
        s.fields = {
            {.name = "calendarID", .type = FieldType::Text, .unique = true},
            {.name = "syncToken", .type = FieldType::Text, .optional = true},
            {.name = "lastSyncDate", .type = FieldType::Date},
        };
        s.makeRecord = &makeRestoredRecord<CalendarSyncState>;
        return s;
    }();
    return schema;
}

CalendarSyncState::CalendarSyncState(Restoring) : PersistentModel(entitySchema()) {}

CalendarSyncState::CalendarSyncState(const QString& calendarID, const std::optional<QString>& syncToken,
                                     Date lastSyncDate)
    : PersistentModel(entitySchema()) {
    setCalendarID(calendarID);
    setSyncToken(syncToken);
    setLastSyncDate(lastSyncDate);
}

}  // namespace orvu
