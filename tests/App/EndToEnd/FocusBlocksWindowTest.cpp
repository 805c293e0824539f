// The focus blocks as the user reaches them in the main window: the block on
// the calendar runs in the sidebar's timer panel, "End Block" there offers
// the rest of the block back, and the panel's "Free" shortens the event; a
// block that begins while a plain timer runs asks to switch, and "Switch"
// runs it.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Wires the timer, the block coordinator and the main window by hand around one clock, one set of
// defaults and one notification center. The coordinator stays unconfigured after SetUp, so each
// test decides what the timer is doing when blocks begin to count.
class FocusBlocksWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            defaults->set(it.key(), it.value());
        // The demo Thursday's "Focus time · Build" block runs from 13:00 to 15:00.
        clock->setNow(at(13, 5));
        // The clock already reads 13:05 when the services are made, so they first see a moment
        // five minutes into the block. The store was filled earlier, when the members were
        // initialised and the clock still stood at the demo anchor.
        PomodoroService::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.center = &center;
        timer = std::make_unique<PomodoroService>(environment, log);
        FocusBlockCoordinator::Environment blocksEnvironment;
        blocksEnvironment.clock = clock;
        blocksEnvironment.defaults = defaults;
        blocksEnvironment.center = &center;
        blocksEnvironment.calendar = [] { return demo::demoCalendar(); };
        blocksEnvironment.focusLog = &log;
        // The coordinator is given the timer by reference, so the timer has to be created first
        // and destroyed later.
        blocks = std::make_unique<FocusBlockCoordinator>(std::move(blocksEnvironment), *timer);

        MainWindow::Environment window =
            test::demoWindowEnvironment(clock, defaults, center, delegate, clipboard);
        window.pomodoro = timer.get();
        window.focusLog = &log;
        window.focusBlocks = blocks.get();
        mainWindow = std::make_unique<MainWindow>(std::move(window));
        MainWindow::Store store;
        store.container = container;
        store.mainContext = context;
        // The repository is kept in the fixture as well as returned, so that configure() can hand
        // the coordinator the very one the window uses. The assertion below makes sure the window
        // has asked for it by then.
        store.makeRepository = [this] {
            repository = test::offlineRepository(context, container, clock, defaults, center);
            return repository;
        };
        mainWindow->attachStore(std::move(store));
        mainWindow->resize(1440, 864);
        mainWindow->show();
        mainWindow->showCalendar();
        ASSERT_TRUE(repository);
        settle();
    }
    // The reverse of the construction: the window holds bare pointers to the coordinator and the
    // timer, and the coordinator refers to the timer. Changing the order would leave one of them
    // pointing at a destroyed object.
    void TearDown() override {
        mainWindow.reset();
        blocks.reset();
        timer.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // A wall-clock time on the demo anchor's day in the demo calendar. The result is dereferenced
    // unchecked, so pass only times that exist on that day.
    static Date at(int hour, int minute) {
        return *demo::demoCalendar().dateBySettingHour(hour, minute, 0, demo::demoAnchor());
    }
    // A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
    // goes on.
    static void settle() { ASSERT_TRUE(test::settleEvents()); }
    // Connects the coordinator to the store. Call it once the timer is in the state the test
    // wants, because the block under way at the clock's time is picked up from here on. The
    // repository must exist already, which SetUp asserts.
    void configure() {
        FocusBlockCoordinator::Configuration configuration;
        configuration.context = context.get();
        configuration.repository = repository;
        configuration.connectedAccounts = [] {
            return QSet<QString>{demo::workEmail(), demo::personalEmail(), demo::familyEmail()};
        };
        configuration.schedulesNotifications = false;
        blocks->configure(std::move(configuration));
    }
    // Looks the panel up anew on each call and gives null when the right pane has no widgets view
    // or no timer slot. The slot is checked first because its content is dereferenced afterwards.
    PomodoroTimerView* panel() const {
        auto* widgets = qobject_cast<RightSidebarWidgetsView*>(
            mainWindow->splitView()->inspectorController()->widgetsView());
        if (!widgets || !widgets->stack()->slotFor(RightSidebarWidget::pomodoro)) return nullptr;
        return widgets->stack()
            ->slotFor(RightSidebarWidget::pomodoro)
            ->content()
            ->findChild<PomodoroTimerView*>();
    }
    // The panel's button of that spoken name, clicked as the pointer does.
    void click(const QString& name, const char* objectName = nullptr) {
        PomodoroTimerView* view = panel();
        ASSERT_NE(view, nullptr);
        QAbstractButton* found = nullptr;
        // Buttons hidden within the panel are skipped, since it may hold ones that do not apply
        // now. With an object name the spoken name is ignored, which is why callers then pass an
        // empty one; if several match, the last is clicked.
        for (QAbstractButton* button : view->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(view)) continue;
            if (objectName ? button->objectName() == QLatin1String(objectName)
                           : button->accessibleName() == name)
                found = button;
        }
        ASSERT_NE(found, nullptr) << name.toStdString();
        QTest::mouseClick(found, Qt::LeftButton);
        settle();
    }
    // An empty result covers three cases alike: no panel, no prompt text in it, or a prompt that
    // is hidden. A test can therefore read it as "nothing is being asked".
    QString promptText() const {
        auto* text = panel() ? panel()->findChild<QWidget*>(QStringLiteral("pomodoroPromptText")) : nullptr;
        return text && text->isVisibleTo(panel()) ? text->accessibleName() : QString();
    }
    // Of all focus-time events, the one starting at 13:00 on the demo day is meant; null if there
    // is none. It is fetched again on each call, so a test that compares the end date sees the
    // event as the context has it now.
    std::shared_ptr<Event> focusBuild() const {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("eventType")) == QStringLiteral("focusTime");
        for (const auto& event : context->fetch<Event>(descriptor))
            if (event->startDate() == at(13, 0)) return event;
        return nullptr;
    }

    // The initialisers run in the order of declaration, and later ones use earlier ones: the
    // delegate needs the clock and the center, the context needs the container, the log needs the
    // defaults and the clock.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContainer> container = demo::makeContainer(*clock);
    std::shared_ptr<ModelContext> context{container->makeContext()};
    std::shared_ptr<CalendarRepository> repository;
    FocusSessionLog log{defaults, clock};
    std::unique_ptr<PomodoroService> timer;
    std::unique_ptr<FocusBlockCoordinator> blocks;
    std::unique_ptr<MainWindow> mainWindow;
};

