#include "OrvuGoogleAPI/GoogleEventBody.h"

#include <QtCore/QHash>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/ConferenceHosts.h"
#include "OrvuFoundation/Json/JsonPieces.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "OrvuGoogleAPI/GoogleEventBodyRules.h"

namespace orvu {

namespace {

using event_body::isNonEmpty;

// One meeting service of the provider-link test: the hosts its links carry.
struct MeetingService {
    std::array<QString, 2> hosts;
};

const std::array<MeetingService, 4>& meetingServices() {
    using namespace conference_hosts;
    static const std::array<MeetingService, 4> services{{
        {{kZoomPrimaryDomain, kZoomSecondaryDomain}},
        {{kWorkTeamsHost, kPersonalTeamsHost}},
        {{kWebexDomain, kWebexDomain}},
        {{kHedepyCzechDomain, kHedepySlovakDomain}},
    }};
    return services;
}

// The event's description with its meeting link appended, unless the link is
// a Meet link (it travels in "conferenceData") or the description already
// carries it or another link of the same service.
QString descriptionText(const Event& event) {
    QString description = event.eventDescription().value_or(QString());
    const auto link = event.effectiveConferenceLink();
    if (!link || link->isEmpty()) return description;
    if (link->contains(conference_hosts::kMeetHost)) return description;
    if (description.contains(*link)) return description;
    if (descriptionContainsProviderLink(*link, description)) return description;
    if (description.isEmpty()) return *link;
    return description + QStringLiteral("\n\n") + *link;
}

json::Value attendeeList(const Event& event, bool withResourceFlag) {
    json::Value list = json::Value::array();
    for (const Event::Attendee& attendee : event.attendees()) {
        json::Value entry = json::Value::object();
        entry["email"] = json::fromString(attendee.email());
        if (attendee.displayName) entry["displayName"] = json::fromString(*attendee.displayName);
        if (attendee.responseStatus) entry["responseStatus"] = json::fromString(*attendee.responseStatus);
        if (attendee.optional == true) entry["optional"] = true;
        if (withResourceFlag && attendee.isRoom()) entry["resource"] = true;
        list.push_back(std::move(entry));
    }
    return list;
}

void putText(json::Value& body, const char* key, const std::optional<QString>& text) {
    if (isNonEmpty(text)) body[key] = json::fromString(*text);
}

// A field the user can clear: a patch leaves an absent one on Google unless
// it says null, so a patch sends null for it; whole bodies leave it out.
void putClearableText(json::Value& body, const char* key, const std::optional<QString>& text,
                      GoogleEventBodyMode mode) {
    if (isNonEmpty(text))
        body[key] = json::fromString(*text);
    else if (mode == GoogleEventBodyMode::patch)
        body[key] = nullptr;
}

json::Value conferenceCreateRequest() {
    json::Value solution = json::Value::object();
    solution["type"] = "hangoutsMeet";
    json::Value request = json::Value::object();
    request["requestId"] = json::fromString(text::newUuidString());
    request["conferenceSolutionKey"] = std::move(solution);
    json::Value conference = json::Value::object();
    conference["createRequest"] = std::move(request);
    return conference;
}

json::Value timedEnd(Date instant, const std::optional<QString>& zone) {
    json::Value end = json::Value::object();
    // "dateTime", "timeZone" and the "date" a patch clears.
    end.get_ref<json::Value::object_t&>().reserve(3);
    end["dateTime"] = json::fromString(event_body::dateTimeText(instant));
    if (zone) end["timeZone"] = json::fromString(*zone);
    return end;
}

json::Value dayEnd(Date instant, const GregorianCalendar& calendar) {
    json::Value end = json::Value::object();
    end["date"] = json::fromString(event_body::dateText(instant, calendar));
    return end;
}

// The members of a default body, added to a JSON object. Each key is added
// once, in the order the body gives them.
class ObjectMembers {
public:
    explicit ObjectMembers(json::Value& object) : m_object(object) {
        // Room for every member of the body, so that adding them never moves the others.
        m_object.get_ref<json::Value::object_t&>().reserve(16);
    }

    void text(const char* key, const QString& value) { m_object[key] = json::fromString(value); }
    void null(const char* key) { m_object[key] = nullptr; }
    void flag(const char* key, bool value) { m_object[key] = value; }
    void value(const char* key, json::Value value) { m_object[key] = std::move(value); }
    void timedEdge(const char* key, Date instant, const std::optional<QString>& zone) {
        m_object[key] = timedEnd(instant, zone);
    }
    void dayEdge(const char* key, Date instant, const GregorianCalendar& calendar) {
        m_object[key] = dayEnd(instant, calendar);
    }

private:
    json::Value& m_object;
};

// The same members written straight as the JSON text json::encode() makes
// of the object googleEventBodyObject() returns for them: in patch mode a
// start or end also carries the time key it does not use as null, as
// clearTheOtherTimeKey() adds it.
class TextMembers {
public:
    TextMembers(std::string& out, GoogleEventBodyMode mode)
        : m_out(out), m_clearsOtherTimeKey(mode == GoogleEventBodyMode::patch) {}

