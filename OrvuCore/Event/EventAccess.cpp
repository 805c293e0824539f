/*
 * Decides what a user may do with an event: edit it, change its time, move, copy or duplicate it,
 * or act on it as organizer or permitted guest. The edit checks gather guest permission, organizer
 * and calendar into an EventEditAccess, which judges them against an account address and role.
 * Timing checks put read-only Gmail and birthday events ahead of that judgement, so no role can
 * override them. Every answer is computed afresh from the event, its calendar and the alias
 * preferences; nothing is stored here.
 */
#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

bool hasType(const std::optional<QString>& eventType, const char* type) {
    return eventType && *eventType == QLatin1String(type);
}

bool isSelfOrganizer(const EventAttendee& attendee) {
    return attendee.isOrganizer.value_or(false) && attendee.isSelf.value_or(false);
}

}  // namespace

EventEditAccess Event::editAccess() const {
    return editAccess(attendees());
}

EventEditAccess Event::editAccess(const QList<Attendee>& guests) const {
    EventEditAccess access;
    access.guestsCanModify = guestsCanModify();
    // An organizer address that is present wins even when blank. The guest list is searched only
    // when it is absent, and then the first guest flagged as organizer supplies the address,
    // untrimmed.
    if (const auto email = organizerEmail()) {
        access.organizer = text::trimmed(*email);
    } else {
        for (const auto& attendee : guests)
            if (attendee.isOrganizer.value_or(false)) {
                access.organizer = attendee.email();
                break;
            }
    }
    access.calendarID = calendarID();
    access.hasSelfOrganizerAttendee = std::any_of(guests.begin(), guests.end(), isSelfOrganizer);
    return access;
}

bool Event::canEditDetails(const std::optional<QString>& calendarAccountEmail,
                           const std::optional<QString>& calendarAccessRole) const {
    return editAccess().canEditDetails(calendarAccountEmail, calendarAccessRole);
}

bool Event::canEditTiming(const std::optional<QString>& calendarAccountEmail,
                          const std::optional<QString>& calendarAccessRole) const {
    if (hasReadOnlyTiming()) return false;
    return canEditDetails(calendarAccountEmail, calendarAccessRole);
}

// A birthday date is locked when the event names a non-blank contact or is the user's own; a
// birthday with neither can still be retimed.
bool Event::hasReadOnlyBirthdayDate() const {
    if (!hasType(eventType(), "birthday")) return false;
    if (const auto contact = birthdayContact(); contact && !text::trimmed(*contact).isEmpty()) return true;
    return birthdayType() == QStringLiteral("self");
}

bool Event::hasReadOnlyTiming() const {
    return isFromGmail() || hasReadOnlyBirthdayDate();
}

// Without a calendar, or with one whose googleID differs from calendarID(), there is no role to
// judge by, so the change is not denied here. Read-only timing is tested first and needs no
// calendar.
bool Event::timingChangeDenied() const {
    if (hasReadOnlyTiming()) return true;
    const auto owner = calendar();
    if (!owner) return false;
    if (owner->googleID() != calendarID()) return false;
    return !editAccess().canEditDetails(owner->accountEmail(), owner->accessRole());
}

// Tests the causes in the order hasReadOnlyTiming() does. The permission text is the fallback and
// is returned even if nothing was denied, so ask timingChangeDenied() first.
QString Event::timingFailureMessage() const {
    if (isFromGmail()) return QStringLiteral("This event's time is managed by Gmail.");
    if (hasReadOnlyBirthdayDate())
        return QStringLiteral("This birthday's date is managed by Google Contacts.");
    return QStringLiteral("You don't have permission to edit this event.");
}

bool Event::isOrganizedBy(const QString& accountEmail) const {
    const QString organizer = text::trimmed(organizerEmail().value_or(QString()));
    // An event without an organizer counts as the account's own.
    if (organizer.isEmpty()) return true;
    if (const auto defaults = UserDefaults::standard())
        if (AccountAliasStore::addresses({accountEmail}, *defaults).contains(text::lowercased(organizer)))
            return true;
    if (organizer.compare(calendarID(), Qt::CaseInsensitive) == 0) return true;
    const auto guests = attendees();
    // A guest marked both self and organizer is not enough alone: the calendar's role must also be
    // "owner".
    if (std::any_of(guests.begin(), guests.end(), isSelfOrganizer)) {
        const auto owner = calendar();
        if (owner && owner->accessRole() == QLatin1String("owner")) return true;
    }
    return false;
}

// Returns the organizer's trimmed address as a calendar ID only if guests may modify, the type is
// absent or "default", the Google ID is set and not temporary, and someone else organizes the
// event.
std::optional<QString> Event::guestEditOrganizerCalendarID(const QString& accountEmail) const {
    if (!guestsCanModify().value_or(false)) return std::nullopt;
    if (const auto type = eventType(); type && *type != QLatin1String("default")) return std::nullopt;
    const QString googleID = googleEventID();
    if (googleID.isEmpty() || isTemporaryGoogleID(googleID)) return std::nullopt;
    const QString organizer = text::trimmed(organizerEmail().value_or(QString()));
    if (organizer.isEmpty()) return std::nullopt;
    if (isOrganizedBy(accountEmail)) return std::nullopt;
    return organizer;
}

bool Event::requiresEditablePrimaryCalendar() const {
    return isFocusTime() || isOutOfOffice() || isWorkingLocation();
}

bool Event::canMoveBetweenCalendars() const {
    const auto type = eventType();
    return !type || *type == QLatin1String("default");
}

// An absent type does not pass here, unlike in canMoveBetweenCalendars(): an untyped event can be
// moved, but copied only if it came from Gmail.
bool Event::canCopyAsDefault() const {
    return hasType(eventType(), "default") || isFromGmail();
}

bool Event::canDuplicate() const {
    return canCopyAsDefault();
}

bool Event::canAutoManageExternalConference() const {
    return hasType(eventType(), "default");
}

}  // namespace orvu
