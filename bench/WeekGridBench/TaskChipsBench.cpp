// Loading what the day, week and month views draw of tasks, against SQLite
// alone reading the same rows (milliseconds), in a store of 5,000 tasks due
// over 36 weeks (every fourth placed at a time of day, every seventh done)
// and focus blocks linked to tasks in the six weeks loaded:
//
//   BM_LoadTaskChips/5000           loadTaskChipsByDay for six weeks with 500
//                                   focus links: the merge and the chips
//   BM_LoadTaskChipsBaseline/5000   plain statements on a connection of
//                                   their own reading the rows it reads: the
//                                   linked blocks' links, events, calendars,
//                                   the lists, the linked tasks, the lists
//                                   again, the tasks due around the weeks
//                                   (the chip columns, the same order, with
//                                   the store's collation of names, and
//                                   limit) and the schedules
//   BM_FocusMerge/500               FocusTaskMerge::load for six weeks with
//                                   500 focus links
//   BM_FocusMergeBaseline/500       the merge's share of those statements
//
// Each load reads through a context of its own, as the loader's does.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QtCore/QSet>
#include <memory>
#include <vector>

#include "GridBenchStore.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/EntitySchema.h"
#include "OrvuPersistence/Internal/TextOrdering.h"
#include "OrvuSync/TaskCalendarQuery.h"
#include "bench/Support/Percentile.h"
#include "orvu_Calendar/ViewData/FocusTaskMerge.h"
#include "orvu_Calendar/ViewData/TaskChipLoad.h"

namespace orvu {
namespace {

using namespace bench;
constexpr double kDay = 86400;
constexpr int kWeeks = 6;
constexpr int kSpreadDays = 36 * 7;
constexpr int kDaysBefore = 15 * 7;  // of the spread, before the loaded weeks
constexpr int kBlocksPerDayMax = 12;

const GregorianCalendar& utcCalendar() {
    static const GregorianCalendar calendar(TimeZone::utc(), QStringLiteral("en_US"));
    return calendar;
}

// Monday 14 December 2026, 00:00 UTC: the first loaded day.
Date rangeStart() {
    DateComponents monday;
    monday.year = 2026;
    monday.month = 12;
    monday.day = 14;
    return *utcCalendar().date(monday);
}
Date rangeEnd() {
    return rangeStart().addingSeconds(kWeeks * 7 * kDay);
}
Date benchNow() {
    return rangeStart().addingSeconds(3 * kDay + 14 * 3600);
}

QString taskGoogleID(int i) {
    return QStringLiteral("t%1").arg(i);
}

// `tasks` tasks of "list" and `links` focus blocks in the loaded weeks, up to
// twelve a day from 06:00, each linked to a task due on its day.
void seedTasks(GridBenchStore& store, int tasks, int links) {
    ModelContext& context = *store.mainContext;
    const QString account = QString::fromLatin1(GridBenchStore::kAccount);
    const QString list = QString::fromLatin1(GridBenchStore::kList);
    const Date now = store.clock->now();
    for (int i = 0; i < tasks; ++i) {
        const Date due = rangeStart().addingSeconds((i % kSpreadDays - kDaysBefore) * kDay);
        const bool done = i % 7 == 0;
        context.insert(std::make_shared<TaskItem>(
            taskGoogleID(i), list, account, QStringLiteral("Task %1").arg(i),
            i % 3 == 0 ? std::optional<QString>(QStringLiteral("Notes of task %1").arg(i)) : std::nullopt,
            QString::fromLatin1(done ? TaskItem::kStatusCompleted : TaskItem::kStatusNeedsAction), due,
            done ? std::optional<Date>(due) : std::nullopt, false, false, std::nullopt,
            QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')),
            QStringLiteral("https://tasks.google.com/task/%1").arg(i), now));
        if (i % 4 == 0)
            context.insert(std::make_shared<TaskSchedule>(account, list, taskGoogleID(i), due.addingSeconds(10 * 3600),
                                                          30, now));
        if (i % 500 == 499) context.save();
    }
    const int days = kWeeks * 7;
    for (int k = 0; k < links && k < days * kBlocksPerDayMax; ++k) {
        const int day = k % days;
        const int slot = k / days;
        const QString googleID = QStringLiteral("focus%1").arg(k);
        Event::Init init;
        init.id = Event::compoundID("primary", googleID);
        init.googleEventID = googleID;
        init.calendarID = "primary";
        init.title = QStringLiteral("Focus: Task %1").arg(kDaysBefore + day + kSpreadDays * slot);
        init.startDate = rangeStart().addingSeconds(day * kDay + (6 + slot) * 3600.0);
        init.endDate = init.startDate.addingSeconds(45 * 60);
        init.eventType = QStringLiteral("focusTime");
        init.lastModified = now;
        auto event = std::make_shared<Event>(init);
        event->setCalendar(store.calendar);
        context.insert(event);
        context.insert(std::make_shared<FocusLink>(event->id(), account, QStringLiteral("primary"),
                                                   QString::fromLatin1(FocusLink::kFocusKind),
                                                   taskGoogleID(kDaysBefore + day + kSpreadDays * slot), list,
                                                   now));
    }
    context.save();
}

// SQLite alone on a read-only connection of its own.
class PlainReader {
public:
    explicit PlainReader(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        // The store's order of names, so that a sorted read with a limit
        // reads the rows the store reads.
        sqlite3_create_collation_v2(m_db, "ORVU_STANDARD", SQLITE_UTF16_ALIGNED, nullptr, &standardOrder, nullptr);
    }
    ~PlainReader() {
        for (sqlite3_stmt* statement : m_statements) sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }
    bool isOpen() const { return m_db != nullptr; }
    const char* error() const { return m_db ? sqlite3_errmsg(m_db) : "the store does not open"; }

