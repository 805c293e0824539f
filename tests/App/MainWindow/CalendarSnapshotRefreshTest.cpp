/*
 * Checks how the window's calendar and task lists are read from the store and written to the
 * model. The tests put rows into a store file through contexts of their own, set off a refresh by
 * start(), a posted notification or a repository save, and wait with settle() before looking at
 * the model. Besides order and content they check when the model may notify: not for an unchanged
 * list, once for a burst of changes, and not at all after a failed read. The store is a real file,
 * so a second SQLite connection can make reads fail.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "Support/Coro.h"
#include "orvu_Calendar/MainWindow/CalendarSnapshotRefresh.h"
#include "OrvuIntents/Intents/IntentEventBuffer.h"
#include "orvu_Calendar/MainWindow/IntentEventCreation.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

// Runs SQL over a connection of its own, past the model container, so no context learns of the
// change. The busy timeout lets it wait up to 5000 ms for a lock held by the store instead of
// failing at once.
void execute(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

class CalendarSnapshotRefreshTest : public ::testing::Test {
protected:
    // Writes through a fresh context, so the refresh has to find the calendar in the store and not
    // among objects its own context already holds. The Google ID also serves as the name.
    void addCalendar(const char* googleID, const char* account, bool isPrimary, const char* role,
                     qint64 sortOrder) {
        auto writer = container->makeContext();
        writer->insert(std::make_shared<Calendar>(
            Calendar::compoundID(QString::fromLatin1(googleID), QString::fromLatin1(account)),
            QString::fromLatin1(googleID), QString::fromLatin1(googleID), QStringLiteral("#3366CC"), true,
            isPrimary, QString::fromLatin1(role), sortOrder, QString::fromLatin1(account)));
        writer->save();
    }

    void addTaskList(const char* title) {
        auto writer = container->makeContext();
        writer->insert(std::make_shared<TaskList>(QString::fromLatin1(title),
                                                  QStringLiteral("me@example.com"),
                                                  QString::fromLatin1(title), std::nullopt, true));
        writer->save();
    }

    // Keeps the model's order, so comparing the result checks the sorting as well as the content.
    QStringList calendarIDs() const {
        QStringList ids;
        for (const auto& calendar : model.allCalendars()) ids.push_back(calendar->googleID());
        return ids;
    }

    QStringList taskListTitles() const {
        QStringList titles;
        for (const auto& list : model.allTaskLists()) titles.push_back(list->title());
        return titles;
    }

    // The calendar read finishes through the event loop, so tests spin it until the refresh says
    // it is idle. Looking at the model earlier would show the previous lists.
    void settle() {
        ASSERT_TRUE(test::spinUntil([&] { return !refresh.isRefreshing(); }));
    }

    test::InMemoryStandardDefaults standard;
    // The order of these members matters. Each is built from ones above it, and destruction runs
    // backwards: the refresh goes before the model, the context and the container it uses, and the
    // folder with the store file goes last.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("snapshot.store"));
    std::shared_ptr<ModelContainer> container = ModelContainer::open(
        StoreConfiguration::file(path), OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    std::shared_ptr<ModelContext> context = container->makeContext();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(test::at("2027-04-01T07:41:00Z"));
    MainWindowModel model{MainWindowModel::Dependencies{UserDefaults::inMemory(), clock, false, {}}};
    NotificationCenter center;
    CalendarSnapshotRefresh refresh{model, container, context, &center};
};

// The sort orders 0 to 4 give team, home-primary, home-second-primary, work-primary,
// shared-primary. For the accounts, "shared" drops out as a reader and "team" because it is not
// primary, while the two primary calendars of "home" count once.
TEST_F(CalendarSnapshotRefreshTest, ListsFollowSortOrderAndOnlyEditablePrimaryCalendarsNameAccounts) {
    addCalendar("work-primary", "work@example.com", true, "owner", 3);
    addCalendar("home-primary", "home@example.com", true, "writer", 1);
    addCalendar("home-second-primary", "home@example.com", true, "owner", 2);
    addCalendar("shared-primary", "shared@example.com", true, "reader", 4);
    addCalendar("team", "team@example.com", false, "owner", 0);
    addTaskList("task 10");
    addTaskList("alpha");
    addTaskList("Task 2");

    refresh.start();
    settle();
    EXPECT_EQ(calendarIDs(),
              (QStringList{"team", "home-primary", "home-second-primary", "work-primary", "shared-primary"}));
    EXPECT_EQ(model.editablePrimaryAccounts(), (QSet<QString>{"work@example.com", "home@example.com"}));
    // Titles sort without regard to case and with numbers by value. By plain character order "Task
    // 2" would come before "alpha", and "task 10" would come before a "task 2".
    EXPECT_EQ(taskListTitles(), (QStringList{"alpha", "Task 2", "task 10"}));
    // The model must hold the very objects of the window's context, not copies from the context
    // that did the reading, so that edits and saves through that context apply to them.
    for (const auto& calendar : model.allCalendars())
        EXPECT_EQ(context->model(calendar->persistentIdentifier()), calendar);
}

// As at quit, once the event loop has ended: the read's result can no longer be
// delivered, and the refresh's owner going must still end it and free the store.
TEST_F(CalendarSnapshotRefreshTest, DestroyedWhileItsReadIsUndeliveredItLetsGoOfTheStore) {
    addCalendar("one", "me@example.com", true, "owner", 1);
    // Counts the owners before the refresh under test exists; the fixture's own refresh and
    // context may already be among them.
    const long storeOwners = container.use_count();
    auto owner = std::make_unique<CalendarSnapshotRefresh>(model, container, context, &center);
    const long ownerHolds = container.use_count() - storeOwners;
    owner->start();
    // No events run between start() and reset(), so the read's result cannot have been delivered
    // when the owner goes.
    ASSERT_TRUE(owner->isRefreshing());
    owner.reset();
    // Equal counts mean that both the owner and its unfinished read have let go of the container.
    EXPECT_EQ(container.use_count(), storeOwners) << "the owner itself held " << ownerHolds;
    // Delivers whatever is still queued. A late result must not reach the model, so the list has
    // to stay empty.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(model.allCalendars().empty());
}

TEST_F(CalendarSnapshotRefreshTest, OnlyTheLatestOfQuickMutationsWritesAndAnUnchangedListNotifiesNobody) {
    addCalendar("one", "me@example.com", true, "owner", 1);
    refresh.start();
    settle();
    std::vector<QStringList> written;
    QObject::connect(&model, &MainWindowModel::allCalendarsChanged,
                     [&] { written.push_back(calendarIDs()); });
    int accountWrites = 0;
    QObject::connect(&model, &MainWindowModel::editablePrimaryAccountsChanged, [&] { ++accountWrites; });

    // Nothing in the store has changed since the first read, so this refresh runs to its end
    // without writing to the model.
    center.post(QString::fromLatin1(CalendarSnapshotRefresh::kCalendarDidMutate));
    settle();
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(accountWrites, 0);

    addCalendar("two", "me@example.com", false, "owner", 2);
    // No events run between this post and the next one, so the second refresh begins before the
    // first can deliver. Had the first one written too, the list "one", "two" would show up as an
    // extra entry.
    center.post(QString::fromLatin1(CalendarSnapshotRefresh::kCalendarDidMutate));
    addCalendar("zero", "other@example.com", true, "writer", 0);
    center.post(QString::fromLatin1(CalendarSnapshotRefresh::kCalendarDidMutate));
    settle();
    EXPECT_EQ(written, std::vector<QStringList>{(QStringList{"zero", "one", "two"})});
    EXPECT_EQ(accountWrites, 1);
}

TEST_F(CalendarSnapshotRefreshTest, AnEmptyFirstReadIsAnnouncedThoughItChangesNoList) {
    IntentEventBuffer buffer;
    IntentEventCreation intents(model, buffer, center);
    // Connected before start() so that the first announcement is not missed. An empty read equals
    // the model's initial list and emits no list change, so this signal is what tells the intents
    // that the calendars are known.
    QObject::connect(&refresh, &CalendarSnapshotRefresh::calendarsRefreshed, &intents,
                     &IntentEventCreation::calendarsLoaded);
    int listWrites = 0;
    QObject::connect(&model, &MainWindowModel::allCalendarsChanged, [&] { ++listWrites; });
    refresh.start();
    settle();
    EXPECT_EQ(listWrites, 0);
    EXPECT_TRUE(intents.hasCalendars());
}

TEST_F(CalendarSnapshotRefreshTest, ANewCalendarListVersionOfTheRepositoryRefreshes) {
    NotificationCenter repositoryCenter;  // its mutation posts reach nobody here
    const auto defaults = UserDefaults::inMemory();
    auto store = std::make_shared<CalendarStore>(container, clock, defaults);
    // The repository works on the same context that the test inserts into below, so its
    // saveChanges() saves that calendar.
    model.setRepository(std::make_shared<CalendarRepository>(
        context, store, nullptr, nullptr, nullptr, nullptr,
        CalendarRepository::Environment{clock, defaults, &repositoryCenter, nullptr, {}, {}}));
    refresh.start();
    settle();
    EXPECT_TRUE(model.allCalendars().empty());

    context->insert(
        std::make_shared<Calendar>(Calendar::compoundID(QStringLiteral("new"), QStringLiteral("me@x")),
                                   QStringLiteral("new"), QStringLiteral("New"), QStringLiteral("#3366CC"),
                                   true, true, QStringLiteral("owner"), 0, QStringLiteral("me@x")));
    ASSERT_TRUE(model.repository()->saveChanges());
    // Checked before any events run: the save itself must have started the refresh, and since no
    // notification was posted to the fixture's center, the repository is what set it off.
    EXPECT_TRUE(refresh.isRefreshing());
    settle();
    EXPECT_EQ(calendarIDs(), QStringList{"new"});
    // The repository was given the address of a center local to this test, while the model lives
    // on in the fixture, so the model lets go of it here.
    model.setRepository(nullptr);
}

TEST_F(CalendarSnapshotRefreshTest, AFailedReadKeepsTheListsTheWindowHad) {
    addCalendar("one", "me@example.com", true, "owner", 1);
    addTaskList("errands");
    refresh.start();
    settle();
    ASSERT_EQ(calendarIDs(), QStringList{"one"});
    // One counter for all three list signals, since none of them may fire after a failed read.
    int writes = 0;
    QObject::connect(&model, &MainWindowModel::allCalendarsChanged, [&] { ++writes; });
    QObject::connect(&model, &MainWindowModel::editablePrimaryAccountsChanged, [&] { ++writes; });
    QObject::connect(&model, &MainWindowModel::allTaskListsChanged, [&] { ++writes; });

    // With the table renamed the read fails, yet the rows survive, so renaming it back restores
    // the store. The lists must stay as they were and not turn empty.
    execute(path, "ALTER TABLE \"Calendar\" RENAME TO \"CalendarAside\"");
    refresh.refreshCalendarSnapshot();
    settle();
    EXPECT_EQ(calendarIDs(), QStringList{"one"});
    EXPECT_EQ(model.editablePrimaryAccounts(), QSet<QString>{"me@example.com"});
    execute(path, "ALTER TABLE \"CalendarAside\" RENAME TO \"Calendar\"");

    execute(path, "ALTER TABLE \"TaskList\" RENAME TO \"TaskListAside\"");
    // Unlike the calendars, the task lists are checked without settle(), right after the call
    // returns.
    refresh.reloadTaskLists();
    EXPECT_EQ(taskListTitles(), QStringList{"errands"});
    EXPECT_EQ(writes, 0);
    execute(path, "ALTER TABLE \"TaskListAside\" RENAME TO \"TaskList\"");
}

}  // namespace
}  // namespace orvu
