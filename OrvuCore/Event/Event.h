#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <memory>
#include <optional>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuCore/Event/EventEditAccess.h"
#include "OrvuCore/Event/EventRSVPInfo.h"
#include "OrvuCore/Event/EventTitleLabel.h"
#include "OrvuCore/GoogleWire/GoogleEventDateTime.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

class Calendar;
class ModelContext;
struct GoogleEvent;

// Whether an event's local version has reached Google; stored as its raw text.
enum class SyncState { synced, pending, failed };
QString syncStateRawValue(SyncState state);
std::optional<SyncState> syncStateFromRawValue(const QString& rawValue);

// What an EventSnapshot does with a stored field: `Restored` fields are
// captured and written back, `Identity` fields are captured and left to the
// caller's sync bookkeeping, `Unkept` ones are not captured.
enum class EventFieldSnapshot { Restored, Identity, Unkept };
// Whether a stored field may be absent.
enum class EventFieldPresence { required, optional };

// Every stored field of an event, in column order, as
// X(member, Name, fieldType, presence, snapshot): `member` names the field in
// the store and its getter, `k##Name` is its index in Event::Field and
// `set##Name` its setter, `fieldType` its FieldType, `presence` an
// EventFieldPresence and `snapshot` an EventFieldSnapshot. The schema, the
// field indexes and the snapshot all come from this one list; each use
// expands it through one macro of its own, next to the use.
//
// Adding a field takes two edits: a line here, and its getter and setter
// among Event's accessors below. A field without both does not compile
// (Event::entitySchema() checks every line of the list).
#define ORVU_EVENT_STORED_FIELDS(X) \
    X(id, Id, Text, required, Identity) \
    X(googleEventID, GoogleEventID, Text, required, Identity) \
    X(calendarID, CalendarID, Text, required, Identity) \
    X(title, Title, Text, required, Restored) \
    X(eventType, EventType, Text, optional, Restored) \
    X(birthdayContact, BirthdayContact, Text, optional, Restored) \
    X(birthdayType, BirthdayType, Text, optional, Restored) \
    X(birthdayCustomTypeName, BirthdayCustomTypeName, Text, optional, Restored) \
    X(focusTimeAutoDeclineMode, FocusTimeAutoDeclineMode, Text, optional, Restored) \
    X(focusTimeChatStatus, FocusTimeChatStatus, Text, optional, Restored) \
    X(focusTimeDeclineMessage, FocusTimeDeclineMessage, Text, optional, Restored) \
    X(outOfOfficeAutoDeclineMode, OutOfOfficeAutoDeclineMode, Text, optional, Restored) \
    X(outOfOfficeDeclineMessage, OutOfOfficeDeclineMessage, Text, optional, Restored) \
    X(googleStatusPropertiesHydrated, GoogleStatusPropertiesHydrated, Bool, optional, Restored) \
    X(workingLocationType, WorkingLocationType, Text, optional, Restored) \
    X(workingLocationCustomLabel, WorkingLocationCustomLabel, Text, optional, Restored) \
    X(workingLocationOfficeBuildingID, WorkingLocationOfficeBuildingID, Text, optional, Restored) \
    X(workingLocationOfficeFloorID, WorkingLocationOfficeFloorID, Text, optional, Restored) \
    X(workingLocationOfficeFloorSectionID, WorkingLocationOfficeFloorSectionID, Text, optional, Restored) \
    X(workingLocationOfficeDeskID, WorkingLocationOfficeDeskID, Text, optional, Restored) \
    X(workingLocationOfficeLabel, WorkingLocationOfficeLabel, Text, optional, Restored) \
    X(sourceTitle, SourceTitle, Text, optional, Restored) \
    X(sourceURL, SourceURL, Text, optional, Restored) \
    X(startDate, StartDate, Date, required, Restored) \
    X(endDate, EndDate, Date, required, Restored) \
    X(isAllDay, IsAllDay, Bool, required, Restored) \
    X(timeZone, TimeZone, Text, optional, Restored) \
    X(location, Location, Text, optional, Restored) \
    X(eventDescription, EventDescription, Text, optional, Restored) \
    X(eventDescriptionSummary, EventDescriptionSummary, Text, optional, Restored) \
    X(eventDescriptionSummarySourceHash, EventDescriptionSummarySourceHash, Text, optional, Restored) \
    X(colorID, ColorID, Text, optional, Restored) \
    X(recurrenceRule, RecurrenceRule, Text, optional, Restored) \
    X(recurrenceLinesJSON, RecurrenceLinesJSON, Text, optional, Restored) \
    X(recurringEventID, RecurringEventID, Text, optional, Restored) \
    X(originalStartTimeJSON, OriginalStartTimeJSON, Text, optional, Restored) \
    X(syncState, SyncState, Text, required, Identity) \
    X(lastModified, LastModified, Date, required, Identity) \
    X(etag, Etag, Text, optional, Identity) \
    X(conferenceLink, ConferenceLink, Text, optional, Restored) \
    X(conferenceName, ConferenceName, Text, optional, Restored) \
    X(zoomMeetingID, ZoomMeetingID, Text, optional, Restored) \
    X(zoomJoinURL, ZoomJoinURL, Text, optional, Restored) \
    X(zoomStartURL, ZoomStartURL, Text, optional, Restored) \
    X(zoomPasscode, ZoomPasscode, Text, optional, Restored) \
    X(zoomLastSyncedAt, ZoomLastSyncedAt, Date, optional, Restored) \
    X(teamsMeetingID, TeamsMeetingID, Text, optional, Restored) \
    X(teamsJoinURL, TeamsJoinURL, Text, optional, Restored) \
    X(teamsLastSyncedAt, TeamsLastSyncedAt, Date, optional, Restored) \
    X(attendeesJSON, AttendeesJSON, Text, optional, Restored) \
    X(needsActionAttendeeEmailsJSON, NeedsActionAttendeeEmailsJSON, Text, optional, Restored) \
    X(requestConference, RequestConference, Bool, required, Unkept) \
    X(reminderMinutesJSON, ReminderMinutesJSON, Text, optional, Restored) \
    X(organizerEmail, OrganizerEmail, Text, optional, Unkept) \
    X(organizerDisplayName, OrganizerDisplayName, Text, optional, Unkept) \
    X(creatorEmail, CreatorEmail, Text, optional, Unkept) \
    X(creatorDisplayName, CreatorDisplayName, Text, optional, Unkept) \
    X(blockedFromCalendarID, BlockedFromCalendarID, Text, optional, Restored) \
    X(travelSourceEventID, TravelSourceEventID, Text, optional, Restored) \
    X(travelDurationSeconds, TravelDurationSeconds, Double, optional, Restored) \
    X(travelDistanceMeters, TravelDistanceMeters, Double, optional, Restored) \
    X(transparency, Transparency, Text, optional, Restored) \
    X(visibility, Visibility, Text, optional, Restored) \
    X(guestsCanInviteOthers, GuestsCanInviteOthers, Bool, optional, Unkept) \
    X(guestsCanModify, GuestsCanModify, Bool, optional, Unkept) \
    X(guestsCanSeeOtherGuests, GuestsCanSeeOtherGuests, Bool, optional, Unkept)

