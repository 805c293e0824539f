// The calendar outline's update in a shown view: 20 groups of 15 rows
// handed again with the same ids and new titles and checkbox states, and
// with one row inserted into one group, against a reset of the model with
// the same number of rows (the groups' ids change, so nothing is reused).
// Each update renames one row and flips one checkbox, as the list's own
// updates do. Each iteration ends with the view's item layout done; the
// lists are built outside the timed part.
//   BM_OutlineUpdate/20x15          same ids            target <= 0.3x the reset
//   BM_OutlineUpdateInsert/20x15    one row more/less   target <= 0.6x the reset
//   BM_OutlineReset/20x15           the baseline
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"

namespace orvu {
namespace {

constexpr int kGroups = 20;
constexpr int kRows = 15;

// `generation` changes one row's title and one row's checkbox, as a rename
// or a toggle does.
CalendarOutlineList outline(int generation, const QString& groupPrefix, bool extraRow) {
    CalendarOutlineList list;
    for (int g = 0; g < kGroups; ++g) {
        CalendarOutlineGroup group;
        group.id = groupPrefix + QString::number(g);
        group.title = QStringLiteral("Account %1").arg(g);
        group.accountID = QStringLiteral("account%1@example.com").arg(g);
        const int rows = kRows + (extraRow && g == kGroups / 2 ? 1 : 0);
        for (int r = 0; r < rows; ++r) {
            CalendarOutlineRow row;
            row.id = QStringLiteral("calendar:%1:%2").arg(g).arg(r);
            const bool renamed = g == generation % kGroups && r == 3;
            row.title = QStringLiteral("Calendar %1.%2").arg(g).arg(r) +
                        (renamed ? QStringLiteral(" (%1)").arg(generation) : QString());
            row.isOn = !(g == (generation * 7) % kGroups && r == 5);
            row.tint = QColor::fromHsv((g * 37 + r * 11) % 360, 180, 220);
            row.toggle = [] {};
            row.calendarID = row.id;
            row.scope = group.id;
            group.rows.push_back(std::move(row));
        }
        list.groups.push_back(std::move(group));
    }
    list.onExpansionChange = [](const QString&, bool) {};
    list.onMoveAccount = [](const QString&, const std::optional<QString>&) {};
    return list;
}

struct ShownOutline {
    CalendarOutlineView view;
    ShownOutline() {
        view.resize(260, 900);
        view.setList(outline(0, QStringLiteral("g"), false));
        view.show();
        QApplication::processEvents();
    }
    // Runs the view's pending item layout (what the next paint would start
    // with) without painting: painting the visible rows costs the same after
    // every kind of update and is left out.
    void layOut() {
        auto* model = view.model();
        const QModelIndex lastGroup = model->index(model->rowCount() - 1, 0);
        benchmark::DoNotOptimize(view.visualRect(model->index(model->rowCount(lastGroup) - 1, 0, lastGroup)));
    }
};

void BM_OutlineUpdate(benchmark::State& state) {
    ShownOutline shown;
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CalendarOutlineList next = outline(++generation, QStringLiteral("g"), false);
        state.ResumeTiming();
        shown.view.setList(std::move(next));
        shown.layOut();
    }
}
BENCHMARK(BM_OutlineUpdate)->Name("BM_OutlineUpdate/20x15")->Unit(benchmark::kMicrosecond);

void BM_OutlineUpdateInsert(benchmark::State& state) {
    ShownOutline shown;
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++generation;
        CalendarOutlineList next = outline(generation, QStringLiteral("g"), generation % 2 == 1);
        state.ResumeTiming();
        shown.view.setList(std::move(next));
        shown.layOut();
    }
}
BENCHMARK(BM_OutlineUpdateInsert)->Name("BM_OutlineUpdateInsert/20x15")->Unit(benchmark::kMicrosecond);

void BM_OutlineReset(benchmark::State& state) {
    ShownOutline shown;
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++generation;
        // New group ids every time: the list of groups changed, the model resets.
        CalendarOutlineList next = outline(generation, QStringLiteral("g%1-").arg(generation), false);
        state.ResumeTiming();
        shown.view.setList(std::move(next));
        shown.layOut();
    }
}
BENCHMARK(BM_OutlineReset)->Name("BM_OutlineReset/20x15")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
