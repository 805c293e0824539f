/*
 * Checks how an event's guest list is read from stored JSON, edited and written back, and what is
 * derived from it. Reading skips elements that are not valid guests, while an edit puts those
 * elements back unchanged, so data the reader does not understand is not lost. A list that cannot
 * be read as a whole refuses ordinary edits and sets a failure flag. Each write also refreshes an
 * index of guests who have not replied. The last tests cover room lookup by location and finding
 * the user's own entry.
 */
#include <functional>

#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "tests/OrvuCore/Event/EventTestSupport.h"

namespace orvu {
namespace {

using event_test::baseInit;
using event_test::guest;

// Adds nothing to the shared fixture; the self entry test uses its m_defaults to store aliases.
class EventAttendeesTest : public event_test::EventRulesTest {};

TEST_F(EventAttendeesTest, MalformedGuestIsSkippedAndOthersSurvive) {
    Event event(baseInit());
    event.setAttendeesJSON(QString(
        R"([{"email":"a@x.com"},{"displayName":"no address"},{"email":"b@x.com","isSelf":"yes"},{"email":"c@x.com","isSelf":null}])"));
    // The second element lacks an address and the third has a string where a boolean belongs, so
    // both drop out. A null isSelf is accepted and reads as absent.
    const auto guests = event.attendees();
    ASSERT_EQ(guests.size(), 2);
    EXPECT_EQ(guests[0].email(), "a@x.com");
    EXPECT_EQ(guests[1].email(), "c@x.com");
    EXPECT_FALSE(guests[1].isSelf.has_value());
    // Skipped guests do not count as a decoding failure; that flag is for a list unreadable as a
    // whole.
    EXPECT_FALSE(event.attendeesDecodeFailed());
}

// Each element of a stored list on its own: which ones are guests, what they
// read as, and which ones an edit that drops every guest writes back as stored.
TEST_F(EventAttendeesTest, StoredGuestsFollowTheMemberRulesOneByOne) {
    struct Case {
        const char* stored;
        const char* guests;  // "email/displayName/isSelf" of each decoded guest, joined by " "
        const char* keptOnEdit;
    };
    const Case cases[] = {
        {R"([{"email":"a@x.com","displayName":"Ann","isSelf":true,"optional":false}])", "a@x.com/Ann/1",
         "[]"},
        // A name given twice keeps its last value, whichever was wrong.
        {R"([{"email":7,"email":"a@x.com"},{"email":"b@x.com","isSelf":"yes","isSelf":false}])",
         "a@x.com/-/- b@x.com/-/0", "[]"},
        {R"([{"email":"a@x.com","email":null},{"email":"b@x.com","isSelf":true,"isSelf":1}])", "",
         R"([{"email":null},{"email":"b@x.com","isSelf":1}])"},
        // Containers: under a listed name they are the wrong type; under
        // another name they are ignored, whatever they hold.
        {R"([{"email":"a@x.com","displayName":{"email":"x"}},{"email":"b@x.com","extra":[{"email":5}],"more":{}}])",
         "b@x.com/-/-", R"([{"email":"a@x.com","displayName":{"email":"x"}}])"},
        {R"([{"email":["a@x.com"]},{"email":"b@x.com","responseStatus":2.5},{"email":"c@x.com","isResource":"no"}])",
         "",
         R"([{"email":["a@x.com"]},{"email":"b@x.com","responseStatus":2.5},{"email":"c@x.com","isResource":"no"}])"},
        // Elements that are no object stay in the list at their places.
        {R"([7,{"email":"a@x.com"},"b@x.com",[{"email":"c@x.com"}],null,{"email":""}])", "a@x.com/-/- /-/-",
         R"([7,"b@x.com",[{"email":"c@x.com"}],null])"},
        {R"([])", "", "[]"},
    };
    // A dash marks an absent value, so an isSelf of false prints as 0 and stays distinct from one
    // that was never given.
    const auto describe = [](const Event::Attendee& g) -> QString {
        return g.email() + "/" + g.displayName.value_or("-") + "/" +
               (g.isSelf ? QString::number(int(*g.isSelf)) : QString("-"));
    };
    for (const Case& c : cases) {
        Event event(baseInit());
        event.setAttendeesJSON(QString::fromUtf8(c.stored));
        QStringList read;
        for (const auto& g : event.attendees()) read.append(describe(g));
        EXPECT_EQ(read.join(u' '), QString::fromUtf8(c.guests)) << c.stored;
        EXPECT_FALSE(event.attendeesDecodeFailed()) << c.stored;
        // Dropping all decoded guests leaves exactly the elements the reader skipped, which makes
        // them visible in the stored text.
        ASSERT_TRUE(event.setAttendees({})) << c.stored;
        EXPECT_EQ(event.attendeesJSON(), QString::fromUtf8(c.keptOnEdit)) << c.stored;
    }
    // Text that is no list reads as no guests.
    for (const char* stored : {R"({"email":"a@x.com"})", R"([{"email":"a@x.com"})", R"("a@x.com")"}) {
        // These are an object, an array without its closing bracket and a bare string. Each gives
        // no guests, as "[]" does, so the failure flag is the only way to tell damage from an
        // empty list.
        Event event(baseInit());
        event.setAttendeesJSON(QString::fromUtf8(stored));
        EXPECT_TRUE(event.attendees().isEmpty()) << stored;
        EXPECT_TRUE(event.attendeesDecodeFailed()) << stored;
    }
}

// An edit of a list with guests that do not decode writes those guests back
// as they were stored, at their places; only Google's own list replaces them.
TEST_F(EventAttendeesTest, GuestsThatDoNotDecodeSurviveAnEditOfTheList) {
    // Its needsAction reply must not reach the index, which is built from decoded guests only.
    const QString noAddress = R"({"displayName":"no address","responseStatus":"needsAction"})";
    const QString badFlag = R"({"email":"b@x.com","isSelf":"yes"})";
    const QString stored = "[" + QString(R"({"email":"a@x.com"})") + "," + noAddress + "," + badFlag + "," +
                           R"({"email":"c@x.com"})" + "]";
    struct Case {
        const char* name;
        // Receives the guests that decoded and returns the list to store, just as a caller editing
        // event.attendees() would.
        std::function<QList<Event::Attendee>(QList<Event::Attendee>)> edit;
        QString expected;
        std::optional<QString> expectedIndex;
    };
    const Case cases[] = {
        {"guest added",
         [](QList<Event::Attendee> guests) {
             guests.append(guest("D@x.com", QString("needsAction")));
             return guests;
         },
         "[" + QString(R"({"email":"a@x.com"})") + "," + noAddress + "," + badFlag + "," +
             R"({"email":"c@x.com"},{"email":"D@x.com","responseStatus":"needsAction"}])",
         QString(R"(["d@x.com"])")},
        {"first guest removed",
         [](QList<Event::Attendee> guests) {
             guests.removeFirst();
             return guests;
         },
         "[" + QString(R"({"email":"c@x.com"})") + "," + noAddress + "," + badFlag + "]", QString("[]")},
        {"every readable guest removed", [](QList<Event::Attendee>) { return QList<Event::Attendee>{}; },
         "[" + noAddress + "," + badFlag + "]", QString("[]")},
    };
    for (const Case& c : cases) {
        Event event(baseInit());
        event.setAttendeesJSON(stored);
        ASSERT_TRUE(event.setAttendees(c.edit(event.attendees()))) << c.name;
        EXPECT_EQ(event.attendeesJSON(), c.expected) << c.name;
        // With every readable guest gone the index is still "[]", because undecoded elements
        // remain; a truly empty list has no index at all.
        EXPECT_EQ(event.needsActionAttendeeEmailsJSON(), c.expectedIndex) << c.name;
    }

    Event unchanged(baseInit());
    unchanged.setAttendeesJSON(stored);
    // Writing back what was read must reproduce the stored text exactly, so a save without changes
    // alters nothing.
    ASSERT_TRUE(unchanged.setAttendees(unchanged.attendees()));
    EXPECT_EQ(unchanged.attendeesJSON(), stored);

    Event fromGoogle(baseInit());
    fromGoogle.setAttendeesJSON(stored);
    // replaceDamagedList also discards single undecoded elements, not just a list that is
    // unreadable as a whole.
    ASSERT_TRUE(fromGoogle.setAttendees({guest("g@x.com")}, Event::AttendeeWrite::replaceDamagedList));
    EXPECT_EQ(fromGoogle.attendeesJSON(), R"([{"email":"g@x.com"}])");
}

TEST_F(EventAttendeesTest, UnreadableGuestListIsNeverOverwrittenByAnEdit) {
    Event event(baseInit());
    // Valid JSON, but an object where an array is expected, so the whole list counts as
    // unreadable.
    const QString damaged = R"({"email":"a@x.com"})";
    event.setAttendeesJSON(damaged);
    EXPECT_TRUE(event.attendees().isEmpty());
    EXPECT_TRUE(event.attendeesDecodeFailed());

    // The refusal shows only in the return value, and the stored text stays as it was. Callers
    // have to check the result, or the new guest is lost unnoticed.
    EXPECT_FALSE(event.setAttendees({guest("new@x.com")}));
    EXPECT_EQ(event.attendeesJSON(), damaged);

    EXPECT_TRUE(event.setAttendees({guest("new@x.com")}, Event::AttendeeWrite::replaceDamagedList));
    EXPECT_EQ(event.attendeesJSON(), R"([{"email":"new@x.com"}])");
    // The flag follows the current text, so a successful replacement clears it.
    EXPECT_FALSE(event.attendeesDecodeFailed());
}

TEST_F(EventAttendeesTest, WritingGuestsStoresCompactJsonAndThePendingIndex) {
    Event event(baseInit());
    ASSERT_TRUE(event.setAttendees({}));
    EXPECT_EQ(event.attendeesJSON(), "[]");
    EXPECT_FALSE(event.needsActionAttendeeEmailsJSON().has_value());

    // The arguments run in the same order as the JSON keys expected below: address, profile ID,
    // name, reply, then the organizer, optional, resource and self flags.
    Event::Attendee full("Room@X.com", QString("p1"), QString("Room"), QString("accepted"), true, false, true,
                         false);
    ASSERT_TRUE(event.setAttendees({full, guest("b@x.com", QString("needsAction"))}));
    // Absent values are left out, while false is written, so a later read can still tell the two
    // apart. The address keeps its capitals here.
    EXPECT_EQ(
        event.attendeesJSON(),
        R"([{"email":"Room@X.com","googleProfileID":"p1","displayName":"Room","responseStatus":"accepted","isOrganizer":true,"optional":false,"isResource":true,"isSelf":false},{"email":"b@x.com","responseStatus":"needsAction"}])");
    EXPECT_EQ(event.needsActionAttendeeEmailsJSON(), R"(["b@x.com"])");
}

TEST_F(EventAttendeesTest, PendingIndexIsSortedLowerCasedAndMarksSelf) {
    struct Case {
        const char* name;
        QList<Event::Attendee> guests;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"no guests", {}, std::nullopt},
        {"nobody pending", {guest("a@x.com", QString("accepted"))}, QString("[]")},
        {"case duplicates",
         {guest("Z@x.com", QString("needsAction")), guest("z@X.com", QString("needsAction")),
          guest("b@x.com", QString("needsAction"))},
         QString(R"(["b@x.com","z@x.com"])")},
        {"reply in other case", {guest("a@x.com", QString("NeedsAction"))}, QString("[]")},
        {"empty self address",
         {guest("", QString("needsAction"), std::nullopt, true)},
         QString(R"(["@self"])")},
        // U+E000 comes before U+1F600 by code point, after it by UTF-16 unit.
        {"code point order beyond U+FFFF",
         {guest(QString::fromUtf8("\U0001F600@x.com"), QString("needsAction")),
          guest(QString::fromUtf8("\uE000@x.com"), QString("needsAction")),
          guest("a@x.com", QString("needsAction"))},
         QString::fromUtf8("[\"a@x.com\",\"\uE000@x.com\",\"\U0001F600@x.com\"]")},
    };
    // This static form computes the index from a guest list; the form without arguments, used
    // below, returns the text held by the event.
    for (const auto& c : cases)
        EXPECT_EQ(Event::needsActionAttendeeEmailsJSON(c.guests), c.expected) << c.name;

