/*
 * Checks how stored events become render data for a time window: which calendars count, which
 * events pass the filters, and how they are ordered and split over days. The fixture keeps a store
 * with four calendars; a test adds events through one context, saves, and reads through a second
 * context opened for that read. Later tests cover replacing an event in an earlier result without
 * the store, the generation that marks a result as latest, and cancellation. The last test reads a
 * demo data set from a store file and checks where working locations, travel blocks and pending
 * invitations go.
 */
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <functional>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/ViewData/CalendarEventReader.h"

namespace orvu {
namespace {

using Request = CalendarEventReader::Request;
using Result = CalendarEventReader::Result;

QStringList ids(const std::vector<CalendarRenderEvent>& events) {
    QStringList result;
    for (const auto& event : events) result.push_back(event.id);
    return result;
}

// Events of calendars A (shown), B (visible, events switched off), C
// (hidden) and D (shown) in the week of 29 March 2027 (UTC days).
class CalendarEventReaderTest : public ::testing::Test {
protected:
    CalendarEventReaderTest() {
        addCalendar("A", true, true);
        addCalendar("B", true, false);
        addCalendar("C", false, true);
        addCalendar("D", true, true);
        context->save();
    }

    // The row's ID is built from googleID and account together, so the same googleID can be added
    // again for a second account without the two rows sharing an ID.
    void addCalendar(const char* googleID, bool isVisible, bool showEvents,
                     const char* account = "me@example.com") {
        auto calendar = std::make_shared<Calendar>(
            Calendar::compoundID(QString::fromLatin1(googleID), QString::fromLatin1(account)),
            QString::fromLatin1(googleID), QString::fromLatin1(googleID), QStringLiteral("#3366CC"),
            isVisible, false, QStringLiteral("owner"), 0, QString::fromLatin1(account));
        calendar->setShowEvents(showEvents);
        context->insert(calendar);
    }

    // The event refers to its calendar by the plain googleID, not by the compound ID. shape runs
    // before the insert, so the row is stored with its changes; without a shape the empty function
    // is skipped.
    void add(const char* id, const char* calendar, const char* start, const char* end,
             const std::function<void(Event&)>& shape = {}) {
        auto event =
            std::make_shared<Event>(test::eventInit(QString::fromLatin1(id), QString::fromLatin1(calendar),
                                                    QString::fromLatin1(id), test::at(start), test::at(end)));
        if (shape) shape(*event);
        context->insert(event);
    }

    Request request() const {
        Request r;
        r.window = {test::at("2027-03-29T00:00:00Z"), test::at("2027-04-05T00:00:00Z")};
        r.defaultCalendarID = QStringLiteral("A");
        r.timeMode = TimeDisplayMode::twentyFourHour;
        r.calendar = GregorianCalendar(*TimeZone::named(QStringLiteral("UTC")), QStringLiteral("en_GB"));
        return r;
    }

    Result read(const Request& r) {
        auto readerContext = store.container->makeContext();
        return CalendarEventReader::read(*readerContext, r, 500, {});
    }

