// The guest list of the inspector: order, the organizer entry, the names
// shown, the answer line and glyph.

#include <gtest/gtest.h>

#include "orvu_Calendar/Inspector/Sections/People/InspectorGuest.h"

namespace orvu {
namespace {

// Builds guest lists from attendees and checks who is in them, in what order and under which name,
// and then the answer line and glyph of single guests. InspectorGuest::makeList() takes the
// attendees, the organizer's address and name, the calendar's name, the user's own addresses and
// the word for the user. It moves or adds the organizer, and it can leave out a calendar address
// that has no usable name. The helpers reduce a list to its addresses or names, so a comparison
// covers order and length as well.
QString text(const char* value) {
    return QString::fromUtf8(value);
}

// The optional values default to none, so a test spells out just what matters to it. Without a
// status the guest counts as not having answered.
EventAttendee attendee(const char* email, std::optional<QString> name = std::nullopt,
                       std::optional<bool> organizer = std::nullopt,
                       std::optional<QString> status = std::nullopt) {
    return EventAttendee(text(email), std::nullopt, std::move(name), std::move(status), organizer,
                         std::nullopt, std::nullopt, std::nullopt);
}

QStringList emails(const QList<InspectorGuest>& guests) {
    QStringList list;
    for (const auto& guest : guests) list.append(guest.attendee.email());
    return list;
}

QStringList names(const QList<InspectorGuest>& guests) {
    QStringList list;
    for (const auto& guest : guests) list.append(guest.name);
    return list;
}

TEST(InspectorGuest, OrganizerComesFirstAndOthersKeepTheirOrder) {
    // Two attendees carry the organizer flag. The first of them, boss@x, moves to the front, and
    // late@x keeps its place at the end.
    const QList<EventAttendee> attendees{attendee("a@x"), attendee("b@x"), attendee("c@x"),
                                         attendee("boss@x", std::nullopt, true),
                                         attendee("late@x", std::nullopt, true)};
    // The organizer's address given here is not in the list, yet it is not added, because an
    // attendee is already flagged as organizer.
    const auto guests = InspectorGuest::makeList(attendees, text("someone@else"), std::nullopt, std::nullopt,
                                                 {}, text("You"));
    EXPECT_EQ(emails(guests), (QStringList{"boss@x", "a@x", "b@x", "c@x", "late@x"}));
}

TEST(InspectorGuest, MissingOrganizerIsAddedOnlyWhenNotListed) {
    struct Case {
        const char* name;
        std::optional<QString> organizer;
        QStringList expected;
    };
    // The organizer's address is trimmed and compared without regard to case: "  b@X\n" matches
    // "B@x", so nobody is added. An address that is blank after trimming counts as none. An added
    // address keeps its capitals, as "Org@Y" shows.
    const Case cases[] = {
        {"an unlisted organizer goes first", text("Org@Y"), {"Org@Y", "a@x", "B@x"}},
        {"spaces, newline and letter case still match", text("  b@X\n"), {"a@x", "B@x"}},
        {"whitespace only adds nothing", text(" \n "), {"a@x", "B@x"}},
        {"no organizer adds nothing", std::nullopt, {"a@x", "B@x"}},
    };
    for (const Case& c : cases) {
        const auto guests = InspectorGuest::makeList({attendee("a@x"), attendee("B@x")}, c.organizer,
                                                     text("Olga"), std::nullopt, {}, text("You"));
        EXPECT_EQ(emails(guests), c.expected) << c.name;
    }
    // The added entry is made up from the organizer's address and name alone. It is flagged as
    // organizer and counts as accepted, so it gets the checkmark although no answer was stored.
    const auto added = InspectorGuest::makeList({attendee("a@x")}, text(" org@y "), text("Olga"),
                                                std::nullopt, {}, text("You"));
    ASSERT_EQ(added.size(), 2);
    EXPECT_TRUE(added[0].attendee.isOrganizer.value_or(false));
    EXPECT_EQ(added[0].attendee.responseStatus, text("accepted"));
    EXPECT_EQ(added[0].name, text("Olga"));
    EXPECT_EQ(added[0].statusText(), text("Organizer"));
    EXPECT_EQ(added[0].responseGlyph(), InspectorGuest::Glyph::checkmark);
}

TEST(InspectorGuest, NoAttendeesMeansNoListEvenWithAnOrganizer) {
    // An organizer address alone does not start a list; otherwise an event without guests would
    // show one row.
    EXPECT_TRUE(
        InspectorGuest::makeList({}, text("org@y"), text("Olga"), text("Team"), {}, text("You")).isEmpty());
}

TEST(InspectorGuest, NamesFollowOwnAddressesAndCalendarAddresses) {
    // One ordinary address and one calendar address belong to the user, because a name given to
    // them is treated differently.
    const QSet<QString> own{text("me@x"), text("mine@group.calendar.google.com")};
    struct Case {
        const char* name;
        EventAttendee attendee;
        std::optional<QString> calendarName;
        std::optional<QString> expected;  // none: left out
    };
    // A display name is trimmed first, and a blank one counts as missing. At the user's ordinary
    // address a real name wins, so "Maja" stays, while the user's own calendar address becomes
    // "You" even when it is named "Mine". Another calendar's address without a name takes the
    // calendar's name, and the guest is left out if that is missing or empty. An ordinary address
    // without a name is shown as it was written.
    const Case cases[] = {
        {"own without a name", attendee("Me@X", text("   ")), std::nullopt, text("You")},
        {"own with a name at an ordinary address", attendee("me@x", text("Maja")), std::nullopt,
         text("Maja")},
        {"own calendar address with a name", attendee("MINE@group.calendar.google.com", text("Mine")),
         std::nullopt, text("You")},
        {"an ordinary address keeps its capitals", attendee("Kim@X.com"), std::nullopt, text("Kim@X.com")},
        {"a trimmed display name", attendee("kim@x", text(" Kim \n")), std::nullopt, text("Kim")},
        {"a group calendar takes the calendar's name", attendee("team@GROUP.calendar.google.com"),
         text("Team"), text("Team")},
        {"a subscribed calendar without a calendar name is left out",
         attendee("h@import.calendar.google.com"), std::nullopt, std::nullopt},
        {"an empty calendar name leaves it out", attendee("h@import.calendar.google.com"), text(""),
         std::nullopt},
        {"a calendar address with a display name", attendee("h@import.calendar.google.com", text("Holidays")),
         std::nullopt, text("Holidays")},
    };
    for (const Case& c : cases) {
        const auto guests = InspectorGuest::makeList({c.attendee}, std::nullopt, std::nullopt, c.calendarName,
                                                     own, text("You"));
        // No expected name means that the guest must be absent, so there is no first entry to
        // read.
        if (!c.expected) {
            EXPECT_TRUE(guests.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(guests.size(), 1) << c.name;
        EXPECT_EQ(guests[0].name, *c.expected) << c.name;
    }
    // The same me@x that gives "You" or "Maja" above is shown here as a plain address, since the
    // set of own addresses is empty.
    EXPECT_EQ(names(InspectorGuest::makeList({attendee("me@x")}, std::nullopt, std::nullopt, std::nullopt, {},
                                             text("You"))),
              QStringList{"me@x"})
        << "without own addresses nobody is the user";
}

TEST(InspectorGuest, AnswerLineAndGlyphReadTheExactAnswer) {
    struct Case {
        std::optional<QString> status;
        std::optional<bool> organizer;
        std::optional<QString> line;
        InspectorGuest::Glyph glyph;
    };
    using G = InspectorGuest::Glyph;
    // The answer is compared exactly: "Accepted" with a capital is treated like no answer at all.
    // A plain acceptance has no line, just the checkmark. For an organizer the line changes to the
    // role, but the glyph still follows the answer, so a declining organizer keeps the cross.
    const Case cases[] = {
        {text("accepted"), std::nullopt, std::nullopt, G::checkmark},
        {text("declined"), std::nullopt, text("Declined"), G::xmark},
        {text("tentative"), std::nullopt, text("Maybe"), G::questionmark},
        {text("needsAction"), std::nullopt, text("Awaiting response"), G::questionmark},
        {std::nullopt, std::nullopt, text("Awaiting response"), G::questionmark},
        {text("Accepted"), std::nullopt, text("Awaiting response"), G::questionmark},
        {text("declined"), true, text("Organizer"), G::xmark},
    };
    for (const Case& c : cases) {
        // The guest is built directly, without makeList(), so the answer is read as given and no
        // list rule can change it.
        const InspectorGuest guest{attendee("a@x", std::nullopt, c.organizer, c.status), text("a@x")};
        EXPECT_EQ(guest.statusText(), c.line) << c.status.value_or(text("(none)")).toStdString();
        EXPECT_EQ(guest.responseGlyph(), c.glyph) << c.status.value_or(text("(none)")).toStdString();
    }
}

}  // namespace
}  // namespace orvu