    void text(const char* key, const QString& value) {
        beginMember(key);
        json::appendEncodedString(m_out, value.toStdString());
    }
    void null(const char* key) {
        beginMember(key);
        m_out += "null";
    }
    void flag(const char* key, bool value) {
        beginMember(key);
        m_out += value ? "true" : "false";
    }
    void value(const char* key, const json::Value& value) {
        beginMember(key);
        json::appendEncoded(m_out, value);
    }
    void timedEdge(const char* key, Date instant, const std::optional<QString>& zone) {
        beginMember(key);
        m_out += "{\"dateTime\":";
        json::appendEncodedString(m_out, event_body::dateTimeText(instant).toStdString());
        if (zone) {
            m_out += ",\"timeZone\":";
            json::appendEncodedString(m_out, zone->toStdString());
        }
        if (m_clearsOtherTimeKey) m_out += ",\"date\":null";
        m_out += '}';
    }
    void dayEdge(const char* key, Date instant, const GregorianCalendar& calendar) {
        beginMember(key);
        m_out += "{\"date\":";
        json::appendEncodedString(m_out, event_body::dateText(instant, calendar).toStdString());
        if (m_clearsOtherTimeKey) m_out += ",\"dateTime\":null";
        m_out += '}';
    }

    // Closes the object; whether it has a "conferenceData" member.
    bool finish() {
        m_out += m_first ? "{}" : "}";
        return m_carriesConferenceData;
    }

private:
    void beginMember(const char* key) {
        m_out += m_first ? '{' : ',';
        m_first = false;
        if (std::strcmp(key, "conferenceData") == 0) m_carriesConferenceData = true;
        json::appendEncodedString(m_out, key);
        m_out += ':';
    }

