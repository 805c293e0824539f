#pragma once

#include <optional>

#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

// The time block the user gave a task on its due day: a start and a length.
// Local only, never sent to Google. No field is unique: the writers keep one
// row per task, found by scheduleID = makeID(task id, list id, account).
// Identified by its store identity. Used on the thread of its context.
class TaskSchedule : public PersistentModel {
public:
    enum Field : int {
        kScheduleID,
        kAccountEmail,
        kTaskListGoogleID,
        kTaskGoogleID,
        kScheduledStart,
        kDurationMinutes,
        kUpdatedAt,
    };

    static constexpr qint64 kDefaultDurationMinutes = 30;

    static const EntitySchema& entitySchema();

    explicit TaskSchedule(Restoring);
    // Stores every argument unchanged (a duration below 1 too).
    TaskSchedule(const QString& accountEmail, const QString& taskListGoogleID, const QString& taskGoogleID,
                 std::optional<Date> scheduledStart, qint64 durationMinutes, std::optional<Date> updatedAt);

    // "tasks.schedule." + Base64 of task id, list id and account, joined by ".".
    static QString makeID(const QString& taskGoogleID, const QString& taskListGoogleID,
                          const QString& accountEmail);

    // The fetch of a task's row. Should duplicates exist, the first row is the
    // most recently updated one, whatever order the store keeps rows in.
    static FetchDescriptor lookupDescriptor(const QString& scheduleID);

    QString scheduleID() const { return text(kScheduleID); }
    void setScheduleID(const QString& v) { setValue(kScheduleID, v); }
    QString accountEmail() const { return text(kAccountEmail); }
    void setAccountEmail(const QString& v) { setValue(kAccountEmail, v); }
    QString taskListGoogleID() const { return text(kTaskListGoogleID); }
    void setTaskListGoogleID(const QString& v) { setValue(kTaskListGoogleID, v); }
    QString taskGoogleID() const { return text(kTaskGoogleID); }
    void setTaskGoogleID(const QString& v) { setValue(kTaskGoogleID, v); }
    std::optional<Date> scheduledStart() const { return optionalDate(kScheduledStart); }
    void setScheduledStart(std::optional<Date> v) { setValue(kScheduledStart, v); }
    qint64 durationMinutes() const { return integer(kDurationMinutes); }
    void setDurationMinutes(qint64 v) { setValue(kDurationMinutes, v); }
    std::optional<Date> updatedAt() const { return optionalDate(kUpdatedAt); }
    void setUpdatedAt(std::optional<Date> v) { setValue(kUpdatedAt, v); }

    // scheduledStart + max(durationMinutes, 1) minutes; absent without a start.
    std::optional<Date> scheduledEnd() const;
};

}  // namespace orvu
