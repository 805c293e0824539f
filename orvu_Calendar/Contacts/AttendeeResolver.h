#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "orvu_Calendar/Contacts/ContactsService.h"

namespace orvu {

class FreeBusyService;

// Turns the people a draft names (relations, names, addresses) into
// ResolvedAttendee values through the contacts service, and, when the draft
// has a time range, asks Google free/busy whether each is free then.
//
//   AttendeeResolver resolver(contacts, [freeBusy](const auto&) { return freeBusy; });
//   const QList<ResolvedAttendee> people = co_await resolver.resolve(draft, token);
//
// Order: one attendee per relation ("my " + relation), then per typed name
// (or, for a name that matches nobody but a local group, one per member
// address not listed yet), then each typed address not listed yet (ignoring
// case). One match resolves, several are ambiguous (in the order found), none
// is unresolved. Free/busy is asked only for those with a lookup address,
// only when the end is later than the start and an account is signed in:
// once per signed-in account for all of them together (in requests of at most
// FreeBusyService::kMaxCalendarsPerRequest addresses), the accounts side by
// side, each bounded by its free/busy client's deadlines (the foreground ones,
// as in the availability popover: 45 s in all). Per attendee the most telling
// answer of any account counts: busy slots are busy, else an empty answer is
// free, else error (no account could answer for that address). A failed or
// timed-out account leaves the other accounts' answers.
//
// The names are searched side by side (each name's own searches in turn),
// their answers taken in the draft's order.
//
// `cancellation` is checked before every relation lookup, before the name
// lookups start, before each name's answer is taken and before free/busy
// starts: the list so far comes back (without the typed addresses when
// cancelled in the lookups), the rest left unknown; cancelled while
// free/busy runs, every attendee is left unknown. Main thread; keeps no state
// between calls; never throws.
class AttendeeResolver {
public:
    // The free/busy client for a signed-in account; absent: the contacts
    // service's. Null means that account is not asked.
    using FreeBusySource =
        std::function<std::shared_ptr<const FreeBusyService>(const ContactsService::GoogleAccess& access)>;

    explicit AttendeeResolver(std::shared_ptr<ContactsService> contacts, FreeBusySource freeBusy = {});

    QCoro::Task<QList<ResolvedAttendee>> resolve(EventDraft draft, CancellationToken cancellation = {}) const;

    // The suggestions whose name matches every word of `name` (trimmed): the
    // whole text searched first, then each word alone intersected by address,
    // then the first word alone.
    QCoro::Task<QList<ContactsService::ContactSuggestion>> contactMatches(QString name) const;

    // One candidate per address (ignoring case), named by the suggestion's
    // name or else its address.
    static QList<ResolvedAttendee::Candidate> candidates(
        const QList<ContactsService::ContactSuggestion>& found);
    // Whether every token is a prefix of some word of the lower-cased name
    // (words and tokens split at spaces only; one word may serve several
    // tokens; canonical equivalence, accents kept). No tokens match any name.
    static bool nameMatches(const QString& name, const QStringList& tokens);
    // The lower-cased text split at spaces, empty pieces dropped.
    static QStringList queryTokens(const QString& text);

private:
    std::shared_ptr<ContactsService> m_contacts;
    FreeBusySource m_freeBusy;
};

}  // namespace orvu
