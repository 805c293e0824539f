// The one pomodoro timer as the user reaches it: the tray panel's focus row
// and the sidebar's timer panel start and pause the application's timer, and
// the main window's agenda shows its running phase as the focus session at once.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <variant>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarFlatButton.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarFocusView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPomodoroControl.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaWidget.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerLayout.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerView.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroWidgetView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Builds one timer and gives it to two users: the main window takes the PomodoroService itself,
// the tray panel takes it through a PomodoroServiceControl. Both also share one manual clock,
// notification center and model container, so a click or key in one place can be checked in the
// other. The helpers find the sidebar's widgets and press the tray row's buttons, then let pending
// events settle before a test reads any state.
class PomodoroTrayAndAgendaWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        // The settings go into the in-memory defaults before the timer and the window are built on
        // them.
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            defaults->set(it.key(), it.value());
        PomodoroService::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.center = &center;
        timer = std::make_unique<PomodoroService>(environment, log);
        control = std::make_unique<PomodoroServiceControl>(*timer);

        MainWindow::Environment window =
            test::demoWindowEnvironment(clock, defaults, center, delegate, clipboard);
        // The same timer and log as above; with a timer of its own the window could not follow
        // what the tray starts.
        window.pomodoro = timer.get();
        window.focusLog = &log;
        mainWindow = std::make_unique<MainWindow>(std::move(window));
        MainWindow::Store store;
        store.container = container;
        store.mainContext = context;
        store.makeRepository = [this] {
            return test::offlineRepository(context, container, clock, defaults, center);
        };
        mainWindow->attachStore(std::move(store));
        mainWindow->resize(1440, 864);
        mainWindow->show();
        mainWindow->showCalendar();
        CalendarContentHost* host = mainWindow->contentHost();
        // The events arrive some time after the calendar is shown, and data() may still be null
        // until then, so both are polled.
        ASSERT_TRUE(test::spinUntil([host] { return host->data() && !host->data()->events.empty(); }));
        settle();

        MenuBarMenu::Environment tray;
        tray.clock = clock;
        tray.notifications = &center;
        tray.calendar = demo::demoCalendar();
        tray.pomodoro = control.get();
        panel = std::make_unique<MenuBarMenu>([this] { return container; }, std::move(tray));
    }
    // Users go before what they use: the panel before the control it points to, the window before
    // the timer, and the control before the timer it was built on. The time zone override is
    // static and would carry over into later tests if it were not cleared.
    void TearDown() override {
        panel.reset();
        mainWindow.reset();
        control.reset();
        timer.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    static void settle() { ASSERT_TRUE(test::settleEvents()); }

    // Gives null when the sidebar's view is of another type or has no slot for the widget, so
    // callers can assert on the result.
    QWidget* slotContent(RightSidebarWidget widget) const {
        auto* widgets = qobject_cast<RightSidebarWidgetsView*>(
            mainWindow->splitView()->inspectorController()->widgetsView());
        if (!widgets || !widgets->stack()->slotFor(widget)) return nullptr;
        return widgets->stack()->slotFor(widget)->content();
    }
    AgendaWidget* agenda() const {
        return qobject_cast<AgendaWidget*>(slotContent(RightSidebarWidget::agenda));
    }
    std::optional<AgendaPrimary::FocusSession> focusSession() const {
        // get_if gives null when the agenda's primary item is of another kind, which becomes an
        // empty optional here. A found session is copied, so it stays readable after the plan
        // changes.
        const auto* session = std::get_if<AgendaPrimary::FocusSession>(&agenda()->model().plan.primary.value);
        return session ? std::optional(*session) : std::nullopt;
    }
    // Clicks the focus row's button of that name as the pointer does.
    void clickToggle(const QString& name) {
        MenuBarFocusView* row = panel->focusView();
        ASSERT_NE(row, nullptr);
        MenuBarFlatButton* toggle = nullptr;
        // The button is found by its accessible name, which is "Start" at rest and "Pause" while
        // running, so a click also checks which state the row shows.
        for (MenuBarFlatButton* button : row->buttons())
            if (button->accessibleName() == name) toggle = button;
        ASSERT_NE(toggle, nullptr) << name.toStdString();
        QTest::mouseClick(toggle, Qt::LeftButton);
        settle();
    }

    // Members are initialised in the order they are declared: the clock, defaults and center must
    // stay above the delegate, container and log that take them, and the container above its
    // context.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContainer> container = demo::makeContainer(*clock);
    std::shared_ptr<ModelContext> context{container->makeContext()};
    FocusSessionLog log{defaults, clock};
    // These four stay empty until SetUp has filled the defaults.
    std::unique_ptr<PomodoroService> timer;
    std::unique_ptr<PomodoroServiceControl> control;
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<MenuBarMenu> panel;
};

TEST_F(PomodoroTrayAndAgendaWindowTest, TheTraysFocusRowStartsTheTimerAndTheAgendaShowsItsPhase) {
    ASSERT_NE(agenda(), nullptr);
    EXPECT_FALSE(focusSession());
    panel->open();
    settle();

    clickToggle(QStringLiteral("Start"));
    EXPECT_TRUE(timer->isRunning());
    const Date started = clock->now();
    ASSERT_TRUE(focusSession());
    // A focus phase lasts 1500 seconds, or 25 minutes. The clock has not moved since the click, so
    // the end can be compared exactly.
    EXPECT_EQ(focusSession()->end, started.addingSeconds(1500));

    // The phase counts down in the row; pausing it there takes it off the agenda.
    clock->advance(std::chrono::seconds(60));
    settle();
    // 1500 - 60 = 1440 seconds, which the row writes as 24:00; the pause below must keep that same
    // remainder.
    EXPECT_EQ(panel->focusView()->time(), QStringLiteral("24:00"));
    clickToggle(QStringLiteral("Pause"));
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(timer->timeRemaining(), 1440);
    EXPECT_FALSE(focusSession());
    panel->close();
}

TEST_F(PomodoroTrayAndAgendaWindowTest, TheSidebarsTimerPanelRunsTheSameTimerAsTheTray) {
    auto* panelView = qobject_cast<PomodoroWidgetView*>(slotContent(RightSidebarWidget::pomodoro));
    ASSERT_NE(panelView, nullptr) << "the window's widgets column has the timer panel";
    PomodoroTimerView* timerView = panelView->timerView();
    ASSERT_TRUE(timerView->isVisible());

    // Space on the panel starts the timer; the tray's row and the agenda follow.
    PomodoroTimerLayout* layout = timerView->timerLayout();
    layout->setFocus();
    QTest::keyClick(layout, Qt::Key_Space);
    settle();
    EXPECT_TRUE(timer->isRunning());
    EXPECT_TRUE(layout->model().clock.isRunning());
    EXPECT_TRUE(focusSession());
    // The tray opens only now, so its row has to pick up a timer that is already running.
    panel->open();
    settle();
    EXPECT_TRUE(control->state().isRunning);

    // Paused from the tray: the panel shows it at once.
    clickToggle(QStringLiteral("Pause"));
    EXPECT_FALSE(timer->isRunning());
    // The clock was not advanced after the click, so the panel's model must follow the pause
    // itself and not a later tick.
    EXPECT_FALSE(layout->model().clock.isRunning());
    panel->close();
}

}  // namespace
}  // namespace orvu
