#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/ConferenceLinkPattern.h"
#include "OrvuSync/GoogleEventDateReaders.h"
#include "OrvuSync/PendingEventFields.h"

namespace orvu {

// The single mapping from a fetched Google event to the stored Event that
// stands for it, and the derivations that turn parts of a Google event into
// text fields of an Event (used directly when a merge inserts a new row).
//
// Free functions without state: they run on the caller's thread against one
// record of the caller's context, never save, never throw, and write a field
// only when its value changes, so an unchanged event leaves the row without
// changes.

// The start, end, all-day flag and start zone of a Google event, read with the
// merge's readers through parseGoogleEventDate (an unreadable time, or a
// missing start, gives `now`). Without `end` the event ends at its start.
// All-day when `start` carries a `date`; the start zone is `start`'s zone.
struct GoogleEventTiming {
    Date start;
    Date end;
    bool isAllDay = false;
    std::optional<QString> startTimeZone;

    static GoogleEventTiming of(const GoogleEvent& googleEvent, const GoogleEventDateReaders& readers,
                                Date now);
};

// What applyGoogleEvent did to the row.
enum class GoogleEventApplication {
    skippedWaitingForGoogle,  // a pending row, or a failed one still under a temporary id
    skippedNewerLocalEdit,    // a failed row edited locally after Google's copy
    metadataRefreshed,        // same etag: only type metadata, recurrence, placeholder title, guest ids
    updated,                  // Google's copy written, row `synced`
    updatedAroundUnsentEdit,  // Google's copy written but for the fields of an unsent edit
};

// Updates `event` from `googleEvent`:
// - a `pending` row, or a `failed` row whose googleEventID is temporary, is
//   left untouched;
// - equal etags (or none on either side) refresh only the event-type
//   metadata, a focus-time or out-of-office placeholder title, the recurrence
//   and original start, and the guests' Google profile ids;
// - a `failed` row (a local edit that never reached Google) whose
//   `lastModified` is later than Google's readable `updated` is left
//   untouched; a `synced` row always takes a copy with a new etag, since
//   Google's and this machine's clocks need not agree;
// - otherwise every mapped field is written from Google and the row becomes
//   `synced`. `timing` comes from GoogleEventTiming::of (or the caller's own
//   reading of the same times); `readers` read `updated`.
GoogleEventApplication applyGoogleEvent(Event& event, const GoogleEvent& googleEvent,
                                        const GoogleEventTiming& timing,
                                        const GoogleEventDateReaders& readers,
                                        const ConferenceLinkPattern& links);

// Updates a row whose edit has not reached Google yet but whose pending row
// says which fields the user changed (`unsent`): a copy with a new etag
// gives the row Google's value of every other field, the unsent fields keep
// the values the user gave them, and the row's sync state stays, so its
// send still goes out. A row under a temporary Google id, and a copy with
// the row's own etag, go through applyGoogleEvent as before.
GoogleEventApplication applyGoogleEventKeepingUnsentFields(Event& event, const GoogleEvent& googleEvent,
                                                           const GoogleEventTiming& timing,
                                                           const GoogleEventDateReaders& readers,
                                                           const ConferenceLinkPattern& links,
                                                           const PendingEventFields& unsent);

// The meeting link: the `uri` of the first entry point of type "video" (none
// when that entry has no uri); without a "video" entry `hangoutLink`; else
// the first meeting link in `location`, then in `description`.
std::optional<QString> conferenceLink(const GoogleEvent& googleEvent, const ConferenceLinkPattern& links);

// The conference solution's name when present; else the service of the
// meeting link (Webex included); none without a link.
std::optional<QString> conferenceName(const GoogleEvent& googleEvent, const ConferenceLinkPattern& links);

// The guests in Google's order as the stored guest JSON; none for no guests.
std::optional<QString> attendeesJSON(const GoogleEvent& googleEvent);

// The index of guests still to answer (Event::needsActionAttendeeEmailsJSON);
// none for no guests.
std::optional<QString> needsActionAttendeeEmailsJSON(const GoogleEvent& googleEvent);

// Popup reminder minutes as a JSON array; none: the calendar's defaults apply
// (or only non-popup overrides); "[]": no reminders.
std::optional<QString> reminderMinutesJSON(const GoogleEvent& googleEvent);

// Steps of applyGoogleEvent, each writing only what differs.
void refreshRecurrence(Event& event, const GoogleEvent& googleEvent);
void fillStatusEventTitle(Event& event, const GoogleEvent& googleEvent);
void backfillAttendeeProfileIDs(Event& event, const GoogleEvent& googleEvent);

}  // namespace orvu
