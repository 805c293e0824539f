/*
 * Merges one fetched Google event into the stored rows and can undo the side effects this has in
 * the preferences. The event's times are read first, then a stored row is updated if there is one;
 * otherwise a temporary row is sought, the deletion tombstones are asked, and a row is adopted or
 * built. Results go back into the shared merge context, so later events see the rows and taken
 * candidates of earlier ones. Saving and rolling back belong to the caller, who must also call
 * restoreZoneOverrides after a failure, because the store's rollback does not reach the
 * preferences.
 */
#include "OrvuSync/EventMergeContext.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/FocusLinkStore.h"
#include "OrvuSync/PendingChangeQueue.h"
#include "OrvuSync/SupersededEventCopies.h"

namespace orvu {

namespace {

// The end's own zone wins, then the start's. An event with a start in Europe/Paris and an end
// without a zone gives Europe/Paris; with neither, the result is empty.
std::optional<QString> endZoneOf(const GoogleEvent& googleEvent) {
    if (googleEvent.end && googleEvent.end->timeZone) return googleEvent.end->timeZone;
    return googleEvent.start ? googleEvent.start->timeZone : std::nullopt;
}

void adopt(Event& row, const GoogleEvent& googleEvent, const QString& rowID, const GoogleEventTiming& timing,
           EventMergeContext& merge, ModelContext& context) {
    // The move below changes the override entries of both ids, so both are noted before it. If the
    // transaction fails, the temporary id gets its entry back and whatever was written under rowID
    // is undone.
    const QString temporaryID = row.id();
    merge.noteZoneOverrides(temporaryID);
    merge.noteZoneOverrides(rowID);
    Event::moveTimeZoneOverrides(temporaryID, rowID);
    FocusLinkStore::moveLinks(temporaryID, rowID, context);
    row.setId(rowID);
    row.setGoogleEventID(googleEvent.id);
    if (row.syncState() != SyncState::synced) row.setSyncState(SyncState::synced);
    // Runs last, when the row already carries its final ids and counts as synced, so Google's copy
    // meets it as an ordinary stored row.
    applyGoogleEvent(row, googleEvent, timing, *merge.readers, *merge.links);
}

// The fields of the row's unsent edit, when its "update" rows all say what
// they change; none for a row without an unsent edit, under a temporary id,
// or with an update that sends the whole event.
std::optional<PendingEventFields> unsentFieldsOf(const Event& row, ModelContext& context) {
    if (row.syncState() == SyncState::synced || Event::isTemporaryGoogleID(row.googleEventID()))
        return std::nullopt;
    const auto updates = context.fetch<PendingSyncMutation>(
        FetchDescriptor{Predicate::field("eventID") == row.id() &&
                        Predicate::field("operation") == QString::fromLatin1(PendingChangeQueue::kUpdate)});
    if (updates.empty()) return std::nullopt;
    PendingEventFields unsent;
    for (const auto& update : updates) {
        const std::optional<PendingEventFields> fields =
            PendingEventFields::fromJsonText(update->changedFieldsJSON());
        // One update without a field list voids the whole answer, since it may send any field.
        // Updates naming title and location give both fields; a third one without a list turns the
        // result into none.
        if (!fields) return std::nullopt;
        unsent.add(*fields);
    }
    return unsent;
}

// Whether the row's "create" is still queued or on its way.
bool hasQueuedCreate(const Event& row, ModelContext& context) {
    // Queued changes refer to the row by its local id, here still the temporary one. Once the row
    // is re-keyed, this lookup no longer finds its create, so it has to run before adopt.
    return context.fetchCount<PendingSyncMutation>(Predicate::field("eventID") == row.id() &&
                                                   Predicate::field("operation") ==
                                                       QString::fromLatin1(PendingChangeQueue::kCreate)) > 0;
}

}  // namespace

bool EventMergeContext::hasLiveTombstone(const GoogleEvent& googleEvent) const {
    return PendingDeletionTombstones::contains(liveTombstones, googleEvent.id, calendarID);
}

void EventMergeContext::noteZoneOverrides(const QString& eventID) {
    // The first note wins. A second call in the same transaction could read a value the merge has
    // already changed, and restoring that would keep half of a failed merge.
    if (zoneOverridesBefore.contains(eventID)) return;
    const auto defaults = UserDefaults::standard();
    // An absent entry is recorded as an empty optional instead of being skipped; that is how the
    // restore knows it has to remove an entry the transaction added.
    zoneOverridesBefore.insert(eventID,
                               defaults ? EventTimeZoneOverrides::value(eventID, *defaults) : std::nullopt);
}

void EventMergeContext::restoreZoneOverrides() const {
    const auto defaults = UserDefaults::standard();
    if (!defaults) return;
    for (auto it = zoneOverridesBefore.cbegin(); it != zoneOverridesBefore.cend(); ++it) {
        if (it.value())
            EventTimeZoneOverrides::set(it.value()->start, it.value()->end, it.key(), *defaults);
        else
            EventTimeZoneOverrides::remove(it.key(), *defaults);
    }
}

std::shared_ptr<Event> makeFetchedEventRow(const GoogleEvent& googleEvent, const QString& rowID,
                                           const GoogleEventTiming& timing, const EventMergeContext& merge) {
    Event::Init init;
    init.id = rowID;
    init.googleEventID = googleEvent.id;
    init.calendarID = merge.calendarID;
    init.title = googleEvent.resolvedTitle();
    init.startDate = timing.start;
    init.endDate = timing.end;
    init.isAllDay = timing.isAllDay;
    init.timeZone = timing.startTimeZone;
    init.startTimeZone = timing.startTimeZone;
    init.endTimeZone = endZoneOf(googleEvent);
    init.location = googleEvent.location;
    init.eventDescription = googleEvent.description;
    init.colorID = googleEvent.colorId;
    init.recurringEventID = googleEvent.recurringEventId;
    init.syncState = SyncState::synced;
    // The merge fixes its time once, so rows created in different chunks of one merge carry the
    // same time.
    init.lastModified = merge.now;
    init.etag = googleEvent.etag;
    auto row = std::make_shared<Event>(init);

    const ConferenceLinkPattern& links = *merge.links;
    row->hydrateGoogleEventTypeMetadata(googleEvent);
    row->setRecurrenceLines(googleEvent.recurrence);
    row->setOriginalStartTime(googleEvent.originalStartTime);
    row->setConferenceLink(conferenceLink(googleEvent, links));
    row->setConferenceName(conferenceName(googleEvent, links));
    row->setAttendeesJSON(attendeesJSON(googleEvent));
    row->setNeedsActionAttendeeEmailsJSON(needsActionAttendeeEmailsJSON(googleEvent));
    row->setReminderMinutesJSON(reminderMinutesJSON(googleEvent));
    row->setOrganizerEmail(googleEvent.organizer ? googleEvent.organizer->email : std::nullopt);
    row->setOrganizerDisplayName(googleEvent.organizer ? googleEvent.organizer->displayName : std::nullopt);
    row->setTransparency(googleEvent.transparency);
    row->setVisibility(googleEvent.visibility);
    row->setGuestsCanInviteOthers(googleEvent.guestsCanInviteOthers);
    row->setGuestsCanModify(googleEvent.guestsCanModify);
    row->setGuestsCanSeeOtherGuests(googleEvent.guestsCanSeeOtherGuests);
    return row;
}

FetchedEventMerge mergeFetchedEvent(const GoogleEvent& googleEvent, const QString& rowID,
                                    const std::shared_ptr<Event>& existingRow, EventMergeContext& merge,
                                    ModelContext& context) {
    const GoogleEventTiming timing = GoogleEventTiming::of(googleEvent, *merge.readers, merge.now);
    merge.noteZoneOverrides(rowID);
    if (existingRow) {
        // Equal etags skip the question, as the row already holds this very copy. With different
        // etags the fetched copy is dropped only when it is known to be superseded; otherwise it
        // is applied.
        if (merge.superseded && existingRow->etag() != googleEvent.etag &&
            merge.superseded->isSuperseded(rowID, googleEvent.etag))
            return FetchedEventMerge::keptNewerAnswer;
        // With known unsent fields Google's copy is applied around them. Without them, including
        // when an update does not say what it changes, the plain applyGoogleEvent gets the row as
        // it is.
        if (const auto unsent = unsentFieldsOf(*existingRow, context))
            applyGoogleEventKeepingUnsentFields(*existingRow, googleEvent, timing, *merge.readers,
                                                *merge.links, *unsent);
        else
            applyGoogleEvent(*existingRow, googleEvent, timing, *merge.readers, *merge.links);
        return FetchedEventMerge::applied;
    }

    std::shared_ptr<Event> twin;
    if (merge.matcher) {
        // The insert id is tried before title and start because it identifies the event even after
        // the user renamed or moved the local row.
        twin = merge.matcher->takeInsert(merge.calendarID, googleEvent.id);
        if (twin) {
            merge.takenCandidateIDs.insert(twin->id());
            // The create is travelling or unanswered: its answer (or its
            // replay, which meets the event with 409) gives the row its id.
            // Adopting here would leave the queued create without its row.
            if (hasQueuedCreate(*twin, context)) return FetchedEventMerge::heldBackForItsCreate;
        } else {
            twin = merge.matcher->match(merge.calendarID, googleEvent.resolvedTitle(), timing.start);
            if (twin) merge.takenCandidateIDs.insert(twin->id());
        }
    }
    // Asked after the matching on purpose: the candidate is already marked as taken, so a later
    // event with the same title and start cannot claim it.
    if (merge.hasLiveTombstone(googleEvent)) return FetchedEventMerge::heldBackByTombstone;

    if (twin) {
        adopt(*twin, googleEvent, rowID, timing, merge, context);
        // Recorded under the new id so that a second copy of the event in the same chunk finds
        // this row instead of inserting another.
        merge.storedRows.insert(rowID, twin);
        return FetchedEventMerge::adopted;
    }
    auto row = makeFetchedEventRow(googleEvent, rowID, timing, merge);
    context.insert(row);
    merge.storedRows.insert(rowID, row);
    return FetchedEventMerge::inserted;
}

}  // namespace orvu
