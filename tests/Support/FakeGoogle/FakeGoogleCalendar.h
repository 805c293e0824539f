#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGooglePush.h"

namespace orvu::test {

// Google Calendar v3 on a FakeGoogle: calendar list, colours, settings,
// calendars, events and push channels, kept as versioned state that behaves
// as Google documents it (each rule below has a row in the fake's
// conformance tests):
//
// - Every change of an event or calendar takes the next version, which
//   becomes its etag ("\"<version>\""); "updated" is the fake's clock
//   (FakeGoogle::now()). A write (update, patch or delete of an event, a
//   calendar or a calendar-list entry) with an If-Match that is not the
//   current etag answers 412.
// - Sync tokens name one calendar, one "singleEvents" choice and the version
//   they were issued at; a change request returns every event of the calendar
//   changed since, deletions included as "cancelled" entries. A token of
//   another calendar or query, a garbled one and a revoked one answer 410; a
//   token together with timeMin, timeMax, orderBy, q, updatedMin, iCalUID,
//   privateExtendedProperty, sharedExtendedProperty or showDeleted=false
//   answers 400.
// - Lists page from a snapshot taken at their first page, so a change between
//   pages neither skips nor repeats an item; the last page's sync token is the
//   snapshot's, so the change shows in the next incremental sync.
// - Recurring masters ("recurrence") expand into instances under
//   singleEvents=true and on the instances route (FakeGoogleRecurrence);
//   stored exceptions (events with "recurringEventId") replace their instance.
//   An instance that is fetched, patched, replaced or deleted by its
//   identifier becomes a stored exception.
// - Deleted events stay as "cancelled" entries keeping "id" (and, for an
//   instance, "recurringEventId" and "originalStartTime"): GET returns them,
//   lists show them under showDeleted=true (cancelled instances also when
//   singleEvents and showDeleted are both false), and an insert of their
//   identifier answers 409.
// - A write is carried out when Google receives it, whatever then becomes
//   of its answer: a route's guard answering Reply::servedThenHeld (see
//   HeldAnswers) keeps the answer back, past the client's own time-out when
//   the test lets it, and Reply::servedThenReset loses it. The same insert
//   sent again meanwhile finds its identifier taken (409 "duplicate").
// - A series that loses instances (its master deleted, or its rules changed
//   so that they end earlier or skip a date) keeps each lost instance as a
//   cancelled instance. Lists with singleEvents=true, change lists included,
//   show those in place of the deleted master ("only single instances of
//   deleted events, not the underlying recurring events"); lists without
//   singleEvents show the cancelled master alone.
// - An inserted event is organized by its calendar: "organizer" becomes the
//   calendar's id and summary with "self" true, whatever the body said.
// - Inserted identifiers must be base32hex, 5 to 1024 characters; PATCH
//   merges nested objects (RFC 7396), and a "start" or "end" left holding
//   both "date" and "dateTime" is refused with 400 "Invalid start time." /
//   "Invalid end time.".
// - timeMin/timeMax must be RFC 3339 with an offset (400 otherwise) and must
//   make a non-empty range (400 "timeRangeEmpty").
//
// Routes match the decoded path, but handlers read the identifiers from the
// raw request target, one percent-decoded segment each, so an identifier
// holding "/" is found only when the client encoded it as one segment.
// rawTargets() shows what the client sent.
//
//   FakeGoogle google;
//   FakeGoogleCalendar calendar(google);
//   calendar.addCalendar("primary", {{"summary", "Me"}, {"primary", true}});
//   calendar.putEvent("primary", {{"id", "e1"}, {"summary", "Standup"}, {"start", ...}, {"end", ...}});
//   calendar.setPageSize(2);         // every list answers in pages of 2
//   calendar.revokeSyncTokens();     // tokens issued so far answer 410
//   calendar.push().allowLoopbackHttp(true);
//   calendar.push().deliver();       // POSTs the queued push messages
//
// The route patterns below are public so that a test can queue faults on the
// same route: google.server().route("GET", FakeGoogleCalendar::kEventsPath).enqueue(...).
class FakeGoogleCalendar {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* kColorsPath = "/calendar/v3/colors";
    static constexpr const char* kCalendarListPath = "/calendar/v3/users/me/calendarList";
    static constexpr const char* kCalendarListEntryPath = "/calendar/v3/users/me/calendarList/(.+)";
    static constexpr const char* kSettingsPath = "/calendar/v3/users/me/settings";
    static constexpr const char* kCalendarsPath = "/calendar/v3/calendars";
    static constexpr const char* kCalendarPath = "/calendar/v3/calendars/(.+)";
    static constexpr const char* kEventsPath = "/calendar/v3/calendars/(.+)/events";
    static constexpr const char* kEventPath = "/calendar/v3/calendars/(.+)/events/(.+)";
    static constexpr const char* kInstancesPath = "/calendar/v3/calendars/(.+)/events/(.+)/instances";
    static constexpr const char* kMovePath = "/calendar/v3/calendars/(.+)/events/(.+)/move";
    static constexpr const char* kWatchPath = "/calendar/v3/calendars/(.+)/events/watch";
    static constexpr const char* kChannelsStopPath = "/calendar/v3/channels/stop";

