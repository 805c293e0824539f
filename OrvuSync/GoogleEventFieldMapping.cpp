#include "OrvuSync/GoogleEventFieldMapping.h"

#include <QtCore/QHash>
#include <string>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

using OptionalTextGetter = std::optional<QString> (Event::*)() const;
using OptionalTextSetter = void (Event::*)(const std::optional<QString>&);
using OptionalFlagGetter = std::optional<bool> (Event::*)() const;
using OptionalFlagSetter = void (Event::*)(std::optional<bool>);

// Two absent values are equal; an absent value over a present one clears it.
void setIfChanged(Event& event, OptionalTextGetter get, OptionalTextSetter set,
                  const std::optional<QString>& value) {
    if ((event.*get)() != value) (event.*set)(value);
}

void setIfChanged(Event& event, OptionalFlagGetter get, OptionalFlagSetter set, std::optional<bool> value) {
    if ((event.*get)() != value) (event.*set)(value);
}

QList<Event::Attendee> storedAttendeesOf(const GoogleEvent& googleEvent) {
    QList<Event::Attendee> attendees;
    if (!googleEvent.attendees) return attendees;
    for (const GoogleAttendee& attendee : *googleEvent.attendees) attendees.append(Event::Attendee(attendee));
    return attendees;
}

std::optional<QString> encodedText(const json::Value& value) {
    const auto encoded = json::tryEncode(value);
    if (!encoded) return std::nullopt;
    return QString::fromUtf8(*encoded);
}

bool isNewerLocalEdit(const Event& event, const GoogleEvent& googleEvent,
                      const GoogleEventDateReaders& readers) {
    if (event.syncState() != SyncState::failed || !googleEvent.updated) return false;
    const auto updated = readers.readDateTime(*googleEvent.updated);
    return updated && *updated < event.lastModified();
}

void writeTimeZones(Event& event, const GoogleEvent& googleEvent,
                    const std::optional<QString>& callerStartZone) {
    const std::optional<QString> startZone =
        callerStartZone ? callerStartZone : event.effectiveStartTimeZone();
    std::optional<QString> endZone;
    if (googleEvent.end && googleEvent.end->timeZone)
        endZone = googleEvent.end->timeZone;
    else if (const auto storedEnd = event.effectiveEndTimeZone())
        endZone = storedEnd;
    else
        endZone = startZone;
    setIfChanged(event, &Event::timeZone, &Event::setTimeZone, startZone);
    if (event.startTimeZone() != startZone) event.setStartTimeZone(startZone);
    if (event.endTimeZone() != endZone) event.setEndTimeZone(endZone);
}

}  // namespace

GoogleEventTiming GoogleEventTiming::of(const GoogleEvent& googleEvent, const GoogleEventDateReaders& readers,
                                        Date now) {
    const GoogleEventDateTime start = googleEvent.start.value_or(GoogleEventDateTime{});
    const Date startInstant = parseGoogleEventDate(start, readers, now);
    const Date endInstant =
        googleEvent.end ? parseGoogleEventDate(*googleEvent.end, readers, now) : startInstant;
    return GoogleEventTiming{startInstant, endInstant, start.date.has_value(), start.timeZone};
}