    // Every stored column of the record type, quoted, in schema order.
    static QString columns(const EntitySchema& schema) {
        QStringList names;
        for (const FieldSpec& field : schema.fields)
            if (field.hasColumn()) names << QLatin1Char('"') + field.name + QLatin1Char('"');
        return names.join(QLatin1Char(','));
    }
    static QString placeholders(int count) {
        QStringList marks;
        for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
        return marks.join(QLatin1Char(','));
    }

    sqlite3_stmt* prepare(const QString& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) return nullptr;
        m_statements.push_back(statement);
        return statement;
    }

    // Steps through the rows reading every column (text as bytes), handing
    // column `keep` of each row to `keptTexts` when asked; the row count.
    static qint64 readAll(sqlite3_stmt* statement, int keep = -1, QList<QByteArray>* keptTexts = nullptr,
                          int keepToo = -1, QList<QByteArray>* keptTooTexts = nullptr) {
        qint64 rows = 0;
        qint64 bytes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                if (sqlite3_column_type(statement, i) == SQLITE_TEXT) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                    const int size = sqlite3_column_bytes(statement, i);
                    bytes += size;
                    if (i == keep && keptTexts) keptTexts->append(QByteArray(text, size));
                    if (i == keepToo && keptTooTexts) keptTooTexts->append(QByteArray(text, size));
                } else {
                    bytes += sqlite3_column_int64(statement, i) != 0;
                }
            }
        }
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(bytes);
        return rows;
    }

    static void bindTexts(sqlite3_stmt* statement, const QList<QByteArray>& texts, int count) {
        sqlite3_clear_bindings(statement);
        for (int i = 0; i < count && i < texts.size(); ++i)
            sqlite3_bind_text(statement, i + 1, texts[i].constData(), int(texts[i].size()), SQLITE_STATIC);
    }

private:
    static int standardOrder(void*, int lengthA, const void* a, int lengthB, const void* b) {
        return persistence::compareLocalizedStandard(QStringView(static_cast<const char16_t*>(a), lengthA / 2),
                                                     QStringView(static_cast<const char16_t*>(b), lengthB / 2));
    }

    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_statements;
};

int columnIndex(const EntitySchema& schema, const char* name) {
    int index = 0;
    for (const FieldSpec& field : schema.fields) {
        if (!field.hasColumn()) continue;
        if (field.name == QLatin1String(name)) return index;
        ++index;
    }
    return -1;
}

// The merge's statements: the links with a task, their events in start
// order, the calendars, the lists and the linked tasks that are neither
// deleted nor hidden.
class MergeStatements {
public:
    MergeStatements(PlainReader& reader, int links) : m_links(links) {
        m_linksRead = reader.prepare(QStringLiteral("SELECT %1 FROM \"FocusLink\" WHERE \"taskGoogleID\" IS NOT NULL")
                                         .arg(PlainReader::columns(FocusLink::entitySchema())));
        m_events = reader.prepare(QStringLiteral("SELECT %1 FROM \"Event\" WHERE \"id\" IN (%2) ORDER BY \"startDate\"")
                                      .arg(PlainReader::columns(Event::entitySchema()), PlainReader::placeholders(links)));
        m_calendars = reader.prepare(
            QStringLiteral("SELECT %1 FROM \"Calendar\"").arg(PlainReader::columns(Calendar::entitySchema())));
        m_lists = reader.prepare(
            QStringLiteral("SELECT %1 FROM \"TaskList\"").arg(PlainReader::columns(TaskList::entitySchema())));
        m_tasks = reader.prepare(QStringLiteral("SELECT %1 FROM \"TaskItem\" WHERE \"isDeleted\"=0 AND \"isHidden\"=0 "
                                                "AND \"googleID\" IN (%2)")
                                     .arg(PlainReader::columns(TaskItem::entitySchema()),
                                          PlainReader::placeholders(links)));
    }
    bool isReady() const { return m_linksRead && m_events && m_calendars && m_lists && m_tasks; }

