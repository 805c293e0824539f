#include "Support/FakeGoogle/FakeGoogleCalendar.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <algorithm>
#include <cmath>
#include <regex>

#include "Support/FakeGoogle/FakeGoogleRecurrence.h"

namespace orvu::test {

namespace {

// Google's palettes (colors.get): each colour id with its background, on
// the foreground Google pairs with every one of them.
FakeGoogleCalendar::Json palette(std::initializer_list<const char*> backgrounds) {
    FakeGoogleCalendar::Json colors = FakeGoogleCalendar::Json::object();
    int id = 0;
    for (const char* background : backgrounds)
        colors[std::to_string(++id)] = {{"background", background}, {"foreground", "#1d1d1d"}};
    return colors;
}

FakeGoogleCalendar::Json calendarPalette() {
    return palette({"#ac725e", "#d06b64", "#f83a22", "#fa573c", "#ff7537", "#ffad46", "#42d692", "#16a765",
                    "#7bd148", "#b3dc6c", "#fbe983", "#fad165", "#92e1c0", "#9fe1e7", "#9fc6e7", "#4986e7",
                    "#9a9cff", "#b99aff", "#c2c2c2", "#cabdbf", "#cca6ac", "#f691b2", "#cd74e6", "#a47ae2"});
}

FakeGoogleCalendar::Json eventPalette() {
    return palette({"#a4bdfc", "#7ae7bf", "#dbadff", "#ff887c", "#fbd75b", "#ffb878", "#46d6db", "#e1e1e1",
                    "#5484ed", "#51b749", "#dc2127"});
}

// A recurring series' instance as Google shows it: the master's fields
// without its rules, under the instance's own id, times and series ties.
template <typename Instance>
FakeGoogleCalendar::Json instanceBody(FakeGoogleCalendar::Json master, const std::string& masterID,
                                      const Instance& instance) {
    master.erase("recurrence");
    master["id"] = instance.id;
    master["recurringEventId"] = masterID;
    master["originalStartTime"] = instance.originalStartTime;
    master["start"] = instance.start;
    master["end"] = instance.end;
    return master;
}

std::string decodeSegment(const std::string& raw) {
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(raw)).toStdString();
}

Reply notFound() {
    return FakeGoogle::googleError(404, "notFound", "Not Found");
}

Reply badRequest(const std::string& reason, const std::string& message) {
    return FakeGoogle::googleError(400, reason, message);
}

// The request body as JSON, or nullopt for a body Google could not parse.
std::optional<nlohmann::ordered_json> jsonBody(const RecordedRequest& request) {
    auto body = nlohmann::ordered_json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    return body;
}

Reply parseError() {
    return FakeGoogle::googleError(400, "parseError", "Parse Error");
}

// Client-chosen event identifiers (Event resource "id"): base32hex
// characters (a-v, 0-9), 5 to 1024 of them.
bool isClientEventID(const std::string& id) {
    static const std::regex kBase32Hex("[a-v0-9]{5,1024}");
    return std::regex_match(id, kBase32Hex);
}

// A name of the IANA time-zone database ("Europe/Zurich", "UTC", links such
// as "US/Eastern"), as the system's copy of that database lists it: the
// names Google's "timeZone" takes.
bool isIanaZoneName(const std::string& name) {
    static const std::regex kName("[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)*");
    if (!std::regex_match(name, kName) || name.rfind("posix/", 0) == 0 || name.rfind("right/", 0) == 0 ||
        name == "Factory" || name == "localtime" || name == "posixrules")
        return false;
    QFile file(QStringLiteral("/usr/share/zoneinfo/") + QString::fromStdString(name));
    return file.open(QIODevice::ReadOnly) && file.read(4) == "TZif";
}

// A "start" or "end" holds a date or a date-time, never both, and a time
// zone it names is one Google knows.
std::optional<Reply> invalidTimes(const nlohmann::ordered_json& event) {
    for (const char* key : {"start", "end"}) {
        if (!event.contains(key)) continue;
        const auto& time = event[key];
        if (time.is_object() && time.contains("date") && time.contains("dateTime"))
            return badRequest("invalid", std::string("Invalid ") + key + " time.");
        if (time.is_object() && time.contains("timeZone") &&
            (!time["timeZone"].is_string() || !isIanaZoneName(time["timeZone"])))
            return badRequest("invalid", std::string("Invalid time zone definition for ") + key + " time.");
    }
    return std::nullopt;
}

std::string base64Url(const std::string& text) {
    return QByteArray::fromStdString(text)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
        .toStdString();
}

std::optional<std::string> fromBase64Url(const std::string& text) {
    const auto decoded = QByteArray::fromBase64Encoding(
        QByteArray::fromStdString(text),
        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return decoded.decoded.toStdString();
}

bool isTrue(const std::string& value) {
    return value == "true";
}

// A conditional write (If-Match) against a resource that changed since
// (version resources guide: every resource, updates and deletes).
std::optional<Reply> staleEtag(const RecordedRequest& request, const nlohmann::ordered_json& current) {
    if (!request.hasHeader("If-Match")) return std::nullopt;
    const std::string wanted = request.header("If-Match");
    if (wanted == "*" || wanted == current.value("etag", "")) return std::nullopt;
    return FakeGoogle::googleError(412, "conditionNotMet", "Precondition Failed");
}

// The event as a deleted entry keeps: its identifier and, for an instance,
// what ties it to its series (Event resource, "status": "cancelled").
nlohmann::ordered_json cancelledEntry(const nlohmann::ordered_json& event) {
    nlohmann::ordered_json entry = {
        {"kind", "calendar#event"}, {"id", event.value("id", "")}, {"status", "cancelled"}};
    for (const char* key : {"recurringEventId", "originalStartTime"})
        if (event.contains(key)) entry[key] = event[key];
    return entry;
}

}  // namespace

FakeGoogleCalendar::FakeGoogleCalendar(FakeGoogle& google) : m_google(google), m_push(google) {
    m_settings = {{"weekStart", "1"}, {"format24HourTime", "true"}, {"timezone", "Europe/Berlin"}};
    installRoutes();
}

FakeGoogleCalendar::~FakeGoogleCalendar() {
    m_google.server().stop();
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
                             {"calendar", calendarPalette()},
                             {"event", eventPalette()}};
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
              const auto patch = jsonBody(request);
              if (!patch) return parseError();
              if (auto refusal = staleEtag(request, it->second.entry)) return *refusal;
              it->second.entry.merge_patch(*patch);
              // A colour id sets the entry's colours from the palette, as Google does.
              if (patch->contains("colorId") && (*patch)["colorId"].is_string()) {
                  const Json palette = calendarPalette();
                  const std::string colorID = (*patch)["colorId"];
                  if (palette.contains(colorID)) {
                      it->second.entry["backgroundColor"] = palette[colorID]["background"];
                      it->second.entry["foregroundColor"] = palette[colorID]["foreground"];
                  }
              }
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
        if (s.size() != 4 || !m_calendars.count(s[1])) return notFound();
        return m_push.watch(s[1], request.body);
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
    route("DELETE", kEventPath, [this](const RecordedRequest& request, const std::vector<std::string>& s) {
        return deleteEvent(request, s);
    });
    route("POST", kChannelsStopPath, [this](const RecordedRequest& request, const std::vector<std::string>&) {
        return m_push.stop(request.body);
    });
    route("POST", kCalendarsPath, [this](const RecordedRequest& request, const std::vector<std::string>&) {
        const auto parsed = jsonBody(request);
        if (!parsed) return parseError();
        const Json& body = *parsed;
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
        const auto patch = jsonBody(request);
        if (!patch) return parseError();
        if (auto refusal = staleEtag(request, it->second.entry)) return *refusal;
        it->second.entry.merge_patch(*patch);
        it->second.entry["etag"] = "\"" + std::to_string(++m_version) + "\"";
        return Reply::json(200, it->second.entry.dump());
    });
    route("DELETE", kCalendarPath, [this](const RecordedRequest& request, const std::vector<std::string>& s) {
        if (s.size() != 2 || !m_calendars.count(s[1])) return notFound();
        if (auto refusal = staleEtag(request, m_calendars.at(s[1]).entry)) return *refusal;
        m_calendars.erase(s[1]);
        m_calendarOrder.erase(std::find(m_calendarOrder.begin(), m_calendarOrder.end(), s[1]));
        return Reply::empty(204);
    });
}

