// The app's road to the first frame of a dense week: a new grid style set on
// an offscreen WeekTimedGridView holding SceneBench's 2,000-event week, its
// refresh (the scene built, column by column on the pool for a week this
// dense) and a paint of the visible 1400 x 900 band rendered into an image
// (on the pool, along the day columns, for an area this large). Compare with
// SceneBench's BM_WeekFrameCold/2000/1, the same frame built and painted on
// one thread. Time is wall time; CPU time is the whole process's; the
// counters split the wall time into the refresh (build_ms) and the paint.
//   QT_QPA_PLATFORM=offscreen build/release/bench/RenderBench --benchmark_filter=WeekGridView
#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridMetrics.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"

std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

namespace orvu {
namespace {

constexpr double kHourHeight = 60;
const QRect kBand(0, static_cast<int>(7 * kHourHeight), 1400, 900);

const QStringList kTitles = {"Design review",   "1:1 with Ana",
                             "Sprint planning", "Customer call: Northwind",
                             "Lunch",           "Focus time",
                             "Interview loop",  "Budget sync",
                             "Standup",         "Quarterly planning review with the product group"};
const QColor kBrands[] = {QColor(66, 133, 244), QColor(219, 68, 55), QColor(15, 157, 88), QColor(244, 180, 0),
                          QColor(171, 71, 188)};

std::shared_ptr<const GridStyle> makeStyle(double scale) {
    return std::make_shared<const GridStyle>(
        GridStyleInputs(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, scale, GridIdiom::desktop, 1,
                        GridSystemColors{GridColor(QColor(0, 0, 0, 30)), GridColor(QColor(0, 0, 0, 80))}),
        GridPlatform::standard());
}

// SceneBench's week: 2,000 events over 7 days in overlap groups up to 12
// wide, 30 task blocks, a ghost and three extra time zones, 1400 points wide.
GridTimedInputs timedWeekInputs(int count) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    DateComponents monday;
    monday.year = 2026;
    monday.month = 12;
    monday.day = 14;
    const Date weekStart = *calendar.date(monday);
    const auto at = [&](int day, double minutes) {
        return weekStart.addingSeconds(day * 86400.0 + minutes * 60);
    };

    QRandomGenerator random(20261217);
    GridTimedInputs inputs;
    for (int day = 0; day < 7; ++day) inputs.days.append(GridTimedDay{at(day, 720), {}, {}, {}, {}, {}});
    const QString me = QStringLiteral("me@example.com");
    const char* replies[] = {"accepted", "needsAction", "tentative", "declined"};
    for (int i = 0; i < count;) {
        const int day = static_cast<int>(random.bounded(7));
        const int group = 1 + static_cast<int>(random.bounded(12));
        const double start = random.bounded(22 * 4) * 15.0;
        for (int k = 0; k < group && i < count; ++k, ++i) {
            const double begin = start + 15.0 * random.bounded(3);
            const double minutes = 15.0 * (1 + random.bounded(8));
            QList<CalendarEventAttendeeSnapshot> attendees;
            if (i % 3 == 0) attendees.append({me, std::nullopt, QString::fromLatin1(replies[i % 4]), false});
            CalendarEventTilePresentation p(
                QStringLiteral("event-%1").arg(i), kTitles[i % kTitles.size()] + QString(" #%1").arg(i),
                kTitles[i % kTitles.size()] + QString(" #%1").arg(i), std::nullopt, at(day, begin),
                at(day, begin + minutes), i % 41 == 0, i % 5 == 0, i % 37 == 0, std::nullopt,
                i % 2 == 0 ? std::optional<QString>(QStringLiteral("Room %1").arg(i % 40)) : std::nullopt,
                i % 4 == 0, attendees, i % 23 == 0, i % 29 == 0);
            inputs.days[day].events.append(
                GridEventInput{std::move(p), kBrands[i % 5], std::nullopt, std::nullopt});
        }
    }
    for (int t = 0; t < 30; ++t) {
        const int day = t % 7;
        const double start = 8 * 60 + 30.0 * (t % 16);
        inputs.days[day].tasks.append(GridTaskInput{QStringLiteral("task-%1").arg(t),
                                                    QStringLiteral("Task %1").arg(t), t % 6 == 0,
                                                    kBrands[t % 5], at(day, start), at(day, start + 45)});
    }
    inputs.days[3].ghost = GridGhostInput{at(3, 10 * 60), at(3, 11 * 60), kBrands[0]};
    for (int zone = 0; zone < 3; ++zone) {
        QList<std::optional<QString>> labels;
        for (int hour = 0; hour < 24; ++hour) labels.append(QString::number((hour + 5 * (zone + 1)) % 24));
        inputs.zoneLabels.append(labels);
    }
    inputs.gutterWidth = GridMetrics::desktop().localGutterWidth + 3 * GridMetrics::desktop().zoneGutterWidth;
    inputs.width = 1400;
    inputs.hourHeight = kHourHeight;
    inputs.now = at(3, 14 * 60 + 20);
    inputs.accountEmails = {me};
    inputs.selectedDate = inputs.now;
    inputs.selectedEventID = QStringLiteral("event-7");
    inputs.showsNowIndicator = true;
    return inputs;
}

double percentile95(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty()) return 0;
    return sorted[static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(sorted.size()))) - 1];
}

void BM_WeekGridViewCold(benchmark::State& state) {
    // The view builds in the user's current calendar: the fixture's.
    TimeZone::setCurrentForTesting(TimeZone::utc());
    UserDefaults::setStandardForTesting(UserDefaults::inMemory());
    const double scale = static_cast<double>(state.range(1));
    WeekTimedGridData data;
    data.inputs = timedWeekInputs(static_cast<int>(state.range(0)));
    WeekTimedGridView view;
    view.resize(static_cast<int>(data.inputs.width), static_cast<int>(24 * kHourHeight));
    view.setData(data);
    QImage image(kBand.size() * static_cast<int>(scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // The wall time of each share, in milliseconds per frame.
    double buildNs = 0;
    double paintNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto style = makeStyle(scale);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        view.setStyle(std::move(style));
        view.refresh(true);
        const qint64 built = timer.nsecsElapsed();
        view.render(&image, QPoint(), QRegion(kBand));
        buildNs += static_cast<double>(built);
        paintNs += static_cast<double>(timer.nsecsElapsed() - built);
        benchmark::DoNotOptimize(image.constBits());
    }
    const double frames = std::max(1.0, static_cast<double>(state.iterations()));
    state.counters["build_ms"] = buildNs / frames / 1e6;
    state.counters["paint_ms"] = paintNs / frames / 1e6;
    state.counters["pool"] = view.lastPaintRoad() == WeekSceneView::PaintRoad::parallel ? 1 : 0;
    TimeZone::setCurrentForTesting(std::nullopt);
}
BENCHMARK(BM_WeekGridViewCold)
    ->Args({2000, 1})
    ->Args({300, 2})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(10)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace orvu
