// A task's block prompt beside the same ids looked up with plain prepared
// statements:
//   build/release/bench/FocusPlanBench --benchmark_filter='TaskBlockPrompt' --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_TaskBlockPromptPost/10000 (a store of 10,000 upcoming focus blocks of
// 100 tasks; TaskBlockPrompts::post for the deleted task "t0", which looks
// up its 100 blocks, and the main window's check of the question it posts:
// every id a stored focus block of the user's accounts) should stay within
// 2x BM_TaskBlockPromptPlainLookup/10000 (the task's links, their events
// ending after now by start, and the same ids' events, links and calendars
// read again for the check, through prepared statements).
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>
#include <memory>
#include <string>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "bench/Support/RepositoryBenchStore.h"
#include "orvu_Calendar/Grids/TaskBlockPrompts.h"
#include "orvu_Calendar/MainWindow/FocusBlockPrompts.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1'772'445'600);  // 2026-03-02 10:00 UTC
constexpr int kTasks = 100;
const QString kList = QStringLiteral("list");

// `count` focus blocks of 25 minutes, one every half hour from an hour after
// now (elapsed time in UTC, which has no clock changes), block i serving task
// "t<i mod 100>"; made once per run.
bench::RepositoryBenchStore& store(int count) {
    static std::unique_ptr<bench::RepositoryBenchStore> made;
    if (made) return *made;
    made = std::make_unique<bench::RepositoryBenchStore>(QStringLiteral("prompts.store"));
    ModelContext& context = *made->mainContext;
    for (int i = 0; i < count; ++i) {
        Event::Init block;
        block.googleEventID = QStringLiteral("b%1").arg(i);
        block.id = Event::compoundID(QStringLiteral("primary"), *block.googleEventID);
        block.calendarID = QStringLiteral("primary");
        block.title = QStringLiteral("Focus");
        block.startDate = kNow.addingSeconds(3600 + 1800.0 * i);
        block.endDate = block.startDate.addingSeconds(1500);
        block.eventType = QStringLiteral("default");
        auto event = std::make_shared<Event>(block);
        context.insert(event);
        event->setCalendar(made->calendar);
        context.insert(std::make_shared<FocusLink>(block.id, QStringLiteral("a@x"), QStringLiteral("primary"),
                                                   QStringLiteral("focus"),
                                                   QStringLiteral("t%1").arg(i % kTasks), kList, kNow));
    }
    context.save();
    return *made;
}

void BM_TaskBlockPromptPost(benchmark::State& state) {
    bench::RepositoryBenchStore& prepared = store(int(state.range(0)));
    const QSet<QString> accounts{QStringLiteral("a@x")};
    NotificationCenter center;
    // The window's check of the question, without its dialog: the controller
    // listens on a centre of its own, and the question is handed to it here.
    NotificationCenter quiet;
    FocusBlockPromptsController prompts({.center = &quiet,
                                         .context = prepared.mainContext.get(),
                                         .accounts = [accounts] { return accounts; }});
    qsizetype asked = 0;
    const auto token = center.addObserver(QString::fromLatin1(TaskBlockPrompts::kNotification),
                                          [&](const Notification& notification) {
                                              const auto prompt = prompts.verified(notification.userInfo);
                                              asked = prompt ? prompt->eventIDs.size() : -1;
                                          });
    for (auto _ : state) {
        asked = 0;
        TaskBlockPrompts::post(TaskBlockPrompts::Kind::deleted, QStringLiteral("t0"), kList,
                               QStringLiteral("Write the report"), std::nullopt, *prepared.mainContext, kNow,
                               accounts, center);
        if (asked != state.range(0) / kTasks)
            state.SkipWithError("the question did not name the task's blocks");
        benchmark::DoNotOptimize(asked);
    }
    state.SetItemsProcessed(state.iterations() * (state.range(0) / kTasks));
}