    // Must stay above context: members are built in this order, and context is made from the
    // store's container. Destruction runs the other way, so the context goes first.
    test::RenderStore store;
    std::unique_ptr<ModelContext> context = store.container->makeContext();
};

TEST_F(CalendarEventReaderTest, NoShownCalendarGivesAnEmptyResultWithoutReadingEvents) {
    add("a", "A", "2027-04-01T09:00:00Z", "2027-04-01T10:00:00Z");
    add("d", "D", "2027-04-01T09:00:00Z", "2027-04-01T10:00:00Z");
    context->save();
    Request excluded = request();
    // With A and D excluded, what remains is B, whose events are switched off, and C, which is
    // hidden. Neither counts as shown, so the count is 0 although two events lie in the window.
    excluded.excludedCalendarIDs = {QStringLiteral("A"), QStringLiteral("D")};
    const Result result = read(excluded);
    EXPECT_EQ(result.window, excluded.window);
    EXPECT_EQ(result.visibleCalendarCount, 0);
    EXPECT_EQ(result.matchingCount, 0);
    EXPECT_EQ(result.data, CalendarRenderData{});

    for (const auto& calendar : context->fetch<Calendar>()) calendar->setIsVisible(false);
    context->save();
    const Result hidden = read(request());
    EXPECT_EQ(hidden.visibleCalendarCount, 0);
    EXPECT_EQ(hidden.data, CalendarRenderData{});
}

TEST_F(CalendarEventReaderTest, OnlyShownCalendarsCountAndContributeEventsEachRowCounted) {
    add("a", "A", "2027-04-01T09:00:00Z", "2027-04-01T10:00:00Z");
    add("b", "B", "2027-04-01T09:00:00Z", "2027-04-01T10:00:00Z");
    add("c", "C", "2027-04-01T09:00:00Z", "2027-04-01T10:00:00Z");
    add("d", "D", "2027-04-01T11:00:00Z", "2027-04-01T12:00:00Z");
    // A second row with the same googleID raises the calendar count, but "d" must still come back
    // once. A lookup that paired events with calendar rows would list it twice.
    addCalendar("D", true, true, "other@example.com");
    context->save();
    const Result result = read(request());
    EXPECT_EQ(result.visibleCalendarCount, 3);  // A and D twice
    EXPECT_EQ(result.matchingCount, 2);
    EXPECT_EQ(ids(result.data.events), (QStringList{"a", "d"}));

    Request withoutD = request();
    // Exclusion goes by googleID, so one entry removes both D rows and the count falls from 3 to
    // 1.
    withoutD.excludedCalendarIDs = {QStringLiteral("D")};
    const Result fewer = read(withoutD);
    EXPECT_EQ(fewer.visibleCalendarCount, 1);
    EXPECT_EQ(ids(fewer.data.events), QStringList{"a"});
}

TEST_F(CalendarEventReaderTest, EventsOverlappingTheWindowAreReadInStartOrder) {
    // The window includes its start and leaves out its end. An event that ends exactly at 00:00 on
    // 29 March is out, as is one that starts exactly at 00:00 on 5 April.
    add("ends-at-start", "A", "2027-03-28T23:00:00Z", "2027-03-29T00:00:00Z");
    add("starts-at-end", "A", "2027-04-05T00:00:00Z", "2027-04-05T01:00:00Z");
    add("covers-all", "A", "2027-03-20T00:00:00Z", "2027-04-20T00:00:00Z",
        [](Event& e) { e.setIsAllDay(true); });
    // Added before "a-late" with the same start, so insertion order would give the wrong answer;
    // equal starts are ordered by ID.
    add("b-late", "D", "2027-04-02T09:00:00Z", "2027-04-02T10:00:00Z");
    add("a-late", "A", "2027-04-02T09:00:00Z", "2027-04-02T10:00:00Z");
    add("first", "A", "2027-03-29T00:00:00Z", "2027-03-29T00:30:00Z");
    context->save();
    const Result result = read(request());
    EXPECT_EQ(ids(result.data.events), (QStringList{"covers-all", "first", "a-late", "b-late"}));
    EXPECT_EQ(result.data.days.size(), 7u);
    for (const auto& [day, content] : result.data.days)
        EXPECT_EQ(ids(content.allDay), QStringList{"covers-all"});
}

TEST_F(CalendarEventReaderTest, EventsRunningAtTheWindowStartComeInStartThenIdOrderOverManyPages) {
    // Long events begun before the window, several with one start, among
    // earlier events that end at or before the window's start.
    add("run-10", "A", "2027-03-01T00:00:00Z", "2027-03-29T00:00:01Z");
    add("run-9", "D", "2027-03-01T00:00:00Z", "2027-05-01T00:00:00Z");
    add("run-2", "A", "2027-03-01T00:00:00Z", "2027-04-01T00:00:00Z");
    add("run-hidden", "C", "2027-03-01T00:00:00Z", "2027-04-01T00:00:00Z");
    // Starts together with the runs above but ends exactly at the window's start, so it is left
    // out, while "run-10", which ends one second later, is kept.
    add("ended-at-start", "A", "2027-03-01T00:00:00Z", "2027-03-29T00:00:00Z");
    add("run-early", "A", "2027-02-01T00:00:00Z", "2027-04-10T00:00:00Z");
    // By start time these 26 events lie between the runs of 1 March and "run-late" of 28 March.
    // With small pages, a reader that gave up at a page without a match would lose "run-late".
    for (int day = 2; day <= 27; ++day) {
        const QByteArray start =
            QStringLiteral("2027-03-%1T10:00:00Z").arg(day, 2, 10, QLatin1Char('0')).toLatin1();
        const QByteArray end =
            QStringLiteral("2027-03-%1T11:00:00Z").arg(day, 2, 10, QLatin1Char('0')).toLatin1();
        add(QStringLiteral("past-%1").arg(day).toLatin1().constData(), "A", start.constData(),
            end.constData());
    }
    add("run-late", "A", "2027-03-28T23:00:00Z", "2027-03-29T01:00:00Z");
    add("inside", "A", "2027-03-30T09:00:00Z", "2027-03-30T10:00:00Z");
    context->save();
    // "run-2", "run-9" and "run-10" share one start, and their tie is broken by the number inside
    // the ID. Comparing plain characters would put "run-10" first, since "1" sorts before "2".
    const QStringList expected{"run-early", "run-2", "run-9", "run-10", "run-late", "inside"};
    // Sizes 1 and 2 place page borders between the three events with equal starts, where a reader
    // that continued after the last start time alone would skip or repeat rows. 500 fits
    // everything in one page.
    for (const qint64 pageSize : {1, 2, 500}) {
        auto readerContext = store.container->makeContext();
        const Result result = CalendarEventReader::read(*readerContext, request(), pageSize, {});
        EXPECT_EQ(ids(result.data.events), expected) << "page size " << pageSize;
        EXPECT_EQ(result.matchingCount, 6) << "page size " << pageSize;
    }
}

TEST_F(CalendarEventReaderTest, VisibilityChoicesFilterBirthdaysDeclinedAndPendingInvitations) {
    add("birthday", "A", "2027-04-01T00:00:00Z", "2027-04-02T00:00:00Z",
        [](Event& e) { e.setEventType(QStringLiteral("birthday")); });
    // No type at all must not be taken for a birthday. In SQL a null compared with a text is
    // neither equal nor unequal, so a bare "not equal" condition would lose this event.
    add("untyped", "A", "2027-04-01T08:00:00Z", "2027-04-01T09:00:00Z",
        [](Event& e) { e.setEventType(std::nullopt); });
    auto reply = [](const char* status) {
        return [status](Event& e) {
            e.setAttendees({Event::Attendee(QStringLiteral("me@example.com"), std::nullopt, std::nullopt,
                                            QString::fromLatin1(status), false, false, false, true)});
        };
    };
    add("declined", "A", "2027-04-01T10:00:00Z", "2027-04-01T11:00:00Z", reply("declined"));
    add("pending", "A", "2027-04-01T12:00:00Z", "2027-04-01T13:00:00Z", reply("needsAction"));
    // Counted in matching but in none of the expected event lists: an event with this description
    // is dropped after the count, whichever of the choices below is made.
    add("mirror", "A", "2027-04-01T14:00:00Z", "2027-04-01T15:00:00Z",
        [](Event& e) { e.setEventDescription(QStringLiteral("https://tasks.google.com/task/abc123")); });
    context->save();

    struct Case {
        const char* name;
        bool showBirthdays;
        bool showDeclined;
        bool showPending;
        QSet<QString> accounts;
        QStringList events;
        qint64 matching;
    };
    const QSet<QString> me{QStringLiteral("me@example.com")};
    // Five events are stored. Hiding birthdays lowers matching from 5 to 4, so that filter works
    // before the count; hiding declined or pending events leaves it at 5, so those work after it.
    // With no accounts, neither reply filter removes anything, even though both are switched on.
    const Case cases[] = {
        {"everything shown", true, true, true, me, {"birthday", "untyped", "declined", "pending"}, 5},
        {"no birthdays", false, true, true, me, {"untyped", "declined", "pending"}, 4},
        {"no declined", true, false, true, me, {"birthday", "untyped", "pending"}, 5},
        {"no pending", true, true, false, me, {"birthday", "untyped", "declined"}, 5},
        {"no accounts: filters off",
         true,
         false,
         false,
         {},
         {"birthday", "untyped", "declined", "pending"},
         5},
    };
    for (const Case& c : cases) {
        Request r = request();
        r.showBirthdays = c.showBirthdays;
        r.showDeclined = c.showDeclined;
        r.showPending = c.showPending;
        r.accounts = c.accounts;
        const Result result = read(r);
        EXPECT_EQ(ids(result.data.events), c.events) << c.name;
        EXPECT_EQ(result.matchingCount, c.matching) << c.name;
    }
}

TEST_F(CalendarEventReaderTest, ReplacingAnEventRebuildsWithItsNewTimesAndKeepsWindowAndCounts) {
    add("moved", "A", "2027-04-01T09:00:00Z", "2027-04-01T10:00:00Z");
    add("other", "D", "2027-04-01T09:00:00Z", "2027-04-01T10:00:00Z");
    context->save();
    const Request r = request();
    const Result previous = read(r);

    CalendarRenderEvent preview = previous.data.events.front();
    ASSERT_EQ(preview.id, QStringLiteral("moved"));
    preview.startDate = test::at("2027-04-02T14:00:00Z");
    preview.endDate = preview.calendarSpanEndDate = test::at("2027-04-02T15:00:00Z");
    const Result replaced = CalendarEventReader::replacing(preview, previous, r, {});
    EXPECT_EQ(replaced.window, previous.window);
    EXPECT_EQ(replaced.visibleCalendarCount, previous.visibleCalendarCount);
    EXPECT_EQ(replaced.matchingCount, previous.matchingCount);
    // "moved" now starts a day after "other" but keeps its place in the event list; the
    // replacement is not sorted in again. The change shows in the days, where it leaves 1 April
    // for 2 April.
    EXPECT_EQ(ids(replaced.data.events), (QStringList{"moved", "other"}));
    EXPECT_EQ(ids(replaced.data.days.at(test::at("2027-04-02T00:00:00Z")).timed), QStringList{"moved"});
    EXPECT_EQ(ids(replaced.data.days.at(test::at("2027-04-01T00:00:00Z")).timed), QStringList{"other"});

    CalendarRenderEvent stranger = preview;
    stranger.id = QStringLiteral("not-read");
    const Result unchanged = CalendarEventReader::replacing(stranger, previous, r, {});
    EXPECT_EQ(unchanged, previous);
}

TEST_F(CalendarEventReaderTest, ReadsOnItsWorkerTellsLateResultsAndStopsWhenCancelled) {
    add("a", "A", "2027-04-01T09:00:00Z", "2027-04-01T10:00:00Z");
    context->save();
    CalendarEventReader reader(store.container);
    const Request r = request();

    // Both reads are requested before either is awaited. The older one still finishes and delivers
    // its data, but isLatest() tells the caller that it has been overtaken.
    auto first = reader.read(r, 500);
    auto second = reader.read(r, 500);
    const Result older = test::run(std::move(first));
    const Result newer = test::run(std::move(second));
    EXPECT_FALSE(reader.isLatest(older));
    EXPECT_TRUE(reader.isLatest(newer));
    Result expected = read(r);
    expected.generation = newer.generation;
    EXPECT_EQ(newer, expected);

    CalendarRenderEvent preview = newer.data.events.front();
    preview.title = QStringLiteral("Renamed");
    // A preview counts as a newer result too, so the read it was built from is no longer the
    // latest.
    const Result previewed = test::run(reader.replacingEvent(preview, newer, r));
    EXPECT_TRUE(reader.isLatest(previewed));
    EXPECT_FALSE(reader.isLatest(newer));
    EXPECT_EQ(previewed.data.events.front().title, QStringLiteral("Renamed"));

    const auto token = CancellationToken::create();
    token.cancel();
    EXPECT_THROW(test::run(reader.read(r, 500, token)), CancelledError);
    EXPECT_THROW(test::run(reader.replacingEvent(preview, newer, r, token)), CancelledError);
}

// The demo data set in a store file, read for the anchor week.
TEST(CalendarEventReaderDemoTest, TheDemoWeekPlacesLocationsTravelAndTheInvitationAsTheUserChooses) {
    test::InMemoryStandardDefaults defaults;
    QTemporaryDir dir;
    const ManualClock clock(CalendarDemoFixtures::demoAnchor());
    const auto container = CalendarDemoFixtures::makeContainer(
        clock, StoreConfiguration::file(dir.filePath(QStringLiteral("demo.store"))));
    const GregorianCalendar calendar = CalendarDemoFixtures::demoCalendar();
    // Noon UTC is still 29 March in zones from 12 hours behind to 11 hours ahead, so startOfDay
    // gives that Monday's local midnight.
    const Date monday = calendar.startOfDay(test::at("2027-03-29T12:00:00Z"));
    Request request;
    // Adds calendar days, not 7 times 24 hours, so the end stays at local midnight if the clocks
    // change within the week.
    request.window = {monday, *calendar.adding(CalendarComponent::Day, 7, monday)};
    request.accounts = {CalendarDemoFixtures::workEmail().toLower(),
                        CalendarDemoFixtures::personalEmail().toLower(),
                        CalendarDemoFixtures::familyEmail().toLower()};
    request.timeMode = TimeDisplayMode::twentyFourHour;
    request.calendar = calendar;
    auto read = [&](const Request& r) {
        auto context = container->makeContext();
        return CalendarEventReader::read(*context, r, 500, {});
    };

    const Result shown = read(request);
    ASSERT_FALSE(shown.data.events.empty());
    QStringList placedLocations;
    QStringList travel;
    for (const auto& [day, content] : shown.data.days) {
        for (const auto& event : content.locations) {
            EXPECT_TRUE(event.isWorkingLocation);
            placedLocations.push_back(event.id);
            EXPECT_FALSE(ids(content.monthEvents).contains(event.id));
            // The agenda may have no entry for a day, and at() would throw on the missing key, so
            // an empty list stands in.
            EXPECT_FALSE(ids(shown.data.agenda.count(day) ? shown.data.agenda.at(day)
                                                          : std::vector<CalendarRenderEvent>{})
                             .contains(event.id));
        }
        for (const auto& event : content.timed) {
            if (event.isTravelBlock) travel.push_back(event.id);
            EXPECT_FALSE(shown.data.hiddenIDs.contains(event.id));
            EXPECT_TRUE(content.labels.contains(event.id));
        }
        EXPECT_EQ(content.columns.size(), content.timed.size());
    }
    EXPECT_FALSE(placedLocations.isEmpty());
    // Stops the test here if the count is wrong, because the checks below call travel.front(),
    // which is undefined on an empty list.
    ASSERT_EQ(travel.size(), 1);

    Request noTravel = request;
    noTravel.showsTravel = false;
    const Result withoutTravel = read(noTravel);
    bool travelInAgenda = false;
    for (const auto& [day, content] : withoutTravel.data.days)
        EXPECT_FALSE(ids(content.timed).contains(travel.front()));
    // With travel switched off the block leaves the day's timed events but stays in the agenda. It
    // need only turn up on one day, hence the flag gathered over the loop.
    for (const auto& [day, entries] : withoutTravel.data.agenda)
        travelInAgenda |= ids(entries).contains(travel.front());
    EXPECT_TRUE(travelInAgenda);

    Request noPending = request;
    noPending.showPending = false;
    const Result answeredOnly = read(noPending);
    EXPECT_EQ(answeredOnly.matchingCount, shown.matchingCount);
    EXPECT_LT(answeredOnly.data.events.size(), shown.data.events.size());
    for (const auto& event : answeredOnly.data.events) EXPECT_TRUE(ids(shown.data.events).contains(event.id));
}

}  // namespace
}  // namespace orvu
