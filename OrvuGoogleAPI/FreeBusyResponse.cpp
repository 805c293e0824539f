/*
 * Converts between free/busy queries and their JSON form. Building a request writes the calendars
 * and the time range into one object; parsing an answer yields a map from calendar identifier to
 * busy slots and an availability flag. A problem with the answer as a whole throws, while a
 * problem inside one calendar's entry affects that entry alone.
 */
#include "OrvuGoogleAPI/FreeBusyResponse.h"

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

namespace {

constexpr int kCalendarExpansionMax = 50;

// An empty array passes, so "busy": [] is a valid calendar without slots.
bool isArrayOfObjects(const json::Value& value) {
    if (!value.is_array()) return false;
    for (const json::Value& element : value)
        if (!element.is_object()) return false;
    return true;
}

// "busy": an array of objects whose members are all texts; any other shape
// gives no slots at all.
std::vector<FreeBusyTimeSlot> readBusy(const json::Value& entry) {
    std::vector<FreeBusyTimeSlot> slots;
    const auto busy = entry.find("busy");
    if (busy == entry.end() || !isArrayOfObjects(*busy)) return slots;
    // The members are checked in a pass of their own, before any slot is added, so a number in the
    // last element still leaves the result empty and not half filled.
    for (const json::Value& element : *busy)
        for (const auto& member : element.items())
            if (!member.value().is_string()) return slots;

    for (const json::Value& element : *busy) {
        const auto startText = element.find("start");
        const auto endText = element.find("end");
        if (startText == element.end() || endText == element.end()) continue;
        const auto start = FreeBusyResponse::readInstant(json::toQString(*startText));
        const auto end = FreeBusyResponse::readInstant(json::toQString(*endText));
        if (!start || !end) continue;
        slots.emplace_back(*start, *end);
    }
    return slots;
}

std::size_t errorCount(const json::Value& entry) {
    const auto errors = entry.find("errors");
    // An "errors" member of another shape counts as none and does not make the calendar
    // unavailable.
    if (errors == entry.end() || !isArrayOfObjects(*errors)) return 0;
    return errors->size();
}

}  // namespace

// Each slot built from two instants gets a fresh identifier, so two slots with equal times still
// differ in it.
FreeBusyTimeSlot::FreeBusyTimeSlot(Date start, Date end) : id(QUuid::createUuid()), start(start), end(end) {}

CalendarQueryError::CalendarQueryError(QStringList calendarIDs)
    : m_calendarIDs(std::move(calendarIDs)), m_what(errorDescription().toUtf8()) {}

QString CalendarQueryError::errorDescription() const {
    return QStringLiteral("Google Calendar couldn't return availability for ") +
           m_calendarIDs.join(QStringLiteral(", ")) + u'.';
}

QByteArray FreeBusyResponse::requestBody(const QStringList& calendarIDs, Date from, Date to) {
    json::Value items = json::Value::array();
    // Duplicates are written as given; removing them and limiting the count is up to the caller.
    for (const QString& id : calendarIDs) {
        json::Value item = json::Value::object();
        item["id"] = json::fromString(id);
        items.push_back(std::move(item));
    }
    json::Value body = json::Value::object();
    body["timeMin"] = json::fromString(from.iso8601(false));
    body["timeMax"] = json::fromString(to.iso8601(false));
    body["calendarExpansionMax"] = kCalendarExpansionMax;
    body["items"] = std::move(items);
    return json::encode(body);
}

std::map<QString, FreeBusyResponse::ParsedCalendar> FreeBusyResponse::parse(const QByteArray& body,
                                                                            const QStringList& calendarIDs) {
    const json::Value answer = json::parse(body);
    if (!answer.is_object()) throw CalendarQueryError(calendarIDs);
    const auto calendars = answer.find("calendars");
    if (calendars == answer.end() || !calendars->is_object()) throw CalendarQueryError(calendarIDs);

    std::map<QString, ParsedCalendar> parsed;
    for (const auto& [key, entry] : calendars->items()) {
        ParsedCalendar calendar;
        if (!entry.is_object()) {
            calendar.isUnavailable = true;
        } else {
            calendar.isUnavailable = errorCount(entry) >= 1;
            calendar.busy = readBusy(entry);
        }
        // The map is ordered by identifier, so callers iterate in that order whatever order the
        // answer used.
        parsed[QString::fromStdString(key)] = std::move(calendar);
    }
    return parsed;
}

std::optional<Date> FreeBusyResponse::readInstant(const QString& text) {
    // Whole seconds only: "YYYY-MM-DDTHH:MM:SS" is 19 characters, and the
    // next one must start the zone designator.
    if (text.size() <= 19 || text.at(19) == u'.') return std::nullopt;
    return Date::fromIso8601(text);
}

}  // namespace orvu