TEST_F(FocusBlocksWindowTest, TheBlockOnRunsInThePanelAndEndingItEarlyFreesTheRest) {
    ASSERT_NE(focusBuild(), nullptr);
    ASSERT_NE(panel(), nullptr);
    configure();
    // The block need not be running yet when configure() returns, so the test waits for it instead
    // of checking once.
    ASSERT_TRUE(test::spinUntil([this] { return timer->clock().block.has_value(); }));
    EXPECT_EQ(timer->clock().block->eventID, focusBuild()->id());
    settle();

    // From 13:05 to 13:10. That is the moment the block is ended, and so the end its event is
    // expected to get.
    clock->advance(std::chrono::minutes(5));
    settle();
    click(QStringLiteral("End Block"));
    EXPECT_FALSE(timer->clock().block) << "ending early stops the block";
    EXPECT_EQ(promptText(), QStringLiteral("Free the rest of the block?"));

    // The confirming button is found by object name because its label depends on the question:
    // here it frees the rest, in the next test it switches. The event shrinks from 13:00–15:00 to
    // 13:00–13:10.
    click({}, "pomodoroPromptConfirm");
    EXPECT_EQ(focusBuild()->endDate(), at(13, 10)) << "the block's event now ends where the rest began";
    EXPECT_TRUE(promptText().isEmpty());
}

TEST_F(FocusBlocksWindowTest, ABlockBeginningDuringAPlainTimerAsksAndSwitchRunsIt) {
    ASSERT_NE(panel(), nullptr);
    // The plain timer has to run before configure(); the other way round, the block would find an
    // idle timer and start without asking.
    timer->start();
    ASSERT_TRUE(timer->isRunning());
    configure();
    ASSERT_TRUE(test::spinUntil([this] { return timer->prompt().has_value(); }));
    settle();
    EXPECT_TRUE(promptText().startsWith(QStringLiteral("Focus block started: ")))
        << promptText().toStdString();
    // The question alone must not replace the running timer: no block is set until the prompt is
    // confirmed.
    EXPECT_FALSE(timer->clock().block);

    click({}, "pomodoroPromptConfirm");
    ASSERT_TRUE(test::spinUntil([this] { return timer->clock().block.has_value(); }));
    EXPECT_EQ(timer->clock().block->eventID, focusBuild()->id());
    EXPECT_FALSE(timer->prompt());
}

