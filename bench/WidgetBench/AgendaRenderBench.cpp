// The agenda widgets drawn as a placed widget redraws them at a new entry:
// the scene built from the entry (every candidate row count measured with
// the Qt measurer and the bundled fonts) and painted into an image at two
// device pixels per point, with one renderer kept across frames.
//
//   BM_RenderAgenda/medium   the medium agenda list (20 events today)
//   BM_RenderMonth/large     the month calendar (200 events in the month)
//                            with today's rows below it
//
//   build/release/bench/WidgetBench --benchmark_filter='BM_Render'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuUI/Grid/GridPlatform.h"
#include "OrvuWidgets/Views/WidgetRenderer.h"
#include "OrvuWidgets/Views/WidgetThemeHost.h"
#include "OrvuWidgets/Views/WidgetViews.h"
#include "bench/WidgetBench/WidgetBenchDates.h"

namespace {

using namespace orvu;

constexpr double kDevicePixelRatio = 2;
const QStringList kColours = {"#D50000", "#33B679", "#F6BF26", "#8E24AA", "#039BE5", "#0B8043"};

WidgetEvent makeEvent(int index, Date start, Date end, bool allDay) {
    WidgetEvent event;
    event.id = QStringLiteral("acct__primary__evt%1").arg(index);
    event.title = QStringLiteral("Project sync %1 – planning and review").arg(index);
    event.startDate = start;
    event.endDate = end;
    event.isAllDay = allDay;
    event.calendarID = QStringLiteral("team%1@group.calendar.google.com").arg(index % 5);
    event.calendarColorHex = kColours[index % kColours.size()];
    event.accountEmail = QStringLiteral("person@example.com");
    if (index % 3 == 0) {
        event.hasConference = true;
        event.conferenceLink = index % 2 == 0 ? QStringLiteral("https://meet.google.com/abc-defg-hij")
                                              : QStringLiteral("https://zoom.us/j/123456789");
    }
    return event;
}

// 20 events on 10 June from 9:00 (two all-day), and 200 more over the rest
// of June; seen at 9:30.
AgendaEntry realisticEntry(const GregorianCalendar& calendar) {
    std::vector<WidgetEvent> events;
    for (int i = 0; i < 20; ++i) {
        const bool allDay = i < 2;
        const Date start = allDay ? bench::juneTime(calendar, 10, 0, 0)
                                  : bench::juneTime(calendar, 10, 9 + i / 2, (i % 2) * 30);
        const Date end = allDay ? bench::juneTime(calendar, 11, 0, 0)
                                : bench::juneTime(calendar, 10, 9 + (i + 1) / 2, ((i + 1) % 2) * 30);
        events.push_back(makeEvent(i, start, end, allDay));
    }
    for (int i = 0; i < 200; ++i) {
        const int day = 1 + i % 30;
        if (day == 10) continue;
        const int hour = 8 + (i / 30) % 10;
        events.push_back(makeEvent(100 + i, bench::juneTime(calendar, day, hour, 0),
                                   bench::juneTime(calendar, day, hour + 1, 0), false));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const WidgetEvent& a, const WidgetEvent& b) { return a.startDate < b.startDate; });
    AgendaEntry entry;
    entry.date = bench::juneTime(calendar, 10, 9, 30);
    entry.events = std::make_shared<const std::vector<WidgetEvent>>(std::move(events));
    entry.dataState = WidgetDataState::available(entry.date);
    return entry;
}

void renderWidget(benchmark::State& state, WidgetKind kind, WidgetFamily family) {
    const GregorianCalendar calendar = bench::widgetBenchCalendar();
    const AgendaEntry entry = realisticEntry(calendar);
    const AppTheme theme = WidgetThemeHost::resolvedTheme(entry.appearance, ColorScheme::light,
                                                          WidgetRenderingMode::fullColor, true);
    const WidgetViewContext context{
        WidgetThemeHost::style(theme, GridPlatform::standard(), kDevicePixelRatio),
        WidgetRenderingMode::fullColor,
        calendar,
        OrvuDeepLink::directScheme,
        {},
        entry.date};
    WidgetRenderer renderer(context.style);
    std::size_t elements = 0;
    for (auto _ : state) {
        const WidgetScene scene = WidgetViews::scene(kind, family, entry, context);
        const QImage image = renderer.image(scene, kDevicePixelRatio);
        benchmark::DoNotOptimize(image.constBits());
        elements = static_cast<std::size_t>(scene.scene.elements.size());
    }
    state.counters["elements"] = static_cast<double>(elements);
}

void BM_RenderAgenda(benchmark::State& state) {
    renderWidget(state, WidgetKind::agenda, WidgetFamily::medium);
}

void BM_RenderMonth(benchmark::State& state) {
    renderWidget(state, WidgetKind::monthAgenda, WidgetFamily::large);
}

}  // namespace

BENCHMARK(BM_RenderAgenda)->Name("BM_RenderAgenda/medium")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderMonth)->Name("BM_RenderMonth/large")->Unit(benchmark::kMillisecond);
