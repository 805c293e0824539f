// The focus report over a long history:
//   build/release/bench/FocusPlanBench --benchmark_filter='FocusReport'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_FocusReportReload/20000 (the report's reload of this week: the stored
// sessions of the week and the seven days before it, every calendar, and the
// summary, from a store file of 20,000 sessions, about three years of a busy
// user's) should stay within twice BM_FocusReportReloadBaseline/20000 (the
// same sessions read plainly through one prepared SQLite statement over the
// same index into the same values). BM_FocusReportPaint paints the open
// sheet of a week with sessions over three calendars; a person checks it
// stays within 16 ms. BM_FocusReportStep (a step to the previous week and
// its paint) has no bar: it tells what a click on an arrow costs.
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QVBoxLayout>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "bench/Support/RawSqliteRow.h"
#include "orvu_Calendar/Focus/Report/FocusReportModel.h"
#include "orvu_Calendar/MainWindow/FocusReport/FocusReportView.h"
#include "orvu_Calendar/MainWindow/RightSidebarContentModifier.h"

namespace orvu {
namespace {

// Thursday 1 April 2027, 15:20 in Warsaw.
GregorianCalendar benchCalendar() {
    // The zone and locale are fixed here, so day bounds don't follow the settings of the machine
    // that runs the benchmark.
    GregorianCalendar calendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
    return calendar;
}

// The components are wall time, resolved in the calendar's own zone: Warsaw is on summer time by 1
// April, so 15:20 there is 13:20 UTC.
Date benchNow(const GregorianCalendar& calendar) {
    DateComponents components;
    components.year = 2027;
    components.month = 4;
    components.day = 1;
    components.hour = 15;
    components.minute = 20;
    return *calendar.date(components);
}

// A store file of `count` sessions, 18 a day back from today between 08:00
// and 20:00 (25 minutes of focus and 5 of break each), over four calendars
// and none.
struct HistoryStore {
    // Declared first so that it is destroyed last: the context goes before the container, and both
    // are gone before the directory and the store file in it are removed.
    QTemporaryDir dir;
    QString path;
    std::shared_ptr<ModelContainer> container;
    std::unique_ptr<ModelContext> context;
    GregorianCalendar calendar = benchCalendar();
    // Its initializer reads the calendar, so it has to stay declared after it.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(benchNow(calendar));

    explicit HistoryStore(int count) {
        path = dir.filePath(QStringLiteral("default.store"));
        container = OrvuModelContainerFactory::makePersistentContainer(path, clock->now());
        context = container->makeContext();
        const QStringList calendars = {QStringLiteral("work"), QStringLiteral("writing"),
                                       QStringLiteral("team@group.calendar.google.com"),
                                       QStringLiteral("home")};
        const QStringList colours = {QStringLiteral("#0B8043"), QStringLiteral("#8E24AA"),
                                     QStringLiteral("#F4511E"), QStringLiteral("#039BE5")};
        for (int i = 0; i < calendars.size(); ++i)
            context->insert(
                std::make_shared<Calendar>(Calendar::compoundID(calendars[i], QStringLiteral("a@x")),
                                           calendars[i], QStringLiteral("Calendar %1").arg(i), colours[i],
                                           true, i == 0, QStringLiteral("owner"), i, QStringLiteral("a@x")));
        // A fixed seed gives the same history on each run, which keeps repeated measurements
        // comparable. The three draws per record come in a fixed order; adding or moving one
        // changes the values that follow.
        std::mt19937 random(74);
        std::vector<FocusSessionRecord> records;
        const Date today = calendar.startOfDay(clock->now());
        // The count runs across days while the inner loop fills one day, and both loops stop on
        // it. For 20,000 sessions, 1,111 full days hold 19,998 and the 1,112th day takes the last
        // two.
        for (int made = 0, back = 0; made < count; ++back) {
            // Stepped by calendar day, not by 86,400 seconds: clocks in Warsaw go forward on 28
            // March 2027, and a fixed step back across that 23-hour day would miss midnight by an
            // hour.
            const Date day = *calendar.adding(CalendarComponent::Day, -back, today);
            for (int slot = 0; slot < 18 && made < count; ++slot, ++made) {
                FocusSessionRecord record;
                // The counter never restarts with a new day, so no two records share a name; the
                // first is S-000000.
                record.recordName = QStringLiteral("S-%1").arg(made, 6, 10, QChar(u'0'));
                record.startDate = *calendar.dateBySettingHour(8 + (slot * 2) / 3, (slot % 3) * 20, 0, day);
                record.focusSeconds = 1500;
                record.breakSeconds = 300;
                // 1,800 is the 1,500 seconds of focus plus the 300 of break; change the three
                // together.
                record.endDate = record.startDate.addingSeconds(1800);
                record.breakCount = 1;
                record.pauseCount = std::uniform_int_distribution<>(0, 2)(random);
                record.tasksCompleted = std::uniform_int_distribution<>(0, 1)(random);
                // The draw runs from 0 to 4 but there are four calendars, so a 4 leaves calendarID
                // unset: about one session in five belongs to no calendar.
                const int calendarIndex = std::uniform_int_distribution<>(0, 4)(random);
                if (calendarIndex < calendars.size()) record.calendarID = calendars[calendarIndex];
                record.deviceID = QStringLiteral("0B0F8F5E-6C2A-4C47-9E55-3C1A1F1D2E3F");
                record.devicePlatform = QStringLiteral("linux");
                record.modifiedAt = record.endDate;
                records.push_back(std::move(record));
            }
        }
        FocusSessionStore::upsert(records, *context);
        // The baseline reads this file through a connection of its own, which sees committed rows
        // only, so the save has to come before any query there.
        context->save();
    }

