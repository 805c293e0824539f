// The desktop search: the index the app writes and the provider's answers.
//
// BM_SearchIndexBuild/100000 (one run of DesktopSearchIndexer over the export's
// store of 100,000 events: the visible calendars, the window's events read
// into rows, the index file written whole and atomically) should stay within
// 2x BM_ExportBaseline/100000 (ExportBench.cpp: the widget export's reads and
// writes done plainly, over the same store). That baseline reads the
// export's 200 events, the index the whole window's, so
// BM_SearchIndexBaseline/100000 does the index's own work plainly: the
// window's rows (-30 to +60 days) through one prepared statement, written
// with nlohmann-json to one file replaced atomically; the build should stay
// within 2x of it too.
//
// BM_SearchQuery/5000 (the provider's answer to GNOME Shell's first query,
// "dentist", over an index file of 5,000 rows, with the file's stamp checked
// as on every call) should stay within 1.5x BM_SearchQueryBaseline/5000
// (QString::contains over the same rows folded beforehand).
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "bench/Support/ExportEventsStore.h"
#include "orvu_Calendar/AppServices/Search/DesktopSearchIndexer.h"
#include "orvu_Calendar/AppServices/Search/SearchIndexFile.h"
#include "orvu_Calendar/AppServices/Search/SearchProviderService.h"

