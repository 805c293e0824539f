/*
 * Checks which edits an event permits, from the bare permission rule up to whole events. The first
 * test feeds EventEditAccess directly, the second shows how an Event builds that value from its
 * organizer address, guests and flags. The later tests cover fixed timing, organizer matching with
 * aliases, and abilities that depend on the event type. Tables run one fresh object per row and
 * print the row name on failure, while the organizer test changes a single event step by step, so
 * its order matters.
 */
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "tests/OrvuCore/Event/EventTestSupport.h"

namespace orvu {
namespace {

using event_test::baseInit;
using event_test::guest;

// Adds nothing to the shared fixture, whose m_defaults is the settings store that the alias test
// writes to.
class EventAccessTest : public event_test::EventRulesTest {};

TEST_F(EventAccessTest, DetailsRuleTruthTable) {
    struct Case {
        const char* name;
        std::optional<bool> guestsCanModify;
        std::optional<QString> organizer;
        bool selfOrganizer;
        std::optional<QString> account;
        std::optional<QString> role;
        bool expected;
    };
    const std::optional<QString> other = QString("boss@x.com");
    // The role is tested first and by exact spelling: "reader" and "Owner" fail even where guests
    // may modify. A writer then passes when there is no organizer, or when the organizer equals
    // the account or the calendar ID in any letter case. A self organizer entry helps an owner but
    // not a writer, and guestsCanModify lets a writer edit somebody else's event.
    const Case cases[] = {
        {"no role", true, std::nullopt, false, QString("me@x.com"), std::nullopt, false},
        {"reader", true, std::nullopt, false, QString("me@x.com"), QString("reader"), false},
        {"Owner capitalised", true, std::nullopt, false, QString("me@x.com"), QString("Owner"), false},
        {"writer, no organizer", std::nullopt, std::nullopt, false, std::nullopt, QString("writer"), true},
        {"writer, blank organizer trimmed", std::nullopt, QString(""), false, std::nullopt, QString("writer"),
         true},
        {"writer organizes in other case", std::nullopt, QString("Me@X.com"), false, QString("me@x.com"),
         QString("writer"), true},
        {"account absent", std::nullopt, QString("me@x.com"), false, std::nullopt, QString("writer"), false},
        {"organizer is the calendar", std::nullopt, QString("CAL"), false, std::nullopt, QString("writer"),
         true},
        {"owner with self organizer entry", std::nullopt, other, true, QString("me@x.com"), QString("owner"),
         true},
        {"writer with self organizer entry", std::nullopt, other, true, QString("me@x.com"),
         QString("writer"), false},
        {"guests may modify", true, other, false, QString("me@x.com"), QString("writer"), true},
        {"owner, someone else's event", false, other, false, QString("me@x.com"), QString("owner"), false},
    };
    for (const auto& c : cases) {
        // The calendar ID is "cal" in every row, which is why the organizer "CAL" counts as the
        // calendar itself.
        const EventEditAccess access{c.guestsCanModify, c.organizer, "cal", c.selfOrganizer};
        EXPECT_EQ(access.canEditDetails(c.account, c.role), c.expected) << c.name;
    }
}

TEST_F(EventAccessTest, EditAccessReadsTrimmedOrganizerOrFirstOrganizerGuest) {
    // No organizer address is set yet, so the first guest flagged as organizer supplies it, with
    // its leading blank kept. The third guest is both organizer and self, which alone turns on
    // hasSelfOrganizerAttendee although another guest gave the address.
    Event event(baseInit());
    ASSERT_TRUE(event.setAttendees({guest(" first@x.com", std::nullopt, true),
                                    guest("second@x.com", std::nullopt, true),
                                    guest("me@x.com", std::nullopt, true, true)}));
    EventEditAccess access = event.editAccess();
    EXPECT_EQ(access.organizer, " first@x.com");
    EXPECT_TRUE(access.hasSelfOrganizerAttendee);
    EXPECT_EQ(access.calendarID, "cal");

    // An explicit address takes precedence over the organizer guests and, unlike theirs, loses
    // surrounding blanks and line breaks.
    event.setOrganizerEmail(QString("  boss@x.com\n"));
    event.setGuestsCanModify(true);
    access = event.editAccess();
    EXPECT_EQ(access.organizer, "boss@x.com");
    EXPECT_EQ(access, (EventEditAccess{true, QString("boss@x.com"), "cal", true}));
    // Equal values must hash alike, or lookups in a QHash or QSet would miss them.
    EXPECT_EQ(qHash(access), qHash(EventEditAccess{true, QString("boss@x.com"), "cal", true}));
    // An unset guestsCanModify is a different value from true, so equality has to compare the
    // optional itself.
    EXPECT_NE(access, (EventEditAccess{std::nullopt, QString("boss@x.com"), "cal", true}));
}

TEST_F(EventAccessTest, TimingIsFixedForGmailAndContactBirthdays) {
    struct Case {
        const char* name;
        std::optional<QString> type;
        std::optional<QString> contact;
        std::optional<QString> birthdayType;
        bool readOnly;
        const char* message;
    };
    // A birthday is fixed when it names a contact or has the type "self"; a blank contact with
    // "self" is still fixed, while "anniversary" without a contact stays editable.
    const Case cases[] = {
        {"gmail", QString("fromGmail"), std::nullopt, std::nullopt, true,
         "This event's time is managed by Gmail."},
        {"contact birthday", QString("birthday"), QString("people/c1"), std::nullopt, true,
         "This birthday's date is managed by Google Contacts."},
        {"own birthday", QString("birthday"), QString("  "), QString("self"), true,
         "This birthday's date is managed by Google Contacts."},
        {"other birthday", QString("birthday"), std::nullopt, QString("anniversary"), false,
         "You don't have permission to edit this event."},
        {"untyped birthday title", std::nullopt, std::nullopt, std::nullopt, false,
         "You don't have permission to edit this event."},
    };
    for (const auto& c : cases) {
        auto init = baseInit();
        // Every row carries this title, so the untyped row proves that the title alone does not
        // make an event a birthday.
        init.title = "Birthday";
        init.eventType = c.type;
        init.birthdayContact = c.contact;
        init.birthdayType = c.birthdayType;
        const Event event(init);
        EXPECT_EQ(event.hasReadOnlyTiming(), c.readOnly) << c.name;
        // The owner role rules out a refusal for lack of rights, leaving the timing rule as the
        // one thing that can deny the edit.
        EXPECT_EQ(event.canEditTiming(QString("me@x.com"), QString("owner")), !c.readOnly) << c.name;
        EXPECT_EQ(event.timingChangeDenied(), c.readOnly) << c.name;  // no calendar record
        // The message is available for editable rows too, where it falls back to the general
        // permission text.
        EXPECT_EQ(event.timingFailureMessage(), c.message) << c.name;
    }
}

TEST_F(EventAccessTest, OrganizerTestAndGuestEditCalendar) {
    // Aliases must be stored before the organizer checks, which receive only the account address.
    AccountAliasStore::setAliases({"alias@other.com"}, "me@x.com", *m_defaults);
    Event event(baseInit("cal__g1"));
    event.setGoogleEventID("g1");
    ASSERT_TRUE(event.setAttendees({guest("boss@x.com", std::nullopt, true)}));
    EXPECT_TRUE(event.isOrganizedBy("me@x.com"));  // no organizer address
    event.setOrganizerEmail(QString("Alias@Other.com"));
    EXPECT_TRUE(event.isOrganizedBy("me@x.com"));
    event.setOrganizerEmail(QString("Cal"));
    EXPECT_TRUE(event.isOrganizedBy("me@x.com"));

    event.setOrganizerEmail(QString("  Boss@X.com "));
    EXPECT_FALSE(event.isOrganizedBy("me@x.com"));
    EXPECT_FALSE(event.guestEditOrganizerCalendarID("me@x.com").has_value());  // guests may not modify
    event.setGuestsCanModify(true);
    EXPECT_EQ(event.guestEditOrganizerCalendarID("me@x.com"), "Boss@X.com");
    event.setEventType(QString("focusTime"));
    EXPECT_FALSE(event.guestEditOrganizerCalendarID("me@x.com").has_value());
    // Restoring an ordinary type leaves the temporary Google ID as the sole reason for the next
    // refusal.
    event.setEventType(QString("default"));
    event.setGoogleEventID(Event::makeTemporaryGoogleID());
    EXPECT_FALSE(event.guestEditOrganizerCalendarID("me@x.com").has_value());
}

TEST_F(EventAccessTest, CapabilitiesFollowTheEventType) {
    struct Case {
        std::optional<QString> type;
        bool move, copy, conference, primary;
    };
    // An absent type is not the same as "default": it can be moved but neither copied nor given an
    // automatically managed conference. Type names are case-sensitive, so "Default" gets no
    // ability at all.
    const Case cases[] = {
        {std::nullopt, true, false, false, false},
        {QString("default"), true, true, true, false},
        {QString("fromGmail"), false, true, false, false},
        {QString("birthday"), false, false, false, false},
        {QString("focusTime"), false, false, false, true},
        {QString("outOfOffice"), false, false, false, true},
        {QString("workingLocation"), false, false, false, true},
        {QString("Default"), false, false, false, false},
    };
    for (const auto& c : cases) {
        auto init = baseInit();
        init.eventType = c.type;
        const Event event(init);
        const std::string name = c.type.value_or("absent").toStdString();
        EXPECT_EQ(event.canMoveBetweenCalendars(), c.move) << name;
        EXPECT_EQ(event.canCopyAsDefault(), c.copy) << name;
        // Duplicating shares the copy column, so for these types the two answers must agree.
        EXPECT_EQ(event.canDuplicate(), c.copy) << name;
        EXPECT_EQ(event.canAutoManageExternalConference(), c.conference) << name;
        EXPECT_EQ(event.requiresEditablePrimaryCalendar(), c.primary) << name;
    }
}

}  // namespace
}  // namespace orvu
