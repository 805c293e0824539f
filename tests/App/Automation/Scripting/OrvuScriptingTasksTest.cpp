#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <chrono>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuPersistence/ModelContext.h"
#include "ScriptingFixture.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Failure = OrvuScripting::Failure;
using Json = nlohmann::ordered_json;

class ScriptingTasks : public ScriptingTest {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        ScriptingTest::SetUp();
        configure();
    }
    void TearDown() override {
        ScriptingTest::TearDown();
        pomodoro.reset();
        log.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    OrvuScripting::Environment environment() override {
        auto env = ScriptingTest::environment();
        env.pomodoro = [this] { return pomodoro.get(); };
        env.freeBusy = std::make_shared<FreeBusyService>(
            tokens, transport, GoogleRequestTimeoutPolicy::foreground,
            GoogleRestRequester::Environment{clock, limiter, google.origin(), true});
        env.demoReferenceDate = demoDate;
        return env;
    }

    void storeList(const std::string& googleID, const QString& account, const QString& title) {
        fakeTasks.addList(googleID, title.toStdString());
        mainContext->insert(
            std::make_shared<TaskList>(QString::fromStdString(googleID), account, title, std::nullopt, true));
        mainContext->save();
    }
    template <typename T>
    T call(QCoro::Task<T> task) {
        SyncDriver driver(clock, transport, repository->syncActor());
        return driver.run(std::move(task));
    }
    template <typename T>
    std::optional<Failure> failureOf(QCoro::Task<T> task) {
        try {
            call(std::move(task));
        } catch (const Failure& failure) {
            return failure;
        }
        return std::nullopt;
    }
    PomodoroService& launchPomodoro() {
        log = std::make_unique<FocusSessionLog>(m_defaults, clock);
        PomodoroService::Environment env;
        env.clock = clock;
        env.defaults = m_defaults;
        pomodoro = std::make_unique<PomodoroService>(std::move(env), *log);
        QCoreApplication::sendPostedEvents();
        return *pomodoro;
    }
    static Json parsed(const QString& text) { return Json::parse(text.toStdString()); }
    Date at(const char* iso) const { return *Date::fromIso8601(QString::fromLatin1(iso)); }

    FakeGoogleTasks fakeTasks{google};
    FakeGoogleFreeBusy freeBusy{google};
    std::unique_ptr<FocusSessionLog> log;
    std::unique_ptr<PomodoroService> pomodoro;
    std::optional<Date> demoDate;
};

