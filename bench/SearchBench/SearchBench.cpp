// The event search and the agenda planner: reading the two-year snapshot out
// of a 20,000-event store (30 % non-ASCII titles, 2 KB HTML notes) against the
// same rows read by plain SQLite, the sections of a keystroke against one
// plain folded-contains scan of the titles, a notes snippet against one
// indexOf pass, and one day's agenda plan.
//   build/release/bench/SearchBench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPlanner.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchSections.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1'805'000'000);
const QString kTitles[] = {QStringLiteral("Design review"), QStringLiteral("Stand-up"),
                           QStringLiteral("Budget planning"), QStringLiteral("1:1 with Ada")};
const QString kForeignTitles[] = {QStringLiteral("Spotkanie w Łodzi"), QStringLiteral("Réunion d'équipe"),
                                  QStringLiteral("Überprüfung Ærø"), QStringLiteral("Планёрка отдела")};

QString htmlNotes(int i) {
    QString notes;
    while (notes.size() < 2000)
        notes += QStringLiteral("<p>Agenda item %1: review the <b>Q3 budget</b> with finance, then plan "
                                "hiring.<br>Dial-in details follow.</p>")
                     .arg(i);
    return notes;
}

struct Store {
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<ModelContainer> container;
};

Store& store() {
    static Store* made = [] {
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        auto* s = new Store;
        s->path = s->dir.filePath(QStringLiteral("search.store"));
        s->container = ModelContainer::open(StoreConfiguration::file(s->path), OrvuSchemaV6::schema(),
                                            OrvuMigrationPlan::plan());
        auto context = s->container->makeContext();
        for (int i = 0; i < 20000; ++i) {
            Event::Init init;
            init.id = QStringLiteral("evt%1").arg(i);
            init.calendarID = QStringLiteral("cal%1").arg(i % 8);
            init.title = (i % 10 < 3 ? kForeignTitles[i % 4] : kTitles[i % 4]) + QStringLiteral(" %1").arg(i % 97);
            init.startDate = kNow.addingSeconds((i - 10000) * 3000.0);
            init.endDate = init.startDate.addingSeconds(1800);
            init.lastModified = init.startDate;
            init.eventType = QStringLiteral("default");
            init.location = QStringLiteral("Room %1").arg(i % 40);
            init.eventDescription = htmlNotes(i);
            context->insert(std::make_shared<Event>(init));
        }
        context->save();
        return s;
    }();
    return *made;
}

const std::vector<CalendarSearchEvent>& snapshot() {
    static const auto events = CalendarSearchEvent::fetchSnapshot(*store().container, kNow);
    return events;
}

