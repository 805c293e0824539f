/*
 * Decides from an event's type, description and the user's own replies whether views show it. The
 * overloads that take an event judge only declined and pending replies; birthdays and task mirrors
 * have separate tests that a caller must apply as well.
 */
#include "OrvuCore/Event/EventTypeVisibilityRules.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

bool EventTypeVisibilityRules::includes(const std::optional<QString>& eventType, bool showBirthdayEvents) {
    // An absent type differs from "birthday" and so is shown. Only the stored type is compared
    // here, not the title or calendar that Event::isBirthday also considers.
    return showBirthdayEvents || eventType != QStringLiteral("birthday");
}

bool EventTypeVisibilityRules::isGoogleTaskMirror(const Event& event) {
    const auto description = event.eventDescription();
    return description && description->contains(QLatin1String(kGoogleTaskLinkText));
}

bool EventTypeVisibilityRules::includesPending(const Event& event, bool showPendingInvitations,
                                               const QStringList& myAccounts) {
    return showPendingInvitations || !event.isPendingInvitation(myAccounts);
}

bool EventTypeVisibilityRules::includesDeclined(const Event& event, bool showDeclinedEvents,
                                                const QStringList& myAccounts) {
    return showDeclinedEvents || !event.isDeclinedByCurrentUser(myAccounts);
}

bool EventTypeVisibilityRules::includes(const Event& event, bool showDeclinedEvents,
                                        bool showPendingInvitations, const QStringList& myAccounts) {
    // Needed because an entry marked as the calendar's own can match even without account
    // addresses, and would otherwise hide events here. includesPending and includesDeclined have
    // no such exemption.
    if (myAccounts.isEmpty()) return true;
    // The switch is tested first, so the guest list is not examined for a kind of reply that is
    // shown anyway.
    if (!showDeclinedEvents && event.isDeclinedByCurrentUser(myAccounts)) return false;
    if (!showPendingInvitations && event.isPendingInvitation(myAccounts)) return false;
    return true;
}

bool EventTypeVisibilityRules::includes(const Event& event, const UserDefaults& defaults,
                                        const QStringList& myAccounts) {
    const bool showDeclined = defaults.boolean(QLatin1String(showDeclinedEventsStorageKey)).value_or(true);
    const bool showPending = defaults.boolean(QLatin1String(showPendingInvitationsStorageKey)).value_or(true);
    return includes(event, showDeclined, showPending, myAccounts);
}

}  // namespace orvu
