/*
 * Works out what an event's guest list says about the user's own reply and about the replies as a
 * whole. The user's addresses come from the account aliases in the preferences, and a guest entry
 * counts as the user's through isOwnEntry. Event's own methods gather those addresses on each
 * call, whereas OwnReplies gathers them once in its constructor and reuses them for many events.
 * An OwnReplies object therefore does not notice aliases changed after it was built.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

// Without a preferences store the set is empty, and own entries are then recognised only through
// the isSelf mark.
QSet<QString> ownAddresses(const QStringList& myAccounts) {
    if (const auto defaults = UserDefaults::standard())
        return AccountAliasStore::addresses(myAccounts, *defaults);
    return {};
}

// The guest entry is the user's: one of the user's addresses, or the entry
// Google marks as the calendar's own on a calendar the user owns.
bool isOwnEntry(const Event& event, const Event::Attendee& guest, const QSet<QString>& own) {
    if (own.contains(text::lowercased(guest.email()))) return true;
    // The mark alone is not enough: on a calendar shared with the user it points at that
    // calendar's owner, hence the access role test below.
    if (!guest.isSelf.value_or(false)) return false;
    const auto calendar = event.calendar();
    return calendar && calendar->accessRole() == QLatin1String("owner");
}

bool hasOwnEntryWithReply(const Event& event, const QStringList& myAccounts, const char* reply) {
    const auto guests = event.attendees();
    // Leaves before the preferences are read, which spares events without guests the alias lookup.
    if (guests.isEmpty()) return false;
    const QSet<QString> own = ownAddresses(myAccounts);
    for (const auto& guest : guests)
        if (guest.responseStatus == QLatin1String(reply) && isOwnEntry(event, guest, own)) return true;
    return false;
}

}  // namespace

std::optional<Event::Attendee> Event::selfAttendee(const QStringList& myAccounts,
                                                   const std::optional<QString>& calendarAccountEmail,
                                                   bool ownsCalendar) const {
    return Attendee::matchingSelf(attendees(), myAccounts, calendarAccountEmail, ownsCalendar);
}

// The user's own refusal outranks everything else. After that, one guest other than the organizer
// who has not accepted is enough for the gray symbol, whether the reply is tentative, declined or
// absent. With an organizer on "needsAction" and one guest on "accepted" the result is green.
std::optional<Event::RSVPInfo> Event::rsvpInfo(const QStringList& myAccounts) const {
    const auto guests = attendees();
    if (guests.isEmpty()) return std::nullopt;
    const auto self = Attendee::matchingSelf(guests, myAccounts, std::nullopt, false);
    if (self && self->responseStatus == QStringLiteral("declined"))
        return RSVPInfo{QStringLiteral("person.fill.xmark"), QStringLiteral("red")};
    for (const auto& guest : guests)
        if (!guest.isOrganizer.value_or(false) && guest.responseStatus != QStringLiteral("accepted"))
            return RSVPInfo{QStringLiteral("person.fill.questionmark"), QStringLiteral("gray")};
    return RSVPInfo{QStringLiteral("person.fill.checkmark"), QStringLiteral("green")};
}

bool Event::isPendingInvitation(const QStringList& myAccounts) const {
    return hasOwnEntryWithReply(*this, myAccounts, "needsAction");
}

bool Event::isDeclinedByCurrentUser(const QStringList& myAccounts) const {
    return hasOwnEntryWithReply(*this, myAccounts, "declined");
}

OwnReplies::OwnReplies(const QStringList& myAccounts) : m_ownAddresses(ownAddresses(myAccounts)) {}

OwnReplies::Of OwnReplies::of(const Event& event) const {
    return of(event, event.attendees());
}

// Both answers come from one pass. Once a flag is true, further guests with that reply skip the
// ownership test, which may have to look up the calendar.
OwnReplies::Of OwnReplies::of(const Event& event, const QList<Event::Attendee>& guests) const {
    Of replies;
    for (const auto& guest : guests) {
        if (!guest.responseStatus) continue;
        if (!replies.pending && *guest.responseStatus == QLatin1String("needsAction"))
            replies.pending = isOwnEntry(event, guest, m_ownAddresses);
        else if (!replies.declined && *guest.responseStatus == QLatin1String("declined"))
            replies.declined = isOwnEntry(event, guest, m_ownAddresses);
    }
    return replies;
}

// Answers from a prepared set of addresses instead of a guest list. The marker stands for an entry
// flagged as the calendar's own, so it counts only on a calendar the user owns, as in isOwnEntry.
bool OwnReplies::awaitsReply(const QSet<QString>& needsActionAddresses, bool onOwnerCalendar) const {
    if (needsActionAddresses.intersects(m_ownAddresses)) return true;
    return onOwnerCalendar && needsActionAddresses.contains(QLatin1String(Event::selfNeedsActionMarker));
}

}  // namespace orvu
