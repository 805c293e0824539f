// The tasks widget's reload over a real store: which tasks are listed, the
// read limit, focus blocks and day changes.
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <mutex>

#include "OrvuPersistence/StoreStatementObserver.h"
#include "TasksFixture.h"

namespace orvu::test {
namespace {

// Keeps the model's own order, so comparing the result checks the sorting as well as the
// selection.
QStringList titles(const TasksWidgetModel& model) {
    QStringList result;
    for (const auto& row : model.rows()) result.append(row.title);
    return result;
}

using TasksReload = TasksTest;

// With no stored preference undated tasks are listed, just as when it is on. Rows come by due day
// with undated ones last, which puts the completed task due 20 February first.
TEST_F(TasksReload, ListsFollowTheirListsUndatedAndCompletedPreferences) {
    struct Case {
        const char* name;
        std::optional<bool> showsUndated;
        QStringList expected;
    };
    addTask(QStringLiteral("t1"), QStringLiteral("Due in shown list"), dueDay("2026-03-02"));
    addTask(QStringLiteral("t2"), QStringLiteral("Due in hidden list"), dueDay("2026-03-02"),
            QStringLiteral("L0"));
    // No TaskList is stored for "L9", yet the task is listed: a list has to be stored as hidden,
    // as "L0" is, to keep its tasks out.
    addTask(QStringLiteral("t3"), QStringLiteral("List not stored"), dueDay("2026-03-03"),
            QStringLiteral("L9"));
    // Inserted before "Undated A" but expected after it, so undated rows do not simply follow the
    // order of insertion.
    addTask(QStringLiteral("t4"), QStringLiteral("undated b"), std::nullopt);
    addTask(QStringLiteral("t5"), QStringLiteral("Undated A"), std::nullopt);
    // Now is 2 March 10:05, so this completion lies exactly seven days back and still counts. The
    // next task, a day older, drops out although both have the same due day.
    addTask(QStringLiteral("t6"), QStringLiteral("Done 7 days ago"), dueDay("2026-02-20"),
            QStringLiteral("L1"), true, warsaw("2026-02-23T10:05:00"));
    addTask(QStringLiteral("t7"), QStringLiteral("Done 8 days ago"), dueDay("2026-02-20"),
            QStringLiteral("L1"), true, warsaw("2026-02-22T10:05:00"));
    auto deleted = addTask(QStringLiteral("t8"), QStringLiteral("Deleted"), dueDay("2026-03-02"));
    deleted->setIsDeleted(true);
    mainContext->save();
    const Case cases[] = {
        {"undated unset",
         std::nullopt,
         {"Done 7 days ago", "Due in shown list", "List not stored", "Undated A", "undated b"}},
        {"undated on",
         true,
         {"Done 7 days ago", "Due in shown list", "List not stored", "Undated A", "undated b"}},
        {"undated off", false, {"Done 7 days ago", "Due in shown list", "List not stored"}},
    };
    for (const Case& c : cases) {
        // The defaults are shared by the cases, so the unset case has to remove the key rather
        // than rely on nobody having written it.
        if (c.showsUndated)
            m_defaults->set(QStringLiteral("tasksShowUndated"), *c.showsUndated);
        else
            m_defaults->remove(QStringLiteral("tasksShowUndated"));
        TasksWidgetModel rows = model();
        rows.reload();
        EXPECT_EQ(titles(rows), c.expected) << c.name;
        EXPECT_EQ(rows.now(), clock->now());
    }
}

// The limit is 200 rows. In the first case the 150 hidden tasks are due earlier; if they used up
// the limit, 50 places would be left for the 150 that can be listed. In the second, 211 tasks
// qualify and the dated one must be among the 200 read, although it was inserted last.
TEST_F(TasksReload, TheReadLimitCountsOnlyTasksThatCanBeListed) {
    struct Case {
        const char* name;
        int hiddenEarlier;  // due before the listed ones, in the hidden list
        int undated;
        int dated;
        std::size_t expectedRows;
    };
    const Case cases[] = {
        {"150 in a hidden list, 150 listed", 150, 0, 150, 150},
        {"many undated tasks leave the dated ones their place", 0, 210, 1, 200},
    };
    for (const Case& c : cases) {
        // The cases reuse ids such as "d0", and the row count must not include tasks left from the
        // case before. The task lists stay, so "L0" is still hidden.
        mainContext->removeAll(TaskItem::entitySchema());
        for (int i = 0; i < c.hiddenEarlier; ++i)
            addTask(QStringLiteral("h%1").arg(i), QStringLiteral("Hidden %1").arg(i), dueDay("2026-02-01"),
                    QStringLiteral("L0"));
        for (int i = 0; i < c.undated; ++i)
            addTask(QStringLiteral("u%1").arg(i), QStringLiteral("Undated %1").arg(i), std::nullopt);
        for (int i = 0; i < c.dated; ++i)
            addTask(QStringLiteral("d%1").arg(i), QStringLiteral("Due %1").arg(i), dueDay("2026-03-02"));
        mainContext->save();
        TasksWidgetModel rows = model();
        rows.reload();
        EXPECT_EQ(rows.rows().size(), c.expectedRows) << c.name;
        // front() on an empty vector is undefined, so the test has to stop here when no row was
        // read.
        ASSERT_FALSE(rows.rows().empty()) << c.name;
        EXPECT_TRUE(rows.rows().front().due.has_value()) << c.name << ": the dated task is read first";
    }
}

// At 10:05 the first block has just ended, the second runs from 10:00 to 10:30 and the third is
// tomorrow. What counts is the end compared with now, so the running block wins although it
// started in the past.
TEST_F(TasksReload, NextBlockIsTheFirstThatEndsAfterNowAndOnlyForOpenTasks) {
    addTask(QStringLiteral("t1"), QStringLiteral("Write"), dueDay("2026-03-02"));
    addTask(QStringLiteral("t2"), QStringLiteral("Done"), dueDay("2026-03-02"), QStringLiteral("L1"), true,
            clock->now());
    addFocusBlock(QStringLiteral("ended"), QStringLiteral("t1"), warsaw("2026-03-02T09:00:00"),
                  warsaw("2026-03-02T10:05:00"));
    addFocusBlock(QStringLiteral("running"), QStringLiteral("t1"), warsaw("2026-03-02T10:00:00"),
                  warsaw("2026-03-02T10:30:00"));
    addFocusBlock(QStringLiteral("later"), QStringLiteral("t1"), warsaw("2026-03-03T09:00:00"),
                  warsaw("2026-03-03T10:00:00"));
    // This block lies ahead and is linked like the others, so the completed state of its task is
    // what must keep it out.
    addFocusBlock(QStringLiteral("done-later"), QStringLiteral("t2"), warsaw("2026-03-03T09:00:00"),
                  warsaw("2026-03-03T10:00:00"));
    mainContext->save();
    TasksWidgetModel rows = model();
    rows.reload();
    ASSERT_EQ(rows.rows().size(), 2u);
    // The rows are told apart by title, so this test does not depend on how an open and a
    // completed task of the same day are ordered.
    const auto& open = rows.rows()[1].title == QStringLiteral("Write") ? rows.rows()[1] : rows.rows()[0];
    const auto& done = rows.rows()[1].title == QStringLiteral("Write") ? rows.rows()[0] : rows.rows()[1];
    ASSERT_TRUE(open.nextBlock);
    EXPECT_EQ(open.nextBlock->eventID,
              Event::compoundID(QStringLiteral("primary"), QStringLiteral("running")))
        << "a block that ended at now is not next; one under way is";
    EXPECT_EQ(open.nextBlock->start, warsaw("2026-03-02T10:00:00"));
    EXPECT_FALSE(done.nextBlock) << "a completed task has no next block";
    EXPECT_TRUE(open.focusDayBlockIDs.isEmpty()) << "an unplaced task has no blocks of its day";
}

// Placed tasks get the focus blocks of the day they are placed on. The first part runs before any
// link exists and checks by the statements sent that no event is read; the second adds links and
// checks which blocks are picked.
TEST_F(TasksReload, APlacedTaskListsTheBlocksOfItsDayAndOneWithoutLinksQueriesNoEvents) {
    auto placed = addTask(QStringLiteral("t1"), QStringLiteral("Placed"), dueDay("2026-03-03"));
    auto unlinked = addTask(QStringLiteral("t2"), QStringLiteral("Placed, no link"), dueDay("2026-03-03"));
    mainContext->save();
    // Both placements are made after the last save, and the separate context below is still
    // expected to find them.
    TaskScheduleStore::setSchedule(*placed, warsaw("2026-03-03T14:00:00"), 45, *mainContext, clock->now());
    TaskScheduleStore::setSchedule(*unlinked, warsaw("2026-03-03T16:00:00"), 30, *mainContext, clock->now());

    {
        std::mutex mutex;
        QStringList eventReads;
        // Collects the SELECT statements that mention Event; writes are passed over. The lock
        // guards the list in case statements are reported from more than one thread.
        setStoreStatementObserver([&](const QString& sql) {
            if (!sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
                !sql.contains(QLatin1String("Event")))
                return;
            const std::lock_guard lock(mutex);
            eventReads.append(sql);
        });
        // A new context has none of the objects that mainContext already holds, so the reload has
        // to go to the store, where the observer sees it.
        auto fresh = std::make_shared<ModelContext>(m_container);
        TasksWidgetModel rows = model(fresh);
        rows.reload();
        // The observer refers to mutex and eventReads on this scope's stack. It has to be removed
        // before the assertion below, which returns from the test when it fails.
        setStoreStatementObserver({});
        ASSERT_EQ(rows.rows().size(), 2u);
        for (const auto& row : rows.rows()) EXPECT_TRUE(row.chip.placement) << row.title.toStdString();
        EXPECT_TRUE(eventReads.isEmpty()) << eventReads.join(QLatin1Char('\n')).toStdString();
    }

    // This is the day before the placed day but today by the clock, and at 10:05 the block is
    // still ahead. It is left out because of the day the task is placed on, not because it is
    // over.
    addFocusBlock(QStringLiteral("yesterday"), QStringLiteral("t1"), warsaw("2026-03-02T14:00:00"),
                  warsaw("2026-03-02T15:00:00"));
    addFocusBlock(QStringLiteral("on-day"), QStringLiteral("t1"), warsaw("2026-03-03T14:00:00"),
                  warsaw("2026-03-03T14:45:00"));
    mainContext->save();
    TasksWidgetModel rows = model();
    rows.reload();
    ASSERT_EQ(rows.rows().size(), 2u);
    EXPECT_EQ(rows.rows()[0].focusDayBlockIDs,
              QStringList{Event::compoundID(QStringLiteral("primary"), QStringLiteral("on-day"))});
    EXPECT_TRUE(rows.rows()[1].focusDayBlockIDs.isEmpty());
    ASSERT_TRUE(rows.rows()[0].chip.placement);
    EXPECT_EQ(rows.rows()[0].chip.placement->start, warsaw("2026-03-03T14:00:00"));
    // The end comes from the 45 minutes given to setSchedule, counted from 14:00.
    EXPECT_EQ(rows.rows()[0].chip.placement->end, warsaw("2026-03-03T14:45:00"));
}

TEST_F(TasksReload, TheBlocksOfAPlacedTasksDayRunToItsNextMidnightOnTheLongAutumnDay) {
    // Sunday 25 October 2026 in Warsaw lasts 25 hours.
    auto placed = addTask(QStringLiteral("t1"), QStringLiteral("Placed"), dueDay("2026-10-25"));
    mainContext->save();
    TaskScheduleStore::setSchedule(*placed, warsaw("2026-10-25T14:00:00"), 45, *mainContext, clock->now());
    // Midnight on this day is still in summer time, so 23:15 comes 24 hours and 15 minutes after
    // it. A window of a fixed 24 hours would close at 23:00 and lose this block.
    addFocusBlock(QStringLiteral("late"), QStringLiteral("t1"), warsaw("2026-10-25T23:15:00"),
                  warsaw("2026-10-25T23:45:00"));
    // Starts 25 hours and 15 minutes after the day began, just past the next local midnight, so it
    // bounds the window from the other side.
    addFocusBlock(QStringLiteral("next-day"), QStringLiteral("t1"), warsaw("2026-10-26T00:15:00"),
                  warsaw("2026-10-26T00:45:00"));
    mainContext->save();
    TasksWidgetModel rows = model();
    rows.reload();
    ASSERT_EQ(rows.rows().size(), 1u);
    EXPECT_EQ(rows.rows()[0].focusDayBlockIDs,
              QStringList{Event::compoundID(QStringLiteral("primary"), QStringLiteral("late"))});
}

// The task itself does not change: its due day is tomorrow on 2 March and today one second into 3
// March. Moving the clock is followed by the day change notification, which makes the widget group
// its rows anew.
TEST_F(TasksReload, ADayChangeMovesTomorrowsRowsToToday) {
    addTask(QStringLiteral("t1"), QStringLiteral("Pay rent"), dueDay("2026-03-03"));
    mainContext->save();
    TasksWidget& shown = widget();
    ASSERT_EQ(shown.shownRows().size(), 1);
    EXPECT_EQ(shown.shownRows().front()->group(), TaskGroup::tomorrow);
    // Kept to compare the address later: the same view object has to be moved to the new section,
    // not replaced by another.
    TaskRowView* before = shown.shownRows().front();

    clock->setNow(warsaw("2026-03-03T00:00:01"));
    center.post(QString::fromLatin1(TasksWidget::kCalendarDayChanged));
    ASSERT_EQ(shown.shownRows().size(), 1);
    EXPECT_EQ(shown.shownRows().front()->group(), TaskGroup::today);
    EXPECT_EQ(shown.model().now(), clock->now());
    EXPECT_EQ(shown.shownRows().front(), before) << "the row is reused by task id";
}

// Each pass saves one more task before posting, so a notification that did not reload would leave
// the widget one row short. The rows are checked straight after the post, without running the
// event loop.
TEST_F(TasksReload, EachTriggerReloads) {
    TasksWidget& shown = widget();
    EXPECT_TRUE(shown.shownRows().isEmpty());
    int added = 0;
    for (const char* name :
         {TasksWidget::kTasksDidChange, TasksWidget::kCalendarDidMutate, TasksWidget::kCalendarDayChanged}) {
        addTask(QStringLiteral("t%1").arg(added), QStringLiteral("Task %1").arg(added), dueDay("2026-03-02"));
        mainContext->save();
        ++added;
        center.post(QString::fromLatin1(name));
        EXPECT_EQ(shown.shownRows().size(), added) << name;
    }
}

QStringList shownTitles(const TasksWidget& shown) {
    QStringList result;
    for (const TaskRowView* row : shown.shownRows()) result.append(row->row().title);
    return result;
}

bool saysNothingDue(const TasksWidget& shown) {
    // The label is found by its text among all descendants. isVisibleTo asks about visibility
    // relative to the widget, so a label hidden by the layout does not count.
    for (const auto* label : shown.findChildren<QLabel*>())
        if (label->isVisibleTo(&shown) && label->text() == QStringLiteral("Nothing due")) return true;
    return false;
}

// Renaming the table makes reads of tasks fail while its contents are kept, and renaming it back
// makes them readable again. The steps build on each other: a failed first read, a failure with
// rows on show, a retry that succeeds and a retry that fails.
TEST_F(TasksReload, AReloadThatCannotReadKeepsTheRowsSaysSoAndReadsAgain) {
    addTask(QStringLiteral("t1"), QStringLiteral("Call the bank"), dueDay("2026-03-02"));
    addTask(QStringLiteral("t2"), QStringLiteral("Pay rent"), dueDay("2026-03-03"));
    mainContext->save();
    const QString changed = QString::fromLatin1(TasksWidget::kTasksDidChange);

    // The first read fails: no rows, and no claim that nothing is due.
    executeOutside(QStringLiteral("ALTER TABLE TaskItem RENAME TO TaskItemAway;"));
    // The table is already away when the widget is built, so there are no earlier rows to fall
    // back on and an empty list must not pass for a day without tasks.
    TasksWidget& shown = widget();
    EXPECT_TRUE(shown.shownRows().isEmpty());
    EXPECT_TRUE(shown.readNotice()->isVisible());
    EXPECT_FALSE(saysNothingDue(shown));
    executeOutside(QStringLiteral("ALTER TABLE TaskItemAway RENAME TO TaskItem;"));
    center.post(changed);
    const QStringList before{QStringLiteral("Call the bank"), QStringLiteral("Pay rent")};
    ASSERT_EQ(shownTitles(shown), before);
    EXPECT_FALSE(shown.readNotice()->isVisible());

    // A later failure keeps the rows and says so, in every layout, also
    // after the sidebar is hidden and shown again while the store is unreadable.
    executeOutside(QStringLiteral("ALTER TABLE TaskItem RENAME TO TaskItemAway;"));
    center.post(changed);
    EXPECT_EQ(shownTitles(shown), before);
    EXPECT_TRUE(shown.readNotice()->isVisible());
    EXPECT_EQ(shown.readNotice()->text(), TasksWidget::readFailedText());
    shown.hide();
    shown.show();
    EXPECT_EQ(shownTitles(shown), before);
    EXPECT_TRUE(shown.readNotice()->isVisible());
    // At this height the compact layout shows a summary line. It takes over the failure text, so
    // the separate notice is hidden and the message does not appear twice.
    shown.resize(300, 120);
    EXPECT_EQ(shown.summaryLabel()->text(), TasksWidget::readFailedText());
    EXPECT_FALSE(shown.readNotice()->isVisible()) << "the summary line says it";
    shown.resize(300, 420);

    // The retry a few seconds on reads again once the store is readable.
    executeOutside(QStringLiteral("ALTER TABLE TaskItemAway RENAME TO TaskItem;"));
    // The table has to be back under its own name before this task can be saved. No notification
    // is posted afterwards, so the new row can come only from the retry.
    addTask(QStringLiteral("t3"), QStringLiteral("Water the plants"), dueDay("2026-03-02"));
    mainContext->save();
    ASSERT_TRUE(shown.reads().retryPending());
    // Moving the manual clock by the delay is what runs the pending retry. The new task is due 2
    // March and so lands before "Pay rent", due 3 March.
    clock->advance(SidebarStoreRead::kRetryDelay);
    EXPECT_EQ(shownTitles(shown),
              (QStringList{QStringLiteral("Call the bank"), QStringLiteral("Water the plants"),
                           QStringLiteral("Pay rent")}));
    EXPECT_FALSE(shown.readNotice()->isVisible());

    // A retry that fails again sets no other; the next trigger reads again.
    executeOutside(QStringLiteral("ALTER TABLE TaskItem RENAME TO TaskItemAway;"));
    center.post(changed);
    // The failed read above set a retry, and this runs it while the table is still away. With none
    // pending afterwards, an unreadable store is not polled over and over.
    clock->advance(SidebarStoreRead::kRetryDelay);
    EXPECT_TRUE(shown.readNotice()->isVisible());
    EXPECT_FALSE(shown.reads().retryPending());
    executeOutside(QStringLiteral("ALTER TABLE TaskItemAway RENAME TO TaskItem;"));
    center.post(changed);
    EXPECT_EQ(shownTitles(shown).size(), 3);
    EXPECT_FALSE(shown.readNotice()->isVisible());
}

// The focus blocks are read in the same reload: a failed read of their
// events is a failed reload, not tasks without blocks.
TEST_F(TasksReload, AFocusBlockReadThatFailsKeepsEachRowsNextBlockAndSaysSo) {
    addTask(QStringLiteral("t1"), QStringLiteral("Write"), dueDay("2026-03-02"));
    addFocusBlock(QStringLiteral("later"), QStringLiteral("t1"), warsaw("2026-03-02T14:00:00"),
                  warsaw("2026-03-02T15:00:00"));
    mainContext->save();
    const QString changed = QString::fromLatin1(TasksWidget::kTasksDidChange);
    TasksWidget& shown = widget();
    // Checks both the row's data and the chip drawn for it, so a block kept in one but lost in the
    // other is caught. The size is tested first because front() needs a row.
    const auto nextBlockShown = [&] {
        const auto rows = shown.shownRows();
        return rows.size() == 1 && rows.front()->row().nextBlock && rows.front()->nextBlockChip();
    };
    ASSERT_TRUE(nextBlockShown());

    // Tasks and links stay readable and just the events are gone, so the reload fails partway. The
    // block shown afterwards is the one from the last complete reload.
    executeOutside(QStringLiteral("ALTER TABLE Event RENAME TO EventAway;"));
    center.post(changed);
    EXPECT_TRUE(nextBlockShown()) << "the row lost its next block to a failed read";
    EXPECT_TRUE(shown.readNotice()->isVisible());

    executeOutside(QStringLiteral("ALTER TABLE EventAway RENAME TO Event;"));
    center.post(changed);
    EXPECT_TRUE(nextBlockShown());
    EXPECT_FALSE(shown.readNotice()->isVisible());
}

// The result is strictly later than the given time: 10:00:00 gives 10:30 and 10:30:00 gives 11:00,
// never the time itself. From the second half of the hour it carries into the next, as 10:59:59
// does.
TEST(TasksNextHalfHour, RoundsUpToTheNextWholeOrHalfHour) {
    const GregorianCalendar warsaw(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
    // A fixed +01:00 is right because 2 March is in winter time in Warsaw.
    const auto at = [](const char* time) {
        return *Date::fromIso8601(QStringLiteral("2026-03-02T%1+01:00").arg(QString::fromLatin1(time)));
    };
    const std::pair<const char*, const char*> cases[] = {
        {"10:00:00", "10:30:00"}, {"10:05:00", "10:30:00"}, {"10:29:59", "10:30:00"},
        {"10:30:00", "11:00:00"}, {"10:45:00", "11:00:00"}, {"10:59:59", "11:00:00"},
    };
    for (const auto& [from, expected] : cases)
        EXPECT_EQ(TasksWidgetModel::nextHalfHour(at(from), warsaw), at(expected)) << from;
}

}  // namespace
}  // namespace orvu::test
