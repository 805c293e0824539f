/*
 * Follows tasks and the focus blocks linked to them until they become calendar chips, and checks
 * that a task is not shown as a chip on a day when one of its blocks already shows it. The first
 * tests feed FocusTaskMerge hand-made blocks and tasks. Those on the fixture write tasks, events
 * and focus links to a store and load them back through loadTaskChipsByDay. The last ones run the
 * asynchronous TaskChipLoader, whose answers arrive through the event loop, and check overtaken
 * loads, kept results and destruction during a load.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/SyncStoreTest.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "Support/Coro.h"
#include "orvu_Calendar/ViewData/FocusTaskMerge.h"
#include "orvu_Calendar/ViewData/TaskChipLoad.h"
#include "orvu_Calendar/ViewData/TaskChipLoader.h"

namespace orvu {
namespace {

const QString kAda = QStringLiteral("ada@example.com");
const QString kBob = QStringLiteral("bob@example.com");
// Bob is deliberately absent; the test that needs both accounts passes its own set.
const QSet<QString> kConnected{kAda};

// Dereferences the parse result unchecked, so the literals must be valid ISO 8601 texts.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

GregorianCalendar utcCalendar() {
    return GregorianCalendar(TimeZone::utc());
}

// Google ID, list and account together identify a task. Each can be varied here while the others
// keep defaults that match those of block() and chipOf(), so that a plain task("t1") pairs with a
// plain block of "t1".
std::shared_ptr<TaskItem> task(const QString& googleID, const QString& account = kAda,
                               const QString& title = "Plan", const QString& list = "l1") {
    return std::make_shared<TaskItem>(googleID, list, account, title, std::nullopt, "needsAction",
                                      at("2026-03-02T00:00:00Z"), std::nullopt, false, false, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt);
}

// The list is fixed to "l1", so a block made here can match only tasks of that list.
TaskFocusBlock block(const QString& eventID, const QString& googleID, const char* start, const char* end,
                     const QString& account = kAda) {
    return TaskFocusBlock{eventID, account, googleID, "l1", "Work", at(start), at(end), false};
}

std::set<Date> days(std::initializer_list<const char*> starts) {
    std::set<Date> result;
    for (const char* start : starts) result.insert(at(start));
    return result;
}

// The ID is built with TaskItem::makeID, as the merge looks up blocked days by that full ID and
// not by the bare Google ID.
TaskChip chipOf(const QString& googleID, const QString& account = kAda) {
    return TaskChip{TaskItem::makeID(googleID, "l1", account), googleID, "l1", account, "Plan", false, {}};
}

// A block's end is exclusive: one that stops at midnight does not touch the next day, while one
// minute more does. A block of zero length still marks the day it starts on, although it covers no
// time at all.
TEST(FocusTaskMerge, BlocksMarkEveryDayTheyTouch) {
    struct Case {
        const char* name;
        std::vector<TaskFocusBlock> blocks;
        std::set<Date> marked;
    };
    const Case cases[] = {
        {"monday and wednesday",
         {block("e1", "t1", "2026-03-02T09:00:00Z", "2026-03-02T10:00:00Z"),
          block("e2", "t1", "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z")},
         days({"2026-03-02T00:00:00Z", "2026-03-04T00:00:00Z"})},
        {"22:00 to midnight",
         {block("e1", "t1", "2026-03-02T22:00:00Z", "2026-03-03T00:00:00Z")},
         days({"2026-03-02T00:00:00Z"})},
        {"22:00 to 00:01",
         {block("e1", "t1", "2026-03-02T22:00:00Z", "2026-03-03T00:01:00Z")},
         days({"2026-03-02T00:00:00Z", "2026-03-03T00:00:00Z"})},
        {"zero length",
         {block("e1", "t1", "2026-03-02T22:00:00Z", "2026-03-02T22:00:00Z")},
         days({"2026-03-02T00:00:00Z"})},
    };
    for (const Case& c : cases) {
        const FocusTaskMerge merge(c.blocks, {task("t1")}, utcCalendar());
        // Asserted before the lookup, because at() throws on a missing key and would end the test
        // without naming the case.
        ASSERT_TRUE(merge.blockDays.contains(TaskItem::makeID("t1", "l1", kAda))) << c.name;
        EXPECT_EQ(merge.blockDays.at(TaskItem::makeID("t1", "l1", kAda)), c.marked) << c.name;
        // Items are counted by event and days by task: in the first case two events give two
        // items, yet they share one entry holding both days.
        EXPECT_EQ(merge.itemsByEventID.size(), c.blocks.size()) << c.name;
    }
}

TEST(FocusTaskMerge, BlockAttachesOnlyToTheTaskOfItsOwnAccountAndList) {
    // Three tasks share the Google ID "t1" and differ in account or list, so a match on the Google
    // ID alone could pick the wrong one. Bob's block must find Bob's task in list "l1".
    const auto adas = task("t1", kAda, "Ada's");
    const auto bobs = task("t1", kBob, "Bob's");
    const auto otherList = task("t1", kAda, "Other list", "l2");
    const FocusTaskMerge merge({block("e1", "t1", "2026-03-02T09:00:00Z", "2026-03-02T10:00:00Z", kBob),
                                block("e2", "t9", "2026-03-02T09:00:00Z", "2026-03-02T10:00:00Z")},
                               {adas, bobs, otherList}, utcCalendar());

    ASSERT_EQ(merge.itemsByEventID.size(), 1u) << "a block of an unknown task contributes nothing";
    const FocusTaskMerge::Item& item = merge.itemsByEventID.at("e1");
    EXPECT_EQ(item, (FocusTaskMerge::Item{"e1", bobs->id(), "t1", "l1", kBob, "Bob's", false}));
    EXPECT_EQ(merge.blockDays.size(), 1u);
    EXPECT_TRUE(merge.blockDays.contains(bobs->id()));

    // The lookup yields one item for a repeated event ID and passes over IDs that belong to no
    // focus block, so callers may hand in a day's mixed events.
    EXPECT_EQ(merge.items({"e1", "other", "e1"}).size(), 1u);
    EXPECT_TRUE(merge.items({"other"}).empty());
    // The placeholder is produced for display alone; the stored title of the item stays empty.
    FocusTaskMerge::Item untitled = item;
    untitled.title.clear();
    EXPECT_EQ(untitled.displayTitle(), "(No title)");
}

TEST(FocusTaskMerge, RemovesChipsOnlyFromTheDaysOfTheirTasksBlocks) {
    const FocusTaskMerge merge({block("e1", "t1", "2026-03-02T09:00:00Z", "2026-03-02T10:00:00Z"),
                                block("e2", "t1", "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z")},
                               {task("t1")}, utcCalendar());
    // Monday holds just the blocked task, Tuesday is a day without blocks, Wednesday mixes a
    // blocked task with another, and Thursday has no chips to begin with.
    const std::map<Date, QList<TaskChip>> chips{
        {at("2026-03-02T00:00:00Z"), {chipOf("t1")}},
        {at("2026-03-03T00:00:00Z"), {chipOf("t1"), chipOf("t2")}},
        {at("2026-03-04T00:00:00Z"), {chipOf("t2"), chipOf("t1")}},
        {at("2026-03-05T00:00:00Z"), {}},
    };

    const auto kept = merge.removingBlockedChips(chips);
    // A day whose chips are all removed keeps its key with an empty list, as Monday does. Tuesday
    // keeps the "t1" chip because the blocks of that task lie on Monday and Wednesday. The order
    // of the remaining chips is preserved.
    EXPECT_EQ(kept, (std::map<Date, QList<TaskChip>>{
                        {at("2026-03-02T00:00:00Z"), {}},
                        {at("2026-03-03T00:00:00Z"), {chipOf("t1"), chipOf("t2")}},
                        {at("2026-03-04T00:00:00Z"), {chipOf("t2")}},
                        {at("2026-03-05T00:00:00Z"), {}},
                    }));
    EXPECT_EQ(FocusTaskMerge::empty().removingBlockedChips(chips), chips);
}

// The loader over a real store file: a visible calendar of Ada's, tasks on
// Monday to Wednesday 2026-03-02..04 (UTC), and focus blocks linked to them.
class TaskChipLoadTest : public test::SyncStoreTest {
protected:
    // Names the store file that the base fixture works with.
    TaskChipLoadTest() : SyncStoreTest("load.store") {}

    // The base setup runs first, ahead of the first use of context(). The calendar is kept in
    // m_work so that addBlock() can attach its events to it.
    void SetUp() override {
        SyncStoreTest::SetUp();
        auto work = std::make_shared<Calendar>(Calendar::compoundID("work", kAda), "work", "Work", "#123456",
                                               true, false, "owner", 0, kAda);
        context().insert(work);
        m_work = work;
        context().save();
    }

    // Saves at once, since a load is given the container and not this context, and has to find the
    // task in the store. The due date is a midnight in UTC, the zone of the calendar used for
    // loading.
    void addTask(const QString& googleID, const char* due, const QString& title, const QString& list = "l1") {
        auto item = std::make_shared<TaskItem>(googleID, list, kAda, title, std::nullopt, "needsAction",
                                               at(due), std::nullopt, false, false, std::nullopt,
                                               std::nullopt, std::nullopt, std::nullopt);
        context().insert(item);
        context().save();
    }
    // A focus block takes two records: the event, which gives the times, and a FocusLink with the
    // same event ID, which names the task by Google ID, list and account. The link is fixed to Ada
    // and list "l1". Without it the event would be an ordinary one and no task would be tied to
    // it.
    void addBlock(const QString& eventID, const QString& googleID, const char* start, const char* end) {
        Event::Init init;
        init.id = eventID;
        init.calendarID = "work";
        init.title = "Focus";
        init.startDate = at(start);
        init.endDate = at(end);
        auto event = std::make_shared<Event>(init);
        context().insert(event);
        event->setCalendar(m_work);
        context().insert(
            std::make_shared<FocusLink>(eventID, kAda, "work", "focus", googleID, QString("l1"), at(start)));
        context().save();
    }

    // The default range runs from Monday to the midnight that ends Wednesday, three days in all,
    // with the current time set to Monday 08:00 so that results do not depend on the clock.
    TaskChipLoad load(const char* start = "2026-03-02T00:00:00Z", const char* end = "2026-03-05T00:00:00Z") {
        return loadTaskChipsByDay(m_container, at(start), at(end), kConnected, utcCalendar(), *m_defaults,
                                  at("2026-03-02T08:00:00Z"));
    }
    // Flattens the chips to lines such as "2026-03-02 Call Bob", in day order because the map is
    // sorted by date. A day with an empty list adds no line, so it looks the same here as a day
    // that is absent.
    static QStringList titles(const TaskChipLoad& load) {
        QStringList shown;
        for (const auto& [day, chips] : load.chipsByDay)
            for (const TaskChip& chip : chips) shown << day.iso8601().left(10) + " " + chip.title;
        return shown;
    }

    std::shared_ptr<Calendar> m_work;
};

TEST_F(TaskChipLoadTest, TaskInAFocusBlockIsLeftToTheBlockOnThatDayOnly) {
    addTask("t1", "2026-03-02T00:00:00Z", "Write report");
    addTask("t2", "2026-03-02T00:00:00Z", "Call Bob");
    addTask("t3", "2026-03-03T00:00:00Z", "Plan trip");
    addBlock("work__f1", "t1", "2026-03-02T09:00:00Z", "2026-03-02T10:00:00Z");
    // The task is due on Tuesday but its block lies on Wednesday, so the chip must survive. Its
    // block still has to appear among the merge's items.
    addBlock("work__f3", "t3", "2026-03-04T09:00:00Z", "2026-03-04T10:00:00Z");

    const TaskChipLoad loaded = load();

    EXPECT_EQ(titles(loaded), (QStringList{"2026-03-02 Call Bob", "2026-03-03 Plan trip"}))
        << "a block on another day than the chip's leaves the chip";
    EXPECT_EQ(loaded.merge.items({"work__f1", "work__f3"}).size(), 2u);
    EXPECT_EQ(loaded.merge.itemsByEventID.at("work__f1").title, "Write report");
}

TEST_F(TaskChipLoadTest, WithoutBlocksTheChipsAreTheTaskQuerysAndAnEmptyRangeHasNone) {
    addTask("t1", "2026-03-02T00:00:00Z", "Write report");
    addTask("t2", "2026-03-03T00:00:00Z", "Call Bob");
    // Gives a task a time and a length, so the comparison below also covers chips that carry a
    // schedule and not merely a due day.
    TaskScheduleStore::setSchedule(*context().fetch<TaskItem>(FetchDescriptor{})[0],
                                   at("2026-03-02T11:00:00Z"), 45, context(), at("2026-03-01T00:00:00Z"));

    const TaskChipLoad loaded = load();
    // The expected chips come from the same query the calendar uses, run directly with the same
    // range, settings and current time. With no blocks in the store the load may add and remove
    // nothing.
    const auto query =
        TaskCalendarQuery::chipsByDay(at("2026-03-02T00:00:00Z"), at("2026-03-05T00:00:00Z"), context(),
                                      utcCalendar(), *m_defaults, at("2026-03-02T08:00:00Z"));
    std::map<Date, QList<TaskChip>> expected;
    // A day enters the expected map when its first chip is appended, so days without chips have no
    // key. The loaded map must follow suit to be equal.
    for (const auto& [day, chips] : query)
        for (const TaskCalendarChip& chip : chips) expected[day].append(TaskChip::from(chip));
    EXPECT_EQ(loaded.chipsByDay, expected);
    EXPECT_EQ(titles(loaded), (QStringList{"2026-03-02 Write report", "2026-03-03 Call Bob"}));
    EXPECT_EQ(loaded.merge, FocusTaskMerge::empty());

    const TaskChipLoad later = load("2026-04-06T00:00:00Z", "2026-04-13T00:00:00Z");
    EXPECT_TRUE(later.chipsByDay.empty());
}

TEST_F(TaskChipLoadTest, MergeLeavesOutTasksNotShownAndIsEmptyWhenTasksAreOff) {
    addTask("t1", "2026-03-02T00:00:00Z", "Write report");
    addTask("t2", "2026-03-02T00:00:00Z", "In a hidden list", "hidden");
    context().insert(std::make_shared<TaskList>("hidden", kAda, "Hidden", std::nullopt, false));
    context().save();
    // Makes two tasks that differ in their flags: "t3" is marked deleted, "t4" carries the flag
    // after it instead. Both are due on Monday and get a block below, so the flags are what keeps
    // them out.
    for (const bool deleted : {true, false}) {
        context().insert(std::make_shared<TaskItem>(deleted ? "t3" : "t4", "l1", kAda, "Gone", std::nullopt,
                                                    "needsAction", at("2026-03-02T00:00:00Z"), std::nullopt,
                                                    deleted, !deleted, std::nullopt, std::nullopt,
                                                    std::nullopt, std::nullopt));
    }
    context().save();
    addBlock("work__f1", "t1", "2026-03-02T09:00:00Z", "2026-03-02T10:00:00Z");
    addBlock("work__f2", "t2", "2026-03-02T11:00:00Z", "2026-03-02T12:00:00Z");
    addBlock("work__f3", "t3", "2026-03-02T13:00:00Z", "2026-03-02T14:00:00Z");
    addBlock("work__f4", "t4", "2026-03-02T15:00:00Z", "2026-03-02T16:00:00Z");

    // Four blocks are stored and one item comes back. The blocks with no shown task must leave no
    // trace in the blocked days either, so that map is counted as well.
    const FocusTaskMerge shown = load().merge;
    EXPECT_EQ(shown.itemsByEventID.size(), 1u)
        << "a block whose task is deleted, hidden or in a hidden list gives no item";
    EXPECT_TRUE(shown.itemsByEventID.contains("work__f1"));
    EXPECT_EQ(shown.blockDays.size(), 1u);

    // The setting is read afresh by the next load. With tasks switched off the merge is empty even
    // though the block for "t1" is still in the store.
    m_defaults->set(QStringLiteral("tasksShowInCalendar"), false);
    EXPECT_EQ(load().merge, FocusTaskMerge::empty());
}

TEST_F(TaskChipLoadTest, ABlockReachingPastMidnightHidesTheNextDaysScheduledChip) {
    struct Case {
        const char* name;
        const char* end;
        QStringList shown;
    };
    const Case cases[] = {
        {"22:00 to 00:00 marks Monday only", "2026-03-03T00:00:00Z", {"2026-03-03 Tuesday task"}},
        {"22:00 to 00:01 marks Tuesday too", "2026-03-03T00:01:00Z", {}},
    };
    // Numbers the tasks "late0" and "late1", which keeps the event IDs of the two cases apart as
    // well. The first case's event and link stay in the store, but with their task removed they
    // contribute nothing to the second.
    int index = 0;
    for (const Case& c : cases) {
        const QString googleID = QStringLiteral("late%1").arg(index++);
        addTask(googleID, "2026-03-03T00:00:00Z", "Tuesday task");
        // Narrows the fetch to this case's task; the same descriptor finds it again for removal at
        // the end of the pass.
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("googleID")) == googleID;
        // Puts the task at 08:00 on Tuesday for 30 minutes. The block does not overlap that time
        // even in the second case, where it ends at 00:01: what hides the chip is the shared day,
        // not a clash of hours.
        TaskScheduleStore::setSchedule(*context().fetch<TaskItem>(descriptor).at(0),
                                       at("2026-03-03T08:00:00Z"), 30, context(), at("2026-03-01T00:00:00Z"));
        addBlock("work__" + googleID, googleID, "2026-03-02T22:00:00Z", c.end);

        const TaskChipLoad loaded = load();
        EXPECT_EQ(titles(loaded), c.shown) << c.name;
        const auto days = loaded.merge.blockDays.at(TaskItem::makeID(googleID, "l1", kAda));
        // An empty list of titles means the block reached Tuesday, so two days are marked;
        // otherwise Monday is the single one.
        EXPECT_EQ(days.size(), c.shown.isEmpty() ? 2u : 1u) << c.name;
        // The next case starts from an empty store of tasks.
        for (const auto& task : context().fetch<TaskItem>(descriptor)) context().remove(task);
        context().save();
    }
}

TEST_F(TaskChipLoadTest, ABlockOfAnotherAccountDoesNotTakeATaskWithTheSameGoogleId) {
    // Ada's task and the link below agree on Google ID and list, which leaves the account as the
    // one thing that tells them apart.
    addTask("shared", "2026-03-02T00:00:00Z", "Ada's task");
    // Bob's focus block names the same Google task id in Bob's account.
    auto bobs = std::make_shared<Calendar>(Calendar::compoundID("bobwork", kBob), "bobwork", "Bob", "#654321",
                                           true, false, "owner", 0, kBob);
    context().insert(bobs);
    Event::Init init;
    init.id = "bobwork__f1";
    init.calendarID = "bobwork";
    init.title = "Focus";
    init.startDate = at("2026-03-02T09:00:00Z");
    init.endDate = at("2026-03-02T10:00:00Z");
    auto event = std::make_shared<Event>(init);
    context().insert(event);
    event->setCalendar(bobs);
    context().insert(std::make_shared<FocusLink>("bobwork__f1", kBob, "bobwork", "focus", "shared",
                                                 QString("l1"), at("2026-03-02T09:00:00Z")));
    context().save();

    // Calls the load directly to pass both accounts as connected, where load() would pass Ada
    // alone. Bob's block is therefore kept off Ada's task by the account match and not by a
    // missing connection.
    const TaskChipLoad loaded =
        loadTaskChipsByDay(m_container, at("2026-03-02T00:00:00Z"), at("2026-03-05T00:00:00Z"), {kAda, kBob},
                           utcCalendar(), *m_defaults, at("2026-03-02T08:00:00Z"));
    EXPECT_TRUE(loaded.merge.itemsByEventID.empty()) << "Ada's task is not Bob's block's";
    EXPECT_EQ(titles(loaded), QStringList{"2026-03-02 Ada's task"});
}

TEST_F(TaskChipLoadTest, LoaderDropsALoadThatALaterOneOvertook) {
    addTask("t1", "2026-03-02T00:00:00Z", "Monday task");
    addTask("t2", "2026-03-09T00:00:00Z", "Next week task");
    TaskChipLoader loader(m_container, m_defaults);
    QStringList delivered;
    const auto request = [](const char* start, const char* end) {
        return TaskChipLoader::Request{at(start), at(end), kConnected, utcCalendar(),
                                       at("2026-03-02T08:00:00Z")};
    };

    // Both loads are requested before the event loop runs, so the second overtakes the first
    // before any answer can be delivered. Both callbacks append to one list, where an answer from
    // the first week would show up.
    loader.load(request("2026-03-02T00:00:00Z", "2026-03-09T00:00:00Z"),
                [&](TaskChipLoad load) { delivered << titles(load); });
    loader.load(request("2026-03-09T00:00:00Z", "2026-03-16T00:00:00Z"),
                [&](TaskChipLoad load) { delivered << titles(load); });
    ASSERT_TRUE(test::spinUntil([&] { return !delivered.isEmpty(); }));
    // The wait above ends at the first delivery. One more turn of the event loop gives an answer
    // already queued for the first week the chance to show itself before the list is compared.
    QCoreApplication::processEvents();

    EXPECT_EQ(delivered, QStringList{"2026-03-09 Next week task"}) << "the first week's load arrived late";
}

// As at quit, once the event loop has ended: the load's result can no longer
// be delivered, and the loader's going must still end it and let go of the
// store and its worker; the callback is never called.
// What a load gave, answered or not, and what a read ahead gave, stands for
// a load of the same days on the same day until the loader forgets it; a
// load begun before that keeps nothing.
TEST_F(TaskChipLoadTest, LoaderKeepsWhatLoadsAndReadsAheadGaveUntilItForgets) {
    addTask("t1", "2026-03-02T00:00:00Z", "Monday task");
    addTask("t2", "2026-03-09T00:00:00Z", "Next week task");
    TaskChipLoader loader(m_container, m_defaults);
    // The current time can be varied because a kept load is good for the calendar day it was made
    // on: 08:00 and 21:00 on 2 March share a result, while 08:00 on 3 March does not find it.
    const auto request = [](const char* start, const char* end, const char* now = "2026-03-02T08:00:00Z") {
        return TaskChipLoader::Request{at(start), at(end), kConnected, utcCalendar(), at(now)};
    };
    const auto thisWeek = request("2026-03-02T00:00:00Z", "2026-03-09T00:00:00Z");
    const auto nextWeek = request("2026-03-09T00:00:00Z", "2026-03-16T00:00:00Z");

    std::optional<TaskChipLoad> delivered;
    loader.load(thisWeek, [&](TaskChipLoad load) { delivered = std::move(load); });
    ASSERT_TRUE(test::spinUntil([&] { return delivered.has_value(); }));
    // Asserted because the next lines dereference the optional.
    ASSERT_TRUE(loader.kept(thisWeek));
    EXPECT_EQ(*loader.kept(thisWeek), *delivered);
    EXPECT_EQ(titles(*loader.kept(thisWeek)), QStringList{"2026-03-02 Monday task"});
    EXPECT_TRUE(loader.kept(request("2026-03-02T00:00:00Z", "2026-03-09T00:00:00Z", "2026-03-02T21:00:00Z")))
        << "later the same day";
    EXPECT_FALSE(loader.kept(request("2026-03-02T00:00:00Z", "2026-03-09T00:00:00Z", "2026-03-03T08:00:00Z")))
        << "the next day";
    EXPECT_FALSE(loader.kept(nextWeek));

    // Reading ahead takes no callback, so the test polls kept() to learn that it has finished. The
    // result is then found under the same request that a later load would use.
    loader.prepare(nextWeek);
    ASSERT_TRUE(test::spinUntil([&] { return loader.kept(nextWeek).has_value(); }));
    EXPECT_EQ(titles(*loader.kept(nextWeek)), QStringList{"2026-03-09 Next week task"});

    // Forgetting drops loaded and read-ahead results alike.
    loader.forget();
    EXPECT_FALSE(loader.kept(thisWeek));
    EXPECT_FALSE(loader.kept(nextWeek));
    // Cleared so that the wait below ends on the new answer and not on the one left from the first
    // load.
    delivered.reset();
    loader.load(thisWeek, [&](TaskChipLoad load) { delivered = std::move(load); });
    // Comes while the load is still under way. Its callback must run all the same, but the result
    // may not be kept, since it could predate whatever change led to the forgetting.
    loader.forget();
    ASSERT_TRUE(test::spinUntil([&] { return delivered.has_value(); }));
    EXPECT_FALSE(loader.kept(thisWeek)) << "begun before the loader forgot";
}

TEST_F(TaskChipLoadTest, ALoaderDestroyedWithALoadInFlightLetsGoOfTheStore) {
    addTask("t1", "2026-03-02T00:00:00Z", "Monday task");
    // Counted before the loader exists, so the figure covers the owners that belong to the test
    // itself and is the one to return to afterwards.
    const long storeOwners = m_container.use_count();
    auto loader = std::make_unique<TaskChipLoader>(m_container, m_defaults);
    bool delivered = false;
    loader->load(TaskChipLoader::Request{at("2026-03-02T00:00:00Z"), at("2026-03-09T00:00:00Z"), kConnected,
                                         utcCalendar(), at("2026-03-02T08:00:00Z")},
                 [&](TaskChipLoad) { delivered = true; });
    // The loader is destroyed before the event loop has turned, so the load's answer has not been
    // delivered. The owner count is compared straight afterwards, which requires the destructor
    // itself to finish the load and release the store, not some later event.
    loader.reset();
    EXPECT_EQ(m_container.use_count(), storeOwners);
    // Whatever was posted for the dead loader finds nothing to run.
    QCoreApplication::processEvents();
    // Deferred deletions are sent explicitly, as processEvents() does not handle them when called
    // outside a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace orvu
