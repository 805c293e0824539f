#pragma once

#include <optional>

#include "OrvuCore/Focus/Cloud/CloudRecord.h"
#include "OrvuCore/Focus/FocusSession.h"

namespace orvu {

// A focus session as a "FocusSession" record of the focus zone, and back.
// Thirteen values travel, in this order: "startDate", "endDate" (dates),
// "focusSeconds", "breakSeconds", "breakCount", "pauseCount", "endedEarly"
// (1 or 0), "manualInterruptions", "tasksCompleted" (integers), "calendarID"
// (the calendar's opaque key, never the plain id; a key goes as it is),
// "deviceID", "devicePlatform" (texts), "modifiedAt" (a date); the session's
// recordName is the record's name. The task, task list and block ids and the
// tombstone flag never leave the device: a deleted session leaves the zone
// as a record deletion. Pure functions.
struct FocusSessionCloudMapping {
    // The session's record. A base (a record rebuilt from stored system
    // fields, or one fetched earlier) is reused with its backend bytes, so
    // the save updates the copy the backend knows, but only when it is this
    // session's record (same type, name and zone); any other base is left
    // alone and a fresh record is made. A session without a calendar removes
    // the base's stale "calendarID".
    static CloudRecord cloudRecord(const FocusSessionRecord& session,
                                   const std::optional<CloudRecord>& base = std::nullopt);
    // The session a fetched record holds, or nullopt when it is not one (another
    // type, no name, no start or end date) or counts more than one session can
    // hold (FocusSessionRecord::bounded, logged). Out-of-range values are
    // clamped: an end before the start reads as the start, negative counts as 0;
    // "endedEarly" is true only above 0; a missing "modifiedAt" reads as the
    // start. The calendar key comes back as stored; the ids that never
    // travel are absent and the session is live.
    static std::optional<FocusSessionRecord> fromCloudRecord(const CloudRecord& record);
};

}  // namespace orvu
