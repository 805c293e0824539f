#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

bool hasOwnEntryWithReply(const Event& event, const QStringList& myAccounts, const char* reply) {
    const auto guests = event.attendees();
    if (guests.isEmpty()) return false;
    QSet<QString> own;
    if (const auto defaults = UserDefaults::standard())
        own = AccountAliasStore::addresses(myAccounts, *defaults);
    for (const auto& guest : guests) {
        if (guest.responseStatus != QLatin1String(reply)) continue;
        if (own.contains(text::lowercased(guest.email()))) return true;
        if (guest.isSelf.value_or(false)) {
            const auto calendar = event.calendar();
            if (calendar && calendar->accessRole() == QLatin1String("owner")) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<Event::Attendee> Event::selfAttendee(const QStringList& myAccounts,
                                                   const std::optional<QString>& calendarAccountEmail,
                                                   bool ownsCalendar) const {
    return Attendee::matchingSelf(attendees(), myAccounts, calendarAccountEmail, ownsCalendar);
}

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

}  // namespace orvu
