/*
 * Pins the calendar demo data against literal ids, titles, wall times and properties. The suite
 * fixture builds one container on a manual clock, fetches its events once and indexes them by id,
 * and the tests look rows up there by id or walk the whole list. Where the argument or the active
 * translator matters, tests call the fixture builders directly instead, passing the day and week
 * by hand. Times are compared as Warsaw wall-clock text, so expected values read like a calendar
 * and do not depend on the UTC offset. The shared events are read, not changed, by the tests,
 * which keeps them independent of their running order.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTranslator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"

// The demo schedule as the demo store holds it: the weekday groups from
// Tuesday to Friday, the fixed-date events of 2027 and the day loop around
// them, read back from the in-memory container with Warsaw wall-clock times.

namespace orvu {
namespace {

namespace Demo = CalendarDemoFixtures;
using EventList = std::vector<std::shared_ptr<Event>>;

// 2027-04-15 12:00 UTC: the injected "real" time, distinct from the demo anchor.
constexpr Date kClockTime = Date(829569600.0);

// Warsaw wall time as "yyyy-MM-dd HH:mm".
std::string wallTime(Date date) {
    // The fields are read through the demo calendar, so the result does not depend on the time
    // zone of the machine that runs the tests.
    const auto c = Demo::demoCalendar().components(CalendarComponent::Year | CalendarComponent::Month |
                                                       CalendarComponent::Day | CalendarComponent::Hour |
                                                       CalendarComponent::Minute,
                                                   date);
    // A missing hour or minute prints as -1 instead of 00, so it cannot pass for the midnight that
    // all-day rows are expected to have.
    return QString::asprintf("%04d-%02d-%02d %02d:%02d", c.year.value_or(0), c.month.value_or(0),
                             c.day.value_or(0), c.hour.value_or(-1), c.minute.value_or(-1))
        .toStdString();
}

// Sets no time of day, so the builders receive the bare day: aprilDay(6) yields 6 April 2027, and
// the rows built from it carry ids ending in 20270406. The result is dereferenced unchecked, so
// pass a day that exists in April.
Date aprilDay(int day) {
    DateComponents parts;
    parts.year = 2027;
    parts.month = 4;
    parts.day = day;
    return *Demo::demoCalendar().date(parts);
}

// Keeps the order of the list, so comparing the result with a literal list checks order and count
// as well as membership.
QStringList idsOf(const EventList& events) {
    QStringList ids;
    for (const auto& event : events) ids << event->id();
    return ids;
}

// An event without guest text gives an empty array, because parsing an empty string yields a null
// document whose array is empty. Text that does not parse looks the same here, so checks for an
// absent list compare attendeesJSON with nullopt directly.
QJsonArray guestsOf(const Event& event) {
    return QJsonDocument::fromJson(event.attendeesJSON().value_or(QString()).toUtf8()).array();
}

// Takes the text before the first @, which lets the tables name guests without fixing the mail
// domain. Text without an @ comes back whole.
QString localPart(const QString& address) {
    return address.section(QLatin1Char('@'), 0, 0);
}

// Lets a table cell say "no value" with nullptr. An empty string would still become a present,
// empty value, so the two cases stay distinct in a comparison.
std::optional<QString> optionalText(const char* text) {
    return text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
}

// Every "DemoContent" entry gets a marker in front; other tables are left alone.
class MarkingTranslator : public QTranslator {
public:
    // Qt calls this for each lookup while the translator is installed. The disambiguation text and
    // the plural count play no part in the result.
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        // The null string tells Qt that there is no translation here, so it goes on to the next
        // translator and finally to the source text. Going through QByteArray compares the
        // characters of the context, not its address.
        if (QByteArray(context) != "DemoContent") return {};
        return QStringLiteral("[pl] ") + QString::fromUtf8(sourceText);
    }
    // A QTranslator that has loaded no file reports itself as empty, and installTranslator returns
    // false for an empty one. Without this override the ASSERT_TRUE around the installation would
    // fail.
    bool isEmpty() const override { return false; }
};

// One demo container for the suite, built on a manual clock and read back once.
class CalendarDemoScheduleTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The in-memory defaults go in first so that
    // they are already standard while the container is built, and each later step uses the result
    // of the one before: clock, container, context, events, index.
    static void SetUpTestSuite() {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        s_clock = std::make_unique<ManualClock>(kClockTime);
        s_container = Demo::makeContainer(*s_clock);
        s_context = s_container->makeContext();
        s_events = s_context->fetch<Event>();
        // emplace keeps the first event of an id, so a duplicate would be missing from the index
        // but still present in s_events.
        for (const auto& event : s_events) s_byID.emplace(event->id(), event);
    }
    // Releases in the reverse order of the setup: the index and the list let go of the events
    // before the context goes, the context goes before its container, and the container before the
    // clock it was built with. The test defaults are withdrawn last, when nothing built under them
    // is held here any more.
    static void TearDownTestSuite() {
        s_byID.clear();
        s_events.clear();
        s_context.reset();
        s_container.reset();
        s_clock.reset();
        UserDefaults::setStandardForTesting(nullptr);
    }

    // The reference stays valid until the suite is torn down, because the index shares ownership
    // of the event. An unknown id throws, which GoogleTest by default reports as a failure of the
    // running test, and the message names the id that was looked up.
    static const Event& stored(const QString& id) {
        const auto it = s_byID.find(id);
        if (it == s_byID.end()) throw std::out_of_range("no stored event " + id.toStdString());
        return *it->second;
    }
    // For checks that a row is absent, where stored() would throw.
    static bool isStored(const QString& id) { return s_byID.count(id) != 0; }
    // The ids of the stored events of one day (by date key), in store order.
    static QStringList storedOn(const char* dateKey) {
        // The hyphen is part of the suffix, so "20270101" matches "wren-primary-wrap-20270101" at
        // the boundary before its date key. A day without rows gives an empty list.
        QStringList ids;
        for (const auto& event : s_events)
            if (event->id().endsWith(QLatin1Char('-') + QLatin1String(dateKey))) ids << event->id();
        return ids;
    }

    // Shared by all tests of the suite and filled by SetUpTestSuite. A test that changed one of
    // these objects would affect the tests that run after it.
    static inline std::unique_ptr<ManualClock> s_clock;
    static inline std::shared_ptr<ModelContainer> s_container;
    static inline std::unique_ptr<ModelContext> s_context;
    static inline EventList s_events;
    static inline std::map<QString, std::shared_ptr<Event>> s_byID;
};

// ---- The weekday groups ----

TEST_F(CalendarDemoScheduleTest, WeekdayGroupsListTheirRowsInOrderAndAlternateByWeek) {
    using Group = EventList (*)(Date, int);
    // wednesdayEvents takes no week number. This lambda captures nothing, so it converts to the
    // plain function pointer that the table stores, and the week of the Wednesday case is ignored.
    const Group wednesday = [](Date day, int) { return Demo::wednesdayEvents(day); };
    struct Case {
        const char* name;
        Group group;
        int aprilDay;
        int week;
        QStringList ids;
    };
    // The pairs show what depends on the week. Friday has six rows in week 14, ending with the
    // gym, and five in week 15. Thursday has the flight in week 15 but not in weeks 14 or 17, so
    // an odd week number alone does not bring it.
    const Case cases[] = {
        {"Tuesday",
         &Demo::tuesdayEvents,
         6,
         15,
         {"wren-primary-standup-20270406", "wren-primary-customer-call-20270406",
          "wren-primary-design-crit-20270406", "wren-fitness-walk-20270406"}},
        {"Wednesday",
         wednesday,
         7,
         15,
         {"wren-primary-working-location-20270407", "wren-primary-maker-morning-20270407",
          "wren-primary-one-on-one-20270407", "wren-projects-research-20270407",
          "wren-family-dinner-20270407"}},
        {"Thursday of week 14: no flight",
         &Demo::thursdayEvents,
         1,
         14,
         {"wren-primary-working-location-20270401", "wren-personal-coffee-20270401",
          "wren-primary-marketing-sync-20270401", "wren-projects-copy-review-20270401",
          "wren-primary-focus-build-20270401", "wren-primary-demo-20270401"}},
        {"Thursday of week 15: the flight comes last",
         &Demo::thursdayEvents,
         8,
         15,
         {"wren-primary-working-location-20270408", "wren-personal-coffee-20270408",
          "wren-primary-marketing-sync-20270408", "wren-projects-copy-review-20270408",
          "wren-primary-focus-build-20270408", "wren-primary-demo-20270408",
          "wren-personal-flight-20270408"}},
        {"Thursday of week 17: no flight",
         &Demo::thursdayEvents,
         22,
         17,
         {"wren-primary-working-location-20270422", "wren-personal-coffee-20270422",
          "wren-primary-marketing-sync-20270422", "wren-projects-copy-review-20270422",
          "wren-primary-focus-build-20270422", "wren-primary-demo-20270422"}},
        {"Friday of an even week: the gym comes last",
         &Demo::fridayEvents,
         2,
         14,
         {"wren-primary-working-location-20270402", "wren-focus-weekly-review-20270402",
          "wren-primary-all-hands-20270402", "wren-projects-content-20270402", "wren-primary-wrap-20270402",
          "wren-fitness-gym-lunch-20270402"}},
        {"Friday of an odd week: no gym",
         &Demo::fridayEvents,
         9,
         15,
         {"wren-primary-working-location-20270409", "wren-focus-weekly-review-20270409",
          "wren-primary-all-hands-20270409", "wren-projects-content-20270409", "wren-primary-wrap-20270409"}},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the case name tells which group
    // and week failed.
    for (const auto& c : cases) EXPECT_EQ(idsOf(c.group(aprilDay(c.aprilDay), c.week)), c.ids) << c.name;
}

// Checks the common fields of rows as they come back from the store. Pairs of dates cover the
// alternation: the customer call differs in title between 6 and 13 April, and the content row
// differs in both title and place between 2 and 9 April.
TEST_F(CalendarDemoScheduleTest, StoredRowsKeepTheirTitlesWallTimesColoursAndPlaces) {
    struct Row {
        const char* id;
        const char* title;
        const char* start;
        const char* end;
        const char* colour;
        const char* location;        // nullptr: none
        const char* recurrenceRule;  // nullptr: none
    };
    // Three rows carry a rule: the stand-up, the one-on-one and the weekly review. Each rule names
    // the weekday its row falls on.
    const char* tuesdays = "RRULE:FREQ=WEEKLY;BYDAY=TU";
    const char* wednesdays = "RRULE:FREQ=WEEKLY;BYDAY=WE";
    const char* fridays = "RRULE:FREQ=WEEKLY;BYDAY=FR";
    // All-day rows end at the midnight after their last day, so a one-day row on 7 April runs to
    // 2027-04-08 00:00.
    const Row rows[] = {
        // Tuesday 6 April (week 15, odd) and 13 April (week 16, even).
        {"wren-primary-standup-20270406", "Team stand-up", "2027-04-06 09:15", "2027-04-06 09:45", "10",
         nullptr, tuesdays},
        {"wren-primary-customer-call-20270406", "Customer discovery \u00b7 Raycast", "2027-04-06 10:30",
         "2027-04-06 11:15", "9", nullptr, nullptr},
        {"wren-primary-customer-call-20270413", "Customer discovery \u00b7 Linear", "2027-04-13 10:30",
         "2027-04-13 11:15", "9", nullptr, nullptr},
        {"wren-primary-design-crit-20270406", "Design crit", "2027-04-06 14:00", "2027-04-06 15:00", "9",
         "Design Studio \u00b7 2nd floor", nullptr},
        {"wren-fitness-walk-20270406", "Walk & reset", "2027-04-06 16:30", "2027-04-06 17:00", "2", nullptr,
         nullptr},
        // Wednesday 7 April.
        {"wren-primary-working-location-20270407", "Home", "2027-04-07 00:00", "2027-04-08 00:00", "7",
         nullptr, nullptr},
        {"wren-primary-maker-morning-20270407", "Maker morning", "2027-04-07 09:00", "2027-04-07 11:30", "9",
         nullptr, nullptr},
        {"wren-primary-one-on-one-20270407", "1:1 \u00b7 Wren & Tobias", "2027-04-07 12:00",
         "2027-04-07 12:45", "3", nullptr, wednesdays},
        {"wren-projects-research-20270407", "Research synthesis", "2027-04-07 14:00", "2027-04-07 15:30",
         "10", "Library \u00b7 Quiet Room 4", nullptr},
        {"wren-family-dinner-20270407", "Dinner with Tavi", "2027-04-07 19:00", "2027-04-07 21:00", "8",
         "Trattoria Vela, Lipowa 8", nullptr},
        // Thursday 1 April (the anchor's day), and the flight of 8 April.
        {"wren-primary-working-location-20270401", "Home", "2027-04-01 00:00", "2027-04-02 00:00", "7",
         nullptr, nullptr},
        {"wren-personal-coffee-20270401", "Coffee with Greta", "2027-04-01 08:45", "2027-04-01 09:30", "7",
         nullptr, nullptr},
        {"wren-primary-marketing-sync-20270401", "Design review", "2027-04-01 09:45", "2027-04-01 10:30",
         "10", nullptr, nullptr},
        {"wren-projects-copy-review-20270401", "Review launch story", "2027-04-01 11:00", "2027-04-01 12:00",
         "5", nullptr, nullptr},
        {"wren-primary-focus-build-20270401", "Focus time \u00b7 Build", "2027-04-01 13:00",
         "2027-04-01 15:00", "9", nullptr, nullptr},
        {"wren-primary-demo-20270401", "Weekly product demo", "2027-04-01 15:30", "2027-04-01 16:30", "3",
         "Atrium \u00b7 Main stage", nullptr},
        {"wren-personal-flight-20270408", "Flight VQ3907 to Krak\u00f3w", "2027-04-08 18:45",
         "2027-04-08 19:40", "10", "Warsaw City Airport \u00b7 Terminal A", nullptr},
        // Friday 2 April (week 14, even) and 9 April (week 15, odd).
        {"wren-primary-working-location-20270402", "Warsaw Office", "2027-04-02 00:00", "2027-04-03 00:00",
         "7", nullptr, nullptr},
        {"wren-focus-weekly-review-20270402", "Weekly review", "2027-04-02 09:00", "2027-04-02 09:45", "6",
         nullptr, fridays},
        {"wren-primary-all-hands-20270402", "Company all-hands", "2027-04-02 10:30", "2027-04-02 11:30", "10",
         "Town Hall", nullptr},
        {"wren-projects-content-20270402", "Record product story", "2027-04-02 13:00", "2027-04-02 14:30",
         "2", "Studio 3", nullptr},
        {"wren-projects-content-20270409", "Edit launch video", "2027-04-09 13:00", "2027-04-09 14:30", "2",
         nullptr, nullptr},
        {"wren-primary-wrap-20270402", "Inbox zero & wrap-up", "2027-04-02 15:30", "2027-04-02 16:15", "8",
         nullptr, nullptr},
        {"wren-fitness-gym-lunch-20270402", "Gym", "2027-04-02 12:00", "2027-04-02 13:00", "11", nullptr,
         nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const Event& e = stored(QString::fromUtf8(row.id));
        EXPECT_EQ(e.googleEventID(), e.id());
        // The first two parts of an id name its calendar: "wren-fitness-walk-20270406" belongs to
        // "wren-fitness". Renaming either side alone breaks this.
        EXPECT_EQ(e.calendarID(), e.id().section(QLatin1Char('-'), 0, 1));
        EXPECT_EQ(e.title(), QString::fromUtf8(row.title));
        EXPECT_EQ(wallTime(e.startDate()), row.start);
        EXPECT_EQ(wallTime(e.endDate()), row.end);
        // In this table the working-location rows are the all-day ones, so the expectation comes
        // from the id instead of a column.
        EXPECT_EQ(e.isAllDay(), e.id().contains(QStringLiteral("-working-location-")));
        EXPECT_EQ(e.colorID(), QString::fromUtf8(row.colour));
        EXPECT_EQ(e.location(), optionalText(row.location));
        EXPECT_EQ(e.recurrenceRule(), optionalText(row.recurrenceRule));
        // Even a row with a recurrence rule stands alone: each date is stored as its own event and
        // refers to no parent.
        EXPECT_EQ(e.recurringEventID(), std::nullopt);
        EXPECT_EQ(e.timeZone(), QStringLiteral("Europe/Warsaw"));
        EXPECT_EQ(e.syncState(), SyncState::synced);
        // The rows are stamped with the fixed anchor, not with the injected clock, so a different
        // clock time would not alter them.
        EXPECT_EQ(e.lastModified(), Demo::demoAnchor());
    }
}

TEST_F(CalendarDemoScheduleTest, MeetingsCarryTheirServiceLinkOrganiserAndGuests) {
    using Guests = std::vector<std::pair<QString, QString>>;  // local part, response
    // Guests are listed in stored order with their response, and the links are full literals, so a
    // change in the way a link is formed shows up here.
    struct Case {
        const char* id;
        const char* service;
        const char* link;
        const char* organizer;
        Guests guests;
    };
    const Case cases[] = {
        {"wren-primary-standup-20270406",
         "Google Meet",
         "https://meet.google.com/sta-ndup-406",
         "tobias",
         {{"wren", "accepted"}, {"tobias", "accepted"}, {"ines", "accepted"}}},
        {"wren-primary-customer-call-20270406",
         "Zoom",
         "https://zoom.us/j/81069732610",
         "wren",
         {{"wren", "accepted"}, {"caspar", "accepted"}}},
        {"wren-primary-design-crit-20270406",
         "Zoom",
         "https://zoom.us/j/82262831360",
         "tobias",
         {{"wren", "accepted"}, {"tobias", "accepted"}, {"ines", "accepted"}}},
        {"wren-primary-one-on-one-20270407",
         "Microsoft Teams",
         "https://teams.microsoft.com/l/meetup-join/demo-one-on-one-20270407",
         "tobias",
         {{"wren", "accepted"}, {"tobias", "accepted"}}},
        {"wren-primary-marketing-sync-20270401",
         "Google Meet",
         "https://meet.google.com/mar-keti-401",
         "ines",
         {{"wren", "accepted"}, {"ines", "accepted"}}},
        {"wren-primary-demo-20270401",
         "Microsoft Teams",
         "https://teams.microsoft.com/l/meetup-join/demo-demo-20270401",
         "tobias",
         {{"wren", "accepted"}, {"tobias", "accepted"}, {"ines", "accepted"}, {"caspar", "tentative"}}},
        {"wren-primary-pending-invite-20270401",
         "Zoom",
         "https://zoom.us/j/32690837443",
         "bastian",
         {{"wren", "needsAction"}, {"bastian", "accepted"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Event& e = stored(QString::fromUtf8(c.id));
        EXPECT_EQ(e.conferenceName(), QString::fromUtf8(c.service));
        EXPECT_EQ(e.conferenceLink(), QString::fromUtf8(c.link));
        // ASSERT because the address is dereferenced below. A missing organiser ends the whole
        // test, including the cases still to come.
        ASSERT_TRUE(e.organizerEmail());
        EXPECT_EQ(localPart(*e.organizerEmail()), QString::fromUtf8(c.organizer));
        Guests guests;
        for (const auto& value : guestsOf(e)) {
            const QJsonObject guest = value.toObject();
            guests.emplace_back(localPart(guest[QStringLiteral("email")].toString()),
                                guest[QStringLiteral("responseStatus")].toString());
            // Checked in both directions: the flag must be set for the guest whose full address is
            // the organiser's and clear for the others. The full address is used here, although
            // the table compares the part before the @.
            EXPECT_EQ(guest[QStringLiteral("isOrganizer")].toBool(),
                      guest[QStringLiteral("email")].toString() == *e.organizerEmail());
        }
        // Vector equality covers the number and order of guests as well as each name and response.
        EXPECT_EQ(guests, c.guests);
    }
    // The customer call is the demo user's own; the invitation is not.
    EXPECT_EQ(stored("wren-primary-customer-call-20270406").organizerEmail(), Demo::workEmail());
    EXPECT_EQ(stored("wren-primary-pending-invite-20270401").colorID(), QStringLiteral("9"));
    // Index 3 is the fourth guest, the one the table above lists as tentative; this guest must
    // also be marked optional.
    const QJsonObject caspar = guestsOf(stored("wren-primary-demo-20270401"))[3].toObject();
    EXPECT_TRUE(caspar[QStringLiteral("optional")].toBool());

    const Event& allHands = stored("wren-primary-all-hands-20270402");
    // The double hyphen is expected. As in "sta-ndup-406", the name is cut into three and four
    // characters, so "all-hands" gives "all" and "-han", followed by 402 for 2 April.
    EXPECT_EQ(allHands.conferenceLink(), QStringLiteral("https://meet.google.com/all--han-402"));
    // Compares the serialised text, so the stored list must match the fixture list in order and in
    // every written field, not just in length.
    EXPECT_EQ(allHands.attendeesJSON(), Event::attendeesJSONText(Demo::allHandsAttendees()));
    EXPECT_EQ(guestsOf(allHands).size(), 22);
    EXPECT_EQ(localPart(*allHands.organizerEmail()), QStringLiteral("tobias"));
}

// Contrasts Wednesday 7 April, a home day, with Friday 2 April, an office day.
TEST_F(CalendarDemoScheduleTest, WorkingLocationNamesTheOfficeOnlyOnOfficeDays) {
    const Event& home = stored("wren-primary-working-location-20270407");
    const Event& office = stored("wren-primary-working-location-20270402");
    for (const Event* e : {&home, &office}) {
        EXPECT_EQ(e->eventType(), QStringLiteral("workingLocation"));
        // The property is optional, so comparing with true demands that it is both set and true.
        // Testing the optional itself would also accept a stored false.
        EXPECT_EQ(e->googleStatusPropertiesHydrated(), true);
        EXPECT_EQ(e->workingLocationCustomLabel(), std::nullopt);
        EXPECT_EQ(e->workingLocationOfficeFloorSectionID(), std::nullopt);
    }
    EXPECT_EQ(home.workingLocationType(), QStringLiteral("homeOffice"));
    // On a home day the office details must be absent, which an empty string would not satisfy.
    EXPECT_EQ(home.workingLocationOfficeBuildingID(), std::nullopt);
    EXPECT_EQ(home.workingLocationOfficeFloorID(), std::nullopt);
    EXPECT_EQ(home.workingLocationOfficeDeskID(), std::nullopt);
    EXPECT_EQ(home.workingLocationOfficeLabel(), std::nullopt);
    EXPECT_EQ(office.workingLocationType(), QStringLiteral("officeLocation"));
    EXPECT_EQ(office.workingLocationOfficeBuildingID(), QStringLiteral("warsaw-hq"));
    EXPECT_EQ(office.workingLocationOfficeFloorID(), QStringLiteral("2"));
    EXPECT_EQ(office.workingLocationOfficeDeskID(), QStringLiteral("2.18"));
    EXPECT_EQ(office.workingLocationOfficeLabel(), QStringLiteral("Warsaw Office"));
}

// Takes one block from a Wednesday and one from a Thursday, so that both weekday groups are held
// to the same settings.
TEST_F(CalendarDemoScheduleTest, FocusBlocksDeclineOnlyNewConflictsAndMuteChat) {
    for (const char* id : {"wren-primary-maker-morning-20270407", "wren-primary-focus-build-20270401"}) {
        SCOPED_TRACE(id);
        const Event& e = stored(QString::fromUtf8(id));
        EXPECT_EQ(e.eventType(), QStringLiteral("focusTime"));
        EXPECT_EQ(e.focusTimeAutoDeclineMode(), QStringLiteral("declineOnlyNewConflictingInvitations"));
        EXPECT_EQ(e.focusTimeChatStatus(), QStringLiteral("doNotDisturb"));
        EXPECT_EQ(e.focusTimeDeclineMessage(), QStringLiteral("I'm protecting this time for focused work."));
        EXPECT_EQ(e.googleStatusPropertiesHydrated(), true);
    }
}

// Each of these properties belongs to one kind of row; every other stored
// event leaves it unset.
TEST_F(CalendarDemoScheduleTest, RowSpecificPropertiesAppearOnlyOnTheirRows) {
    for (const auto& e : s_events) {
        SCOPED_TRACE(e->id().toStdString());
        const QString id = e->id();
        // Comparing has_value() with the id test checks two things at once: matching rows must
        // have the property, and all others must lack it. The loop covers every stored event, so a
        // new row that sets one of these properties fails until its id is allowed here.
        EXPECT_EQ(e->transparency().has_value(), id.startsWith(QStringLiteral("wren-personal-coffee-")));
        EXPECT_EQ(e->visibility().has_value(), id.startsWith(QStringLiteral("wren-fitness-gym-lunch-")));
        // Compares the full id, since the dentist row is expected on this one date; the rows above
        // match by prefix and so on any date.
        EXPECT_EQ(e->reminderMinutesJSON().has_value(),
                  id == QStringLiteral("wren-personal-dentist-20270402"));
        const bool flight = id.startsWith(QStringLiteral("wren-personal-flight-"));
        EXPECT_EQ(e->sourceTitle().has_value(), flight);
        EXPECT_EQ(e->sourceURL().has_value(), flight);
        // Applies to the flights of every date in the store, whereas the exact values of the other
        // properties are checked below on one sample row each.
        if (flight) {
            EXPECT_EQ(e->eventType(), QStringLiteral("fromGmail"));
            EXPECT_EQ(e->sourceTitle(), QStringLiteral("Vistula Airways"));
            EXPECT_TRUE(e->sourceURL()->startsWith(QStringLiteral("https://")));
            EXPECT_EQ(e->attendeesJSON(), std::nullopt);
            EXPECT_EQ(e->conferenceLink(), std::nullopt);
        }
    }
    EXPECT_EQ(stored("wren-personal-coffee-20270401").transparency(), QStringLiteral("transparent"));
    EXPECT_EQ(stored("wren-fitness-gym-lunch-20270402").visibility(), QStringLiteral("private"));
    EXPECT_EQ(stored("wren-personal-dentist-20270402").reminderMinutesJSON(), QStringLiteral("[30]"));
    // The walk serves as the plain row: it has neither guests nor a meeting service.
    const Event& walk = stored("wren-fitness-walk-20270406");
    EXPECT_EQ(walk.attendeesJSON(), std::nullopt);
    EXPECT_EQ(walk.conferenceName(), std::nullopt);
}

// The demo left its ordinary events without a type, and so without Cut,
// Copy and Duplicate, which want the type "default" that Google gives such
// events: every ordinary row has it, the special kinds keep theirs, and
// only the travel block, which the app makes itself, has none.
TEST_F(CalendarDemoScheduleTest, OrdinaryRowsAreOfTheDefaultTypeAndTheSpecialKindsKeepTheirs) {
    // Four ordinary rows, among them the all-day offsite, stand against four special kinds, so
    // being all-day is not what decides the type.
    const struct {
        const char* id;
        const char* type;
    } rows[] = {
        {"wren-primary-standup-20270406", "default"},
        {"wren-primary-marketing-sync-20270401", "default"},
        {"wren-fitness-walk-20270406", "default"},
        {"wren-primary-offsite-20270412", "default"},
        {"wren-primary-focus-build-20270401", "focusTime"},
        {"wren-primary-working-location-20270401", "workingLocation"},
        {"wren-primary-out-of-office-20270419", "outOfOffice"},
        {"wren-family-birthday-lotte-20270402", "birthday"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const Event& e = stored(QString::fromLatin1(row.id));
        EXPECT_EQ(e.eventType(), QString::fromLatin1(row.type));
        // row.type is a plain character pointer, so comparing it with the literal directly would
        // compare addresses. The string view compares the text.
        const bool ordinary = std::string_view(row.type) == "default";
        EXPECT_EQ(e.canCut(), ordinary);
        EXPECT_EQ(e.canCopyAsDefault(), ordinary);
        EXPECT_EQ(e.canDuplicate(), ordinary);
    }
    // A closed list: an event of a further type fails the loop below until the type is added here.
    const QStringList kinds{"default",         "focusTime", "outOfOffice",
                            "workingLocation", "birthday",  "fromGmail"};
    for (const auto& e : s_events) {
        SCOPED_TRACE(e->id().toStdString());
        // Has to come before the ASSERT below, which would otherwise stop the test at a travel
        // block, since that has no type.
        if (e->isTravelBlock()) {
            EXPECT_EQ(e->eventType(), std::nullopt);
            continue;
        }
        // Guards the dereference on the next line.
        ASSERT_TRUE(e->eventType().has_value());
        EXPECT_TRUE(kinds.contains(*e->eventType()));
    }
}

// Calls the builders directly, because the shared container was filled in the suite setup, before
// this translator was installed.
TEST_F(CalendarDemoScheduleTest, TranslationReachesTitlesAndPlacesButNotNamesOrKeys) {
    MarkingTranslator translator;
    // Installation needs a running QCoreApplication and fails without one, which would make every
    // later comparison meaningless.
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const EventList tuesday = Demo::tuesdayEvents(aprilDay(6), 15);
    const EventList wednesday = Demo::wednesdayEvents(aprilDay(7));
    // Week 15 matters: it adds the flight as the seventh row, which index 6 reads below.
    const EventList thursday = Demo::thursdayEvents(aprilDay(8), 15);
    const auto office = Demo::makeWorkingLocation(aprilDay(2), false);
    const EventList fixed = Demo::fixedDateEvents();
    // Removed before the checks, so a failing one cannot leave the marker active for other tests.
    // The events keep their marked texts, as these were looked up when the builders ran.
    QCoreApplication::removeTranslator(&translator);

    // The indexes follow the order pinned by the first test: the customer call is second on
    // Tuesday, research and dinner are fourth and fifth on Wednesday.
    EXPECT_EQ(tuesday[1]->title(), QStringLiteral("[pl] Customer discovery \u00b7 Raycast"));
    EXPECT_EQ(tuesday[1]->conferenceName(), QStringLiteral("Zoom"));
    EXPECT_EQ(wednesday[3]->location(), QStringLiteral("[pl] Library \u00b7 Quiet Room 4"));
    EXPECT_EQ(wednesday[4]->location(), QStringLiteral("Trattoria Vela, Lipowa 8"));  // a real address, kept
    EXPECT_EQ(thursday[6]->title(), QStringLiteral("[pl] Flight VQ3907 to Krak\u00f3w"));
    EXPECT_EQ(thursday[6]->sourceTitle(), QStringLiteral("Vistula Airways"));
    EXPECT_EQ(office->title(), QStringLiteral("[pl] Warsaw Office"));
    EXPECT_EQ(office->workingLocationOfficeLabel(), QStringLiteral("[pl] Warsaw Office"));
    EXPECT_EQ(office->workingLocationOfficeBuildingID(), QStringLiteral("warsaw-hq"));
    EXPECT_EQ(fixed[0]->title(), QStringLiteral("[pl] Lotte's birthday"));
    EXPECT_EQ(fixed[0]->birthdayContact(), QStringLiteral("people/demo-lotte"));
    // The right-hand side is built again without the translator. Equal lists show that no id is
    // made from a translated text, so lookups by id work in any language.
    EXPECT_EQ(idsOf(tuesday), idsOf(Demo::tuesdayEvents(aprilDay(6), 15)));
    EXPECT_EQ(idsOf(fixed), idsOf(Demo::fixedDateEvents()));
}

// ---- Fixed-date events of 2027 ----

TEST_F(CalendarDemoScheduleTest, FixedDateEventsFallOnTheirDaysInOrder) {
    // The order is that of the builder, not of the calendar: 2 April comes before 26 March. The
    // translation test relies on the first entry being the birthday of 2 April.
    EXPECT_EQ(idsOf(Demo::fixedDateEvents()),
              (QStringList{"wren-family-birthday-lotte-20270402", "wren-family-birthday-milan-20270326",
                           "wren-family-birthday-freya-20270514", "wren-primary-offsite-20270412",
                           "wren-primary-out-of-office-20270419", "wren-primary-out-of-office-day-20270330",
                           "wren-personal-dentist-20270402", "wren-primary-pending-invite-20270401"}));
    struct Row {
        const char* id;
        const char* title;
        const char* start;
        const char* end;
        const char* colour;
        const char* eventType;
        const char* location;  // nullptr: none
    };
    // Multi-day rows also end at an exclusive midnight: the offsite covers 12 to 14 April and ends
    // at 2027-04-15 00:00, and the absence from 19 April covers five days.
    const Row rows[] = {
        {"wren-family-birthday-milan-20270326", "Milan's birthday", "2027-03-26 00:00", "2027-03-27 00:00",
         "4", "birthday", nullptr},
        {"wren-family-birthday-lotte-20270402", "Lotte's birthday", "2027-04-02 00:00", "2027-04-03 00:00",
         "4", "birthday", nullptr},
        {"wren-family-birthday-freya-20270514", "Freya's birthday", "2027-05-14 00:00", "2027-05-15 00:00",
         "4", "birthday", nullptr},
        {"wren-primary-offsite-20270412", "Team offsite \u00b7 Copenhagen", "2027-04-12 00:00",
         "2027-04-15 00:00", "9", "default", "Copenhagen, Denmark"},
        {"wren-primary-out-of-office-20270419", "Out of office \u00b7 Lisbon", "2027-04-19 00:00",
         "2027-04-24 00:00", "5", "outOfOffice", nullptr},
        {"wren-primary-out-of-office-day-20270330", "Out of office", "2027-03-30 00:00", "2027-03-31 00:00",
         "10", "outOfOffice", nullptr},
        {"wren-personal-dentist-20270402", "Dentist appointment", "2027-04-02 16:30", "2027-04-02 17:30", "2",
         "default", "Smilewell Clinic, Sadowa 7, Warsaw"},
        {"wren-primary-pending-invite-20270401", "Partner roadmap review", "2027-04-01 12:00",
         "2027-04-01 13:00", "9", "default", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const Event& e = stored(QString::fromUtf8(row.id));
        EXPECT_EQ(e.title(), QString::fromUtf8(row.title));
        EXPECT_EQ(wallTime(e.startDate()), row.start);
        EXPECT_EQ(wallTime(e.endDate()), row.end);
        // All-day is derived from the expected start: the dentist at 16:30 and the invitation at
        // 12:00 are timed, and the rows starting at 00:00 are all-day.
        EXPECT_EQ(e.isAllDay(), std::string(row.start).ends_with("00:00"));
        EXPECT_EQ(e.colorID(), QString::fromUtf8(row.colour));
        EXPECT_EQ(e.eventType(), optionalText(row.eventType));
        EXPECT_EQ(e.location(), optionalText(row.location));
        EXPECT_EQ(e.lastModified(), Demo::demoAnchor());
    }

    const Event& milan = stored("wren-family-birthday-milan-20270326");
    EXPECT_EQ(milan.birthdayContact(), QStringLiteral("people/demo-milan"));
    EXPECT_EQ(milan.birthdayType(), QStringLiteral("birthday"));
    EXPECT_EQ(milan.birthdayCustomTypeName(), std::nullopt);
    // A birthday leaves this unset, unlike the working-location, focus and out-of-office rows,
    // where it must be true.
    EXPECT_EQ(milan.googleStatusPropertiesHydrated(), std::nullopt);

    const Event& lisbon = stored("wren-primary-out-of-office-20270419");
    const Event& dayOff = stored("wren-primary-out-of-office-day-20270330");
    for (const Event* absence : {&lisbon, &dayOff}) {
        EXPECT_EQ(absence->outOfOfficeAutoDeclineMode(), QStringLiteral("declineAllConflictingInvitations"));
        EXPECT_EQ(absence->googleStatusPropertiesHydrated(), true);
    }
    EXPECT_EQ(lisbon.outOfOfficeDeclineMessage(), QStringLiteral("I'm away and will reply when I'm back."));
    // The one-day absence declines conflicts just like the long one but carries no message.
    EXPECT_EQ(dayOff.outOfOfficeDeclineMessage(), std::nullopt);
}

// ---- The schedule around the anchor and across the range ----

TEST_F(CalendarDemoScheduleTest, OnlyTheAnchorMondayHasATravelBlockAndOddMondaysOverlapTheUpdates) {
    // Collects every travel block in the store, so the comparison below fails on a second block as
    // well as on a missing one.
    QStringList travel;
    for (const auto& e : s_events)
        if (e->id().startsWith(QLatin1String(Event::kTravelIDPrefix))) travel << e->id();
    EXPECT_EQ(travel, QStringList{"orvu-travel-wren-personal-lunch-20270329"});
    // The id is the travel prefix followed by the id of the lunch it leads to, and the block
    // repeats that event's location.
    const Event& block = stored("orvu-travel-wren-personal-lunch-20270329");
    EXPECT_EQ(wallTime(block.startDate()), "2027-03-29 11:45");
    EXPECT_EQ(wallTime(block.endDate()), "2027-03-29 12:30");
    EXPECT_EQ(block.location(), stored("wren-personal-lunch-20270329").location());
    // Unlike the fixture rows, the block is stamped with the injected clock. kClockTime has to
    // differ from the anchor for this to tell the two apart.
    EXPECT_EQ(block.lastModified(), kClockTime);

    const Event& review = stored("wren-primary-brand-review-20270405");
    const Event& updates = stored("wren-primary-project-updates-20270405");
    EXPECT_EQ(review.title(), QStringLiteral("Brand review"));
    EXPECT_EQ(wallTime(review.startDate()), "2027-04-05 16:30");
    EXPECT_EQ(wallTime(review.endDate()), "2027-04-05 17:15");
    EXPECT_EQ(wallTime(updates.startDate()), "2027-04-05 16:30");
    EXPECT_EQ(wallTime(updates.endDate()), "2027-04-05 17:00");
    // Two events overlap when each starts before the other ends: 16:30 is before 17:00, and 16:30
    // is before 17:15.
    EXPECT_LT(review.startDate(), updates.endDate());
    EXPECT_LT(updates.startDate(), review.endDate());
    // 29 March is the Monday of week 14, an even week, so it has no brand review.
    EXPECT_FALSE(isStored(QStringLiteral("wren-primary-brand-review-20270329")));
}

TEST_F(CalendarDemoScheduleTest, RangeOpensWithTheFridayGroupOfWeekFiftyFourAndASaturdayRun) {
    // The six rows of the even-week Friday group come first, in the order of the first test,
    // followed by the inbox, approvals and project updates.
    EXPECT_EQ(storedOn("20270101"),
              (QStringList{"wren-primary-working-location-20270101", "wren-focus-weekly-review-20270101",
                           "wren-primary-all-hands-20270101", "wren-projects-content-20270101",
                           "wren-primary-wrap-20270101", "wren-fitness-gym-lunch-20270101",
                           "wren-primary-inbox-20270101", "wren-primary-approvals-20270101",
                           "wren-primary-project-updates-20270101"}));
    // This title and the gym row above are both marks of an even week; an odd week would have the
    // other title and no gym.
    EXPECT_EQ(stored("wren-projects-content-20270101").title(), QStringLiteral("Record product story"));
    EXPECT_EQ(storedOn("20270102"), QStringList{"wren-fitness-weekend-run-20270102"});
    EXPECT_EQ(wallTime(stored("wren-fitness-weekend-run-20270102").startDate()), "2027-01-02 09:00");
}

// The change to summer time on 28 March moves the UTC instant of a row, never
// its Warsaw wall-clock time or its length: every timed row matches the same
// row a week earlier, and every all-day row runs from midnight to midnight.
TEST_F(CalendarDemoScheduleTest, RowsKeepWarsawWallTimesAcrossTheSpringChange) {
    // Both rows start at 08:00 in Warsaw. That is 07:00 UTC on 26 March at UTC+1 and 06:00 UTC on
    // 29 March at UTC+2.
    EXPECT_EQ(stored("wren-primary-inbox-20270326").startDate().iso8601(), "2027-03-26T07:00:00Z");
    EXPECT_EQ(stored("wren-primary-inbox-20270329").startDate().iso8601(), "2027-03-29T06:00:00Z");
    EXPECT_EQ(wallTime(stored("wren-personal-coffee-20270325").startDate()), "2027-03-25 08:45");
    EXPECT_EQ(wallTime(stored("wren-personal-coffee-20270401").startDate()), "2027-04-01 08:45");

    const GregorianCalendar calendar = Demo::demoCalendar();
    for (const auto& e : s_events) {
        SCOPED_TRACE(e->id().toStdString());
        const std::string start = wallTime(e->startDate());
        // All-day rows are kept out of the length comparison, because a midnight-to-midnight day
        // is not always 24 hours long: 28 March has 23.
        if (e->isAllDay()) {
            // Position 11 of "yyyy-MM-dd HH:mm" is where the hour begins, so this leaves just the
            // time.
            EXPECT_EQ(start.substr(11), "00:00");
            EXPECT_EQ(wallTime(e->endDate()).substr(11), "00:00");
            continue;
        }
        const QString series = e->id().chopped(8);  // the id without its date key
        // Steps back by calendar days, not by 168 hours, which would land an hour off across the
        // change. For the coffee of 1 April at 08:45 this gives 25 March at 08:45, so the id
        // looked up is "wren-personal-coffee-20270325".
        const Date weekBefore = *calendar.adding(CalendarComponent::Day, -7, e->startDate());
        const auto earlier = s_byID.find(series + Demo::dateKey(weekBefore));
        // Rows without a counterpart seven days earlier have nothing to compare with, such as
        // those of the first week, the gym of alternate Fridays or a single appointment.
        if (earlier == s_byID.end()) continue;
        EXPECT_EQ(wallTime(earlier->second->startDate()).substr(11), start.substr(11));
        // Compares elapsed seconds, so a row whose end shifted while its start stayed would be
        // caught: the coffee lasts 2700 seconds in both weeks.
        EXPECT_EQ(earlier->second->endDate().secondsSince(earlier->second->startDate()),
                  e->endDate().secondsSince(e->startDate()));
    }
}

}  // namespace
}  // namespace orvu
