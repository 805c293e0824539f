#include "OrvuSync/EventSnapshot.h"

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

namespace {

void setDescriptionSummary(Event& event, const EventSnapshot& snapshot) {
    event.setValue(Event::kEventDescriptionSummary, snapshot.eventDescriptionSummary);
    event.setValue(Event::kEventDescriptionSummarySourceHash, snapshot.eventDescriptionSummarySourceHash);
}

// The fields that apply() and makeEvent() both assign after the core ones.
void assignMeetingGuestsAndTravel(Event& event, const EventSnapshot& s) {
    event.setConferenceLink(s.conferenceLink);
    event.setConferenceName(s.conferenceName);
    event.setZoomMeetingID(s.zoomMeetingID);
    event.setZoomJoinURL(s.zoomJoinURL);
    event.setZoomStartURL(s.zoomStartURL);
    event.setZoomPasscode(s.zoomPasscode);
    event.setZoomLastSyncedAt(s.zoomLastSyncedAt);
    event.setTeamsMeetingID(s.teamsMeetingID);
    event.setTeamsJoinURL(s.teamsJoinURL);
    event.setTeamsLastSyncedAt(s.teamsLastSyncedAt);
    event.setAttendeesJSON(s.attendeesJSON);
    event.setNeedsActionAttendeeEmailsJSON(s.needsActionAttendeeEmailsJSON);
    event.setReminderMinutesJSON(s.reminderMinutesJSON);
    event.setBlockedFromCalendarID(s.blockedFromCalendarID);
    event.setTravelSourceEventID(s.travelSourceEventID);
    event.setTravelDurationSeconds(s.travelDurationSeconds);
    event.setTravelDistanceMeters(s.travelDistanceMeters);
    event.setTransparency(s.transparency);
    event.setVisibility(s.visibility);
}

}  // namespace

EventSnapshot EventSnapshot::capture(const Event& event) {
    EventSnapshot s;
    s.id = event.id();
    s.googleEventID = event.googleEventID();
    s.calendarID = event.calendarID();
    s.title = event.title();
    s.eventType = event.eventType();
    s.birthdayContact = event.birthdayContact();
    s.birthdayType = event.birthdayType();
    s.birthdayCustomTypeName = event.birthdayCustomTypeName();
    s.focusTimeAutoDeclineMode = event.focusTimeAutoDeclineMode();
    s.focusTimeChatStatus = event.focusTimeChatStatus();
    s.focusTimeDeclineMessage = event.focusTimeDeclineMessage();
    s.outOfOfficeAutoDeclineMode = event.outOfOfficeAutoDeclineMode();
    s.outOfOfficeDeclineMessage = event.outOfOfficeDeclineMessage();
    s.googleStatusPropertiesHydrated = event.googleStatusPropertiesHydrated();
    s.workingLocationType = event.workingLocationType();
    s.workingLocationCustomLabel = event.workingLocationCustomLabel();
    s.workingLocationOfficeBuildingID = event.workingLocationOfficeBuildingID();
    s.workingLocationOfficeFloorID = event.workingLocationOfficeFloorID();
    s.workingLocationOfficeFloorSectionID = event.workingLocationOfficeFloorSectionID();
    s.workingLocationOfficeDeskID = event.workingLocationOfficeDeskID();
    s.workingLocationOfficeLabel = event.workingLocationOfficeLabel();
    s.sourceTitle = event.sourceTitle();
    s.sourceURL = event.sourceURL();
    s.startDate = event.startDate();
    s.endDate = event.endDate();
    s.isAllDay = event.isAllDay();
    s.timeZone = event.timeZone();
    s.startTimeZone = event.startTimeZone();
    s.endTimeZone = event.endTimeZone();
    s.location = event.location();
    s.eventDescription = event.eventDescription();
    s.eventDescriptionSummary = event.eventDescriptionSummary();
    s.eventDescriptionSummarySourceHash = event.eventDescriptionSummarySourceHash();
    s.colorID = event.colorID();
    s.recurrenceRule = event.recurrenceRule();
    s.recurrenceLinesJSON = event.recurrenceLinesJSON();
    s.recurrenceLines = Event::decodeRecurrenceLines(s.recurrenceLinesJSON);
    s.recurringEventID = event.recurringEventID();
    s.originalStartTime = event.originalStartTime();
    s.syncState = event.syncState();
    s.lastModified = event.lastModified();
    s.etag = event.etag();
    s.conferenceLink = event.conferenceLink();
    s.conferenceName = event.conferenceName();
    s.zoomMeetingID = event.zoomMeetingID();
    s.zoomJoinURL = event.zoomJoinURL();
    s.zoomStartURL = event.zoomStartURL();
    s.zoomPasscode = event.zoomPasscode();
    s.zoomLastSyncedAt = event.zoomLastSyncedAt();
    s.teamsMeetingID = event.teamsMeetingID();
    s.teamsJoinURL = event.teamsJoinURL();
    s.teamsLastSyncedAt = event.teamsLastSyncedAt();
    s.attendeesJSON = event.attendeesJSON();
    s.needsActionAttendeeEmailsJSON = event.needsActionAttendeeEmailsJSON();
    s.reminderMinutesJSON = event.reminderMinutesJSON();
    s.blockedFromCalendarID = event.blockedFromCalendarID();
    s.travelSourceEventID = event.travelSourceEventID();
    s.travelDurationSeconds = event.travelDurationSeconds();
    s.travelDistanceMeters = event.travelDistanceMeters();
    s.transparency = event.transparency();
    s.visibility = event.visibility();
    return s;
}

