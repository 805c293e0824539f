// The right pane's event search over a real store in a temp dir: the panes,
// the keys, the recent queries, the result actions and the day headings.
// Time goes through a manual clock; loads run on a reader the tests can hold.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QUrlQuery>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <future>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuSync/CalendarRepository.h"
#include "Support/Coro.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneState.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneView.h"
#include "orvu_Calendar/Sidebars/Search/SearchResultsList.h"
#include "orvu_Calendar/Sidebars/Search/SearchViewText.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using Pane = SearchPaneView::Pane;
using Kind = SearchResultsListModel::Kind;

// Wednesday 16 December 2026, 09:30 in Warsaw.
const Date kNow = test::at("2026-12-16T09:30:00+01:00");

// Events are saved to a real store, the pane loads snapshots of them on the reader queue, and the
// tests look at the view and the search model. Opening a result, editing it and opening a link end
// in the lists selected, edited and opened. Loads finish on another thread, so a test waits with
// settle before it relies on them.
class SearchViewTest : public ::testing::Test {
protected:
    test::RenderStore store;
    std::shared_ptr<ModelContext> context = store.container->makeContext();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    // The queue runs one job at a time in order, which is what lets blockReader hold back every
    // later load.
    std::shared_ptr<SerialQueue> reader = std::make_shared<SerialQueue>(QStringLiteral("search.reader"));
    PopoverRegistry registry;
    QClipboard* clipboard = QGuiApplication::clipboard();
    std::unique_ptr<MainWindowModel> model;
    std::unique_ptr<RightPaneController> pane;
    QList<QString> selected;
    QList<QString> edited;
    QList<QUrl> opened;

    void SetUp() override {
        // There are two calendars because rows name their calendar only when more than one is
        // shown. Each has its own account, which ends up in the copied and joined links.
        for (const auto& [id, account, order] : {std::tuple{"A", "a@x", 0}, std::tuple{"B", "b@y", 1}}) {
            context->insert(std::make_shared<Calendar>(
                QString::fromLatin1(id), QString::fromLatin1(id),
                QStringLiteral("Calendar %1").arg(QLatin1String(id)), QStringLiteral("#3366cc"), true, false,
                QStringLiteral("owner"), order, QString::fromLatin1(account)));
        }
        context->save();
        model = std::make_unique<MainWindowModel>(MainWindowModel::Dependencies{defaults, clock, false});
        model->actions().setEditEvent([this](Event& event) { edited.append(event.id()); });
        // The clipboard is shared by the whole process. A known text makes it visible when a test
        // expects that nothing was copied.
        clipboard->setText(QStringLiteral("before"));
    }
    // The pane was built on a reference to the model, so it has to go first.
    void TearDown() override {
        pane.reset();
        model.reset();
    }

    // Negative hours put the event in the past, and each event lasts half an hour. adjust runs
    // last and can override any value set here. Saving does not announce a change, so tests that
    // want an open search to reload post the mutation themselves.
    void insert(const QString& id, const QString& calendar, const QString& title, double hoursFromNow,
                std::function<void(Event::Init&)> adjust = {}) {
        const Date start = kNow.addingSeconds(hoursFromNow * 3600);
        Event::Init init = test::eventInit(id, calendar, title, start, start.addingSeconds(1800));
        if (adjust) adjust(init);
        context->insert(std::make_shared<Event>(init));
        context->save();
    }

    // The right pane with the search open; the view it shows.
    SearchPaneView* openSearch() {
        RightSidebarPanes panes;
        // The builder takes a function that makes the environment, and it runs when the pane
        // builds its search view, not here.
        panes.search = searchPaneBuilder(
            [this] {
                SearchPaneView::Environment environment;
                environment.container = store.container;
                environment.modelContext = context;
                environment.clock = clock;
                environment.defaults = defaults;
                environment.notifications = &center;
                environment.calendar = test::warsawCalendar();
                environment.reader = reader;
                environment.popovers = &registry;
                environment.actions = &model->actions();
                environment.clipboard = clipboard;
                // Links are recorded instead of opened, and true reports them as handled.
                environment.openLink = [this](const QUrl& url) {
                    opened.append(url);
                    return true;
                };
                return environment;
            },
            [this](const std::shared_ptr<Event>& event) { selected.append(event->id()); });
        pane = std::make_unique<RightPaneController>(*model, *defaults, std::move(panes));
        pane->resize(320, 700);
        pane->show();
        // The search opens through the sidebar state, as in the running program, and the pane
        // follows by building its view. The returned pointer belongs to the pane and dies with it.
        model->updateRightSidebar([](RightSidebarState& state) { state.openSearch(); });
        return view();
    }
    // The cast gives null when the pane shows something other than the search.
    SearchPaneView* view() const { return qobject_cast<SearchPaneView*>(pane->island()); }
    std::shared_ptr<InspectorSearchModel> searchModel() const { return model->rightSidebar().search; }

