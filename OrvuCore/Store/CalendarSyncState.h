#pragma once

#include <optional>

#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

// One calendar's sync token and last sync time; at most one row per calendar
// (`calendarID` is unique). Identified by its store identity. Used on the
// thread of its context.
class CalendarSyncState : public PersistentModel {
public:
    enum Field : int { kCalendarID, kSyncToken, kLastSyncDate };

    static const EntitySchema& entitySchema();

    explicit CalendarSyncState(Restoring);
    CalendarSyncState(const QString& calendarID, const std::optional<QString>& syncToken, Date lastSyncDate);

    QString calendarID() const { return text(kCalendarID); }
    void setCalendarID(const QString& v) { setValue(kCalendarID, v); }
    std::optional<QString> syncToken() const { return optionalText(kSyncToken); }
    void setSyncToken(const std::optional<QString>& v) { setValue(kSyncToken, v); }
    Date lastSyncDate() const { return date(kLastSyncDate); }
    void setLastSyncDate(Date v) { setValue(kLastSyncDate, v); }
};

}  // namespace orvu