// The stored form of one calendar event (or one instance of a recurring
// series). It keeps Google's properties as plain values, five JSON texts that
// the event rules decode, and local bookkeeping. The event's own start and end
// zones, when they differ from `timeZone`, live outside the store as
// per-event overrides (EventTimeZoneOverrides) under the event's `id`:
// constructing an Event writes or clears them. A saved deletion removes them
// unless a record holds the same `id` once the save is done (a new event stored
// under it, or a temporary event that took its Google twin's id);
// removeTimeZoneOverridesWithoutEvent() sweeps entries of identifiers that no
// stored Event holds (left by a crash between the save and the removal). Used on the thread of its context;
// no member throws.
class Event : public PersistentModel {
public:
    // The stored fields' indexes in column order, then the calendar relation.
#define ORVU_EVENT_FIELD_INDEX(member, Name, fieldType, presence, snapshot) k##Name,
    enum Field : int {
        ORVU_EVENT_STORED_FIELDS(ORVU_EVENT_FIELD_INDEX)
        kCalendar,
    };
#undef ORVU_EVENT_FIELD_INDEX

    static constexpr const char* kTemporaryIDPrefix = "orvu-temp-";
    static constexpr const char* kTravelIDPrefix = "orvu-travel-";

    // The designated initialiser's arguments. Fields not listed here start at
    // their defaults (`requestConference` false, every other optional absent,
    // no calendar); the caller sets them afterwards and inserts the record.
    struct Init {
        QString id;
        std::optional<QString> googleEventID;  // absent: the value of `id`
        QString calendarID;
        QString title;
        Date startDate;
        Date endDate;
        bool isAllDay = false;
        std::optional<QString> timeZone;
        std::optional<QString> startTimeZone;  // stored as an override when it differs from timeZone
        std::optional<QString> endTimeZone;
        std::optional<QString> location;
        std::optional<QString> eventDescription;
        std::optional<QString> colorID;
        std::optional<QString> recurrenceRule;
        std::optional<QString> recurringEventID;
        std::optional<QString> eventType;
        std::optional<QString> birthdayContact;
        std::optional<QString> birthdayType;
        std::optional<QString> birthdayCustomTypeName;
        std::optional<QString> focusTimeAutoDeclineMode;
        std::optional<QString> focusTimeChatStatus;
        std::optional<QString> focusTimeDeclineMessage;
        std::optional<QString> outOfOfficeAutoDeclineMode;
        std::optional<QString> outOfOfficeDeclineMessage;
        std::optional<bool> googleStatusPropertiesHydrated;
        std::optional<QString> workingLocationType;
        std::optional<QString> workingLocationCustomLabel;
        std::optional<QString> workingLocationOfficeBuildingID;
        std::optional<QString> workingLocationOfficeFloorID;
        std::optional<QString> workingLocationOfficeFloorSectionID;
        std::optional<QString> workingLocationOfficeDeskID;
        std::optional<QString> workingLocationOfficeLabel;
        std::optional<QString> sourceTitle;
        std::optional<QString> sourceURL;
        SyncState syncState = SyncState::synced;
        Date lastModified;
        std::optional<QString> etag;
    };

