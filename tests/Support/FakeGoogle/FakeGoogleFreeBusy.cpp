/*
 * Answers free/busy queries from busy intervals and per-calendar exceptions that a test sets up
 * beforehand. The handler locks the FakeGoogle mutex and calls answer(), which validates the body,
 * then builds one entry for each requested calendar that is not omitted, and last for the extra
 * ones. What was asked can be read back afterwards from the server's own request record.
 */
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"

#include <nlohmann/json.hpp>

namespace orvu::test {

FakeGoogleFreeBusy::FakeGoogleFreeBusy(FakeGoogle& google) : m_google(google) {
    google.authorizedRoute("POST", kPath, [this](const RecordedRequest& request) {
        std::lock_guard lock(m_google.mutex());
        return answer(request);
    });
}

FakeGoogleFreeBusy::~FakeGoogleFreeBusy() {
    m_google.server().stop();
}

void FakeGoogleFreeBusy::addBusy(const std::string& calendarID, const std::string& start,
                                 const std::string& end) {
    std::lock_guard lock(m_google.mutex());
    m_busy[calendarID].emplace_back(start, end);
}

void FakeGoogleFreeBusy::failCalendar(const std::string& calendarID, const std::string& reason) {
    std::lock_guard lock(m_google.mutex());
    m_failures[calendarID] = reason;
}

void FakeGoogleFreeBusy::omitCalendar(const std::string& calendarID) {
    std::lock_guard lock(m_google.mutex());
    m_omitted.insert(calendarID);
}

void FakeGoogleFreeBusy::addUnrequestedCalendar(const std::string& calendarID) {
    std::lock_guard lock(m_google.mutex());
    m_extra.insert(calendarID);
}

// Works on the server's recorded requests and none of the fields here, and takes no lock itself.
std::vector<std::vector<std::string>> FakeGoogleFreeBusy::requestedCalendarLists() const {
    std::vector<std::vector<std::string>> lists;
    for (const RecordedRequest& request : m_google.server().requests("POST", kPath)) {
        // With exceptions turned off, a malformed body parses to a discarded value, which is no
        // object. Such a request still adds an empty list, so positions keep matching the
        // requests.
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        std::vector<std::string> ids;
        if (body.is_object() && body.contains("items") && body["items"].is_array())
            for (const auto& item : body["items"])
                if (item.is_object() && item.contains("id") && item["id"].is_string())
                    ids.push_back(item["id"]);
        lists.push_back(std::move(ids));
    }
    return lists;
}

// Reads the maps and sets without locking, so the caller must hold the mutex.
Reply FakeGoogleFreeBusy::answer(const RecordedRequest& request) const {
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("timeMin") || !body.contains("timeMax") ||
        !body.contains("items") || !body["timeMin"].is_string() || !body["timeMax"].is_string() ||
        !body["items"].is_array())
        return FakeGoogle::googleError(400, "badRequest", "Bad Request");
    // Both forms of the range are used: the parsed instants check its order, while the original
    // texts are compared with the intervals and echoed in the answer.
    const std::string timeMin = body["timeMin"];
    const std::string timeMax = body["timeMax"];
    const auto start = FakeGoogle::parseRfc3339(timeMin);
    const auto end = FakeGoogle::parseRfc3339(timeMax);
    if (!start || !end) return FakeGoogle::googleError(400, "badRequest", "Bad Request");
    if (*end <= *start)
        return FakeGoogle::googleError(400, "timeRangeEmpty", "The specified time range is empty.",
                                       "calendar");
    // The type test comes first because get<int>() throws on a value that is no number.
    if (body.contains("calendarExpansionMax") && (!body["calendarExpansionMax"].is_number_integer() ||
                                                  body["calendarExpansionMax"].get<int>() > kMaxCalendars ||
                                                  body["calendarExpansionMax"].get<int>() < 1))
        return FakeGoogle::googleError(400, "invalid", "Invalid value for: calendarExpansionMax");
    // Counts every well-formed item, duplicates and omitted calendars included, so one id sent 51
    // times exceeds the limit of 50. The count must be complete before the first calendar is
    // described.
    std::size_t requested = 0;
    for (const auto& item : body["items"])
        if (item.is_object() && item.contains("id") && item["id"].is_string()) ++requested;

    nlohmann::json calendars = nlohmann::json::object();
    auto describe = [&](const std::string& id) {
        nlohmann::json busy = nlohmann::json::array();
        if (requested > static_cast<std::size_t>(kMaxCalendars)) {
            calendars[id] = {
                {"errors",
                 nlohmann::json::array({{{"domain", "calendar"}, {"reason", "tooManyCalendarsRequested"}}})},
                {"busy", busy}};
            return;
        }
        // A failure hides any intervals added for the same calendar.
        if (const auto failure = m_failures.find(id); failure != m_failures.end()) {
            calendars[id] = {
                {"errors", nlohmann::json::array({{{"domain", "global"}, {"reason", failure->second}}})},
                {"busy", busy}};
            return;
        }
        // Touching ends do not overlap: an interval from 09:00 to 10:00 is left out when timeMin
        // is 10:00, and one starting exactly at timeMax is too. Intervals are returned whole, not
        // cut to the range.
        if (const auto intervals = m_busy.find(id); intervals != m_busy.end())
            for (const auto& [start, end] : intervals->second)
                if (end > timeMin && start < timeMax) busy.push_back({{"start", start}, {"end", end}});
        calendars[id] = {{"busy", busy}};
    };
    for (const auto& item : body["items"]) {
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string()) continue;
        const std::string id = item["id"];
        if (!m_omitted.contains(id)) describe(id);
    }
    // Runs after the omission check, so a calendar both omitted and extra does appear. Extra
    // calendars also carry the error when the query names too many.
    for (const std::string& id : m_extra) describe(id);

    const nlohmann::json answer = {
        {"kind", "calendar#freeBusy"}, {"timeMin", timeMin}, {"timeMax", timeMax}, {"calendars", calendars}};
    return Reply::json(200, answer.dump());
}

}  // namespace orvu::test
