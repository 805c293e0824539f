#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

// The value form of one recorded focus session, keyed by `recordName`.
// Plain data: may be passed between threads. Equal when all eighteen fields
// are equal.
struct FocusSessionRecord {
    static constexpr qint64 kMinimumSeconds = 10;
    // The most one session counts: 24 hours of focus and break together. No
    // count of breaks, pauses, interruptions or tasks is larger either.
    static constexpr qint64 kMaximumSeconds = 24 * 60 * 60;

    QString recordName;
    Date startDate;
    Date endDate;
    qint64 focusSeconds = 0;
    qint64 breakSeconds = 0;
    qint64 breakCount = 0;
    qint64 pauseCount = 0;
    bool endedEarly = false;
    qint64 manualInterruptions = 0;
    qint64 tasksCompleted = 0;
    std::optional<QString> taskGoogleID;
    std::optional<QString> taskListGoogleID;
    std::optional<QString> blockEventID;
    std::optional<QString> calendarID;
    QString deviceID;
    QString devicePlatform;
    Date modifiedAt;
    bool isTombstone = false;

    FocusSessionRecord() = default;
    // An absent end or modification time becomes the start.
    FocusSessionRecord(QString recordName, Date startDate, std::optional<Date> endDate, qint64 focusSeconds,
                       qint64 breakSeconds, qint64 breakCount, qint64 pauseCount, bool endedEarly,
                       qint64 manualInterruptions, qint64 tasksCompleted, std::optional<QString> taskGoogleID,
                       std::optional<QString> taskListGoogleID, std::optional<QString> blockEventID,
                       std::optional<QString> calendarID, QString deviceID, QString devicePlatform,
                       std::optional<Date> modifiedAt, bool isTombstone);

    // Pauses, manual interruptions, and one more when ended early.
    qint64 interruptions() const { return pauseCount + manualInterruptions + (endedEarly ? 1 : 0); }
    // The interruptions the user came back from.
    qint64 cameBack() const { return pauseCount + manualInterruptions; }
    // At least ten seconds of focus and break together.
    bool isWorthKeeping() const { return focusSeconds + breakSeconds >= kMinimumSeconds; }

    // The record as it is counted, for stored rows and other computers'
    // copies alike: a negative count reads as 0; nullopt when focus and break
    // together, or any other count, exceed kMaximumSeconds (a broken row or
    // copy is left out whole rather than swamp a report), with one line in
    // the log naming `origin` ("stored", "fetched") but no value of the
    // session.
    static std::optional<FocusSessionRecord> bounded(FocusSessionRecord record, const char* origin);

    // One object with the eighteen field names as keys; the optional texts only
    // when present; dates as seconds since 2001.
    json::Value toJson() const;
    // Throws json::DecodeError on a missing required key or a wrong type.
    static FocusSessionRecord fromJson(const json::Value& object);

    bool operator==(const FocusSessionRecord&) const = default;
};

// The store row of one focus session, with the same eighteen fields. One row
// per name: FocusSessionStore looks a name up before it inserts, and a store
// opened by OrvuModelContainerFactory holds a UNIQUE index on `recordName`
// (not a unique field of the runtime, whose insert would land on, and so
// revive, a tombstone), so a second row of a name fails its save. Used on the
// thread of its context.
class FocusSession : public PersistentModel {
public:
    enum Field : int {
        kRecordName,
        kStartDate,
        kEndDate,
        kFocusSeconds,
        kBreakSeconds,
        kBreakCount,
        kPauseCount,
        kEndedEarly,
        kManualInterruptions,
        kTasksCompleted,
        kTaskGoogleID,
        kTaskListGoogleID,
        kBlockEventID,
        kCalendarID,
        kDeviceID,
        kDevicePlatform,
        kModifiedAt,
        kIsTombstone,
    };

    static const EntitySchema& entitySchema();

    explicit FocusSession(Restoring);
    // A row in no context yet, equal to the record.
    explicit FocusSession(const FocusSessionRecord& record);

    // Copies all eighteen fields, recordName included.
    void apply(const FocusSessionRecord& record);
    FocusSessionRecord record() const;
    // The record of a row's values read without making the row, one per
    // field in Field order (as ModelContext::fetchValues reads them all).
    static FocusSessionRecord recordOf(const std::vector<Value>& values);

    QString recordName() const { return text(kRecordName); }
    Date startDate() const { return date(kStartDate); }
    Date endDate() const { return date(kEndDate); }
    Date modifiedAt() const { return date(kModifiedAt); }
    void setModifiedAt(Date v) { setValue(kModifiedAt, v); }
    bool isTombstone() const { return boolean(kIsTombstone); }
    void setIsTombstone(bool v) { setValue(kIsTombstone, v); }

private:
    // The one mapping of values to a record, for a row and for values alike.
    static FocusSessionRecord recordOf(const std::function<const Value&(int)>& valueAt);
};

}  // namespace orvu