    static const EntitySchema& entitySchema();

    explicit Event(Restoring);
    // A record in no context yet. As its last step it applies the zone-override
    // rule to `startTimeZone` / `endTimeZone` in the standard preferences.
    explicit Event(const Init& init);

    // calendarID + "__" + googleEventID, nothing trimmed, escaped or case-changed.
    static QString compoundID(const QString& calendarID, const QString& googleEventID);
    // "orvu-temp-" and a new random upper-case UUID text.
    static QString makeTemporaryGoogleID();
    // Begins with "orvu-temp-" (case-sensitive).
    static bool isTemporaryGoogleID(const QString& googleEventID);
    // The identifier proposed to Google for a pending insert: "orvu" and the
    // temporary identifier's rest lower-cased without hyphens, when that rest is
    // base32hex ([0-9a-v]) and the result has 5 to 1024 characters.
    static std::optional<QString> durableGoogleInsertID(const QString& googleEventID);
    // Present and exactly "transparent".
    static bool isFree(const std::optional<QString>& transparency);

    QString id() const { return text(kId); }
    void setId(const QString& v) { setValue(kId, v); }
    QString googleEventID() const { return text(kGoogleEventID); }
    void setGoogleEventID(const QString& v) { setValue(kGoogleEventID, v); }
    QString calendarID() const { return text(kCalendarID); }
    void setCalendarID(const QString& v) { setValue(kCalendarID, v); }
    QString title() const { return text(kTitle); }
    void setTitle(const QString& v) { setValue(kTitle, v); }
    std::optional<QString> eventType() const { return optionalText(kEventType); }
    void setEventType(const std::optional<QString>& v) { setValue(kEventType, v); }
    std::optional<QString> birthdayContact() const { return optionalText(kBirthdayContact); }
    void setBirthdayContact(const std::optional<QString>& v) { setValue(kBirthdayContact, v); }
    std::optional<QString> birthdayType() const { return optionalText(kBirthdayType); }
    void setBirthdayType(const std::optional<QString>& v) { setValue(kBirthdayType, v); }
    std::optional<QString> birthdayCustomTypeName() const { return optionalText(kBirthdayCustomTypeName); }
    void setBirthdayCustomTypeName(const std::optional<QString>& v) { setValue(kBirthdayCustomTypeName, v); }
    std::optional<QString> focusTimeAutoDeclineMode() const {
        return optionalText(kFocusTimeAutoDeclineMode);
    }
    void setFocusTimeAutoDeclineMode(const std::optional<QString>& v) {
        setValue(kFocusTimeAutoDeclineMode, v);
    }
    std::optional<QString> focusTimeChatStatus() const { return optionalText(kFocusTimeChatStatus); }
    void setFocusTimeChatStatus(const std::optional<QString>& v) { setValue(kFocusTimeChatStatus, v); }
    std::optional<QString> focusTimeDeclineMessage() const { return optionalText(kFocusTimeDeclineMessage); }
    void setFocusTimeDeclineMessage(const std::optional<QString>& v) {
        setValue(kFocusTimeDeclineMessage, v);
    }
    std::optional<QString> outOfOfficeAutoDeclineMode() const {
        return optionalText(kOutOfOfficeAutoDeclineMode);
    }
    void setOutOfOfficeAutoDeclineMode(const std::optional<QString>& v) {
        setValue(kOutOfOfficeAutoDeclineMode, v);
    }
    std::optional<QString> outOfOfficeDeclineMessage() const {
        return optionalText(kOutOfOfficeDeclineMessage);
    }
    void setOutOfOfficeDeclineMessage(const std::optional<QString>& v) {
        setValue(kOutOfOfficeDeclineMessage, v);
    }
    std::optional<bool> googleStatusPropertiesHydrated() const {
        return optionalBoolean(kGoogleStatusPropertiesHydrated);
    }
    void setGoogleStatusPropertiesHydrated(std::optional<bool> v) {
        setValue(kGoogleStatusPropertiesHydrated, v);
    }
    std::optional<QString> workingLocationType() const { return optionalText(kWorkingLocationType); }
    void setWorkingLocationType(const std::optional<QString>& v) { setValue(kWorkingLocationType, v); }
    std::optional<QString> workingLocationCustomLabel() const {
        return optionalText(kWorkingLocationCustomLabel);
    }
    void setWorkingLocationCustomLabel(const std::optional<QString>& v) {
        setValue(kWorkingLocationCustomLabel, v);
    }
    std::optional<QString> workingLocationOfficeBuildingID() const {
        return optionalText(kWorkingLocationOfficeBuildingID);
    }
    void setWorkingLocationOfficeBuildingID(const std::optional<QString>& v) {
        setValue(kWorkingLocationOfficeBuildingID, v);
    }
    std::optional<QString> workingLocationOfficeFloorID() const {
        return optionalText(kWorkingLocationOfficeFloorID);
    }
    void setWorkingLocationOfficeFloorID(const std::optional<QString>& v) {
        setValue(kWorkingLocationOfficeFloorID, v);
    }
    std::optional<QString> workingLocationOfficeFloorSectionID() const {
        return optionalText(kWorkingLocationOfficeFloorSectionID);
    }
    void setWorkingLocationOfficeFloorSectionID(const std::optional<QString>& v) {
        setValue(kWorkingLocationOfficeFloorSectionID, v);
    }
    std::optional<QString> workingLocationOfficeDeskID() const {
        return optionalText(kWorkingLocationOfficeDeskID);
    }
    void setWorkingLocationOfficeDeskID(const std::optional<QString>& v) {
        setValue(kWorkingLocationOfficeDeskID, v);
    }
    std::optional<QString> workingLocationOfficeLabel() const {
        return optionalText(kWorkingLocationOfficeLabel);
    }
    void setWorkingLocationOfficeLabel(const std::optional<QString>& v) {
        setValue(kWorkingLocationOfficeLabel, v);
    }
    std::optional<QString> sourceTitle() const { return optionalText(kSourceTitle); }
    void setSourceTitle(const std::optional<QString>& v) { setValue(kSourceTitle, v); }
    std::optional<QString> sourceURL() const { return optionalText(kSourceURL); }
    void setSourceURL(const std::optional<QString>& v) { setValue(kSourceURL, v); }
    Date startDate() const { return date(kStartDate); }
    void setStartDate(Date v) { setValue(kStartDate, v); }
    Date endDate() const { return date(kEndDate); }
    void setEndDate(Date v) { setValue(kEndDate, v); }
    bool isAllDay() const { return boolean(kIsAllDay); }
    void setIsAllDay(bool v) { setValue(kIsAllDay, v); }
    std::optional<QString> timeZone() const { return optionalText(kTimeZone); }
    void setTimeZone(const std::optional<QString>& v) { setValue(kTimeZone, v); }
    std::optional<QString> location() const { return optionalText(kLocation); }
    void setLocation(const std::optional<QString>& v) { setValue(kLocation, v); }
    std::optional<QString> eventDescription() const { return optionalText(kEventDescription); }
    std::optional<QString> eventDescriptionSummary() const { return optionalText(kEventDescriptionSummary); }
    std::optional<QString> eventDescriptionSummarySourceHash() const {
        return optionalText(kEventDescriptionSummarySourceHash);
    }
    std::optional<QString> colorID() const { return optionalText(kColorID); }
    void setColorID(const std::optional<QString>& v) { setValue(kColorID, v); }
    std::optional<QString> recurrenceRule() const { return optionalText(kRecurrenceRule); }
    void setRecurrenceRule(const std::optional<QString>& v) { setValue(kRecurrenceRule, v); }
    std::optional<QString> recurrenceLinesJSON() const { return optionalText(kRecurrenceLinesJSON); }
    void setRecurrenceLinesJSON(const std::optional<QString>& v) { setValue(kRecurrenceLinesJSON, v); }
    std::optional<QString> recurringEventID() const { return optionalText(kRecurringEventID); }
    void setRecurringEventID(const std::optional<QString>& v) { setValue(kRecurringEventID, v); }
    std::optional<QString> originalStartTimeJSON() const { return optionalText(kOriginalStartTimeJSON); }
    void setOriginalStartTimeJSON(const std::optional<QString>& v) { setValue(kOriginalStartTimeJSON, v); }
    Date lastModified() const { return date(kLastModified); }
    void setLastModified(Date v) { setValue(kLastModified, v); }
    std::optional<QString> etag() const { return optionalText(kEtag); }
    void setEtag(const std::optional<QString>& v) { setValue(kEtag, v); }
    std::optional<QString> conferenceLink() const { return optionalText(kConferenceLink); }
    void setConferenceLink(const std::optional<QString>& v) { setValue(kConferenceLink, v); }
    std::optional<QString> conferenceName() const { return optionalText(kConferenceName); }
    void setConferenceName(const std::optional<QString>& v) { setValue(kConferenceName, v); }
    std::optional<QString> zoomMeetingID() const { return optionalText(kZoomMeetingID); }
    void setZoomMeetingID(const std::optional<QString>& v) { setValue(kZoomMeetingID, v); }
    std::optional<QString> zoomJoinURL() const { return optionalText(kZoomJoinURL); }
    void setZoomJoinURL(const std::optional<QString>& v) { setValue(kZoomJoinURL, v); }
    std::optional<QString> zoomStartURL() const { return optionalText(kZoomStartURL); }
    void setZoomStartURL(const std::optional<QString>& v) { setValue(kZoomStartURL, v); }
    std::optional<QString> zoomPasscode() const { return optionalText(kZoomPasscode); }
    void setZoomPasscode(const std::optional<QString>& v) { setValue(kZoomPasscode, v); }
    std::optional<Date> zoomLastSyncedAt() const { return optionalDate(kZoomLastSyncedAt); }
    void setZoomLastSyncedAt(std::optional<Date> v) { setValue(kZoomLastSyncedAt, v); }
    std::optional<QString> teamsMeetingID() const { return optionalText(kTeamsMeetingID); }
    void setTeamsMeetingID(const std::optional<QString>& v) { setValue(kTeamsMeetingID, v); }
    std::optional<QString> teamsJoinURL() const { return optionalText(kTeamsJoinURL); }
    void setTeamsJoinURL(const std::optional<QString>& v) { setValue(kTeamsJoinURL, v); }
    std::optional<Date> teamsLastSyncedAt() const { return optionalDate(kTeamsLastSyncedAt); }
    void setTeamsLastSyncedAt(std::optional<Date> v) { setValue(kTeamsLastSyncedAt, v); }
    std::optional<QString> attendeesJSON() const { return optionalText(kAttendeesJSON); }
    void setAttendeesJSON(const std::optional<QString>& v) { setValue(kAttendeesJSON, v); }
    std::optional<QString> needsActionAttendeeEmailsJSON() const {
        return optionalText(kNeedsActionAttendeeEmailsJSON);
    }
    void setNeedsActionAttendeeEmailsJSON(const std::optional<QString>& v) {
        setValue(kNeedsActionAttendeeEmailsJSON, v);
    }
    bool requestConference() const { return boolean(kRequestConference); }
    void setRequestConference(bool v) { setValue(kRequestConference, v); }
    std::optional<QString> reminderMinutesJSON() const { return optionalText(kReminderMinutesJSON); }
    void setReminderMinutesJSON(const std::optional<QString>& v) { setValue(kReminderMinutesJSON, v); }
    std::optional<QString> organizerEmail() const { return optionalText(kOrganizerEmail); }
    void setOrganizerEmail(const std::optional<QString>& v) { setValue(kOrganizerEmail, v); }
    std::optional<QString> organizerDisplayName() const { return optionalText(kOrganizerDisplayName); }
    void setOrganizerDisplayName(const std::optional<QString>& v) { setValue(kOrganizerDisplayName, v); }
    std::optional<QString> creatorEmail() const { return optionalText(kCreatorEmail); }
    void setCreatorEmail(const std::optional<QString>& v) { setValue(kCreatorEmail, v); }
    std::optional<QString> creatorDisplayName() const { return optionalText(kCreatorDisplayName); }
    void setCreatorDisplayName(const std::optional<QString>& v) { setValue(kCreatorDisplayName, v); }
    std::optional<QString> blockedFromCalendarID() const { return optionalText(kBlockedFromCalendarID); }
    void setBlockedFromCalendarID(const std::optional<QString>& v) { setValue(kBlockedFromCalendarID, v); }
    std::optional<QString> travelSourceEventID() const { return optionalText(kTravelSourceEventID); }
    void setTravelSourceEventID(const std::optional<QString>& v) { setValue(kTravelSourceEventID, v); }
    std::optional<double> travelDurationSeconds() const { return optionalReal(kTravelDurationSeconds); }
    void setTravelDurationSeconds(std::optional<double> v) { setValue(kTravelDurationSeconds, v); }
    std::optional<double> travelDistanceMeters() const { return optionalReal(kTravelDistanceMeters); }
    void setTravelDistanceMeters(std::optional<double> v) { setValue(kTravelDistanceMeters, v); }
    std::optional<QString> transparency() const { return optionalText(kTransparency); }
    void setTransparency(const std::optional<QString>& v) { setValue(kTransparency, v); }
    std::optional<QString> visibility() const { return optionalText(kVisibility); }
    void setVisibility(const std::optional<QString>& v) { setValue(kVisibility, v); }
    std::optional<bool> guestsCanInviteOthers() const { return optionalBoolean(kGuestsCanInviteOthers); }
    void setGuestsCanInviteOthers(std::optional<bool> v) { setValue(kGuestsCanInviteOthers, v); }
    std::optional<bool> guestsCanModify() const { return optionalBoolean(kGuestsCanModify); }
    void setGuestsCanModify(std::optional<bool> v) { setValue(kGuestsCanModify, v); }
    std::optional<bool> guestsCanSeeOtherGuests() const { return optionalBoolean(kGuestsCanSeeOtherGuests); }
    void setGuestsCanSeeOtherGuests(std::optional<bool> v) { setValue(kGuestsCanSeeOtherGuests, v); }

