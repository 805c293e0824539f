#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuGoogleAPI/FreeBusyTimeSlot.h"

namespace orvu {

class Event;
class GregorianCalendar;
class ModelContext;

// Free time computed from stored events, without asking Google: the gaps
// between the busy events of the chosen calendars inside the working hours of
// each Monday to Friday. The result has the shape the free/busy service gives
// (time order, no overlaps, a fresh id per slot) and is not cut to a minimum
// length.
//
// All-day, working-location and transparent ("free") events block nothing;
// an event counts only when its calendar is one of `calendarIDs`. Days and
// hours are reckoned by `calendar`, so a working day keeps its wall-clock
// hours across a clock change; a working hour the change skips starts at the
// next existing time.
//
//   const auto free = LocalFreeSlots::compute(events, {"team@group"}, from, to, 9, 17, calendar);
//
// Pure and reentrant; `read` alone touches the store, on the caller's thread.
class LocalFreeSlots {
public:
    LocalFreeSlots() = delete;

    // What the computation needs of one stored event.
    struct StoredEvent {
        QString calendarGoogleID;
        Date start;
        Date end;
        bool isAllDay = false;
        std::optional<QString> eventType;
        std::optional<QString> transparency;

        static StoredEvent from(const Event& event);
        // Whether the event takes time at all (not all-day, not a working
        // location, not transparent), whatever its calendar.
        bool blocksTime() const;
    };

    // `minimumSeconds` drops shorter gaps before a slot (and its id) is
    // made: the same as filtering the result by length afterwards.
    static std::vector<FreeBusyTimeSlot> compute(const std::vector<StoredEvent>& events,
                                                 const QSet<QString>& calendarIDs, Date from, Date to,
                                                 int workStart, int workEnd,
                                                 const GregorianCalendar& calendar,
                                                 double minimumSeconds = 0);

    // The events of `context` (its unsaved changes included) overlapping
    // [from, to), both bounds strict, by start. A store that cannot be read
    // gives none (logged).
    static std::vector<StoredEvent> read(ModelContext& context, Date from, Date to);
};

}  // namespace orvu
