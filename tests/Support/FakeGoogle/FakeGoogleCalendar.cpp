#include "Support/FakeGoogle/FakeGoogleCalendar.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <algorithm>

namespace orvu::test {

namespace {

std::string decodeSegment(const std::string& raw) {
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(raw)).toStdString();
}

std::optional<QDateTime> instant(const nlohmann::ordered_json& time) {
    if (!time.is_object()) return std::nullopt;
    if (time.contains("dateTime"))
        return QDateTime::fromString(QString::fromStdString(time["dateTime"].get<std::string>()),
                                     Qt::ISODate);
    if (time.contains("date"))
        return QDateTime::fromString(QString::fromStdString(time["date"].get<std::string>()) + "T00:00:00Z",
                                     Qt::ISODate);
    return std::nullopt;
}

Reply notFound() {
    return FakeGoogle::googleError(404, "notFound", "Not Found");
}

}  // namespace

FakeGoogleCalendar::FakeGoogleCalendar(FakeGoogle& google) : m_google(google) {
    m_settings = {{"weekStart", "1"}, {"format24HourTime", "true"}, {"timezone", "Europe/Berlin"}};
    installRoutes();
}

std::vector<std::string> FakeGoogleCalendar::segmentsOf(const RecordedRequest& request) const {
    const std::string& target = request.rawPath;
    std::vector<std::string> segments;
    std::size_t begin = 1;
    while (begin <= target.size()) {
        const std::size_t end = std::min(target.find('/', begin), target.size());
        segments.push_back(decodeSegment(target.substr(begin, end - begin)));
        begin = end + 1;
    }
    // Drop "calendar", "v3".
    if (segments.size() >= 2) segments.erase(segments.begin(), segments.begin() + 2);
    return segments;
}

