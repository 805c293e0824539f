#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/FocusBlockSnapshot.h"
#include "OrvuSync/TaskFocusBlock.h"

namespace orvu {

class Event;
class FocusLink;
class ModelContext;
struct GoogleEvent;

// Keeps the focus links of a store in step with their events, and joins links,
// events and calendars into the values the focus features use.
//
// Every operation works in the context it is given, on that context's thread,
// and saves nothing: the caller saves (and rolls back when its own work
// fails). No operation throws: a store read that fails counts as a read that
// found nothing, so a query answers empty, delete and move change nothing, and
// derive and upsert create a new link as if the event had none. Ids reach the
// store only as bound predicate values.
//
// A query decides with FocusBlockRules::isFocusBlock, passing the event's link
// and its calendar: the event's own calendar relation, or for a row the sync
// engine stored without one, the stored calendar with the event's Google
// calendar id (the link's account first, then one that is visible, shows its
// events and belongs to a connected account). Each query reads links, events
// and calendars once each.
class FocusLinkStore {
public:
    FocusLinkStore() = delete;

    // A half-open span of time [start, end).
    struct Range {
        Date start;
        Date end;
    };

    // Posted by event creation (object the repository, user info "eventID" the
    // local id) when Google refused a Focus Time block and it was created again
    // as an ordinary busy event.
    static inline const QString focusBlockFellBackToBusy =
        QStringLiteral("app.quillet.orvu.focusBlockFellBackToBusy");
    static inline const QString eventIDKey = QStringLiteral("eventID");

    // The first link of the event, or null.
    static std::shared_ptr<FocusLink> link(const QString& eventID, ModelContext& context);
    // Deletes every link of the event.
    static void deleteLinks(const QString& eventID, ModelContext& context);
    // Lets the links follow an event whose local id changed: nothing when the ids
    // are equal or the old id has no link; the old links are deleted when the new
    // id already has one; otherwise the first takes the new id, the rest go.
    static void moveLinks(const QString& fromEventID, const QString& toEventID, ModelContext& context);
    // Re-derives the event's link from a fetched Google event: its private
    // "orvuKind" must be exactly "focus" (else the links go); the task ids come
    // from "orvuTaskID" and "orvuTaskListID" (empty counts as absent); then as
    // upsertLink.
    static void syncLink(const GoogleEvent& googleEvent, const QString& eventID, const QString& calendarID,
                         const QString& accountEmail, Date now, ModelContext& context);
    // Leaves exactly one link of kind "focus" for the event (the first stored
    // one; a new one stamped `now`), holding the given account, calendar and
    // task ids; a field is written only where it differs, an absent task id
    // clears a stored one, and `updatedAt` keeps the creation time.
    static void upsertLink(const QString& eventID, const QString& accountEmail, const QString& calendarID,
                           const std::optional<QString>& taskGoogleID,
                           const std::optional<QString>& taskListGoogleID, Date now, ModelContext& context);

    // The focus blocks of linked tasks (of one task and/or list when given),
    // only events whose link names both task ids, overlapping `range` when
    // given; ordered by start. A failed read of the links or their events
    // throws PersistenceError: the caller keeps what it showed rather than
    // taking the failure for a task without blocks.
    static std::vector<TaskFocusBlock> taskFocusBlocks(const std::optional<QString>& taskGoogleID,
                                                       const std::optional<QString>& taskListGoogleID,
                                                       const std::optional<Range>& range,
                                                       const QSet<QString>& connectedAccounts,
                                                       ModelContext& context);
    // The first block (by start, ties in list order) that ends after `date`,
    // else the latest-starting one; none for an empty list.
    static std::optional<TaskFocusBlock> nextFocusBlock(const std::vector<TaskFocusBlock>& blocks, Date date);
    // The focus-block events of one task (and list when given) that end after
    // `endingAfter`, ordered by start.
    static std::vector<std::shared_ptr<Event>> focusBlockEvents(
        const QString& taskGoogleID, const std::optional<QString>& taskListGoogleID,
        const QSet<QString>& connectedAccounts, Date endingAfter, ModelContext& context);
    // The events of these ids that are focus blocks of the connected
    // accounts (linked or Focus Time events), in store order; an id that is
    // not stored, or is no such block, is left out.
    static std::vector<std::shared_ptr<Event>> focusBlocksWithIDs(const QStringList& eventIDs,
                                                                  const QSet<QString>& connectedAccounts,
                                                                  ModelContext& context);
    // Every focus block (linked or a Focus Time event) that is not all-day and
    // overlaps `range`, ordered by start.
    static std::vector<FocusBlockSnapshot> focusBlockSnapshots(const Range& range,
                                                               const QSet<QString>& connectedAccounts,
                                                               ModelContext& context);
};

}  // namespace orvu