    Event event(baseInit());
    // Setting an empty collection stores "[]", whereas computing from an empty guest list gives no
    // value.
    event.setNeedsActionAttendeeEmails({});
    EXPECT_EQ(event.needsActionAttendeeEmailsJSON(), "[]");
    event.setNeedsActionAttendeeEmails({"b@x.com", "a@x.com"});
    EXPECT_EQ(event.needsActionAttendeeEmailsJSON(), R"(["a@x.com","b@x.com"])");
    EXPECT_EQ(event.needsActionAttendeeEmails(), (QSet<QString>{"a@x.com", "b@x.com"}));
    // In UTF-16, U+1F600 starts with the unit D83D, which is below E000. Plain QString comparison
    // would thus put it first, so the setter needs the same code point ordering as the computed
    // index.
    event.setNeedsActionAttendeeEmails({QString::fromUtf8("\U0001F600"), QString::fromUtf8("\uE000")});
    EXPECT_EQ(event.needsActionAttendeeEmailsJSON(), QString::fromUtf8("[\"\uE000\",\"\U0001F600\"]"));
    // Text that is not JSON reads as nobody pending rather than as an error.
    event.setNeedsActionAttendeeEmailsJSON(QString("nope"));
    EXPECT_TRUE(event.needsActionAttendeeEmails().isEmpty());
}

// Builds a guest from address, name and resource flag only. Leaving the flag unset makes
// recognition depend on the address.
Event::Attendee room(const QString& email, std::optional<QString> name,
                     std::optional<bool> resource = std::nullopt) {
    return Event::Attendee(email, std::nullopt, std::move(name), std::nullopt, std::nullopt, std::nullopt,
                           resource, std::nullopt);
}

TEST_F(EventAttendeesTest, RoomsAreRecognisedAndMatchedAgainstTheLocation) {
    // Either sign is enough: the resource flag with an ordinary address, or the Google resource
    // domain in any letter case without the flag.
    EXPECT_TRUE(room("desk@example.com", std::nullopt, true).isRoom());
    EXPECT_TRUE(room("C_1@RESOURCE.CALENDAR.GOOGLE.COM", std::nullopt).isRoom());
    EXPECT_FALSE(room("person@example.com", QString("Ann")).isRoom());
    EXPECT_EQ(room("r@resource.calendar.google.com", QString("")).roomName(), "");

    const QList<Event::Attendee> guests{
        guest("ann@example.com"),
        room("a@resource.calendar.google.com", QString("Kraków, Floor 2")),
        room("b@resource.calendar.google.com", QString("Atlas")),
        room("c@resource.calendar.google.com", QString("Orion")),
    };
    struct Case {
        const char* location;
        QStringList expected;
    };
    // Case, accents and outer blanks are ignored, and a room name may itself hold a comma: "
    // krakow, floor 2 " finds one room, while "Atlas, ORION" finds two. A part matching no room
    // empties the whole result, so "Atlas, Nowhere" gives nothing. Blank parts between commas are
    // skipped, and a room named twice is returned twice.
    const Case cases[] = {
        {" krakow, floor 2 ", {"a@resource.calendar.google.com"}},
        {"Atlas, ORION", {"b@resource.calendar.google.com", "c@resource.calendar.google.com"}},
        {"Atlas, Nowhere", {}},
        {" , ,", {}},
        {"", {}},
        {"atlas,,atlas", {"b@resource.calendar.google.com", "b@resource.calendar.google.com"}},
    };
    for (const auto& c : cases) {
        QStringList found;
        for (const auto& r : Event::Attendee::rooms(c.location, guests)) found.append(r.email());
        EXPECT_EQ(found, c.expected) << c.location;
    }
}

TEST_F(EventAttendeesTest, SelfEntryPrefersCalendarAccountThenOwnAddressesThenSelfFlag) {
    AccountAliasStore::setAliases({"me.alias@other.com"}, "me@x.com", *m_defaults);
    // The alias comes first and the flagged guest last, so the calendar account row can pass only
    // through priority, not through list position.
    const QList<Event::Attendee> guests{guest("me.alias@other.com"), guest("Team@x.com"),
                                        guest("someone@x.com", std::nullopt, std::nullopt, true)};
    struct Case {
        const char* name;
        QStringList accounts;
        std::optional<QString> calendarAccount;
        bool owns;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"calendar account wins", {"me@x.com"}, QString("team@X.com"), false, QString("Team@x.com")},
        {"alias of an account", {"me@x.com"}, QString(""), false, QString("me.alias@other.com")},
        {"self flag only when owned", {}, std::nullopt, true, QString("someone@x.com")},
        {"nothing matches", {}, std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto self = Event::Attendee::matchingSelf(guests, c.accounts, c.calendarAccount, c.owns);
        EXPECT_EQ(self ? std::optional<QString>(self->email()) : std::nullopt, c.expected) << c.name;
    }
    // Without guests there is no entry to return, even when an account, the calendar account and
    // ownership are all given.
    EXPECT_FALSE(Event::Attendee::matchingSelf({}, {"me@x.com"}, QString("me@x.com"), true).has_value());
}

}  // namespace
}  // namespace orvu