    // Waits for the reader's snapshot loads to land (the reader answers on
    // its own thread), not for a guess of how long they take.
    void settle(int loads) {
        // The count is cumulative, so the load after a settled first one is awaited with
        // settle(2). A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(test::spinUntil([&] { return view()->state().appliedLoads() >= loads; }))
            << "waiting for " << loads << " applied load(s), saw " << view()->state().appliedLoads();
    }
    // The caller has to keep the returned promise, since destroying it also makes the future ready
    // and lets the reader run. For the same reason a test that stops early does not leave the
    // queue blocked. Sharing the future makes the closure copyable.
    std::promise<void> blockReader() {
        std::promise<void> gate;
        reader->post([opened = gate.get_future().share()] { opened.wait(); });
        return gate;
    }
    // The old text is cleared first and the new one arrives key by key, so the view passes through
    // the empty query and every prefix. An empty text only clears the field.
    void type(const QString& text) {
        view()->field()->clear();
        QTest::keyClicks(view()->field(), text);
    }
    // The listed result ids, and the list's other lines by kind.
    QStringList resultIDs() const {
        QStringList ids;
        const SearchResultsListModel& rows = *view()->resultsModel();
        for (int i = 0; i < rows.rowCount(); ++i)
            if (rows.kind(i) == Kind::result) ids.append(rows.event(i)->eventID);
        return ids;
    }
    // Gives the first row of that kind, or -1 when the list has none.
    int rowOfKind(Kind kind) const {
        const SearchResultsListModel& rows = *view()->resultsModel();
        for (int i = 0; i < rows.rowCount(); ++i)
            if (rows.kind(i) == kind) return i;
        return -1;
    }
    std::optional<QString> selection() const { return searchModel()->selectedID(); }
};

TEST_F(SearchViewTest, ALoadThatCannotReadKeepsTheResultsAndSaysSoUntilALoadSucceeds) {
    insert("review", "A", "Review", 1);
    SearchPaneView* search = openSearch();
    settle(1);
    type(QStringLiteral("Review"));
    ASSERT_EQ(resultIDs(), QStringList{QStringLiteral("review")});
    auto* notice = search->findChild<QLabel*>(QStringLiteral("searchReadNotice"));
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->isVisible());
    // The lambda opens a second connection to the same file, so the schema changes without the
    // store's own context taking part.
    const auto onFile = [&](const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store.path().toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    };

    // Renaming a table makes the next load fail without losing data, and the reverse rename
    // repairs it.
    onFile("ALTER TABLE FocusLink RENAME TO FocusLinkAway;");
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    // A failed load is not counted as applied, so settle could not wait for it; the failure flag
    // is awaited instead.
    ASSERT_TRUE(test::spinUntil([&] { return search->state().readFailed(); }));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(resultIDs(), QStringList{QStringLiteral("review")});

    onFile("ALTER TABLE FocusLinkAway RENAME TO FocusLink;");
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    // Two is the right count: the first load and this one, with the failed one in between left
    // out.
    settle(2);
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(SearchViewTest, TheRightPaneShowsTheSearchAndAQueryTypedBeforeTheFirstLoadSelectsItsFirstRow) {
    // The later event is stored first, so the expected order can only come from the start times.
    insert("later", "A", "Review", 5);
    insert("sooner", "B", "Review", 1);
    // The gate is in place before the search opens, so even the very first load has to wait.
    std::promise<void> gate = blockReader();
    SearchPaneView* search = openSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(pane->islandKey(), QStringLiteral("search"));
    EXPECT_EQ(search->pane(), Pane::empty);
    EXPECT_FALSE(search->showsProgress());

    type(QStringLiteral("rev"));
    EXPECT_EQ(search->pane(), Pane::searching);
    EXPECT_TRUE(search->showsProgress());
    // There is a query but no rows yet, so there is nothing to select; the selection comes with
    // the load.
    EXPECT_EQ(selection(), std::nullopt);
    gate.set_value();
    settle(1);
    EXPECT_EQ(search->pane(), Pane::results);
    EXPECT_FALSE(search->showsProgress());
    EXPECT_EQ(resultIDs(), (QStringList{"sooner", "later"}));
    EXPECT_EQ(selection(), QStringLiteral("sooner"));
    // Row 0 holds the counts, row 1 the day heading and row 2 the first result, which is why the
    // input is read from index 2. Both events fall on the same day and share one heading.
    EXPECT_EQ(search->resultsModel()->text(0), QStringLiteral("2 upcoming · 0 past"));
    EXPECT_EQ(search->resultsModel()->text(1), QStringLiteral("Today Wed, 16 Dec"));
    // Two calendars are shown, so rows name theirs.
    const auto input = search->resultsModel()
                           ->data(search->resultsModel()->index(2), SearchResultRowDelegate::kInputRole)
                           .value<SearchResultRowInput>();
    EXPECT_EQ(input.calendarName, QStringLiteral("Calendar B"));
    EXPECT_TRUE(input.isSelected);
    // The query "rev" covers the first three characters of "Review": start 0, length 3.
    EXPECT_EQ(input.titleRanges, (QList<SearchTextRange>{{0, 3}}));
}