    SyncState syncState() const;  // unknown stored text reads as `pending`
    void setSyncState(SyncState state);

    // The owning calendar record; absent for events the sync engine created.
    std::shared_ptr<Calendar> calendar() const;
    void setCalendar(const std::shared_ptr<Calendar>& calendar);

    // Transient: not stored, false on every new or loaded object.
    bool shouldClearConference() const { return m_shouldClearConference; }
    void setShouldClearConference(bool v) { m_shouldClearConference = v; }

    // The description and its cached summary. Setting a different description
    // clears the summary; the summary counts only while its source hash
    // matches the present description's.
    void setEventDescription(const std::optional<QString>& description);
    void invalidateEventDescriptionSummary();
    void cacheEventDescriptionSummary(const std::optional<QString>& summary);
    bool hasFreshEventDescriptionSummary() const;

    // ---- Start and end zones (EventTimeZones.cpp) ----
    using Attendee = EventAttendee;

    // The override entry's zone when it has one, else `timeZone`. Writing
    // stores only a zone that differs from `timeZone`, and removes the entry
    // when neither does.
    std::optional<QString> startTimeZone() const;
    void setStartTimeZone(const std::optional<QString>& zone);
    std::optional<QString> endTimeZone() const;
    void setEndTimeZone(const std::optional<QString>& zone);
    std::optional<QString> effectiveStartTimeZone() const;
    std::optional<QString> effectiveEndTimeZone() const;
    // Sets `timeZone` and drops the override entry, so start and end follow it.
    void setSharedTimeZone(const std::optional<QString>& zone);
    // Carries the zones of an event that received its Google identifier.
    static void moveTimeZoneOverrides(const QString& fromEventID, const QString& toEventID);
    // Removes every override entry whose identifier no Event of `context`
    // holds (saved rows and the context's unsaved inserts count; records it
    // marked deleted do not). Call it after a save that deleted events. Throws
    // the store's PersistenceError when a count fails; entries checked before
    // the failure stay removed.
    static void removeTimeZoneOverridesWithoutEvent(ModelContext& context);
    // The instant whose wall-clock reading in `toZone` equals `date`'s reading
    // in `fromZone`; unchanged when the zones are equal or either is unknown.
    static Date datePreservingWallClock(Date date, const QString& fromZone, const QString& toZone);

