/*
 * Gives rooms and contacts one common address and identity, and joins the two lists into a single
 * limited one with the rooms first.
 */
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestSuggestion.h"

#include <algorithm>

#include "OrvuCore/Store/DirectoryRoom.h"

namespace orvu {

QString InspectorGuestSuggestion::email() const {
    return isRoom() ? room()->email() : contact().email;
}

QString InspectorGuestSuggestion::id() const {
    return (isRoom() ? QStringLiteral("room:") : QStringLiteral("contact:")) + email().toLower();
}

QList<InspectorGuestSuggestion> InspectorGuestSuggestion::merged(
    const QList<std::shared_ptr<DirectoryRoom>>& rooms, const QList<Contact>& contacts, qsizetype limit,
    qsizetype roomLimit) {
    limit = std::max<qsizetype>(0, limit);
    // Rooms claim their share first: limit 8, room limit 3, five rooms and ten contacts give 3
    // rooms and 5 contacts. With two contacts the result is 5 entries, as rooms do not fill the
    // gap.
    const qsizetype roomCount = std::min({limit, std::max<qsizetype>(0, roomLimit), rooms.size()});
    const qsizetype contactCount = std::min(limit - roomCount, contacts.size());
    QList<InspectorGuestSuggestion> result;
    result.reserve(roomCount + contactCount);
    for (qsizetype i = 0; i < roomCount; ++i) result.append(InspectorGuestSuggestion(rooms[i]));
    for (qsizetype i = 0; i < contactCount; ++i) result.append(InspectorGuestSuggestion(contacts[i]));
    return result;
}

}  // namespace orvu
