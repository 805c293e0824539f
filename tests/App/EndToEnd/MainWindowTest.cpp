// The main window in a real offscreen window over the demo store, with the
// application delegate, a real repository and the manual clock.
#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtCore/QUrl>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/MainWindow/CalendarColumn.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/MainWindow/DateStepControls.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/MainWindow/GlassButton.h"
#include "orvu_Calendar/MainWindow/GoToDatePanel.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/MainWindowDateHeader.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/MainWindowShortcuts.h"
#include "orvu_Calendar/MainWindow/OverlayDialogs.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
namespace demo = CalendarDemoFixtures;

// Members are built in the order they are declared, and that order matters: the delegate needs the
// clock and the center, the container needs the clock, and the context comes from the container.
// The window is not built here, so a test can first prepare accounts or deliver a link and then
// call makeWindow.
class MainWindowTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContainer> container = demo::makeContainer(*clock);
    // The window's store and the repository share this one context, so both work on the same
    // loaded objects.
    std::shared_ptr<ModelContext> context{container->makeContext()};
    // Counts calls of the repository factory, which lets a test tell a reused repository from a
    // second one.
    int repositoriesMade = 0;
    QList<Notification> focusPosts;
    // Declared after the center and the recorded posts, so the tokens are destroyed before either
    // of them.
    std::vector<NotificationCenter::Token> tokens;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        // Registered before any window exists, so a focus request posted while a window is being
        // set up is recorded too.
        tokens.push_back(center.addObserver(AppCommandNames::focusEventInCalendar,
                                            [this](const Notification& n) { focusPosts.append(n); }));
    }

    void TearDown() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        // The window goes here and not with the fixture's members: its account check reads
        // workspaceAccounts, which is declared after the window and would be destroyed before it.
        window.reset();
        QApplication::setActiveWindow(nullptr);
    }

    // Leaves the window visible on its status page; a test that needs the grid calls showCalendar
    // itself. The store is attached before the window is shown.
    MainWindow& makeWindow() {
        MainWindow::Environment environment =
            test::demoWindowEnvironment(clock, defaults, center, delegate, clipboard);
        // The set is read at the time of the call, so accounts may be changed before or after the
        // window is made.
        environment.isWorkspaceAccount = [this](const QString& account) {
            return workspaceAccounts.contains(account);
        };
        window = std::make_unique<MainWindow>(std::move(environment));
        MainWindow::Store store;
        store.container = container;
        store.mainContext = context;
        // The window receives a factory and not a finished repository, so it decides when one is
        // made, and the counter shows how often.
        store.makeRepository = [this] {
            ++repositoriesMade;
            return test::offlineRepository(context, container, clock, defaults, center);
        };
        window->attachStore(std::move(store));
        window->resize(1440, 864);
        window->show();
        // Keyboard focus depends on an active window. Tests that send keys to the application's
        // focus widget would otherwise find none.
        QApplication::setActiveWindow(window.get());
        return *window;
    }

    QSet<QString> workspaceAccounts;

    // Waits for the event query's first read of the store.
    std::shared_ptr<const CalendarRenderData> loadedData() {
        CalendarContentHost* host = window->contentHost();
        // The host may have no data at first, so the null check comes before the look at its
        // events. EXPECT is used because ASSERT cannot stand in a function that returns a value;
        // after a timeout the result may still be null or empty.
        EXPECT_TRUE(test::spinUntil([host] { return host->data() && !host->data()->events.empty(); }));
        return host->data();
    }
};