    // ---- Recurrence (EventRecurrence.cpp) ----
    // The stored line list, else the single stored rule as one line, else absent.
    std::optional<QStringList> recurrenceLines() const;
    // The lines of a stored recurrence text; absent when the text is absent
    // or is not a JSON list of texts.
    static std::optional<QStringList> decodeRecurrenceLines(const std::optional<QString>& jsonText);
    // Stores the list and keeps `recurrenceRule` equal to its first RRULE line.
    void setRecurrenceLines(const std::optional<QStringList>& lines);
    // The lines to send to Google: the stored list with the stored rule, in
    // its "RRULE:" form, in place of its RRULE line.
    std::optional<QStringList> recurrenceLinesForSync() const;
    // Replaces the rule and keeps every other line; absent or empty text
    // clears the recurrence.
    void replaceRecurrenceRule(const std::optional<QString>& rule);
    bool isRecurring() const;
    bool isRecurringException() const;
    // The series this event belongs to for the "show as routine" choice
    // (EventRoutineSeries.cpp): the recurring event it is an occurrence of,
    // else its own Google id when it is a series master already on Google.
    std::optional<QString> routineSeriesID() const;
    std::optional<GoogleEventDateTime> originalStartTime() const;
    void setOriginalStartTime(const std::optional<GoogleEventDateTime>& value);