    // The context is passed as a raw pointer that this store keeps owning, so the store must
    // outlive a model or view made from the result. The callers declare the store first for that
    // reason.
    FocusReportModel::Environment environment() {
        FocusReportModel::Environment environment;
        environment.context = context.get();
        environment.clock = clock;
        environment.calendar = calendar;
        environment.isFocusSyncOn = [] { return false; };
        return environment;
    }
};

// The store and the model are built before the loop, so filling the file is not part of the
// measured time.
void BM_FocusReportReload(benchmark::State& state) {
    HistoryStore store(int(state.range(0)));
    FocusReportModel model(store.environment());
    model.setScope(FocusReportModel::Scope::week);
    for (auto _ : state) {
        model.reload();
        benchmark::DoNotOptimize(model.summary()->focusSeconds);
    }
    state.counters["sessions"] = double(model.summary()->sessions);
}
BENCHMARK(BM_FocusReportReload)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The name of the index over the sessions' start alone.
std::string startIndexName(SQLite::Database& db) {
    // In the rows of index_list column 1 is the index name; in those of index_info column 2 is the
    // name of an indexed column.
    SQLite::Statement indexes(db, "PRAGMA index_list(\"FocusSession\")");
    while (indexes.executeStep()) {
        const std::string name = indexes.getColumn(1).getString();
        SQLite::Statement columns(db, "PRAGMA index_info(\"" + name + "\")");
        std::vector<std::string> names;
        while (columns.executeStep()) names.push_back(columns.getColumn(2).getString());
        // The whole column list is compared, so an index that merely begins with startDate, such
        // as one over startDate and endDate, is passed over.
        if (names == std::vector<std::string>{"startDate"}) return name;
    }
    return {};
}

// NULL is tested before the text is read, which keeps an unset value apart from an empty one.
std::optional<QString> optionalText(const SQLite::Column& column) {
    if (column.isNull()) return std::nullopt;
    return QString::fromUtf8(column.getText());
}

void BM_FocusReportReloadBaseline(benchmark::State& state) {
    HistoryStore store(int(state.range(0)));
    // This model is never reloaded here; it supplies the period, so both benchmarks take their
    // week from the same code.
    FocusReportModel model(store.environment());
    model.setScope(FocusReportModel::Scope::week);
    const FocusStats::Period period = model.period();
    const FocusStats::Period baseline = FocusStats::baseline(period, store.calendar);
    const std::unique_ptr<SQLite::Database> db = bench::openLikeTheStore(store.path.toStdString());
    const std::string index = startIndexName(*db);
    // Prepared once, outside the timing. INDEXED BY makes the preparation fail when the index
    // doesn't exist, where the planner would otherwise quietly choose another path. The two bounds
    // select by overlap: a session from 23:50 to 00:20 across the lower bound is read, while one
    // starting exactly at the upper bound is not.
    SQLite::Statement query(
        *db,
        "SELECT \"recordName\",\"startDate\",\"endDate\",\"focusSeconds\",\"breakSeconds\",\"breakCount\","
        "\"pauseCount\",\"endedEarly\",\"manualInterruptions\",\"tasksCompleted\",\"taskGoogleID\","
        "\"taskListGoogleID\",\"blockEventID\",\"calendarID\",\"deviceID\",\"devicePlatform\",\"modifiedAt\","
        "\"isTombstone\" FROM \"FocusSession\" INDEXED BY \"" +
            index +
            "\" WHERE \"isTombstone\" = 0 AND \"endDate\" >= ? AND \"startDate\" < ? ORDER BY \"startDate\"");
    std::size_t read = 0;
    for (auto _ : state) {
        // SQLite refuses to bind to a statement that has been stepped and not reset, so this
        // precedes the binds.
        query.reset();
        query.bind(1, baseline.start.secondsSinceReferenceDate());
        query.bind(2, period.end.secondsSinceReferenceDate());
        std::vector<FocusSessionRecord> records;
        while (query.executeStep()) {
            FocusSessionRecord record;
            // The column numbers follow the order of the SELECT list, 0 to 17; a column added in
            // its middle shifts those after it.
            record.recordName = QString::fromUtf8(query.getColumn(0).getText());
            record.startDate = Date(query.getColumn(1).getDouble());
            record.endDate = Date(query.getColumn(2).getDouble());
            record.focusSeconds = query.getColumn(3).getInt64();
            record.breakSeconds = query.getColumn(4).getInt64();
            record.breakCount = query.getColumn(5).getInt64();
            record.pauseCount = query.getColumn(6).getInt64();
            record.endedEarly = query.getColumn(7).getInt() != 0;
            record.manualInterruptions = query.getColumn(8).getInt64();
            record.tasksCompleted = query.getColumn(9).getInt64();
            record.taskGoogleID = optionalText(query.getColumn(10));
            record.taskListGoogleID = optionalText(query.getColumn(11));
            record.blockEventID = optionalText(query.getColumn(12));
            record.calendarID = optionalText(query.getColumn(13));
            record.deviceID = QString::fromUtf8(query.getColumn(14).getText());
            record.devicePlatform = QString::fromUtf8(query.getColumn(15).getText());
            record.modifiedAt = Date(query.getColumn(16).getDouble());
            record.isTombstone = query.getColumn(17).getInt() != 0;
            records.push_back(std::move(record));
        }
        // The vector dies with the iteration, so its size is kept for the counter set after the
        // loop.
        read = records.size();
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["rows"] = double(read);
}
BENCHMARK(BM_FocusReportReloadBaseline)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The sheet as the main window opens it, loaded on this week.
struct OpenSheet {
    // Declared before the sheet, so the sheet and the view it owns are destroyed while the context
    // they were given still exists.
    HistoryStore store{20000};
    QDialog sheet;
    FocusReportView* view = nullptr;
    QImage image{RightSidebarContentModifier::kFocusReportWidth,
                 RightSidebarContentModifier::kFocusReportHeight, QImage::Format_ARGB32_Premultiplied};

    OpenSheet() {
        auto* layout = new QVBoxLayout(&sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new FocusReportView(store.environment(), AppTheme::fallback(), &sheet);
        layout->addWidget(view);
        sheet.setFixedSize(RightSidebarContentModifier::kFocusReportWidth,
                           RightSidebarContentModifier::kFocusReportHeight);
        view->model().setScope(FocusReportModel::Scope::week);
        sheet.show();
        // Handles the events queued by showing the sheet now, so that the first timed paint
        // doesn't pay for them.
        QApplication::processEvents();
    }
    void paint() {
        // The image is reused between paints, so the last frame is cleared first; the fill counts
        // towards the measured time.
        image.fill(Qt::transparent);
        sheet.render(&image);
    }
};

void BM_FocusReportPaint(benchmark::State& state) {
    OpenSheet open;
    for (auto _ : state) {
        open.paint();
        benchmark::DoNotOptimize(open.image.constBits());
    }
}
BENCHMARK(BM_FocusReportPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FocusReportStep(benchmark::State& state) {
    OpenSheet open;
    for (auto _ : state) {
        // The steps add up, as nothing moves forward again: each iteration asks for an earlier
        // week than the one before. The stored sessions reach back 1,112 days, about 158 weeks.
        open.view->model().step(-1);
        // Work that the step left in the event queue runs here, before the paint, and so belongs
        // to the cost of the click.
        QApplication::processEvents();
        open.paint();
    }
}
BENCHMARK(BM_FocusReportStep)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orvu
