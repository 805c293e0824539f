/*
 * Builds guest values from stored fields or from Google's wire form, and picks guests out of a
 * list: the rooms a location text names, and the entry that stands for the user. Both searches
 * work on lists passed in and return copies, with text normalized before comparison. Finding the
 * user also reads the alias preferences, so its result can change while the guest list stays the
 * same.
 */
#include "OrvuCore/Event/EventAttendee.h"

#include "OrvuCore/GoogleWire/GoogleAttendee.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

bool isTrue(const std::optional<bool>& flag) {
    return flag.value_or(false);
}

// Both sides of a room comparison must pass through here, or case and accents would make equal
// names differ.
QString normalizedName(const QString& name) {
    return text::fold(text::trimmed(name));
}

}  // namespace

EventAttendee::EventAttendee(QString email, std::optional<QString> googleProfileID_,
                             std::optional<QString> displayName_, std::optional<QString> responseStatus_,
                             std::optional<bool> isOrganizer_, std::optional<bool> optional_,
                             std::optional<bool> isResource_, std::optional<bool> isSelf_)
    : googleProfileID(std::move(googleProfileID_)),
      displayName(std::move(displayName_)),
      responseStatus(std::move(responseStatus_)),
      isOrganizer(isOrganizer_),
      optional(optional_),
      isResource(isResource_),
      isSelf(isSelf_),
      m_email(std::move(email)) {}

// Arguments are matched by position, and the flags share one type, so swapping two of them would
// still compile.
EventAttendee::EventAttendee(const GoogleAttendee& wire)
    : EventAttendee(wire.email, wire.id, wire.displayName, wire.responseStatus, wire.organizer, wire.optional,
                    wire.resource, wire.selfValue) {}

bool EventAttendee::isRoom() const {
    if (isTrue(isResource)) return true;
    // The "@" in the suffix keeps a domain that merely ends in the same letters from matching.
    // Lowercasing is needed because the constant is lowercase.
    return text::lowercased(m_email).endsWith(QLatin1Char('@') + QLatin1String(resourceEmailDomain));
}

QString EventAttendee::roomName() const {
    return displayName ? *displayName : m_email;
}

QList<EventAttendee> EventAttendee::rooms(const QString& location, const QList<EventAttendee>& attendees) {
    const QString trimmedLocation = text::trimmed(location);
    if (trimmedLocation.isEmpty()) return {};
    QList<EventAttendee> candidates;
    // Runs parallel to candidates: index i in both lists means the same room, so append to both
    // together.
    QStringList candidateNames;
    for (const auto& attendee : attendees) {
        if (!attendee.isRoom()) continue;
        candidates.append(attendee);
        candidateNames.append(normalizedName(attendee.roomName()));
    }
    if (candidates.isEmpty()) return {};

    // The whole text is tried before splitting so that a room whose own name contains a comma is
    // found. If two rooms share a name, the first in guest order wins.
    const QString whole = normalizedName(trimmedLocation);
    for (qsizetype i = 0; i < candidates.size(); ++i)
        if (candidateNames[i] == whole) return {candidates[i]};

    QList<EventAttendee> result;
    // Results follow the order of the text. With rooms Oslo and Rome, "Rome, , Oslo" gives Rome
    // then Oslo, the blank piece being skipped, while "Rome, Paris" gives nothing. A name written
    // twice returns its room twice.
    for (const QString& piece : trimmedLocation.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = normalizedName(piece);
        if (name.isEmpty()) continue;
        const qsizetype index = candidateNames.indexOf(name);
        if (index < 0) return {};
        result.append(candidates[index]);
    }
    return result;
}

std::optional<EventAttendee> EventAttendee::matchingSelf(const QList<EventAttendee>& attendees,
                                                         const QStringList& myAccounts,
                                                         const std::optional<QString>& calendarAccountEmail,
                                                         bool ownsCalendar) {
    if (attendees.isEmpty()) return std::nullopt;
    if (calendarAccountEmail) {
        const QString account = text::lowercased(*calendarAccountEmail);
        if (!account.isEmpty())
            for (const auto& attendee : attendees)
                if (text::lowercased(attendee.email()) == account) return attendee;
    }
    // Stays empty when the preferences are unavailable, which skips the alias pass.
    QSet<QString> own;
    if (const auto defaults = UserDefaults::standard())
        own = AccountAliasStore::addresses(myAccounts, *defaults);
    if (!own.isEmpty())
        for (const auto& attendee : attendees)
            if (own.contains(text::lowercased(attendee.email()))) return attendee;
    // The self flag is used only for an owned calendar and only after both address passes fail.
    if (ownsCalendar)
        for (const auto& attendee : attendees)
            if (isTrue(attendee.isSelf)) return attendee;
    return std::nullopt;
}

}  // namespace orvu
