#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "OrvuFoundation/Time/Date.h"

namespace orvu::test {

// The instances of a recurring Google Calendar event, as Google expands them
// for "singleEvents=true" and "events.instances" (Calendar API "Recurring
// events" guide; Event resource "recurrence", "recurringEventId",
// "originalStartTime").
//
// A master carries "start"/"end" ("dateTime" with an optional "timeZone", or
// "date" for an all-day event) and "recurrence": RFC 5545 lines "RRULE:...",
// "EXDATE...", "RDATE...". Rules are expanded by libical on the event's local
// wall time in its time zone ("start.timeZone", else the calendar's zone), so
// a 09:00 series stays at 09:00 across a daylight-saving change; UNTIL given
// in UTC and EXDATE/RDATE values in UTC, with a TZID, or floating are all
// compared in that zone. An EXDATE excludes only in the value type of the
// series' start: a date-time none of a series of dates, a date none of a
// series of times. Instance identifiers are Google's:
// "<masterId>_<YYYYMMDDTHHMMSSZ>" (the original start in UTC) for timed
// events and "<masterId>_<YYYYMMDD>" for all-day ones.
//
// Pure functions; safe to call from any thread.
class FakeGoogleRecurrence {
public:
    using Json = nlohmann::ordered_json;

    struct Instance {
        std::string id;
        Json start;  // as Google writes the instance's start
        Json end;
        Json originalStartTime;  // equal to start until an exception moves it
        Date startInstant;
        Date endInstant;
    };

    // The master's instances whose span meets the window (end after
    // windowStart, start before windowEnd; an unset bound is open), in start
    // order, at most `limit` of them. A master that is not recurring, or
    // whose rules cannot be read, has none. `calendarZone` is the IANA zone
    // used when the event names none.
    static std::vector<Instance> expand(const Json& master, const std::string& calendarZone,
                                        std::optional<Date> windowStart, std::optional<Date> windowEnd,
                                        std::size_t limit);

    // The instance of `master` with this identifier, when the rules produce it.
    static std::optional<Instance> instance(const Json& master, const std::string& calendarZone,
                                            const std::string& instanceID);

    // The instant an event "start"/"end"/"originalStartTime" object stands
    // for; a "date" is midnight of that day in `calendarZone`.
    static std::optional<Date> instantOf(const Json& time, const std::string& calendarZone);

    static bool isRecurringMaster(const Json& event);
};

}  // namespace orvu::test
