/*
 * Maintains the stored links between events and tasks, and joins links, events and calendars into
 * focus blocks. Writers look links up by event id, reduce duplicates to one and leave saving to
 * the caller. Readers fetch links and events in bulk, index the links by event id, resolve each
 * event's calendar and leave the verdict to FocusBlockRules::isFocusBlock. A failed fetch counts
 * as finding nothing, except in taskFocusBlocks, which lets the store error through.
 */
#include "OrvuSync/FocusLinkStore.h"

#include <QtCore/QHash>
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusBlockRules.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"

namespace orvu {

namespace {

using P = Predicate;

// A fetch whose failure counts as finding nothing.
template <typename T>
std::vector<std::shared_ptr<T>> fetchOrNothing(ModelContext& context, const FetchDescriptor& descriptor) {
    // Only PersistenceError is absorbed; any other exception still reaches the caller.
    try {
        return context.fetch<T>(descriptor);
    } catch (const PersistenceError&) {
        return {};
    }
}

std::vector<std::shared_ptr<FocusLink>> linksOf(const QString& eventID, ModelContext& context) {
    return fetchOrNothing<FocusLink>(context, {.predicate = P::field("eventID") == eventID});
}

// A missing key and an empty text both give nullopt, so a link never gets an empty task id from a
// tag.
std::optional<QString> nonEmpty(const QMap<QString, QString>& properties, const char* key) {
    const auto found = properties.constFind(QString::fromLatin1(key));
    if (found == properties.constEnd() || found->isEmpty()) return std::nullopt;
    return *found;
}

// Event id to link; where several links share an event id the first fetched wins.
QHash<QString, std::shared_ptr<FocusLink>> linksByEventID(
    const std::vector<std::shared_ptr<FocusLink>>& links) {
    QHash<QString, std::shared_ptr<FocusLink>> byEvent;
    for (const auto& link : links)
        if (!byEvent.contains(link->eventID())) byEvent.insert(link->eventID(), link);
    return byEvent;
}

// The ids come out in no particular order; callers that need one sort in the fetch.
QList<Value> eventIDValues(const QHash<QString, std::shared_ptr<FocusLink>>& byEvent) {
    QList<Value> ids;
    ids.reserve(byEvent.size());
    for (auto it = byEvent.cbegin(); it != byEvent.cend(); ++it) ids.append(it.key());
    return ids;
}

// The calendar each event is judged on: its own relation, or for a row stored
// without one, a stored calendar with its Google calendar id, read in one fetch.
class CalendarResolver {
public:
    // Keeps a reference to `connectedAccounts`, so the caller's set must outlive the resolver. If
    // the calendar fetch fails the map stays empty, and events without a calendar relation resolve
    // to null.
    CalendarResolver(const std::vector<std::shared_ptr<Event>>& events,
                     const QSet<QString>& connectedAccounts, ModelContext& context)
        : m_connectedAccounts(connectedAccounts) {
        // A set, so forty events of two calendars ask for two ids.
        QSet<QString> wanted;
        for (const auto& event : events)
            if (!event->calendar()) wanted.insert(event->calendarID());
        if (wanted.isEmpty()) return;
        QList<Value> ids;
        ids.reserve(wanted.size());
        for (const QString& id : std::as_const(wanted)) ids.append(id);
        for (auto& calendar : fetchOrNothing<Calendar>(context, {.predicate = P::field("googleID").in(ids)}))
            m_byGoogleID[calendar->googleID()].push_back(std::move(calendar));
    }