void FakeGoogleCalendar::installRoutes() {
    auto route = [this](
                     const char* method, const char* pattern,
                     std::function<Reply(const RecordedRequest&, const std::vector<std::string>&)> handler) {
        m_google.authorizedRoute(method, pattern, [this, handler](const RecordedRequest& request) {
            std::lock_guard lock(m_google.mutex());
            m_rawTargets.push_back(request.query.empty() ? request.rawPath
                                                         : request.rawPath + "?" + request.query);
            return handler(request, segmentsOf(request));
        });
    };

    route("GET", kColorsPath, [](const RecordedRequest&, const std::vector<std::string>&) {
        const Json colors = {{"kind", "calendar#colors"},
                             {"updated", "2026-01-01T00:00:00.000Z"},
                             {"calendar", {{"1", {{"background", "#ac725e"}, {"foreground", "#1d1d1d"}}}}},
                             {"event", {{"1", {{"background", "#a4bdfc"}, {"foreground", "#1d1d1d"}}}}}};
        return Reply::json(200, colors.dump());
    });
    route("GET", kCalendarListPath, [this](const RecordedRequest& request, const std::vector<std::string>&) {
        const bool showHidden = request.queryItem("showHidden") == "true";
        std::vector<Json> items;
        for (const std::string& id : m_calendarOrder) {
            const Json& entry = m_calendars.at(id).entry;
            if (!showHidden && entry.value("hidden", false)) continue;
            items.push_back(entry);
        }
        return page(request, items, "calendar#calendarList", std::string("list-sync"));
    });
    route("PATCH", kCalendarListEntryPath,
          [this](const RecordedRequest& request, const std::vector<std::string>& s) {
              if (s.size() != 4) return notFound();
              auto it = m_calendars.find(s[3]);
              if (it == m_calendars.end()) return notFound();
              it->second.entry.merge_patch(Json::parse(request.body));
              it->second.entry["etag"] = "\"" + std::to_string(++m_version) + "\"";
              return Reply::json(200, it->second.entry.dump());
          });
    route("GET", kSettingsPath, [this](const RecordedRequest& request, const std::vector<std::string>&) {
        std::vector<Json> items;
        for (const auto& [id, value] : m_settings) {
            Json item = {{"kind", "calendar#setting"}, {"id", id}};
            if (value) item["value"] = *value;
            items.push_back(item);
        }
        return page(request, items, "calendar#settings", std::nullopt);
    });

    // Longer patterns first: the first matching route answers.
    route("GET", kInstancesPath, [this](const RecordedRequest& request, const std::vector<std::string>& s) {
        return instances(request, s);
    });
    route("GET", kEventsPath, [this](const RecordedRequest& request, const std::vector<std::string>& s) {
        return listEvents(request, s);
    });
    route("GET", kEventPath,
          [this](const RecordedRequest&, const std::vector<std::string>& s) { return getEvent(s); });
    route("POST", kWatchPath, [this](const RecordedRequest& request, const std::vector<std::string>& s) {
        Json channel = Json::parse(request.body);
        const long expiration = 1767225600000L + 3600000L;
        Json answer = {
            {"kind", "api#channel"},
            {"id", channel.value("id", "")},
            {"resourceId", "resource-" + std::to_string(m_nextID++)},
            {"resourceUri", "https://www.googleapis.com/calendar/v3/calendars/" + s[1] + "/events"},
            {"token", channel.value("token", "")},
            {"expiration", std::to_string(expiration)}};
        m_channels.push_back(answer);
        return Reply::json(200, answer.dump());
    });
    route("POST", kMovePath, [this](const RecordedRequest& request, const std::vector<std::string>& s) {
        return moveEvent(request, s);
    });
    route("POST", kEventsPath, [this](const RecordedRequest& request, const std::vector<std::string>& s) {
        return insertEvent(request, s);
    });
    route("PATCH", kEventPath, [this](const RecordedRequest& request, const std::vector<std::string>& s) {
        return changeEvent(request, s, false);
    });
    route("PUT", kEventPath, [this](const RecordedRequest& request, const std::vector<std::string>& s) {
        return changeEvent(request, s, true);
    });
    route("DELETE", kEventPath,
          [this](const RecordedRequest&, const std::vector<std::string>& s) { return deleteEvent(s); });
    route("POST", kChannelsStopPath, [this](const RecordedRequest& request, const std::vector<std::string>&) {
        const Json body = Json::parse(request.body);
        const auto it = std::find_if(m_channels.begin(), m_channels.end(), [&](const Json& channel) {
            return channel["id"] == body.value("id", "") &&
                   channel["resourceId"] == body.value("resourceId", "");
        });
        if (it == m_channels.end()) return notFound();
        m_channels.erase(it);
        return Reply::empty(204);
    });
    route("POST", kCalendarsPath, [this](const RecordedRequest& request, const std::vector<std::string>&) {
        Json body = Json::parse(request.body);
        const std::string id = "cal" + std::to_string(m_nextID++) + "@group.calendar.google.com";
        Json entry = {{"kind", "calendar#calendar"}, {"id", id}};
        entry.update(body);
        entry["accessRole"] = "owner";
        addCalendar(id, entry);
        return Reply::json(200, m_calendars.at(id).entry.dump());
    });
    route("PATCH", kCalendarPath, [this](const RecordedRequest& request, const std::vector<std::string>& s) {
        if (s.size() != 2) return notFound();
        auto it = m_calendars.find(s[1]);
        if (it == m_calendars.end()) return notFound();
        it->second.entry.merge_patch(Json::parse(request.body));
        it->second.entry["etag"] = "\"" + std::to_string(++m_version) + "\"";
        return Reply::json(200, it->second.entry.dump());
    });
    route("DELETE", kCalendarPath, [this](const RecordedRequest&, const std::vector<std::string>& s) {
        if (s.size() != 2 || !m_calendars.count(s[1])) return notFound();
        m_calendars.erase(s[1]);
        m_calendarOrder.erase(std::find(m_calendarOrder.begin(), m_calendarOrder.end(), s[1]));
        return Reply::empty(204);
    });
}

FakeGoogleCalendar::Json FakeGoogleCalendar::stamped(Json body, long version) const {
    body["etag"] = "\"" + std::to_string(version) + "\"";
    body["updated"] = QDateTime::fromSecsSinceEpoch(1767225600 + version, Qt::UTC)
                          .toString(Qt::ISODateWithMs)
                          .toStdString();
    if (!body.contains("status")) body["status"] = "confirmed";
    return body;
}

Reply FakeGoogleCalendar::page(const RecordedRequest& request, const std::vector<Json>& items,
                               const std::string& kind, std::optional<std::string> syncToken) {
    int limit = m_pageSize;
    if (const std::string max = request.queryItem("maxResults"); !max.empty())
        limit = std::min(limit, std::stoi(max));
    limit = std::max(limit, 1);
    std::size_t offset = 0;
    if (const std::string token = request.queryItem("pageToken"); !token.empty()) {
        if (token.rfind("page-", 0) != 0)
            return FakeGoogle::googleError(400, "invalid", "Invalid page token value.");
        offset = std::stoul(token.substr(5));
    }
    Json answer = {{"kind", kind}, {"items", Json::array()}};
    for (std::size_t i = offset; i < items.size() && i < offset + static_cast<std::size_t>(limit); ++i)
        answer["items"].push_back(items[i]);
    if (offset + static_cast<std::size_t>(limit) < items.size())
        answer["nextPageToken"] = "page-" + std::to_string(offset + limit);
    else if (syncToken)
        answer["nextSyncToken"] = *syncToken;
    return Reply::json(200, answer.dump());
}