void BM_TaskBlockPromptPlainLookup(benchmark::State& state) {
    bench::RepositoryBenchStore& prepared = store(int(state.range(0)));
    SQLite::Database db(prepared.path().toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement links(db, R"(SELECT "eventID" FROM "FocusLink" WHERE "taskGoogleID" = ? AND )"
                                R"("taskListGoogleID" = ?)");
    const auto text = [](SQLite::Statement& read, int column) {
        return QString::fromUtf8(read.getColumn(column).getText());
    };
    const auto inList = [](const QStringList& ids) {
        std::string list;
        for (const QString& id : ids) {
            if (!list.empty()) list += ',';
            list += '\'' + id.toStdString() + '\'';
        }
        return list;
    };
    for (auto _ : state) {
        // The posting side: the task's links, then their events that end after now, by start.
        links.bind(1, "t0");
        links.bind(2, kList.toStdString());
        QStringList linked;
        while (links.executeStep()) linked << text(links, 0);
        links.reset();
        SQLite::Statement events(db,
                                 R"(SELECT "id","startDate","endDate","eventType","isAllDay","calendarID",)"
                                 R"("attendeesJSON" FROM "Event" WHERE "id" IN ()" +
                                     inList(linked) + R"() AND "endDate" > ? ORDER BY "startDate")");
        events.bind(1, kNow.secondsSinceReferenceDate());
        QStringList ids;
        QVariantList starts;
        QSet<QString> calendarIDs;
        while (events.executeStep()) {
            if (events.getColumn(4).getInt() != 0) continue;
            ids << text(events, 0);
            starts << QVariant::fromValue(Date(events.getColumn(1).getDouble()));
            calendarIDs.insert(text(events, 5));
        }
        SQLite::Statement calendars(db, R"(SELECT "googleID","accountEmail","isVisible","showEvents" )"
                                        R"(FROM "Calendar" WHERE "googleID" IN ()" +
                                            inList(QStringList(calendarIDs.begin(), calendarIDs.end())) +
                                            ")");
        QSet<QString> shown;
        while (calendars.executeStep())
            if (calendars.getColumn(2).getInt() && calendars.getColumn(3).getInt() &&
                text(calendars, 1) == QStringLiteral("a@x"))
                shown.insert(text(calendars, 0));
        // The check: the same ids' events, links and calendars read again.
        SQLite::Statement again(db,
                                R"(SELECT "id","eventType","isAllDay","calendarID","startDate","endDate" )"
                                R"(FROM "Event" WHERE "id" IN ()" +
                                    inList(ids) + ")");
        QSet<QString> found;
        while (again.executeStep())
            if (again.getColumn(2).getInt() == 0 && shown.contains(text(again, 3)))
                found.insert(text(again, 0));
        SQLite::Statement kinds(
            db, R"(SELECT "eventID","kind" FROM "FocusLink" WHERE "eventID" IN ()" + inList(ids) + ")");
        qsizetype focus = 0;
        while (kinds.executeStep())
            if (text(kinds, 1) == QStringLiteral("focus") && found.contains(text(kinds, 0))) ++focus;
        SQLite::Statement calendarsAgain(db, R"(SELECT "googleID","accountEmail","isVisible","showEvents" )"
                                             R"(FROM "Calendar" WHERE "googleID" IN ()" +
                                                 inList(QStringList(calendarIDs.begin(), calendarIDs.end())) +
                                                 ")");
        while (calendarsAgain.executeStep()) benchmark::DoNotOptimize(calendarsAgain.getColumn(0).getText());
        if (focus != state.range(0) / kTasks || starts.size() != focus)
            state.SkipWithError("the look-up did not find the task's blocks");
        benchmark::DoNotOptimize(starts);
    }
    state.SetItemsProcessed(state.iterations() * (state.range(0) / kTasks));
}

BENCHMARK(BM_TaskBlockPromptPost)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaskBlockPromptPlainLookup)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
