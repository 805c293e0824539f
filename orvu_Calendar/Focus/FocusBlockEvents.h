#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/FocusBlockSnapshot.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

class CalendarRepository;
class Event;
class FocusBlockNotificationCenter;
class ModelContext;
struct FocusBlockNotificationRequest;

// What acts on the calendar events of focus blocks outside the coordinator's
// own loop. Everything here runs on the main thread with the main context.
namespace FocusBlockEvents {

// Makes the pending focus-block notifications of `center` exactly `requests`:
// the pending focus-block ones not among them go in one removal (none when
// there are none), then every request is added in list order, also those
// already pending, so their texts and times are refreshed. Requests without
// the focus-block prefixes are never touched. A failing add is the centre's
// to report; the next evaluation reconciles again.
void reconcileNotifications(const QList<FocusBlockNotificationRequest>& requests,
                            FocusBlockNotificationCenter& center);

// A busy event standing in a block's way.
struct Conflict {
    QString title;
    Date start;
    bool operator==(const Conflict&) const = default;
};

// The outcome of an extension: another busy event starts between the block's
// end and the requested end (nothing was written); the event ends at (or
// already ended at or after) the requested end; or the event does not exist
// or the repository did not keep the new end.
class ExtendResult {
public:
    enum class Kind { conflict, extended, unavailable };

    static ExtendResult conflict(QString title, Date start) {
        return ExtendResult(Kind::conflict, Conflict{std::move(title), start});
    }
    static ExtendResult extended() { return ExtendResult(Kind::extended, {}); }
    static ExtendResult unavailable() { return ExtendResult(Kind::unavailable, {}); }

    Kind kind() const { return m_kind; }
    // The event in the way; empty unless the kind is `conflict`.
    const Conflict& blocker() const { return m_blocker; }

    bool operator==(const ExtendResult&) const = default;

private:
    ExtendResult(Kind kind, Conflict blocker) : m_kind(kind), m_blocker(std::move(blocker)) {}
    Kind m_kind;
    Conflict m_blocker;
};

// The earliest candidate that starts in [from, to) and is busy: timed, not
// "transparent" (no transparency counts as busy), not declined, and of a
// calendar in `visibleCalendarIDs` (an empty set admits none). Equal starts:
// the first in input order. An event under way at `from` does not count.
std::optional<Conflict> firstConflict(const std::vector<FocusTimeCandidate>& candidates, Date from, Date to,
                                      const QSet<QString>& visibleCalendarIDs);

// Moves the end of the block `eventID` to `requestedEnd`, keeping its start,
// through CalendarRepository::moveEvent with "none" (guests are not told).
// An end at or before the current one answers `extended` and writes nothing.
// Busy events are looked for among those starting in the eight days after
// the current end, on visible calendars, not declined by `myAccounts`, read
// by start in one bounded query. A missing event, a failing read or a
// refused move answer `unavailable`; nothing is shown to the user here.
ExtendResult extend(const QString& eventID, Date requestedEnd, ModelContext& context,
                    CalendarRepository& repository, const QStringList& myAccounts);

// The stored event of that local id, or null; a failing read throws.
std::shared_ptr<Event> storedEvent(ModelContext& context, const QString& eventID);

// The order of blocks wherever one is chosen or they are listed: by start,
// equal starts by event id in text order.
bool startsBefore(const FocusBlockSnapshot& a, const FocusBlockSnapshot& b);
// Sorts in place in that order.
void sortSnapshots(std::vector<FocusBlockSnapshot>& snapshots);
void sortSnapshots(QList<FocusBlockSnapshot>& snapshots);

}  // namespace FocusBlockEvents

}  // namespace orvu
