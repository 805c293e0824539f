#pragma once

#include <optional>

#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

// The incremental-sync cursor of one Google Tasks list of one account: the
// greatest Google modification time seen (never moves back) and the last time
// the list was applied. Key: makeID(taskListGoogleID, accountEmail). Used on
// the thread of its context.
class TaskSyncCheckpoint : public PersistentModel {
public:
    enum Field : int { kId, kTaskListGoogleID, kAccountEmail, kHighWaterMark, kLastSuccessfulSyncAt };

    static const EntitySchema& entitySchema();

    explicit TaskSyncCheckpoint(Restoring);
    TaskSyncCheckpoint(const QString& taskListGoogleID, const QString& accountEmail,
                       std::optional<Date> highWaterMark, std::optional<Date> lastSuccessfulSyncAt);

    // "tasks.cursor." + Base64(list id) + "." + Base64(account).
    static QString makeID(const QString& taskListGoogleID, const QString& accountEmail);

    QString id() const { return text(kId); }
    void setId(const QString& v) { setValue(kId, v); }
    QString taskListGoogleID() const { return text(kTaskListGoogleID); }
    void setTaskListGoogleID(const QString& v) { setValue(kTaskListGoogleID, v); }
    QString accountEmail() const { return text(kAccountEmail); }
    void setAccountEmail(const QString& v) { setValue(kAccountEmail, v); }
    std::optional<Date> highWaterMark() const { return optionalDate(kHighWaterMark); }
    void setHighWaterMark(std::optional<Date> v) { setValue(kHighWaterMark, v); }
    std::optional<Date> lastSuccessfulSyncAt() const { return optionalDate(kLastSuccessfulSyncAt); }
    void setLastSuccessfulSyncAt(std::optional<Date> v) { setValue(kLastSuccessfulSyncAt, v); }
};

}  // namespace orvu