    // ---- Guests (EventAttendees.cpp) ----
    static constexpr const char* selfNeedsActionMarker = "@self";
    // How a guest-list write treats stored guest text that is not a list.
    enum class AttendeeWrite { keepDamagedList, replaceDamagedList };
    // The guest list. Guests that cannot be decoded are skipped; text that is
    // not a JSON list reads as no guests.
    QList<Attendee> attendees() const;
    // Stores the list and its index of guests still to answer. By default
    // (keepDamagedList) no stored guest is lost by a read-modify-write: stored
    // guest objects that do not decode are written back unchanged at their
    // stored positions (after the end when the list got shorter), and when the
    // stored text is not a JSON list at all (attendeesDecodeFailed) the write
    // is refused and returns false, since an edit of a list that could not be
    // read would remove every guest on Google. Only a caller holding Google's
    // own list (the sync) replaces the stored list as it is
    // (replaceDamagedList).
    bool setAttendees(const QList<Attendee>& attendees, AttendeeWrite mode = AttendeeWrite::keepDamagedList);
    // The stored guest text is present but is not a JSON list.
    bool attendeesDecodeFailed() const;
    // The lower-cased addresses of guests still to answer, plus "@self" for a
    // pending self entry, sorted by code point; absent for an empty guest list.
    static std::optional<QString> needsActionAttendeeEmailsJSON(const QList<Attendee>& attendees);
    // The stored guest text of `attendees`, as setAttendees writes it for a
    // readable list; absent when the list cannot be encoded.
    static std::optional<QString> attendeesJSONText(const QList<Attendee>& attendees);
    QSet<QString> needsActionAttendeeEmails() const;
    void setNeedsActionAttendeeEmails(const QSet<QString>& emails);