TEST_F(MainWindowTest, OpensOnTheDemoWeekAndAViewModeSwitchSwapsThePageAndIsStored) {
    MainWindow& main = makeWindow();
    EXPECT_EQ(main.objectName(), AppDelegate::kMainWindowName);
    EXPECT_EQ(main.windowTitle(), AppDelegate::kMainWindowTitle);
    // Attaching a store and showing the window does not open the calendar; that takes the explicit
    // call below.
    EXPECT_EQ(main.page(), MainWindow::Page::status);
    main.showCalendar();
    ASSERT_EQ(main.page(), MainWindow::Page::calendar);
    ASSERT_NE(main.contentHost()->weekView(), nullptr);
    EXPECT_TRUE(main.contentHost()->weekView()->isVisible());
    EXPECT_FALSE(loadedData()->events.empty());
    EXPECT_FALSE(
        defaults->object(QStringLiteral("calendarViewMode")).isValid());  // nothing written on appearance

    struct Step {
        CalendarViewMode mode;
        const char* stored;
    };
    // The window starts in week mode, so this order makes every step a real change, and it ends on
    // week, which the check after the loop needs.
    for (const Step step : {Step{CalendarViewMode::day, "Day"}, Step{CalendarViewMode::month, "Month"},
                            Step{CalendarViewMode::week, "Week"}}) {
        main.model().setViewMode(step.mode);
        EXPECT_EQ(main.contentHost()->shownMode(), step.mode);
        // The pointers show that pages are swapped and not just hidden: outside day mode there is
        // no day view at all.
        EXPECT_EQ(main.contentHost()->dayView() != nullptr, step.mode == CalendarViewMode::day)
            << step.stored;
        EXPECT_EQ(main.contentHost()->weekView() != nullptr, step.mode == CalendarViewMode::week)
            << step.stored;
        EXPECT_EQ(defaults->string(QStringLiteral("calendarViewMode")), QString::fromLatin1(step.stored));
        // Month shows the month grid.
        EXPECT_EQ(main.contentHost()->page()->objectName() == QStringLiteral("monthView"),
                  step.mode == CalendarViewMode::month)
            << step.stored;
    }
    EXPECT_EQ(main.contentHost()->weekView()->selectedDate(), main.model().selectedDate());

    // A change of the stored value made elsewhere reaches the running window.
    defaults->set(QStringLiteral("calendarViewMode"), QStringLiteral("Day"));
    // The stored value reaches the model during the set call itself; no event loop run is needed
    // in between.
    EXPECT_EQ(main.model().viewMode(), CalendarViewMode::day);
    EXPECT_NE(main.contentHost()->dayView(), nullptr);

    main.model().setSidebarMode(LeftSidebarMode::invitations);
    EXPECT_EQ(defaults->string(QStringLiteral("mainWindowSidebarMode")), QStringLiteral("invitations"));
    main.model().setShowsLeftSidebar(false);
    EXPECT_EQ(defaults->boolean(QStringLiteral("mainWindowShowsLeftSidebar")), false);
    // The left sidebar was changed through the model and read from the defaults; the right one
    // goes the other way, from the defaults to the model.
    defaults->set(QStringLiteral("mainWindowShowsRightSidebar"), false);
    EXPECT_FALSE(main.model().showRightSidebar());
}

TEST_F(MainWindowTest, RepositoryIsCreatedOnceOverTwoAppearancesOfTheCalendar) {
    MainWindow& main = makeWindow();
    main.showCalendar();
    // Holding the shared pointer keeps the first repository alive, so the later comparison cannot
    // match a new object at a reused address.
    const std::shared_ptr<CalendarRepository> first = main.model().repository();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(main.model().actions().repository(), first);

    // Switching to onboarding takes the calendar off the window, which makes the next showCalendar
    // a true second appearance.
    main.showOnboarding(new QLabel(QStringLiteral("Welcome")));
    EXPECT_EQ(main.page(), MainWindow::Page::onboarding);
    main.showCalendar();
    EXPECT_EQ(main.page(), MainWindow::Page::calendar);
    EXPECT_EQ(repositoriesMade, 1);
    EXPECT_EQ(main.model().repository(), first);
}

TEST_F(MainWindowTest, WorkingLocationsAreOfferedOnlyForAnEditablePrimaryWorkspaceAccount) {
    workspaceAccounts = {QStringLiteral("team@workspace.example")};
    MainWindow& main = makeWindow();
    main.showCalendar();
    main.model().setEditablePrimaryAccounts({demo::personalEmail()});
    // The workspace account exists but is not among the editable primary ones, and the personal
    // one is editable but no workspace account. Neither alone is enough; the next call supplies an
    // address that is both.
    EXPECT_FALSE(main.contentHost()->hasWorkspaceAccount());
    main.model().setEditablePrimaryAccounts(
        {demo::personalEmail(), QStringLiteral("team@workspace.example")});
    EXPECT_TRUE(main.contentHost()->hasWorkspaceAccount());
}

TEST_F(MainWindowTest, AnEventLinkThatArrivedBeforeTheWindowIsOpenedOnce) {
    const Date date = demo::demoAnchor().addingSeconds(2 * 86400.0);
    // No window exists yet, so the delegate has to hold the link until one shows the calendar. The
    // date lies two days, 172800 seconds, after the anchor.
    delegate.handleAppURL(
        QUrl(AppDelegate::appScheme() + QStringLiteral("://event/demo-1?date=") + date.iso8601()));
    MainWindow& main = makeWindow();
    main.showCalendar();
    // The link is applied on the manual clock: 200 ms are enough for mode and date, and the focus
    // request has followed by 550 ms in total.
    clock->advance(200ms);
    EXPECT_EQ(main.model().viewMode(), CalendarViewMode::day);
    EXPECT_EQ(main.model().selectedDate(), date);
    clock->advance(350ms);
    ASSERT_EQ(focusPosts.size(), 1);
    EXPECT_EQ(focusPosts[0].userInfo.value(AppNotificationNames::eventIDKey).toString(), "demo-1");

    clock->advance(5s);
    // Leaving the calendar and coming back gives a link that was still held a second chance to
    // run. The count staying at 1 shows it was used up.
    main.showOnboarding(new QLabel(QStringLiteral("Welcome")));
    main.showCalendar();
    clock->advance(5s);
    EXPECT_EQ(focusPosts.size(), 1);
}