TEST_F(ScriptingTasks, TheTaskListChoiceNeverGuesses) {
    storeList("home-a", QStringLiteral("a@x"), QStringLiteral("Home"));
    storeList("home-b", QStringLiteral("B@x"), QStringLiteral("Home"));
    storeList("work", QStringLiteral("a@x"), QStringLiteral("Work"));
    struct Case {
        const char* name;
        std::optional<QString> listName, listID, account;
        std::optional<Failure> failure;
        const char* chosen;
    };
    const QString home = QStringLiteral("Home");
    const Case cases[] = {
        {"a name two accounts share", home, {}, {}, Failure::ambiguousTaskList(home), nullptr},
        {"the name and one account in other letter case",
         QStringLiteral("home"),
         {},
         QStringLiteral("b@X"),
         {},
         "home-b"},
        {"an account alone", {}, {}, QStringLiteral("a@x"), Failure::taskListAccountRequired(), nullptr},
        {"an id without its account",
         {},
         QStringLiteral("work"),
         {},
         Failure::taskListAccountRequired(),
         nullptr},
        {"the id decides over the name", home, QStringLiteral("work"), QStringLiteral("A@X"), {}, "work"},
        {"an id in other letter case",
         {},
         QStringLiteral("WORK"),
         QStringLiteral("a@x"),
         Failure::noTaskList(QStringLiteral("WORK")),
         nullptr},
        {"an unknown name",
         QStringLiteral("Garden"),
         {},
         {},
         Failure::noTaskList(QStringLiteral("Garden")),
         nullptr},
        {"no choice: the default list", {}, {}, {}, {}, "home-a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = tasksAdded;
        if (c.failure) {
            EXPECT_EQ(failureOf(scripting->addTask(QStringLiteral("Milk"), std::nullopt, c.listName, c.listID,
                                                   c.account, std::nullopt)),
                      c.failure);
            EXPECT_EQ(tasksAdded, before);
            continue;
        }
        const Json record = parsed(call(scripting->addTask(QStringLiteral("Milk"), std::nullopt, c.listName,
                                                           c.listID, c.account, std::nullopt)));
        EXPECT_EQ(record["listID"], c.chosen);
        EXPECT_EQ(tasksAdded, before + 1);
    }
    // Nothing reached Google for the refused choices.
    EXPECT_EQ(
        fakeTasks.tasks("home-a").size() + fakeTasks.tasks("home-b").size() + fakeTasks.tasks("work").size(),
        3u);
}

TEST_F(ScriptingTasks, AnAddedTaskIsReportedAsGoogleHasIt) {
    storeList("l1", QStringLiteral("a@x"), QStringLiteral("Groceries"));
    const Json record = parsed(call(
        scripting->addTask(QStringLiteral("  Milk \n"), at("2026-03-04T00:00:00Z"),
                           QStringLiteral("Groceries"), std::nullopt, std::nullopt, QStringLiteral("   "))));
    ASSERT_EQ(fakeTasks.tasks("l1").size(), 1u);
    const auto stored = fakeTasks.tasks("l1").front();
    EXPECT_EQ(record["id"], stored["id"]);
    EXPECT_EQ(stored["title"], "Milk");
    EXPECT_FALSE(stored.contains("notes"));
    EXPECT_EQ(record["title"], "Milk");
    EXPECT_EQ(record["notes"], "");
    EXPECT_EQ(record["due"], "2026-03-04T00:00:00Z");
    EXPECT_EQ(record["listName"], "Groceries");
    EXPECT_EQ(record["accountEmail"], "a@x");

    EXPECT_EQ(failureOf(scripting->addTask(QStringLiteral(" "), std::nullopt, std::nullopt, std::nullopt,
                                           std::nullopt, std::nullopt)),
              Failure::unparseable(QStringLiteral(" ")));

    google.server()
        .route("POST", FakeGoogleTasks::kTasksPattern)
        .guard([](const RecordedRequest&) -> std::optional<Reply> {
            return FakeGoogle::googleError(403, "forbidden", "Quota exceeded");
        });
    const auto refused = failureOf(scripting->addTask(QStringLiteral("Eggs"), std::nullopt, std::nullopt,
                                                      std::nullopt, std::nullopt, std::nullopt));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->failureCase(), Failure::Case::taskNotSaved);
    EXPECT_EQ(tasksAdded, 1);

    EXPECT_EQ(call(scripting->listTaskLists()),
              QStringLiteral(R"([{"accountEmail":"a@x","id":"l1","isVisible":true,"name":"Groceries"}])"));
}

// A store that commits locally (demo mode) takes the task into itself, as
// the window's own task field does, tells the views, and asks nothing of
// Google; the demo run answered with a network error instead.
TEST_F(ScriptingTasks, AStoreThatCommitsLocallyKeepsTheTaskItselfAndAsksNoGoogle) {
    storeList("l1", QStringLiteral("a@x"), QStringLiteral("Groceries"));
    repository->localCommitDate = [this] { return clock->now(); };
    int announced = 0;
    const auto token =
        center.addObserver(QStringLiteral("orvu.tasksDidChange"), [&](const Notification&) { ++announced; });
    const std::size_t requestsBefore = google.server().requests().size();

    const Json record = parsed(call(scripting->addTask(
        QStringLiteral(" Oat milk "), at("2026-03-04T00:00:00Z"), QStringLiteral("Groceries"), std::nullopt,
        std::nullopt, QStringLiteral("the barista one"))));
    EXPECT_EQ(record["title"], "Oat milk");
    EXPECT_EQ(record["listName"], "Groceries");
    EXPECT_EQ(record["notes"], "the barista one");
    EXPECT_EQ(google.server().requests().size(), requestsBefore);
    EXPECT_TRUE(fakeTasks.tasks("l1").empty());
    EXPECT_EQ(tasksAdded, 0) << "no sync is asked for";
    EXPECT_EQ(announced, 1);

    // In the store the window reads, under the answer's id.
    ModelContext reader(m_container);
    const auto tasks = reader.fetch<TaskItem>();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks.front()->googleID(), QString::fromStdString(record["id"]));
    EXPECT_EQ(tasks.front()->title(), QStringLiteral("Oat milk"));
    EXPECT_EQ(tasks.front()->taskListGoogleID(), QStringLiteral("l1"));
    EXPECT_EQ(tasks.front()->notes(), QStringLiteral("the barista one"));
    ASSERT_TRUE(tasks.front()->due());
    EXPECT_EQ(*tasks.front()->due(), at("2026-03-04T00:00:00Z"));
}

