#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuCore/Event/EventTimeZoneOverrides.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/ConferenceLinkPattern.h"
#include "OrvuSync/GoogleEventDateReaders.h"
#include "OrvuSync/GoogleEventFieldMapping.h"
#include "OrvuSync/PendingDeletionTombstones.h"
#include "OrvuSync/PendingEventMatcher.h"

namespace orvu {

class Event;
class ModelContext;
class SupersededEventCopies;
struct GoogleEvent;

// What one merge of one calendar hands to every per-event step: built once,
// the calendar and account, the merge's "now", the date readers, the
// meeting-link pattern and the live deletion tombstones (loaded once per
// merge); renewed in every write transaction, the stored rows it read by row
// id and the matcher of locally created temporary rows.
//
// Belongs to one merge on one context's thread; holds records of that
// context and must not outlive the merge. The per-event step keeps it
// current: a row it creates or adopts is recorded under its row id, and a
// temporary row the matcher hands out is noted in `takenCandidateIDs` (by its
// temporary id) whatever follows.
//
// Zone overrides live in the preferences, outside the store's transactions.
// Before an event id's overrides may change (a row written, created, adopted
// or re-keyed), the merge notes the stored entry once per transaction; when
// the transaction fails, restoreZoneOverrides() puts every noted entry back.
struct EventMergeContext {
    QString calendarID;
    QString accountEmail;
    Date now;
    const GoogleEventDateReaders* readers = nullptr;
    const ConferenceLinkPattern* links = nullptr;
    PendingDeletionTombstones::Entries liveTombstones;
    const SupersededEventCopies* superseded = nullptr;  // none: every copy is current

    QHash<QString, std::shared_ptr<Event>> storedRows;
    std::optional<PendingEventMatcher> matcher;
    QSet<QString> takenCandidateIDs;
    QHash<QString, std::optional<EventTimeZoneOverrides::Value>> zoneOverridesBefore;

    bool hasLiveTombstone(const GoogleEvent& googleEvent) const;
    // Keeps the first seen override entry of the id (absent included).
    void noteZoneOverrides(const QString& eventID);
    void restoreZoneOverrides() const;
};

// What the per-event step did.
enum class FetchedEventMerge {
    applied,               // an existing row went through applyGoogleEvent
    keptNewerAnswer,       // an existing row kept: the copy is one a local write replaced
    adopted,               // a temporary row took the event's identity, then was applied
    inserted,              // a new row was inserted
    heldBackByTombstone,   // no row: the user's deletion is still on its way to Google
    heldBackForItsCreate,  // no row: the event is the insert of a local create still on its way
};

// The one per-event step of every merge, for an event that is not cancelled
// and has a start:
// - with `existingRow` (the stored row whose id is `rowID`), nothing is
//   written when the copy is one a write of the row replaced (`superseded`:
//   Google served it before the write landed); otherwise applyGoogleEvent
//   decides what is written;
// - a temporary row whose create proposed the event's id as its insert id
//   (whatever the row's sync state and start) and whose create is still
//   queued or on its way keeps the event: the create's answer (or its
//   replay, answered with the event already inserted) gives the row its id,
//   so nothing is written here and the store never holds the event twice;
//   a temporary row without a queued create is adopted as below;
// - otherwise the matcher is asked for a temporary twin (same calendar, exact
//   title, start less than 60 s away; the candidate is taken whatever follows);
//   with a live tombstone nothing is written and the twin stays as it is;
// - a twin is adopted: its zone overrides and focus links move to `rowID`, it
//   takes `rowID`, Google's id and `synced`, then applyGoogleEvent runs;
// - otherwise a new row is inserted, built from Google's fields.
// Never saves and never throws on its own; store errors of the focus-link
// move are swallowed by FocusLinkStore.
FetchedEventMerge mergeFetchedEvent(const GoogleEvent& googleEvent, const QString& rowID,
                                    const std::shared_ptr<Event>& existingRow, EventMergeContext& merge,
                                    ModelContext& context);

// The new row for a fetched event, with every field the merges set on
// creation, not yet inserted.
std::shared_ptr<Event> makeFetchedEventRow(const GoogleEvent& googleEvent, const QString& rowID,
                                           const GoogleEventTiming& timing, const EventMergeContext& merge);

}  // namespace orvu