    // The rows read.
    qint64 run() {
        QList<QByteArray> eventIDs;
        QList<QByteArray> taskIDs;
        const auto& links = FocusLink::entitySchema();
        qint64 rows = PlainReader::readAll(m_linksRead, columnIndex(links, "eventID"), &eventIDs,
                                           columnIndex(links, "taskGoogleID"), &taskIDs);
        PlainReader::bindTexts(m_events, eventIDs, m_links);
        rows += PlainReader::readAll(m_events);
        rows += PlainReader::readAll(m_calendars);
        rows += PlainReader::readAll(m_lists);
        PlainReader::bindTexts(m_tasks, taskIDs, m_links);
        rows += PlainReader::readAll(m_tasks);
        return rows;
    }

private:
    int m_links;
    sqlite3_stmt* m_linksRead = nullptr;
    sqlite3_stmt* m_events = nullptr;
    sqlite3_stmt* m_calendars = nullptr;
    sqlite3_stmt* m_lists = nullptr;
    sqlite3_stmt* m_tasks = nullptr;
};

template <typename Bench>
void loadArgs(Bench* bench, int arg) {
    bench->Arg(arg)->Unit(benchmark::kMillisecond)->ComputeStatistics("p95", percentile95);
}

const QSet<QString>& accounts() {
    static const QSet<QString> set{QString::fromLatin1(GridBenchStore::kAccount)};
    return set;
}

constexpr int kTasks = 5000;
constexpr int kLinks = 500;

void BM_LoadTaskChips(benchmark::State& state) {
    GridBenchStore store;
    seedTasks(store, static_cast<int>(state.range(0)), kLinks);
    qsizetype chips = 0;
    std::size_t blocks = 0;
    for (auto _ : state) {
        const TaskChipLoad load = loadTaskChipsByDay(store.container, rangeStart(), rangeEnd(), accounts(),
                                                     utcCalendar(), *store.defaults, benchNow());
        chips = 0;
        for (const auto& [day, list] : load.chipsByDay) chips += list.size();
        blocks = load.merge.itemsByEventID.size();
        benchmark::DoNotOptimize(chips);
    }
    state.counters["chips"] = double(chips);
    state.counters["blocks"] = double(blocks);
}
BENCHMARK(BM_LoadTaskChips)->Apply([](auto* b) { loadArgs(b, kTasks); });

void BM_LoadTaskChipsBaseline(benchmark::State& state) {
    GridBenchStore store;
    seedTasks(store, static_cast<int>(state.range(0)), kLinks);
    PlainReader reader(store.path());
    MergeStatements merge(reader, kLinks);
    sqlite3_stmt* lists =
        reader.prepare(QStringLiteral("SELECT %1 FROM \"TaskList\"").arg(PlainReader::columns(TaskList::entitySchema())));
    sqlite3_stmt* tasks = reader.prepare(
        QStringLiteral("SELECT \"id\",\"googleID\",\"taskListGoogleID\",\"accountEmail\",\"title\",\"status\",\"due\","
                       "\"completedAt\" FROM \"TaskItem\" WHERE \"isDeleted\"=0 AND \"isHidden\"=0 AND \"due\">=?1 "
                       "AND \"due\"<?2 ORDER BY \"due\" ASC,\"title\" COLLATE ORVU_STANDARD ASC,\"_pk\" ASC LIMIT %1")
            .arg(TaskCalendarQuery::kMaxTasksPerRead));
    sqlite3_stmt* schedules = reader.prepare(
        QStringLiteral("SELECT %1 FROM \"TaskSchedule\"").arg(PlainReader::columns(TaskSchedule::entitySchema())));
    if (!reader.isOpen() || !merge.isReady() || !lists || !tasks || !schedules) {
        state.SkipWithError(reader.error());
        return;
    }
    // The window the chip query reads: the loaded days and two days around.
    sqlite3_bind_double(tasks, 1, rangeStart().addingSeconds(-2 * kDay).secondsSinceReferenceDate());
    sqlite3_bind_double(tasks, 2, rangeEnd().addingSeconds(2 * kDay).secondsSinceReferenceDate());
    qint64 rows = 0;
    for (auto _ : state) {
        rows = merge.run();
        rows += PlainReader::readAll(lists);
        rows += PlainReader::readAll(tasks);
        rows += PlainReader::readAll(schedules);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_LoadTaskChipsBaseline)->Apply([](auto* b) { loadArgs(b, kTasks); });

void BM_FocusMerge(benchmark::State& state) {
    GridBenchStore store;
    seedTasks(store, kTasks, static_cast<int>(state.range(0)));
    std::size_t items = 0;
    for (auto _ : state) {
        ModelContext context(store.container);
        const FocusTaskMerge merge =
            FocusTaskMerge::load(rangeStart(), rangeEnd(), context, accounts(), utcCalendar(), *store.defaults);
        items = merge.itemsByEventID.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = double(items);
}
BENCHMARK(BM_FocusMerge)->Apply([](auto* b) { loadArgs(b, kLinks); });

void BM_FocusMergeBaseline(benchmark::State& state) {
    const int links = static_cast<int>(state.range(0));
    GridBenchStore store;
    seedTasks(store, kTasks, links);
    PlainReader reader(store.path());
    MergeStatements merge(reader, links);
    if (!reader.isOpen() || !merge.isReady()) {
        state.SkipWithError(reader.error());
        return;
    }
    qint64 rows = 0;
    for (auto _ : state) rows = merge.run();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_FocusMergeBaseline)->Apply([](auto* b) { loadArgs(b, kLinks); });

}  // namespace
}  // namespace orvu
