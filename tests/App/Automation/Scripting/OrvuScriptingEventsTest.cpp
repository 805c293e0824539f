#include <gtest/gtest.h>

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <chrono>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/CalendarStore.h"
#include "ScriptingFixture.h"
#include "Support/HeldRoute.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Failure = OrvuScripting::Failure;
using Json = nlohmann::ordered_json;

class ScriptingEvents : public ScriptingTest {
protected:
    void SetUp() override {
        ScriptingTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        primary = insertCalendar("primary", "a@x", "Me");
        primary->setIsPrimary(true);
        mainContext->save();
        configure();
    }

    OrvuScripting::Environment environment() override {
        auto env = ScriptingTest::environment();
        env.openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        return env;
    }

    // Runs an operation to its end, the clock moving while the work is quiet;
    // a request the fake holds on purpose does not count as work.
    template <typename T>
    T call(QCoro::Task<T> task, bool holdRequests = false) {
        SyncDriver driver(clock, transport, repository->syncActor());
        if (holdRequests) driver.heldRequests = [this] { return transport->inFlight(); };
        return driver.run(std::move(task));
    }
    template <typename T>
    Failure failureOf(QCoro::Task<T> task) {
        try {
            call(std::move(task));
        } catch (const Failure& failure) {
            return failure;
        }
        ADD_FAILURE() << "no failure";
        return Failure::notReady();
    }

    std::shared_ptr<Event> storeEvent(const QString& id, const QString& title, Date start, Date end,
                                      std::optional<QString> description = std::nullopt) {
        Event::Init init;
        init.id = id;
        init.googleEventID = id;
        init.calendarID = QStringLiteral("primary");
        init.title = title;
        init.startDate = start;
        init.endDate = end;
        init.eventDescription = description;
        init.lastModified = clock->now();
        auto event = std::make_shared<Event>(init);
        mainContext->insert(event);
        mainContext->save();
        return event;
    }
    qint64 storedEvents() { return mainContext->fetchCount<Event>(); }
    Date at(const char* iso) const { return *Date::fromIso8601(QString::fromLatin1(iso)); }
    void refuseInserts(Reply reply) {
        google.server()
            .route("POST", FakeGoogleCalendar::kEventsPath)
            .guard([reply](const RecordedRequest&) -> std::optional<Reply> { return reply; });
    }

    std::shared_ptr<Calendar> primary;
    std::vector<QUrl> opened;
};

TEST_F(ScriptingEvents, QuickAddThatOpensTheEditorCreatesNothing) {
    std::vector<QVariantMap> posted;
    const auto token = center.addObserver(QString::fromLatin1(OrvuScripting::kOpenEventEditorWithSentence),
                                          [&](const Notification& n) { posted.push_back(n.userInfo); });
    const QString json = call(scripting->createEvent(QStringLiteral("  Lunch tomorrow 12pm \n"), false));
    EXPECT_EQ(json, QStringLiteral(R"({"added":false,"opened":true,"sentence":"Lunch tomorrow 12pm"})"));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].value(QStringLiteral("sentence")).toString(), QStringLiteral("Lunch tomorrow 12pm"));
    EXPECT_EQ(storedEvents(), 0);
    EXPECT_TRUE(google.server().requests("POST", "/calendar/v3/calendars/primary/events").empty());

    // Only blank text fails, quoting it as typed.
    const Failure blank = failureOf(scripting->createEvent(QStringLiteral("   "), false));
    EXPECT_EQ(blank, Failure::unparseable(QStringLiteral("   ")));
}

TEST_F(ScriptingEvents, QuickAddStoresTheParsedEventAndWaitsForGooglesIdentifier) {
    const Json record =
        Json::parse(call(scripting->createEvent(QStringLiteral("Lunch tomorrow 12pm"), true)).toStdString());
    EXPECT_EQ(record["added"], true);
    EXPECT_EQ(record["synced"], true);
    EXPECT_EQ(record["title"], "Lunch");
    EXPECT_EQ(record["start"], "2026-01-06T12:00:00Z");
    EXPECT_EQ(record["calendarID"], "primary");
    EXPECT_EQ(record["calendarName"], "Me");
    EXPECT_EQ(record["accountEmail"], "a@x");
    EXPECT_FALSE(record.contains("location"));
    EXPECT_FALSE(QString::fromStdString(record["id"]).startsWith(QLatin1String("orvu-temp-")));
    EXPECT_EQ(google.server().requests("POST", "/calendar/v3/calendars/primary/events").size(), 1u);
    EXPECT_EQ(storedEvents(), 1);
}

