// Showing and hiding calendars from the list: the order of writes, the one
// reschedule and forced sync after them, the last of quick toggles winning
// without interleaving, and a failed write through the real repository.
#include <gtest/gtest.h>

#include <chrono>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuSync/RepositoryTest.h"
#include "CalendarListFixture.h"

namespace orvu {
namespace {

using namespace test;
using namespace std::chrono_literals;

// A stand-in for the repository's visibility write that records what it is
// asked, sets the flag like the repository does, and (when `clock` is set)
// takes one second of the manual clock to finish.
struct RecordingWrites {
    QStringList log;
    std::shared_ptr<ManualClock> clock;
    // Counts writes that have started but not finished. `mostInFlight` keeps the highest count
    // seen, so a value above 1 means that two writes overlapped.
    int inFlight = 0;
    int mostInFlight = 0;

    // A static function with its inputs as parameters, because parameters are copied into the
    // coroutine's frame and live through the wait. The captures of a lambda would end with the
    // lambda object.
    static QCoro::Task<void> write(RecordingWrites* self, std::shared_ptr<Calendar> calendar, bool shown) {
        // A write that changes nothing leaves no trace in the log, so each "write" line stands for
        // a real change of the flag.
        if (calendar->showEvents() == shown) co_return;
        self->log.append(QStringLiteral("write %1 %2").arg(calendar->name()).arg(shown));
        calendar->setShowEvents(shown);
        self->mostInFlight = std::max(self->mostInFlight, ++self->inFlight);
        // Without a clock nothing suspends here and the write is finished when the call returns,
        // which lets most tests read the log straight away.
        if (self->clock) co_await self->clock->sleep(1s);
        --self->inFlight;
    }
    static QCoro::Task<void> sync(RecordingWrites* self) {
        self->log.append("sync");
        co_return;
    }
    // The closures keep a plain pointer to this object, so it has to outlive the list that uses
    // them. The tests declare it before their ListHarness for that reason.
    CalendarListContent::Dependencies dependencies() {
        CalendarListContent::Dependencies out;
        out.writeVisibility = [this](std::shared_ptr<Calendar> calendar, bool shown) {
            return write(this, std::move(calendar), shown);
        };
        out.requestReschedule = [this] { log.append("reschedule"); };
        out.forceSync = [this] { return sync(this); };
        out.recordAction = [this](const QString& action) { log.append("action " + action); };
        return out;
    }
};

TEST(CalendarVisibility, ShowOnlyWritesEachChangeInListOrderThenReschedulesAndSyncsOnce) {
    RecordingWrites writes;
    ListHarness list(writes.dependencies());
    auto a = calendarRecord("a", "a@x", "A");
    auto b = calendarRecord("b", "a@x", "B");
    auto c = calendarRecord("c", "a@x", "C");
    // C starts hidden, so showing only C has to change three flags: A and B to 0, C to 1.
    c->setShowEvents(false);
    auto removed = calendarRecord("r", "a@x", "Removed");
    // Visibility in the list and showing events are separate flags. This one takes the calendar
    // out of the list and leaves its showEvents() alone.
    removed->setIsVisible(false);
    list.content->setRecords({a, removed, b, c}, {});
    list.content->visibility().showOnly(c, list.content->calendars());
    EXPECT_EQ(writes.log, QStringList({"action Calendar visibility \u2192 bulk", "write A 0", "write B 0",
                                       "write C 1", "reschedule", "sync"}));
    EXPECT_TRUE(removed->showEvents()) << "removed calendars keep their flag";

    writes.log.clear();
    list.content->visibility().showOnly(c, list.content->calendars());
    // Even the action is not recorded when no flag would change.
    EXPECT_TRUE(writes.log.isEmpty()) << "already the only one shown";

    list.content->visibility().showAll(list.content->calendars());
    // C is already shown, so only A and B are written.
    EXPECT_EQ(writes.log, QStringList({"action Calendar visibility \u2192 bulk", "write A 1", "write B 1",
                                       "reschedule", "sync"}));
}

TEST(CalendarVisibility, HidingForcesNoSyncAndShowingAListedCalendarForcesOne) {
    RecordingWrites writes;
    ListHarness list(writes.dependencies());
    auto a = calendarRecord("a", "a@x", "A");
    list.content->setRecords({a}, {});
    list.content->visibility().setVisibility(false, a);
    // Hiding still reschedules, but no "sync" follows.
    EXPECT_EQ(writes.log, QStringList({"action Calendar visibility \u2192 off", "write A 0", "reschedule"}));
    writes.log.clear();
    list.content->visibility().setVisibility(false, a);
    EXPECT_TRUE(writes.log.isEmpty());
    list.content->visibility().setVisibility(true, a);
    EXPECT_EQ(writes.log,
              QStringList({"action Calendar visibility \u2192 on", "write A 1", "reschedule", "sync"}));
}

TEST(CalendarVisibility, TenQuickTogglesEndAtTheLastValueWithoutInterleaving) {
    RecordingWrites writes;
    // With this clock a write stays in flight until the test advances it, so toggles two to ten
    // arrive while the first write is unfinished.
    writes.clock = std::make_shared<ManualClock>();
    ListHarness list(writes.dependencies());
    list.accounts = {"a@x"};
    auto a = calendarRecord("a", "a@x", "A");
    const auto groups = list.groups({a});
    // Each toggle goes through the row, as a click would.
    for (int i = 0; i < 10; ++i) list.groups({a})[0].rows[0].toggle();
    // The first write has already set the stored flag to 0 and the clock has not moved. The row
    // still reads on, so it shows the wanted value and not the stored one.
    EXPECT_TRUE(list.groups({a})[0].rows[0].isOn) << "the row shows the last click at once";
    while (!list.content->visibility().isIdle()) writes.clock->advance(1s);
    EXPECT_TRUE(a->showEvents()) << "ten toggles from on end on";
    EXPECT_EQ(writes.mostInFlight, 1);
    // Picks out the writes only; how many actions, reschedules and syncs were logged is left open
    // here.
    QStringList written;
    for (const QString& line : writes.log)
        if (line.startsWith("write")) written.append(line);
    // The clicks ask for off, on, off and so on, the tenth for on. Click one writes 0, and once it
    // is done only the latest wish, 1, is written.
    EXPECT_EQ(written, QStringList({"write A 0", "write A 1"})) << "the eight in between never wrote";
}

TEST(CalendarVisibility, WithoutARepositoryTheFlagIsSetAndSaved) {
    ListHarness list;
    auto a = calendarRecord("a", "a@x", "A");
    list.content->setRecords({a}, {});
    list.content->visibility().setVisibility(false, a);
    EXPECT_FALSE(a->showEvents());
    // Checked right after the call, with no clock advanced: with no write to wait for, nothing may
    // stay pending.
    EXPECT_TRUE(list.content->visibility().isIdle());
}

// The real repository over a store whose calendar rows refuse updates.
class CalendarVisibilityStore : public RepositoryTest {};

TEST_F(CalendarVisibilityStore, AFailedWriteRestoresTheFlagAndSaysWhy) {
    auto calendar = insertCalendar("team", "a@x", "Team");
    mainContext->save();
    // The dependency returns a shared pointer, so the fixture gives up its repository here. Its
    // own `repository` is empty from now on and the test has to use `shared`.
    std::shared_ptr<CalendarRepository> shared(std::move(repository));
    // RAISE(ABORT) makes an UPDATE of a Calendar row fail and undoes that statement, while reads
    // go on working. The row is inserted and saved before this.
    executeOutside("CREATE TRIGGER refuse BEFORE UPDATE ON Calendar BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    CalendarListContent::Dependencies dependencies;
    dependencies.repository = [shared] { return shared; };
    int reschedules = 0;
    dependencies.requestReschedule = [&] { ++reschedules; };
    ListHarness list(std::move(dependencies));
    list.content->setRecords({calendar}, {});
    list.content->visibility().setVisibility(false, calendar);
    SyncDriver driver(clock, transport, shared->syncActor());
    // The write runs in the background, so its outcome can be read only after the list is idle
    // again.
    driver.settle([&] { return list.content->visibility().isIdle(); });
    EXPECT_TRUE(calendar->showEvents());
    ASSERT_TRUE(shared->lastSyncError());
    EXPECT_TRUE(shared->lastSyncError()->message().startsWith("Couldn't update calendar visibility: "))
        << shared->lastSyncError()->message().toStdString();
    // The reschedule comes once even though the write failed.
    EXPECT_EQ(reschedules, 1);
    // Lets the repository finish its background writes before the test takes its objects apart.
    driver.settle([&] { return shared->backgroundWritesInFlight() == 0; });
    // Dropped here while `shared` is still alive. Left to the fixture, this reference would go
    // only after the test's locals, the repository's pointer among them.
    mainContext.reset();
}

TEST_F(CalendarVisibilityStore, FailedSavesOfListEditsRestoreTheValuesAndSayWhy) {
    auto one = insertCalendar("one", "a@x", "One");
    auto two = insertCalendar("two", "a@x", "Two");
    auto list = std::make_shared<TaskList>("tl", "a@x", "Errands", std::nullopt, true);
    mainContext->insert(list);
    mainContext->save();
    std::shared_ptr<CalendarRepository> shared(std::move(repository));
    executeOutside("CREATE TRIGGER refuse BEFORE UPDATE ON Calendar BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                   "CREATE TRIGGER refuseLists BEFORE UPDATE ON TaskList BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    CalendarListContent::Dependencies dependencies;
    dependencies.repository = [shared] { return shared; };
    dependencies.modelContext = mainContext.get();
    ListHarness harness(std::move(dependencies));
    harness.accounts = {"a@x"};
    auto groups = harness.groups({one, two}, {list});
    // Checks how the message starts and then clears it, so that the next step cannot pass on an
    // error left by the one before. The ASSERT leaves only this lambda, before the empty optional
    // would be read.
    auto expectError = [&](const char* start) {
        ASSERT_TRUE(shared->lastSyncError()) << start;
        EXPECT_TRUE(shared->lastSyncError()->message().startsWith(QString::fromUtf8(start)))
            << shared->lastSyncError()->message().toStdString();
        shared->setLastSyncError(std::nullopt);
    };

    // No driver is needed in this test: these edits save through `modelContext` and have failed or
    // succeeded when the call returns.
    harness.content->toggleTaskList(list);
    EXPECT_TRUE(list->showsTasks());
    expectError("Couldn't update the task list: ");

    ASSERT_EQ(rowTitles(groups[0]), QStringList({"One", "Two"}));
    // The move returns true although its save is refused, so the result doesn't tell whether the
    // order was stored. That shows in the sort orders, both back at 0, and in the error.
    EXPECT_TRUE(groups[0].rows[0].moveBefore("two"));
    EXPECT_EQ(one->sortOrder(), 0);
    EXPECT_EQ(two->sortOrder(), 0);
    EXPECT_FALSE(harness.defaults->contains("calendarSidebarOrder.v1.a@x|owned")) << "no order saved";
    expectError("Couldn't save the calendar order: ");

    // Removing a calendar from the list clears isVisible(), and the refused save has to bring it
    // back.
    harness.content->removeFromList(one);
    EXPECT_TRUE(one->isVisible());
    expectError("Couldn't remove the calendar from the list: ");
    mainContext.reset();
}

}  // namespace
}  // namespace orvu