    // ---- Meeting link, display dates, identity (EventIdentity.cpp) ----
    std::optional<QString> effectiveConferenceLink() const;
    Date displayStartDate() const;
    Date displayEndDate() const;
    bool canCut() const;

    // ---- Event types (EventTypes.cpp) ----
    static constexpr const char* kContactsBirthdaysMarker = "#contacts@group.v.calendar.google";
    bool isBirthday() const;
    bool isFromGmail() const;
    bool isFocusTime() const;
    bool isOutOfOffice() const;
    bool isWorkingLocation() const;
    // Copies the type, creator, type properties and source of a Google event;
    // every field is written, absent members clear it.
    void hydrateGoogleEventTypeMetadata(const GoogleEvent& googleEvent);
    bool requiresGoogleEventTypeMetadataHydration() const;

    // ---- Edit access (EventAccess.cpp) ----
    EventEditAccess editAccess() const;
    // The same from this event's guests as already read by attendees().
    EventEditAccess editAccess(const QList<Attendee>& guests) const;
    bool canEditDetails(const std::optional<QString>& calendarAccountEmail,
                        const std::optional<QString>& calendarAccessRole) const;
    bool canEditTiming(const std::optional<QString>& calendarAccountEmail,
                       const std::optional<QString>& calendarAccessRole) const;
    bool hasReadOnlyBirthdayDate() const;
    bool hasReadOnlyTiming() const;
    bool timingChangeDenied() const;
    QString timingFailureMessage() const;
    bool isOrganizedBy(const QString& accountEmail) const;
    std::optional<QString> guestEditOrganizerCalendarID(const QString& accountEmail) const;
    bool requiresEditablePrimaryCalendar() const;
    bool canMoveBetweenCalendars() const;
    bool canCopyAsDefault() const;
    bool canDuplicate() const;
    bool canAutoManageExternalConference() const;

