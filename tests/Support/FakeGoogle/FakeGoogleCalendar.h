#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::test {

// Google Calendar v3 on a FakeGoogle: calendar list, colours, settings,
// calendars, events and push channels, kept as versioned state. Every change
// of an event or calendar takes the next version, which becomes its etag
// ("\"<version>\""); a sync token names the version it was issued at, and a
// change request returns every event of the calendar changed after it,
// deletions included as "cancelled" entries.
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
    void setSetting(const std::string& id, std::optional<std::string> value);

    // Items per page of every list (the client's maxResults still caps it).
    void setPageSize(int size);
    // Every sync token issued so far answers 410 from now on.
    void revokeSyncTokens();
    // The token a full list of the calendar would end with now.
    std::string currentSyncToken() const;

    std::vector<std::string> rawTargets() const;
    std::vector<Json> channels() const;

private:
    struct StoredEvent {
        Json body;
        long version = 0;
        bool deleted = false;
    };
    struct StoredCalendar {
        Json entry;
        std::vector<std::string> eventOrder;
        std::map<std::string, StoredEvent> events;
    };

    void installRoutes();
    Reply listEvents(const RecordedRequest& request, const std::vector<std::string>& segments);
    Reply instances(const RecordedRequest& request, const std::vector<std::string>& segments);
    Reply getEvent(const std::vector<std::string>& segments);
    Reply insertEvent(const RecordedRequest& request, const std::vector<std::string>& segments);
    Reply changeEvent(const RecordedRequest& request, const std::vector<std::string>& segments, bool replace);
    Reply moveEvent(const RecordedRequest& request, const std::vector<std::string>& segments);
    Reply deleteEvent(const std::vector<std::string>& segments);
    Reply page(const RecordedRequest& request, const std::vector<Json>& items, const std::string& kind,
               std::optional<std::string> syncToken);
    Json stamped(Json body, long version) const;
    std::vector<std::string> segmentsOf(const RecordedRequest& request) const;

    FakeGoogle& m_google;
    std::map<std::string, StoredCalendar> m_calendars;
    std::vector<std::string> m_calendarOrder;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_settings;
    std::vector<Json> m_channels;
    std::vector<std::string> m_rawTargets;
    long m_version = 1;
    long m_syncFloor = 0;  // tokens below this version are revoked
    int m_pageSize = 250;
    int m_nextID = 1;
};

}  // namespace orvu::test
