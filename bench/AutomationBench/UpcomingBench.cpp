// The automation's upcoming events over a store of many events: the
// operation as a script calls it (store wait, window read, calendars, event
// records, JSON text) against the same rows read with plain SQLite from the
// same file and written out as the same JSON.

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QString>
#include <memory>
#include <optional>

#include "../Support/BenchRepository.h"
#include "../Support/ExportEventsStore.h"
#include "../Support/FixedTokens.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu {
namespace {

using bench::exportEventsStore;
using bench::kExportNow;

constexpr double kWeekSeconds = 604'800;
constexpr int kDefaultLimit = 50;

class OneAccount : public AccountProvider {
public:
    QStringList accounts() const override { return {QStringLiteral("ada@example.com")}; }
};

QCoro::Task<void> keep(QCoro::Task<QString> task, std::optional<QString>* out) {
    out->emplace(co_await std::move(task));
}

void BM_UpcomingEvents(benchmark::State& state) {
    const bench::ExportEventsStore& prepared = exportEventsStore(int(state.range(0)));
    auto clock = std::make_shared<ManualClock>(kExportNow);
    auto defaults = UserDefaults::inMemory();
    NotificationCenter center;
    auto container = OrvuModelContainerFactory::makePersistentContainer(prepared.path, kExportNow);
    auto context = std::make_shared<ModelContext>(container);
    auto store = std::make_shared<CalendarStore>(container, clock, defaults);
    auto repository = std::make_shared<CalendarRepository>(
        context, store, std::make_shared<bench::FixedTokens>(), std::make_shared<OneAccount>(), nullptr,
        nullptr,
        bench::unlimitedRepositoryEnvironment(clock, defaults, center, nullptr,
                                              QStringLiteral("http://127.0.0.1:9")));
    OrvuScripting scripting(OrvuScripting::Environment{.clock = clock});
    scripting.configure(OrvuScripting::Configuration{repository, container, {}, {}});

    std::size_t bytes = 0;
    for (auto _ : state) {
        std::optional<QString> json;
        keep(scripting.upcomingEvents(std::nullopt, std::nullopt, std::nullopt, false), &json);
        if (!json) {
            state.SkipWithError("the operation suspended");
            return;
        }
        bytes = std::size_t(json->size());
        benchmark::DoNotOptimize(json);
    }
    state.counters["chars"] = double(bytes);
}

void BM_UpcomingEventsBaseline(benchmark::State& state) {
    const bench::ExportEventsStore& prepared = exportEventsStore(int(state.range(0)));
    SQLite::Database db(prepared.path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement events(
        db,
        "SELECT \"id\",\"title\",\"startDate\",\"endDate\",\"isAllDay\",\"calendarID\","
        "\"location\",\"conferenceLink\" FROM \"Event\" INDEXED BY \"Event_endDate_startDate_index\" "
        "WHERE \"endDate\" > ?1 AND \"startDate\" < ?2 ORDER BY \"startDate\" LIMIT ?3");
    SQLite::Statement calendars(
        db, "SELECT \"googleID\",\"name\",\"colorHex\",\"accountEmail\" FROM \"Calendar\"");
    const auto text = [](SQLite::Statement& row, int column) {
        return row.isColumnNull(column) ? std::string() : std::string(row.getColumn(column).getText());
    };
    std::size_t bytes = 0;
    for (auto _ : state) {
        calendars.reset();
        std::string calendarName, colorHex, account;
        while (calendars.executeStep()) {
            if (text(calendars, 0) != "cal") continue;
            calendarName = text(calendars, 1);
            colorHex = text(calendars, 2);
            account = text(calendars, 3);
        }
        events.reset();
        events.bind(1, kExportNow.secondsSinceReferenceDate());
        events.bind(2, kExportNow.addingSeconds(kWeekSeconds).secondsSinceReferenceDate());
        events.bind(3, kDefaultLimit);
        json::Value records = json::Value::array();
        while (events.executeStep()) {
            json::Value record{{"id", text(events, 0)},
                               {"title", text(events, 1)},
                               {"start", Date(events.getColumn(2).getDouble()).iso8601().toStdString()},
                               {"end", Date(events.getColumn(3).getDouble()).iso8601().toStdString()},
                               {"isAllDay", events.getColumn(4).getInt() != 0},
                               {"calendarID", text(events, 5)},
                               {"calendarName", calendarName},
                               {"calendarColorHex", colorHex},
                               {"accountEmail", account}};
            if (!events.isColumnNull(6)) record["location"] = text(events, 6);
            if (!events.isColumnNull(7)) record["conferenceLink"] = text(events, 7);
            records.push_back(std::move(record));
        }
        const QByteArray json = json::encode(records, {.sortedKeys = true, .escapeSlashes = false});
        bytes = std::size_t(json.size());
        benchmark::DoNotOptimize(json);
    }
    state.counters["chars"] = double(bytes);
}

BENCHMARK(BM_UpcomingEvents)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpcomingEventsBaseline)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