    // ---- Presentation and reminders (EventPresentation.cpp) ----
    // The title shown: the working-location title, a placeholder for an
    // unavailable title, else the stored title.
    QString displayTitle() const;
    // Blank, or the "(No title)" placeholder in any letter case.
    bool hasUnavailableTitle() const;
    std::optional<QString> workingLocationDisplayTitle() const;
    std::optional<QString> workingLocationIcon() const;
    std::optional<QString> titleIcon() const;
    EventTitleLabel titleLabel() const;
    // All-day, or an out-of-office block from midnight to midnight in its zone.
    bool presentsAsAllDay() const;
    // The end used for placing the event; an all-day birthday ends with its
    // first day.
    Date calendarSpanEndDate() const;
    bool isTravelBlock() const;
    static QString travelBlockID(const QString& eventID);
    // Google's colour for `colorID`; an unknown identifier gives a transparent
    // colour, an absent or empty one no colour.
    std::optional<QColor> eventColor() const;
    // Minutes before the start, in the user's order; absent: the calendar's
    // default reminders; empty: no reminders.
    std::optional<QList<int>> reminderMinutes() const;
    void setReminderMinutes(const std::optional<QList<int>>& minutes);
    // The creator's, else the organizer's, else the organizing guest's name,
    // skipping the user's own addresses and Google calendar addresses.
    std::optional<QString> createdByLabel(const QStringList& excludingAccounts) const;

    // ---- Replies (EventReplies.cpp) ----
    using RSVPInfo = EventRSVPInfo;
    std::optional<Attendee> selfAttendee(const QStringList& myAccounts,
                                         const std::optional<QString>& calendarAccountEmail,
                                         bool ownsCalendar) const;
    std::optional<RSVPInfo> rsvpInfo(const QStringList& myAccounts) const;
    bool isPendingInvitation(const QStringList& myAccounts) const;
    bool isDeclinedByCurrentUser(const QStringList& myAccounts) const;

private:
    // The cached summary and the hash of the text it was made from change
    // only together, through cacheEventDescriptionSummary() and
    // invalidateEventDescriptionSummary().
    void setEventDescriptionSummary(const std::optional<QString>& v) {
        setValue(kEventDescriptionSummary, v);
    }
    void setEventDescriptionSummarySourceHash(const std::optional<QString>& v) {
        setValue(kEventDescriptionSummarySourceHash, v);
    }

    // Writes (start, end) as the override entry of this event, dropping a zone
    // equal to `timeZone`; removes the entry when nothing is left.
    void applyTimeZoneOverrides(std::optional<QString> start, std::optional<QString> end);

    bool m_shouldClearConference = false;
};

}  // namespace orvu