TEST_F(ScriptingTasks, FocusStartsOnlyFromRestAndStopsAnythingButRest) {
    PomodoroService& service = launchPomodoro();
    const Json idle = scripting->focusStatus();
    EXPECT_EQ(idle["state"], "idle");
    EXPECT_EQ(idle["phase"], "focus");
    EXPECT_TRUE(idle["endsAt"].is_null());
    EXPECT_TRUE(idle["title"].is_null());
    EXPECT_EQ(idle["isBlock"], false);
    EXPECT_EQ(parsed(scripting->stopFocus())["stopped"], false);

    const Json started = parsed(scripting->startFocus(500));  // cut to the mode's 25 minutes
    EXPECT_EQ(started["started"], true);
    EXPECT_EQ(started["state"], "running");
    EXPECT_EQ(started["remainingSeconds"], 1500);
    EXPECT_EQ(started["endsAt"], OrvuScripting::isoText(clock->now().addingSeconds(1500)).toStdString());
    EXPECT_EQ(parsed(scripting->startFocus(5))["started"], false);

    clock->advance(60s);
    service.pause();
    const Json paused = parsed(scripting->startFocus(std::nullopt));
    EXPECT_EQ(paused["started"], false);
    EXPECT_EQ(paused["state"], "paused");
    EXPECT_EQ(parsed(scripting->stopFocus())["stopped"], true);
    EXPECT_EQ(scripting->focusStatus()["state"], "idle");

    const Json oneMinute = parsed(scripting->startFocus(0));
    EXPECT_EQ(oneMinute["remainingSeconds"], 60);
}

