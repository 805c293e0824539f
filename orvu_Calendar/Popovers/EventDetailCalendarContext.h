#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"

namespace orvu {

class ModelContainer;
class ModelContext;

// What the event detail card tells about the calendar that holds an event,
// beside the event itself: the calendar's name, account and the user's role
// on it, the calendars holding a busy-time copy of the event ("Blocked on")
// and the other calendars that carry the same Google event ("Also on").
struct EventDetailCalendarContext {
    std::optional<QString> name;          // the event's calendar's name; none when not resolved
    std::optional<QString> accountEmail;  // none when not resolved
    QString accessRole;                   // "" when not resolved
    // Names of the calendars holding a block copy, in fetch order; neither
    // sorted nor made unique, and a calendar the store lacks adds nothing.
    QStringList blockedOnCalendars;
    // Names of the other calendars holding the same Google event, likewise.
    QStringList sharedOnCalendars;

    bool operator==(const EventDetailCalendarContext&) const = default;
};

// Reads the context of the event `eventID` whose calendar has the Google id
// `calendarID`, on the calling thread; `context` belongs to that thread.
// Nothing is written. At most four store reads: the event, every calendar,
// the block copies and (only for an event with a Google id) the shared
// copies; names come from one map of the calendars read.
//
// The calendar is the event's own `calendar` when its Google id is
// `calendarID`, otherwise the only calendar with that Google id; with none or
// several, name and account are none and the role is "". Where two calendars
// share a Google id, copies on it take the first one's name.
//
// Throws CancelledError when cancelled before the first read, before the
// block copies or before the shared copies, and the store's error when the
// event itself cannot be read; the other reads failing leave their part
// empty. nullopt when the event is not in the store.
std::optional<EventDetailCalendarContext> readCalendarContext(const QString& eventID,
                                                              const QString& calendarID,
                                                              ModelContext& context,
                                                              const CancellationToken& cancellation = {});

// readCalendarContext off the calling thread, on a worker with a store
// context of its own made from `container` and dropped at the end; only the
// container, the two texts and the result cross. The caller resumes on its
// own thread (which runs an event loop). Throws CancelledError when the token
// is cancelled before the read starts, at the read's checks, or by the time
// the read comes back; a cancelled wait ends at once, also with no event loop
// running (a read already running finishes on the worker and is dropped).
QCoro::Task<std::optional<EventDetailCalendarContext>> fetchCalendarContext(
    std::shared_ptr<ModelContainer> container, QString eventID, QString calendarID,
    CancellationToken cancellation = {});

}  // namespace orvu
