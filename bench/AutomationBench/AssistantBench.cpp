// The assistant's event search and update against the same work done plainly:
//   build/release/bench/AutomationBench --benchmark_filter='SearchEvent|UpdateEvent'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//   BM_SearchEventEntities/n          the 30 earliest events whose title holds
//                                     "meeting 777" (letter case folded) out of
//                                     n stored events, as entities
//   BM_SearchEventEntitiesBaseline/n  the same rows read with SQLiteCpp alone
//                                     (LIKE over the titles, sorted, limited);
//                                     the search should stay within 2 times it
//   BM_UpdateEventIntent              one title change through the update intent
//                                     (look-up, checks, one updateEvent)
//   BM_UpdateEventIntentBaseline      the same change made by calling
//                                     CalendarRepository::updateEvent directly;
//                                     the intent should stay within 1.5 times it
// Both updates run against the fake Google on 127.0.0.1; its answers are
// taken outside the timed part.
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <qcoro/qcorotask.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/AccountRateLimiter.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/EventSnapshot.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "bench/Support/FixedTokens.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventQuery.h"
#include "orvu_Calendar/Automation/Assistant/AssistantUpdateEventIntent.h"

namespace orvu {
namespace {

const Date kStart = *Date::fromIso8601(QStringLiteral("2026-03-02T10:00:00Z"));
constexpr const char* kSearchText = "meeting 777";

// `count` hour-long events "Meeting N" of one calendar, one every 40
// minutes from kStart, in a store file of a temp dir; made once per process.
struct SearchStore {
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<ModelContainer> container;
};

SearchStore& searchStore(int count) {
    static std::unique_ptr<SearchStore> made;
    if (made) return *made;
    made = std::make_unique<SearchStore>();
    made->path = made->dir.filePath(QStringLiteral("search.store"));
    made->container = ModelContainer::open(StoreConfiguration::file(made->path), OrvuSchemaV8::schema(),
                                           OrvuMigrationPlan::plan());
    ModelContext context(made->container);
    auto calendar = std::make_shared<Calendar>(QStringLiteral("cal__a@x"), QStringLiteral("cal"),
                                               QStringLiteral("Work"), QStringLiteral("#336699"), true, true,
                                               QStringLiteral("owner"), 0, QStringLiteral("a@x"));
    context.insert(calendar);
    for (int i = 0; i < count; ++i) {
        Event::Init init;
        init.id = QStringLiteral("cal__e%1").arg(i);
        init.googleEventID = QStringLiteral("e%1").arg(i);
        init.calendarID = QStringLiteral("cal");
        init.title = QStringLiteral("Meeting %1").arg(count - i);  // later rows start earlier among matches
        init.startDate = kStart.addingSeconds(2400.0 * i);
        init.endDate = init.startDate.addingSeconds(3600);
        auto event = std::make_shared<Event>(init);
        event->setCalendar(calendar);
        context.insert(event);
    }
    context.save();
    made->container->copyLogIntoFile();
    return *made;
}

void BM_SearchEventEntities(benchmark::State& state) {
    SearchStore& store = searchStore(static_cast<int>(state.range(0)));
    qint64 found = 0;
    for (auto _ : state) {
        ModelContext context(store.container);
        const auto entities =
            AssistantEventQuery::entitiesMatching(QString::fromLatin1(kSearchText), context);
        found = entities.size();
        benchmark::DoNotOptimize(entities);
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_SearchEventEntities)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SearchEventEntitiesBaseline(benchmark::State& state) {
    SearchStore& store = searchStore(static_cast<int>(state.range(0)));
    qint64 found = 0;
    for (auto _ : state) {
        SQLite::Database db(store.path.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement query(
            db,
            "SELECT e.id, e.title, e.startDate, e.endDate, e.isAllDay, e.location, "
            "e.eventDescription, e.conferenceLink, e.calendarID, c.id, c.name FROM Event e "
            "LEFT JOIN Calendar c ON c._pk = e.calendar WHERE e.title LIKE ? "
            "ORDER BY e.startDate LIMIT 30");
        query.bind(1, std::string("%") + kSearchText + "%");
        struct Row {
            QString id, title, location, note, link, calendarID, calendarRowID, calendarName;
            double start, end;
            bool allDay;
        };
        std::vector<Row> rows;
        while (query.executeStep()) {
            rows.push_back({QString::fromUtf8(query.getColumn(0).getText()),
                            QString::fromUtf8(query.getColumn(1).getText()),
                            QString::fromUtf8(query.getColumn(5).getText()),
                            QString::fromUtf8(query.getColumn(6).getText()),
                            QString::fromUtf8(query.getColumn(7).getText()),
                            QString::fromUtf8(query.getColumn(8).getText()),
                            QString::fromUtf8(query.getColumn(9).getText()),
                            QString::fromUtf8(query.getColumn(10).getText()), query.getColumn(2).getDouble(),
                            query.getColumn(3).getDouble(), query.getColumn(4).getInt() != 0});
        }
        found = qint64(rows.size());
        benchmark::DoNotOptimize(rows);
    }
    state.counters["found"] = double(found);
}
BENCHMARK(BM_SearchEventEntitiesBaseline)->Arg(100000)->Unit(benchmark::kMillisecond);

class OneAccount : public AccountProvider {
public:
    QStringList accounts() const override { return {QStringLiteral("a@x")}; }
};

// A real store and repository with one event "e1" of a@x's "primary",
// stored and on the fake Google; sends go to the fake, whose answers are
// taken between the timed parts.
class UpdateStore {
public:
    UpdateStore() {
        UserDefaults::setStandardForTesting(defaults);
        container =
            ModelContainer::open(StoreConfiguration::file(dir.filePath(QStringLiteral("update.store"))),
                                 OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        mainContext = std::make_shared<ModelContext>(container);
        CalendarRepository::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notificationCenter = &center;
        environment.session = makeNetworkTransport(nullptr, clock);
        environment.calendarService = {clock, std::make_shared<AccountRateLimiter>(1e9, 1e9, clock),
                                       google.origin(), defaults, true};
        repository = std::make_unique<CalendarRepository>(
            mainContext, std::make_shared<CalendarStore>(container, clock, defaults),
            std::make_shared<bench::FixedTokens>(), std::make_shared<OneAccount>(), nullptr, nullptr,
            environment);
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        calendar = std::make_shared<Calendar>(Calendar::compoundID("primary", "a@x"), "primary", "Me",
                                              "#3366FF", true, true, "owner", 0, "a@x");
        mainContext->insert(calendar);
        const Date start = clock->now().addingSeconds(86400);
        calendars.putEvent("primary",
                           {{"id", "e1"},
                            {"summary", "Lunch"},
                            {"start", {{"dateTime", test::FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", test::FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
        Event::Init init;
        init.id = Event::compoundID("primary", "e1");
        init.googleEventID = QStringLiteral("e1");
        init.calendarID = QStringLiteral("primary");
        init.title = QStringLiteral("Lunch");
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        init.eventType = QStringLiteral("default");
        event = std::make_shared<Event>(init);
        event->setCalendar(calendar);
        mainContext->insert(event);
        mainContext->save();
    }
    ~UpdateStore() {
        drain();
        repository.reset();
        mainContext.reset();
        container.reset();
        UserDefaults::setStandardForTesting(nullptr);
    }

    void drain() {
        while (repository && repository->backgroundWritesInFlight() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::processEvents();
    }

    // The update needs no scripting layer of its own (only its event look-up).
    AssistantEventIntentEnvironment environment() {
        return {
            repository.get(), nullptr, clock,
            GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Berlin")), QStringLiteral("en_GB"))};
    }

    QTemporaryDir dir;
    std::shared_ptr<Clock> clock = makeSystemClock();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    test::FakeGoogle google;
    test::FakeGoogleCalendar calendars{google};
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> mainContext;
    std::unique_ptr<CalendarRepository> repository;
    std::shared_ptr<Calendar> calendar;
    std::shared_ptr<Event> event;
};

QString titleOfRound(int round) {
    return round % 2 ? QStringLiteral("Team lunch") : QStringLiteral("Lunch");
}

void BM_UpdateEventIntent(benchmark::State& state) {
    UpdateStore store;
    int round = 0;
    for (auto _ : state) {
        AssistantUpdateEventIntent::Request request;
        request.eventID = store.event->id();
        request.title = titleOfRound(++round);
        const auto entity = QCoro::waitFor(
            AssistantUpdateEventIntent::perform(std::move(request), false, store.environment()));
        benchmark::DoNotOptimize(entity);
        state.PauseTiming();
        store.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpdateEventIntent)->Unit(benchmark::kMillisecond);

void BM_UpdateEventIntentBaseline(benchmark::State& state) {
    UpdateStore store;
    int round = 0;
    for (auto _ : state) {
        const EventSnapshot previous = EventSnapshot::capture(*store.event);
        store.event->setTitle(titleOfRound(++round));
        store.repository->updateEvent(store.event, QStringLiteral("none"), previous);
        state.PauseTiming();
        store.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpdateEventIntentBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