GoogleEventApplication applyGoogleEvent(Event& event, const GoogleEvent& googleEvent,
                                        const GoogleEventTiming& timing,
                                        const GoogleEventDateReaders& readers,
                                        const ConferenceLinkPattern& links) {
    const SyncState state = event.syncState();
    if (state == SyncState::pending) return GoogleEventApplication::skippedWaitingForGoogle;
    if (state == SyncState::failed && Event::isTemporaryGoogleID(event.googleEventID()))
        return GoogleEventApplication::skippedWaitingForGoogle;

    if (event.etag() == googleEvent.etag) {
        event.hydrateGoogleEventTypeMetadata(googleEvent);
        fillStatusEventTitle(event, googleEvent);
        refreshRecurrence(event, googleEvent);
        backfillAttendeeProfileIDs(event, googleEvent);
        return GoogleEventApplication::metadataRefreshed;
    }

    if (isNewerLocalEdit(event, googleEvent, readers)) return GoogleEventApplication::skippedNewerLocalEdit;

    event.hydrateGoogleEventTypeMetadata(googleEvent);
    refreshRecurrence(event, googleEvent);
    const QString title = googleEvent.resolvedTitle();
    if (event.title() != title) event.setTitle(title);
    if (event.startDate() != timing.start) event.setStartDate(timing.start);
    if (event.endDate() != timing.end) event.setEndDate(timing.end);
    if (event.isAllDay() != timing.isAllDay) event.setIsAllDay(timing.isAllDay);
    writeTimeZones(event, googleEvent, timing.startTimeZone);
    setIfChanged(event, &Event::location, &Event::setLocation, googleEvent.location);
    if (event.eventDescription() != googleEvent.description)
        event.setEventDescription(googleEvent.description);
    setIfChanged(event, &Event::colorID, &Event::setColorID, googleEvent.colorId);
    setIfChanged(event, &Event::recurringEventID, &Event::setRecurringEventID, googleEvent.recurringEventId);
    setIfChanged(event, &Event::etag, &Event::setEtag, googleEvent.etag);
    setIfChanged(event, &Event::conferenceLink, &Event::setConferenceLink,
                 conferenceLink(googleEvent, links));
    setIfChanged(event, &Event::conferenceName, &Event::setConferenceName,
                 conferenceName(googleEvent, links));
    setIfChanged(event, &Event::attendeesJSON, &Event::setAttendeesJSON, attendeesJSON(googleEvent));
    setIfChanged(event, &Event::needsActionAttendeeEmailsJSON, &Event::setNeedsActionAttendeeEmailsJSON,
                 needsActionAttendeeEmailsJSON(googleEvent));
    setIfChanged(event, &Event::reminderMinutesJSON, &Event::setReminderMinutesJSON,
                 reminderMinutesJSON(googleEvent));
    const std::optional<QString> organizerEmail =
        googleEvent.organizer ? googleEvent.organizer->email : std::nullopt;
    const std::optional<QString> organizerName =
        googleEvent.organizer ? googleEvent.organizer->displayName : std::nullopt;
    setIfChanged(event, &Event::organizerEmail, &Event::setOrganizerEmail, organizerEmail);
    setIfChanged(event, &Event::organizerDisplayName, &Event::setOrganizerDisplayName, organizerName);
    setIfChanged(event, &Event::transparency, &Event::setTransparency, googleEvent.transparency);
    setIfChanged(event, &Event::visibility, &Event::setVisibility, googleEvent.visibility);
    setIfChanged(event, &Event::guestsCanInviteOthers, &Event::setGuestsCanInviteOthers,
                 googleEvent.guestsCanInviteOthers);
    setIfChanged(event, &Event::guestsCanModify, &Event::setGuestsCanModify, googleEvent.guestsCanModify);
    setIfChanged(event, &Event::guestsCanSeeOtherGuests, &Event::setGuestsCanSeeOtherGuests,
                 googleEvent.guestsCanSeeOtherGuests);
    if (event.syncState() != SyncState::synced) event.setSyncState(SyncState::synced);
    return GoogleEventApplication::updated;
}

GoogleEventApplication applyGoogleEventKeepingUnsentFields(Event& event, const GoogleEvent& googleEvent,
                                                           const GoogleEventTiming& timing,
                                                           const GoogleEventDateReaders& readers,
                                                           const ConferenceLinkPattern& links,
                                                           const PendingEventFields& unsent) {
    if (Event::isTemporaryGoogleID(event.googleEventID()) || event.etag() == googleEvent.etag)
        return applyGoogleEvent(event, googleEvent, timing, readers, links);
    // Google's copy as a synced row takes it, then the unsent values back.
    const SyncState state = event.syncState();
    event.setSyncState(SyncState::synced);
    applyGoogleEvent(event, googleEvent, timing, readers, links);
    unsent.applyTo(event);
    event.setSyncState(state);
    return GoogleEventApplication::updatedAroundUnsentEdit;
}

std::optional<QString> conferenceLink(const GoogleEvent& googleEvent, const ConferenceLinkPattern& links) {
    if (googleEvent.conferenceData && googleEvent.conferenceData->entryPoints) {
        for (const GoogleEntryPoint& entry : *googleEvent.conferenceData->entryPoints)
            if (entry.entryPointType == QStringLiteral("video")) return entry.uri;
    }
    if (googleEvent.hangoutLink) return googleEvent.hangoutLink;
    for (const auto* text : {&googleEvent.location, &googleEvent.description}) {
        if (!*text) continue;
        if (auto link = links.firstLink(**text)) return link;
    }
    return std::nullopt;
}