// Only a store that sends its events to Google needs the calendar's account
// connected: without one a quick add is refused before anything is stored;
// a store that commits locally (demo mode) adds the event all the same.
TEST_F(ScriptingEvents, OnlyAStoreThatSendsToGoogleNeedsTheCalendarsAccount) {
    accounts->list = {};
    EXPECT_EQ(
        failureOf(scripting->createEvent(QStringLiteral("Lunch tomorrow 12pm"), true, QStringLiteral("Me"))),
        Failure::noAccount());
    EXPECT_EQ(storedEvents(), 0);
    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());

    repository->localCommitDate = [this] { return clock->now(); };
    const Json record = Json::parse(
        call(scripting->createEvent(QStringLiteral("Lunch tomorrow 12pm"), true, QStringLiteral("Me")))
            .toStdString());
    EXPECT_EQ(record["added"], true);
    EXPECT_EQ(record["calendarName"], "Me");
    EXPECT_EQ(storedEvents(), 1);
    EXPECT_TRUE(google.server().requests().empty());
}

TEST_F(ScriptingEvents, AnInsertStillOnItsWayAnswersTheTemporaryEventUnsynced) {
    HeldRoute inserts(google.server(), "POST", FakeGoogleCalendar::kEventsPath);
    const auto started = clock->monotonicNow();
    const Json record = Json::parse(
        call(scripting->createEvent(QStringLiteral("Lunch tomorrow 12pm"), true), true).toStdString());
    EXPECT_EQ(clock->monotonicNow() - started, std::chrono::duration_cast<Clock::Duration>(10s));
    EXPECT_EQ(record["synced"], false);
    EXPECT_TRUE(QString::fromStdString(record["id"]).startsWith(QLatin1String("orvu-temp-")));
    EXPECT_EQ(inserts.held(), 1);

    // The event stays, and takes Google's identity once the insert lands.
    inserts.release();
    settleWrites();
    EXPECT_EQ(storedEvents(), 1);
    EXPECT_FALSE(mainContext->fetch<Event>().front()->id().startsWith(QLatin1String("orvu-temp-")));
}

TEST_F(ScriptingEvents, ARefusedInsertIsNotReportedAsSaved) {
    storeEvent("kept", "Dentist", at("2026-01-06T09:00:00Z"), at("2026-01-06T10:00:00Z"));
    refuseInserts(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
    const Failure failure = failureOf(scripting->createEvent(QStringLiteral("Lunch tomorrow 12pm"), true));
    EXPECT_EQ(failure.failureCase(), Failure::Case::notSaved);
    EXPECT_EQ(failure.message(), QStringLiteral("orvu could not save the event."));
    EXPECT_EQ(failure.caseName(), QStringLiteral("NotSaved"));
    // What the script was told holds: the refused event is not kept (its
    // queued insert, if a retry ever reaches Google, is deleted there as any
    // deleted unsynced event's is); the other event is untouched.
    settleWrites();
    QStringList stored;
    for (const auto& event : mainContext->fetch<Event>())
        stored.append(event->title() + (event->syncState() == SyncState::synced ? QStringLiteral(" synced")
                                        : event->syncState() == SyncState::failed
                                            ? QStringLiteral(" failed")
                                            : QStringLiteral(" pending")));
    EXPECT_EQ(stored.join(u','), QStringLiteral("Dentist synced"));
}

TEST_F(ScriptingEvents, QuickAddChoosesAWritableCalendarBeforeReading) {
    // A name no editable calendar has fails before the sentence is read.
    EXPECT_EQ(failureOf(scripting->createEvent(QStringLiteral("???"), true, QStringLiteral("Team"))),
              Failure::noWritableCalendar(QStringLiteral("Team")));
    EXPECT_EQ(failureOf(scripting->createEvent(QStringLiteral("no date here at all"), true)),
              Failure::unparseable(QStringLiteral("no date here at all")));
    EXPECT_EQ(storedEvents(), 0);

    insertCalendar("team", "b@x", "Team Planning");
    auto readOnly = insertCalendar("holidays", "a@x", "Holidays");
    readOnly->setAccessRole(QStringLiteral("reader"));
    const auto all = mainContext->fetch<Calendar>();
    EXPECT_EQ(scripting->writableCalendar(QStringLiteral("TEAM planning"), all)->googleID(), "team");
    EXPECT_EQ(scripting->writableCalendar(std::nullopt, all)->googleID(), "primary");
    accounts->list = {QStringLiteral("b@x"), QStringLiteral("a@x")};
    EXPECT_EQ(scripting->writableCalendar(std::nullopt, all)->googleID(), "team");
    accounts->list = {QStringLiteral("c@x")};  // an account with nothing editable: any editable one
    EXPECT_EQ(scripting->writableCalendar(std::nullopt, all)->googleID(), "primary");
    accounts->list = {};
    EXPECT_THROW(scripting->writableCalendar(std::nullopt, all), Failure);
    try {
        scripting->writableCalendar(std::nullopt, all);
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.failureCase(), Failure::Case::noAccount);
    }
}

