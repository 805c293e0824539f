#pragma once

#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

class Calendar;

// Whether an event's local version has reached Google; stored as its raw text.
enum class SyncState { synced, pending, failed };
QString syncStateRawValue(SyncState state);
std::optional<SyncState> syncStateFromRawValue(const QString& rawValue);

// The stored form of one calendar event (or one instance of a recurring
// series). It keeps Google's properties as plain values, five JSON texts that
// the event rules decode, and local bookkeeping. The event's own start and end
// zones, when they differ from `timeZone`, live outside the store as
// per-event overrides (EventTimeZoneOverrides) under the event's `id`:
// constructing an Event writes or clears them, and a saved deletion of an
// Event removes them. Used on the thread of its context; no member throws.
class Event : public PersistentModel {
public:
    enum Field : int {
        kId,
        kGoogleEventID,
        kCalendarID,
        kTitle,
        kEventType,
        kBirthdayContact,
        kBirthdayType,
        kBirthdayCustomTypeName,
        kFocusTimeAutoDeclineMode,
        kFocusTimeChatStatus,
        kFocusTimeDeclineMessage,
        kOutOfOfficeAutoDeclineMode,
        kOutOfOfficeDeclineMessage,
        kGoogleStatusPropertiesHydrated,
        kWorkingLocationType,
        kWorkingLocationCustomLabel,
        kWorkingLocationOfficeBuildingID,
        kWorkingLocationOfficeFloorID,
        kWorkingLocationOfficeFloorSectionID,
        kWorkingLocationOfficeDeskID,
        kWorkingLocationOfficeLabel,
        kSourceTitle,
        kSourceURL,
        kStartDate,
        kEndDate,
        kIsAllDay,
        kTimeZone,
        kLocation,
        kEventDescription,
        kEventDescriptionSummary,
        kEventDescriptionSummarySourceHash,
        kColorID,
        kRecurrenceRule,
        kRecurrenceLinesJSON,
        kRecurringEventID,
        kOriginalStartTimeJSON,
        kSyncState,
        kLastModified,
        kEtag,
        kConferenceLink,
        kConferenceName,
        kZoomMeetingID,
        kZoomJoinURL,
        kZoomStartURL,
        kZoomPasscode,
        kZoomLastSyncedAt,
        kTeamsMeetingID,
        kTeamsJoinURL,
        kTeamsLastSyncedAt,
        kAttendeesJSON,
        kNeedsActionAttendeeEmailsJSON,
        kRequestConference,
        kReminderMinutesJSON,
        kOrganizerEmail,
        kOrganizerDisplayName,
        kCreatorEmail,
        kCreatorDisplayName,
        kBlockedFromCalendarID,
        kTravelSourceEventID,
        kTravelDurationSeconds,
        kTravelDistanceMeters,
        kTransparency,
        kVisibility,
        kGuestsCanInviteOthers,
        kGuestsCanModify,
        kGuestsCanSeeOtherGuests,
        kCalendar,
    };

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

private:
    // Writes (start, end) as the override entry of this event, dropping a zone
    // equal to `timeZone`; removes the entry when nothing is left.
    void applyTimeZoneOverrides(std::optional<QString> start, std::optional<QString> end);

    bool m_shouldClearConference = false;
};

}  // namespace orvu