std::optional<QString> conferenceName(const GoogleEvent& googleEvent, const ConferenceLinkPattern& links) {
    if (googleEvent.conferenceData && googleEvent.conferenceData->conferenceSolution &&
        googleEvent.conferenceData->conferenceSolution->name)
        return googleEvent.conferenceData->conferenceSolution->name;
    const auto link = conferenceLink(googleEvent, links);
    if (!link) return std::nullopt;
    return links.serviceName(*link, ConferenceLinkPattern::WebexNaming::included);
}

std::optional<QString> attendeesJSON(const GoogleEvent& googleEvent) {
    if (!googleEvent.attendees || googleEvent.attendees->isEmpty()) return std::nullopt;
    return Event::attendeesJSONText(storedAttendeesOf(googleEvent));
}

std::optional<QString> needsActionAttendeeEmailsJSON(const GoogleEvent& googleEvent) {
    if (!googleEvent.attendees || googleEvent.attendees->isEmpty()) return std::nullopt;
    return Event::needsActionAttendeeEmailsJSON(storedAttendeesOf(googleEvent));
}

std::optional<QString> reminderMinutesJSON(const GoogleEvent& googleEvent) {
    const auto& reminders = googleEvent.reminders;
    if (!reminders || reminders->useDefault.value_or(false)) return std::nullopt;
    if (!reminders->overrides || reminders->overrides->isEmpty()) return QStringLiteral("[]");
    json::Value minutes = json::Value::array();
    for (const GoogleReminderOverride& reminder : *reminders->overrides)
        if (reminder.method == QStringLiteral("popup")) minutes.push_back(reminder.minutes);
    if (minutes.empty()) return std::nullopt;
    return encodedText(minutes);
}

void refreshRecurrence(Event& event, const GoogleEvent& googleEvent) {
    const auto storedLinesJSON = event.recurrenceLinesJSON();
    const bool linesAgree = storedLinesJSON
                                ? googleEvent.recurrence &&
                                      Event::decodeRecurrenceLines(storedLinesJSON) == googleEvent.recurrence
                                : !googleEvent.recurrence;
    if (!linesAgree) event.setRecurrenceLines(googleEvent.recurrence);

    const bool originalStartAgrees =
        event.originalStartTimeJSON()
            ? googleEvent.originalStartTime && event.originalStartTime() == googleEvent.originalStartTime
            : !googleEvent.originalStartTime;
    if (!originalStartAgrees) event.setOriginalStartTime(googleEvent.originalStartTime);
}

void fillStatusEventTitle(Event& event, const GoogleEvent& googleEvent) {
    if (googleEvent.eventType != QStringLiteral("focusTime") &&
        googleEvent.eventType != QStringLiteral("outOfOffice"))
        return;
    const QString stored = event.title().trimmed();
    if (!stored.isEmpty() && stored != QStringLiteral("(No title)")) return;
    const QString resolved = googleEvent.resolvedTitle();
    if (event.title() != resolved) event.setTitle(resolved);
}

void backfillAttendeeProfileIDs(Event& event, const GoogleEvent& googleEvent) {
    if (!googleEvent.attendees) return;
    QHash<QString, QString> profileIDs;
    for (const GoogleAttendee& attendee : *googleEvent.attendees) {
        if (!attendee.id) continue;
        const QString id = attendee.id->trimmed();
        if (id.isEmpty()) continue;
        const QString email = text::lowercased(attendee.email);
        if (!profileIDs.contains(email)) profileIDs.insert(email, id);
    }
    if (profileIDs.isEmpty()) return;

    QList<Event::Attendee> attendees = event.attendees();
    bool changed = false;
    for (Event::Attendee& attendee : attendees) {
        const auto found = profileIDs.constFind(text::lowercased(attendee.email()));
        if (found == profileIDs.constEnd() || attendee.googleProfileID == *found) continue;
        attendee.googleProfileID = *found;
        changed = true;
    }
    if (!changed) return;
    // Only the ids change: the index of guests still to answer stays as stored.
    const auto needsAction = event.needsActionAttendeeEmailsJSON();
    event.setAttendees(attendees);
    setIfChanged(event, &Event::needsActionAttendeeEmailsJSON, &Event::setNeedsActionAttendeeEmailsJSON,
                 needsAction);
}

}  // namespace orvu
