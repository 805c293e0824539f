#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/GoogleWire/GoogleEventDateTime.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// A plain copy of an event's stored fields that stays as it was while the
// live record changes: undo and redo, the rollback of a rejected Google
// write, comparisons of an edited event with its earlier state. Not captured:
// the calendar relation, `requestConference`, organizer and creator, and the
// three guest-permission flags. No identity and no equality of its own;
// callers compare the fields they need.
//
// Capture, apply and makeEvent run on the thread of the event's context (the
// main thread for the repository's events) and never fail.
//
//   const auto before = EventSnapshot::capture(*event);
//   ...  // the edit
//   before.apply(*event);  // undo; the caller sets the sync bookkeeping
struct EventSnapshot {
    QString id;
    QString googleEventID;
    QString calendarID;
    QString title;
    std::optional<QString> eventType;
    std::optional<QString> birthdayContact;
    std::optional<QString> birthdayType;
    std::optional<QString> birthdayCustomTypeName;
    std::optional<QString> focusTimeAutoDeclineMode;
    std::optional<QString> focusTimeChatStatus;
    std::optional<QString> focusTimeDeclineMessage;
    std::optional<QString> outOfOfficeAutoDeclineMode;
    std::optional<QString> outOfOfficeDeclineMessage;
    std::optional<bool> googleStatusPropertiesHydrated;
    std::optional<QString> workingLocationType;
    std::optional<QString> workingLocationCustomLabel;
    std::optional<QString> workingLocationOfficeBuildingID;
    std::optional<QString> workingLocationOfficeFloorID;
    std::optional<QString> workingLocationOfficeFloorSectionID;
    std::optional<QString> workingLocationOfficeDeskID;
    std::optional<QString> workingLocationOfficeLabel;
    std::optional<QString> sourceTitle;
    std::optional<QString> sourceURL;
    Date startDate;
    Date endDate;
    bool isAllDay = false;
    std::optional<QString> timeZone;       // the stored zone
    std::optional<QString> startTimeZone;  // the per-event override, else `timeZone`
    std::optional<QString> endTimeZone;    // likewise
    std::optional<QString> location;
    std::optional<QString> eventDescription;
    std::optional<QString> eventDescriptionSummary;
    std::optional<QString> eventDescriptionSummarySourceHash;
    std::optional<QString> colorID;
    std::optional<QString> recurrenceRule;
    std::optional<QString> recurrenceLinesJSON;
    // `recurrenceLinesJSON` decoded as a JSON array of texts; absent when the
    // text is absent or is not such an array (the text is still kept).
    std::optional<QStringList> recurrenceLines;
    std::optional<QString> recurringEventID;
    std::optional<GoogleEventDateTime> originalStartTime;
    SyncState syncState = SyncState::synced;
    Date lastModified;
    std::optional<QString> etag;
    std::optional<QString> conferenceLink;
    std::optional<QString> conferenceName;
    std::optional<QString> zoomMeetingID;
    std::optional<QString> zoomJoinURL;
    std::optional<QString> zoomStartURL;
    std::optional<QString> zoomPasscode;
    std::optional<Date> zoomLastSyncedAt;
    std::optional<QString> teamsMeetingID;
    std::optional<QString> teamsJoinURL;
    std::optional<Date> teamsLastSyncedAt;
    std::optional<QString> attendeesJSON;
    std::optional<QString> needsActionAttendeeEmailsJSON;
    std::optional<QString> reminderMinutesJSON;
    std::optional<QString> blockedFromCalendarID;
    std::optional<QString> travelSourceEventID;
    std::optional<double> travelDurationSeconds;
    std::optional<double> travelDistanceMeters;
    std::optional<QString> transparency;
    std::optional<QString> visibility;

    static EventSnapshot capture(const Event& event);

    // Writes the snapshot back through the event's own setters (zones through
    // its override setters). Leaves `id`, `googleEventID`, `calendarID`,
    // `syncState`, `lastModified` and `etag` as they are now: the caller sets
    // the sync bookkeeping. Does not save.
    void apply(Event& event) const;

    // A new event in no context with the snapshot's identifiers, sync state,
    // modification date and ETag; fields the snapshot lacks take the event's
    // defaults. The caller inserts and saves it.
    std::shared_ptr<Event> makeEvent() const;
};

}  // namespace orvu
