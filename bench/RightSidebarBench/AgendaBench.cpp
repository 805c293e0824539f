// The agenda of the right sidebar: a minute tick of the large layout over a
// day of fifteen events (the day model built again, the rows handed their
// new texts, the layout painted), and a query result of a 2,000-event week
// (the render data built, then the day model and the rows) against the
// render data of that week alone.
//   build/release/bench/RightSidebarBench --benchmark_filter=Agenda --benchmark_repetitions=10
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <memory>
#include <vector>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaDayModel.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaLayouts.h"

namespace orvu {
namespace {

// Monday 23 March 2026, midnight in Warsaw.
const Date kMonday = Date::fromUnixSeconds(1774220400.0);

// The zone is looked up once; each call returns a copy of the static calendar.
GregorianCalendar warsaw() {
    static const GregorianCalendar calendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                            QStringLiteral("en_GB"));
    return calendar;
}

// The id serves as the Google event id too, so snapshots with different ids never look like one
// meeting held by two calendars. The room number is just the length of the id: w12 is in Room 3.
CalendarRenderEvent snapshot(const QString& id, const QString& calendarID, Date start, double minutes) {
    CalendarRenderEvent event;
    event.id = id;
    event.googleEventID = id;
    event.calendarID = calendarID;
    event.title = QStringLiteral("Meeting %1").arg(id);
    event.displayTitle = event.title;
    event.startDate = start;
    event.endDate = start.addingSeconds(minutes * 60);
    event.calendarSpanEndDate = event.endDate;
    event.lastModified = start;
    event.editAccess.calendarID = calendarID;
    event.location = QStringLiteral("Room %1").arg(id.size());
    return event;
}

// The ids cal0 to cal7 must match those in options() and in the snapshots. The list is made anew
// on each call, and inputsFor() calls it, so both agenda loops include that cost.
std::vector<std::shared_ptr<Calendar>> calendars() {
    std::vector<std::shared_ptr<Calendar>> list;
    for (int i = 0; i < 8; ++i) {
        const QString id = QStringLiteral("cal%1").arg(i);
        list.push_back(std::make_shared<Calendar>(
            Calendar::compoundID(id, "me@example.com"), id, id, QStringLiteral("#3366CC"), true, i == 0,
            QStringLiteral("owner"), i, QStringLiteral("me@example.com")));
    }
    return list;
}

CalendarRenderData::BuildOptions options(Date from, Date to) {
    CalendarRenderData::BuildOptions built;
    built.window = {from, to};
    for (int i = 0; i < 8; ++i) built.visibleCalendarIDs << QStringLiteral("cal%1").arg(i);
    built.timeMode = TimeDisplayMode::twentyFourHour;
    built.accounts = {QStringLiteral("me@example.com")};
    built.calendar = warsaw();
    return built;
}

// `count` events over the week from Monday, half an hour to two hours long,
// spread over the eight calendars and the waking hours.
std::vector<CalendarRenderEvent> week(int count) {
    std::vector<CalendarRenderEvent> events;
    events.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int day = i % 7;
        // Minutes after midnight, from 7:00 up to 19:59. As 37 and 780 share no factor, 780
        // indices pass before an offset repeats: i = 21 gives 420 + 777, or 19:57, and i = 22
        // wraps to 420 + 34, or 7:34.
        const double minute = 7 * 60 + (i * 37) % (13 * 60);
        events.push_back(snapshot(QStringLiteral("w%1").arg(i), QStringLiteral("cal%1").arg(i % 8),
                                  kMonday.addingSeconds(day * 86400 + minute * 60), 30 + (i % 4) * 30));
    }
    return events;
}

// Sets the process-wide zone, locale and preferences in its constructor, and nothing here puts
// them back.
struct Setup {
    Setup() {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        setCurrentLocaleForTesting(QStringLiteral("en_GB"));
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
    }
};

void setUp() {
    // A function-local static is constructed on the first call only, so the benchmarks can run in
    // any order or be filtered and still share one environment.
    static Setup once;
}