TEST_F(MainWindowTest, OpenEventSelectsItsDayAndFocusesItsEvent) {
    // Each case gives the notification's contents, the mode before and after, whether the selected
    // date moves, and how many focus requests follow.
    struct Case {
        const char* name;
        QVariantMap userInfo;
        CalendarViewMode before;
        CalendarViewMode after;
        bool movesDate;
        int focusPosts;
    };
    // One day before the anchor, so a moved selection can be told from the one each round starts
    // with.
    const Date date = demo::demoAnchor().addingSeconds(-86400.0);
    // Types matter as well as keys: keepsViewMode holding the text "true" does not keep the mode,
    // and a date given as text moves nothing. An event id alone asks for focus but leaves mode and
    // date as they are.
    const Case cases[] = {
        {"date in week",
         {{"date", QVariant::fromValue(date)}},
         CalendarViewMode::week,
         CalendarViewMode::day,
         true,
         0},
        {"date keeping the mode",
         {{"date", QVariant::fromValue(date)}, {"keepsViewMode", true}},
         CalendarViewMode::week,
         CalendarViewMode::week,
         true,
         0},
        {"keepsViewMode not a Boolean",
         {{"date", QVariant::fromValue(date)}, {"keepsViewMode", "true"}},
         CalendarViewMode::month,
         CalendarViewMode::day,
         true,
         0},
        {"only an event", {{"eventID", "e1"}}, CalendarViewMode::week, CalendarViewMode::week, false, 1},
        {"date as text", {{"date", "2027-03-31"}}, CalendarViewMode::week, CalendarViewMode::week, false, 0},
    };
    MainWindow& main = makeWindow();
    for (const Case& c : cases) {
        // All cases share one window, so mode, date and recorded posts are reset before each.
        main.model().setViewMode(c.before);
        main.model().setSelectedDate(demo::demoAnchor());
        focusPosts.clear();
        center.post(AppNotificationNames::openEventInApp, c.userInfo);
        EXPECT_EQ(main.model().viewMode(), c.after) << c.name;
        EXPECT_EQ(main.model().selectedDate() == date, c.movesDate) << c.name;
        // 349 ms and then 1 ms pin the delay to exactly 350 ms. They also let this case's delayed
        // request run out, so it cannot be counted in the next case.
        clock->advance(349ms);
        EXPECT_TRUE(focusPosts.isEmpty()) << c.name;
        clock->advance(1ms);
        EXPECT_EQ(focusPosts.size(), c.focusPosts) << c.name;
    }
}

TEST_F(MainWindowTest, WindowNotificationsReachTheModel) {
    MainWindow& main = makeWindow();
    // The calendar was never shown in this test, so the window must already be listening once it
    // has been made and given its store.
    center.post(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                {{QStringLiteral("message"), QStringLiteral("Could not move the event.")}});
    EXPECT_EQ(main.model().actionErrorMessage(), QStringLiteral("Could not move the event."));
    // The number 7 is not text, so the model falls back to its general message instead of showing
    // the value or keeping the previous error.
    center.post(QString::fromLatin1(CalendarRepository::kEventActionFailed),
                {{QStringLiteral("message"), 7}});
    EXPECT_EQ(main.model().actionErrorMessage(), QStringLiteral("Action failed."));
    main.dismissActionError();
    EXPECT_FALSE(main.model().actionErrorMessage());

    center.post(AppCommandNames::shareAvailability);
    EXPECT_TRUE(main.model().showAvailabilitySheet());
}

