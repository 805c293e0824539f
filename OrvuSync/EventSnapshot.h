#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/GoogleWire/GoogleEventDateTime.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// A plain copy of an event's stored fields that stays as it was while the
// live record changes: undo and redo, the rollback of a rejected Google
// write, comparisons of an edited event with its earlier state. It holds the
// fields the event's field list (ORVU_EVENT_STORED_FIELDS) marks Restored or
// Identity; not captured are the calendar relation and the Unkept fields
// (`requestConference`, organizer and creator, the three guest-permission
// flags). No identity and no equality of its own;
// callers compare the fields they need.
//
// Capture, apply and makeEvent run on the thread of the event's context (the
// main thread for the repository's events) and never fail.
//
//   const auto before = EventSnapshot::capture(*event);
//   ...  // the edit
//   before.apply(*event);  // undo; the caller sets the sync bookkeeping
// The slot of a field the snapshot does not capture (an Unkept one): it
// holds nothing, and reading it as a value does not compile.
struct EventSnapshotNotCaptured {};
template <EventFieldSnapshot snapshot, typename T>
using EventSnapshotSlot =
    std::conditional_t<snapshot == EventFieldSnapshot::Unkept, EventSnapshotNotCaptured, T>;

struct EventSnapshot {
    // One member per stored field, in column order: of its getter's type
    // where the field is captured (Restored and Identity in the event's
    // field list), an empty slot where it is not.
#define ORVU_EVENT_SNAPSHOT_MEMBER(member, Name, fieldType, presence, snapshot)                            \
    [[no_unique_address]] EventSnapshotSlot<EventFieldSnapshot::snapshot,                                  \
                                            std::decay_t<decltype(std::declval<const Event&>().member())>> \
        member{};
    ORVU_EVENT_STORED_FIELDS(ORVU_EVENT_SNAPSHOT_MEMBER)
#undef ORVU_EVENT_SNAPSHOT_MEMBER

    // Read from the event at capture, beside the stored fields they come from.
    std::optional<QString> startTimeZone;  // the per-event override, else `timeZone`
    std::optional<QString> endTimeZone;    // likewise
    // `recurrenceLinesJSON` decoded as a JSON array of texts; absent when the
    // text is absent or is not such an array (the text is still kept).
    std::optional<QStringList> recurrenceLines;
    std::optional<GoogleEventDateTime> originalStartTime;  // `originalStartTimeJSON` decoded

    static EventSnapshot capture(const Event& event);

    // Writes the Restored fields back (zones through the event's override
    // setters). Leaves the Identity fields (`id`, `googleEventID`,
    // `calendarID`, `syncState`, `lastModified`, `etag`) as they are now: the
    // caller sets the sync bookkeeping. Does not save.
    void apply(Event& event) const;

    // A new event in no context with the snapshot's identifiers, sync state,
    // modification date and ETag; fields the snapshot lacks take the event's
    // defaults. The caller inserts and saves it.
    std::shared_ptr<Event> makeEvent() const;
};

}  // namespace orvu
