#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace orvu {

class Event;
class UserDefaults;

// Which events the calendar views leave out: declined events, pending
// invitations and birthdays (each behind a preference that defaults to shown)
// and events that mirror Google Tasks tasks (always left out).
class EventTypeVisibilityRules {
public:
    static constexpr const char* showBirthdayEventsStorageKey = "showBirthdayEvents";
    static constexpr const char* showDeclinedEventsStorageKey = "showDeclinedEvents";
    static constexpr const char* showPendingInvitationsStorageKey = "showPendingInvitations";
    // A task link in an event description: Google Tasks' web host and "/task/".
    static constexpr const char* kGoogleTaskLinkText = "tasks.google.com/task/";

    static bool includes(const std::optional<QString>& eventType, bool showBirthdayEvents);
    static bool isGoogleTaskMirror(const Event& event);
    static bool includesPending(const Event& event, bool showPendingInvitations,
                                const QStringList& myAccounts);
    static bool includesDeclined(const Event& event, bool showDeclinedEvents, const QStringList& myAccounts);
    // Hides nothing when `myAccounts` is empty.
    static bool includes(const Event& event, bool showDeclinedEvents, bool showPendingInvitations,
                         const QStringList& myAccounts);
    // Both switches read from `defaults`; a missing or non-Boolean value shows.
    static bool includes(const Event& event, const UserDefaults& defaults, const QStringList& myAccounts);
};

}  // namespace orvu