TEST_F(ScriptingEvents, UpcomingEventsUseAStrictWindowAndALimit) {
    storeEvent("standup", "Standup", at("2026-01-05T09:00:00Z"), at("2026-01-05T10:00:00Z"));
    storeEvent("review", "Review", at("2026-01-05T11:00:00Z"), at("2026-01-05T12:00:00Z"),
               QStringLiteral("Join: https://meet.google.com/abc-defg-hij"));
    storeEvent("later", "Later", at("2026-01-20T11:00:00Z"), at("2026-01-20T12:00:00Z"));

    const auto ids = [&](const QString& json) {
        std::vector<std::string> out;
        for (const auto& e : Json::parse(json.toStdString())) out.push_back(e["id"]);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(
        ids(call(scripting->upcomingEvents(at("2026-01-05T09:59:00Z"), std::nullopt, std::nullopt, false))),
        (V{"standup", "review"}));
    EXPECT_EQ(
        ids(call(scripting->upcomingEvents(at("2026-01-05T10:00:00Z"), std::nullopt, std::nullopt, false))),
        (V{"review"}));
    EXPECT_EQ(ids(call(scripting->upcomingEvents(std::nullopt, std::nullopt, 0, false))), (V{"standup"}));
    EXPECT_EQ(ids(call(scripting->upcomingEvents(std::nullopt, std::nullopt, std::nullopt, true))),
              (V{"review"}));
    // Seven days from now, not from the given start.
    EXPECT_EQ(
        ids(call(scripting->upcomingEvents(at("2026-01-13T00:00:00Z"), std::nullopt, std::nullopt, false))),
        V{});
    const Json review = Json::parse(
        call(scripting->upcomingEvents(std::nullopt, std::nullopt, std::nullopt, true)).toStdString())[0];
    EXPECT_EQ(review["conferenceLink"], "https://meet.google.com/abc-defg-hij");
}

TEST_F(ScriptingEvents, JoiningOpensOnlyMeetingLinks) {
    storeEvent("meet", "Review", at("2026-01-05T11:00:00Z"), at("2026-01-05T12:00:00Z"),
               QStringLiteral("https://meet.google.com/abc-defg-hij"));
    auto local = storeEvent("file", "Sneaky", at("2026-01-05T11:00:00Z"), at("2026-01-05T12:00:00Z"));
    local->setConferenceLink(QStringLiteral("file:///etc/passwd"));
    storeEvent("none", "Plain", at("2026-01-05T11:00:00Z"), at("2026-01-05T12:00:00Z"));
    mainContext->save();

    EXPECT_EQ(call(scripting->joinConference(QStringLiteral("meet"))),
              QStringLiteral(R"({"conferenceLink":"https://meet.google.com/abc-defg-hij",)"
                             R"("handedToDesktop":true,"id":"meet","title":"Review"})"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].host(), QStringLiteral("meet.google.com"));
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("authuser"), QUrl::FullyDecoded),
              QStringLiteral("a@x"));

    EXPECT_EQ(failureOf(scripting->joinConference(QStringLiteral("file"))),
              Failure::noConference(QStringLiteral("Sneaky")));
    EXPECT_EQ(failureOf(scripting->joinConference(QStringLiteral("none"))),
              Failure::noConference(QStringLiteral("Plain")));
    EXPECT_EQ(failureOf(scripting->joinConference(QStringLiteral("MEET"))),
              Failure::eventNotFound(QStringLiteral("MEET")));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ScriptingEvents, RepliesTakeOnlyTheThreeAnswersGoogleKnows) {
    struct Case {
        std::optional<QString> given;
        const char* passed;
    };
    const Case cases[] = {
        {std::nullopt, "accepted"},
        {QStringLiteral("RsvA"), "accepted"},
        {QStringLiteral("RsvD"), "declined"},
        {QStringLiteral("RsvT"), "tentative"},
        {QStringLiteral("declined"), "declined"},
        {QStringLiteral("maybe"), "maybe"},
        {QStringLiteral("rsvt"), "rsvt"},
    };
    for (const auto& c : cases) EXPECT_EQ(OrvuScripting::responseFromCode(c.given), QLatin1String(c.passed));

    auto invite = storeEvent("invite", "Offsite", at("2026-01-06T09:00:00Z"), at("2026-01-06T10:00:00Z"));
    invite->setAttendees(
        {EventAttendee(QStringLiteral("a@x"), std::nullopt, std::nullopt, QStringLiteral("needsAction"),
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt)});
    mainContext->save();
    EXPECT_EQ(call(scripting->respond(QStringLiteral("invite"),
                                      OrvuScripting::responseFromCode(QStringLiteral("RsvT")))),
              QStringLiteral(R"({"id":"invite","response":"tentative","title":"Offsite"})"));
    settleWrites();
    const std::size_t patches =
        google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/invite").size();
    EXPECT_EQ(patches, 1u);
    const Failure maybe = failureOf(scripting->respond(QStringLiteral("invite"), QStringLiteral("maybe")));
    EXPECT_EQ(maybe, Failure::unsupportedResponse(QStringLiteral("maybe")));
    EXPECT_EQ(maybe.message(),
              QStringLiteral("orvu can answer an invitation only with \u201Caccepted\u201D, "
                             "\u201Cdeclined\u201D or \u201Ctentative\u201D, not \u201Cmaybe\u201D."));
    settleWrites();
    EXPECT_EQ(google.server().requests("PATCH", "/calendar/v3/calendars/primary/events/invite").size(),
              patches)
        << "nothing of the refused answer reached Google";
}

