/*
 * Compares snapshots of the editor's values and merges the difference between two of them into a
 * third. Equality and the guest test share one attendee comparison, so a change that equality
 * ignores, such as a guest's answer, is not carried over by a merge either. The merge treats
 * values that depend on each other as one group and the rest singly. Both the equality and the
 * merge name their fields by hand, so a field added to the struct has to be added to each of them.
 */
#include "orvu_Calendar/Editor/EventEditorFields.h"

namespace orvu {

namespace {

bool sameAttendeeKeys(const QList<EventAttendee>& a, const QList<EventAttendee>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const EventAttendee& x = a[i];
        const EventAttendee& y = b[i];
        if (x.optional.value_or(false) != y.optional.value_or(false) ||
            x.isResource.value_or(false) != y.isResource.value_or(false) || x.email() != y.email())
            return false;
    }
    return true;
}

// One step of a three-way merge: the test looks only at from and to, not at what the field holds
// now. With from 10 and to 30, a field of 15 becomes 30; with from and to both 10, it stays 15.
template <typename T>
void carry(T& field, const T& from, const T& to) {
    if (from != to) field = to;
}

}  // namespace

// Cheapest tests first: the flags, dates and kinds, then the texts, then the lists.
bool operator==(const EventEditorFields& a, const EventEditorFields& b) {
    // The chain stops at the first difference. The three guest permissions compare as optionals,
    // so unset and false are different here, while for the attendee flags they are the same.
    return a.isAllDay == b.isAllDay && a.startDate == b.startDate && a.endDate == b.endDate &&
           a.conferenceOption == b.conferenceOption && a.useDefaultReminder == b.useDefaultReminder &&
           a.recurrenceMode == b.recurrenceMode && a.recurrenceEndType == b.recurrenceEndType &&
           a.recurrenceEndDate == b.recurrenceEndDate && a.recurrenceEndCount == b.recurrenceEndCount &&
           a.guestsCanModify == b.guestsCanModify && a.guestsCanInviteOthers == b.guestsCanInviteOthers &&
           a.guestsCanSeeOtherGuests == b.guestsCanSeeOtherGuests &&
           a.focusTimeDoNotDisturb == b.focusTimeDoNotDisturb &&
           a.outOfOfficeUsesTime == b.outOfOfficeUsesTime && a.workingLocationType == b.workingLocationType &&
           a.title == b.title && a.location == b.location && a.notes == b.notes &&
           a.calendarID == b.calendarID && a.manualConferenceLink == b.manualConferenceLink &&
           a.transparency == b.transparency && a.visibility == b.visibility &&
           a.startTimeZoneID == b.startTimeZoneID && a.endTimeZoneID == b.endTimeZoneID &&
           a.sharedTimeZoneID == b.sharedTimeZoneID &&
           a.focusTimeAutoDeclineMode == b.focusTimeAutoDeclineMode &&
           a.focusTimeDeclineMessage == b.focusTimeDeclineMessage &&
           a.outOfOfficeAutoDeclineMode == b.outOfOfficeAutoDeclineMode &&
           a.outOfOfficeDeclineMessage == b.outOfOfficeDeclineMessage &&
           a.workingLocationCustomLabel == b.workingLocationCustomLabel &&
           a.workingLocationOfficeLabel == b.workingLocationOfficeLabel &&
           a.reminderMinutes == b.reminderMinutes && a.recurrenceCustomDays == b.recurrenceCustomDays &&
           sameAttendeeKeys(a.attendees, b.attendees);
}

QStringList EventEditorFields::attendeeKeys() const {
    QStringList keys;
    keys.reserve(attendees.size());
    const auto flag = [](const std::optional<bool>& value) {
        return value.value_or(false) ? QStringLiteral("true") : QStringLiteral("false");
    };
    for (const EventAttendee& attendee : attendees)
        keys.append(attendee.email() + QLatin1Char('|') + flag(attendee.optional) + QLatin1Char('|') +
                    flag(attendee.isResource));
    return keys;
}

QSet<QString> EventEditorFields::guestEmails() const {
    QSet<QString> emails;
    for (const EventAttendee& attendee : attendees) emails.insert(attendee.email().trimmed().toLower());
    return emails;
}

// The end date and end count are compared whatever the end type is, so a differing count makes the
// rules differ even where the series ends by date.
bool EventEditorFields::hasSameRecurrence(const EventEditorFields& other) const {
    return recurrenceMode == other.recurrenceMode && recurrenceCustomDays == other.recurrenceCustomDays &&
           recurrenceEndType == other.recurrenceEndType && recurrenceEndDate == other.recurrenceEndDate &&
           recurrenceEndCount == other.recurrenceEndCount;
}

