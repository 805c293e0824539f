// The tasks widget's reload over a store of 5,000 tasks with 50 focus links,
// against the same rows read by one plain SQLite query; and grouping 200
// rows into day sections, against a plain sort of them by due day.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Services/TaskSections.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidgetModel.h"

namespace orvu {
namespace {

const QString kAccount = QStringLiteral("me@example.com");
const Date kNow = *Date::fromIso8601(QStringLiteral("2027-03-10T08:00:00Z"));

GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
}

// `count` tasks in two shown lists and one hidden one: four in five dated
// from 60 days back to 60 days ahead, the rest undated, one in ten
// completed; the 50 due first in the shown lists have a focus block each
// and every fifth of those a time slot.
struct TasksStore {
    QTemporaryDir dir;
    std::shared_ptr<ModelContainer> container;

    explicit TasksStore(int count) {
        container =
            ModelContainer::open(StoreConfiguration::file(dir.filePath(QStringLiteral("bench.store"))),
                                 OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        auto context = container->makeContext();
        // The name archive ties three places together: the flag of the list just below, the tasks
        // kept out of earliestShown, and the NOT IN clause of the baseline's query. Rename it in
        // all of them.
        const QString lists[] = {QStringLiteral("inbox"), QStringLiteral("work"), QStringLiteral("archive")};
        for (const QString& list : lists)
            context->insert(std::make_shared<TaskList>(list, kAccount, list, std::nullopt,
                                                       list != QStringLiteral("archive")));
        auto calendar = std::make_shared<Calendar>(Calendar::compoundID(QStringLiteral("primary"), kAccount),
                                                   QStringLiteral("primary"), QStringLiteral("Me"),
                                                   QStringLiteral("#3366FF"), true, true,
                                                   QStringLiteral("owner"), 0, kAccount);
        context->insert(calendar);
        std::vector<std::shared_ptr<TaskItem>> earliestShown;
        for (int i = 0; i < count; ++i) {
            const QString list = lists[i % 3];
            const bool dated = i % 5 != 4;
            // Midnight UTC of kNow's day plus an offset in days. As 7 and 121 share no factor, 121
            // values of i in a row give each offset from -60 to 60 once: task 1 gets 7 - 60 = -53,
            // task 17 gets 119 - 60 = 59.
            const std::optional<Date> due = dated ? std::optional<Date>(Date::fromUnixSeconds(
                                                        std::floor(kNow.unixSeconds() / 86400.0) * 86400.0 +
                                                        86400.0 * ((i * 7) % 121 - 60)))
                                                  : std::nullopt;
            const bool completed = i % 10 == 3;
            auto task = std::make_shared<TaskItem>(
                QStringLiteral("task-%1").arg(i), list, kAccount, QStringLiteral("Task number %1").arg(i),
                std::nullopt,
                QString::fromLatin1(completed ? TaskItem::kStatusCompleted : TaskItem::kStatusNeedsAction),
                due, completed ? std::optional<Date>(kNow.addingSeconds(-86400.0 * (i % 12))) : std::nullopt,
                false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
            context->insert(task);
            if (dated && list != QStringLiteral("archive")) earliestShown.push_back(task);
        }
        // Stable because due days repeat: at 5,000 tasks about 22 share a day, and ties kept in
        // insertion order give the same 50 tasks their focus blocks in each run. Undated tasks
        // were left out above, so `due` can be dereferenced.
        std::stable_sort(earliestShown.begin(), earliestShown.end(),
                         [](const auto& a, const auto& b) { return *a->due() < *b->due(); });
        for (int i = 0; i < 50 && i < int(earliestShown.size()); ++i) {
            const TaskItem& task = *earliestShown[std::size_t(i)];
            Event::Init init;
            init.googleEventID = QStringLiteral("focus-%1").arg(i);
            init.id = Event::compoundID(QStringLiteral("primary"), *init.googleEventID);
            init.calendarID = QStringLiteral("primary");
            init.title = QStringLiteral("Focus");
            // Blocks start an hour apart and last 45 minutes, so they do not overlap. i = 0 starts
            // ten hours before kNow, i = 10 at kNow and i = 49 39 hours after it, which gives the
            // model both past and coming blocks.
            init.startDate = kNow.addingSeconds(3600.0 * (i - 10));
            init.endDate = init.startDate.addingSeconds(2700);
            auto event = std::make_shared<Event>(init);
            event->setCalendar(calendar);
            context->insert(event);
            context->insert(std::make_shared<FocusLink>(init.id, kAccount, QStringLiteral("primary"),
                                                        QString::fromLatin1(FocusLink::kFocusKind),
                                                        task.googleID(), task.taskListGoogleID(), kNow));
            if (i % 5 == 0)
                context->insert(std::make_shared<TaskSchedule>(
                    kAccount, task.taskListGoogleID(), task.googleID(), kNow.addingSeconds(3600), 45, kNow));
        }
        // Needed before the benchmarks read: the model works through a context of its own and the
        // baseline opens the file through SQLite, so rows still pending here would be missing from
        // the file.
        context->save();
    }
};

// Seeds a store on the first request for its count and hands out the same one after that. The
// framework may call a benchmark function several times to settle the iteration count, and both
// reload benchmarks share the rows, so neither may change them.
TasksStore& tasksStore(int count) {
    static std::map<int, std::unique_ptr<TasksStore>> stores;
    auto& store = stores[count];
    if (!store) store = std::make_unique<TasksStore>(count);
    return *store;
}

void BM_TasksReload(benchmark::State& state) {
    TasksStore& store = tasksStore(int(state.range(0)));
    auto context = std::make_shared<ModelContext>(store.container);
    TasksWidgetModel model({std::make_shared<ManualClock>(kNow), UserDefaults::inMemory(), warsaw(),
                            [] { return QSet<QString>{kAccount}; }});
    model.setContext(context);
    std::size_t withBlocks = 0;
    for (auto _ : state) {
        model.reload();
        benchmark::DoNotOptimize(model.rows().data());
    }
    // Counted from the last reload, outside the timing. Each row adds 0 or 1; a total of zero
    // would show that the focus links did not reach the rows.
    for (const auto& row : model.rows()) withBlocks += row.nextBlock || !row.focusDayBlockIDs.isEmpty();
    state.counters["rows"] = double(model.rows().size());
    state.counters["withBlocks"] = double(withBlocks);
}
BENCHMARK(BM_TasksReload)->Arg(5000)->Unit(benchmark::kMillisecond);

// One statement, prepared once: the listed tasks' columns, the hidden list
// left out, dated tasks first by due day and title, at most 200, each row's
// texts made into QStrings.
void BM_TasksReloadBaseline(benchmark::State& state) {
    TasksStore& store = tasksStore(int(state.range(0)));
    sqlite3* db = nullptr;
    // If the open or the prepare fails, `read` stays null, and the check below turns that into a
    // skipped benchmark. It closes `db` as well, since a failed open can still hand out a handle.
    sqlite3_open_v2(store.dir.filePath(QStringLiteral("bench.store")).toUtf8().constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* read = nullptr;
    // "due" IS NULL yields 0 for dated rows and 1 for undated ones, which puts the undated last;
    // SQLite would otherwise sort NULL first.
    sqlite3_prepare_v3(
        db,
        R"(SELECT "id","googleID","taskListGoogleID","accountEmail","title","due","status",)"
        R"("completedAt" FROM "TaskItem" WHERE "isDeleted"=0 AND "isHidden"=0 AND )"
        R"("taskListGoogleID" NOT IN ('archive') ORDER BY "due" IS NULL, "due", "title" LIMIT 200)",
        -1, SQLITE_PREPARE_PERSISTENT, &read, nullptr);
    if (!read) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    // The push_back below fills these in declaration order, which is not column order: status is
    // column 6 but comes before due, column 5. A field moved here must be moved there too.
    struct Row {
        QString id, googleID, list, account, title, status;
        std::optional<Date> due, completedAt;
    };
    // Copies the bytes at once, since SQLite's pointer holds only until the next step or reset. A
    // NULL column gives a null pointer and length 0, hence an empty QString.
    auto text = [read](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(read, column)),
                                 sqlite3_column_bytes(read, column));
    };
    auto date = [read](int column) -> std::optional<Date> {
        // sqlite3_column_double turns NULL into 0.0, which would pass for a real date.
        if (sqlite3_column_type(read, column) == SQLITE_NULL) return std::nullopt;
        return Date(sqlite3_column_double(read, column));
    };
    std::vector<Row> rows;
    for (auto _ : state) {
        rows.clear();
        // Rewinds the statement that the previous iteration ran to its end; on the first pass
        // there is nothing to rewind.
        sqlite3_reset(read);
        while (sqlite3_step(read) == SQLITE_ROW)
            rows.push_back({text(0), text(1), text(2), text(3), text(4), text(6), date(5), date(7)});
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = double(rows.size());
    // Must precede the close: sqlite3_close refuses a connection that still has an unfinalized
    // statement.
    sqlite3_finalize(read);
    sqlite3_close(db);
}
BENCHMARK(BM_TasksReloadBaseline)->Arg(5000)->Unit(benchmark::kMillisecond);

// `count` rows due over four weeks around now, a tenth undated, a tenth completed.
std::vector<TasksWidgetModel::TaskRow> sectionRows(int count) {
    std::vector<TasksWidgetModel::TaskRow> rows;
    const Date today = Date::fromUnixSeconds(std::floor(kNow.unixSeconds() / 86400.0) * 86400.0);
    for (int i = 0; i < count; ++i) {
        TasksWidgetModel::TaskRow row;
        row.id = QStringLiteral("tasks.item.%1").arg(i);
        row.googleID = QStringLiteral("task-%1").arg(i);
        row.listGoogleID = QStringLiteral("inbox");
        row.accountEmail = kAccount;
        row.title = QStringLiteral("Task number %1").arg(i);
        // Offsets run from -14 to 14 days: row 1 gets 11 - 14 = -3, row 8 gets 88 % 29 - 14 = 1 -
        // 14 = -13. Of 200 rows, the 20 with i % 10 == 9 stay undated, and the 20 completed ones
        // are all dated.
        if (i % 10 != 9) row.due = today.addingSeconds(86400.0 * ((i * 11) % 29 - 14));
        row.isCompleted = i % 10 == 4;
        row.chip.id = row.id;
        row.chip.title = row.title;
        rows.push_back(row);
    }
    return rows;
}

void BM_TaskSections(benchmark::State& state) {
    const auto rows = sectionRows(int(state.range(0)));
    const GregorianCalendar calendar = warsaw();
    for (auto _ : state) {
        auto sections = taskSections(rows, kNow, calendar);
        benchmark::DoNotOptimize(sections.data());
    }
}
BENCHMARK(BM_TaskSections)->Arg(200);

// The same rows copied and sorted by due day, undated last.
void BM_TaskSectionsBaseline(benchmark::State& state) {
    const auto rows = sectionRows(int(state.range(0)));
    for (auto _ : state) {
        // A fresh copy each time, inside the timing: sorting in place would hand the next
        // iteration rows already in order.
        auto sorted = rows;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            // When just one row has a due day, that row goes first. Two undated rows compare false
            // both ways, so they count as equal and the stable sort keeps their order; the `a.due`
            // test also guards the dereference.
            if (a.due.has_value() != b.due.has_value()) return a.due.has_value();
            return a.due && *a.due < *b.due;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_TaskSectionsBaseline)->Arg(200);

}  // namespace
}  // namespace orvu
