/*
 * Checks what an event shows to the user: title and icon, all-day display, reminders, colour,
 * creator label, reply state and whether it is visible at all. Most tests build an event from
 * baseInit(), change the few fields a rule depends on and compare the derived answer. Reply
 * answers also depend on the account addresses passed in and on aliases kept in the fixture's
 * m_defaults. The last test holds OwnReplies, made once for a set of accounts, to the same answers
 * as the event's own methods.
 */
#include "OrvuCore/Event/EventTypeVisibilityRules.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "tests/OrvuCore/Event/EventTestSupport.h"

namespace orvu {
namespace {

using event_test::baseInit;
using event_test::guest;

// Adds nothing to the base fixture; it gives these tests their own suite name along with the
// base's set-up and m_defaults.
class EventPresentationTest : public event_test::EventRulesTest {};

TEST_F(EventPresentationTest, TitlesAndSymbolsFollowTypeAndPlace) {
    struct Case {
        const char* name;
        std::optional<QString> type;
        QString title;
        std::optional<QString> place;
        std::optional<QString> customLabel;
        QString expectedTitle;
        std::optional<QString> expectedIcon;
    };
    // A placeholder title is recognised after trimming and without regard to case, so " (no TITLE)
    // " gives way to the type's own name, "Busy" or "Focus Time". A custom location with a blank
    // label shows "Working location" and ignores the title "Cafe", while without a place type the
    // trimmed title is used. The birthday icon also appears when the type is absent and the title
    // alone tells.
    const Case cases[] = {
        {"placeholder default", QString("default"), " (no TITLE) ", std::nullopt, std::nullopt, "Busy",
         std::nullopt},
        {"placeholder focus", QString("focusTime"), "(No title)", std::nullopt, std::nullopt, "Focus Time",
         QString("moon.fill")},
        {"focus with title", QString("focusTime"), "Write", std::nullopt, std::nullopt, "Write",
         QString("moon.fill")},
        {"office without label", QString("workingLocation"), "  ", QString("officeLocation"), std::nullopt,
         "Office", QString("building.2.fill")},
        {"custom with blank label", QString("workingLocation"), "Cafe", QString("customLocation"),
         QString("  "), "Working location", QString("mappin.and.ellipse")},
        {"place type absent", QString("workingLocation"), " Lab ", std::nullopt, std::nullopt, "Lab",
         QString("location.fill")},
        {"birthday by title", std::nullopt, "Ann's birthday", std::nullopt, std::nullopt, "Ann's birthday",
         QString("gift.fill")},
        {"gmail", QString("fromGmail"), "Flight", std::nullopt, std::nullopt, "Flight", std::nullopt},
    };
    for (const auto& c : cases) {
        auto init = baseInit();
        init.eventType = c.type;
        init.title = c.title;
        init.workingLocationType = c.place;
        init.workingLocationCustomLabel = c.customLabel;
        const Event event(init);
        EXPECT_EQ(event.displayTitle(), c.expectedTitle) << c.name;
        EXPECT_EQ(event.titleIcon(), c.expectedIcon) << c.name;
        // The combined label must agree with the two separate answers, as callers may use either.
        EXPECT_EQ(event.titleLabel(), (EventTitleLabel{c.expectedIcon, c.expectedTitle})) << c.name;
    }
}

TEST_F(EventPresentationTest, OutOfOfficeMidnightToMidnightInItsZoneIsAllDay) {
    // The device zone differs from the event's on purpose. Midnight on 2 March in Warsaw is 08:00
    // in Tokyo, so a check made in the device zone would fail the first case.
    TimeZone::setCurrentForTesting(TimeZone::named("Asia/Tokyo"));
    const GregorianCalendar warsaw(*TimeZone::named("Europe/Warsaw"));
    DateComponents day;
    day.year = 2026;
    day.month = 3;
    day.day = 2;
    const Date midnight = *warsaw.date(day);
    struct Case {
        const char* name;
        double endOffsetHours;
        bool expected;
    };
    // From midnight, 48 hours end at midnight on 4 March and count as all-day; 41 hours end at
    // 17:00 on 3 March and do not. An empty span starts and ends at midnight but is still not
    // all-day.
    for (const Case c :
         {Case{"two days", 48, true}, Case{"ends 17:00", 41, false}, Case{"empty", 0, false}}) {
        auto init = baseInit();
        init.eventType = "outOfOffice";
        init.timeZone = "Europe/Warsaw";
        init.startDate = midnight;
        init.endDate = midnight.addingSeconds(c.endOffsetHours * 3600);
        EXPECT_EQ(Event(init).presentsAsAllDay(), c.expected) << c.name;
    }
    // Removes the zone override, which is set through a static function and does not go away with
    // the fixture object.
    TimeZone::setCurrentForTesting(std::nullopt);
}

TEST_F(EventPresentationTest, AllDayBirthdayCoversOnlyItsFirstDay) {
    // In UTC each day has exactly 86,400 seconds, so the day numbers below can be multiplied out
    // directly.
    TimeZone::setCurrentForTesting(TimeZone::named("UTC"));
    auto init = baseInit();
    init.eventType = "birthday";
    init.isAllDay = true;
    // The stored span covers three days, 9000 up to 9003. As a birthday it ends at 9001, one day
    // after its start; as a default event the same dates keep their end at 9003.
    init.startDate = Date(86'400 * 9000);
    init.endDate = Date(86'400 * 9003);
    EXPECT_EQ(Event(init).calendarSpanEndDate(), Date(86'400 * 9001));
    init.eventType = "default";
    EXPECT_EQ(Event(init).calendarSpanEndDate(), Date(86'400 * 9003));
    TimeZone::setCurrentForTesting(std::nullopt);
}

TEST_F(EventPresentationTest, RemindersColoursAndTravelBlocks) {
    Event event(baseInit());
    // Order and the repeated 30 survive: the list is stored as given, neither sorted nor reduced.
    event.setReminderMinutes(QList<int>{30, 10, 30});
    EXPECT_EQ(event.reminderMinutesJSON(), "[30,10,30]");
    // An empty list reads back as an empty list, which is distinct from the absent value that
    // unreadable text gives below. A fraction such as 1.5 makes the text unreadable as minutes.
    event.setReminderMinutes(QList<int>{});
    EXPECT_EQ(event.reminderMinutes(), QList<int>{});
    for (const char* bad : {"nope", "[1.5]", ""}) {
        event.setReminderMinutesJSON(QString(bad));
        EXPECT_FALSE(event.reminderMinutes().has_value()) << bad;
    }

    event.setColorID(QString(""));
    EXPECT_FALSE(event.eventColor().has_value());
    event.setColorID(QString("7"));
    EXPECT_EQ(event.eventColor(), GoogleEventColor(GoogleEventColor::peacock).color());
    // An unknown id still yields a colour, with alpha 0, whereas an empty id yields none. Code
    // that tests only for presence would paint an invisible colour.
    for (const char* unknown : {"0", "12", "x"}) {
        event.setColorID(QString(unknown));
        EXPECT_EQ(event.eventColor()->alpha(), 0) << unknown;
    }

    EXPECT_EQ(Event::travelBlockID("cal__a_b"), "orvu-travel-cal__a_b");
    EXPECT_FALSE(event.isTravelBlock());
    // Having a source id is what marks a travel block, even when that id is empty text.
    event.setTravelSourceEventID(QString(""));
    EXPECT_TRUE(event.isTravelBlock());
}

TEST_F(EventPresentationTest, CreatedByNameSkipsTheUserAndCalendarAddresses) {
    Event event(baseInit());
    // The creator is the user, so the label falls to the organizer. Its display name is blank, so
    // the address is shown, trimmed but with its capitals kept.
    event.setCreatorEmail(QString("me@x.com"));
    event.setOrganizerEmail(QString(" Boss@X.com "));
    event.setOrganizerDisplayName(QString("  "));
    EXPECT_EQ(event.createdByLabel({"me@x.com"}), "Boss@X.com");
    // Own addresses are matched without regard to case, so the organizer is now skipped as well
    // and no name is left.
    event.setOrganizerEmail(QString("ME@x.com"));
    EXPECT_FALSE(event.createdByLabel({"me@x.com"}).has_value());
    // A group calendar address is not a person, so it is passed over even though it has a display
    // name.
    event.setCreatorEmail(QString("team@group.calendar.google.com"));
    event.setCreatorDisplayName(QString("Team"));
    EXPECT_FALSE(event.createdByLabel({"me@x.com"}).has_value());
}

TEST_F(EventPresentationTest, ReplyStateAndVisibility) {
    AccountAliasStore::setAliases({"alias@other.com"}, "me@x.com", *m_defaults);
    Event event(baseInit());
    // The user has accepted under one address and not answered under the alias. The open reply
    // wins: the event is pending, and the alias matches despite its capital A.
    ASSERT_TRUE(
        event.setAttendees({guest("boss@x.com", std::nullopt, true), guest("me@x.com", QString("accepted")),
                            guest("Alias@other.com", QString("needsAction"))}));
    EXPECT_TRUE(event.isPendingInvitation({"me@x.com"}));
    EXPECT_FALSE(event.isDeclinedByCurrentUser({"me@x.com"}));
    EXPECT_EQ(event.rsvpInfo({"me@x.com"})->icon, "person.fill.questionmark");
    // With pending invitations turned off the event is hidden for its invitee. With no account
    // addresses, nobody's reply is the user's own, so it stays visible.
    EXPECT_FALSE(EventTypeVisibilityRules::includes(event, true, false, {"me@x.com"}));
    EXPECT_TRUE(EventTypeVisibilityRules::includes(event, true, false, {}));
    // The text "NO" for declined events does not hide this one, which is pending and not declined.
    // Setting showPendingInvitations to false does.
    m_defaults->set("showDeclinedEvents", QString("NO"));
    EXPECT_TRUE(EventTypeVisibilityRules::includes(event, *m_defaults, {"me@x.com"}));
    m_defaults->set("showPendingInvitations", false);
    EXPECT_FALSE(EventTypeVisibilityRules::includes(event, *m_defaults, {"me@x.com"}));

    ASSERT_TRUE(event.setAttendees(
        {guest("boss@x.com", std::nullopt, true), guest("me@x.com", QString("declined"))}));
    EXPECT_EQ(event.rsvpInfo({"me@x.com"}), (EventRSVPInfo{"person.fill.xmark", "red"}));
    ASSERT_TRUE(event.setAttendees(
        {guest("boss@x.com", std::nullopt, true), guest("me@x.com", QString("accepted"))}));
    EXPECT_EQ(event.rsvpInfo({"me@x.com"}), (EventRSVPInfo{"person.fill.checkmark", "green"}));
    ASSERT_TRUE(event.setAttendees({guest("other@x.com", QString("declined"), std::nullopt, true)}));
    EXPECT_FALSE(event.isDeclinedByCurrentUser({"me@x.com"}));  // self flag needs an owned calendar
    EXPECT_EQ(event.rsvpInfo({"me@x.com"})->icon, "person.fill.questionmark");

    // The type is matched by exact case: "Birthday" is not the known type and so is not filtered,
    // while "birthday" is.
    EXPECT_TRUE(EventTypeVisibilityRules::includes(QString("Birthday"), false));
    EXPECT_FALSE(EventTypeVisibilityRules::includes(QString("birthday"), false));
    // The task link is also matched by exact case, so the same address in capitals is not taken
    // for a mirror.
    event.setEventDescription(QString("See https://tasks.google.com/task/abc"));
    EXPECT_TRUE(EventTypeVisibilityRules::isGoogleTaskMirror(event));
    event.setEventDescription(QString("See https://TASKS.GOOGLE.COM/TASK/abc"));
    EXPECT_FALSE(EventTypeVisibilityRules::isGoogleTaskMirror(event));
}

TEST_F(EventPresentationTest, OwnRepliesOfManyEventsAnswerAsEachEventsOwnTests) {
    AccountAliasStore::setAliases({"alias@other.com"}, "me@x.com", *m_defaults);
    const QStringList accounts{"me@x.com", "second@y.com"};
    const OwnReplies replies(accounts);
    auto owned = std::make_shared<Calendar>("cal__me@x.com", "cal", "Cal", "#123456", true, false, "owner", 0,
                                            "me@x.com");
    struct Case {
        const char* rule;
        QList<Event::Attendee> guests;
        bool ownedCalendar = false;
    };
    // Each case names the rule it exercises and carries no expected values, because the event's
    // own methods supply them. The self flag appears twice, on a calendar that is not owned and on
    // an owned one, since ownership decides whether it counts.
    const Case cases[] = {
        {"no guests", {}},
        {"own address pending", {guest("me@x.com", QString("needsAction"))}},
        {"alias in other case declined", {guest("ALIAS@other.com", QString("declined"))}},
        {"second account pending, first declined",
         {guest("me@x.com", QString("declined")), guest("second@y.com", QString("needsAction"))}},
        {"someone else's replies",
         {guest("boss@x.com", QString("needsAction")), guest("b@x.com", QString("declined"))}},
        {"own entry without a reply", {guest("me@x.com")}},
        {"self flag on a calendar not owned", {guest("cal@group", QString("declined"), std::nullopt, true)}},
        {"self flag on an owned calendar",
         {guest("cal@group", QString("needsAction"), std::nullopt, true)},
         true},
        {"a stranger's pending before own pending",
         {guest("boss@x.com", QString("needsAction")), guest("alias@other.com", QString("needsAction"))}},
    };
    for (const Case& c : cases) {
        Event event(baseInit());
        if (c.ownedCalendar) event.setCalendar(owned);
        ASSERT_TRUE(event.setAttendees(c.guests)) << c.rule;
        const OwnReplies::Of of = replies.of(event);
        EXPECT_EQ(of.pending, event.isPendingInvitation(accounts)) << c.rule;
        EXPECT_EQ(of.declined, event.isDeclinedByCurrentUser(accounts)) << c.rule;
        // The guests already read give the same answers.
        const OwnReplies::Of read = replies.of(event, event.attendees());
        EXPECT_EQ(read.pending, of.pending) << c.rule;
        EXPECT_EQ(read.declined, of.declined) << c.rule;
    }
    // Pending and declined do not exclude each other: the user declined under the main address
    // while the alias is still unanswered, so both are true. Callers must not treat one as the
    // opposite of the other.
    Event mixed(baseInit());
    ASSERT_TRUE(mixed.setAttendees(
        {guest("me@x.com", QString("declined")), guest("alias@other.com", QString("needsAction"))}));
    EXPECT_TRUE(replies.of(mixed).pending);
    EXPECT_TRUE(replies.of(mixed).declined);
}

}  // namespace
}  // namespace orvu
