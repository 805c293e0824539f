// One keystroke in the time-zone picker until its list is painted:
//   build/release/bench/EditorBench --benchmark_filter=ZoneKeystroke --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_ZoneKeystrokeToPaint sets the search text (filtering the whole zone
// list) and renders the list into an image; its median should stay under
// 16 ms, one frame. The texts alternate so every iteration filters afresh.
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>

#include "orvu_Calendar/Popovers/EventTimeZonePicker.h"

namespace orvu {
namespace {

void BM_ZoneKeystrokeToPaint(benchmark::State& state) {
    const Date date = *Date::fromIso8601(QStringLiteral("2026-07-01T12:00:00Z"));
    EventTimeZonePicker picker(QStringLiteral("Europe/Warsaw"), date);
    picker.show();
    QApplication::processEvents();
    QListView* list = picker.listView();
    QImage image(list->size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    const QString texts[] = {QStringLiteral("a"), QStringLiteral("am"), QStringLiteral("ame"),
                             QStringLiteral("amer"), QStringLiteral("")};
    size_t next = 0;
    for (auto _ : state) {
        picker.searchField()->setText(texts[next++ % std::size(texts)]);
        image.fill(Qt::transparent);
        list->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ZoneKeystrokeToPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
