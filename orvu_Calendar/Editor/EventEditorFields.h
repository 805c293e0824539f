#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Editor/EventEditorConferenceOption.h"
#include "OrvuUI/Editor/EventEditorRecurrenceEndType.h"
#include "OrvuUI/Editor/EventEditorRecurrenceMode.h"
#include "OrvuUI/Editor/EventEditorWeekday.h"
#include "OrvuUI/Editor/EventEditorWorkingLocationType.h"

namespace orvu {

// The user-editable values of one event in the editor model, read at once
// (EventEditorModel::fields()). The model keeps the values it loaded or last
// stored (savedFields()), and a save writes only the fields that differ from
// them; the inspector tells its edits apart and undoes them by the same values.
//
// Equal when every field is equal, except that attendees compare by their
// keys (e-mail, optional and resource flags, in order): a new answer, display
// name, profile, organizer or self flag is no edit. A plain value.
struct EventEditorFields {
    QString title;
    bool isAllDay = false;
    Date startDate;
    Date endDate;
    QString location;
    QString notes;
    QString calendarID;
    QList<EventAttendee> attendees;
    EventEditorConferenceOption conferenceOption = EventEditorConferenceOption::none;
    QString manualConferenceLink;
    bool useDefaultReminder = true;
    QList<int> reminderMinutes;
    QString transparency;
    QString visibility;
    EventEditorRecurrenceMode recurrenceMode = EventEditorRecurrenceMode::never;
    EventEditorWeekdaySet recurrenceCustomDays;
    EventEditorRecurrenceEndType recurrenceEndType = EventEditorRecurrenceEndType::never;
    Date recurrenceEndDate;
    qint64 recurrenceEndCount = 0;
    QString startTimeZoneID;
    QString endTimeZoneID;
    QString sharedTimeZoneID;
    std::optional<bool> guestsCanModify;
    std::optional<bool> guestsCanInviteOthers;
    std::optional<bool> guestsCanSeeOtherGuests;
    QString focusTimeAutoDeclineMode;
    QString focusTimeDeclineMessage;
    bool focusTimeDoNotDisturb = false;
    QString outOfOfficeAutoDeclineMode;
    QString outOfOfficeDeclineMessage;
    bool outOfOfficeUsesTime = false;
    EventEditorWorkingLocationType workingLocationType = EventEditorWorkingLocationType::homeOffice;
    QString workingLocationCustomLabel;
    QString workingLocationOfficeLabel;

    // One text per attendee: "<email>|<optional>|<resource>", flags as "true"/"false".
    QStringList attendeeKeys() const;
    // The attendees' addresses, trimmed and lower-cased.
    QSet<QString> guestEmails() const;
    // Mode, custom days, end type, end date and end count all equal.
    bool hasSameRecurrence(const EventEditorFields& other) const;
    // Start, end and the all-day flag all equal.
    bool hasSameTimes(const EventEditorFields& other) const;
    // The guests equal by their keys (as the equality compares them).
    bool hasSameGuests(const EventEditorFields& other) const;

    // These values with every field that differs between `from` and `to`
    // set to its value in `to`; the other fields keep these values. Undoing
    // a change from A to B is `current.carrying(B, A)`: only what that change
    // touched goes back.
    EventEditorFields carrying(const EventEditorFields& from, const EventEditorFields& to) const;

    friend bool operator==(const EventEditorFields& a, const EventEditorFields& b);
    friend bool operator!=(const EventEditorFields& a, const EventEditorFields& b) { return !(a == b); }
};

}  // namespace orvu