TEST_F(SearchViewTest, PlaceholderRowsShowOnlyOnceTheFirstLoadHasTakenLongerThan150ms) {
    insert("soon", "A", "Review", 1);
    // loadTime is when the load lands on the manual clock; the two flags are the expected answers
    // just before and exactly at the limit.
    struct Case {
        std::chrono::milliseconds loadTime;
        bool showsAt149;
        bool showsAt150;
    };
    for (const Case& each : {Case{100ms, false, false}, Case{300ms, false, true}}) {
        SCOPED_TRACE(each.loadTime.count());
        std::promise<void> gate = blockReader();
        // The query is set before the pane exists, so the view starts out searching and its
        // waiting time begins on opening.
        searchModel()->setQuery(QStringLiteral("rev"));
        SearchPaneView* search = openSearch();
        const auto start = clock->now();
        // The load lands at 100 ms, then the clock moves 49 ms to 149 and 1 ms to 150. The limit
        // passes with results on show, and the placeholders must not appear after all.
        if (each.loadTime < 149ms) {
            clock->advance(each.loadTime);
            gate.set_value();
            settle(1);
            clock->advance(149ms - each.loadTime);
            EXPECT_FALSE(search->showsPlaceholderRows());
            clock->advance(1ms);
            EXPECT_FALSE(search->showsPlaceholderRows());
            EXPECT_EQ(search->pane(), Pane::results);
        } else {
            // The reader stays blocked while the clock goes to 149, 150 and then 300 ms, the load
            // time of this case. The rows stay until the load is applied.
            clock->advance(149ms);
            EXPECT_EQ(search->showsPlaceholderRows(), each.showsAt149);
            clock->advance(1ms);
            EXPECT_EQ(search->showsPlaceholderRows(), each.showsAt150);
            clock->advance(150ms);
            EXPECT_TRUE(search->showsPlaceholderRows());
            gate.set_value();
            settle(1);
            EXPECT_FALSE(search->showsPlaceholderRows());
            EXPECT_EQ(search->pane(), Pane::results);
        }
        (void)start;
        // Dropping the pane and closing the search makes the next round begin with a first load
        // again.
        pane.reset();
        model->updateRightSidebar([](RightSidebarState& state) { state.closeSearch(); });
    }
}

TEST_F(SearchViewTest, TwoQuickMutationPostsLeaveOnlyTheSecondLoadsEvents) {
    insert("first", "A", "Review", 1);
    SearchPaneView* search = openSearch();
    settle(1);
    type(QStringLiteral("review"));
    // The first load is done, so the gate holds back only the reloads caused by the two posts.
    std::promise<void> gate = blockReader();
    insert("second", "A", "Review", 2);
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    insert("third", "A", "Review", 3);
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    EXPECT_EQ(resultIDs(), (QStringList{"first"}));  // the last results stay while reloading
    gate.set_value();
    settle(2);
    // This gives an outdated third load the chance to arrive before the exact count is checked.
    QCoreApplication::processEvents();
    // Three loads were asked for but only two are applied, because the second post replaces the
    // reload of the first.
    EXPECT_EQ(search->state().appliedLoads(), 2);
    EXPECT_EQ(resultIDs(), (QStringList{"first", "second", "third"}));
}

