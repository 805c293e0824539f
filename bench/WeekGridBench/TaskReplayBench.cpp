// Sending pending task changes against the least a queued send can cost, in
// the same program, against a Google that answers at once in process
// (milliseconds per round; "per_row_us" per row):
//
//   BM_RowBaseline/1000   per row: two commits of the main context and one
//                         request (the write queue's baseline: the row marked
//                         in flight and saved, one event PATCH awaited, the
//                         event marked synced and the row deleted, saved)
//   BM_TaskReplay/1000    one replay pass over 1,000 queued task patches
//                         (each task completed): claimed, sent to Google
//                         Tasks, removed once taken
//
// Compare the "per_row_us" medians of the two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "GridBenchStore.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/PendingChangeQueue.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "Support/Coro.h"

namespace orvu {
namespace {

using namespace bench;
using SteadyClock = std::chrono::steady_clock;
constexpr double kDay = 86400.0;

double perRowMicroseconds(const benchmark::State& state, double totalSeconds, int rows) {
    const double rounds = double(state.iterations());
    return rounds > 0 ? totalSeconds * 1e6 / (rounds * rows) : 0;
}

std::shared_ptr<Event> addEvent(GridBenchStore& store, const QString& googleID, Date start) {
    Event::Init init;
    init.id = Event::compoundID("primary", googleID);
    init.googleEventID = googleID;
    init.calendarID = "primary";
    init.title = QStringLiteral("Base");
    init.startDate = start;
    init.endDate = start.addingSeconds(1800);
    init.eventType = QStringLiteral("default");
    init.lastModified = store.clock->now().addingSeconds(-kDay);
    auto event = std::make_shared<Event>(init);
    store.mainContext->insert(event);
    return event;
}

void BM_RowBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    GridBenchStore store;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::shared_ptr<Event>> events;
        std::vector<std::shared_ptr<PendingSyncMutation>> rows;
        for (int i = 0; i < count; ++i) {
            events.push_back(addEvent(store, QStringLiteral("b%1").arg(i),
                                      store.clock->now().addingSeconds((i % 60) * kDay + 9 * 3600.0)));
            events.back()->setSyncState(SyncState::pending);
            PendingMutationPayload payload;
            payload.remoteEventID = events.back()->googleEventID();
            rows.push_back(store.repository->recordPendingMutation(
                *events.back(), QString::fromLatin1(GridBenchStore::kAccount),
                QString::fromLatin1(PendingChangeQueue::kUpdate), payload));
            rows.back()->setState(QString::fromLatin1(PendingChangeQueue::kQueued));
            if (rows.size() % 200 == 0) store.mainContext->save();
        }
        store.mainContext->save();
        state.ResumeTiming();
        const auto began = SteadyClock::now();
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i]->setState(QString::fromLatin1(PendingChangeQueue::kInFlight));
            store.mainContext->save();
            HttpRequest request;
            request.method = "PATCH";
            request.url = QUrl(QStringLiteral("https://www.googleapis.com/calendar/v3/calendars/primary/events/%1")
                                   .arg(events[i]->googleEventID()));
            request.body = QByteArray(R"({"summary":"Base"})");
            auto send = store.google->send(request, CancellationToken());
            const HttpResponse response = test::run(std::move(send));
            benchmark::DoNotOptimize(response.status);
            events[i]->setSyncState(SyncState::synced);
            store.mainContext->remove(rows[i]);
            store.mainContext->save();
        }
        seconds += std::chrono::duration<double>(SteadyClock::now() - began).count();
        state.PauseTiming();
        for (const auto& event : events) store.mainContext->remove(event);
        store.mainContext->save();
        state.ResumeTiming();
    }
    state.counters["per_row_us"] = perRowMicroseconds(state, seconds, count);
}
BENCHMARK(BM_RowBaseline)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_TaskReplay(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    GridBenchStore store;
    double seconds = 0;
    qint64 left = 0;
    const qint64 sentBefore = store.google->taskWrites;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            PendingTaskChanges::recordPatch(
                *store.mainContext,
                {QString::fromLatin1(GridBenchStore::kAccount), QString::fromLatin1(GridBenchStore::kList),
                 QStringLiteral("t%1").arg(i)},
                QStringLiteral("Task %1").arg(i), QString::fromLatin1("completed"), std::nullopt, *store.clock);
            // Each recording reads the unsaved rows of the context: saving
            // now and then keeps the untimed set-up linear.
            if (i % 200 == 199) store.mainContext->save();
        }
        store.mainContext->save();
        state.ResumeTiming();
        const auto began = SteadyClock::now();
        test::run(store.repository->replayPendingMutations(), std::chrono::minutes(30));
        seconds += std::chrono::duration<double>(SteadyClock::now() - began).count();
        state.PauseTiming();
        left += store.mainContext->fetchCount<PendingSyncMutation>();
        for (const auto& row : store.mainContext->fetch<PendingSyncMutation>()) store.mainContext->remove(row);
        store.mainContext->save();
        state.ResumeTiming();
    }
    state.counters["per_row_us"] = perRowMicroseconds(state, seconds, count);
    state.counters["rows_left"] = double(left);
    state.counters["sent"] = double(store.google->taskWrites - sentBefore);
}
BENCHMARK(BM_TaskReplay)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace orvu