    explicit FakeGoogleCalendar(FakeGoogle& google);
    // Its handlers read this fake's state: the server stops (a request
    // being answered ends first) before that state goes.
    ~FakeGoogleCalendar();
    FakeGoogleCalendar(const FakeGoogleCalendar&) = delete;
    FakeGoogleCalendar& operator=(const FakeGoogleCalendar&) = delete;

    // A calendar and its list entry ("id" is set from `calendarID`).
    void addCalendar(const std::string& calendarID, Json entry);
    std::optional<Json> calendar(const std::string& calendarID) const;
    bool hasCalendar(const std::string& calendarID) const;

    // Stores an event as if Google had it (a new version); "id" must be set.
    Json putEvent(const std::string& calendarID, Json event);
    // The stored event, deleted ones included (status "cancelled").
    std::optional<Json> event(const std::string& calendarID, const std::string& eventID) const;
    // The calendar's live events (none cancelled), in the order they were first stored.
    std::vector<Json> liveEvents(const std::string& calendarID) const;
    void setSetting(const std::string& id, std::optional<std::string> value);

    // Items per page of every list (the client's maxResults still caps it).
    void setPageSize(int size);
    // Every sync token issued so far answers 410 from now on.
    void revokeSyncTokens();
    // The token a full list of the calendar (with or without singleEvents)
    // would end with now.
    std::string currentSyncToken(const std::string& calendarID = "primary", bool singleEvents = true) const;

    std::vector<std::string> rawTargets() const;
    // Live push channels, as events.watch answered them.
    std::vector<Json> channels() const;
    FakeGooglePush& push() { return m_push; }

    // A series without an end is expanded up to this many days after now()
    // where the request sets no timeMax (full and incremental lists with
    // singleEvents, the instances route), and to at most kInstanceLimit
    // instances per master.
    static constexpr int kOpenSeriesHorizonDays = 730;
    static constexpr std::size_t kInstanceLimit = 5000;

private:
    struct StoredEvent {
        Json body;
        long version = 0;
        bool deleted = false;
        // The cancelled master of a deleted series: single-event lists show
        // its instances instead.
        bool cancelledSeries = false;
        // A cancelled entry for an instance its series lost (the series was
        // deleted, or its rules now end earlier or skip it): listed as a
        // deleted instance in single-event lists only, and never as an
        // instance of the series.
        bool lostInstance = false;
    };
    struct StoredCalendar {
        Json entry;
        std::vector<std::string> eventOrder;
        std::map<std::string, StoredEvent> events;
    };
    struct Snapshot {
        std::vector<Json> items;
        std::string kind;
        std::optional<std::string> syncToken;
    };
    struct Window {
        std::optional<Date> start, end;
    };

    void installRoutes();
    Reply listEvents(const RecordedRequest& request, const std::vector<std::string>& segments);
    Reply listChanges(const RecordedRequest& request, const std::string& calendarID);
    Reply instances(const RecordedRequest& request, const std::vector<std::string>& segments);
    Reply getEvent(const std::vector<std::string>& segments);
    Reply insertEvent(const RecordedRequest& request, const std::vector<std::string>& segments);
    Reply changeEvent(const RecordedRequest& request, const std::vector<std::string>& segments, bool replace);
    Reply moveEvent(const RecordedRequest& request, const std::vector<std::string>& segments);
    Reply deleteEvent(const RecordedRequest& request, const std::vector<std::string>& segments);
    Reply page(const RecordedRequest& request, std::vector<Json> items, const std::string& kind,
               std::optional<std::string> syncToken);

    // The stored event, or the exception an instance identifier stands for
    // (materialised in place of a generated instance).
    StoredEvent* findOrMaterialise(const std::string& calendarID, const std::string& eventID);
    // Drops an instance materialised for a write that was then refused.
    void forget(const std::string& calendarID, const std::string& eventID);
    // Expanded instances of a master in the window, stored exceptions in their place.
    std::vector<Json> seriesItems(const std::string& calendarID, const std::string& masterID,
                                  const Window& window, bool showDeleted, std::size_t limit) const;
    std::optional<Reply> readWindow(const RecordedRequest& request, Window& window) const;
    // The window itself, or with the open-series horizon as its end when it has none.
    Window bounded(Window window) const;
    std::string zoneOf(const std::string& calendarID) const;
    bool overlaps(const Json& event, const std::string& calendarID, const Window& window) const;
    Json stamped(Json body, long version) const;
    Json store(const std::string& calendarID, Json event);
    // After a change of a series' master: every instance the series had
    // (within the open-series horizon) that it no longer has becomes a
    // cancelled instance; a lost instance the series has again is forgotten.
    void settleInstances(const std::string& calendarID, const std::string& masterID, const Json& before,
                         const Json& after);
    std::string syncToken(const std::string& calendarID, bool singleEvents, long version) const;
    std::vector<std::string> segmentsOf(const RecordedRequest& request) const;

    FakeGoogle& m_google;
    FakeGooglePush m_push;
    std::map<std::string, StoredCalendar> m_calendars;
    std::vector<std::string> m_calendarOrder;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_settings;
    std::map<std::string, Snapshot> m_snapshots;
    std::vector<std::string> m_rawTargets;
    long m_version = 1;
    long m_syncFloor = 0;  // tokens below this version are revoked
    int m_pageSize = 250;
    int m_nextID = 1;
    int m_nextSnapshot = 1;
};

}  // namespace orvu::test