void BM_SnapshotBaseline(benchmark::State& state) {
    SQLite::Database db(store().path.toStdString(), SQLite::OPEN_READONLY);
    for (auto _ : state) {
        SQLite::Statement query(db,
                                "SELECT id, calendarID, title, location, eventDescription, startDate, endDate "
                                "FROM \"Event\" WHERE startDate >= ? AND startDate <= ? ORDER BY startDate DESC");
        query.bind(1, kNow.secondsSinceReferenceDate() - CalendarSearchEvent::kWindowSeconds);
        query.bind(2, kNow.secondsSinceReferenceDate() + CalendarSearchEvent::kWindowSeconds);
        std::vector<std::array<QString, 5>> rows;
        while (query.executeStep()) {
            std::array<QString, 5> row;
            for (int c = 0; c < 5; ++c) row[size_t(c)] = QString::fromUtf8(query.getColumn(c).getText());
            rows.push_back(std::move(row));
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_SnapshotBaseline)->Unit(benchmark::kMillisecond);

// The same rows through the store runtime, without the search's records.
void BM_StoreFetch(benchmark::State& state) {
    for (auto _ : state) {
        auto context = store().container->makeContext();
        FetchDescriptor descriptor;
        descriptor.predicate =
            Predicate::field(QStringLiteral("startDate")) >= kNow.addingSeconds(-CalendarSearchEvent::kWindowSeconds) &&
            Predicate::field(QStringLiteral("startDate")) <= kNow.addingSeconds(CalendarSearchEvent::kWindowSeconds);
        descriptor.sortBy = {SortDescriptor::reverse(QStringLiteral("startDate"))};
        const auto events = context->fetch<Event>(descriptor);
        qint64 size = 0;
        for (const auto& event : events) size += event->eventDescription().value_or(QString()).size();
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(BM_StoreFetch)->Unit(benchmark::kMillisecond);

void BM_SearchSnapshot(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CalendarSearchEvent::fetchSnapshot(*store().container, kNow));
    state.counters["events"] = double(snapshot().size());
}
BENCHMARK(BM_SearchSnapshot)->Arg(20000)->Unit(benchmark::kMillisecond);

const QString kQueries[] = {QStringLiteral("r"), QStringLiteral("rev"), QStringLiteral("review 1")};

QString queryOf(int length) {
    return length == 1 ? kQueries[0] : length == 3 ? kQueries[1] : kQueries[2];
}

void BM_SearchSections(benchmark::State& state) {
    const auto& events = snapshot();
    const QString query = queryOf(int(state.range(0)));
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_GB"));
    for (auto _ : state)
        benchmark::DoNotOptimize(CalendarSearchSections::make(query, kNow, std::nullopt, 30, 20, calendar, events));
}
BENCHMARK(BM_SearchSections)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_ContainsFoldedScan(benchmark::State& state) {
    const auto& events = snapshot();
    const QString query = queryOf(int(state.range(0)));
    for (auto _ : state) {
        qint64 hits = 0;
        for (const auto& event : events) hits += text::containsFolded(event.displayTitle, query) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_ContainsFoldedScan)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);

QString tenKilobytesOfNotes() {
    QString notes;
    while (notes.size() < 10 * 1024) notes += QStringLiteral("Review the plan with finance and légal.\n");
    return notes + QStringLiteral("Then the budget.");
}

void BM_HighlightSnippet(benchmark::State& state) {
    const QString notes = tenKilobytesOfNotes();
    const QString query = CalendarSearchEvent::normalizedQuery(QStringLiteral("budget"));
    for (auto _ : state) benchmark::DoNotOptimize(CalendarSearchEvent::snippet(notes, query, 40));
}
BENCHMARK(BM_HighlightSnippet)->Name("BM_HighlightSnippet/10KB")->Unit(benchmark::kMicrosecond);

void BM_IndexOfPass(benchmark::State& state) {
    const QString notes = tenKilobytesOfNotes();
    for (auto _ : state) benchmark::DoNotOptimize(notes.indexOf(QStringLiteral("budget"), 0, Qt::CaseInsensitive));
}
BENCHMARK(BM_IndexOfPass)->Name("BM_IndexOfPass/10KB")->Unit(benchmark::kMicrosecond);

void BM_AgendaPlan(benchmark::State& state) {
    const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_GB"));
    std::vector<AgendaSlot> slots;
    const Date day = kNow.addingSeconds(-std::fmod(kNow.unixSeconds(), 86400.0));
    for (int i = 0; i < state.range(0); ++i)
        slots.push_back(AgendaSlot{QStringLiteral("s%1").arg(i), QStringLiteral("Item"),
                                   day.addingSeconds(8 * 3600 + i * 2700.0), day.addingSeconds(8 * 3600 + i * 2700.0 + 1800),
                                   i % 5 == 0, false, i % 7 == 0, i % 9 == 0});
    const Date now = day.addingSeconds(10 * 3600 + 300);
    for (auto _ : state)
        benchmark::DoNotOptimize(AgendaPlanner::makePlan(slots, std::nullopt, std::nullopt, now, calendar));
}
BENCHMARK(BM_AgendaPlan)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