Reply FakeGoogleCalendar::listEvents(const RecordedRequest& request, const std::vector<std::string>& s) {
    if (s.size() != 3 || !m_calendars.count(s[1])) return notFound();
    const StoredCalendar& calendar = m_calendars.at(s[1]);
    std::vector<Json> items;
    if (const std::string token = request.queryItem("syncToken"); !token.empty()) {
        long since = -1;
        if (token.rfind("sync-", 0) == 0) since = std::stol(token.substr(5));
        if (since < m_syncFloor)
            return FakeGoogle::googleError(410, "fullSyncRequired",
                                           "Sync token is no longer valid, a full sync is required.");
        for (const std::string& id : calendar.eventOrder) {
            const StoredEvent& event = calendar.events.at(id);
            if (event.version > since) items.push_back(event.body);
        }
        return page(request, items, "calendar#events", currentSyncToken());
    }
    const std::string timeMin = request.queryItem("timeMin");
    const std::string timeMax = request.queryItem("timeMax");
    const QDateTime windowStart = QDateTime::fromString(QString::fromStdString(timeMin), Qt::ISODate);
    const QDateTime windowEnd = QDateTime::fromString(QString::fromStdString(timeMax), Qt::ISODate);
    for (const std::string& id : calendar.eventOrder) {
        const StoredEvent& event = calendar.events.at(id);
        if (event.deleted) continue;
        const auto start = instant(event.body.value("start", Json()));
        const auto end = instant(event.body.value("end", Json()));
        if (windowStart.isValid() && end && *end <= windowStart) continue;
        if (windowEnd.isValid() && start && *start >= windowEnd) continue;
        items.push_back(event.body);
    }
    return page(request, items, "calendar#events", currentSyncToken());
}

Reply FakeGoogleCalendar::instances(const RecordedRequest& request, const std::vector<std::string>& s) {
    if (s.size() != 5 || !m_calendars.count(s[1])) return notFound();
    const StoredCalendar& calendar = m_calendars.at(s[1]);
    if (!calendar.events.count(s[3])) return notFound();
    const bool showDeleted = request.queryItem("showDeleted") == "true";
    std::vector<Json> items;
    for (const std::string& id : calendar.eventOrder) {
        const StoredEvent& event = calendar.events.at(id);
        if (event.body.value("recurringEventId", "") != s[3]) continue;
        if (event.deleted && !showDeleted) continue;
        items.push_back(event.body);
    }
    return page(request, items, "calendar#events", std::nullopt);
}

Reply FakeGoogleCalendar::getEvent(const std::vector<std::string>& s) {
    if (s.size() != 4 || !m_calendars.count(s[1])) return notFound();
    const StoredCalendar& calendar = m_calendars.at(s[1]);
    const auto it = calendar.events.find(s[3]);
    if (it == calendar.events.end() || it->second.deleted) return notFound();
    return Reply::json(200, it->second.body.dump());
}

Reply FakeGoogleCalendar::insertEvent(const RecordedRequest& request, const std::vector<std::string>& s) {
    if (s.size() != 3 || !m_calendars.count(s[1])) return notFound();
    Json body = Json::parse(request.body);
    if (!body.contains("id")) body["id"] = "evt" + std::to_string(m_nextID++);
    const std::string id = body["id"];
    if (m_calendars.at(s[1]).events.count(id))
        return FakeGoogle::googleError(409, "duplicate", "The requested identifier already exists.");
    return Reply::json(200, putEvent(s[1], body).dump());
}

Reply FakeGoogleCalendar::changeEvent(const RecordedRequest& request, const std::vector<std::string>& s,
                                      bool replace) {
    if (s.size() != 4 || !m_calendars.count(s[1])) return notFound();
    StoredCalendar& calendar = m_calendars.at(s[1]);
    const auto it = calendar.events.find(s[3]);
    if (it == calendar.events.end() || it->second.deleted) return notFound();
    Json body = Json::parse(request.body);
    Json next = replace ? body : it->second.body;
    if (!replace) next.merge_patch(body);
    next["id"] = s[3];
    next.erase("etag");
    next.erase("updated");
    return Reply::json(200, putEvent(s[1], next).dump());
}

