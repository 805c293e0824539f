// The one pomodoro timer as the user reaches it: the tray panel's focus row
// starts and pauses the application's timer, and the main window's agenda
// shows its running phase as the focus session at once.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <variant>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarFlatButton.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarFocusView.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarPomodoroControl.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaWidget.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

class PomodoroTrayAndAgendaWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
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
        window.pomodoro = timer.get();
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
        ASSERT_TRUE(test::spinUntil([host] { return host->data() && !host->data()->events.empty(); }));
        settle();

        MenuBarMenu::Environment tray;
        tray.clock = clock;
        tray.notifications = &center;
        tray.calendar = demo::demoCalendar();
        tray.pomodoro = control.get();
        panel = std::make_unique<MenuBarMenu>([this] { return container; }, std::move(tray));
    }
    void TearDown() override {
        panel.reset();
        mainWindow.reset();
        control.reset();
        timer.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    static void settle() {
        for (int pass = 0; pass < 5; ++pass) QApplication::processEvents();
    }

    AgendaWidget* agenda() const {
        auto* widgets = qobject_cast<RightSidebarWidgetsView*>(
            mainWindow->splitView()->inspectorController()->widgetsView());
        if (!widgets) return nullptr;
        return qobject_cast<AgendaWidget*>(widgets->stack()->slotFor(RightSidebarWidget::agenda)->content());
    }
    std::optional<AgendaPrimary::FocusSession> focusSession() const {
        const auto* session = std::get_if<AgendaPrimary::FocusSession>(&agenda()->model().plan.primary.value);
        return session ? std::optional(*session) : std::nullopt;
    }
    // Clicks the focus row's button of that name as the pointer does.
    void clickToggle(const QString& name) {
        MenuBarFocusView* row = panel->focusView();
        ASSERT_NE(row, nullptr);
        MenuBarFlatButton* toggle = nullptr;
        for (MenuBarFlatButton* button : row->buttons())
            if (button->accessibleName() == name) toggle = button;
        ASSERT_NE(toggle, nullptr) << name.toStdString();
        QTest::mouseClick(toggle, Qt::LeftButton);
        settle();
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContainer> container = demo::makeContainer(*clock);
    std::shared_ptr<ModelContext> context{container->makeContext()};
    FocusSessionLog log{defaults, clock};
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
    EXPECT_EQ(focusSession()->end, started.addingSeconds(1500));

    // The phase counts down in the row; pausing it there takes it off the agenda.
    clock->advance(std::chrono::seconds(60));
    settle();
    EXPECT_EQ(panel->focusView()->time(), QStringLiteral("24:00"));
    clickToggle(QStringLiteral("Pause"));
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(timer->timeRemaining(), 1440);
    EXPECT_FALSE(focusSession());
    panel->close();
}

}  // namespace
}  // namespace orvu
