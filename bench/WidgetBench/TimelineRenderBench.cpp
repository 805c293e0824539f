// One frame of the large agenda widget's timeline: building the scene of
// 40 timed events over today and tomorrow (overlapping, with meeting links
// and all-day events in the strip) and painting it into an image through
// one renderer kept across frames, as a placed widget keeps it; Qt's
// measurer and the bundled fonts. Held to a frame's time.
//
//   build/release/bench/WidgetBench --benchmark_filter='RenderTimeline'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetLargeTimeline.h"
#include "OrvuWidgets/Views/WidgetRenderer.h"
#include "OrvuWidgets/Views/WidgetThemeHost.h"
#include "bench/WidgetBench/WidgetBenchDates.h"

namespace {

using namespace orvu;

// Half the events in today's window (14:00 to 18:00), half in tomorrow's
// (09:00 to 16:00), starting every 12 or 20 minutes so they overlap in
// groups; every third has a meeting link; two all-day events a day.
AgendaEntry makeEntry(const GregorianCalendar& calendar, int count) {
    std::vector<WidgetEvent> events;
    for (int i = 0; i < count; ++i) {
        const bool today = i % 2 == 0;
        const int slot = i / 2;
        const int startMinutes = today ? 14 * 60 + slot * 12 : 9 * 60 + slot * 20;
        WidgetEvent event;
        event.id = QStringLiteral("acct__primary__evt%1").arg(i);
        event.title = QStringLiteral("Project sync %1 – planning review").arg(i);
        event.startDate = bench::juneTime(calendar, today ? 10 : 11, startMinutes / 60, startMinutes % 60);
        event.endDate = bench::juneTime(calendar, today ? 10 : 11, (startMinutes + 45 + (i % 4) * 15) / 60,
                                        (startMinutes + 45 + (i % 4) * 15) % 60);
        event.calendarColorHex = i % 5 == 0 ? QStringLiteral("#0B8043") : QStringLiteral("#3F51B5");
        if (i % 3 == 0) event.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-%1").arg(i);
        event.accountEmail = QStringLiteral("person@example.com");
        events.push_back(event);
    }
    for (int day = 10; day <= 11; ++day) {
        for (int k = 0; k < 2; ++k) {
            WidgetEvent allDay;
            allDay.id = QStringLiteral("allday%1-%2").arg(day).arg(k);
            allDay.title = QStringLiteral("Conference day %1").arg(k + 1);
            allDay.startDate = bench::juneTime(calendar, day, 0, 0);
            allDay.endDate = bench::juneTime(calendar, day + 1, 0, 0);
            allDay.isAllDay = true;
            allDay.calendarColorHex = QStringLiteral("#E67C73");
            events.push_back(allDay);
        }
    }
    AgendaEntry entry;
    entry.date = bench::juneTime(calendar, 10, 14, 25);
    entry.events = std::make_shared<const std::vector<WidgetEvent>>(std::move(events));
    entry.configuration.dateRange = AgendaDateRange::todayAndTomorrow;
    entry.appearance.timeFormatRaw = QStringLiteral("24h");
    return entry;
}

void BM_RenderTimeline(benchmark::State& state, WidgetFamily family) {
    WidgetViewContext context;
    context.style = WidgetThemeHost::style(AppTheme::fallback(), GridPlatform::standard());
    context.calendar = bench::widgetBenchCalendar();
    context.urlScheme = OrvuDeepLink::directScheme;
    context.size = WidgetFamilies::contentSize(family);
    const AgendaEntry entry = makeEntry(context.calendar, static_cast<int>(state.range(0)));
    WidgetRenderer renderer(context.style);
    const QPointF margin(WidgetFamilies::kContentMargin, WidgetFamilies::kContentMargin);
    std::size_t blocks = 0;
    for (auto _ : state) {
        WidgetScene scene = WidgetLargeTimeline::scene(entry, context);
        scene.translate(margin);
        scene.scene.size = WidgetFamilies::size(family);
        QImage image = renderer.image(scene, 2);
        benchmark::DoNotOptimize(image.constBits());
        blocks = static_cast<std::size_t>(scene.links.size());
    }
    state.counters["blocks"] = static_cast<double>(blocks);
}
BENCHMARK_CAPTURE(BM_RenderTimeline, large, WidgetFamily::large)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
