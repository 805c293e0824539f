// The calendar outline's update in a shown view: 20 groups of 15 rows
// handed again with the same ids and new titles and checkbox states, and
// with one row inserted into one group, against a reset of the model with
// the same number of rows (the groups' ids change, so nothing is reused).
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
            row.title = QStringLiteral("Calendar %1.%2 (%3)").arg(g).arg(r).arg(generation);
            row.isOn = (r + generation) % 3 != 0;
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
};

void BM_OutlineUpdate(benchmark::State& state) {
    ShownOutline shown;
    int generation = 0;
    for (auto _ : state) {
        shown.view.setList(outline(++generation, QStringLiteral("g"), false));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OutlineUpdate)->Name("BM_OutlineUpdate/20x15")->Unit(benchmark::kMicrosecond);

void BM_OutlineUpdateInsert(benchmark::State& state) {
    ShownOutline shown;
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        shown.view.setList(outline(generation, QStringLiteral("g"), generation % 2 == 1));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OutlineUpdateInsert)->Name("BM_OutlineUpdateInsert/20x15")->Unit(benchmark::kMicrosecond);

void BM_OutlineReset(benchmark::State& state) {
    ShownOutline shown;
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        // New group ids every time: the list of groups changed, the model resets.
        shown.view.setList(outline(generation, QStringLiteral("g%1-").arg(generation), false));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OutlineReset)->Name("BM_OutlineReset/20x15")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
