/*
 * Picks the fetched events whose focus link may need a change and hands each to
 * FocusLinkStore::syncLink. Events are filtered first, then the calendar's stored links are read
 * once, so a page with no candidates costs no fetch. Changes stay in the caller's context.
 */
#include "OrvuSync/FocusLinkReconciliation.h"

#include <QtCore/QSet>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuSync/FocusLinkStore.h"

namespace orvu {

namespace {

bool isCancelled(const GoogleEvent& event) {
    return event.status == QStringLiteral("cancelled");
}

// A failed read gives an empty set: untagged events are then skipped and keep their links, while
// tagged ones are still synced.
QSet<QString> linkedEventIDs(ModelContext& context, const QString& calendarID) {
    QSet<QString> linked;
    try {
        const auto links = context.fetch<FocusLink>(
            {.predicate = Predicate::field(QStringLiteral("calendarID")) == calendarID});
        for (const auto& link : links) linked.insert(link->eventID());
    } catch (const PersistenceError&) {
        return {};
    }
    return linked;
}

}  // namespace

void FocusLinkReconciliation::reconcileFocusLinks(ModelContext& context, std::span<const GoogleEvent> events,
                                                  const QString& calendarID, const QString& accountEmail,
                                                  const PendingDeletionTombstones::Entries& liveTombstones,
                                                  Date now) {
    // Points into the caller's span, which must stay unchanged during the call.
    std::vector<const GoogleEvent*> candidates;
    for (const GoogleEvent& event : events) {
        if (isCancelled(event) || !event.start) continue;
        if (PendingDeletionTombstones::contains(liveTombstones, event.id, calendarID)) continue;
        candidates.push_back(&event);
    }
    if (candidates.empty()) return;

    const QSet<QString> linked = linkedEventIDs(context, calendarID);
    for (const GoogleEvent* event : candidates) {
        const QString eventID = Event::compoundID(calendarID, event->id);
        // An event tagged with another kind passes too, and syncLink then deletes its links.
        if (!event->orvuKind() && !linked.contains(eventID)) continue;
        FocusLinkStore::syncLink(*event, eventID, calendarID, accountEmail, now, context);
    }
}

}  // namespace orvu