TEST_F(MainWindowTest, CommandsShortcutsAndOverlaysOfTheComposedWindowActOnItsModel) {
    MainWindow& main = makeWindow();
    main.showCalendar();
    center.post(AppCommandNames::switchToMonth);
    EXPECT_EQ(main.model().viewMode(), CalendarViewMode::month);
    // A mode change by command is stored just like one made through the model.
    EXPECT_EQ(defaults->string(QStringLiteral("calendarViewMode")), QStringLiteral("Month"));
    center.post(AppCommandNames::goToDate);
    EXPECT_TRUE(main.model().showGoToDate());
    ASSERT_NE(main.overlays(), nullptr);
    EXPECT_TRUE(main.overlays()->goToDateLayer()->isVisible());
    center.post(AppCommandNames::dismissOverlay);
    EXPECT_FALSE(main.model().showGoToDate());
    // Goes back to week first, because the header is expected there; the day page then hides it.
    // The header object itself stays, so visibility is checked and not the pointer.
    center.post(AppCommandNames::switchToWeek);
    ASSERT_NE(main.dateHeader(), nullptr);
    EXPECT_TRUE(main.dateHeader()->isVisible());
    center.post(AppCommandNames::switchToDay);
    EXPECT_FALSE(main.dateHeader()->isVisible());
}

TEST_F(MainWindowTest, TheGoToDateBoxTakesTheKeysTypedIntoItAndTheGridTheShortcuts) {
    MainWindow& main = makeWindow();
    main.showCalendar();
    ShortcutKeyMonitor monitor(center);
    qApp->installEventFilter(&monitor);
    // Runs on every way out, including a failed ASSERT, and, being declared after the monitor,
    // before the monitor is destroyed. The application never keeps a filter that is gone.
    const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
    // Sends keys where a real keyboard would, to the widget in focus, or to the window if there is
    // none. The target is looked up once per call, so all characters of one text go to the same
    // widget.
    const auto type = [&main](const QString& text) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClicks(focus ? focus : &main, text);
    };
    const QString daysKey = QString::fromLatin1(MainWindowShortcuts::kWeekViewDaysKey);
    ASSERT_EQ(main.model().viewMode(), CalendarViewMode::week);
    // Remembered so that the typing below can be shown to move nothing.
    const Date selected = main.model().selectedDate();

    // With the focus on the page, "g" counts as a shortcut and opens the box.
    main.contentHost()->page()->setFocus();
    type(QStringLiteral("g"));
    ASSERT_TRUE(main.model().showGoToDate());
    GoToDatePanel* panel = main.overlays()->goToDatePanel();
    ASSERT_TRUE(panel->miniCalendar()->hasFocus())
        << "focus on " << QApplication::focusWidget()->metaObject()->className();
    // Every single key of the window is the card's while it has the focus.
    type(QStringLiteral("5tjnkp1d2w3mf7axcqg/?"));
    // No day count has been stored yet, so the "5" and "3" typed into the box did not reach the
    // week view's shortcuts.
    EXPECT_FALSE(defaults->integer(daysKey));
    EXPECT_EQ(main.model().viewMode(), CalendarViewMode::week);
    EXPECT_EQ(main.model().selectedDate(), selected);
    EXPECT_TRUE(main.model().showGoToDate());
    // Nor on the box's buttons.
    panel->todayButton()->setFocus();
    type(QStringLiteral("5m"));
    EXPECT_FALSE(defaults->integer(daysKey));
    EXPECT_EQ(main.model().viewMode(), CalendarViewMode::week);

    // Escape still works with the focus on a button and not on the calendar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(main.model().showGoToDate());
    // On the grid, "5" is the working week again.
    main.contentHost()->page()->setFocus();
    // The same key that was ignored in the box now stores 5, which shows that the focus decides
    // and that the filter is working.
    type(QStringLiteral("5"));
    EXPECT_EQ(defaults->integer(daysKey), 5);

    // Opened again, a day clicked in the calendar and Return go there.
    type(QStringLiteral("g"));
    // The panel pointer from the first opening is used again: closing hides the box without
    // destroying the panel, and opening it gives the calendar the focus once more.
    ASSERT_TRUE(panel->miniCalendar()->hasFocus());
    MiniCalendarView* mini = panel->miniCalendar();
    // Stays -1 if no day matches, which the ASSERT below catches before the index is used.
    int seventh = -1;
    for (int k = 0; k < static_cast<int>(mini->model().dates().size()); ++k) {
        const MiniCalendarModel::Day day = mini->model().day(k);
        // A month grid can also show days of the neighbouring months, so a 7th counts only when it
        // belongs to the month on display.
        if (day.isInMonth && day.dayOfMonth == 7) seventh = k;
    }
    ASSERT_GE(seventh, 0);
    QTest::mouseClick(mini, Qt::LeftButton, {}, mini->layoutGeometry().dayButton(seventh).center().toPoint());
    // The click only picks the day; Return confirms it and closes the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(main.model().showGoToDate());
    EXPECT_EQ(demo::demoCalendar().component(CalendarComponent::Day, main.model().selectedDate()), 7);
    EXPECT_EQ(defaults->integer(daysKey), 5);
}