// The time zones are not part of this test; carrying() moves them separately.
bool EventEditorFields::hasSameTimes(const EventEditorFields& other) const {
    return startDate == other.startDate && endDate == other.endDate && isAllDay == other.isAllDay;
}

bool EventEditorFields::hasSameGuests(const EventEditorFields& other) const {
    return sameAttendeeKeys(attendees, other.attendees);
}

// Suppose an edit changed the title from "Lunch" to "Dinner" and the location was changed
// afterwards. Carrying from the edited values to the earlier ones gives "Lunch" back and leaves
// the new location alone. If the title itself was changed again since, the value in `to` still
// replaces it. The result is a copy; this object stays as it is.
EventEditorFields EventEditorFields::carrying(const EventEditorFields& from,
                                              const EventEditorFields& to) const {
    EventEditorFields f = *this;
    carry(f.title, from.title, to.title);
    // A range moves whole: its start, end and all-day flag belong together.
    if (!from.hasSameTimes(to)) {
        // If only the end moved, the start is still taken from `to`. Otherwise a current start of
        // 12:00 could be paired with a carried end of 11:00.
        f.isAllDay = to.isAllDay;
        f.startDate = to.startDate;
        f.endDate = to.endDate;
    }
    carry(f.location, from.location, to.location);
    carry(f.notes, from.notes, to.notes);
    carry(f.calendarID, from.calendarID, to.calendarID);
    // The list is replaced whole, not merged guest by guest. If from and to differ only in
    // something like an answer, they count as the same, and the current list stays with its
    // answers.
    if (!from.hasSameGuests(to)) f.attendees = to.attendees;
    // The option and its typed link, and the reminder list and its default flag, go together.
    if (from.conferenceOption != to.conferenceOption ||
        from.manualConferenceLink != to.manualConferenceLink) {
        f.conferenceOption = to.conferenceOption;
        f.manualConferenceLink = to.manualConferenceLink;
    }
    if (from.useDefaultReminder != to.useDefaultReminder || from.reminderMinutes != to.reminderMinutes) {
        f.useDefaultReminder = to.useDefaultReminder;
        f.reminderMinutes = to.reminderMinutes;
    }
    carry(f.transparency, from.transparency, to.transparency);
    carry(f.visibility, from.visibility, to.visibility);
    if (!from.hasSameRecurrence(to)) {
        // The rule also moves whole, so a carried mode does not end up with the custom days or the
        // end of another rule.
        f.recurrenceMode = to.recurrenceMode;
        f.recurrenceCustomDays = to.recurrenceCustomDays;
        f.recurrenceEndType = to.recurrenceEndType;
        f.recurrenceEndDate = to.recurrenceEndDate;
        f.recurrenceEndCount = to.recurrenceEndCount;
    }
    // Each of the three zones moves on its own; a change to one leaves the other two as they are.
    carry(f.startTimeZoneID, from.startTimeZoneID, to.startTimeZoneID);
    carry(f.endTimeZoneID, from.endTimeZoneID, to.endTimeZoneID);
    carry(f.sharedTimeZoneID, from.sharedTimeZoneID, to.sharedTimeZoneID);
    carry(f.guestsCanModify, from.guestsCanModify, to.guestsCanModify);
    carry(f.guestsCanInviteOthers, from.guestsCanInviteOthers, to.guestsCanInviteOthers);
    carry(f.guestsCanSeeOtherGuests, from.guestsCanSeeOtherGuests, to.guestsCanSeeOtherGuests);
    carry(f.focusTimeAutoDeclineMode, from.focusTimeAutoDeclineMode, to.focusTimeAutoDeclineMode);
    carry(f.focusTimeDeclineMessage, from.focusTimeDeclineMessage, to.focusTimeDeclineMessage);
    carry(f.focusTimeDoNotDisturb, from.focusTimeDoNotDisturb, to.focusTimeDoNotDisturb);
    carry(f.outOfOfficeAutoDeclineMode, from.outOfOfficeAutoDeclineMode, to.outOfOfficeAutoDeclineMode);
    carry(f.outOfOfficeDeclineMessage, from.outOfOfficeDeclineMessage, to.outOfOfficeDeclineMessage);
    carry(f.outOfOfficeUsesTime, from.outOfOfficeUsesTime, to.outOfOfficeUsesTime);
    carry(f.workingLocationType, from.workingLocationType, to.workingLocationType);
    carry(f.workingLocationCustomLabel, from.workingLocationCustomLabel, to.workingLocationCustomLabel);
    carry(f.workingLocationOfficeLabel, from.workingLocationOfficeLabel, to.workingLocationOfficeLabel);
    return f;
}

}  // namespace orvu
