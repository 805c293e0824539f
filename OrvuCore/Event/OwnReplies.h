#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "OrvuCore/Event/Event.h"

namespace orvu {

// The user's own replies to many events, tested against one resolution of
// the user's addresses (the accounts and their aliases in the standard
// defaults) and one read of each event's guest list. For each event the
// answers equal Event::isPendingInvitation and
// Event::isDeclinedByCurrentUser with the same accounts.
class OwnReplies {
public:
    explicit OwnReplies(const QStringList& myAccounts);

    struct Of {
        bool pending = false;   // an own guest entry awaits the user's reply
        bool declined = false;  // an own guest entry declined
    };
    Of of(const Event& event) const;
    // The same from the event's guests as already read by attendees().
    Of of(const Event& event, const QList<Event::Attendee>& guests) const;
    // Whether an event's index of guests still to answer (its
    // needsActionAttendeeEmails) names the user: one of the user's
    // addresses, or the "@self" marker on a calendar the user owns. Reads no
    // guest list, so a list of many candidates costs one small decode each.
    bool awaitsReply(const QSet<QString>& needsActionAddresses, bool onOwnerCalendar) const;

private:
    QSet<QString> m_ownAddresses;
};

}  // namespace orvu