TEST_F(ScriptingEvents, DeletingNeedsAStoredEventAndRepeatsTheIdentifier) {
    storeEvent("gone", "Dentist", at("2026-01-06T09:00:00Z"), at("2026-01-06T10:00:00Z"));
    EXPECT_EQ(failureOf(scripting->deleteEvent(QStringLiteral("other"), false)),
              Failure::eventNotFound(QStringLiteral("other")));
    EXPECT_EQ(storedEvents(), 1);
    EXPECT_EQ(call(scripting->deleteEvent(QStringLiteral("gone"), true)),
              QStringLiteral(R"({"deleted":true,"id":"gone","title":"Dentist"})"));
    EXPECT_EQ(storedEvents(), 0);

    auto occurrence = storeEvent("occ", "Weekly", at("2026-01-06T09:00:00Z"), at("2026-01-06T10:00:00Z"));
    occurrence->setRecurringEventID(QStringLiteral("series"));
    mainContext->save();
    EXPECT_EQ(failureOf(scripting->ensureSingleEvent(QStringLiteral("occ"))),
              Failure::unsupportedRecurrence());
}

TEST_F(ScriptingEvents, TheDemoStoreListsItsSixCalendarsInOrder) {
    const auto demo = CalendarDemoFixtures::makeContainer(*clock);
    auto context = std::make_shared<ModelContext>(demo);
    auto demoStore = std::make_shared<CalendarStore>(demo, clock, m_defaults);
    auto demoRepository = std::make_shared<CalendarRepository>(
        context, demoStore, tokens, accounts, nullptr, nullptr,
        fakeGoogleEnvironment(google, clock, m_defaults, center, transport, limiter));
    OrvuScripting::Configuration configuration;
    configuration.repository = demoRepository;
    configuration.container = demo;
    scripting->configure(configuration);

    const Json calendars = Json::parse(call(scripting->listCalendars()).toStdString());
    ASSERT_EQ(calendars.size(), 6u);
    EXPECT_EQ(calendars[0]["id"], "wren-primary");
    EXPECT_EQ(calendars[0].size(), 7u);
    scripting->reset();
}

}  // namespace
}  // namespace orvu::test
