/*
 * Copies an event's stored fields into a snapshot and writes them back, to the same event or to a
 * new one. The event's field list drives both directions: each field's mark picks at compile time
 * whether it is captured and whether it is restored. Both ways back share assignRestoredFields and
 * differ in how they treat identity, sync state and zone overrides.
 */
#include "OrvuSync/EventSnapshot.h"

namespace orvu {

namespace {

template <EventFieldSnapshot snapshot, typename Slot, typename Read>
void captureField(Slot& slot, const Read& read) {
    // For an Unkept field the branch is discarded at compile time, so the getter is never called
    // and the empty slot never assigned.
    if constexpr (snapshot != EventFieldSnapshot::Unkept) slot = read();
}

template <EventFieldSnapshot snapshot, typename Slot>
void restoreField(Event& event, Event::Field field, const Slot& slot) {
    // Identity fields stop here: they are captured but not written back.
    if constexpr (snapshot == EventFieldSnapshot::Restored) event.setValue(field, Value(slot));
}

// The fields apply() and makeEvent() write back: every Restored one, as
// stored (the description and its cached summary together, so the summary
// stays the one captured with it).
void assignRestoredFields(Event& event, const EventSnapshot& s) {
#define ORVU_EVENT_SNAPSHOT_ASSIGN(member, Name, fieldType, presence, snapshot) \
    restoreField<EventFieldSnapshot::snapshot>(event, Event::k##Name, s.member);
    ORVU_EVENT_STORED_FIELDS(ORVU_EVENT_SNAPSHOT_ASSIGN)
#undef ORVU_EVENT_SNAPSHOT_ASSIGN
}

}  // namespace

EventSnapshot EventSnapshot::capture(const Event& event) {
    EventSnapshot s;
#define ORVU_EVENT_SNAPSHOT_CAPTURE(member, Name, fieldType, presence, snapshot) \
    captureField<EventFieldSnapshot::snapshot>(s.member, [&] { return event.member(); });
    ORVU_EVENT_STORED_FIELDS(ORVU_EVENT_SNAPSHOT_CAPTURE)
#undef ORVU_EVENT_SNAPSHOT_CAPTURE
    s.startTimeZone = event.startTimeZone();
    s.endTimeZone = event.endTimeZone();
    // Decodes the text just captured, so it has to follow the macro's captures.
    s.recurrenceLines = Event::decodeRecurrenceLines(s.recurrenceLinesJSON);
    s.originalStartTime = event.originalStartTime();
    return s;
}

void EventSnapshot::apply(Event& event) const {
    assignRestoredFields(event, *this);
    // The overrides are kept against the stored zone, so they follow it.
    event.setStartTimeZone(startTimeZone);
    event.setEndTimeZone(endTimeZone);
}

std::shared_ptr<Event> EventSnapshot::makeEvent() const {
    Event::Init init;
    init.id = id;
    init.googleEventID = googleEventID;
    init.calendarID = calendarID;
    init.title = title;
    init.startDate = startDate;
    init.endDate = endDate;
    init.isAllDay = isAllDay;
    init.timeZone = timeZone;
    init.startTimeZone = startTimeZone;
    init.endTimeZone = endTimeZone;
    init.syncState = syncState;
    init.lastModified = lastModified;
    init.etag = etag;
    auto event = std::make_shared<Event>(init);
    // The Identity fields and overrides went in through Init, because this step leaves them out.
    assignRestoredFields(*event, *this);
    return event;
}

}  // namespace orvu
