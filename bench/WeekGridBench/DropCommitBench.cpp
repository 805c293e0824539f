// A tile dropped in the timed grid against the store's move alone, on the
// dense week of 2,000 events stored in the app's real store (milliseconds):
//
//   BM_MoveEventBaseline/2000  CalendarRepository::moveEvent of one event an
//                              hour later or earlier (the times set on the
//                              event, the row recorded, saved, the undo step),
//                              called directly
//   BM_DropCommit/2000         the mouse-up of that move in the grid: the
//                              gesture ends, the pending drop is armed and
//                              the window's event actions move the event (a
//                              plain one: nothing is asked)
//
// Both run in front of the same shown grid and do the same untimed work
// between moves (a store move right after a frame of 2,000 tiles costs more
// than one in a loop of moves). The press and the drag before the mouse-up,
// Google's answer and the host's update with the moved event are outside the
// timing; so is the next frame, which paints the dropped tile: its wall time
// is the "paint_ms" counter.
#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <algorithm>

#include "GridBenchStore.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "ShownGrid.h"
#include "bench/Support/Percentile.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/MainWindow/EventActionWiring.h"
#include "orvu_Calendar/MainWindow/EventDeleteConfirmations.h"
#include "orvu_Calendar/MainWindow/EventMoveConfirmations.h"
#include "orvu_Calendar/MainWindow/MainWindowEventActions.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/TimedGridActionRoutes.h"

namespace orvu {
namespace {

using namespace bench;
constexpr double kHour = 3600;
constexpr int kMoves = 60;

// The dense week stored as events of "primary", by their grid ids.
QHash<QString, std::shared_ptr<Event>> storeWeek(GridBenchStore& store, const GridTimedInputs& inputs) {
    QHash<QString, std::shared_ptr<Event>> events;
    for (const GridTimedDay& day : inputs.days)
        for (const GridEventInput& input : day.events) {
            const CalendarEventTilePresentation& p = input.presentation;
            Event::Init init;
            init.id = Event::compoundID("primary", p.id);
            init.googleEventID = p.id;
            init.calendarID = "primary";
            init.title = p.title;
            init.startDate = p.startDate;
            init.endDate = p.endDate;
            init.eventType = QStringLiteral("default");
            init.lastModified = store.clock->now().addingSeconds(-86400);
            init.etag = QStringLiteral("\"1\"");
            auto event = std::make_shared<Event>(init);
            event->setCalendar(store.calendar);
            store.mainContext->insert(event);
            events.insert(p.id, std::move(event));
            if (events.size() % 200 == 0) store.mainContext->save();
        }
    store.mainContext->save();
    return events;
}

// The window's event actions over the store: the handler the grid's routes
// call, with the move questions (none for a plain event) and the wiring.
struct WindowActions {
    explicit WindowActions(GridBenchStore& store)
        : model(MainWindowModel::Dependencies{.defaults = store.defaults, .clock = store.clock}) {
        model.setRepository(store.repository);
        actions = std::make_unique<MainWindowEventActions>(
            MainWindowEventActions::Environment{.model = &model,
                                                .notificationCenter = &store.center,
                                                .defaults = store.defaults,
                                                .clock = store.clock,
                                                .modelContext = store.mainContext.get(),
                                                .demoMode = false});
        moves = std::make_unique<EventMoveConfirmations>(*actions);
        deletes = std::make_unique<EventDeleteConfirmations>(*actions);
        wiring = std::make_unique<EventActionWiring>(*actions, *moves, *deletes);
        wiring->installEventActions(store.repository);
    }
    MainWindowModel model;
    std::unique_ptr<MainWindowEventActions> actions;
    std::unique_ptr<EventMoveConfirmations> moves;
    std::unique_ptr<EventDeleteConfirmations> deletes;
    std::unique_ptr<EventActionWiring> wiring;
};

// A point of the tile's body (clear of its resize bands) that a press hits
// rather than a tile above it; none when it is covered everywhere.
std::optional<QPointF> pressPoint(const WeekTimedGridView& view, const QString& id) {
    for (const GridElement& e : view.scene().elements) {
        if (e.id != id || !e.isInteractive) continue;
        const QRectF body =
            e.frame.adjusted(2, WeekTimedGridView::kEdgeBand + 1, -2, -WeekTimedGridView::kEdgeBand - 1);
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j) {
                const QPointF p(body.left() + body.width() * i / 4, body.top() + body.height() * j / 4);
                if (view.element(p).value_or(GridElement{}).id == id) return p;
            }
    }
    return std::nullopt;
}

// The stored week shown in the grid in front of the window's event actions,
// and the one event of column 2 that both benchmarks move an hour later, then
// back, and so on. Both run the same work between their moves: Google's
// answer, the host's update showing the event where it now is and its paint.
struct DropWorld {
    explicit DropWorld(int count)
        : inputs(denseWeekTimedInputs(count)), events(storeWeek(store, inputs)), grid(inputs), window(store) {
        if (const auto tile = grid.tileIn(2, GridElementKind::timedTile, 30)) {
            id = tile->id;
            event = events.value(id);
        }
        TimedGridActionRoutes routes;
        routes.view = grid.view;
        routes.handler = &window.model.actions();
        routes.resolveEvent = [this](const QString& eventID) { return events.value(eventID); };
        grid.actions = routes.actions();
        grid.update();
    }