TEST_F(SearchViewTest, ShowMoreListsFiftyMoreAndANewQueryResetsTheLimits) {
    // The padded ids run from u000 to u119, one hour apart, so the order of the ids is also the
    // order of the starts.
    for (int i = 0; i < 120; ++i)
        insert(QStringLiteral("u%1").arg(i, 3, 10, QLatin1Char('0')), "A", "Review", 1 + i);
    // Five occurrences of one series are one row.
    for (int i = 0; i < 5; ++i)
        insert(QStringLiteral("s%1").arg(i), "A", "Review standup", -24.0 * 7 * (i + 1),
               [](Event::Init& init) { init.recurringEventID = QStringLiteral("series"); });
    SearchPaneView* search = openSearch();
    settle(1);
    type(QStringLiteral("review"));
    EXPECT_EQ(search->state().sections().upcomingTotal, 120);
    // The five past occurrences share one recurringEventID, so they count once.
    EXPECT_EQ(search->state().sections().pastTotal, 1);
    // The label offers 50 or whatever remains. Of 120 rows 30 are shown, 90 remain and it says 50;
    // with 80 shown it says 40; with all shown the button is gone.
    const QStringList expected[] = {{"Show 50 more"}, {"Show 40 more"}, {}};
    const int shown[] = {30, 80, 120};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(CalendarSearchDay::rowCount(search->state().sections().upcoming), shown[step]);
        const int button = rowOfKind(Kind::showMoreUpcoming);
        if (expected[step].isEmpty()) {
            EXPECT_EQ(button, -1);
            break;
        }
        ASSERT_GE(button, 0);
        EXPECT_EQ(search->resultsModel()->text(button), expected[step].front());
        // Activating the button's row is what raises the limit for the next step.
        search->activateRow(button);
    }
    EXPECT_EQ(search->resultsModel()->text(rowOfKind(Kind::pastHeader)), QStringLiteral("Past · 1"));
    // The list follows the selection to a row far below.
    QListView* list = search->resultsView();
    const QModelIndex far =
        search->resultsModel()->index(search->resultsModel()->rowOf(QStringLiteral("u110")));
    // The row has to be out of sight beforehand, or the check after selecting it would prove
    // nothing.
    ASSERT_FALSE(list->viewport()->rect().contains(list->visualRect(far)));
    searchModel()->setSelectedID(QStringLiteral("u110"));
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(far)));
    EXPECT_EQ(rowOfKind(Kind::showMorePast), -1);

    // u100 also matches the next query, so finding u000 selected afterwards shows that a new query
    // starts again at the first row.
    searchModel()->setSelectedID(QStringLiteral("u100"));
    type(QStringLiteral("revie"));
    // The limits go back to their starting values, 30 upcoming and 20 past, although two presses
    // had raised the first to 130 at most.
    EXPECT_EQ(search->state().upcomingLimit(), 30);
    EXPECT_EQ(search->state().pastLimit(), 20);
    EXPECT_EQ(selection(), QStringLiteral("u000"));
}

TEST_F(SearchViewTest, HidingTheSelectedResultsCalendarMovesTheSelectionToTheFirstRowOrNone) {
    insert("a1", "A", "Review", 1);
    insert("b1", "B", "Review", 2);
    SearchPaneView* search = openSearch();
    settle(1);
    type(QStringLiteral("review"));
    searchModel()->setSelectedID(QStringLiteral("b1"));
    // The visibility changes in the store first and is then announced, since the post is what
    // makes the search look again.
    const auto hide = [&](const QString& id) {
        for (const auto& calendar : context->fetch<Calendar>())
            if (calendar->id() == id) calendar->setIsVisible(false);
        context->save();
        center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    };
    hide(QStringLiteral("A"));
    // No settle stands between the post and the checks: a hidden calendar's rows have to drop out
    // while the post is handled, without waiting for a new load.
    EXPECT_EQ(selection(), QStringLiteral("b1"));
    hide(QStringLiteral("B"));
    EXPECT_EQ(selection(), std::nullopt);
    EXPECT_EQ(search->pane(), Pane::noMatch);
}

