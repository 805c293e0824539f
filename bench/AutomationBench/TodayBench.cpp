// The today card as the today intents build it: reading the events, tasks,
// focus and appearance files and building the model (200 events, the
// snapshot writer's cap, and 50 tasks), against the same four files read and
// parsed with nlohmann-json alone; and painting the full card with actions
// at 2x, held to a frame's 16 ms.
//
//   build/release/bench/AutomationBench --benchmark_filter='TodayModel|RenderTodaySnippet'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <nlohmann/json.hpp>

#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuCore/WidgetContract/WidgetTasksPayload.h"
#include "OrvuIntents/SnippetViews/TodayResultView.h"
#include "OrvuIntents/Today/TodayContent.h"

namespace {

using namespace orvu;

const GregorianCalendar& warsaw() {
    static const GregorianCalendar calendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                            QStringLiteral("en_US"));
    return calendar;
}

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

Date minutesAfter(Date start, int minutes) {
    return *warsaw().adding(CalendarComponent::Minute, minutes, start);
}

// A folder of snapshot files: `events` events over two days (copies on a
// second calendar, meeting links, focus blocks, a few all-day ones) and
// `tasks` tasks of today, half of them timed.
struct TodayFiles {
    QTemporaryDir folder;
    Date now = at("2026-04-03T10:30:00+02:00");

    TodayFiles(int events, int tasks) {
        const Date midnight = at("2026-04-03T00:00:00+02:00");
        WidgetPayload payload;
        payload.exportedAt = minutesAfter(now, -10);
        for (int i = 0; i < events; ++i) {
            WidgetEvent event;
            event.id = QStringLiteral("acct%1__primary__evt%2").arg(i % 3).arg(i / 2);
            event.title = QStringLiteral("Project sync %1").arg(i / 2);
            event.startDate = minutesAfter(midnight, (i / 2) * 17);
            event.endDate = minutesAfter(event.startDate, i % 4 == 0 ? 60 : 30);
            event.isAllDay = i % 37 == 0;
            event.calendarID = QStringLiteral("team%1@group.calendar.google.com").arg(i % 2);
            event.calendarColorHex = i % 2 ? QStringLiteral("#0B8043") : QStringLiteral("#1A73E8");
            event.googleEventID = QStringLiteral("evt%1").arg(i / 2);
            if (i % 3 == 0) {
                event.hasConference = true;
                event.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-%1").arg(i);
                event.location = QStringLiteral("Building 4, Room %1").arg(i);
            }
            if (i % 5 == 0) event.kind = QString::fromLatin1(WidgetEvent::kFocusKind);
            if (i % 11 == 0) event.responseStatus = QStringLiteral("needsAction");
            payload.events.push_back(event);
        }
        WidgetTasksPayload taskFile;
        taskFile.exportedAt = payload.exportedAt;
        for (int i = 0; i < tasks; ++i) {
            WidgetTask task{
                QStringLiteral("task%1").arg(i), QStringLiteral("Follow up %1").arg(i), midnight, {}, {}};
            if (i % 2 == 0) {
                task.start = minutesAfter(midnight, 600 + i * 10);
                task.end = minutesAfter(*task.start, 30);
            }
            taskFile.tasks.push_back(task);
        }
        WidgetFocusPayload focus;
        focus.exportedAt = payload.exportedAt;
        WidgetAppearancePayload appearance;
        appearance.appearance.timeFormatRaw = QStringLiteral("12h");
        appearance.exportedAt = payload.exportedAt;
        if (!writeSnapshot(folder.path(), payload) || !writeSnapshot(folder.path(), taskFile) ||
            !writeSnapshot(folder.path(), focus) || !writeSnapshot(folder.path(), appearance))
            std::abort();
    }
};

void BM_TodayModel(benchmark::State& state) {
    const TodayFiles files(int(state.range(0)), int(state.range(1)));
    const TodaySources sources{files.folder.path(), warsaw()};
    for (auto _ : state) {
        std::optional<TodayContent> content = TodayContent::load(files.now, sources);
        benchmark::DoNotOptimize(content);
    }
}
BENCHMARK(BM_TodayModel)->Args({200, 50})->Unit(benchmark::kMicrosecond);

void BM_TodayModelBaseline(benchmark::State& state) {
    const TodayFiles files(int(state.range(0)), int(state.range(1)));
    const QString folder = files.folder.path();
    for (auto _ : state) {
        for (const char* name :
             {"widget-events.json", "widget-tasks.json", "widget-focus.json", "widget-appearance.json"}) {
            QFile file(folder + u'/' + QLatin1String(name));
            if (!file.open(QIODevice::ReadOnly)) std::abort();
            const QByteArray bytes = file.readAll();
            nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end());
            benchmark::DoNotOptimize(document);
        }
    }
}
BENCHMARK(BM_TodayModelBaseline)->Args({200, 50})->Unit(benchmark::kMicrosecond);

void BM_RenderTodaySnippet(benchmark::State& state) {
    const TodayFiles files(200, 50);
    const std::optional<TodayContent> content =
        TodayContent::load(files.now, {files.folder.path(), warsaw()});
    if (!content) std::abort();
    for (auto _ : state) {
        SnippetPicture picture = renderSnippet(TodayResultView{content, true}, 380, 2, ColorScheme::light);
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_RenderTodaySnippet)->Unit(benchmark::kMillisecond);

}  // namespace
