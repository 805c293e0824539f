#pragma once

#include <optional>

#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

// The durable event-sync cursor of one Google calendar under one account:
// Google's committed sync token, the fetched date range, when the whole
// history was loaded, the last successful sync and a commit counter.
// Key: makeID(calendarID, accountEmail). Used on the thread of its context.
class CalendarSyncCheckpoint : public PersistentModel {
public:
    enum Field : int {
        kId,
        kCalendarID,
        kAccountEmail,
        kCommittedSyncToken,
        kRangeStart,
        kRangeEnd,
        kFullHistoryLoadedAt,
        kLastSuccessfulSyncAt,
        kGeneration,
    };

    static const EntitySchema& entitySchema();

    explicit CalendarSyncCheckpoint(Restoring);
    CalendarSyncCheckpoint(const QString& calendarID, const QString& accountEmail,
                           const std::optional<QString>& committedSyncToken, std::optional<Date> rangeStart,
                           std::optional<Date> rangeEnd, std::optional<Date> fullHistoryLoadedAt,
                           std::optional<Date> lastSuccessfulSyncAt, qint64 generation);

    // "v2.cursor." + Base64(calendar id) + "." + Base64(account), unchanged texts.
    static QString makeID(const QString& calendarID, const QString& accountEmail);

    QString id() const { return text(kId); }
    void setId(const QString& v) { setValue(kId, v); }
    QString calendarID() const { return text(kCalendarID); }
    void setCalendarID(const QString& v) { setValue(kCalendarID, v); }
    QString accountEmail() const { return text(kAccountEmail); }
    void setAccountEmail(const QString& v) { setValue(kAccountEmail, v); }
    std::optional<QString> committedSyncToken() const { return optionalText(kCommittedSyncToken); }
    void setCommittedSyncToken(const std::optional<QString>& v) { setValue(kCommittedSyncToken, v); }
    std::optional<Date> rangeStart() const { return optionalDate(kRangeStart); }
    void setRangeStart(std::optional<Date> v) { setValue(kRangeStart, v); }
    std::optional<Date> rangeEnd() const { return optionalDate(kRangeEnd); }
    void setRangeEnd(std::optional<Date> v) { setValue(kRangeEnd, v); }
    std::optional<Date> fullHistoryLoadedAt() const { return optionalDate(kFullHistoryLoadedAt); }
    void setFullHistoryLoadedAt(std::optional<Date> v) { setValue(kFullHistoryLoadedAt, v); }
    std::optional<Date> lastSuccessfulSyncAt() const { return optionalDate(kLastSuccessfulSyncAt); }
    void setLastSuccessfulSyncAt(std::optional<Date> v) { setValue(kLastSuccessfulSyncAt, v); }
    qint64 generation() const { return integer(kGeneration); }
    void setGeneration(qint64 v) { setValue(kGeneration, v); }
};

}  // namespace orvu
