// The render road of the calendar pages: building one week's render data from
// 2,000 snapshots (with meetings held by two calendars and blocked copies),
// the whole read of one week out of a 100,000-event store (fetch, snapshots
// and build), and the drag-preview rebuild that replaces one snapshot.
//   build/release/bench/RenderBench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/CalendarEventReader.h"

namespace orvu {
namespace {

constexpr int kCalendars = 12;
constexpr double kDay = 86400.0;
const QString kAccount = QStringLiteral("me@example.com");

// The static initialiser runs on the first call only, so each benchmark can call this at its start
// without discarding the preferences already in use.
void useInMemoryPreferences() {
    static const bool done = [] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        return true;
    }();
    (void)done;
}

// Wraps at kCalendars, so callers can pass a running index: 13 gives team-1, the same calendar as
// 1.
QString calendarID(int index) {
    return QStringLiteral("team-%1@group.calendar.google.com").arg(index % kCalendars);
}

// Dereferences the zone lookup, so the time zone data on the machine must contain Europe/Warsaw.
GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
}

// Monday 5 April 2027, 00:00 in Warsaw.
const Date kWeekStart = Date::fromUnixSeconds(1'806'876'000);

CalendarEventReader::Request weekRequest(Date start) {
    CalendarEventReader::Request request;
    // Seven times 86,400 s equals the local week here because Warsaw's spring clock change in 2027
    // falls on 28 March, before kWeekStart. A start in a week with a clock change would be an hour
    // off at the end.
    request.window = {start, start.addingSeconds(7 * kDay)};
    request.accounts = {kAccount};
    request.defaultCalendarID = calendarID(0);
    request.timeMode = TimeDisplayMode::twentyFourHour;
    request.calendar = warsaw();
    return request;
}

// A week of snapshots: timed meetings of 30 to 90 minutes through working
// hours, one in ten also held (same times) by another calendar, one in twenty
// copied into another calendar as a blocked copy, and a few all-day events.
std::vector<CalendarRenderEvent> weekSnapshots(int count) {
    std::vector<CalendarRenderEvent> events;
    events.reserve(size_t(count));
    // The bound is on events, not on i, because some indices add a second snapshot. Twenty indices
    // give 23 snapshots, so a count of 2,000 is reached after 1,739 indices: 1,739 originals, 174
    // twins and 87 blocked copies.
    for (int i = 0; events.size() < size_t(count); ++i) {
        CalendarRenderEvent event;
        event.id = QStringLiteral("%1__evt%2").arg(calendarID(i)).arg(i);
        event.googleEventID = QStringLiteral("evt%1").arg(i);
        event.calendarID = calendarID(i);
        event.title = QStringLiteral("Design review %1").arg(i % 300);
        event.displayTitle = event.title;
        const int day = i % 7;
        const bool allDay = i % 97 == 0;
        // Timed starts step through 40 quarter-hour slots from 08:00 to 17:45. For i = 13 the day
        // is 6 (Sunday), the start 8:00 plus 3:15, so 11:15, and the length 1800 * 2 s, ending at
        // 12:15.
        event.startDate =
            kWeekStart.addingSeconds(day * kDay + (allDay ? 0 : 8 * 3600 + (i * 900) % (10 * 3600)));
        event.endDate = event.startDate.addingSeconds(allDay ? kDay : 1800 * (1 + i % 3));
        event.calendarSpanEndDate = event.endDate;
        event.isAllDay = event.presentsAsAllDay = allDay;
        event.lastModified = kWeekStart;
        event.location = QStringLiteral("Room %1").arg(i % 40);
        event.colorID = QString::number(i % 11 + 1);
        event.attendees = {{kAccount, std::nullopt, QStringLiteral("accepted"), false},
                           {QStringLiteral("lead%1@example.com").arg(i % 9), std::nullopt,
                            QStringLiteral("accepted"), true}};
        event.editAccess.calendarID = event.calendarID;
        events.push_back(event);
        // The size is checked again before each extra snapshot, since the original just added may
        // have been the last one wanted; the result then has exactly count entries.
        if (i % 10 == 3 && events.size() < size_t(count)) {
            CalendarRenderEvent twin = event;
            // The twin keeps the googleEventID, times and title and differs in calendar and id.
            // Taking i + 1 means the calendar is never the original's, as neighbouring indices
            // differ modulo 12.
            twin.calendarID = calendarID(i + 1);
            twin.id = twin.calendarID + QStringLiteral("__evt%1").arg(i);
            events.push_back(twin);
        }
        if (i % 20 == 7 && events.size() < size_t(count)) {
            // The copy also inherits the googleEventID, so what marks it is blockedFromCalendarID,
            // which names the source calendar. Five calendars on is again never the source: i = 7
            // goes from team-7 to team-0.
            CalendarRenderEvent copy = event;
            copy.calendarID = calendarID(i + 5);
            copy.id = copy.calendarID + QStringLiteral("__block%1").arg(i);
            copy.title = copy.displayTitle = QStringLiteral("Busy");
            copy.blockedFromCalendarID = event.calendarID;
            events.push_back(copy);
        }
    }
    return events;
}

// Holds the same twelve ids that weekSnapshots() hands out, so each snapshot belongs to a visible
// calendar.
QSet<QString> allCalendars() {
    QSet<QString> ids;
    for (int i = 0; i < kCalendars; ++i) ids.insert(calendarID(i));
    return ids;
}

void BM_RenderData(benchmark::State& state) {
    useInMemoryPreferences();
    const auto events = weekSnapshots(int(state.range(0)));
    const auto request = weekRequest(kWeekStart);
    CalendarRenderData::BuildOptions options;
    options.window = request.window;
    options.visibleCalendarIDs = allCalendars();
    options.defaultCalendarID = request.defaultCalendarID;
    options.timeMode = request.timeMode;
    options.accounts = {kAccount};
    options.calendar = request.calendar;
    size_t days = 0;
    // The snapshots and options are made before the loop, so the timed part is the build and the
    // release of its result.
    for (auto _ : state) {
        const auto data = CalendarRenderData::build(events, options);
        days = data.days.size();
        benchmark::DoNotOptimize(days);
    }
    state.counters["days"] = double(days);
    // Counts input snapshots, not built days, so the reported rate is snapshots per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A store of `count` synced events spread evenly over two years around the
// benchmark week (about 960 of them in one week), half with a stored meeting
// link, written once per process.
struct ReadStore {
    // In seconds, and a double, which makes kSpan * i / count below a floating-point product; as
    // 32-bit integers it would overflow after a few dozen events.
    static constexpr double kSpan = 2 * 365 * kDay;
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;

    explicit ReadStore(int count) {
        const QString path = dir.filePath(QStringLiteral("render.store"));
        container = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                         OrvuMigrationPlan::plan());
        auto context = container->makeContext();
        for (int c = 0; c < kCalendars; ++c)
            context->insert(std::make_shared<Calendar>(Calendar::compoundID(calendarID(c), kAccount),
                                                       calendarID(c), QStringLiteral("Team %1").arg(c),
                                                       QStringLiteral("#3366CC"), true, c == 0,
                                                       QStringLiteral("owner"), c, kAccount));
        // The span is centred on the benchmark week. With 100,000 events the starts are 630.72 s
        // apart and event 50,000 begins exactly at kWeekStart.
        const Date first = kWeekStart.addingSeconds(-kSpan / 2);
        for (int i = 0; i < count; ++i) {
            Event::Init init;
            init.calendarID = calendarID(i);
            init.googleEventID = QStringLiteral("evt%1x7f3k2q9").arg(i);
            init.id = Event::compoundID(init.calendarID, *init.googleEventID);
            init.title = QStringLiteral("Design review %1 with the platform team").arg(i % 500);
            init.startDate = first.addingSeconds(kSpan * i / count);
            init.endDate = init.startDate.addingSeconds(3600);
            init.timeZone = QStringLiteral("Europe/Warsaw");
            init.location = QStringLiteral("HQ, Building 2, Room %1").arg(i % 40);
            init.eventDescription =
                QStringLiteral("Agenda:\n1. Status\n2. Risks\n3. Next steps for item %1").arg(i);
            init.colorID = QString::number(i % 11 + 1);
            init.eventType = QStringLiteral("default");
            init.lastModified = first;
            auto event = std::make_shared<Event>(init);
            event->setAttendeesJSON(
                QStringLiteral(
                    R"([{"email":"me@example.com","responseStatus":"accepted"},)"
                    R"({"email":"lead%1@example.com","responseStatus":"accepted","isOrganizer":true}])")
                    .arg(i % 9));
            // Calendars also follow i and their number is even, so the links all fall in the
            // even-numbered calendars.
            if (i % 2 == 0)
                event->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-%1").arg(i % 1000));
            event->setOrganizerEmail(QStringLiteral("lead%1@example.com").arg(i % 9));
            event->setTransparency(QStringLiteral("opaque"));
            context->insert(event);
        }
        // Calendars and events are written by this single save; until then they are only pending
        // in the context.
        context->save();
    }
};

// Keeps one store for each count until the program ends. The map holds pointers, so a returned
// reference stays valid when another count adds an entry.
ReadStore& readStore(int count) {
    static std::map<int, std::unique_ptr<ReadStore>> stores;
    auto& store = stores[count];
    if (!store) store = std::make_unique<ReadStore>(count);
    return *store;
}

// The preferences are replaced before the store is opened, and the store is filled before the
// loop, so writing it is not part of the measured time.
void BM_ReadWeek(benchmark::State& state) {
    useInMemoryPreferences();
    ReadStore& store = readStore(int(state.range(0)));
    const auto request = weekRequest(kWeekStart);
    qint64 rows = 0;
    for (auto _ : state) {
        // A context per read, as the reader makes one.
        auto context = store.container->makeContext();
        const auto result = CalendarEventReader::read(*context, request, 500, {});
        rows = result.matchingCount;
        benchmark::DoNotOptimize(rows);
    }
    // Reports the matching count of the last read, which shows whether the week really held the
    // expected number of events, about 960 for 100,000.
    state.counters["rows"] = double(rows);
}

void BM_TimingPreview(benchmark::State& state) {
    useInMemoryPreferences();
    const auto request = weekRequest(kWeekStart);
    CalendarEventReader::Result previous;
    // Only the window and the snapshots of the previous result are filled in; its other fields
    // keep their defaults.
    previous.window = request.window;
    previous.data.events = weekSnapshots(int(state.range(0)));
    // A copy, so previous keeps the event at its old time and every step replaces the same
    // original. Of 2,000 snapshots, number 1,000 is the meeting of i = 869, Tuesday 15:15 to
    // 16:45.
    CalendarRenderEvent moved = previous.data.events[previous.data.events.size() / 2];
    int step = 0;
    for (auto _ : state) {
        // Each frame of the drag moves the event by another quarter hour.
        moved.startDate = moved.startDate.addingSeconds(900);
        // Both end dates move with the start, so the meeting keeps its length.
        moved.endDate = moved.calendarSpanEndDate = moved.endDate.addingSeconds(900);
        const auto result = CalendarEventReader::replacing(moved, previous, request, {});
        benchmark::DoNotOptimize(result.data.days.size());
        // After eight steps, two hours in all, the event returns to its first time. Without this a
        // long run would push it out of the week and later iterations would measure different
        // work.
        if (++step == 8) {
            moved.startDate = moved.startDate.addingSeconds(-8 * 900);
            moved.endDate = moved.calendarSpanEndDate = moved.endDate.addingSeconds(-8 * 900);
            step = 0;
        }
    }
}

}  // namespace

BENCHMARK(BM_RenderData)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWeek)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimingPreview)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace orvu