TEST_F(ScriptingTasks, FreeTimeClampsItsWindowAndCountsToday) {
    calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
    insertCalendar("primary", "a@x", "Me")->setIsPrimary(true);
    mainContext->save();
    clock->setNow(at("2026-01-05T08:00:00Z"));  // a Monday
    freeBusy.addBusy("primary", "2026-01-05T10:00:00Z", "2026-01-05T11:00:00Z");

    const auto slots = [&](OrvuScripting::FreeTimeRequest request) {
        std::vector<std::pair<std::string, std::string>> out;
        const Json reply = parsed(call(scripting->findFreeTime(request)));
        for (const auto& slot : reply["slots"]) out.emplace_back(slot["start"], slot["end"]);
        return out;
    };
    using Slots = std::vector<std::pair<std::string, std::string>>;
    // Today only, 9 to 17, around the busy hour.
    EXPECT_EQ(slots({.daysAhead = 1}), (Slots{{"2026-01-05T09:00:00Z", "2026-01-05T10:00:00Z"},
                                              {"2026-01-05T11:00:00Z", "2026-01-05T17:00:00Z"}}));
    EXPECT_EQ(slots({.daysAhead = -3}), slots({.daysAhead = 1}));
    // fromHour 30 and toHour 5 search 23 to 24.
    EXPECT_EQ(slots({.daysAhead = 1, .fromHour = 30, .toHour = 5}),
              (Slots{{"2026-01-05T23:00:00Z", "2026-01-06T00:00:00Z"}}));
    // toHour equal to fromHour gives one hour; lasting 1 asks for five minutes.
    EXPECT_EQ(slots({.lasting = 1, .daysAhead = 1, .fromHour = 10, .toHour = 10}), Slots{});
    EXPECT_EQ(slots({.lasting = 1, .daysAhead = 1, .fromHour = 9, .toHour = 9}),
              (Slots{{"2026-01-05T09:00:00Z", "2026-01-05T10:00:00Z"}}));
    // A slot longer than the day's window is never found.
    EXPECT_EQ(slots({.lasting = 600, .daysAhead = 1}), Slots{});
    // Five days by default: today and the next four.
    EXPECT_EQ(slots({}).back().second, "2026-01-09T17:00:00Z");

    // The text writes its times in the user's clock form.
    m_defaults->set(QString::fromLatin1(TimeDisplayModes::storageKey), QStringLiteral("24h"));
    const Json reply = parsed(call(scripting->findFreeTime({.daysAhead = 1, .fromHour = 30})));
    EXPECT_EQ(QString::fromStdString(reply["text"]).count(QStringLiteral("23:00")), 1);
    m_defaults->set(QString::fromLatin1(TimeDisplayModes::storageKey), QStringLiteral("12h"));
    const Json twelve = parsed(call(scripting->findFreeTime({.daysAhead = 1, .fromHour = 30})));
    EXPECT_EQ(QString::fromStdString(twelve["text"]).count(QStringLiteral("11:00\u202fPM")) +
                  QString::fromStdString(twelve["text"]).count(QStringLiteral("11:00 PM")),
              1);
}

TEST_F(ScriptingTasks, FreeTimeDaysFollowTheCalendarAcrossAClockChange) {
    const TimeZone warsaw = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
    TimeZone::setCurrentForTesting(warsaw);
    insertCalendar("primary", "a@x", "Me")->setIsPrimary(true);
    mainContext->save();
    calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
    // Friday 27 March 2026, 06:00 in Warsaw; the clocks go forward on Sunday
    // 29 March, and the weekend has no working hours.
    clock->setNow(at("2026-03-27T05:00:00Z"));
    const Json reply = parsed(call(scripting->findFreeTime({.daysAhead = 4, .fromHour = 9, .toHour = 10})));
    std::vector<std::string> starts;
    for (const auto& slot : reply["slots"]) starts.push_back(slot["start"]);
    // 09:00 of each local working day: UTC+1 before the change, UTC+2 after it.
    EXPECT_EQ(starts, (std::vector<std::string>{"2026-03-27T08:00:00Z", "2026-03-30T07:00:00Z"}));
}

class ScriptingDemoFreeTime : public ScriptingTasks {
protected:
    void SetUp() override {
        demoDate = *Date::fromIso8601(QStringLiteral("2027-04-01T07:41:00Z"));
        ScriptingTasks::SetUp();
    }
};

TEST_F(ScriptingDemoFreeTime, DaysCountFromTheDemoDateAndBusyTimeComesFromTheStore) {
    insertCalendar("primary", "a@x", "Me")->setIsPrimary(true);
    Event::Init init;
    init.id = QStringLiteral("busy");
    init.googleEventID = init.id;
    init.calendarID = QStringLiteral("primary");
    init.title = QStringLiteral("Busy");
    init.startDate = at("2027-04-01T09:00:00Z");
    init.endDate = at("2027-04-01T10:00:00Z");
    init.lastModified = clock->now();
    mainContext->insert(std::make_shared<Event>(init));
    mainContext->save();

    const Json reply = parsed(call(scripting->findFreeTime({.daysAhead = 1, .fromHour = 8, .toHour = 12})));
    std::vector<std::string> starts;
    for (const auto& slot : reply["slots"]) starts.push_back(slot["start"]);
    EXPECT_EQ(starts, (std::vector<std::string>{"2027-04-01T08:00:00Z", "2027-04-01T10:00:00Z"}));
    EXPECT_TRUE(google.server().requests("POST", "/calendar/v3/freeBusy").empty());
}

}  // namespace
}  // namespace orvu::test
