// "Event blocking" over a store of 50,000 events: the predicate fetch of the
// source's coming events and the target's blocks with a set lookup, against
// the full scan (every event fetched, every source compared with every
// event) that it replaces.
//   BM_EventBlocking/50000          target >= 20x faster than the scan
//   BM_EventBlockingFullScan/50000  the baseline
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarEventBlocking.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1'805'000'000);
constexpr int kEvents = 50000;
constexpr int kCalendars = 25;  // "cal0" is the source, "cal1" the target

struct BlockingStore {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;
};

BlockingStore& store() {
    static BlockingStore* made = [] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        auto* s = new BlockingStore;
        s->container = ModelContainer::open(StoreConfiguration::file(s->dir.filePath("blocking.store")),
                                            OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        auto context = s->container->makeContext();
        for (int c = 0; c < kCalendars; ++c) {
            const QString id = QStringLiteral("cal%1").arg(c);
            context->insert(std::make_shared<Calendar>(id, id, id, QStringLiteral("#3366cc"), true, false,
                                                       QStringLiteral("owner"), c, QStringLiteral("me@x")));
        }
        for (int i = 0; i < kEvents; ++i) {
            Event::Init init;
            init.id = QStringLiteral("evt%1").arg(i);
            init.calendarID = QStringLiteral("cal%1").arg(i % kCalendars);
            init.title = QStringLiteral("Event %1").arg(i);
            init.startDate = kNow.addingSeconds((i - kEvents / 2) * 1800.0);
            init.endDate = init.startDate.addingSeconds(3600);
            init.lastModified = kNow;
            auto event = std::make_shared<Event>(init);
            // Half of the source's coming events are blocked in the target already.
            if (i % kCalendars == 1 && (i / kCalendars) % 2 == 0) {
                const int source = i - 1;
                event->setStartDate(kNow.addingSeconds((source - kEvents / 2) * 1800.0));
                event->setEndDate(event->startDate().addingSeconds(3600));
                event->setBlockedFromCalendarID(QStringLiteral("cal0"));
            }
            context->insert(event);
        }
        context->save();
        return s;
    }();
    return *made;
}

void BM_EventBlocking(benchmark::State& state) {
    auto& s = store();
    std::size_t found = 0;
    for (auto _ : state) {
        const auto context = s.container->makeContext();
        const auto ids = CalendarEventBlocking::unblocked(
            CalendarEventBlocking::fetch(*context, QStringLiteral("cal0"), QStringLiteral("cal1"), kNow));
        found = ids.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["unblocked"] = static_cast<double>(found);
}
BENCHMARK(BM_EventBlocking)->Name("BM_EventBlocking/50000")->Unit(benchmark::kMillisecond);

// Every stored event fetched; each coming source event compared with all of
// them for a block of the same start and end.
void BM_EventBlockingFullScan(benchmark::State& state) {
    auto& s = store();
    std::size_t found = 0;
    const QString source = QStringLiteral("cal0");
    const QString target = QStringLiteral("cal1");
    for (auto _ : state) {
        const auto context = s.container->makeContext();
        const auto events = context->fetch<Event>();
        std::vector<QString> ids;
        for (const auto& event : events) {
            if (event->calendarID() != source || !(event->endDate() > kNow)) continue;
            bool blocked = false;
            for (const auto& other : events)
                if (other->blockedFromCalendarID() == source && other->startDate() == event->startDate() &&
                    other->endDate() == event->endDate() && other->calendarID() == target) {
                    blocked = true;
                    break;
                }
            if (!blocked) ids.push_back(event->id());
        }
        found = ids.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["unblocked"] = static_cast<double>(found);
}
BENCHMARK(BM_EventBlockingFullScan)->Name("BM_EventBlockingFullScan/50000")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