// The Focus menu drives the window's timer and its running block as the
// panel does: its first item follows the timer (Start Focus, Pause, Resume),
// Shift+F is that item, Add 5 Minutes moves the block's end, End Session
// ends the block early and offers its rest back; each item is disabled with
// its reason while it cannot act.
TEST_F(FocusBlocksWindowTest, TheFocusMenuStartsPausesExtendsAndEndsTheRunningBlock) {
    AppMainMenu& menu = *mainWindow->mainMenu();
    QAction* primary = menu.action(QStringLiteral("startFocus"));
    QAction* extend = menu.action(QStringLiteral("addFiveMinutes"));
    QAction* end = menu.action(QStringLiteral("endSession"));
    // Validates the Focus menu as opening it would, without showing it. The test calls this before
    // reading titles and enabled states, which would otherwise be those of an earlier moment.
    const auto open = [&] { menu.validate(menu.menu(QStringLiteral("focus"))); };
    // Focus goes to the calendar page first, so the key does not land in some other control. It is
    // sent to whichever widget then holds the focus, as a real key press would be.
    const auto shiftF = [this] {
        mainWindow->contentHost()->page()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ShiftModifier);
        settle();
    };

    // A plain timer, before any block is configured.
    open();
    EXPECT_EQ(primary->text(), QStringLiteral("Start Focus"));
    EXPECT_TRUE(primary->isEnabled());
    EXPECT_FALSE(extend->isEnabled());
    EXPECT_FALSE(extend->toolTip().isEmpty()) << "a disabled item says why";
    EXPECT_FALSE(end->isEnabled());
    EXPECT_EQ(end->toolTip(), QStringLiteral("No focus session is running."));
    shiftF();  // the menu was not opened since: the key acts on the state of its moment
    EXPECT_TRUE(timer->isRunning()) << "Shift+F starts focus";
    open();
    EXPECT_EQ(primary->text(), QStringLiteral("Pause"));
    EXPECT_TRUE(extend->isEnabled());
    EXPECT_TRUE(end->isEnabled());
    clock->advance(std::chrono::minutes(1));
    settle();
    primary->trigger();
    EXPECT_FALSE(timer->isRunning());
    open();
    EXPECT_EQ(primary->text(), QStringLiteral("Resume"));
    // The timer is paused, so the remaining seconds stand still and can be compared exactly: five
    // minutes add 300.
    const int before = timer->timeRemaining();
    extend->trigger();
    EXPECT_EQ(timer->timeRemaining(), before + 5 * 60) << "five more minutes on a paused phase";
    end->trigger();
    settle();
    open();
    EXPECT_EQ(primary->text(), QStringLiteral("Start Focus"));
    EXPECT_FALSE(end->isEnabled()) << "ended: the timer is ready again";

    // The block on the calendar: the coordinator runs it.
    configure();
    ASSERT_TRUE(test::spinUntil([this] { return timer->clock().block.has_value(); }));
    settle();
    open();
    EXPECT_EQ(primary->text(), QStringLiteral("Pause"));
    // In the block's last phase five more minutes move its event's end.
    clock->advance(std::chrono::minutes(100));
    // The clock now reads 14:46, fourteen minutes before the block's end.
    settle();
    ASSERT_TRUE(timer->clock().block.has_value());
    open();
    ASSERT_TRUE(extend->isEnabled()) << extend->toolTip().toStdString();
    extend->trigger();
    settle();
    EXPECT_EQ(focusBuild()->endDate(), at(15, 5)) << "the block's event ends five minutes later";
    // It is still 14:46 and the event now ends at 15:05, so there is a rest of the block left to
    // offer.
    end->trigger();
    settle();
    EXPECT_FALSE(timer->clock().block) << "End Session ends the block early";
    EXPECT_EQ(promptText(), QStringLiteral("Free the rest of the block?"));
}

}  // namespace
}  // namespace orvu
