/*
 * Tests the view that loads calendar data for a range of dates: when it reads the store, when it
 * answers from data read ahead, and when it puts a load off. A new date, shape, preference,
 * account list or notification can lead to a request; the loader works in the background and the
 * result reaches a callback with a revision number. The fixture records those deliveries and
 * counts store reads apart from cached shows. Since loads end later, a test waits with settled()
 * before it looks at their results.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Demo/LargeDatasetSeeder.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

constexpr double kDay = 86400;
// Monday 29 March 2027, 00:00 in Warsaw.
const Date kMonday = test::at("2027-03-28T22:00:00Z");

// Steps by fixed 86,400-second days. The spring change in Warsaw falls on 28 March 2027, just
// before kMonday, so the later weeks used here start at Monday midnight. The upper bound of one
// week is the lower bound of the next.
QueryWindow::Window week(int n) {
    return {kMonday.addingSeconds(7 * kDay * n), kMonday.addingSeconds(7 * kDay * (n + 1))};
}

// Changes the store file through a second connection, behind the container's back, to make reads
// fail or work again. A failed open leaves this function but not the calling test.
void execute(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // Waits up to five seconds for a lock held by the store's own connections instead of failing
    // at once.
    sqlite3_busy_timeout(db, 5000);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A store with an event on the Wednesday of weeks -2 to 2 and a week view on
// the Wednesday of week 0, with the application active.
class EventQueryViewTest : public ::testing::Test {
protected:
    // The container is a member with an initializer, so it is already open when this body runs.
    EventQueryViewTest() {
        auto context = container->makeContext();
        context->insert(std::make_shared<Calendar>(
            Calendar::compoundID(QStringLiteral("A"), QStringLiteral("me@example.com")), QStringLiteral("A"),
            QStringLiteral("A"), QStringLiteral("#3366CC"), true, true, QStringLiteral("owner"), 0,
            QStringLiteral("me@example.com")));
        context->save();
        for (int n = -2; n <= 2; ++n) addEvent(QStringLiteral("week%1").arg(n), wednesday(n));
    }

    // Two days and nine hours after the week's lower bound: for week 0, Wednesday 31 March at
    // 09:00 in Warsaw.
    static Date wednesday(int n) { return week(n).lower.addingSeconds(2 * kDay + 9 * 3600); }

    // Writes through a context of its own and saves. A test that wants the view to reload posts
    // the notification itself afterwards.
    void addEvent(const QString& id, Date start) {
        auto context = container->makeContext();
        context->insert(std::make_shared<Event>(
            test::eventInit(id, QStringLiteral("A"), id, start, start.addingSeconds(3600))));
        context->save();
    }

    // The callbacks read the fixture's members when they are called, so a test can change accounts
    // or active after the view is built. It also means that the view must not outlive the fixture.
    EventQueryView::Environment environment() {
        EventQueryView::Environment env;
        env.container = container;
        env.defaults = defaults;
        env.notifications = &center;
        env.accounts = [this] { return accounts; };
        env.isApplicationActive = [this] { return active; };
        env.calendar = [] { return test::warsawCalendar(); };
        env.recorders.recordQuery = [this](const QString&, const auto&, const auto&, bool cached) {
            (cached ? cachedShows : reads) += 1;
        };
        return env;
    }

    // The view is returned hidden and has no loader yet; a test shows it to start the first load.
    std::unique_ptr<EventQueryView> makeView(QueryWindow::Shape shape = QueryWindow::Shape::week()) {
        auto view = std::make_unique<EventQueryView>(
            environment(), std::move(shape), wednesday(0).addingSeconds(3 * 3600),
            [this](std::shared_ptr<const CalendarRenderData> data, quint64 revision) {
                deliveries.push_back({std::move(data), revision});
            });
        view->resize(600, 400);
        return view;
    }

    // Whether the view's reads have all ended; a wait that gives up says what
    // was still running, and the test stops there (ASSERT_TRUE) instead of
    // reading deliveries that never came.
    ::testing::AssertionResult settled(const EventQueryView& view) const {
        // Waits for the read and the read-ahead, since either can still change what the loader
        // holds. A view without a loader does not count as settled, so this belongs after show().
        const auto wait = test::spinUntil([&] {
            return view.loader() && !view.loader()->foregroundWork() && !view.loader()->prefetchWork();
        });
        if (wait) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the view's reads did not end: " << wait.message() << "; loader " << (view.loader() ? "made" : "not made")
               << ", read " << (view.loader() && view.loader()->foregroundWork() ? "running" : "ended")
               << ", read-ahead " << (view.loader() && view.loader()->prefetchWork() ? "running" : "ended") << ", "
               << deliveries.size() << " deliveries";
    }

    // Reads the latest delivery, in the order of its events. There is one from the start, because
    // a new view delivers empty data at once.
    QStringList shownIDs() const {
        QStringList ids;
        for (const auto& event : deliveries.back().first->events) ids.push_back(event.id);
        return ids;
    }

    // Declaration order matters: the path comes from the directory and the container opens the
    // path. Destruction runs the other way, so the container is released before the directory is
    // removed.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("query.store"));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    test::InMemoryStandardDefaults standard;
    std::shared_ptr<ModelContainer> container = ModelContainer::open(
        StoreConfiguration::file(path), OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    NotificationCenter center;
    // Mixed case on purpose: the request is expected to carry the address in lower case.
    QStringList accounts{QStringLiteral("Me@Example.com")};
    bool active = true;
    int reads = 0;
    int cachedShows = 0;
    std::vector<std::pair<std::shared_ptr<const CalendarRenderData>, quint64>> deliveries;
};

TEST_F(EventQueryViewTest, FirstDisplayGivesEmptyDataThenTheWeekItsNeighboursAndItsMonthsAreReadAhead) {
    auto view = makeView();
    // Construction alone delivers the shared empty data with revision 0, and the first real load
    // becomes revision 1.
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].first, CalendarQueryLoader::emptyData());
    EXPECT_EQ(deliveries[0].second, 0u);
    EXPECT_FALSE(view->loader());

    view->show();
    ASSERT_TRUE(settled(*view));
    EXPECT_EQ(deliveries.back().second, 1u);
    EXPECT_EQ(shownIDs(), QStringList{"week0"});
    EXPECT_EQ(view->loader()->request()->window, week(0));
    // The months a switch to the month shows were read ahead first, and they
    // hold the neighbouring weeks, which were not read again.
    ASSERT_TRUE(view->loader()->readAhead());
    EXPECT_EQ(view->loader()->readAhead()->window,
              QueryWindow::continuousMonthWindow(test::warsawCalendar(), wednesday(0)));
    // Only the shown week has an entry of its own. The neighbours are compared by address, which
    // shows that they are served from the months read ahead and not from copies or further reads.
    EXPECT_EQ(view->loader()->cached().size(), 1u);
    for (const int neighbour : {-1, 1})
        EXPECT_EQ(view->loader()->renderData(week(neighbour)).get(), &view->loader()->readAhead()->data)
            << neighbour;

    // The next week was read ahead: paging shows it without a read.
    view->setDate(wednesday(1));
    // Checked without waiting: data already held is delivered inside setDate. The delivery is the
    // whole read-ahead range, so the test asks whether week1 is in it and not whether it is alone.
    EXPECT_EQ(deliveries.back().second, 2u);
    EXPECT_TRUE(shownIDs().contains(QStringLiteral("week1")));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(cachedShows, 1);
    // Lets any read-ahead started by the new date end before the shape changes.
    ASSERT_TRUE(settled(*view));

    // So was the month: a switch to it shows its months without a read.
    view->setShape(QueryWindow::Shape::month());
    EXPECT_EQ(deliveries.back().second, 3u);
    EXPECT_EQ(shownIDs(), (QStringList{"week-2", "week-1", "week0", "week1", "week2"}));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(cachedShows, 2);
    ASSERT_TRUE(settled(*view));
}

TEST_F(EventQueryViewTest, TheRequestCarriesThePreferencesAndOnlyAKeyChangeLoadsAgain) {
    defaults->set(QStringLiteral("showDeclinedEvents"), false);
    defaults->set(QStringLiteral("timeFormat"), QStringLiteral("12h"));
    defaults->set(QStringLiteral("defaultCalendarID"), QStringLiteral("A"));
    defaults->set(QStringLiteral("routineSeriesIDs"), QStringLiteral("[\"series-1\"]"));
    auto view = makeView(QueryWindow::Shape::sidebarAgenda({QStringLiteral("hidden")}));
    const auto request = view->makeRequest();
    // Birthdays and pending events were not set above, so these two show the defaults.
    EXPECT_TRUE(request.showBirthdays);
    EXPECT_FALSE(request.showDeclined);
    EXPECT_TRUE(request.showPending);
    EXPECT_EQ(request.accounts, QSet<QString>{"me@example.com"});
    EXPECT_EQ(request.defaultCalendarID, QStringLiteral("A"));
    EXPECT_EQ(request.timeMode, TimeDisplayMode::twelveHour);
    EXPECT_EQ(request.excludedCalendarIDs, QSet<QString>{"hidden"});
    EXPECT_EQ(request.routineSeriesIDs, QSet<QString>{"series-1"});
    EXPECT_EQ(view->queryID(), QStringLiteral("sidebar_agenda_query"));
    // The key joins what the request depends on into one text, among it the hidden calendar,
    // "12h", the series and the account set above. Adding, dropping or reordering a part changes
    // the whole text and fails here.
    EXPECT_EQ(view->taskKey(),
              QStringLiteral("3|7|1|false|true|false|true|[\"hidden\"]|12h|A|true|[\"series-1\"]|7|0|"
                             "[\"me@example.com\"]"));

    view->show();
    ASSERT_TRUE(settled(*view));
    EXPECT_EQ(reads, 1);
    // This preference is not part of the key, so no load may start; the next one is, and its load
    // starts inside set().
    defaults->set(QStringLiteral("unrelated"), true);
    EXPECT_FALSE(view->loader()->foregroundWork());
    defaults->set(QStringLiteral("calendar.showsTravelTimeBlocks"), false);
    ASSERT_TRUE(view->loader()->foregroundWork());
    EXPECT_FALSE(view->loader()->request()->showsTravel);
    ASSERT_TRUE(settled(*view));
    // Changing the list does not tell the view anything; accountsChanged makes it ask again.
    accounts = {QStringLiteral("other@example.com")};
    view->accountsChanged();
    EXPECT_TRUE(view->loader()->foregroundWork());
    ASSERT_TRUE(settled(*view));
    // One read each for the first showing, the travel-time preference and the new account.
    EXPECT_EQ(reads, 3);
}

TEST_F(EventQueryViewTest, WhileInactiveAMutationDefersAndActivationLoadsOnceForced) {
    auto view = makeView();
    view->show();
    ASSERT_TRUE(settled(*view));
    const quint64 revision = view->loader()->revision();

    // A running load is cancelled by the deferred refresh: the load of a
    // week past the months read ahead for a switch to the month.
    view->setDate(wednesday(10));
    // Keeps hold of the work, so that its state can still be checked after the loader has let go
    // of it.
    const auto running = view->loader()->foregroundWork();
    ASSERT_TRUE(running);
    active = false;
    // Two notifications while inactive must end in a single deferred load; the read count further
    // down proves it.
    center.post(QString::fromLatin1(EventQueryView::kCalendarDidMutate));
    center.post(QString::fromLatin1(EventQueryView::kCalendarDidMutate));
    EXPECT_TRUE(running->cancellation.isCancelled());
    EXPECT_TRUE(view->hasDeferredFetch());
    EXPECT_FALSE(view->loader()->foregroundWork());
    // Cancelling only asks the work to stop. The test waits for its real end before checking that
    // it did not raise the revision.
    ASSERT_TRUE(test::spinUntil([&] { return running->finished; }));
    EXPECT_EQ(view->loader()->revision(), revision);
    // Week 10 has no other event, so finding "added" shows that the load after activation read the
    // store afresh.
    addEvent(QStringLiteral("added"), wednesday(10).addingSeconds(3600));

    // The flag is changed before the signal, so the view finds the application active if it asks
    // while handling it. The signal is emitted by hand because nothing activates a window here.
    active = true;
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(view->hasDeferredFetch());
    ASSERT_TRUE(view->loader()->foregroundWork());
    EXPECT_TRUE(view->loader()->cached().empty());  // forced
    ASSERT_TRUE(settled(*view));
    // The first showing and the forced load; the cancelled load is not counted.
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(shownIDs(), (QStringList{"added"}));

    // The deferred load was used up by the first activation, so a second one finds nothing to do.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(view->loader()->foregroundWork());
    ASSERT_TRUE(settled(*view));
    EXPECT_EQ(reads, 2);
}

TEST_F(EventQueryViewTest, AMutationReloadsWithForceAndOneWhileHiddenWaitsForTheNextShowing) {
    auto view = makeView();
    view->show();
    ASSERT_TRUE(settled(*view));
    // An hour after week0, at 10:00, which puts it second in the list; "later" below starts at
    // 11:00 and comes third.
    addEvent(QStringLiteral("added"), wednesday(0).addingSeconds(3600));
    center.post(QString::fromLatin1(EventQueryView::kCalendarDidMutate));
    ASSERT_TRUE(view->loader()->foregroundWork());
    EXPECT_TRUE(view->loader()->cached().empty());
    ASSERT_TRUE(settled(*view));
    EXPECT_EQ(shownIDs(), (QStringList{"week0", "added"}));

    // While hidden, the view notes the change without loading, and the next show() makes up for
    // it. That makes three reads: the first showing, the mutation and the second showing.
    view->hide();
    addEvent(QStringLiteral("later"), wednesday(0).addingSeconds(7200));
    center.post(QString::fromLatin1(EventQueryView::kTimeZoneDidChange));
    EXPECT_FALSE(view->loader()->foregroundWork());
    view->show();
    ASSERT_TRUE(view->loader()->foregroundWork());
    ASSERT_TRUE(settled(*view));
    EXPECT_EQ(shownIDs(), (QStringList{"week0", "added", "later"}));
    EXPECT_EQ(reads, 3);
}

TEST_F(EventQueryViewTest, AFailedLoadShowsTheRetryButtonWhichLoadsAgain) {
    auto view = makeView();
    view->show();
    ASSERT_TRUE(settled(*view));
    // With its table renamed, the next load fails; the notification below starts that load.
    execute(path, "ALTER TABLE \"Calendar\" RENAME TO \"CalendarAside\"");
    center.post(QString::fromLatin1(EventQueryView::kLocaleDidChange));
    ASSERT_TRUE(settled(*view));
    QPushButton* retry = view->retryButton();
    ASSERT_TRUE(retry->isVisible());
    EXPECT_EQ(retry->text(), QStringLiteral("Calendar could not refresh. Retry"));
    // QRect::bottom() is the last row inside the rectangle, so in a view 400 high a margin of m
    // puts it at 399 - m.
    EXPECT_EQ(retry->geometry().bottom(), view->height() - 1 - EventQueryView::kRetryMargin);
    // A failed load leaves the last good data in place.
    EXPECT_EQ(shownIDs(), QStringList{"week0"});

    QTest::mouseClick(retry, Qt::LeftButton);
    // The click hides the button at once, as a new attempt begins. The table is still missing, so
    // the button returns when that attempt ends.
    EXPECT_FALSE(retry->isVisible());
    ASSERT_TRUE(settled(*view));
    EXPECT_TRUE(retry->isVisible());

    execute(path, "ALTER TABLE \"CalendarAside\" RENAME TO \"Calendar\"");
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(settled(*view));
    EXPECT_FALSE(retry->isVisible());
    // The first load was revision 1 and the repaired one is 2: the two failures in between did not
    // raise it.
    EXPECT_EQ(deliveries.back().second, 2u);
}

TEST_F(EventQueryViewTest, ATimingPreviewShowsTheEventAtItsNewTimes) {
    auto view = makeView();
    view->show();
    ASSERT_TRUE(settled(*view));
    // A copy, because the delivered data is shared and const.
    CalendarRenderEvent moved = deliveries.back().first->events.front();
    moved.startDate = wednesday(0).addingSeconds(kDay);
    // The end used for the calendar span has to move together with the end date, or the event
    // would keep its old extent.
    moved.endDate = moved.calendarSpanEndDate = moved.startDate.addingSeconds(3600);
    const QString name = QString::fromLatin1(CalendarRenderEvent::kTimingPreviewNotification);
    const QString key = QString::fromLatin1(CalendarRenderEvent::kTimingPreviewEventKey);

    // A payload that holds no render event must be ignored without starting any work.
    center.post(name, {{key, QStringLiteral("not an event")}});
    EXPECT_FALSE(view->loader()->foregroundWork());
    center.post(name, {{key, QVariant::fromValue(moved)}});
    ASSERT_TRUE(view->loader()->foregroundWork());
    ASSERT_TRUE(settled(*view));
    EXPECT_EQ(deliveries.back().second, 2u);
    EXPECT_EQ(deliveries.back().first->events.front().startDate, moved.startDate);
    // The preview gives a new revision, but it is built from data already loaded: no second store
    // read.
    EXPECT_EQ(reads, 1);
}

TEST_F(EventQueryViewTest, TheMainWindowDateIsTheMonthScrollDateWhileSetElseTheSelectedDate) {
    // Declared before the view that follows it, so the view is destroyed first.
    MainWindowModel model(MainWindowModel::Dependencies{
        UserDefaults::inMemory(), std::make_shared<ManualClock>(kMonday), false, {}});
    model.setSelectedDate(wednesday(1));
    auto view = makeView(EventQueryView::shapeFor(CalendarViewMode::month));
    EXPECT_EQ(view->queryID(), QStringLiteral("calendar_month_query"));
    // Takes over the model's date at once, in place of the one given to makeView, and follows
    // later changes.
    view->followDate(model);
    EXPECT_EQ(view->date(), wednesday(1));
    view->show();
    ASSERT_TRUE(settled(*view));

    model.setSelectedDate(wednesday(2));
    EXPECT_EQ(view->date(), wednesday(2));
    // The month grid's scroll date counts in the month view only.
    model.setViewMode(CalendarViewMode::month);
    model.setMonthScrollDate(wednesday(-2));
    EXPECT_EQ(view->date(), wednesday(-2));
    // The selected date changes behind the scroll date and shows once the view mode leaves the
    // month or the scroll date is cleared.
    model.setSelectedDate(wednesday(0));
    EXPECT_EQ(view->date(), wednesday(-2));
    model.setViewMode(CalendarViewMode::week);
    EXPECT_EQ(view->date(), wednesday(0));
    // The scroll date outlasts the stay in the week view and counts again on return.
    model.setViewMode(CalendarViewMode::month);
    EXPECT_EQ(view->date(), wednesday(-2));
    model.setMonthScrollDate(std::nullopt);
    EXPECT_EQ(view->date(), wednesday(0));

    EXPECT_EQ(EventQueryView::shapeFor(CalendarViewMode::day), QueryWindow::Shape::day());
    EXPECT_EQ(EventQueryView::shapeFor(CalendarViewMode::week), QueryWindow::Shape::week());
    // The date changes may have started loads; they are awaited so that none is still running when
    // the view and the fixture go away.
    ASSERT_TRUE(settled(*view));
}

TEST_F(EventQueryViewTest, AccountsAreTheSignedInOnesOrTheLargeDataSetsOwnLowerCased) {
    // Defaults apart from the fixture's, so the signed-in account comes from this list and not
    // from the accounts member.
    const auto accountDefaults = UserDefaults::inMemory();
    accountDefaults->set(QStringLiteral("accounts"), QStringList{QStringLiteral("Ada@Example.com")});
    AuthenticationService::Environment authEnvironment;
    authEnvironment.clock = std::make_shared<ManualClock>(kMonday);
    authEnvironment.defaults = accountDefaults;
    authEnvironment.keychain = std::make_shared<InMemoryKeychain>();
    const auto service = AuthenticationService::create(authEnvironment);

    auto signedIn = makeView();
    signedIn->followAccounts(*service, false);
    EXPECT_EQ(signedIn->makeRequest().accounts, QSet<QString>{"ada@example.com"});

    auto large = makeView();
    // With true the signed-in account is left out altogether: the expected set holds just the
    // seeder's addresses, in lower case.
    large->followAccounts(*service, true);
    QSet<QString> expected;
    for (const auto& account : LargeDatasetSeeder::accountEmails()) expected.insert(account.toLower());
    EXPECT_EQ(large->makeRequest().accounts, expected);
}

TEST_F(EventQueryViewTest, TheWeekPageDrawsWhatTheQueryLoaded) {
    WeekView::Environment pageEnvironment;
    pageEnvironment.clock = std::make_shared<ManualClock>(wednesday(0));
    pageEnvironment.defaults = defaults;
    pageEnvironment.notifications = &center;
    pageEnvironment.modelContext = container->makeContext();
    // Created with plain new and not deleted in this test; it is handed to the view as its content
    // below. The delivery callback is bound to this page too, so the page has to exist before the
    // view.
    auto* page = new WeekView(pageEnvironment, test::warsawCalendar(), wednesday(0));
    EventQueryView view(environment(), QueryWindow::Shape::week(), wednesday(0),
                        EventQueryView::deliverTo(page));
    view.setContentWidget(page);
    view.resize(900, 600);
    view.show();
    ASSERT_TRUE(settled(view));
    ASSERT_TRUE(page->renderData());
    EXPECT_EQ(page->renderData(), view.data());
    // The content widget fills the view completely, leaving no margin around the page.
    EXPECT_EQ(page->geometry(), view.rect());
    EXPECT_EQ(page->renderData()->events.front().id, QStringLiteral("week0"));
}

}  // namespace
}  // namespace orvu