Reply FakeGoogleCalendar::moveEvent(const RecordedRequest& request, const std::vector<std::string>& s) {
    if (s.size() != 5 || !m_calendars.count(s[1])) return notFound();
    const std::string destination = request.queryItem("destination");
    if (!m_calendars.count(destination)) return notFound();
    StoredCalendar& source = m_calendars.at(s[1]);
    const auto it = source.events.find(s[3]);
    if (it == source.events.end() || it->second.deleted) return notFound();
    Json moved = it->second.body;
    it->second.deleted = true;
    it->second.version = ++m_version;
    it->second.body = stamped(Json{{"id", s[3]}, {"status", "cancelled"}}, it->second.version);
    moved.erase("etag");
    return Reply::json(200, putEvent(destination, moved).dump());
}

Reply FakeGoogleCalendar::deleteEvent(const std::vector<std::string>& s) {
    if (s.size() != 4 || !m_calendars.count(s[1])) return notFound();
    StoredCalendar& calendar = m_calendars.at(s[1]);
    const auto it = calendar.events.find(s[3]);
    if (it == calendar.events.end()) return notFound();
    if (it->second.deleted) return FakeGoogle::googleError(410, "deleted", "Resource has been deleted");
    it->second.deleted = true;
    it->second.version = ++m_version;
    it->second.body = stamped(Json{{"id", s[3]}, {"status", "cancelled"}}, it->second.version);
    return Reply::empty(204);
}

void FakeGoogleCalendar::addCalendar(const std::string& calendarID, Json entry) {
    std::lock_guard lock(m_google.mutex());
    entry["id"] = calendarID;
    if (!entry.contains("summary")) entry["summary"] = calendarID;
    entry["etag"] = "\"" + std::to_string(++m_version) + "\"";
    if (!m_calendars.count(calendarID)) m_calendarOrder.push_back(calendarID);
    m_calendars[calendarID].entry = std::move(entry);
}

std::optional<FakeGoogleCalendar::Json> FakeGoogleCalendar::calendar(const std::string& calendarID) const {
    std::lock_guard lock(m_google.mutex());
    const auto it = m_calendars.find(calendarID);
    if (it == m_calendars.end()) return std::nullopt;
    return it->second.entry;
}

bool FakeGoogleCalendar::hasCalendar(const std::string& calendarID) const {
    return calendar(calendarID).has_value();
}

FakeGoogleCalendar::Json FakeGoogleCalendar::putEvent(const std::string& calendarID, Json event) {
    std::lock_guard lock(m_google.mutex());
    StoredCalendar& calendar = m_calendars[calendarID];
    const std::string id = event["id"];
    if (!calendar.events.count(id)) calendar.eventOrder.push_back(id);
    StoredEvent& stored = calendar.events[id];
    stored.version = ++m_version;
    stored.deleted = event.value("status", "") == "cancelled";
    stored.body = stamped(std::move(event), stored.version);
    return stored.body;
}

std::optional<FakeGoogleCalendar::Json> FakeGoogleCalendar::event(const std::string& calendarID,
                                                                  const std::string& eventID) const {
    std::lock_guard lock(m_google.mutex());
    const auto calendar = m_calendars.find(calendarID);
    if (calendar == m_calendars.end()) return std::nullopt;
    const auto it = calendar->second.events.find(eventID);
    if (it == calendar->second.events.end()) return std::nullopt;
    return it->second.body;
}

void FakeGoogleCalendar::setSetting(const std::string& id, std::optional<std::string> value) {
    std::lock_guard lock(m_google.mutex());
    m_settings.emplace_back(id, std::move(value));
}

void FakeGoogleCalendar::setPageSize(int size) {
    std::lock_guard lock(m_google.mutex());
    m_pageSize = std::max(size, 1);
}

void FakeGoogleCalendar::revokeSyncTokens() {
    std::lock_guard lock(m_google.mutex());
    m_syncFloor = ++m_version;
}

std::string FakeGoogleCalendar::currentSyncToken() const {
    std::lock_guard lock(m_google.mutex());
    return "sync-" + std::to_string(m_version);
}

std::vector<std::string> FakeGoogleCalendar::rawTargets() const {
    std::lock_guard lock(m_google.mutex());
    return m_rawTargets;
}

std::vector<FakeGoogleCalendar::Json> FakeGoogleCalendar::channels() const {
    std::lock_guard lock(m_google.mutex());
    return m_channels;
}

}  // namespace orvu::test
