#pragma once

#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

class Event;

// Turns the start and end the user left in the event editor into the pair
// that is saved: all-day pairs become whole days with an exclusive end, timed
// pairs get a positive length, and an edit of one occurrence applied to a
// whole series becomes the series master's new start and end.
//
// Stateless and pure; safe from any thread (the occurrence is only read).
// Every function returns an end later than its start. Callers pass the
// calendar whose time zone the user edits in. A wall-clock time that a
// daylight-saving change skips takes the next existing time.
class EventEditorDateNormalizer {
public:
    EventEditorDateNormalizer() = delete;

    struct Dates {
        Date start;
        Date end;
        bool operator==(const Dates&) const = default;
    };

    // Start of the start's day to start of the end's day; an end on or before
    // the start's day becomes the following midnight.
    static Dates normalizedAllDayDates(Date start, Date end, const GregorianCalendar& calendar);
    // The pair unchanged when the end is later; else start plus the fallback
    // length when it is positive, else start plus one hour.
    static Dates normalizedTimedDates(Date start, Date end, double fallbackDurationSeconds);
    // The master's dates for an occurrence edit applied to the whole series.
    // When the edited occurrence is the series' first and was moved to
    // another day on the master's weekday, the series moves with it;
    // otherwise the master keeps its day and takes the edited time of day
    // and length (all-day: its whole-day length).
    static Dates recurringSeriesDates(Date masterStart, Date masterEnd, Date editedStart, Date editedEnd,
                                      bool isAllDay, const Event* editedOccurrence,
                                      const GregorianCalendar& calendar);

    // The start the occurrence has in the unchanged series: its original
    // start (a date-time in ISO 8601, or a "yyyy-MM-dd" date at midnight in
    // the calendar's zone), else its start when it has none; absent when the
    // original start cannot be read.
    static std::optional<Date> seriesStart(const Event& occurrence, const GregorianCalendar& calendar);
};

}  // namespace orvu