    double nextShift() { return (later = !later) ? 1 : -1; }

    void afterMove() {
        store.drain();
        for (GridTimedDay& day : grid.data.inputs.days)
            for (GridEventInput& input : day.events)
                if (input.presentation.id == id) {
                    input.presentation.startDate = event->startDate();
                    input.presentation.endDate = event->endDate();
                }
        grid.update();
        grid.flushPaints();
    }

    void report(benchmark::State& state) {
        state.counters["requests"] = double(store.google->requests);
        state.counters["rows_left"] = double(store.mainContext->fetchCount<PendingSyncMutation>());
    }

    GridBenchStore store;
    GridTimedInputs inputs;
    QHash<QString, std::shared_ptr<Event>> events;
    ShownGrid grid;
    WindowActions window;
    QString id;
    std::shared_ptr<Event> event;
    bool later = false;
};

void BM_MoveEventBaseline(benchmark::State& state) {
    DropWorld world(static_cast<int>(state.range(0)));
    if (!world.event) {
        state.SkipWithError("no event to move");
        return;
    }
    for (auto _ : state) {
        const Date oldStart = world.event->startDate();
        const Date oldEnd = world.event->endDate();
        const double shift = world.nextShift() * kHour;
        world.event->setStartDate(oldStart.addingSeconds(shift));
        world.event->setEndDate(oldEnd.addingSeconds(shift));
        world.store.repository->moveEvent(world.event, oldStart, oldEnd, QStringLiteral("none"));
        state.PauseTiming();
        world.afterMove();
        state.ResumeTiming();
    }
    world.report(state);
}
BENCHMARK(BM_MoveEventBaseline)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMoves)
    ->ComputeStatistics("p95", percentile95);

void BM_DropCommit(benchmark::State& state) {
    DropWorld world(static_cast<int>(state.range(0)));
    if (!world.event) {
        state.SkipWithError("no event to move");
        return;
    }
    ShownGrid& grid = world.grid;
    const double hourHeight = grid.data.inputs.hourHeight;
    qint64 moved = 0;
    qint64 dropsShown = 0;
    double paintNs = 0;  // of the frame after the mouse-up, which paints the dropped tile
    for (auto _ : state) {
        state.PauseTiming();
        const auto at = pressPoint(*grid.view, world.id);
        if (!at) {
            state.SkipWithError("the moved tile cannot be pressed");
            break;
        }
        const QPointF down = *at;
        const QPointF up = down + QPointF(0, world.nextShift() * hourHeight);
        const Date before = world.event->startDate();
        grid.mouse(QEvent::MouseButtonPress, down, Qt::LeftButton, Qt::LeftButton);
        grid.mouse(QEvent::MouseMove, down + QPointF(0, 10), Qt::NoButton, Qt::LeftButton);
        grid.mouse(QEvent::MouseMove, up, Qt::NoButton, Qt::LeftButton);
        grid.flushPaints();
        state.ResumeTiming();
        grid.mouse(QEvent::MouseButtonRelease, up, Qt::LeftButton, Qt::NoButton);
        state.PauseTiming();
        QElapsedTimer timer;
        timer.start();
        grid.flushPaints();
        paintNs += double(timer.nsecsElapsed());
        moved += world.event->startDate() != before;
        dropsShown += grid.view->pendingDrop().has_value();
        world.afterMove();
        state.ResumeTiming();
    }
    state.counters["paint_ms"] = paintNs / 1e6 / std::max<double>(1, double(state.iterations()));
    state.counters["moved"] = double(moved);
    state.counters["drops_shown"] = double(dropsShown);
    world.report(state);
}
BENCHMARK(BM_DropCommit)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMoves)
    ->ComputeStatistics("p95", percentile95);

}  // namespace
}  // namespace orvu
