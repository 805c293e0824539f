#pragma once

#include <optional>

#include "OrvuCore/Store/PendingMutationPayload.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

// One local change of an event that still has to reach Google ("create",
// "update", "rsvp" or "delete"), or of a Google task ("taskPatch",
// "taskDelete": `calendarID` then holds the task list's id and `eventID` the
// task's, see PendingTaskChanges), written before it is sent. `operation` and
// `state` ("queued", "inFlight") are plain text compared exactly; `updatedAt`
// is the row's change stamp. Used on the thread of its context.
class PendingSyncMutation : public PersistentModel {
public:
    enum Field : int {
        kId,
        kCalendarID,
        kAccountEmail,
        kEventID,
        kOperation,
        kPayloadJSON,
        kBaseETag,
        kState,
        kRetryCount,
        kCreatedAt,
        kUpdatedAt,
        kChangedFieldsJSON,
    };

    static const EntitySchema& entitySchema();

    explicit PendingSyncMutation(Restoring);
    PendingSyncMutation(const QString& id, const QString& calendarID, const QString& accountEmail,
                        const QString& eventID, const QString& operation, const QString& payloadJSON,
                        const std::optional<QString>& baseETag, const QString& state, qint64 retryCount,
                        Date createdAt, Date updatedAt);

    QString id() const { return text(kId); }
    void setId(const QString& v) { setValue(kId, v); }
    QString calendarID() const { return text(kCalendarID); }
    void setCalendarID(const QString& v) { setValue(kCalendarID, v); }
    QString accountEmail() const { return text(kAccountEmail); }
    void setAccountEmail(const QString& v) { setValue(kAccountEmail, v); }
    QString eventID() const { return text(kEventID); }
    void setEventID(const QString& v) { setValue(kEventID, v); }
    QString operation() const { return text(kOperation); }
    void setOperation(const QString& v) { setValue(kOperation, v); }
    QString payloadJSON() const { return text(kPayloadJSON); }
    void setPayloadJSON(const QString& v) { setValue(kPayloadJSON, v); }
    std::optional<QString> baseETag() const { return optionalText(kBaseETag); }
    void setBaseETag(const std::optional<QString>& v) { setValue(kBaseETag, v); }
    QString state() const { return text(kState); }
    void setState(const QString& v) { setValue(kState, v); }
    qint64 retryCount() const { return integer(kRetryCount); }
    void setRetryCount(qint64 v) { setValue(kRetryCount, v); }
    Date createdAt() const { return date(kCreatedAt); }
    void setCreatedAt(Date v) { setValue(kCreatedAt, v); }
    Date updatedAt() const { return date(kUpdatedAt); }
    void setUpdatedAt(Date v) { setValue(kUpdatedAt, v); }
    // An "update" that knows what the user changed: a JSON object of the
    // changed Event fields (by schema name) and the values the user gave
    // them. Absent: the whole event is sent, as rows written before the
    // store knew this column are.
    std::optional<QString> changedFieldsJSON() const { return optionalText(kChangedFieldsJSON); }
    void setChangedFieldsJSON(const std::optional<QString>& v) { setValue(kChangedFieldsJSON, v); }

    // `payloadJSON` decoded; undecodable text reads as the default payload.
    PendingMutationPayload payload() const { return PendingMutationPayload::fromJsonText(payloadJSON()); }
};

}  // namespace orvu