TEST_F(MainWindowTest, TheDayPageKeepsPreviousTodayAndNext) {
    MainWindow& main = makeWindow();
    main.showCalendar();
    center.post(AppCommandNames::switchToDay);
    // The cast gives null for any other kind of page, so the ASSERT also proves that the switch
    // reached the day page.
    auto* page = qobject_cast<DayView*>(main.contentHost()->page());
    ASSERT_NE(page, nullptr);
    const DateStepControls* controls = page->dateControls();
    for (GlassButton* button : {controls->previousButton(), controls->todayButton(), controls->nextButton()})
        EXPECT_TRUE(button->isVisible());
    const Date start = main.model().selectedDate();
    const GregorianCalendar calendar = demo::demoCalendar();
    QTest::mouseClick(controls->nextButton(), Qt::LeftButton);
    QTest::mouseClick(controls->nextButton(), Qt::LeftButton);
    // Two clicks forward give start plus 2, and one back gives start plus 1. Calendar days are
    // added instead of 86400 second steps, so a clock change in between cannot shift the expected
    // date.
    EXPECT_EQ(main.model().selectedDate(), *calendar.adding(CalendarComponent::Day, 2, start));
    QTest::mouseClick(controls->previousButton(), Qt::LeftButton);
    EXPECT_EQ(main.model().selectedDate(), *calendar.adding(CalendarComponent::Day, 1, start));
    // Read before the click, because the token's value means nothing by itself; only a change
    // shows that a new flash was asked for.
    const QUuid flash = main.model().todayFlashToken();
    QTest::mouseClick(controls->todayButton(), Qt::LeftButton);
    EXPECT_EQ(main.model().selectedDate(), main.model().startDate());
    EXPECT_NE(main.model().todayFlashToken(), flash);
}

// The week page's header names the month of the week in view after every way
// of moving it, also after a visit to the month page, which leaves its own
// scroll month behind.
TEST_F(MainWindowTest, TheWeekHeaderNamesTheMonthOfTheWeekInViewAfterEveryMove) {
    MainWindow& main = makeWindow();
    main.showCalendar();
    ASSERT_EQ(main.model().viewMode(), CalendarViewMode::week);
    const GregorianCalendar calendar = demo::demoCalendar();
    // Reads the label at every call, so it gives the text on screen after the latest move.
    const auto title = [&main] { return main.dateHeader()->monthLabel()->text(); };
    const auto monthOf = [&calendar](Date date) {
        return MainWindowDateHeader::monthTitle(date, QString(), calendar.timeZone());
    };
    // Looks the week view up each time. Visits to other modes drop that view, so a pointer kept
    // from before would be stale.
    const auto shown = [&main] { return main.contentHost()->weekView()->selectedDate(); };
    EXPECT_EQ(title(), monthOf(shown()));

    center.post(AppCommandNames::switchToMonth);
    ASSERT_EQ(main.model().viewMode(), CalendarViewMode::month);
    center.post(AppCommandNames::switchToWeek);
    ASSERT_NE(main.contentHost()->weekView(), nullptr);
    QSet<QString> titles;
    // The titles are collected after weeks 1 to 7, which lie 42 days apart. That is longer than
    // any month, so at least two names must appear whatever day the demo starts on.
    for (int step = 0; step < 7; ++step) {
        center.post(AppCommandNames::navigateNext);
        titles.insert(title());
        EXPECT_EQ(title(), monthOf(shown())) << "after " << step + 1 << " weeks";
        // The window's event query reads the same week, not the month left behind.
        EXPECT_EQ(main.calendarColumn()->query()->date(), shown()) << "after " << step + 1 << " weeks";
    }
    EXPECT_GE(titles.size(), 2);  // the weeks crossed into another month
    center.post(AppCommandNames::navigatePrevious);
    EXPECT_EQ(title(), monthOf(shown()));
    // A date picked elsewhere (Go to date, the mini-month) too.
    main.model().setSelectedDate(*calendar.adding(CalendarComponent::Month, 3, shown()));
    EXPECT_EQ(title(), monthOf(shown()));
    // And the day page, which the header hides for its own, leaves it right.
    center.post(AppCommandNames::switchToDay);
    // In day mode this command moves by a day and not by a week. The header is hidden meanwhile,
    // so its title must be right when the week returns.
    center.post(AppCommandNames::navigateNext);
    center.post(AppCommandNames::switchToWeek);
    EXPECT_EQ(title(), monthOf(shown()));
}

}  // namespace
}  // namespace orvu