namespace orvu {
namespace {

void BM_SearchIndexBuild(benchmark::State& state) {
    const auto& store = bench::exportEventsStore(int(state.range(0)));
    QTemporaryDir output;
    DesktopSearchIndexer indexer({std::make_shared<ManualClock>(bench::kExportNow),
                                  output.filePath(QStringLiteral("search-index.json")),
                                  [] { return bench::warsawCalendar(); }});
    const auto container = OrvuModelContainerFactory::makePersistentContainer(store.path, bench::kExportNow);
    for (auto _ : state) {
        state.PauseTiming();
        // A missing file makes the run write it again.
        QFile::remove(indexer.indexPath());
        state.ResumeTiming();
        if (indexer.index(container) != DesktopSearchIndexer::Outcome::written)
            state.SkipWithError("the indexer wrote nothing");
    }
}

void BM_SearchIndexBaseline(benchmark::State& state) {
    const auto& store = bench::exportEventsStore(int(state.range(0)));
    QTemporaryDir output;
    const std::string dir = output.path().toStdString();
    SQLite::Database db(store.path.toStdString(), SQLite::OPEN_READONLY);
    const GregorianCalendar calendar = bench::warsawCalendar();
    const Date lower =
        calendar.adding(CalendarComponent::Day, -DesktopSearchIndexer::kPastWindowDays, bench::kExportNow)
            .value();
    const Date upper =
        calendar.adding(CalendarComponent::Day, DesktopSearchIndexer::kFutureWindowDays, bench::kExportNow)
            .value();
    SQLite::Statement calendars(db,
                                "SELECT \"id\",\"googleID\",\"name\",\"accountEmail\" FROM \"Calendar\" "
                                "WHERE \"isVisible\" = 1 AND \"showEvents\" = 1");
    SQLite::Statement events(
        db,
        "SELECT \"id\",\"title\",\"startDate\",\"endDate\",\"isAllDay\",\"calendarID\",\"location\" "
        "FROM \"Event\" INDEXED BY \"Event_endDate_startDate_index\" WHERE \"endDate\" > ?1 AND "
        "\"startDate\" < ?2 AND \"calendarID\" IN ('cal') AND "
        "(\"blockedFromCalendarID\" IS NULL OR \"blockedFromCalendarID\" = '') AND "
        "(\"travelSourceEventID\" IS NULL OR \"travelSourceEventID\" = '') ORDER BY \"startDate\", \"id\"");
    const auto text = [](SQLite::Statement& row, int column) {
        return row.isColumnNull(column) ? std::string() : std::string(row.getColumn(column).getText());
    };
    size_t rows = 0;
    for (auto _ : state) {
        std::string rowID, name, account;
        while (calendars.executeStep()) {
            rowID = text(calendars, 0);
            name = text(calendars, 2);
            account = text(calendars, 3);
        }
        calendars.reset();
        nlohmann::json list = nlohmann::json::array();
        events.bind(1, lower.secondsSinceReferenceDate());
        events.bind(2, upper.secondsSinceReferenceDate());
        while (events.executeStep()) {
            nlohmann::json row = {{"id", text(events, 0)},
                                  {"title", text(events, 1)},
                                  {"start", Date(events.getColumn(2).getDouble()).unixSeconds()},
                                  {"end", Date(events.getColumn(3).getDouble()).unixSeconds()},
                                  {"allDay", events.getColumn(4).getInt() != 0},
                                  {"calendarID", text(events, 5)},
                                  {"calendarRowID", rowID},
                                  {"calendarName", name},
                                  {"accountEmail", account}};
            if (!events.isColumnNull(6)) row["location"] = text(events, 6);
            list.push_back(std::move(row));
        }
        events.reset();
        rows = list.size();
        const bool ok = bench::writeAtomically(
            dir, "search-index.json",
            nlohmann::json{{"format", "orvu-search-index"}, {"version", 1}, {"rows", std::move(list)}}
                .dump());
        if (!ok || rows == 0) state.SkipWithError("baseline failed");
    }
    state.counters["rows"] = double(rows);
}

// `count` rows, every 100th a dentist's appointment, the rest meetings in
// rooms, on two calendars.
QList<SearchIndexRow> searchRows(int count) {
    QList<SearchIndexRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Date start = bench::kExportNow.addingSeconds(1800.0 * i);
        rows.append(SearchIndexRow{QStringLiteral("cal__e%1").arg(i),
                                   i % 100 == 0 ? QStringLiteral("Dentist %1").arg(i)
                                                : QStringLiteral("Meeting %1 about the roadmap").arg(i),
                                   start, start.addingSeconds(3600), false, QStringLiteral("cal"),
                                   QStringLiteral("cal__ada@example.com"),
                                   i % 2 ? QStringLiteral("Work") : QStringLiteral("Zespół"),
                                   QStringLiteral("ada@example.com"),
                                   i % 7 ? std::optional<QString>() : QStringLiteral("Room %1").arg(i % 40)});
    }
    return rows;
}

void BM_SearchQuery(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("search-index.json"));
    SearchIndexFile::write(path, searchRows(int(state.range(0))));
    SearchProviderService service({std::make_shared<ManualClock>(bench::kExportNow),
                                   path,
                                   {},
                                   {},
                                   TimeZone::named(QStringLiteral("Europe/Warsaw")),
                                   QStringLiteral("en_US")});
    const QStringList terms{QStringLiteral("dentist")};
    const qsizetype expected = state.range(0) / 100;
    if (service.initialResults(terms).ids.size() != expected) state.SkipWithError("wrong first answer");
    for (auto _ : state) {
        const auto result = service.initialResults(terms);
        if (result.ids.size() != expected) state.SkipWithError("wrong answer");
        benchmark::DoNotOptimize(result);
    }
}

void BM_SearchQueryBaseline(benchmark::State& state) {
    QStringList ids;
    QStringList folded;
    for (const auto& row : searchRows(int(state.range(0)))) {
        ids.append(row.id);
        folded.append(text::searchFold(row.title) + QChar(u'\0') +
                      text::searchFold(row.location.value_or(QString())) + QChar(u'\0') +
                      text::searchFold(row.calendarName));
    }
    const QString term = QStringLiteral("dentist");
    const qsizetype expected = state.range(0) / 100;
    for (auto _ : state) {
        QStringList found;
        for (qsizetype i = 0; i < folded.size() && found.size() < SearchMatcher::kMaxResults; ++i) {
            if (folded[i].contains(term)) found.append(ids[i]);
        }
        if (found.size() != expected) state.SkipWithError("wrong answer");
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(BM_SearchIndexBuild)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchIndexBaseline)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchQuery)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchQueryBaseline)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
