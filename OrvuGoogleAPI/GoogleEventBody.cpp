#include "OrvuGoogleAPI/GoogleEventBody.h"

#include <algorithm>
#include <array>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/ConferenceHosts.h"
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
        {{QStringLiteral("telemost.yandex.ru"), QStringLiteral("telemost.yandex.com")}},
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

void putFlag(json::Value& body, const char* key, std::optional<bool> flag) {
    if (flag) body[key] = *flag;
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

}  // namespace

namespace event_body {

json::Value defaultBody(const Event& event, GoogleEventBodyMode mode) {
    json::Value body = json::Value::object();
    // Room for every member below, so that adding them never moves the others.
    body.get_ref<json::Value::object_t&>().reserve(16);
    body["summary"] = json::fromString(event.title());

    if (event.isAllDay()) {
        const GregorianCalendar calendar = calendarForZone(event.timeZone());
        body["start"] = dayEnd(event.startDate(), calendar);
        body["end"] = dayEnd(event.endDate(), calendar);
    } else if (hasRecurrenceLines(event)) {
        body["start"] = timedEnd(event.startDate(), event.timeZone());
        body["end"] = timedEnd(event.endDate(), event.timeZone());
    } else {
        body["start"] = timedEnd(event.startDate(), event.effectiveStartTimeZone());
        body["end"] = timedEnd(event.endDate(), event.effectiveEndTimeZone());
    }

    putClearableText(body, "location", event.location(), mode);
    const QString description = descriptionText(event);
    putClearableText(body, "description", description.isEmpty() ? std::nullopt : std::optional(description),
                     mode);
    putClearableText(body, "colorId", event.colorID(), mode);
    if (!event.attendees().isEmpty()) body["attendees"] = attendeeList(event, true);
    putFlag(body, "guestsCanInviteOthers", event.guestsCanInviteOthers());
    putFlag(body, "guestsCanModify", event.guestsCanModify());
    putFlag(body, "guestsCanSeeOtherGuests", event.guestsCanSeeOtherGuests());

    if (event.requestConference())
        body["conferenceData"] = conferenceCreateRequest();
    else if (event.shouldClearConference())
        body["conferenceData"] = nullptr;

    if (auto recurrence = recurrenceBlock(event, mode)) body["recurrence"] = std::move(*recurrence);
    putClearableText(body, "transparency", event.transparency(), mode);
    if (isNonEmpty(event.visibility()) && *event.visibility() != QLatin1String("default"))
        body["visibility"] = json::fromString(*event.visibility());
    else if (mode == GoogleEventBodyMode::patch)
        body["visibility"] = "default";
    body["reminders"] = remindersBlock(event);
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

json::Value bodyOfKind(const Event& event, GoogleEventBodyMode mode) {
    if (event.eventType() == QLatin1String("birthday")) return event_body::birthdayBody(event, mode);
    if (event.isFromGmail()) return event_body::gmailBody(event, mode);
    if (event.isFocusTime()) return event_body::focusTimeBody(event, mode);
    if (event.eventType() == QLatin1String("outOfOffice")) return event_body::outOfOfficeBody(event, mode);
    if (event.isWorkingLocation()) return event_body::workingLocationBody(event, mode);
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

QByteArray defaultEventBody(const Event& event, GoogleEventBodyMode mode) {
    return event_body::serialize(event_body::defaultBody(event, mode));
}

QByteArray gmailEventBody(const Event& event, GoogleEventBodyMode mode) {
    return event_body::serialize(event_body::gmailBody(event, mode));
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