FakeGoogleCalendar::Json FakeGoogleCalendar::stamped(Json body, long version) const {
    body["etag"] = "\"" + std::to_string(version) + "\"";
    body["updated"] = m_google.nowText();
    if (!body.contains("status")) body["status"] = "confirmed";
    return body;
}

std::string FakeGoogleCalendar::syncToken(const std::string& calendarID, bool singleEvents,
                                          long version) const {
    const Json fields = {{"c", calendarID}, {"s", singleEvents}, {"v", version}};
    return base64Url(fields.dump());
}

std::string FakeGoogleCalendar::zoneOf(const std::string& calendarID) const {
    const auto it = m_calendars.find(calendarID);
    if (it != m_calendars.end() && it->second.entry.contains("timeZone") &&
        it->second.entry["timeZone"].is_string())
        return it->second.entry["timeZone"];
    for (const auto& [id, value] : m_settings)
        if (id == "timezone" && value) return *value;
    return "UTC";
}

bool FakeGoogleCalendar::overlaps(const Json& event, const std::string& calendarID,
                                  const Window& window) const {
    const std::string zone = zoneOf(calendarID);
    auto start = FakeGoogleRecurrence::instantOf(event.value("start", Json()), zone);
    auto end = FakeGoogleRecurrence::instantOf(event.value("end", Json()), zone);
    if (!start && !end) {  // a cancelled instance keeps only its original start
        start = FakeGoogleRecurrence::instantOf(event.value("originalStartTime", Json()), zone);
        end = start;
    }
    if (window.end && start && *start >= *window.end) return false;
    if (window.start && end && *end <= *window.start && !(start && *start == *end && *start >= *window.start))
        return false;
    return true;
}

