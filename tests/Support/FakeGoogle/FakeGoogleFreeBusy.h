#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::test {

// The Calendar v3 free/busy route on a FakeGoogle ("POST
// /calendar/v3/freeBusy"). It answers each requested calendar with the busy
// intervals added for it that overlap the request's timeMin...timeMax, as
// Google does: {"kind": "calendar#freeBusy", "timeMin", "timeMax",
// "calendars": {id: {"busy": [{"start", "end"}]}}}. A calendar may instead
// be answered with Google's "errors" entry, be left out of the answer, or an
// extra unrequested calendar may be added. Instants are the texts the test
// gives ("2026-03-04T09:00:00Z"), compared as texts, so tests use UTC "Z"
// forms. A query may name at most kMaxCalendars calendars: a larger one is
// answered with every calendar carrying the error "tooManyCalendarsRequested"
// and no busy time, and a "calendarExpansionMax" above it is refused with
// 400. timeMin and timeMax must be RFC 3339 date-times with an offset (400
// otherwise) and make a non-empty range (400 "timeRangeEmpty"), as on the
// events routes. The route checks the bearer token. Thread-safe through
// FakeGoogle::mutex().
//
//   FakeGoogleFreeBusy freeBusy(google);
//   freeBusy.addBusy("team@group", "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z");
//   freeBusy.failCalendar("secret@group", "notFound");
class FakeGoogleFreeBusy {
public:
    static constexpr const char* kPath = "/calendar/v3/freeBusy";
    static constexpr int kMaxCalendars = 50;

    explicit FakeGoogleFreeBusy(FakeGoogle& google);
    // Its handlers read this fake's state: the server stops (a request
    // being answered ends first) before that state goes.
    ~FakeGoogleFreeBusy();

    void addBusy(const std::string& calendarID, const std::string& start, const std::string& end);
    // The calendar is answered with {"errors": [{"domain": "global", "reason": reason}], "busy": []}.
    void failCalendar(const std::string& calendarID, const std::string& reason);
    // The calendar is left out of every answer.
    void omitCalendar(const std::string& calendarID);
    // Every answer also names this calendar, with no busy time.
    void addUnrequestedCalendar(const std::string& calendarID);

    // The "items" ids of each free/busy request received so far, in order.
    std::vector<std::vector<std::string>> requestedCalendarLists() const;

private:
    Reply answer(const RecordedRequest& request) const;

    FakeGoogle& m_google;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> m_busy;
    std::map<std::string, std::string> m_failures;
    std::set<std::string> m_omitted;
    std::set<std::string> m_extra;
};

}  // namespace orvu::test
