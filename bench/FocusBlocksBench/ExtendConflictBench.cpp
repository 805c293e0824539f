// The conflict lookup of a focus block's extension beside the same rows read
// with plain prepared statements:
//   build/release/bench/FocusBlocksBench --benchmark_filter='ExtendConflict' --benchmark_repetitions=10
//       --benchmark_report_aggregates_only=true
// BM_ExtendConflict/1000 (FocusBlockEvents::extend asked for a week more on
// a block followed by 1,000 busy meetings in the eight days after it: the
// block read by id, the calendars, the meetings starting in the way by
// start, the first conflict; the answer is the first meeting and nothing is
// written) should stay within 1.5x BM_ExtendConflictPlainRead/1000 (the
// block's end, the visible calendars and the same meeting rows through
// prepared statements, with the same first-conflict rule).
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QSet>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "bench/Support/RepositoryBenchStore.h"
#include "orvu_Calendar/Focus/FocusBlockEvents.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {
namespace {

const Date kBlockStart = Date::fromUnixSeconds(1'772'445'600);  // 2026-03-02 10:00 UTC
const Date kBlockEnd = kBlockStart.addingSeconds(3600);
const QString kBlockID = QStringLiteral("primary__blk");
// Elapsed spans in UTC, which has no clock changes: a week past the block.
const Date kRequestedEnd = kBlockEnd.addingSeconds(7 * 86400.0);

// The store of `count` meetings of the visible calendar "work" spread over
// the eight days after the block (the first 30 minutes after it), made once
// per run.
bench::RepositoryBenchStore& store(int count) {
    static std::unique_ptr<bench::RepositoryBenchStore> made;
    if (made) return *made;
    made = std::make_unique<bench::RepositoryBenchStore>(QStringLiteral("extend.store"));
    ModelContext& context = *made->mainContext;
    auto work = std::make_shared<Calendar>(Calendar::compoundID("work", "a@x"), "work", "Work", "#3366FF",
                                           true, false, "owner", 0, "a@x");
    context.insert(work);
    Event::Init block;
    block.id = kBlockID;
    block.googleEventID = QStringLiteral("blk");
    block.calendarID = QStringLiteral("primary");
    block.title = QStringLiteral("Focus");
    block.startDate = kBlockStart;
    block.endDate = kBlockEnd;
    block.eventType = QStringLiteral("focusTime");
    auto blockEvent = std::make_shared<Event>(block);
    context.insert(blockEvent);
    blockEvent->setCalendar(made->calendar);
    const double spacing = (8 * 86400.0 - 3600) / count;
    for (int i = 0; i < count; ++i) {
        Event::Init meeting;
        meeting.id = QStringLiteral("work__m%1").arg(i);
        meeting.googleEventID = QStringLiteral("m%1").arg(i);
        meeting.calendarID = QStringLiteral("work");
        meeting.title = QStringLiteral("Meeting %1").arg(i);
        meeting.startDate = kBlockEnd.addingSeconds(1800 + spacing * i);
        meeting.endDate = meeting.startDate.addingSeconds(1800);
        meeting.eventType = QStringLiteral("default");
        auto event = std::make_shared<Event>(meeting);
        context.insert(event);
        event->setCalendar(work);
    }
    context.save();
    return *made;
}

void BM_ExtendConflict(benchmark::State& state) {
    bench::RepositoryBenchStore& prepared = store(int(state.range(0)));
    const QStringList accounts{QStringLiteral("a@x")};
    const auto expected =
        FocusBlockEvents::ExtendResult::conflict(QStringLiteral("Meeting 0"), kBlockEnd.addingSeconds(1800));
    for (auto _ : state) {
        const FocusBlockEvents::ExtendResult result = FocusBlockEvents::extend(
            kBlockID, kRequestedEnd, *prepared.mainContext, *prepared.repository, accounts);
        if (!(result == expected)) state.SkipWithError("the first meeting was not the conflict");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExtendConflictPlainRead(benchmark::State& state) {
    bench::RepositoryBenchStore& prepared = store(int(state.range(0)));
    SQLite::Database db(prepared.path().toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement blockRead(db, R"(SELECT "endDate" FROM "Event" WHERE "id" = ? LIMIT 1)");
    SQLite::Statement calendarsRead(
        db, R"(SELECT "googleID" FROM "Calendar" WHERE "isVisible" = 1 AND "showEvents" = 1)");
    SQLite::Statement eventsRead(db,
                                 R"(SELECT "id","title","startDate","endDate","calendarID","transparency",)"
                                 R"("attendeesJSON" FROM "Event" WHERE "startDate" >= ? AND "startDate" < ? )"
                                 R"(AND "isAllDay" = 0 AND "calendarID" IN ('primary','work') )"
                                 R"(ORDER BY "startDate" LIMIT 1000)");
    const auto text = [](SQLite::Statement& read, int column) -> std::optional<QString> {
        if (read.isColumnNull(column)) return std::nullopt;
        return QString::fromUtf8(read.getColumn(column).getText());
    };
    const auto expected =
        FocusBlockEvents::Conflict{QStringLiteral("Meeting 0"), kBlockEnd.addingSeconds(1800)};
    for (auto _ : state) {
        blockRead.bind(1, kBlockID.toStdString());
        Date oldEnd;
        if (blockRead.executeStep()) oldEnd = Date(blockRead.getColumn(0).getDouble());
        blockRead.reset();
        QSet<QString> visible;
        while (calendarsRead.executeStep()) visible.insert(*text(calendarsRead, 0));
        calendarsRead.reset();
        std::vector<FocusTimeCandidate> candidates;
        eventsRead.bind(1, oldEnd.secondsSinceReferenceDate());
        eventsRead.bind(2, kRequestedEnd.secondsSinceReferenceDate());
        while (eventsRead.executeStep()) {
            if (*text(eventsRead, 0) == kBlockID) continue;
            const std::optional<QString> attendees = text(eventsRead, 6);
            FocusTimeCandidate& candidate = candidates.emplace_back();
            candidate.title = *text(eventsRead, 1);
            candidate.startDate = Date(eventsRead.getColumn(2).getDouble());
            candidate.endDate = Date(eventsRead.getColumn(3).getDouble());
            candidate.calendarID = *text(eventsRead, 4);
            candidate.transparency = text(eventsRead, 5);
            candidate.isDeclined = attendees && attendees->contains(QStringLiteral("declined"));
        }
        eventsRead.reset();
        const auto conflict = FocusBlockEvents::firstConflict(candidates, oldEnd, kRequestedEnd, visible);
        if (conflict != expected) state.SkipWithError("the first meeting was not the conflict");
        benchmark::DoNotOptimize(conflict);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ExtendConflict)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtendConflictPlainRead)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
