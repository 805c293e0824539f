#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <span>

#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/PendingDeletionTombstones.h"

namespace orvu {

class ModelContext;

// Re-derives the focus links of fetched events of one calendar from the
// events' private tags, before a merge writes their rows (the merge hands
// over each chunk of its page before merging that chunk).
//
// An event is looked at when it is not "cancelled", has a start and carries
// no live deletion tombstone (`liveTombstones`, loaded once by the caller);
// it is handed to FocusLinkStore::syncLink when it carries an "orvuKind" tag
// (of any value) or its local id already has a link stored under this
// calendar id (of any account), so an untagged event loses its stale link.
// One fetch of the calendar's links per call, and none when no event is
// looked at.
//
// Runs in the caller's context on its thread and never saves; the calling
// merge saves (inside its write transaction). Never throws on a failed read
// of links (it counts as no links).
class FocusLinkReconciliation {
public:
    FocusLinkReconciliation() = delete;

    static void reconcileFocusLinks(ModelContext& context, std::span<const GoogleEvent> events,
                                    const QString& calendarID, const QString& accountEmail,
                                    const PendingDeletionTombstones::Entries& liveTombstones, Date now);
    static void reconcileFocusLinks(ModelContext& context, const QList<GoogleEvent>& events,
                                    const QString& calendarID, const QString& accountEmail,
                                    const PendingDeletionTombstones::Entries& liveTombstones, Date now) {
        reconcileFocusLinks(context, std::span<const GoogleEvent>(events.constData(), events.size()),
                            calendarID, accountEmail, liveTombstones, now);
    }
};

}  // namespace orvu