// The render data is shared by pointer, not copied, so a tick pays only for the day model. The day
// shown stays kMonday whatever now is.
AgendaDayModel::Inputs inputsFor(std::shared_ptr<const CalendarRenderData> data, Date now) {
    AgendaDayModel::Inputs inputs;
    inputs.data = std::move(data);
    inputs.calendars = calendars();
    inputs.today = kMonday;
    inputs.now = now;
    inputs.timeMode = TimeDisplayMode::twentyFourHour;
    inputs.accountEmails = {QStringLiteral("me@example.com")};
    return inputs;
}

AgendaRowItems rowItems() {
    return {std::make_shared<AgendaServices>(), AppTheme::fallback()};
}

void BM_AgendaMinuteTick(benchmark::State& state) {
    setUp();
    std::vector<CalendarRenderEvent> day;
    // Starts are 45 minutes apart and each event lasts 30, so none overlap: the first begins at
    // 8:00 and the last runs from 18:30 to 19:00.
    for (int i = 0; i < 15; ++i)
        day.push_back(snapshot(QStringLiteral("d%1").arg(i), QStringLiteral("cal%1").arg(i % 8),
                               kMonday.addingSeconds((8 * 60 + i * 45) * 60.0), 30));
    const auto data = std::make_shared<const CalendarRenderData>(
        CalendarRenderData::build(day, options(kMonday, kMonday.addingSeconds(2 * 86400))));
    AgendaLargeLayout layout(rowItems(), TimeDisplayMode::twentyFourHour);
    layout.resize(300, 900);
    Date now = kMonday.addingSeconds(11 * 3600);
    // The rows are filled once before the loop, so the timed ticks update an existing layout
    // instead of creating its first content.
    layout.setModel(AgendaDayModel::make(inputsFor(data, now), warsaw()), warsaw());
    layout.show();
    QImage image(layout.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Moving the clock on each round gives the layout a changed model every time. The first
        // timed tick is 11:01, one minute into the event that starts at 11:00.
        now = now.addingSeconds(60);
        layout.setModel(AgendaDayModel::make(inputsFor(data, now), warsaw()), warsaw());
        layout.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_AgendaMinuteTick)->Unit(benchmark::kMillisecond);

// Uses the same 2,000 events and the same window as BM_AgendaQueryResult, so the difference
// between the two is the cost of the day model and the rows. Change them together or the
// comparison is lost.
void BM_AgendaQueryResultBaseline(benchmark::State& state) {
    setUp();
    const std::vector<CalendarRenderEvent> events = week(2000);
    const auto window = options(kMonday, kMonday.addingSeconds(7 * 86400));
    for (auto _ : state) {
        auto data = CalendarRenderData::build(events, window);
        benchmark::DoNotOptimize(data.days.size());
    }
}
BENCHMARK(BM_AgendaQueryResultBaseline)->Unit(benchmark::kMillisecond);

void BM_AgendaQueryResult(benchmark::State& state) {
    setUp();
    const std::vector<CalendarRenderEvent> events = week(2000);
    const auto window = options(kMonday, kMonday.addingSeconds(7 * 86400));
    AgendaLargeLayout layout(rowItems(), TimeDisplayMode::twentyFourHour);
    layout.resize(300, 900);
    layout.show();
    const Date now = kMonday.addingSeconds(11 * 3600);
    // Nothing is rendered in this loop, unlike in the minute tick, so painting is not part of the
    // figure.
    for (auto _ : state) {
        // Built inside the loop because a query result brings new render data each time; the
        // pointer is then moved into the inputs.
        auto data = std::make_shared<const CalendarRenderData>(CalendarRenderData::build(events, window));
        layout.setModel(AgendaDayModel::make(inputsFor(std::move(data), now), warsaw()), warsaw());
        benchmark::DoNotOptimize(layout.today());
    }
}
BENCHMARK(BM_AgendaQueryResult)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
