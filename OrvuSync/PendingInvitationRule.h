#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuPersistence/Predicate.h"

namespace orvu {

class Calendar;
class Event;
class OwnReplies;

// The one decision of which stored events are invitations still waiting for
// the user's reply. The invitations list and the toolbar's count both ask it,
// so the badge never counts what the list leaves out. An event waits when
// its calendar is listed with its events shown, it ends after `now` and
// starts no later than a year after it, and its index of guests still to
// answer names the user (OwnReplies::awaitsReply: one of the user's
// addresses or aliases, or "@self" on a calendar the user owns). Of those,
// an event whose own id or series id the user ignored goes to the ignored
// list; one the user answered in this application is left out; the rest are
// pending. A series is one invitation: its key is the series id.
//
// A plain value: build it on any thread, ask it on any thread.
//
//   const PendingInvitationRule rule(now, ignoredIDs, respondedIDs);
//   if (rule.includes(*event, calendarOf(*event), replies)) ...
class PendingInvitationRule {
public:
    // How far ahead an invitation counts: 365 days.
    static constexpr double kHorizonSeconds = 31536000.0;

    enum class Placement { none, pending, ignored };

    PendingInvitationRule(Date now, QSet<QString> ignoredIDs, QSet<QString> respondedIDs);

    Date now() const { return m_now; }
    Date horizon() const { return m_now.addingSeconds(kHorizonSeconds); }

    // The series id when the event has one, else its own id.
    static QString invitationKey(const Event& event);

    // `calendar` is the listed calendar the event's calendarID names, or null
    // when none is listed (the event then never waits).
    Placement place(const Event& event, const Calendar* calendar, const OwnReplies& replies) const;
    bool includes(const Event& event, const Calendar* calendar, const OwnReplies& replies) const {
        return place(event, calendar, replies) == Placement::pending;
    }

    // The store's side of the rule, for reads that fetch only what may wait:
    // calendars listed with their events shown; events of `calendarIDs` in the
    // window whose index of guests still to answer is present and not "[]".
    static Predicate listedCalendars();
    Predicate candidates(const QStringList& calendarIDs) const;

private:
    bool holds(const QSet<QString>& ids, const Event& event) const;

    Date m_now;
    QSet<QString> m_ignoredIDs;
    QSet<QString> m_respondedIDs;
};

}  // namespace orvu