    // One Google calendar id can be stored under several accounts, so the choice goes in steps:
    // the link's account, then a calendar that is shown, then the first fetched. With copies under
    // accounts A and B, a link naming B gets B's copy even when only A's is shown; without a link
    // the shown copy of A is taken.
    std::shared_ptr<Calendar> calendarOf(const Event& event, const FocusLink* link) const {
        if (auto own = event.calendar()) return own;
        const auto found = m_byGoogleID.constFind(event.calendarID());
        if (found == m_byGoogleID.constEnd()) return nullptr;
        const auto& candidates = *found;
        const auto shown = [this](const std::shared_ptr<Calendar>& c) {
            return c->isVisible() && c->showEvents() && m_connectedAccounts.contains(c->accountEmail());
        };
        if (link && !link->accountEmail().isEmpty()) {
            for (const auto& c : candidates)
                if (c->accountEmail() == link->accountEmail()) return c;
        }
        for (const auto& c : candidates)
            if (shown(c)) return c;
        // Never empty here: an entry in the map comes into being only together with its first
        // calendar.
        return candidates.front();
    }

private:
    const QSet<QString>& m_connectedAccounts;
    QHash<QString, std::vector<std::shared_ptr<Calendar>>> m_byGoogleID;
};

}  // namespace

// The fetch has no sort order, so among duplicates this is simply the first one returned.
std::shared_ptr<FocusLink> FocusLinkStore::link(const QString& eventID, ModelContext& context) {
    auto links = linksOf(eventID, context);
    return links.empty() ? nullptr : links.front();
}

void FocusLinkStore::deleteLinks(const QString& eventID, ModelContext& context) {
    for (const auto& link : linksOf(eventID, context)) context.remove(link);
}

void FocusLinkStore::moveLinks(const QString& fromEventID, const QString& toEventID, ModelContext& context) {
    // Needed before the search below: with equal ids, link(toEventID) would find the old link
    // itself, and every link of the event would be removed.
    if (fromEventID == toEventID) return;
    const auto oldLinks = linksOf(fromEventID, context);
    if (oldLinks.empty()) return;
    // A link already stored under the new id wins, and the old ones go, so the move never leaves
    // two links on one event.
    if (link(toEventID, context)) {
        for (const auto& old : oldLinks) context.remove(old);
        return;
    }
    // Re-keyed in place, so the link keeps its task, account and other fields.
    oldLinks.front()->setEventID(toEventID);
    for (auto it = oldLinks.begin() + 1; it != oldLinks.end(); ++it) context.remove(*it);
}

// Makes the stored link follow the event's private tags. Without the focus kind, whether the tag
// is absent or has another value, all links of the event are deleted; with it, the one link takes
// the tagged ids.
void FocusLinkStore::syncLink(const GoogleEvent& googleEvent, const QString& eventID,
                              const QString& calendarID, const QString& accountEmail, Date now,
                              ModelContext& context) {
    const std::optional<QMap<QString, QString>> properties =
        googleEvent.extendedProperties ? googleEvent.extendedProperties->privateProperties : std::nullopt;
    // Without properties this is a default-constructed iterator that must not be compared or read;
    // the condition below tests `properties` first for that reason.
    const auto kind = properties ? properties->constFind(QString::fromLatin1(FocusLink::PrivateKey::kind))
                                 : QMap<QString, QString>::const_iterator();
    if (!properties || kind == properties->constEnd() || *kind != QLatin1String(FocusLink::kFocusKind)) {
        deleteLinks(eventID, context);
        return;
    }
    upsertLink(eventID, accountEmail, calendarID, nonEmpty(*properties, FocusLink::PrivateKey::taskID),
               nonEmpty(*properties, FocusLink::PrivateKey::taskListID), now, context);
}

// Leaves exactly one link for the event in the context. `now` goes only into a newly made link, so
// a later sync does not restamp an existing one.
void FocusLinkStore::upsertLink(const QString& eventID, const QString& accountEmail,
                                const QString& calendarID, const std::optional<QString>& taskGoogleID,
                                const std::optional<QString>& taskListGoogleID, Date now,
                                ModelContext& context) {
    auto links = linksOf(eventID, context);
    std::shared_ptr<FocusLink> kept;
    if (links.empty()) {
        // Account and calendar start empty and are filled by the comparisons below, which new and
        // existing links share.
        kept = std::make_shared<FocusLink>(eventID, QString(), QString(),
                                           QString::fromLatin1(FocusLink::kFocusKind), std::nullopt,
                                           std::nullopt, now);
        context.insert(kept);
    } else {
        kept = links.front();
        for (auto it = links.begin() + 1; it != links.end(); ++it) context.remove(*it);
    }
    const QString focusKind = QString::fromLatin1(FocusLink::kFocusKind);
    // Each field is set only when it differs, so syncing an unchanged event sets nothing.
    if (kept->accountEmail() != accountEmail) kept->setAccountEmail(accountEmail);
    if (kept->calendarID() != calendarID) kept->setCalendarID(calendarID);
    if (kept->kind() != focusKind) kept->setKind(focusKind);
    // The two ids are stored independently, and an absent one clears what was there. A link may
    // therefore hold only one of them, which is why readers that need the pair check both.
    if (kept->taskGoogleID() != taskGoogleID) kept->setTaskGoogleID(taskGoogleID);
    if (kept->taskListGoogleID() != taskListGoogleID) kept->setTaskListGoogleID(taskListGoogleID);
}

// Each absent argument widens the search: without a task id, links to any task match; without a
// range, blocks of any time. Blocks come back ordered by start.
std::vector<TaskFocusBlock> FocusLinkStore::taskFocusBlocks(const std::optional<QString>& taskGoogleID,
                                                            const std::optional<QString>& taskListGoogleID,
                                                            const std::optional<Range>& range,
                                                            const QSet<QString>& connectedAccounts,
                                                            ModelContext& context) {
    Predicate linkFilter = P::field("taskGoogleID").isNotNull();
    if (taskGoogleID) linkFilter = linkFilter && P::field("taskGoogleID") == *taskGoogleID;
    if (taskListGoogleID) linkFilter = linkFilter && P::field("taskListGoogleID") == *taskListGoogleID;
    // A direct fetch, so the caller can tell a failed read from a task that has no blocks.
    const auto byEvent = linksByEventID(context.fetch<FocusLink>({.predicate = linkFilter}));
    if (byEvent.isEmpty()) return {};

    const auto events = context.fetch<Event>({.predicate = P::field("id").in(eventIDValues(byEvent)),
                                              .sortBy = {SortDescriptor::forward("startDate")}});
    const CalendarResolver calendars(events, connectedAccounts, context);
    std::vector<TaskFocusBlock> blocks;
    for (const auto& event : events) {
        const auto& link = byEvent.value(event->id());
        // The link filter demands a task id but not a list id, so a link with only the first is
        // dropped here, before both are dereferenced below.
        if (!link || !link->taskGoogleID() || !link->taskListGoogleID()) continue;
        // Overlap with both ends open: for a range of 10:00 to 11:00, an event from 9:00 to 10:00
        // is skipped, while one from 9:30 to 10:30 is kept.
        if (range && !(event->startDate() < range->end && event->endDate() > range->start)) continue;
        const auto calendar = calendars.calendarOf(*event, link.get());
        // `calendar` may be null at this point; a block accepted without one gets an empty
        // calendar name.
        if (!FocusBlockRules::isFocusBlock(*event, link.get(), calendar.get(), connectedAccounts)) continue;
        blocks.push_back(TaskFocusBlock{
            .eventID = event->id(),
            .accountEmail = link->accountEmail(),
            .taskGoogleID = *link->taskGoogleID(),
            .taskListGoogleID = *link->taskListGoogleID(),
            .calendarName = calendar ? calendar->name() : QString(),
            .start = event->startDate(),
            .end = event->endDate(),
            .isPrivate = event->visibility() == QStringLiteral("private"),
        });
    }
    return blocks;
}

// Gives the earliest-starting block that has not ended at `date`, which may be one already
// running, else the one that starts last. With blocks at 9:00 to 10:00 and 14:00 to 15:00, 9:30
// gives the first, and 10:00 gives the second because an end equal to `date` counts as over. At
// 16:00 the second is returned again, so only an empty list gives nullopt.
std::optional<TaskFocusBlock> FocusLinkStore::nextFocusBlock(const std::vector<TaskFocusBlock>& blocks,
                                                             Date date) {
    if (blocks.empty()) return std::nullopt;
    std::vector<TaskFocusBlock> sorted = blocks;
    // Sorts a copy, so the input may come in any order; blocks with equal starts keep their
    // relative order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TaskFocusBlock& a, const TaskFocusBlock& b) { return a.start < b.start; });
    for (const auto& block : sorted)
        if (block.end > date) return block;
    return sorted.back();
}

std::vector<std::shared_ptr<Event>> FocusLinkStore::focusBlockEvents(
    const QString& taskGoogleID, const std::optional<QString>& taskListGoogleID,
    const QSet<QString>& connectedAccounts, Date endingAfter, ModelContext& context) {
    Predicate linkFilter = P::field("taskGoogleID") == taskGoogleID;
    if (taskListGoogleID) linkFilter = linkFilter && P::field("taskListGoogleID") == *taskListGoogleID;
    const auto byEvent = linksByEventID(fetchOrNothing<FocusLink>(context, {.predicate = linkFilter}));
    if (byEvent.isEmpty()) return {};

    // The end is compared strictly, so a block that ends exactly at `endingAfter` is left out.
    const auto events = fetchOrNothing<Event>(
        context, {.predicate = P::field("id").in(eventIDValues(byEvent)) && P::field("endDate") > endingAfter,
                  .sortBy = {SortDescriptor::forward("startDate")}});
    const CalendarResolver calendars(events, connectedAccounts, context);
    std::vector<std::shared_ptr<Event>> result;
    for (const auto& event : events) {
        const auto& link = byEvent.value(event->id());
        const auto calendar = calendars.calendarOf(*event, link.get());
        if (FocusBlockRules::isFocusBlock(*event, link.get(), calendar.get(), connectedAccounts))
            result.push_back(event);
    }
    return result;
}

// Ids without a stored event, or whose event is no focus block, are silently left out. The fetch
// is unsorted, so the result need not follow the order of `eventIDs`.
std::vector<std::shared_ptr<Event>> FocusLinkStore::focusBlocksWithIDs(const QStringList& eventIDs,
                                                                       const QSet<QString>& connectedAccounts,
                                                                       ModelContext& context) {
    if (eventIDs.isEmpty()) return {};
    QList<Value> ids;
    ids.reserve(eventIDs.size());
    for (const QString& id : eventIDs) ids.append(id);
    const auto events = fetchOrNothing<Event>(context, {.predicate = P::field("id").in(ids)});
    if (events.empty()) return {};
    const auto byEvent =
        linksByEventID(fetchOrNothing<FocusLink>(context, {.predicate = P::field("eventID").in(ids)}));
    const CalendarResolver calendars(events, connectedAccounts, context);
    std::vector<std::shared_ptr<Event>> blocks;
    for (const auto& event : events) {
        const auto link = byEvent.value(event->id());
        const auto calendar = calendars.calendarOf(*event, link.get());
        // Unlike focusBlockEvents, this demands a resolved calendar before asking the rules.
        if (calendar && FocusBlockRules::isFocusBlock(*event, link.get(), calendar.get(), connectedAccounts))
            blocks.push_back(event);
    }
    return blocks;
}

std::vector<FocusBlockSnapshot> FocusLinkStore::focusBlockSnapshots(const Range& range,
                                                                    const QSet<QString>& connectedAccounts,
                                                                    ModelContext& context) {
    // All-day events are excluded in the query, and the strict bounds leave out events that only
    // touch the range.
    const auto events = fetchOrNothing<Event>(
        context, {.predicate = P::field("isAllDay") == false && P::field("endDate") > range.start &&
                               P::field("startDate") < range.end,
                  .sortBy = {SortDescriptor::forward("startDate")}});
    if (events.empty()) return {};
    // Reads every stored link in one unfiltered fetch; an event without a link gets null and is
    // still judged by the rules.
    const auto byEvent = linksByEventID(fetchOrNothing<FocusLink>(context, {}));
    const CalendarResolver calendars(events, connectedAccounts, context);
    std::vector<FocusBlockSnapshot> snapshots;
    for (const auto& event : events) {
        const auto link = byEvent.value(event->id());
        const auto calendar = calendars.calendarOf(*event, link.get());
        if (!calendar ||
            !FocusBlockRules::isFocusBlock(*event, link.get(), calendar.get(), connectedAccounts))
            continue;
        // Half a link counts as no task, which keeps the snapshot's two ids both present or both
        // absent.
        const bool namesTask = link && link->taskGoogleID() && link->taskListGoogleID();
        snapshots.push_back(FocusBlockSnapshot{
            .eventID = event->id(),
            .accountEmail = calendar->accountEmail(),
            .title = event->title(),
            .start = event->startDate(),
            .end = event->endDate(),
            .taskGoogleID = namesTask ? link->taskGoogleID() : std::nullopt,
            .taskListGoogleID = namesTask ? link->taskListGoogleID() : std::nullopt,
        });
    }
    return snapshots;
}

}  // namespace orvu
