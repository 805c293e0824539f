// Launch speed: from AppBootstrap::start() to the ready state on a store file
// that already holds many events (the store opens on the bootstrap's worker;
// the main thread only registers the store's change stream and flips the
// state), and the longest time the main thread could not run its event loop
// meanwhile, measured with a 1 ms precise timer.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <algorithm>
#include <map>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Runtime/AppBootstrap.h"
#include "orvu_Calendar/Runtime/AppBootstrapStore.h"

namespace orvu {
namespace {

// Fills a store file with generated events, then starts a fresh bootstrap on that file in each
// iteration and spins a local event loop until the bootstrap leaves its loading state. The wall
// time of that stretch is handed to the benchmark by hand, so setup and teardown stay out of the
// figure. The events, the store's creation and the manual clock all take their time from this one
// date, which keeps the data the same from run to run.
const Date kEpoch = Date::fromUnixSeconds(1'767'225'600);  // 2026-01-01

std::shared_ptr<Event> makeEvent(int index, int count) {
    Event::Init init;
    init.calendarID = QStringLiteral("team-%1@group.calendar.google.com").arg(index % 12);
    const QString googleID = QStringLiteral("evt%1x7f3k2q9").arg(index);
    init.id = Event::compoundID(init.calendarID, googleID);
    init.googleEventID = googleID;
    init.title = QStringLiteral("Design review %1 with the platform team").arg(index);
    // Spreads the events evenly over two years whatever the count: with 100000 events they start
    // 630.72 s apart. The 86400.0 makes the product a double before index is multiplied in, so it
    // can't overflow an int.
    init.startDate = kEpoch.addingSeconds(2 * 365 * 86400.0 * index / count);
    init.endDate = init.startDate.addingSeconds(3600);
    init.timeZone = QStringLiteral("Europe/Warsaw");
    init.location = QStringLiteral("HQ, Building 2, Room %1").arg(index % 40);
    init.eventDescription = QStringLiteral("Agenda for item %1").arg(index);
    init.eventType = QStringLiteral("default");
    init.syncState = SyncState::synced;
    init.lastModified = kEpoch;
    auto event = std::make_shared<Event>(init);
    event->setAttendeesJSON(
        QStringLiteral(R"([{"email":"a%1@example.com","responseStatus":"accepted"}])").arg(index));
    return event;
}

// One store file per size, filled once per process and closed again, so each
// run opens it from disk as a launch does.
struct FilledStore {
    // Must stay declared before path, whose initializer calls dir.filePath(). The directory is
    // removed with this object, so the object has to outlive every open of the file.
    QTemporaryDir dir;
    QString path;

    explicit FilledStore(int count) : path(dir.filePath(QStringLiteral("default.store"))) {
        auto container = OrvuModelContainerFactory::makePersistentContainer(path, kEpoch);
        auto context = container->makeContext();
        for (int i = 0; i < count; ++i) context->insert(makeEvent(i, count));
        context->save();
    }
};

const FilledStore& filledStore(int count) {
    static std::map<int, std::unique_ptr<FilledStore>> stores;
    // A new key yields a null pointer, which marks a size not filled yet.
    auto& store = stores[count];
    if (!store) store = std::make_unique<FilledStore>(count);
    return *store;
}

void BM_BootstrapToReady(benchmark::State& state) {
    // Runs once, before the first store is made, so later calls keep the same in-memory defaults.
    static const bool preferences = [] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        return true;
    }();
    (void)preferences;
    const FilledStore& store = filledStore(int(state.range(0)));
    const auto clock = std::make_shared<ManualClock>(kEpoch);
    StoreContainerSources sources;
    sources.storePath = store.path;
    sources.clock = clock;
    qint64 longestStallNs = 0;

    for (auto _ : state) {
        AppBootstrap::Hooks hooks;
        hooks.clock = clock;
        hooks.defaults = UserDefaults::inMemory();
        auto bootstrap =
            std::make_unique<AppBootstrap>([sources] { return makeStoreContainer(sources); }, hooks);

        QEventLoop loop;
        QObject::connect(bootstrap.get(), &AppBootstrap::stateChanged, &loop, &QEventLoop::quit);
        QElapsedTimer elapsed;
        qint64 lastTick = 0;
        qint64 stall = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = elapsed.nsecsElapsed();
            // The gap between two ticks counts as the stall: ticks at 1 ms and 9 ms give 8 ms. An
            // idle loop therefore still shows about the timer's 1 ms interval.
            stall = std::max(stall, now - lastTick);
            lastTick = now;
        });

        elapsed.start();
        ticker.start();
        auto run = bootstrap->start();
        // If start() has already left loading, its signal has passed and nothing would quit the
        // loop, so it is entered only while loading.
        if (bootstrap->state() == AppBootstrap::State::loading) loop.exec();
        const qint64 total = elapsed.nsecsElapsed();
        // Counts the stretch after the last tick too; if no tick ever fired, the stall is the
        // whole run.
        stall = std::max(stall, total - lastTick);
        ticker.stop();
        state.SetIterationTime(double(total) / 1e9);
        longestStallNs = std::max(longestStallNs, stall);

        if (bootstrap->state() != AppBootstrap::State::ready) {
            state.SkipWithError("the store did not open");
            // SkipWithError only marks the run as failed; the loop has to be left explicitly.
            break;
        }
        bootstrap.reset();
    }
    // The worst stall of all iterations, not an average.
    state.counters["longest_main_thread_stall_ms"] = double(longestStallNs) / 1e6;
}
BENCHMARK(BM_BootstrapToReady)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace orvu