Reply FakeGoogleCalendar::page(const RecordedRequest& request, std::vector<Json> items,
                               const std::string& kind, std::optional<std::string> syncToken) {
    int limit = m_pageSize;
    if (const std::string max = request.queryItem("maxResults"); !max.empty()) {
        try {
            limit = std::min(limit, std::stoi(max));
        } catch (const std::exception&) {
            return badRequest("invalid", "Invalid value for: maxResults");
        }
    }
    limit = std::max(limit, 1);
    std::size_t offset = 0;
    std::string snapshotID;
    if (const std::string token = request.queryItem("pageToken"); !token.empty()) {
        // "<snapshot>.<offset>": the list as it stood at its first page.
        const auto text = fromBase64Url(token);
        const auto dot = text ? text->find('.') : std::string::npos;
        if (dot == std::string::npos || !m_snapshots.count(text->substr(0, dot)))
            return badRequest("invalid", "Invalid page token value.");
        snapshotID = text->substr(0, dot);
        try {
            offset = std::stoul(text->substr(dot + 1));
        } catch (const std::exception&) {
            return badRequest("invalid", "Invalid page token value.");
        }
    } else {
        snapshotID = std::to_string(m_nextSnapshot++);
        m_snapshots[snapshotID] = {std::move(items), kind, std::move(syncToken)};
    }
    const Snapshot& snapshot = m_snapshots.at(snapshotID);
    Json answer = {{"kind", snapshot.kind}, {"items", Json::array()}};
    const std::size_t end = std::min(snapshot.items.size(), offset + static_cast<std::size_t>(limit));
    for (std::size_t i = offset; i < end; ++i) answer["items"].push_back(snapshot.items[i]);
    if (end < snapshot.items.size())
        answer["nextPageToken"] = base64Url(snapshotID + "." + std::to_string(end));
    else if (snapshot.syncToken)
        answer["nextSyncToken"] = *snapshot.syncToken;
    return Reply::json(200, answer.dump());
}

