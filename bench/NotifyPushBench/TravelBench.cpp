// Travel blocks and invitation keys against plain SQLite doing the same work:
//   BM_TravelPass/30: a reschedule's travel pass over 30 events with places in
//   the next hours, each drive estimated anew from a position that moves
//   (instant directions whose time alternates, so every block is rewritten
//   and saved), against looking up the 30 blocks by id and updating them in
//   one transaction after the same estimates from the same service. The
//   invitation keys run first: the travel-time service's estimate cache
//   grows over the travel runs.
//   BM_PendingInvitationKeys/50000: the badge's pending keys in a store of
//   50,000 events (every tenth an invitation awaiting the user, a third of
//   those in series), against the same query with the guest index decoded by
//   QJsonDocument::fromJson.
//   build/release/bench/NotifyPushBench --benchmark_filter='Travel|Invitation'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QSet>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/PendingInvitationRule.h"
#include "bench/Support/SpacedEventsStore.h"
#include "orvu_Calendar/Notifications/Invitations/InvitationAlerts.h"
#include "orvu_Calendar/Notifications/Travel/TravelBlocks.h"
#include "orvu_Calendar/QuickAdd/TravelTime/TravelTimeService.h"

namespace orvu {
namespace {

// Times two jobs on the event store, each beside hand-written SQL on the same database file. Each
// pair of benchmarks takes its data from a function-local static that the first call builds and
// later calls share, so the setup stays out of the timed loops. The travel pair also shares its
// changing state: the position, the drive time and the block rows one run leaves are what the next
// one starts from. All times are counted from this fixed moment, not from the wall clock.
const Date kBase = Date::fromUnixSeconds(1'700'000'000);
const QString kAccount = QStringLiteral("me@example.com");

// ---- Pending invitation keys ----

constexpr double kInvitationSpacing = 600;

bench::SpacedEventsStore& invitationStore(int events) {
    // The first call fixes the size; a later call with another count gets the same store. The
    // pointer is never deleted, so the store stays open until the process ends.
    static bench::SpacedEventsStore* made = [events] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        const QList<EventAttendee> guests{
            EventAttendee(QStringLiteral("boss@example.com"), std::nullopt, QStringLiteral("Boss"),
                          QStringLiteral("accepted"), true, false, false, false),
            EventAttendee(kAccount, std::nullopt, std::nullopt, QStringLiteral("needsAction"), false, false,
                          false, false),
            EventAttendee(QStringLiteral("ann@example.com"), std::nullopt, QStringLiteral("Ann"),
                          QStringLiteral("needsAction"), false, false, false, false)};
        auto* store = new bench::SpacedEventsStore(
            QStringLiteral("invitations.store"), events, kInvitationSpacing, kBase, kAccount,
            [&guests](Event& event, int i) {
                // Of 50,000 events, 5,000 get the guest list. Those at multiples of 30 also get a
                // series id, which changes every 300 events: 0, 30, up to 270 share series-0, so
                // ten events collapse into one key.
                if (i % 10 != 0) return;
                event.setAttendees(guests, Event::AttendeeWrite::replaceDamagedList);
                if (i % 30 == 0) event.setRecurringEventID(QStringLiteral("series-%1").arg(i / 300));
            });
        // A quarter into the span: 600 s * 50,000 / 4 puts now 7,500,000 s, nearly 87 days, after
        // kBase.
        store->now = kBase.addingSeconds(kInvitationSpacing * events / 4);
        return store;
    }();
    return *made;
}

void BM_PendingInvitationKeysBaseline(benchmark::State& state) {
    bench::SpacedEventsStore& store = invitationStore(int(state.range(0)));
    const PendingInvitationRule rule(store.now, {}, {});
    SQLite::Database db(store.path.toStdString(), SQLite::OPEN_READONLY);
    db.exec("PRAGMA cache_size=-32768");  // as the store's connections
    const QString me = kAccount;
    size_t keys = 0;
    for (auto _ : state) {
        // Both statements are prepared inside the loop, so their compilation counts towards the
        // time; opening the connection does not.
        SQLite::Statement calendars(db,
                                    "SELECT googleID FROM \"Calendar\" WHERE isVisible AND showEvents "
                                    "ORDER BY sortOrder");
        QStringList ids;
        while (calendars.executeStep()) ids.append(QString::fromUtf8(calendars.getColumn(0).getText()));
        // The store's own statement for the same read.
        SQLite::Statement query(db,
                                "SELECT id, calendarID, startDate, endDate, recurringEventID, "
                                "needsActionAttendeeEmailsJSON FROM \"Event\" WHERE endDate > ? AND "
                                "startDate <= ? AND calendarID IN (?, ?) AND "
                                "needsActionAttendeeEmailsJSON IS NOT NULL AND "
                                "needsActionAttendeeEmailsJSON IS NOT ?");
        query.bind(1, store.now.secondsSinceReferenceDate());
        query.bind(2, rule.horizon().secondsSinceReferenceDate());
        // The statement has exactly two calendar placeholders, so the first two visible calendars
        // are searched. value() gives a default string where the list is shorter, which keeps the
        // index in range.
        query.bind(3, ids.value(0).toStdString());
        query.bind(4, ids.value(1).toStdString());
        // Lists stored as [] are dropped in SQL, before any JSON is parsed for them.
        query.bind(5, "[]");
        QSet<QString> found;
        while (query.executeStep()) {
            // Text that does not parse gives a null document, whose array() is empty, so such a
            // row counts as not mine instead of stopping the run.
            const QJsonArray waiting =
                QJsonDocument::fromJson(QByteArray(query.getColumn(5).getText())).array();
            bool mine = false;
            for (const auto& address : waiting) mine = mine || address.toString() == me;
            if (!mine) continue;
            const QString series = QString::fromUtf8(query.getColumn(4).getText());
            // A row without a series reads as empty text and is keyed by its own id. Instances of
            // one series insert the same key, and the set keeps it once.
            found.insert(series.isEmpty() ? QString::fromUtf8(query.getColumn(0).getText()) : series);
        }
        keys = size_t(found.size());
        benchmark::DoNotOptimize(ids);
        benchmark::DoNotOptimize(found);
    }
    state.counters["keys"] = double(keys);
}
BENCHMARK(BM_PendingInvitationKeysBaseline)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_PendingInvitationKeys(benchmark::State& state) {
    bench::SpacedEventsStore& store = invitationStore(int(state.range(0)));
    const PendingInvitationRule rule(store.now, {}, {});
    const OwnReplies replies({kAccount});
    size_t keys = 0;
    for (auto _ : state) {
        // A context of its own each time, as on the reader queue.
        const auto context = store.container->makeContext();
        const QSet<QString> found = InvitationAlerts::pendingInvitationKeys(*context, rule, replies);
        keys = size_t(found.size());
        benchmark::DoNotOptimize(found);
    }
    state.counters["keys"] = double(keys);
}
BENCHMARK(BM_PendingInvitationKeys)->Arg(50000)->Unit(benchmark::kMillisecond);

// ---- Travel pass ----

// A position that moves a little on every fix, so no drive comes from the
// estimate cache (the places stay in the geocoder's cache, as in steady use).
class MovingPosition : public LocationProvider {
public:
    double latitude = 52.0;
    LocationAuthorization status() const override { return LocationAuthorization::authorizedAlways; }
    bool servicesEnabled() const override { return true; }
    void requestAuthorization() override {}
    std::optional<GeoCoordinate> lastPosition() const override { return GeoCoordinate{latitude, 21.0}; }
    // The position moves before the signal goes out, so lastPosition() already agrees with the
    // coordinate a receiver is handed.
    void requestPosition() override {
        latitude += 0.02;
        Q_EMIT positionsUpdated({GeoCoordinate{latitude, 21.0}});
    }
};

// Every text is one street address; every drive takes `seconds`, at once.
class InstantMaps : public PlaceSearch, public RouteProvider {
public:
    // The benchmarks flip this between 600 and 660 ahead of each pass; firstRoute reads it when
    // called, so the new value holds for the whole pass.
    double seconds = 600;
    bool isAvailable() const override { return true; }
    QCoro::Task<QList<MapItem>> geocodeItems(QString text, CancellationToken) override {
        MapItem item;
        item.name = text;
        item.thoroughfare = text;
        item.subThoroughfare = QStringLiteral("1");
        co_return QList<MapItem>{item};
    }
    QCoro::Task<std::optional<Route>> firstRoute(GeoCoordinate, MapItem, CancellationToken) override {
        co_return Route{seconds, 5000};
    }
};

template <typename T>
T finish(QCoro::Task<T> task) {
    // Runs an event loop until the coroutine is done, which lets the plain benchmark loops call
    // asynchronous code. Events queued elsewhere on this thread may be handled meanwhile.
    return QCoro::waitFor(std::move(task));
}

// Everything one travel pass needs, kept together because the parts refer to each other: blocks is
// handed a raw pointer to service, so service has to be made first and outlive it. Declared in
// this order, members would also be destroyed in reverse, blocks before service and sources before
// context.
struct TravelWorld {
    std::unique_ptr<bench::SpacedEventsStore> store;
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<MovingPosition> position = std::make_shared<MovingPosition>();
    std::shared_ptr<InstantMaps> maps = std::make_shared<InstantMaps>();
    std::unique_ptr<TravelTimeService> service;
    std::unique_ptr<TravelBlocks> blocks;
    std::shared_ptr<ModelContext> context;
    std::vector<std::shared_ptr<Event>> sources;
    GregorianCalendar calendar{TimeZone::utc()};
};

TravelWorld& travelWorld(int events) {
    // Built once and shared by both travel benchmarks, with the event count of the first call.
    static TravelWorld* made = [events] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        auto* world = new TravelWorld;
        // One event every 5 minutes from half an hour ahead: all within 3 hours.
        world->store = std::make_unique<bench::SpacedEventsStore>(QStringLiteral("travel.store"), events, 300,
                                                                  kBase.addingSeconds(1800), kAccount);
        world->clock = std::make_shared<ManualClock>(kBase);
        // The same maps object serves as place search and as route provider, so changing its one
        // seconds field alters every later route.
        world->service =
            std::make_unique<TravelTimeService>(world->clock, world->position, world->maps, world->maps);
        world->blocks = std::make_unique<TravelBlocks>(
            TravelBlocks::Dependencies{world->clock, world->defaults, world->service.get(), {}, {}});
        // The one context is kept for good: the source events are fetched from it, and the passes
        // are given these events together with this same context.
        world->context = world->store->container->makeContext();
        // Travel blocks are events too, marked by the id of their source. The null test keeps them
        // out, so a pass is never asked to plan a drive to another block.
        world->sources = world->context->fetch<Event>(
            FetchDescriptor{Predicate::field(QStringLiteral("travelSourceEventID")).isNull()});
        return world;
    }();
    return *made;
}

void BM_TravelPassBaseline(benchmark::State& state) {
    TravelWorld& world = travelWorld(int(state.range(0)));
    // The blocks as the pass leaves them.
    finish(world.blocks->travelNotificationRequests(world.sources, {}, world.context, kBase, world.calendar));
    SQLite::Database db(world.store->path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("PRAGMA synchronous=NORMAL; PRAGMA cache_size=-32768");  // as the store's connections
    struct Source {
        std::string id, blockID, title, location;
        double start;
    };
    // The strings are converted once, ahead of the loop, so the baseline is not charged for it.
    // Every source must have a location, as the optional is dereferenced directly.
    std::vector<Source> sources;
    for (const auto& event : world.sources)
        sources.push_back({event->id().toStdString(), Event::travelBlockID(event->id()).toStdString(),
                           QString(QStringLiteral("Travel to ") + event->title()).toStdString(),
                           event->location()->toStdString(), event->startDate().secondsSinceReferenceDate()});
    // An UPDATE that matches no id succeeds without writing anything, so the block rows have to be
    // there before the loop; the pass above provides them.
    SQLite::Statement find(db,
                           "SELECT id, startDate, endDate, location, travelDurationSeconds FROM \"Event\" "
                           "WHERE id = ? LIMIT 1");
    SQLite::Statement update(db,
                             "UPDATE \"Event\" SET googleEventID = ?, title = ?, startDate = ?, endDate = ?, "
                             "location = ?, travelSourceEventID = ?, travelDurationSeconds = ?, "
                             "travelDistanceMeters = ?, lastModified = ? WHERE id = ?");
    std::vector<QString> places;
    for (const auto& event : world.sources) places.push_back(*event->location());
    for (auto _ : state) {
        // Takes the other drive time from the one the last pass used, whichever benchmark ran it.
        // Each block's start thereby shifts by 60 s, and no update writes back the values already
        // stored.
        world.maps->seconds = world.maps->seconds == 600 ? 660 : 600;
        // The same estimates from the same service, then plain SQLite for the blocks.
        std::vector<double> trips;
        // All estimates are finished before the transaction opens, so none is pending while the
        // event loop runs in finish().
        for (const QString& place : places) trips.push_back(finish(world.service->estimate(place))->travelTime);
        // Rolls back in its destructor if commit() is not reached, for instance when a statement
        // throws.
        SQLite::Transaction transaction(db);
        for (size_t i = 0; i < sources.size(); ++i) {
            const Source& source = sources[i];
            const double seconds = trips[i];
            find.bind(1, source.blockID);
            bool found = find.executeStep();
            benchmark::DoNotOptimize(found);
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // both statements are reset before the next source's turn.
            find.reset();
            update.bind(1, source.blockID);
            update.bind(2, source.title);
            // The block ends where its event starts. For the first event, 1800 s after kBase, a
            // drive of 660 s gives a block from 1140 s to 1800 s.
            update.bind(3, source.start - seconds);
            update.bind(4, source.start);
            update.bind(5, source.location);
            update.bind(6, source.id);
            update.bind(7, seconds);
            // Matches the distance InstantMaps returns for every route, so both benchmarks store
            // the same figure.
            update.bind(8, 5000.0);
            update.bind(9, kBase.secondsSinceReferenceDate());
            update.bind(10, source.blockID);
            update.exec();
            update.reset();
        }
        transaction.commit();
    }
    state.counters["events"] = double(sources.size());
}
BENCHMARK(BM_TravelPassBaseline)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_TravelPass(benchmark::State& state) {
    TravelWorld& world = travelWorld(int(state.range(0)));
    size_t reminders = 0;
    for (auto _ : state) {
        world.maps->seconds = world.maps->seconds == 600 ? 660 : 600;
        // Now is kBase on every run and the manual clock is not advanced, so each pass sees the
        // same events still ahead and differs from the last in the drive time and position.
        const auto records = finish(world.blocks->travelNotificationRequests(world.sources, {}, world.context,
                                                                             kBase, world.calendar));
        // Overwritten on each run; the counter shows the last pass's number of requests, not a
        // sum.
        reminders = records.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["reminders"] = double(reminders);
}
BENCHMARK(BM_TravelPass)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