    std::string& m_out;
    const bool m_clearsOtherTimeKey;
    bool m_first = true;
    bool m_carriesConferenceData = false;
};

template <typename Members>
void putClearable(Members& body, const char* key, const std::optional<QString>& text,
                  GoogleEventBodyMode mode) {
    if (isNonEmpty(text))
        body.text(key, *text);
    else if (mode == GoogleEventBodyMode::patch)
        body.null(key);
}

template <typename Members>
void putFlag(Members& body, const char* key, std::optional<bool> flag) {
    if (flag) body.flag(key, *flag);
}

// The members of the default body, in their order.
template <typename Members>
void writeDefaultBody(const Event& event, GoogleEventBodyMode mode, Members& body) {
    body.text("summary", event.title());

    if (event.isAllDay()) {
        const GregorianCalendar calendar = event_body::calendarForZone(event.timeZone());
        body.dayEdge("start", event.startDate(), calendar);
        body.dayEdge("end", event.endDate(), calendar);
    } else if (event_body::hasRecurrenceLines(event)) {
        body.timedEdge("start", event.startDate(), event.timeZone());
        body.timedEdge("end", event.endDate(), event.timeZone());
    } else {
        body.timedEdge("start", event.startDate(), event.effectiveStartTimeZone());
        body.timedEdge("end", event.endDate(), event.effectiveEndTimeZone());
    }

    putClearable(body, "location", event.location(), mode);
    const QString description = descriptionText(event);
    putClearable(body, "description", description.isEmpty() ? std::nullopt : std::optional(description),
                 mode);
    putClearable(body, "colorId", event.colorID(), mode);
    if (!event.attendees().isEmpty()) body.value("attendees", attendeeList(event, true));
    putFlag(body, "guestsCanInviteOthers", event.guestsCanInviteOthers());
    putFlag(body, "guestsCanModify", event.guestsCanModify());
    putFlag(body, "guestsCanSeeOtherGuests", event.guestsCanSeeOtherGuests());

    if (event.requestConference())
        body.value("conferenceData", conferenceCreateRequest());
    else if (event.shouldClearConference())
        body.null("conferenceData");

    if (auto recurrence = event_body::recurrenceBlock(event, mode))
        body.value("recurrence", std::move(*recurrence));
    putClearable(body, "transparency", event.transparency(), mode);
    if (isNonEmpty(event.visibility()) && *event.visibility() != QLatin1String("default"))
        body.text("visibility", *event.visibility());
    else if (mode == GoogleEventBodyMode::patch)
        body.text("visibility", QStringLiteral("default"));
    body.value("reminders", event_body::remindersBlock(event));
}

}  // namespace

namespace event_body {

json::Value defaultBody(const Event& event, GoogleEventBodyMode mode) {
    json::Value body = json::Value::object();
    ObjectMembers members(body);
    writeDefaultBody(event, mode, members);
    return body;
}

json::Value gmailBody(const Event& event, GoogleEventBodyMode mode) {
    if (mode != GoogleEventBodyMode::patch)
        refuse(QStringLiteral("Google Calendar does not support inserting events from Gmail"));
    json::Value body = json::Value::object();
    putClearableText(body, "colorId", event.colorID(), mode);
    body["attendees"] = attendeeList(event, false);
    putText(body, "transparency", event.transparency());
    putText(body, "visibility", event.visibility());
    body["reminders"] = remindersBlock(event);
    return body;
}

}  // namespace event_body

namespace {

enum class BodyKind { birthday, gmail, focusTime, outOfOffice, workingLocation, standard };

BodyKind bodyKind(const Event& event) {
    if (event.eventType() == QLatin1String("birthday")) return BodyKind::birthday;
    if (event.isFromGmail()) return BodyKind::gmail;
    if (event.isFocusTime()) return BodyKind::focusTime;
    if (event.eventType() == QLatin1String("outOfOffice")) return BodyKind::outOfOffice;
    if (event.isWorkingLocation()) return BodyKind::workingLocation;
    return BodyKind::standard;
}

json::Value bodyOfKind(const Event& event, GoogleEventBodyMode mode) {
    switch (bodyKind(event)) {
        case BodyKind::birthday:
            return event_body::birthdayBody(event, mode);
        case BodyKind::gmail:
            return event_body::gmailBody(event, mode);
        case BodyKind::focusTime:
            return event_body::focusTimeBody(event, mode);
        case BodyKind::outOfOffice:
            return event_body::outOfOfficeBody(event, mode);
        case BodyKind::workingLocation:
            return event_body::workingLocationBody(event, mode);
        case BodyKind::standard:
            break;
    }
    return event_body::defaultBody(event, mode);
}

// Google merges a patch into its copy: a start or end that gives "date"
// sends "dateTime" as null and the other way round, so an event turned from
// all-day to timed (or back) does not keep both and get refused.
void clearTheOtherTimeKey(json::Value& body) {
    for (const char* edge : {"start", "end"}) {
        const auto it = body.find(edge);
        if (it == body.end() || !it->is_object()) continue;
        const bool day = it->contains("date");
        const bool timed = it->contains("dateTime");
        if (day && !timed) (*it)["dateTime"] = nullptr;
        if (timed && !day) (*it)["date"] = nullptr;
    }
}

}  // namespace

json::Value googleEventBodyObject(const Event& event, GoogleEventBodyMode mode) {
    json::Value body = bodyOfKind(event, mode);
    if (mode == GoogleEventBodyMode::patch && body.is_object()) clearTheOtherTimeKey(body);
    return body;
}

QByteArray googleEventBody(const Event& event, GoogleEventBodyMode mode) {
    return event_body::serialize(googleEventBodyObject(event, mode));
}

GoogleEventBodyText googleEventBodyText(const Event& event, GoogleEventBodyMode mode) {
    if (bodyKind(event) != BodyKind::standard) {
        json::Value body = googleEventBodyObject(event, mode);
        if (!body.is_object()) body = json::Value::object();
        return {event_body::serialize(body), carriesConferenceData(body)};
    }
    std::string text;
    text.reserve(512);
    TextMembers members(text, mode);
    writeDefaultBody(event, mode, members);
    const bool carriesConference = members.finish();
    return {QByteArray(text.data(), static_cast<qsizetype>(text.size())), carriesConference};
}

QByteArray defaultEventBody(const Event& event, GoogleEventBodyMode mode) {
    return event_body::serialize(event_body::defaultBody(event, mode));
}

QByteArray gmailEventBody(const Event& event, GoogleEventBodyMode mode) {
    return event_body::serialize(event_body::gmailBody(event, mode));
}

std::optional<QStringList> googleEventBodyKeys(const QStringList& eventFields) {
    static const QHash<QString, QStringList> keys = [] {
        const QStringList times{QStringLiteral("start"), QStringLiteral("end")};
        const QStringList none;
        QHash<QString, QStringList> map{
            {QStringLiteral("title"), {QStringLiteral("summary")}},
            {QStringLiteral("startDate"), times},
            {QStringLiteral("endDate"), times},
            {QStringLiteral("isAllDay"), times},
            {QStringLiteral("timeZone"), times},
            {QStringLiteral("location"), {QStringLiteral("location")}},
            {QStringLiteral("eventDescription"), {QStringLiteral("description")}},
            {QStringLiteral("conferenceLink"), {QStringLiteral("description")}},
            {QStringLiteral("colorID"), {QStringLiteral("colorId")}},
            {QStringLiteral("recurrenceRule"), {QStringLiteral("recurrence")}},
            {QStringLiteral("recurrenceLinesJSON"), {QStringLiteral("recurrence")}},
            {QStringLiteral("attendeesJSON"), {QStringLiteral("attendees")}},
            {QStringLiteral("needsActionAttendeeEmailsJSON"), {QStringLiteral("attendees")}},
            {QStringLiteral("requestConference"), {QStringLiteral("conferenceData")}},
            {QStringLiteral("reminderMinutesJSON"), {QStringLiteral("reminders")}},
            {QStringLiteral("transparency"), {QStringLiteral("transparency")}},
            {QStringLiteral("visibility"), {QStringLiteral("visibility")}},
            {QStringLiteral("guestsCanInviteOthers"), {QStringLiteral("guestsCanInviteOthers")}},
            {QStringLiteral("guestsCanModify"), {QStringLiteral("guestsCanModify")}},
            {QStringLiteral("guestsCanSeeOtherGuests"), {QStringLiteral("guestsCanSeeOtherGuests")}},
            {QStringLiteral("focusTimeAutoDeclineMode"), {QStringLiteral("focusTimeProperties")}},
            {QStringLiteral("focusTimeChatStatus"), {QStringLiteral("focusTimeProperties")}},
            {QStringLiteral("focusTimeDeclineMessage"), {QStringLiteral("focusTimeProperties")}},
            {QStringLiteral("outOfOfficeAutoDeclineMode"), {QStringLiteral("outOfOfficeProperties")}},
            {QStringLiteral("outOfOfficeDeclineMessage"), {QStringLiteral("outOfOfficeProperties")}},
            {QStringLiteral("birthdayContact"), {QStringLiteral("birthdayProperties")}},
            {QStringLiteral("birthdayType"), {QStringLiteral("birthdayProperties")}},
            {QStringLiteral("birthdayCustomTypeName"), {QStringLiteral("birthdayProperties")}},
        };
        for (const char* local :
             {"conferenceName", "zoomMeetingID", "zoomJoinURL", "zoomStartURL", "zoomPasscode",
              "zoomLastSyncedAt", "teamsMeetingID", "teamsJoinURL", "teamsLastSyncedAt", "sourceTitle",
              "sourceURL", "organizerEmail", "organizerDisplayName", "creatorEmail", "creatorDisplayName",
              "blockedFromCalendarID", "travelSourceEventID", "travelDurationSeconds",
              "travelDistanceMeters"})
            map.insert(QString::fromLatin1(local), none);
        return map;
    }();
    QStringList bodyKeys;
    for (const QString& field : eventFields) {
        const auto found = keys.constFind(field);
        if (found == keys.cend()) return std::nullopt;
        for (const QString& key : *found)
            if (!bodyKeys.contains(key)) bodyKeys.append(key);
    }
    return bodyKeys;
}

std::optional<json::Value> googleEventPatchBody(const Event& event, const QStringList& eventFields) {
    std::optional<QStringList> keys = googleEventBodyKeys(eventFields);
    if (!keys) return std::nullopt;
    if (!keys->contains(QStringLiteral("conferenceData")) &&
        (event.requestConference() || event.shouldClearConference()))
        keys->append(QStringLiteral("conferenceData"));
    const json::Value whole = googleEventBodyObject(event, GoogleEventBodyMode::patch);
    json::Value body = json::Value::object();
    if (!whole.is_object()) return body;
    for (const QString& key : *keys) {
        const auto it = whole.find(key.toStdString());
        if (it != whole.end())
            body[key.toStdString()] = *it;
        else if (key == QLatin1String("attendees") && bodyKind(event) == BodyKind::standard)
            body["attendees"] = json::Value::array();  // the last guest removed
    }
    return body;
}

bool needsConferenceDataVersion(const Event& event, GoogleEventBodyMode mode) {
    // Read from the body itself, so the rule cannot drift from what is sent.
    return carriesConferenceData(bodyOfKind(event, mode));
}

bool carriesConferenceData(const json::Value& body) {
    return body.is_object() && body.contains("conferenceData");
}

bool descriptionContainsProviderLink(const QString& link, const QString& description) {
    const QString lowerLink = link.toLower();
    const QString lowerDescription = description.toLower();
    for (const MeetingService& service : meetingServices()) {
        const bool ownsLink = std::any_of(service.hosts.begin(), service.hosts.end(),
                                          [&](const QString& host) { return lowerLink.contains(host); });
        if (!ownsLink) continue;
        return std::any_of(service.hosts.begin(), service.hosts.end(),
                           [&](const QString& host) { return lowerDescription.contains(host + u'/'); });
    }
    return false;
}

}  // namespace orvu