std::optional<Reply> FakeGoogleCalendar::readWindow(const RecordedRequest& request, Window& window) const {
    for (const char* name : {"timeMin", "timeMax"}) {
        if (!request.hasQueryItem(name)) continue;
        const auto instant = FakeGoogle::parseRfc3339(request.queryItem(name));
        if (!instant) return badRequest("badRequest", "Bad Request");
        (std::string(name) == "timeMin" ? window.start : window.end) = instant;
    }
    if (window.start && window.end && *window.end <= *window.start)
        return FakeGoogle::googleError(400, "timeRangeEmpty", "The specified time range is empty.",
                                       "calendar");
    return std::nullopt;
}

FakeGoogleCalendar::Window FakeGoogleCalendar::bounded(Window window) const {
    if (!window.end) window.end = m_google.now().addingSeconds(86400.0 * kOpenSeriesHorizonDays);
    return window;
}

std::vector<FakeGoogleCalendar::Json> FakeGoogleCalendar::seriesItems(const std::string& calendarID,
                                                                      const std::string& masterID,
                                                                      const Window& window, bool showDeleted,
                                                                      std::size_t limit) const {
    const StoredCalendar& calendar = m_calendars.at(calendarID);
    const StoredEvent& master = calendar.events.at(masterID);
    const std::string zone = zoneOf(calendarID);
    // Exceptions replace the instance they were made from, wherever they moved it.
    std::set<std::string> replaced;
    std::vector<std::pair<Date, Json>> items;
    for (const std::string& id : calendar.eventOrder) {
        const StoredEvent& event = calendar.events.at(id);
        if (event.body.value("recurringEventId", "") != masterID) continue;
        if (event.lostInstance) continue;  // no instance of the series any more
        replaced.insert(id);
        const Json original = event.body.value("originalStartTime", Json());
        if (original.is_object() && original.contains("date") && original["date"].is_string()) {
            std::string day = original["date"];
            std::erase(day, '-');
            replaced.insert(masterID + "_" + day);
        } else if (const auto at = FakeGoogleRecurrence::instantOf(original, zone)) {
            replaced.insert(masterID + "_" +
                            QDateTime::fromSecsSinceEpoch(std::llround(at->unixSeconds()), Qt::UTC)
                                .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
                                .toStdString());
        }
        if (event.deleted && !showDeleted) continue;
        if (!overlaps(event.body, calendarID, window)) continue;
        const auto at = FakeGoogleRecurrence::instantOf(
            event.body.value("start", event.body.value("originalStartTime", Json())), zone);
        items.emplace_back(at.value_or(Date()), event.body);
    }
    if (!master.deleted) {
        for (const auto& instance :
             FakeGoogleRecurrence::expand(master.body, zone, window.start, window.end, limit)) {
            if (replaced.count(instance.id)) continue;
            items.emplace_back(instance.startInstant, instanceBody(master.body, masterID, instance));
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Json> ordered;
    for (auto& [at, body] : items) ordered.push_back(std::move(body));
    return ordered;
}

Reply FakeGoogleCalendar::listEvents(const RecordedRequest& request, const std::vector<std::string>& s) {
    if (s.size() != 3 || !m_calendars.count(s[1])) return notFound();
    const std::string& calendarID = s[1];
    if (!request.queryItem("pageToken").empty()) return page(request, {}, "calendar#events", std::nullopt);
    if (request.hasQueryItem("syncToken")) return listChanges(request, calendarID);

    Window window;
    if (auto refusal = readWindow(request, window)) return *refusal;
    const bool singleEvents = isTrue(request.queryItem("singleEvents"));
    const bool showDeleted = isTrue(request.queryItem("showDeleted"));
    const std::string orderBy = request.queryItem("orderBy");
    if (orderBy == "startTime" && !singleEvents)
        return badRequest("invalid", "The requested ordering is not available for the particular query.");
    std::optional<Date> updatedMin;
    if (request.hasQueryItem("updatedMin")) {
        updatedMin = FakeGoogle::parseRfc3339(request.queryItem("updatedMin"));
        if (!updatedMin) return badRequest("badRequest", "Bad Request");
    }

    const StoredCalendar& calendar = m_calendars.at(calendarID);
    std::vector<Json> items;
    for (const std::string& id : calendar.eventOrder) {
        const StoredEvent& event = calendar.events.at(id);
        if (singleEvents ? event.cancelledSeries : event.lostInstance) continue;
        const bool isException = event.body.contains("recurringEventId");
        const auto master = isException && event.body["recurringEventId"].is_string()
                                ? calendar.events.find(event.body["recurringEventId"].get<std::string>())
                                : calendar.events.end();
        const bool hasMaster =
            master != calendar.events.end() && FakeGoogleRecurrence::isRecurringMaster(master->second.body);
        if (updatedMin) {
            const auto updated = FakeGoogle::parseRfc3339(event.body.value("updated", ""));
            if (updated && *updated < *updatedMin) continue;
        }
        if (singleEvents) {
            // Listed with its series; an instance the series lost shows where deletions do.
            if (hasMaster && !(event.lostInstance && showDeleted)) continue;
            if (FakeGoogleRecurrence::isRecurringMaster(event.body)) {
                if (event.deleted) continue;
                for (Json& instance :
                     seriesItems(calendarID, id, bounded(window), showDeleted, kInstanceLimit))
                    items.push_back(std::move(instance));
                continue;
            }
        } else if (FakeGoogleRecurrence::isRecurringMaster(event.body) && !event.deleted) {
            if (FakeGoogleRecurrence::expand(event.body, zoneOf(calendarID), window.start, window.end, 1)
                    .empty() &&
                (window.start || window.end))
                continue;
            items.push_back(event.body);
            continue;
        }
        // A deleted event shows under showDeleted; a cancelled instance also
        // when singleEvents and showDeleted are both false; with updatedMin
        // deletions always show.
        if (event.deleted && !showDeleted && !updatedMin && !(isException && !singleEvents)) continue;
        if (!overlaps(event.body, calendarID, window)) continue;
        items.push_back(event.body);
    }
    if (orderBy == "startTime" || orderBy == "updated") {
        const std::string zone = zoneOf(calendarID);
        std::stable_sort(items.begin(), items.end(), [&](const Json& a, const Json& b) {
            if (orderBy == "updated") return a.value("updated", "") < b.value("updated", "");
            const auto x = FakeGoogleRecurrence::instantOf(a.value("start", Json()), zone);
            const auto y = FakeGoogleRecurrence::instantOf(b.value("start", Json()), zone);
            return x.value_or(Date()) < y.value_or(Date());
        });
    }
    return page(request, std::move(items), "calendar#events", syncToken(calendarID, singleEvents, m_version));
}

Reply FakeGoogleCalendar::listChanges(const RecordedRequest& request, const std::string& calendarID) {
    // Parameters a sync token cannot be combined with (events.list, "syncToken").
    for (const char* name : {"timeMin", "timeMax", "orderBy", "q", "updatedMin", "iCalUID",
                             "privateExtendedProperty", "sharedExtendedProperty"})
        if (request.hasQueryItem(name))
            return badRequest("invalid", "Sync token cannot be used with other request restrictions.");
    if (request.hasQueryItem("showDeleted") && request.queryItem("showDeleted") == "false")
        return badRequest("invalid", "Sync token cannot be used with other request restrictions.");

    const bool singleEvents = isTrue(request.queryItem("singleEvents"));
    const Reply gone = FakeGoogle::googleError(410, "fullSyncRequired",
                                               "Sync token is no longer valid, a full sync is required.");
    const auto text = fromBase64Url(request.queryItem("syncToken"));
    const Json fields = text ? Json::parse(*text, nullptr, false) : Json();
    if (!fields.is_object() || !fields.contains("c") || !fields.contains("s") || !fields.contains("v") ||
        !fields["c"].is_string() || !fields["s"].is_boolean() || !fields["v"].is_number_integer())
        return gone;
    const long since = fields["v"];
    if (fields["c"] != calendarID || fields["s"] != singleEvents || since < m_syncFloor || since > m_version)
        return gone;

    const StoredCalendar& calendar = m_calendars.at(calendarID);
    std::vector<Json> items;
    std::set<std::string> listed;
    auto add = [&](const Json& body) {
        if (listed.insert(body.value("id", "")).second) items.push_back(body);
    };
    for (const std::string& id : calendar.eventOrder) {
        const StoredEvent& event = calendar.events.at(id);
        if (event.version <= since) continue;
        if (singleEvents ? event.cancelledSeries : event.lostInstance) continue;
        if (singleEvents && !event.deleted && FakeGoogleRecurrence::isRecurringMaster(event.body)) {
            for (const Json& instance : seriesItems(calendarID, id, bounded(Window{}), true, kInstanceLimit))
                add(instance);
            continue;
        }
        add(event.body);
    }
    return page(request, std::move(items), "calendar#events", syncToken(calendarID, singleEvents, m_version));
}

Reply FakeGoogleCalendar::instances(const RecordedRequest& request, const std::vector<std::string>& s) {
    if (s.size() != 5 || !m_calendars.count(s[1])) return notFound();
    const StoredCalendar& calendar = m_calendars.at(s[1]);
    const auto master = calendar.events.find(s[3]);
    if (master == calendar.events.end() || master->second.body.contains("recurringEventId"))
        return notFound();
    if (!request.queryItem("pageToken").empty()) return page(request, {}, "calendar#events", std::nullopt);
    Window window;
    if (auto refusal = readWindow(request, window)) return *refusal;
    const bool showDeleted = isTrue(request.queryItem("showDeleted"));
    std::vector<Json> items = seriesItems(s[1], s[3], bounded(window), showDeleted, kInstanceLimit);
    if (const std::string originalStart = request.queryItem("originalStart"); !originalStart.empty()) {
        const auto wanted = FakeGoogle::parseRfc3339(originalStart);
        const std::string zone = zoneOf(s[1]);
        std::erase_if(items, [&](const Json& item) {
            return !wanted ||
                   FakeGoogleRecurrence::instantOf(item.value("originalStartTime", Json()), zone) != wanted;
        });
    }
    return page(request, std::move(items), "calendar#events", std::nullopt);
}

FakeGoogleCalendar::StoredEvent* FakeGoogleCalendar::findOrMaterialise(const std::string& calendarID,
                                                                       const std::string& eventID) {
    StoredCalendar& calendar = m_calendars.at(calendarID);
    if (const auto it = calendar.events.find(eventID); it != calendar.events.end()) return &it->second;
    const auto underscore = eventID.rfind('_');
    if (underscore == std::string::npos) return nullptr;
    const auto master = calendar.events.find(eventID.substr(0, underscore));
    if (master == calendar.events.end() || master->second.deleted ||
        !FakeGoogleRecurrence::isRecurringMaster(master->second.body))
        return nullptr;
    const auto instance = FakeGoogleRecurrence::instance(master->second.body, zoneOf(calendarID), eventID);
    if (!instance) return nullptr;
    Json body = instanceBody(master->second.body, master->first, *instance);
    // An instance not yet changed is the series' own version; it is stored
    // without taking a new one, so sync tokens see nothing new.
    calendar.eventOrder.push_back(eventID);
    StoredEvent& stored = calendar.events[eventID];
    stored.body = std::move(body);
    stored.version = master->second.version;
    return &stored;
}

void FakeGoogleCalendar::forget(const std::string& calendarID, const std::string& eventID) {
    StoredCalendar& calendar = m_calendars.at(calendarID);
    calendar.events.erase(eventID);
    std::erase(calendar.eventOrder, eventID);
}

Reply FakeGoogleCalendar::getEvent(const std::vector<std::string>& s) {
    if (s.size() != 4 || !m_calendars.count(s[1])) return notFound();
    const StoredCalendar& calendar = m_calendars.at(s[1]);
    if (const auto it = calendar.events.find(s[3]); it != calendar.events.end())
        return Reply::json(200, it->second.body.dump());
    const auto underscore = s[3].rfind('_');
    if (underscore == std::string::npos) return notFound();
    const auto master = calendar.events.find(s[3].substr(0, underscore));
    if (master == calendar.events.end() || !FakeGoogleRecurrence::isRecurringMaster(master->second.body))
        return notFound();
    const auto instance = FakeGoogleRecurrence::instance(master->second.body, zoneOf(s[1]), s[3]);
    if (!instance) return notFound();
    Json body = instanceBody(master->second.body, master->first, *instance);
    if (master->second.deleted) body = cancelledEntry(body);
    return Reply::json(200, body.dump());
}

Reply FakeGoogleCalendar::insertEvent(const RecordedRequest& request, const std::vector<std::string>& s) {
    if (s.size() != 3 || !m_calendars.count(s[1])) return notFound();
    auto parsed = jsonBody(request);
    if (!parsed) return parseError();
    Json body = std::move(*parsed);
    if (body.contains("id")) {
        if (!body["id"].is_string() || !isClientEventID(body["id"]))
            return badRequest("invalid", "Invalid resource id value.");
    } else {
        char id[32];
        std::snprintf(id, sizeof id, "fake%010d", m_nextID++);
        body["id"] = id;
    }
    if (auto refusal = invalidTimes(body)) return *refusal;
    // Google names the type of every event it stores.
    if (!body.contains("eventType")) body["eventType"] = "default";
    // A plain insert is organized by the calendar it goes into, whatever the
    // body names.
    const Json& calendarEntry = m_calendars.at(s[1]).entry;
    body["organizer"] = {
        {"email", s[1]}, {"displayName", calendarEntry.value("summary", s[1])}, {"self", true}};
    const std::string id = body["id"];
    if (m_calendars.at(s[1]).events.count(id))
        return FakeGoogle::googleError(409, "duplicate", "The requested identifier already exists.");
    body.erase("etag");
    body.erase("updated");
    return Reply::json(200, store(s[1], std::move(body)).dump());
}

Reply FakeGoogleCalendar::changeEvent(const RecordedRequest& request, const std::vector<std::string>& s,
                                      bool replace) {
    if (s.size() != 4 || !m_calendars.count(s[1])) return notFound();
    auto body = jsonBody(request);
    if (!body) return parseError();
    const bool wasStored = m_calendars.at(s[1]).events.count(s[3]) > 0;
    StoredEvent* stored = findOrMaterialise(s[1], s[3]);
    if (!stored || stored->deleted) return notFound();
    Json next = replace ? *body : stored->body;
    if (!replace) next.merge_patch(*body);
    std::optional<Reply> refusal = staleEtag(request, stored->body);
    if (!refusal) refusal = invalidTimes(next);
    if (refusal) {
        if (!wasStored) forget(s[1], s[3]);
        return *refusal;
    }
    for (const char* key : {"recurringEventId", "originalStartTime"})
        if (stored->body.contains(key)) next[key] = stored->body[key];
    next["id"] = s[3];
    next.erase("etag");
    next.erase("updated");
    return Reply::json(200, store(s[1], std::move(next)).dump());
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
    it->second.body = stamped(cancelledEntry(moved), it->second.version);
    m_push.calendarChanged(s[1]);
    moved.erase("etag");
    return Reply::json(200, store(destination, std::move(moved)).dump());
}

Reply FakeGoogleCalendar::deleteEvent(const RecordedRequest& request, const std::vector<std::string>& s) {
    if (s.size() != 4 || !m_calendars.count(s[1])) return notFound();
    const bool wasStored = m_calendars.at(s[1]).events.count(s[3]) > 0;
    StoredEvent* stored = findOrMaterialise(s[1], s[3]);
    if (!stored) return notFound();
    if (stored->deleted) return FakeGoogle::googleError(410, "deleted", "Resource has been deleted");
    if (auto refusal = staleEtag(request, stored->body)) {
        if (!wasStored) forget(s[1], s[3]);
        return *refusal;
    }
    const bool master = FakeGoogleRecurrence::isRecurringMaster(stored->body);
    store(s[1], cancelledEntry(stored->body));
    if (master) {
        // The series goes with its master, exceptions included.
        StoredCalendar& calendar = m_calendars.at(s[1]);
        for (const std::string& id : std::vector<std::string>(calendar.eventOrder)) {
            const StoredEvent& event = calendar.events.at(id);
            if (!event.deleted && event.body.value("recurringEventId", "") == s[3])
                store(s[1], cancelledEntry(event.body));
        }
    }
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

FakeGoogleCalendar::Json FakeGoogleCalendar::store(const std::string& calendarID, Json event) {
    StoredCalendar& calendar = m_calendars[calendarID];
    const std::string id = event["id"];
    std::optional<Json> series;  // the master as it was, when the series changes
    if (const auto it = calendar.events.find(id); it != calendar.events.end()) {
        if (!it->second.deleted && FakeGoogleRecurrence::isRecurringMaster(it->second.body))
            series = it->second.body;
    } else {
        calendar.eventOrder.push_back(id);
    }
    StoredEvent* stored = &calendar.events[id];
    stored->version = ++m_version;
    stored->deleted = event.value("status", "") == "cancelled";
    stored->cancelledSeries = series && stored->deleted;
    stored->lostInstance = false;
    stored->body = stamped(std::move(event), stored->version);
    const Json answer = stored->body;
    if (series || (!stored->deleted && FakeGoogleRecurrence::isRecurringMaster(answer)))
        settleInstances(calendarID, id, series.value_or(Json::object()), answer);
    m_push.calendarChanged(calendarID);
    return answer;
}

void FakeGoogleCalendar::settleInstances(const std::string& calendarID, const std::string& masterID,
                                         const Json& before, const Json& after) {
    const std::string zone = zoneOf(calendarID);
    const Window horizon = bounded(Window{});
    std::set<std::string> kept;
    if (after.value("status", "") != "cancelled" && FakeGoogleRecurrence::isRecurringMaster(after))
        for (const auto& instance :
             FakeGoogleRecurrence::expand(after, zone, std::nullopt, horizon.end, kInstanceLimit))
            kept.insert(instance.id);
    StoredCalendar& calendar = m_calendars.at(calendarID);
    for (const std::string& id : kept)
        if (const auto it = calendar.events.find(id); it != calendar.events.end() && it->second.lostInstance)
            forget(calendarID, id);  // the series has the instance again
    for (const auto& instance :
         FakeGoogleRecurrence::expand(before, zone, std::nullopt, horizon.end, kInstanceLimit)) {
        if (kept.count(instance.id)) continue;
        if (const auto it = calendar.events.find(instance.id); it != calendar.events.end()) {
            // An exception goes with its instance.
            if (!it->second.deleted) store(calendarID, cancelledEntry(it->second.body));
            continue;
        }
        store(calendarID, {{"kind", "calendar#event"},
                           {"id", instance.id},
                           {"status", "cancelled"},
                           {"recurringEventId", masterID},
                           {"originalStartTime", instance.originalStartTime}});
        calendar.events.at(instance.id).lostInstance = true;
    }
}

FakeGoogleCalendar::Json FakeGoogleCalendar::putEvent(const std::string& calendarID, Json event) {
    std::lock_guard lock(m_google.mutex());
    if (event.value("status", "") == "cancelled") event = cancelledEntry(event);
    return store(calendarID, std::move(event));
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

std::vector<FakeGoogleCalendar::Json> FakeGoogleCalendar::liveEvents(const std::string& calendarID) const {
    std::lock_guard lock(m_google.mutex());
    std::vector<Json> live;
    const auto calendar = m_calendars.find(calendarID);
    if (calendar == m_calendars.end()) return live;
    for (const std::string& id : calendar->second.eventOrder) {
        const StoredEvent& stored = calendar->second.events.at(id);
        if (!stored.deleted) live.push_back(stored.body);
    }
    return live;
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

std::string FakeGoogleCalendar::currentSyncToken(const std::string& calendarID, bool singleEvents) const {
    std::lock_guard lock(m_google.mutex());
    return syncToken(calendarID, singleEvents, m_version);
}

std::vector<std::string> FakeGoogleCalendar::rawTargets() const {
    std::lock_guard lock(m_google.mutex());
    return m_rawTargets;
}

std::vector<FakeGoogleCalendar::Json> FakeGoogleCalendar::channels() const {
    return m_push.channels();
}

}  // namespace orvu::test
