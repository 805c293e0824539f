// The guest field's suggestion list: rooms first, at most `roomLimit`, all
// within `limit`; identities by lower-cased address.

#include <gtest/gtest.h>

#include "OrvuCore/Store/DirectoryRoom.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuestSuggestion.h"

namespace orvu {
namespace {

// Merges made-up rooms and contacts into one suggestion list and compares the ids that come out.
// The builders number their entries from 0 and put capitals in the addresses, so the order of the
// result and the lower-casing of ids can both be read from the expected strings. An id is a kind,
// "room" or "contact", followed by the address.
QList<std::shared_ptr<DirectoryRoom>> rooms(int count) {
    QList<std::shared_ptr<DirectoryRoom>> list;
    for (int i = 0; i < count; ++i)
        list.append(
            std::make_shared<DirectoryRoom>(QStringLiteral("Room%1@resource.calendar.google.com").arg(i),
                                            QStringLiteral("a@x"), QStringLiteral("Room %1").arg(i),
                                            QString(), std::nullopt, 4, std::nullopt, std::nullopt, Date()));
    return list;
}

QList<ContactsService::ContactSuggestion> contacts(int count) {
    QList<ContactsService::ContactSuggestion> list;
    for (int i = 0; i < count; ++i)
        list.append({QString::number(i), QStringLiteral("P%1").arg(i), QStringLiteral("P%1@X.com").arg(i),
                     std::nullopt});
    return list;
}

QStringList ids(const QList<InspectorGuestSuggestion>& list) {
    QStringList result;
    for (const auto& suggestion : list) result.append(suggestion.id());
    return result;
}

TEST(InspectorGuestSuggestion, RoomsComeFirstWithinBothLimits) {
    struct Case {
        int rooms, contacts;
        // The limits are signed, so a negative one can be passed in and has to be handled.
        qsizetype limit, roomLimit;
        QStringList expected;
    };
    const QString r = QStringLiteral("room:room%1@resource.calendar.google.com");
    const QString p = QStringLiteral("contact:p%1@x.com");
    // With 5 rooms, 5 contacts and limits 6 and 3, three rooms are taken and three places remain
    // for contacts. A total limit of 2 cuts the rooms themselves to two. Unused room places go to
    // contacts, as with 2 rooms and 4 contacts, but contacts that are missing do not let in a
    // fourth room. A limit of zero or below gives an empty list.
    const Case cases[] = {
        {5, 5, 6, 3, {r.arg(0), r.arg(1), r.arg(2), p.arg(0), p.arg(1), p.arg(2)}},
        {5, 5, 2, 3, {r.arg(0), r.arg(1)}},
        {0, 8, 6, 3, {p.arg(0), p.arg(1), p.arg(2), p.arg(3), p.arg(4), p.arg(5)}},
        {5, 0, 6, 3, {r.arg(0), r.arg(1), r.arg(2)}},
        {2, 10, 6, 3, {r.arg(0), r.arg(1), p.arg(0), p.arg(1), p.arg(2), p.arg(3)}},
        {3, 3, 0, 3, {}},
        {3, 3, -1, -4, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            ids(InspectorGuestSuggestion::merged(rooms(c.rooms), contacts(c.contacts), c.limit, c.roomLimit)),
            c.expected)
            << c.rooms << " rooms, " << c.contacts << " contacts, limit " << c.limit;
}

TEST(InspectorGuestSuggestion, ARoomAndAPersonAtOneAddressStayApart) {
    const auto room = rooms(1).front();
    ContactsService::ContactSuggestion person{QStringLiteral("1"), QStringLiteral("Room"), room->email(),
                                              std::nullopt};
    // Both have the same address, so the kind in front is what keeps the ids different.
    EXPECT_NE(InspectorGuestSuggestion(room).id(), InspectorGuestSuggestion(person).id());
    // The address itself keeps its capitals; lower-casing applies to the id.
    EXPECT_EQ(InspectorGuestSuggestion(room).email(), room->email());
}

}  // namespace
}  // namespace orvu