TEST_F(SearchViewTest, DownAndUpMoveTheSelectionOnlyWhileRowsAreListedAndStopAtTheEnds) {
    insert("r1", "A", "Review", 1);
    insert("r2", "A", "Review", 2);
    // This one started two hours ago, so it is listed after the upcoming rows. The order is r1,
    // r2, r3, and moving down from r2 crosses into the past section.
    insert("r3", "A", "Review", -2);
    SearchPaneView* search = openSearch();
    settle(1);
    // No rows: the keys are not handled.
    EXPECT_FALSE(search->selectNextResult());
    EXPECT_FALSE(search->selectPreviousResult());
    type(QStringLiteral("review"));
    // With no selection Down begins at the first row and Up at the last. At either end the key
    // leaves the selection where it is instead of wrapping round.
    struct Step {
        std::optional<QString> from;
        Qt::Key key;
        QString to;
    };
    const Step steps[] = {
        {std::nullopt, Qt::Key_Down, "r1"}, {"r1", Qt::Key_Down, "r2"},       {"r2", Qt::Key_Down, "r3"},
        {"r3", Qt::Key_Down, "r3"},         {std::nullopt, Qt::Key_Up, "r3"}, {"r2", Qt::Key_Up, "r1"},
        {"r1", Qt::Key_Up, "r1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.to.toStdString() + (step.key == Qt::Key_Up ? " up" : " down"));
        // Each step sets its own starting point, so the steps do not depend on one another.
        searchModel()->setSelectedID(step.from);
        QTest::keyClick(search->field(), step.key);
        EXPECT_EQ(selection(), step.to);
    }
    // A selection that is not listed counts as none.
    searchModel()->setSelectedID(QStringLiteral("gone"));
    QTest::keyClick(search->field(), Qt::Key_Down);
    EXPECT_EQ(selection(), QStringLiteral("r1"));
}

TEST_F(SearchViewTest, ReturnOpensCtrlReturnEditsAndTheQueryIsRecordedTrimmed) {
    insert("r1", "A", "Standup", 1);
    // The recent queries are stored as one text, a query per line with the newest first.
    defaults->set(QString::fromLatin1(SearchRecentQueries::kKey), QStringLiteral("standup\nreview"));
    SearchPaneView* search = openSearch();
    settle(1);
    type(QStringLiteral(" Standup "));
    QTest::keyClick(search->field(), Qt::Key_Return);
    EXPECT_EQ(selected, (QList<QString>{"r1"}));
    // "Standup" replaces the stored "standup", so duplicates are found without regard to case and
    // the newest spelling moves to the front.
    EXPECT_EQ(search->recentQueries(), (QStringList{"Standup", "review"}));
    QTest::keyClick(search->field(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(edited, (QList<QString>{"r1"}));
    // Editing must not open the result as well, so the count stays at one.
    EXPECT_EQ(selected.size(), 1);
    // A double click edits (its first click has opened the result already).
    QListView* list = search->resultsView();
    const QRect row = list->visualRect(search->resultsModel()->index(search->resultsModel()->rowOf("r1")));
    // This is the first half of the double click, a plain click that opens the result.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    const QPointF at = row.center();
    const QPointF global = list->viewport()->mapToGlobal(at);
    // The second half is sent as single events, so the list gets exactly one double-click press
    // and one release after the click above.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &second);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, {}, {});
    QApplication::sendEvent(list->viewport(), &release);
    EXPECT_EQ(edited, (QList<QString>{"r1", "r1"}));
    EXPECT_GE(selected.size(), 2);
    // The later count is taken relative to this value, so it does not depend on how often the
    // clicks opened the result.
    const qsizetype openedBefore = selected.size();

    // Six queries keep the last five, newest first.
    for (const char* query : {"s", "st", "sta", "stan", "stand", "standu"}) {
        // Each text is a prefix of "Standup", so every Return finds r1 and opens it, which gives
        // the six openings checked below. The oldest query, "s", falls off the list.
        type(QString::fromLatin1(query));
        QTest::keyClick(search->field(), Qt::Key_Return);
    }
    EXPECT_EQ(selected.size(), openedBefore + 6);
    EXPECT_EQ(search->recentQueries(), (QStringList{"standu", "stand", "stan", "sta", "st"}));

    // Blank lines in the stored text add no rows; a recent row searches again.
    defaults->set(QString::fromLatin1(SearchRecentQueries::kKey), QStringLiteral("a\n\nstandup\n"));
    // Emptying the field brings back the empty pane, where the recent queries are listed as
    // buttons.
    type(QString());
    EXPECT_EQ(search->pane(), Pane::empty);
    const auto rows = search->findChildren<QPushButton*>(QStringLiteral("recentQuery"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1]->text(), QStringLiteral("standup"));
    // One click has to reach the model, the field and the selection alike.
    rows[1]->click();
    EXPECT_EQ(searchModel()->query(), QStringLiteral("standup"));
    EXPECT_EQ(search->field()->text(), QStringLiteral("standup"));
    EXPECT_EQ(selection(), QStringLiteral("r1"));

    // A recent query reads as typed: an '&' in it is no mnemonic.
    defaults->set(QString::fromLatin1(SearchRecentQueries::kKey), QStringLiteral("R&D"));
    type(QString());
    const auto ampersand = search->findChildren<QPushButton*>(QStringLiteral("recentQuery"));
    ASSERT_EQ(ampersand.size(), 1);
    // Qt reads a single '&' in a button's text as a shortcut mark, so it is doubled for display.
    // The click must still search for the text as stored, with one '&'.
    EXPECT_EQ(ampersand[0]->text(), QStringLiteral("R&&D"));
    EXPECT_TRUE(QKeySequence::mnemonic(ampersand[0]->text()).isEmpty());
    ampersand[0]->click();
    EXPECT_EQ(search->field()->text(), QStringLiteral("R&D"));
}

TEST_F(SearchViewTest, EscapeClosesAPopoverThenEmptiesTheQueryThenLeaves) {
    insert("r1", "A", "Review", 1);
    SearchPaneView* search = openSearch();
    settle(1);
    type(QStringLiteral("review"));
    // The popover joins the same registry that the pane was given, which is how the pane can know
    // about it.
    auto* popover = new PopoverHost(&registry);
    popover->setContent(new QLabel(QStringLiteral("card")));
    popover->showFor(QRect(10, 10, 20, 20), PopoverEdge::leading);
    ASSERT_TRUE(popover->isOpen());

    // The key is sent to the search field and not to the popover, so the pane itself has to look
    // for an open popover before it touches the query.
    QTest::keyClick(search->field(), Qt::Key_Escape);
    EXPECT_FALSE(popover->isOpen());
    EXPECT_EQ(searchModel()->query(), QStringLiteral("review"));
    QTest::keyClick(search->field(), Qt::Key_Escape);
    EXPECT_EQ(searchModel()->query(), QString());
    // Emptying the query uses up the second Escape; the search stays open until the third.
    EXPECT_TRUE(model->rightSidebar().isSearching());
    QTest::keyClick(search->field(), Qt::Key_Escape);
    EXPECT_FALSE(model->rightSidebar().isSearching());
    delete popover;

    // A query of spaces shows the clear button, no progress, and Escape leaves at once.
    SearchPaneView* again = openSearch();
    settle(1);
    type(QStringLiteral("   "));
    // The clear button goes by the text as typed, while progress, pane and Escape go by the
    // trimmed query. That query is empty here, so no Escape is needed to clear it.
    EXPECT_TRUE(again->showsClearButton());
    EXPECT_FALSE(again->showsProgress());
    EXPECT_EQ(again->pane(), Pane::empty);
    QTest::keyClick(again->field(), Qt::Key_Escape);
    EXPECT_FALSE(model->rightSidebar().isSearching());
}

TEST_F(SearchViewTest, ADeletedEventIsSelectedButOpensNothingRecordsNothingAndCopiesNothing) {
    insert("gone", "A", "Review", 1);
    insert("kept", "A", "Review", 2);
    SearchPaneView* search = openSearch();
    settle(1);
    type(QStringLiteral("review"));
    // Deleted after the snapshot, before any reload.
    for (const auto& event : context->fetch<Event>())
        if (event->id() == QStringLiteral("gone")) context->remove(event);
    // Nothing is posted, so the list still shows the deleted event from its snapshot. The actions
    // look the event up when they run and find nothing.
    context->save();

    // Another row is selected first, so the click has a visible effect on the selection.
    searchModel()->setSelectedID(QStringLiteral("kept"));
    const int row = search->resultsModel()->rowOf(QStringLiteral("gone"));
    QListView* list = search->resultsView();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(search->resultsModel()->index(row)).center());
    EXPECT_EQ(selection(), QStringLiteral("gone"));
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_TRUE(search->recentQueries().isEmpty());
    // Ctrl+Return acts on the selected result, which is the deleted one.
    QTest::keyClick(search->field(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(edited.isEmpty());

    // The menu has no parent, so the test owns it.
    std::unique_ptr<QMenu> menu(search->makeResultMenu(row, nullptr));
    QStringList items;
    for (QAction* action : menu->actions()) items.append(action->text());
    EXPECT_EQ(items, (QStringList{"Open", "Copy Link"}));
    // Copy Link is last and Open is first. The clipboard has to keep the text from SetUp.
    menu->actions().back()->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
    menu->actions().front()->trigger();
    EXPECT_TRUE(selected.isEmpty());

    // The kept event's link is copied under its calendar's account.
    std::unique_ptr<QMenu> keptMenu(search->makeResultMenu(search->resultsModel()->rowOf("kept"), nullptr));
    keptMenu->actions().back()->trigger();
    EXPECT_TRUE(
        clipboard->text().startsWith(QStringLiteral("https://calendar.google.com/calendar/event?eid=")))
        << clipboard->text().toStdString();
    // The account of calendar A is a@x, and its '@' is percent-encoded in the link.
    EXPECT_TRUE(clipboard->text().endsWith(QStringLiteral("&authuser=a%40x")))
        << clipboard->text().toStdString();
}

TEST_F(SearchViewTest, JoinIsOfferedForAValidLinkAndOpensItThroughTheLinkOpenerUnderTheAccount) {
    insert("meet", "A", "Review", 1, [](Event::Init&) {});
    insert("bad", "B", "Review", 2);
    insert("orvu-temp-1", "B", "Review", 3);
    // The links are set before the search opens, so the first snapshot already contains them.
    for (const auto& event : context->fetch<Event>()) {
        if (event->id() == QStringLiteral("meet"))
            event->setConferenceLink(QStringLiteral("https://meet.google.com/abc-defg-hij"));
        if (event->id() == QStringLiteral("bad")) event->setConferenceLink(QStringLiteral("not a link"));
    }
    context->save();
    SearchPaneView* search = openSearch();
    settle(1);
    type(QStringLiteral("review"));
    // Besides listing the items, this triggers Join whenever it is offered, so a call can add to
    // opened. Join stands at index 1, between Open and Copy Link.
    const auto itemsOf = [&](const QString& id) {
        std::unique_ptr<QMenu> menu(search->makeResultMenu(search->resultsModel()->rowOf(id), nullptr));
        QStringList items;
        for (QAction* action : menu->actions()) items.append(action->text());
        if (items.contains(QStringLiteral("Join"))) menu->actions()[1]->trigger();
        return items;
    };
    EXPECT_EQ(itemsOf(QStringLiteral("bad")), (QStringList{"Open", "Copy Link"}));
    // An event Google has not yet given an id offers no link.
    EXPECT_EQ(itemsOf(QStringLiteral("orvu-temp-1")), (QStringList{"Open"}));
    // Neither of the two menus above offered Join, so nothing may have been opened yet.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(itemsOf(QStringLiteral("meet")), (QStringList{"Open", "Join", "Copy Link"}));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().host(), QStringLiteral("meet.google.com"));
    // The query item is read fully decoded, so the account compares as plain text.
    EXPECT_EQ(QUrlQuery(opened.front()).queryItemValue(QStringLiteral("authuser"), QUrl::FullyDecoded),
              QStringLiteral("a@x"));
    // Joining a call is not the same as opening the result, so it neither selects the event nor
    // records the query.
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_TRUE(search->recentQueries().isEmpty());
}

TEST_F(SearchViewTest, NoMatchNamesTheTrimmedQueryAndTheMonthsSearched) {
    insert("r1", "A", "Review", 1);
    SearchPaneView* search = openSearch();
    settle(1);
    type(QStringLiteral("  zebra "));
    EXPECT_EQ(search->pane(), Pane::noMatch);
    EXPECT_EQ(search->noMatchText(), QStringLiteral("No Results for “zebra”"));
    // The clock stands in December 2026 and the range names the month one year before and one year
    // after.
    EXPECT_EQ(search->noMatchRangeText(), QStringLiteral("Searched from Dec 2025 to Dec 2027"));
    // Only past matches still list results.
    insert("old", "A", "Zebra walk", -30);
    center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    // The event added above becomes searchable only with the second applied load.
    settle(2);
    EXPECT_EQ(search->pane(), Pane::results);
    // With no upcoming match the line still names both counts, and one past match is enough to
    // leave the no-match pane.
    EXPECT_EQ(search->resultsModel()->text(0), QStringLiteral("0 upcoming · 1 past"));
}

TEST(SearchDayHeading, TodayAndTomorrowGoByCalendarDays) {
    const GregorianCalendar warsaw = test::warsawCalendar();
    // The day is the start of a listed day and now is the moment of looking at it, both with their
    // offset from UTC.
    struct Case {
        const char* name;
        const char* now;
        const char* day;
        const char* heading;
    };
    // On 28 March 2027 the clocks go forward in Warsaw, so only 23 hours lie between that midnight
    // and the next. Adding 24 hours to the start of the day would land at 01:00 on the 29th and
    // miss it. On 31 October the day has 25 hours, and the same sum would end at 23:00 on the
    // 31st.
    const Case cases[] = {
        {"today", "2026-12-16T09:30:00+01:00", "2026-12-16T00:00:00+01:00", "Today Wed, 16 Dec"},
        {"tomorrow across New Year", "2026-12-31T23:30:00+01:00", "2027-01-01T00:00:00+01:00",
         "Tomorrow Fri, 1 Jan 2027"},
        {"tomorrow after a 23-hour day", "2027-03-28T12:00:00+02:00", "2027-03-29T00:00:00+02:00",
         "Tomorrow Mon, 29 Mar"},
        {"tomorrow is the 23-hour day", "2027-03-27T12:00:00+01:00", "2027-03-28T00:00:00+01:00",
         "Tomorrow Sun, 28 Mar"},
        {"tomorrow after a 25-hour day", "2027-10-31T12:00:00+01:00", "2027-11-01T00:00:00+01:00",
         "Tomorrow Mon, 1 Nov"},
        {"one second past midnight", "2026-12-16T09:30:00+01:00", "2026-12-17T00:00:01+01:00", "Thu, 17 Dec"},
        {"later", "2026-12-16T09:30:00+01:00", "2026-12-18T00:00:00+01:00", "Fri, 18 Dec"},
        {"a past day of last year", "2026-01-02T09:30:00+01:00", "2025-12-30T00:00:00+01:00",
         "Tue, 30 Dec 2025"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The day must be exactly the start of tomorrow: at 00:00:01 the prefix is left out. The
        // year appears only when it differs from the current one, as for 1 January 2027 seen from
        // December 2026.
        EXPECT_EQ(SearchDayHeading::text(test::at(each.day), test::at(each.now), warsaw),
                  QString::fromUtf8(each.heading));
    }
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

TEST(SearchResultRowInput, MatchesAreMarkedInTheTitleTheTrimmedLocationAndANotesSnippet) {
    CalendarSearchRow row;
    row.event.eventID = QStringLiteral("e");
    row.event.calendarID = QStringLiteral("A");
    // Title, location and notes write the same word differently, so a match has to ignore both
    // case and accents.
    row.event.displayTitle = QStringLiteral("Łódź trip");
    row.event.location = QStringLiteral("  Hotel Łódź ");
    row.eventDescription = QStringLiteral("<p>Bring the <b>lodz</b> map</p>");
    row.event.seriesID = QStringLiteral("series");
    // This match kind is what brings in the notes snippet; the title and location are still marked
    // along with it.
    row.match = CalendarSearchMatch::notes;
    row.seriesRest = 3;
    row.cadence = CalendarSearchCadence::biweekly;
    // The row input expects a query that is already normalized, so the spaces and capitals are
    // removed here.
    const QString query = CalendarSearchEvent::normalizedQuery(QStringLiteral(" LODZ "));
    const SearchResultRowInput input = searchResultRowInput(row, query, true, false, false, std::nullopt, {});
    // The range refers to the title as displayed: the accented word fills the first four
    // characters.
    EXPECT_EQ(input.titleRanges, (QList<SearchTextRange>{{0, 4}}));
    EXPECT_EQ(input.location, QStringLiteral("Hotel Łódź"));
    // Positions count from the trimmed text. "Hotel " takes six characters, so the word starts at
    // 6; in the untrimmed text it would start at 8.
    EXPECT_EQ(input.locationRanges, (QList<SearchTextRange>{{6, 4}}));
    ASSERT_TRUE(input.notesSnippet.has_value());
    // The tags are gone from the snippet and the words around the match are kept.
    EXPECT_TRUE(input.notesSnippet->contains(QStringLiteral("Bring the lodz map")))
        << input.notesSnippet->toStdString();
    ASSERT_EQ(input.notesRanges.size(), 1);
    // Cutting the range out of the snippet tests the position without fixing how the snippet is
    // shortened.
    EXPECT_EQ(input.notesSnippet->mid(input.notesRanges[0].start, input.notesRanges[0].length),
              QStringLiteral("lodz"));
    EXPECT_EQ(input.seriesRest, 3);
    EXPECT_EQ(input.cadence, SearchRowCadence::biweekly);
    // The row counts as recurring here, with a series id and a cadence both set.
    EXPECT_TRUE(input.isRecurring);

    // A title match shows no notes line; a location of spaces is left out.
    row.match = CalendarSearchMatch::title;
    // The same row is used again with only the match kind and the location changed, so the
    // differences below come from those two and from the arguments.
    row.event.location = QStringLiteral("   ");
    const SearchResultRowInput plain =
        searchResultRowInput(row, query, false, true, true, QStringLiteral("Work"), {});
    EXPECT_EQ(plain.notesSnippet, std::nullopt);
    EXPECT_EQ(plain.location, std::nullopt);
    EXPECT_EQ(plain.calendarName, QStringLiteral("Work"));
    EXPECT_FALSE(plain.isUpcoming);
    EXPECT_TRUE(plain.isSelected);
    EXPECT_TRUE(plain.isFocusBlock);
}

}  // namespace
}  // namespace orvu