void EventSnapshot::apply(Event& event) const {
    event.setTitle(title);
    event.setEventType(eventType);
    event.setBirthdayContact(birthdayContact);
    event.setBirthdayType(birthdayType);
    event.setBirthdayCustomTypeName(birthdayCustomTypeName);
    event.setFocusTimeAutoDeclineMode(focusTimeAutoDeclineMode);
    event.setFocusTimeChatStatus(focusTimeChatStatus);
    event.setFocusTimeDeclineMessage(focusTimeDeclineMessage);
    event.setOutOfOfficeAutoDeclineMode(outOfOfficeAutoDeclineMode);
    event.setOutOfOfficeDeclineMessage(outOfOfficeDeclineMessage);
    event.setGoogleStatusPropertiesHydrated(googleStatusPropertiesHydrated);
    event.setWorkingLocationType(workingLocationType);
    event.setWorkingLocationCustomLabel(workingLocationCustomLabel);
    event.setWorkingLocationOfficeBuildingID(workingLocationOfficeBuildingID);
    event.setWorkingLocationOfficeFloorID(workingLocationOfficeFloorID);
    event.setWorkingLocationOfficeFloorSectionID(workingLocationOfficeFloorSectionID);
    event.setWorkingLocationOfficeDeskID(workingLocationOfficeDeskID);
    event.setWorkingLocationOfficeLabel(workingLocationOfficeLabel);
    event.setSourceTitle(sourceTitle);
    event.setSourceURL(sourceURL);
    event.setStartDate(startDate);
    event.setEndDate(endDate);
    event.setIsAllDay(isAllDay);
    event.setTimeZone(timeZone);
    event.setStartTimeZone(startTimeZone);
    event.setEndTimeZone(endTimeZone);
    event.setLocation(location);
    event.setEventDescription(eventDescription);
    setDescriptionSummary(event, *this);
    event.setColorID(colorID);
    event.setRecurrenceLinesJSON(recurrenceLinesJSON);
    event.setRecurrenceRule(recurrenceRule);
    event.setRecurringEventID(recurringEventID);
    event.setOriginalStartTime(originalStartTime);
    assignMeetingGuestsAndTravel(event, *this);
}

std::shared_ptr<Event> EventSnapshot::makeEvent() const {
    Event::Init init;
    init.id = id;
    init.googleEventID = googleEventID;
    init.calendarID = calendarID;
    init.title = title;
    init.startDate = startDate;
    init.endDate = endDate;
    init.isAllDay = isAllDay;
    init.timeZone = timeZone;
    init.startTimeZone = startTimeZone;
    init.endTimeZone = endTimeZone;
    init.location = location;
    init.eventDescription = eventDescription;
    init.colorID = colorID;
    init.recurrenceRule = recurrenceRule;
    init.recurringEventID = recurringEventID;
    init.eventType = eventType;
    init.birthdayContact = birthdayContact;
    init.birthdayType = birthdayType;
    init.birthdayCustomTypeName = birthdayCustomTypeName;
    init.focusTimeAutoDeclineMode = focusTimeAutoDeclineMode;
    init.focusTimeChatStatus = focusTimeChatStatus;
    init.focusTimeDeclineMessage = focusTimeDeclineMessage;
    init.outOfOfficeAutoDeclineMode = outOfOfficeAutoDeclineMode;
    init.outOfOfficeDeclineMessage = outOfOfficeDeclineMessage;
    init.googleStatusPropertiesHydrated = googleStatusPropertiesHydrated;
    init.workingLocationType = workingLocationType;
    init.workingLocationCustomLabel = workingLocationCustomLabel;
    init.workingLocationOfficeBuildingID = workingLocationOfficeBuildingID;
    init.workingLocationOfficeFloorID = workingLocationOfficeFloorID;
    init.workingLocationOfficeFloorSectionID = workingLocationOfficeFloorSectionID;
    init.workingLocationOfficeDeskID = workingLocationOfficeDeskID;
    init.workingLocationOfficeLabel = workingLocationOfficeLabel;
    init.sourceTitle = sourceTitle;
    init.sourceURL = sourceURL;
    init.syncState = syncState;
    init.lastModified = lastModified;
    init.etag = etag;
    auto event = std::make_shared<Event>(init);

    event->setRecurrenceLinesJSON(recurrenceLinesJSON);
    event->setRecurrenceRule(recurrenceRule);
    event->setOriginalStartTime(originalStartTime);
    setDescriptionSummary(*event, *this);
    assignMeetingGuestsAndTravel(*event, *this);
    return event;
}

}  // namespace orvu
