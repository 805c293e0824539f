/*
 * Judges from the copied organizer facts and the caller's calendar account and role whether an
 * event's details may be changed, and hashes those facts in line with their equality.
 */
#include "OrvuCore/Event/EventEditAccess.h"

namespace orvu {

bool EventEditAccess::canEditDetails(const std::optional<QString>& calendarAccountEmail,
                                     const std::optional<QString>& calendarAccessRole) const {
    if (!calendarAccessRole) return false;
    const bool owner = *calendarAccessRole == QLatin1String("owner");
    if (!owner && *calendarAccessRole != QLatin1String("writer")) return false;
    if (guestsCanModify.value_or(false)) return true;
    if (!organizer || organizer->isEmpty()) return true;
    // A missing account address compares as empty text, which cannot match because an empty
    // organizer has already returned above.
    if (organizer->compare(calendarAccountEmail.value_or(QString()), Qt::CaseInsensitive) == 0) return true;
    if (organizer->compare(calendarID, Qt::CaseInsensitive) == 0) return true;
    return owner && hasSelfOrganizerAttendee;
}

size_t qHash(const EventEditAccess& access, size_t seed) {
    QtPrivate::QHashCombine combine;
    // Presence is mixed in before each optional value, so an absent flag and a present false feed
    // the hash differently.
    seed = combine(seed, access.guestsCanModify.has_value());
    if (access.guestsCanModify) seed = combine(seed, *access.guestsCanModify);
    seed = combine(seed, access.organizer.has_value());
    if (access.organizer) seed = combine(seed, *access.organizer);
    seed = combine(seed, access.calendarID);
    return combine(seed, access.hasSelfOrganizerAttendee);
}

}  // namespace orvu
