// Every command of the composed main window, walked as a user meets them:
// each item of the menu bar (submenus included), each button of the toolbar
// and the date header, each toggle of a side pane (its toolbar button, its
// key, its menu item, in the week and the day), and each item of the context
// menus of the week grid (an event, an all-day event, an empty hour), of the
// month grid (an event, a day), of the calendar list, of the task list and of
// a sidebar widget, each once by the pointer and once by the keys (Down to
// the item, Right into a submenu, Return).
//
// The walk runs in six windows, one a case: the demo (its store, clock,
// accounts and refusals, as the demo run composes them) and a profile
// signed in to the fake Google on 127.0.0.1 (a store file, its calendars,
// events and tasks synced in), each at the default text size and after View
// › Text Size › Bigger twice, and each at QT_SCALE_FACTOR=2 on a 1366 x 768
// screen, where the signed-in profile first signs in through the onboarding
// as a new user does. An enabled command must have the effect its row in
// kEffects names: its state, its preferences, the store, the request it
// sends to Google, a window, sheet or popover it opens, the focus timer, the
// clipboards, the undo step and its name, a link handed out; and no error
// it was not asked for. A disabled one must say why in its tooltip or status
// tip, the very reason where its row names one. In the demo nothing reaches
// Google: a command that would send there is refused with its reason. Every
// row is reached by each run it holds in, and each holds in some run.
//
// What a command may move beside its effect is checked after each one: a
// window it opens lies inside the free area of its screen, frame included,
// centred on the main window's frame (moved by as little as it takes to fit
// the screen); the main window keeps its place once the walk has put it back
// at rest; a side pane the command turned on shows. The windows are fitted
// to their screen as the application fits them. The runs are registered in
// real X11 windows under a window manager that frames them
// (MainWindowCommandWalk.*UnderXvfb*); offscreen, where nothing draws a
// frame, the scale-1 runs lend the screen 1920 x 1080 and the scale-2 ones
// are skipped.
//
// The walk starts each command from the window at rest (week view on the
// demo day, nothing selected); a table gives the commands that need a state
// of their own first (a selected or copied event, a running timer, a step to
// undo) and the one whose effect lies outside the process. It asks for a
// menu only once the view shows what the store holds (the element asked of
// is one of a stored event), never on a view still drawing the last
// command's change.
#include <gtest/gtest.h>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QScreen>
#include <QtGui/QStyleHints>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <functional>
#include <map>
#include <set>

#include "Accounts/GoogleAuthHarness.h"
#include "App/AppComposition.h"
#include "App/FakeCrashReporterClient.h"
#include "App/FakeGoogleLaunch.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Theme/ThemeEnvironment.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/FakeGoogle/FakeGoogleTasks.h"
#include "Support/ScreenGeometry.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/SettingsScene.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroDisplayState.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/Inspector/QuitGuard.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/CalendarSnapshotRefresh.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/GlassButton.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/MainWindowDateHeader.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Onboarding/FirstRunPreferencesSheet.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowModel.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowView.h"
#include "orvu_Calendar/Onboarding/OnboardingWelcomeView.h"
#include "orvu_Calendar/Runtime/AppLinks.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncManagerMaintenanceService.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskRowView.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetSlotView.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
namespace demo = CalendarDemoFixtures;

// Who the window is for.
enum class Profile { demo, signedIn };

// One window the walk runs in.
struct WalkCase {
    const char* name;
    Profile profile;
    // View › Text Size › Bigger twice before the walk.
    bool biggerText;
    // At QT_SCALE_FACTOR=2 on a 1366 x 768 screen (683 x 384 points); else
    // at scale 1 on a screen of 1920 x 1080.
    bool scale2 = false;
};

const WalkCase kWalkCases[] = {
    {"Demo", Profile::demo, false},
    {"DemoBiggerText", Profile::demo, true},
    {"SignedIn", Profile::signedIn, false},
    {"SignedInBiggerText", Profile::signedIn, true},
    {"DemoScale2", Profile::demo, false, true},
    {"SignedInScale2", Profile::signedIn, false, true},
};

void PrintTo(const WalkCase& walkCase, std::ostream* out) {
    *out << walkCase.name;
}

// The runs a row of the tables below holds in: a profile, both, and
// either text size and either scale unless it names one.
enum Runs : unsigned {
    inDemo = 1,
    whenSignedIn = 2,
    inBoth = inDemo | whenSignedIn,
    atDefaultSize = 4,
    atBiggerSize = 8,
    atScale1 = 16,
    atScale2 = 32,
};

bool holdsIn(unsigned runs, const WalkCase& walkCase) {
    const unsigned profile = walkCase.profile == Profile::demo ? inDemo : whenSignedIn;
    const unsigned size = walkCase.biggerText ? atBiggerSize : atDefaultSize;
    const unsigned scale = walkCase.scale2 ? atScale2 : atScale1;
    return (runs & profile) && (!(runs & (atDefaultSize | atBiggerSize)) || (runs & size)) &&
           (!(runs & (atScale1 | atScale2)) || (runs & scale));
}

// The website the signed-in profile's build links to (the Help menu's
// links); the demo's has none, so they are hidden there.
constexpr const char* kWebsite = "https://orvu.example";

// What a command must do, by the walk's name of it (a pattern of the whole
// name). The first row that holds in the run and names the command counts.
struct Expected {
    unsigned runs;
    const char* command;
    // Each a pattern of a line the command changed (see Snapshot).
    QStringList changes;
    // Set: the command is disabled, and says why in words this pattern
    // matches whole.
    const char* disabledWith = nullptr;
};

// Takes the links the window hands to the desktop.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

// Counts the quit requests that reach the window's quit guard, and keeps
// the application open.
class QuitProbe : public QuitParticipant {
public:
    int asked = 0;
    void prepareToQuit(std::function<void(bool)> done) override {
        ++asked;
        done(false);
    }
    void commitWithoutAsking() override {}
};

// What the window shows and keeps at one moment: one fact a line, and the
// store's events and tasks by id, so that a command's effect reads as the
// lines it changed (changes()).
struct Snapshot {
    QStringList lines;
    struct Row {
        QString title;
        // The fields a change names, each "name value".
        QStringList fields;
    };
    std::map<QString, Row> events;
    std::map<QString, Row> tasks;
    // The side panes: asked for (the model's flags) and on screen.
    bool leftAsked = false, leftShown = false, rightAsked = false, rightShown = false;
    // The windows shown beside the main one (menus and tooltips aside).
    QList<QPointer<QWidget>> windows;
};

std::string describe(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) +
           "x" + std::to_string(rect.height());
}

// The lines of `after` that `before` does not have, then the store's
// records added ("event added Title"), removed and changed ("event changed
// Title: colour, time").
QStringList changes(const Snapshot& before, const Snapshot& after) {
    QStringList changed;
    for (const QString& line : after.lines)
        if (!before.lines.contains(line)) changed << line;
    const auto compare = [&changed](const QString& kind, const std::map<QString, Snapshot::Row>& was,
                                    const std::map<QString, Snapshot::Row>& is) {
        for (const auto& [id, row] : is) {
            const auto old = was.find(id);
            if (old == was.end()) {
                changed << kind + QStringLiteral(" added ") + row.title;
                continue;
            }
            QStringList fields;
            for (int i = 0; i < row.fields.size(); ++i)
                if (row.fields[i] != old->second.fields.value(i)) fields << row.fields[i].section(u' ', 0, 0);
            if (!fields.isEmpty())
                changed << kind + QStringLiteral(" changed ") + old->second.title + QStringLiteral(": ") +
                               fields.join(QStringLiteral(", "));
        }
        for (const auto& [id, row] : was)
            if (!is.count(id)) changed << kind + QStringLiteral(" removed ") + row.title;
    };
    compare(QStringLiteral("event"), before.events, after.events);
    compare(QStringLiteral("task"), before.tasks, after.tasks);
    return changed;
}

// The first pattern of `patterns` no line of `changed` matches; none when
// each has its line.
std::optional<QString> unmatched(const QStringList& patterns, const QStringList& changed) {
    for (const QString& pattern : patterns) {
        const QRegularExpression expression(pattern);
        if (!std::any_of(changed.begin(), changed.end(),
                         [&](const QString& line) { return expression.match(line).hasMatch(); }))
            return pattern;
    }
    return std::nullopt;
}

bool wholeMatch(const char* pattern, const QString& name) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)))
        .match(name)
        .hasMatch();
}

// The signed-in profile's account and what Google holds for it on the demo
// day (Thursday 1 April 2027, 09:41 in Warsaw).
const test::FakeGoogleOAuth::User kWalker{"1090000777001", "walker@example.com", "Wendy Walker", "", ""};
constexpr const char* kTeamCalendar = "team@group.example";
constexpr const char* kClubCalendar = "club@group.example";
constexpr const char* kTaskList = "walk-list";

// An event as the user makes one: no guests, no repeats, none of the
// blocks Orvu draws itself (focus time, travel, a blocked copy, a routine).
bool plainEvent(const CalendarRenderEvent& event) {
    return event.attendees.isEmpty() && !event.isRecurring && !event.recurringEventID &&
           !event.isRecurringException && !event.isFocusTime && !event.isTravelBlock &&
           !event.isBlockedCopy() && !event.isRoutine;
}

class MainWindowCommandWalk : public ::testing::TestWithParam<WalkCase> {
protected:
    // Offscreen, a screen that holds the window at its own size, both
    // sidebars open (on the smaller offscreen screen the right one folds);
    // in X11 windows the server's screen.
    std::optional<test::ScreenGeometry> screen;

    bool inDemo() const { return GetParam().profile == Profile::demo; }
    static bool inX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
    // The window manager frames the windows (MainWindowCommandWalk.*UnderXvfb*).
    static bool framesWindows() { return inX11() && qEnvironmentVariableIsSet("ORVU_XVFB_WM"); }
    // The signed-in profile at scale 2 is new: it signs in through the onboarding.
    bool signsInFirst() const { return !inDemo() && GetParam().scale2; }

    void SetUp() override {
        // The scale the run is drawn at is the process's: each run is
        // registered where its screen is.
        const QScreen* primary = QGuiApplication::primaryScreen();
        ASSERT_NE(primary, nullptr);
        const bool atScale2 = primary->devicePixelRatio() == 2;
        if (GetParam().scale2 != atScale2)
            GTEST_SKIP() << "drawn at scale " << (GetParam().scale2 ? 2 : 1)
                         << " (QT_SCALE_FACTOR); this process draws at " << primary->devicePixelRatio();
        if (GetParam().scale2 && (!inX11() || primary->size() != QSize(683, 384)))
            GTEST_SKIP() << "drawn at scale 2 on a 1366 x 768 screen in X11 windows "
                            "(MainWindowCommandWalk.UnderXvfbAtScale2WithFrames)";
        if (!inX11()) screen.emplace(QRect(0, 0, 1920, 1080));
        // The signed-in profile's build links to its website; the demo's has none.
        AppLinks::setWebsiteForTesting(inDemo() ? QString() : QString::fromLatin1(kWebsite));
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        clock->setNow(demo::demoAnchor());
        // Every Google client reads its hosts from the standard suite: in
        // the demo too, so that whatever would reach Google reaches the fake.
        UserDefaults::setStandardForTesting(defaults);
        auth.google.pointHostsAt(*defaults);
        // Both windows show what the demo shows: its preferences and its
        // right sidebar's widgets.
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            defaults->set(it.key(), it.value());

        maintenance = std::make_unique<DataMaintenanceController>(
            DataMaintenanceController::Environment{clock, [] { return true; }});
        ServiceStartupEnvironment startup;
        AppBootstrap::ContainerFactory store;
        if (inDemo()) {
            // As the demo run composes it: its three made-up accounts, in
            // memory and offline, its store and its frozen day.
            authentication =
                AuthenticationService::create(AuthenticationService::demoEnvironment(defaults, clock));
            startup = test::signedOutDemoStartup(clock, defaults);
            startup.accounts = std::make_shared<AuthAccountProvider>(authentication);
            startup.tokens = std::make_shared<AuthTokenProvider>(authentication);
            store = [clock = clock]() -> std::shared_ptr<ModelContainer> {
                std::shared_ptr<ModelContainer> container = demo::makeContainer(*clock);
                storeCheckIn(*container);
                return container;
            };
        } else {
            seedGoogle(!signsInFirst());
            authentication = auth.makeService();
            test::run(authentication->restoreAccountsFromKeychain());
            const QString path = folder.filePath(QStringLiteral("orvu/default.store"));
            startup = test::fakeGoogleStartup(auth, center(), defaults, path, authentication);
            store = test::storeFile(path, clock);
        }
        // The data operations as the launch reads them.
        startup.hooks.connectDataMaintenance = [this](SyncManager* manager) {
            SyncManagerMaintenanceService::connect(*maintenance, *manager);
        };
        const std::shared_ptr<AccountProvider> accounts = startup.accounts;
        refreshMaintenance = [this, accounts] {
            maintenance->setIsBootstrapReady(app.bootstrap &&
                                             app.bootstrap->state() == AppBootstrap::State::ready);
            maintenance->setHasAccountsSnapshot(!accounts->accounts().isEmpty());
            maintenance->setIsRestrictedRuntime(app.startup && app.startup->isRestricted());
            maintenance->setIsOnlineSnapshot(true);
        };
        startup.hooks.refreshMaintenanceSnapshot = refreshMaintenance;
        // Every window inside its screen, frame included, as the application
        // keeps them.
        app.screenFit = std::make_unique<WindowScreenFit>(*qApp);
        app.composeServices(std::move(store), std::move(startup), !inDemo());

        SettingsPaneServices panes;
        panes.defaults = defaults;
        panes.authentication = authentication;
        panes.container = [this]() -> std::shared_ptr<ModelContainer> {
            return app.bootstrap->state() == AppBootstrap::State::ready ? app.bootstrap->container()
                                                                        : nullptr;
        };
        panes.notifications = &center();
        panes.dataMaintenance = maintenance.get();
        panes.syncManager = app.syncManager.get();
        settings = std::make_unique<SettingsScene>(test::settingsEnvironment(panes));
        AppDelegateHooks hooks;
        hooks.openSettingsWindow = [this](const QString& tab) { settings->open(tab); };
        delegate = std::make_unique<AppDelegate>(clock, center(), std::move(hooks));
        PomodoroService::Environment timerEnvironment;
        timerEnvironment.clock = clock;
        timerEnvironment.defaults = defaults;
        timerEnvironment.center = &center();
        timer = std::make_unique<PomodoroService>(timerEnvironment, log);
        // A new user meets the onboarding first.
        context = std::make_unique<ApplicationContext>(ApplicationContext{
            app.options, inDemo(), clock, defaults, center(), *app.bootstrap, *app.syncManager, *app.startup,
            *delegate, authentication, nullptr, nullptr, signsInFirst() ? &onboarding : nullptr});
        context->dataMaintenance = maintenance.get();
        context->refreshMaintenanceSnapshot = refreshMaintenance;
        context->pomodoro = timer.get();
        context->focusLog = &log;
        scene = std::make_unique<MainWindowScene>(*context);
        test::run(app.bootstrap->start());
        // The sidebar's seed, and signed in the sync loop, after the settling delay.
        clock->advance(ServiceStartup::kSettleDelay);
        QApplication::processEvents();
        if (signsInFirst()) {
            ASSERT_NO_FATAL_FAILURE(signInFirst());
        }
        ASSERT_TRUE(test::spinUntil([this] {
            CalendarContentHost* host = window().contentHost();
            if (!host || !host->data()) return false;
            for (const CalendarRenderEvent& event : host->data()->events)
                if (event.id.endsWith(QLatin1String(kCheckInID))) return true;
            return false;
        })) << "the week never showed the check-in";
        if (!inDemo()) {
            ASSERT_TRUE(test::spinUntil([this] { return !storedTasks().empty() && quiet(); }))
                << "the first sync brought no tasks";
        }
        ASSERT_NE(model().repository(), nullptr);
        QObject::connect(&model().repository()->undoManager(), &UndoManager::changed, &quitLifetime,
                         [this] { ++undoChanges; });
        window().quitGuard().add(&quit, &quitLifetime);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &links, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &links, "open");
        settle();
        if (GetParam().biggerText) {
            for (int step = 0; step < 2; ++step) {
                menu().validate(menu().menu(QStringLiteral("textSize")));
                QAction* bigger = menu().action(QStringLiteral("biggerText"));
                ASSERT_TRUE(bigger->isEnabled());
                bigger->trigger();
                settle();
            }
            ASSERT_EQ(window().themeEnvironment().theme().typography.textScale, AppTextScale::large);
        }
        rest = defaults->snapshot();
        settle();
        ASSERT_TRUE(test::spinUntil([this] { return framed(window()); })) << "the main window got no frame";
        restPlace = window().geometry();
        ModelContext reader(app.bootstrap->container());
        for (const auto& event : reader.fetch<Event>()) restEvents.insert(event->id());
    }

    void TearDown() override {
        AppLinks::setWebsiteForTesting(std::nullopt);
        if (scene) takeDown();
        UserDefaults::setStandardForTesting(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }
    void takeDown() {
        quiet();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        closeOthers();
        scene.reset();
        settings.reset();
        timer.reset();
        app.release();
        if (inDemo()) {
            // Nothing of the demo reached Google, its sign-in or its APIs.
            EXPECT_TRUE(auth.google.server().requests().empty())
                << auth.google.server().requests().front().path;
            EXPECT_TRUE(auth.oauth.server().requests().empty())
                << auth.oauth.server().requests().front().path;
        }
    }

    // The first sign-in of a new user, as the onboarding leads it: Begin,
    // Continue with Google (the scripted browser consents), the first
    // download, then "Your calendar is ready" and Done, whatever size the
    // screen leaves the window.
    void signInFirst() {
        OnboardingFlowModel* flow = scene->onboardingModel();
        ASSERT_NE(flow, nullptr);
        ASSERT_TRUE(flow->isPresented()) << "a new user meets no onboarding";
        const auto pass = [this](std::chrono::milliseconds duration) {
            clock->advance(duration);
            ASSERT_TRUE(test::settleEvents());
        };
        auto* welcome = window().findChild<OnboardingWelcomeView*>();
        ASSERT_TRUE(welcome && welcome->isVisible()) << "no welcome page";
        welcome->beginButton()->click();
        pass(100ms);
        ASSERT_EQ(flow->currentStep(), OnboardingStep::connect);
        auto* connect = window().findChild<OnboardingConnectView*>();
        ASSERT_NE(connect, nullptr);
        connect->googleButton()->click();
        ASSERT_TRUE(test::spinUntil([&] { return flow->currentStep() != OnboardingStep::connect; }))
            << "the browser's sign-in never came back";
        ASSERT_EQ(authentication->accounts(), QStringList{QString::fromStdString(kWalker.email)});
        // The window settles over the calendar, then the first download runs.
        const QDeadlineTimer deadline(test::scaled(20s));
        while (flow->currentStep() != OnboardingStep::ready && !deadline.hasExpired()) {
            pass(OnboardingFlowView::kSettleDelay);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        ASSERT_EQ(flow->currentStep(), OnboardingStep::ready)
            << "the first sign-in stops at step " << int(flow->currentStep()) << " (4: the first download)"
            << " and never reaches \"Your calendar is ready\" (window " << window().width() << " x "
            << window().height() << ", Google was asked for its calendars "
            << std::count_if(auth.google.server().requests().begin(), auth.google.server().requests().end(),
                             [](const test::RecordedRequest& request) {
                                 return request.path.find("/calendarList") != std::string::npos;
                             })
            << " times)";
        pass(100ms);
        auto* ready = window().findChild<FirstRunPreferencesSheet*>();
        ASSERT_TRUE(ready && ready->isVisible()) << "the last step is not shown";
        auto* title = ready->findChild<QLabel*>(QStringLiteral("first-run-title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text().toStdString(), "Your calendar is ready");
        EXPECT_FALSE(ready->visibleRegion().isEmpty()) << "the last step lies outside the window";
        auto* done = ready->findChild<QAbstractButton*>(QStringLiteral("first-run-done"));
        ASSERT_NE(done, nullptr);
        done->click();
        pass(100ms);
        ASSERT_FALSE(flow->isPresented()) << "the onboarding stays after Done";
    }

    // What Google holds for the signed-in profile: its calendar, a team
    // calendar and a calendar of the user's own that may be deleted, the
    // demo day's events (the check-in and two more plain ones, a meeting
    // with a video link, an all-day event) and a task list. `signedIn`: the
    // account is in the keychain already, with every scope the sign-in
    // asks for (else the user signs in first).
    void seedGoogle(bool signedIn) {
        auth.oauth.setUser(kWalker);
        if (signedIn) {
            auth.seedAccount(kWalker, 3600);
            GrantedScopeStore(defaults).save(OAuthConfiguration::googleScope(),
                                             QString::fromStdString(kWalker.email));
        }
        const std::string email = kWalker.email;
        calendars.addCalendar(email, {{"summary", "Wendy"}, {"primary", true}, {"accessRole", "owner"}});
        calendars.addCalendar(kTeamCalendar,
                              {{"summary", "Team"}, {"selected", true}, {"accessRole", "writer"}});
        calendars.addCalendar(kClubCalendar,
                              {{"summary", "Walk club"}, {"selected", true}, {"accessRole", "owner"}});
        const GregorianCalendar calendar = demo::demoCalendar();
        const auto at = [&](int hour) { return *calendar.dateBySettingHour(hour, 0, 0, demo::demoAnchor()); };
        test::putHourEvent(calendars, email, kCheckInID, "Walk check-in", at(10));
        test::putHourEvent(calendars, email, "walk-planning", "Walk planning", at(13));
        test::putHourEvent(calendars, email, "walk-review", "Walk review", at(15));
        test::putHourEvent(calendars, kTeamCalendar, "walk-retro", "Team retro", at(16));
        test::putHourEvent(calendars, kClubCalendar, "walk-club", "Club stroll", at(17));
        calendars.putEvent(
            email, {{"id", "walk-sync"},
                    {"summary", "Walk sync"},
                    {"eventType", "default"},
                    {"hangoutLink", "https://meet.google.com/wlk-sync-now"},
                    {"attendees",
                     {{{"email", email}, {"self", true}, {"organizer", true}, {"responseStatus", "accepted"}},
                      {{"email", "ada@example.com"}, {"responseStatus", "accepted"}}}},
                    {"start", {{"dateTime", test::FakeGoogle::rfc3339(at(11))}}},
                    {"end", {{"dateTime", test::FakeGoogle::rfc3339(at(12))}}}});
        const QString day = calendar.startOfDay(demo::demoAnchor()).iso8601().left(10);
        // Two all-day events: the walk by the pointer deletes one, the walk by the keys the other.
        const std::string nextDay =
            calendar.adding(CalendarComponent::Day, 1, calendar.startOfDay(demo::demoAnchor()))
                ->iso8601()
                .left(10)
                .toStdString();
        for (const auto& [id, title] :
             {std::pair{"walk-offsite", "Walk offsite"}, {"walk-fair", "Walk fair"}})
            calendars.putEvent(email, {{"id", id},
                                       {"summary", title},
                                       {"eventType", "default"},
                                       {"start", {{"date", day.toStdString()}}},
                                       {"end", {{"date", nextDay}}}});
        googleTasks.addList(kTaskList, "My Tasks");
        googleTasks.addTask(kTaskList, {{"id", "walk-task-brief"},
                                        {"title", "Review the walk brief"},
                                        {"due", day.toStdString() + "T00:00:00.000Z"}});
        googleTasks.addTask(kTaskList, {{"id", "walk-task-venue"},
                                        {"title", "Book the walk venue"},
                                        {"due", day.toStdString() + "T00:00:00.000Z"}});
        googleTasks.addTask(kTaskList, {{"id", "walk-task-route"},
                                        {"title", "Plan the walk route"},
                                        {"due", day.toStdString() + "T00:00:00.000Z"}});
    }

    // The centre the window and the store's repository share, as in the
    // application (the start-up's repository announces on the default one).
    static NotificationCenter& center() { return NotificationCenter::defaultCenter(); }
    MainWindow& window() const { return *scene->window(); }

    static constexpr const char* kCheckInID = "walk-check-in";
    // In the demo store, an event as Google gives it (of type "default", so
    // the clipboard takes it), on the demo day in the first calendar.
    static void storeCheckIn(ModelContainer& container) {
        const std::unique_ptr<ModelContext> context(container.makeContext());
        const auto calendars = context->fetch<Calendar>();
        const GregorianCalendar calendar = demo::demoCalendar();
        Event::Init init;
        init.googleEventID = QString::fromLatin1(kCheckInID);
        init.id = Event::compoundID(calendars.front()->googleID(), *init.googleEventID);
        init.calendarID = calendars.front()->googleID();
        init.title = QStringLiteral("Walk check-in");
        init.startDate = *calendar.dateBySettingHour(10, 0, 0, demo::demoAnchor());
        init.endDate = *calendar.dateBySettingHour(10, 30, 0, demo::demoAnchor());
        init.eventType = QStringLiteral("default");
        init.syncState = SyncState::synced;
        context->insert(std::make_shared<Event>(init));
        context->save();
    }
    // The store commits at once: a walked command that moved, copied,
    // coloured or deleted the check-in leaves the next one the check-in as first stored,
    // announced as a local change is (so the views show it), and signed in
    // where Google first had it.
    void restoreCheckIn() {
        if (!app.bootstrap || app.bootstrap->state() != AppBootstrap::State::ready) return;
        const std::shared_ptr<ModelContainer> container = app.bootstrap->container();
        const std::unique_ptr<ModelContext> context(container->makeContext());
        const auto copies = context->fetch<Event>(
            FetchDescriptor{Predicate::field("title") == QStringLiteral("Walk check-in")});
        const QString firstCalendar = context->fetch<Calendar>().front()->googleID();
        if (copies.size() == 1 && copies.front()->calendarID() == firstCalendar) {
            // Its colour back to its calendar's, where a walked command chose one.
            const std::shared_ptr<Event>& checkIn = copies.front();
            if (!checkIn->colorID()) return;
            if (!inDemo()) {
                const std::string calendar = checkIn->calendarID().toStdString();
                if (std::optional<test::FakeGoogleCalendar::Json> atGoogle =
                        calendars.event(calendar, checkIn->googleEventID().toStdString())) {
                    atGoogle->erase("colorId");
                    calendars.putEvent(calendar, *atGoogle);
                }
            }
            checkIn->setColorID(std::nullopt);
            context->save();
            center().post(QStringLiteral("app.quillet.orvu.calendarDidMutate"));
            settle();
            return;
        }
        if (!inDemo()) {
            for (const auto& copy : copies) {
                const std::string calendar = copy->calendarID().toStdString();
                const std::string id = copy->googleEventID().toStdString();
                std::optional<test::FakeGoogleCalendar::Json> atGoogle = calendars.event(calendar, id);
                if (!atGoogle || (*atGoogle)["status"] == "cancelled") continue;
                (*atGoogle)["status"] = "cancelled";
                calendars.putEvent(calendar, *atGoogle);
            }
            // As stored below (10:00 to 10:30), so that a later sync changes nothing of it.
            const GregorianCalendar calendar = demo::demoCalendar();
            calendars.putEvent(kWalker.email,
                               {{"id", kCheckInID},
                                {"summary", "Walk check-in"},
                                {"eventType", "default"},
                                {"start",
                                 {{"dateTime", test::FakeGoogle::rfc3339(*calendar.dateBySettingHour(
                                                   10, 0, 0, demo::demoAnchor()))}}},
                                {"end",
                                 {{"dateTime", test::FakeGoogle::rfc3339(*calendar.dateBySettingHour(
                                                   10, 30, 0, demo::demoAnchor()))}}}});
        }
        for (const auto& copy : copies) context->remove(copy);
        context->save();
        storeCheckIn(*container);
        center().post(QStringLiteral("app.quillet.orvu.calendarDidMutate"));
        settle();
    }
    // Every calendar on the list and shown again, as at rest (a walked
    // command showed one alone or took one off the list): in the store,
    // announced as a local change is, and signed in at Google.
    void restoreCalendars() {
        if (!app.bootstrap || app.bootstrap->state() != AppBootstrap::State::ready) return;
        const std::unique_ptr<ModelContext> context(app.bootstrap->container()->makeContext());
        bool restored = false;
        for (const auto& calendar : context->fetch<Calendar>()) {
            if (calendar->isVisible() && calendar->showEvents()) continue;
            calendar->setIsVisible(true);
            calendar->setShowEvents(true);
            restored = true;
            if (inDemo()) continue;
            const std::string id = calendar->googleID().toStdString();
            if (std::optional<test::FakeGoogleCalendar::Json> entry = calendars.calendar(id)) {
                (*entry)["selected"] = true;
                (*entry)["hidden"] = false;
                calendars.addCalendar(id, *entry);
            }
        }
        if (!restored) return;
        context->save();
        center().post(QStringLiteral("app.quillet.orvu.calendarDidMutate"));
        settle();
    }
    // The copies a walked Event blocking made go again (in the store and,
    // signed in, at Google), so the next blocking has events to copy.
    void removeBlocks() {
        if (!app.bootstrap || app.bootstrap->state() != AppBootstrap::State::ready) return;
        const std::unique_ptr<ModelContext> context(app.bootstrap->container()->makeContext());
        const auto blocks =
            context->fetch<Event>(FetchDescriptor{Predicate::field("title") == QStringLiteral("Busy")});
        bool removed = false;
        for (const auto& block : blocks) {
            if (restEvents.contains(block->id())) continue;
            if (!inDemo()) {
                const std::string calendar = block->calendarID().toStdString();
                const std::string id = block->googleEventID().toStdString();
                if (std::optional<test::FakeGoogleCalendar::Json> atGoogle = calendars.event(calendar, id)) {
                    (*atGoogle)["status"] = "cancelled";
                    calendars.putEvent(calendar, *atGoogle);
                }
            }
            context->remove(block);
            removed = true;
        }
        if (!removed) return;
        context->save();
        center().post(QStringLiteral("app.quillet.orvu.calendarDidMutate"));
        settle();
    }
    MainWindowModel& model() const { return window().model(); }
    AppMainMenu& menu() const { return *window().mainMenu(); }

    std::vector<std::shared_ptr<TaskItem>> storedTasks() const {
        ModelContext reader(app.bootstrap->container());
        return reader.fetch<TaskItem>();
    }

    // No data operation, sync or write to Google runs (signed in, the ones
    // the walk started end first), and the window has read the calendars
    // the store holds: a command acts on a window no earlier change is still
    // reaching (a sync's answer, a calendar list being read anew).
    bool quiet() {
        return test::spinUntil([this] {
            const auto repository = app.startup ? app.startup->repository() : nullptr;
            const auto* calendarsRead = scene ? window().findChild<CalendarSnapshotRefresh*>() : nullptr;
            return !maintenance->isBusy() && !(app.syncManager && app.syncManager->isSyncing()) &&
                   !(repository && repository->backgroundWritesInFlight() > 0) &&
                   !(calendarsRead && calendarsRead->isRefreshing());
        });
    }

    void settle() {
        ASSERT_TRUE(test::settleEvents());
        // Closing a popover before its follow-up waits 0.3 s on the clock.
        clock->advance(400ms);
        ASSERT_TRUE(test::settleEvents());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A side pane the user sees: shown, not folded away, with room inside the window.
    bool paneOnScreen(const QWidget* pane) const {
        return pane && pane->isVisible() && pane->width() > 0 && pane->height() > 0 &&
               pane->visibleRegion().boundingRect().width() > 0;
    }

    // Whether the window manager has drawn `shown`'s frame, where one runs.
    static bool framed(const QWidget& shown) {
        return !framesWindows() || (shown.windowHandle() && !shown.windowHandle()->frameMargins().isNull());
    }

    // How far a window centred on its opener may lie from the opener's
    // centre: the part of a frame a window manager draws above a window.
    static constexpr int kCentringTolerance = 32;

    // Why the window `opened`, which a command opened over the main window,
    // lies where it should not; none when it lies right: inside the free
    // area of its screen with its frame, and centred on the main window's
    // frame, moved by as little as it takes to fit the screen (a popover
    // lies at what it is about, inside the screen). Waits for the frame and
    // for the place the window manager and the fit give it.
    std::optional<QString> misplaced(QWidget& opened) {
        const bool anchored = opened.windowType() == Qt::Popup || opened.windowType() == Qt::Tool;
        const bool frameless = anchored || opened.windowFlags().testFlag(Qt::FramelessWindowHint);
        const auto fault = [&]() -> std::optional<QString> {
            if (!opened.isVisible()) return std::nullopt;
            if (!frameless && !framed(opened)) return QStringLiteral("got no frame");
            const QRect free = opened.screen()->availableGeometry();
            // The window system's frames: a widget's own copy of its frame
            // lags a frame drawn after its last move.
            const QRect frame = opened.windowHandle()->frameGeometry();
            if (!free.contains(frame))
                return QStringLiteral("frame %1 lies outside the screen's free area %2")
                    .arg(QString::fromStdString(describe(frame)), QString::fromStdString(describe(free)));
            if (anchored) return std::nullopt;
            const QRect opener = window().windowHandle()->frameGeometry();
            QRect centred(QPoint(0, 0), frame.size());
            centred.moveCenter(opener.center());
            centred.moveLeft(std::clamp(centred.left(), free.left(),
                                        std::max(free.left(), free.right() + 1 - centred.width())));
            centred.moveTop(std::clamp(centred.top(), free.top(),
                                       std::max(free.top(), free.bottom() + 1 - centred.height())));
            const QPoint off = frame.topLeft() - centred.topLeft();
            if (std::abs(off.x()) > kCentringTolerance || std::abs(off.y()) > kCentringTolerance)
                return QStringLiteral("frame %1 is not over the main window's %2 (centred: %3)")
                    .arg(QString::fromStdString(describe(frame)), QString::fromStdString(describe(opener)),
                         QString::fromStdString(describe(centred)));
            return std::nullopt;
        };
        std::optional<QString> failure = fault();
        const QDeadlineTimer deadline(test::scaled(3s));
        while (failure && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            failure = fault();
        }
        return failure;
    }

    // The main window is back where it lay at rest once the walk has put
    // it back (restored, shown); a command that moved it for good is the
    // last one walked. It is put back there, so the next command is not
    // blamed.
    void expectMainWindowInItsPlace() {
        if (!window().isVisible() || restPlace.isNull()) return;
        if (test::spinUntil([this] { return window().geometry() == restPlace; }, 1s)) return;
        // A window that had to grow (for a bigger text) keeps the size it took,
        // moved by no more than it grew to stay inside its screen.
        const QRect now = window().geometry();
        const QSize growth = now.size() - restPlace.size();
        const QPoint moved = now.topLeft() - restPlace.topLeft();
        if (growth.width() >= 0 && growth.height() >= 0 && std::abs(moved.x()) <= growth.width() &&
            std::abs(moved.y()) <= growth.height()) {
            restPlace = now;
            return;
        }
        ADD_FAILURE() << lastCommand.toStdString() << ": the main window, put back at rest, lies at "
                      << describe(now) << ", not where it was (" << describe(restPlace) << ")";
        window().setGeometry(restPlace);
        test::spinUntil([this] { return window().geometry() == restPlace; }, 2s);
    }

    // Every window but the main one goes: popovers, menus, sheets, dialogs.
    void closeOthers() {
        for (int round = 0; round < 5; ++round) {
            bool closed = false;
            while (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
                closed = true;
            }
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible() || (scene && top == scene->window())) continue;
                if (auto* dialog = qobject_cast<QDialog*>(top))
                    dialog->reject();
                else
                    top->close();
                closed = true;
            }
            if (!closed) return;
            QApplication::processEvents();
        }
    }

    // The window at rest: what a command changed is put back, as far as a
    // later command depends on it; the store keeps what was done to it.
    void toRest() {
        quiet();
        closeOthers();
        restoreCheckIn();
        restoreCalendars();
        removeBlocks();
        if (timer->clock().block || !PomodoroDisplayState::of(timer->clock(), clock->now()).asReady())
            timer->stop();
        timer->setPrompt(std::nullopt);
        model().setEditorItem(std::nullopt);
        model().setBlockSheetItem(std::nullopt);
        model().setPendingOp(PendingOp::None{});
        model().setShowGoToDate(false);
        model().setIsFocusSelectionMode(false);
        model().setShowAvailabilitySheet(false);
        model().setNewCalendarAccount(std::nullopt);
        model().setShowICSImporter(false);
        model().setActionErrorMessage(std::nullopt);
        model().setViewMode(CalendarViewMode::week);
        model().setSelectedDate(demo::demoAnchor());
        model().setSidebarMode(LeftSidebarMode::calendars);
        model().setShowsLeftSidebar(true);
        model().setShowRightSidebar(true);
        model().setRightSidebar(RightSidebarState::initial());
        for (const QString& key : defaults->snapshot().keys())
            if (!rest.contains(key)) defaults->remove(key);
        for (auto it = rest.cbegin(); it != rest.cend(); ++it)
            if (defaults->object(it.key()) != it.value()) defaults->set(it.key(), it.value());
        window().showNormal();
        window().show();
        // Back on the screen (a minimized window comes back once the window
        // manager maps it again): a user reaches its menus only then.
        test::spinUntil([this] {
            return window().windowHandle() && window().windowHandle()->isExposed() &&
                   window().windowState() == Qt::WindowNoState;
        });
        QApplication::setActiveWindow(&window());
        window().activateWindow();
        // The window system's focus is the window's (a window closed or
        // mapped before may have taken it, and its word comes later): a
        // field a command opens keeps the keys it is given.
        test::spinUntil([this] { return QGuiApplication::focusWindow() == window().windowHandle(); });
        settle();
        expectMainWindowInItsPlace();
        if (WeekView* week = window().contentHost()->weekView()) week->setFocus();
        settle();
    }

    // What the window shows and keeps, one fact a line; the requests Google
    // and the links the desktop received since the command began.
    Snapshot snapshot() {
        Snapshot shot;
        QStringList& lines = shot.lines;
        const MainWindowModel& m = model();
        const RightSidebarState& right = m.rightSidebar();
        lines << QStringLiteral("view %1 on %2").arg(int(m.viewMode())).arg(m.selectedDate().iso8601());
        lines << QStringLiteral("month scrolled to %1")
                     .arg(m.monthScrollDate() ? m.monthScrollDate()->iso8601() : QString());
        lines << QStringLiteral("today flash %1").arg(m.todayFlashToken().toString());
        lines
            << QStringLiteral("left sidebar %1 mode %2").arg(m.showsLeftSidebar()).arg(int(m.sidebarMode()));
        lines << QStringLiteral("right sidebar %1").arg(m.showRightSidebar());
        lines << QStringLiteral("right pane %1 %2")
                     .arg(int(right.content.kind()))
                     .arg(right.content.item() ? inspectedItemID(*right.content.item()) : QString());
        lines << QStringLiteral("shortcuts %1").arg(right.isShortcutsExpanded);
        shot.leftAsked = m.showsLeftSidebar();
        shot.rightAsked = m.showRightSidebar();
        shot.leftShown = paneOnScreen(window().splitView()->sidebarPane());
        shot.rightShown = paneOnScreen(window().splitView()->widget(2));
        lines << QStringLiteral("left pane on screen %1").arg(shot.leftShown);
        lines << QStringLiteral("right pane on screen %1").arg(shot.rightShown);
        lines << QStringLiteral("editor %1").arg(m.editorItem().has_value());
        lines << QStringLiteral("block sheet %1").arg(m.blockSheetItem().has_value());
        lines << QStringLiteral("question %1").arg(int(kindOf(m.pendingOp())));
        lines << QStringLiteral("go to date %1").arg(m.showGoToDate());
        lines << QStringLiteral("focus planning %1").arg(m.isFocusSelectionMode());
        lines << QStringLiteral("availability %1").arg(m.showAvailabilitySheet());
        lines << QStringLiteral("new calendar %1").arg(m.newCalendarAccount().value_or(QStringLiteral("-")));
        lines << QStringLiteral("ics importer %1").arg(m.showICSImporter());
        lines << QStringLiteral("error %1").arg(m.actionErrorMessage().value_or(QString()));
        const QVariantMap stored = defaults->snapshot();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            lines << QStringLiteral("default %1 = %2").arg(it.key(), it.value().toString());
        lines << QStringLiteral("text scale %1")
                     .arg(int(window().themeEnvironment().theme().typography.textScale));
        ModelContext reader(app.bootstrap->container());
        for (const auto& event : reader.fetch<Event>())
            shot.events[event->id()] = {event->title(),
                                        {QStringLiteral("title ") + event->title(),
                                         QStringLiteral("time %1-%2")
                                             .arg(event->startDate().secondsSinceReferenceDate(), 0, 'f', 0)
                                             .arg(event->endDate().secondsSinceReferenceDate(), 0, 'f', 0),
                                         QStringLiteral("calendar ") + event->calendarID(),
                                         QStringLiteral("colour ") + event->colorID().value_or(QString()),
                                         QStringLiteral("type ") + event->eventType().value_or(QString())}};
        for (const auto& calendar : reader.fetch<Calendar>())
            lines << QStringLiteral("calendar %1 shown %2%3 colour %4")
                         .arg(calendar->name())
                         .arg(calendar->isVisible())
                         .arg(calendar->showEvents())
                         .arg(calendar->colorHex());
        for (const auto& task : reader.fetch<TaskItem>())
            shot.tasks[task->id()] = {task->title(),
                                      {QStringLiteral("title ") + task->title(),
                                       QStringLiteral("done %1").arg(task->isCompleted())}};
        // Each step registered, undone or redone makes new lines, of the same name or not.
        if (const auto& repository = m.repository()) {
            lines << QStringLiteral("undo %1 #%2")
                         .arg(repository->undoManager().undoActionName())
                         .arg(undoChanges);
            lines << QStringLiteral("redo %1 #%2")
                         .arg(repository->undoManager().redoActionName())
                         .arg(undoChanges);
        }
        // Menus come and go with the walk itself; what a command opens is a window, sheet or popover.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || qobject_cast<QMenu*>(top) || top == &window()) continue;
            if (top->windowType() == Qt::ToolTip) continue;
            shot.windows << top;
            lines << QStringLiteral("window ") + QString::fromLatin1(top->metaObject()->className()) + u':' +
                         top->objectName();
            if (auto* box = qobject_cast<QMessageBox*>(top))
                lines << QStringLiteral("message ") + box->text();
        }
        lines << QStringLiteral("main window state %1").arg(int(window().windowState()));
        lines << QStringLiteral("main window visible %1").arg(window().isVisible());
        const PomodoroClock& pomodoro = timer->clock();
        lines << QStringLiteral("timer running %1").arg(timer->isRunning());
        lines << QStringLiteral("timer remaining %1").arg(timer->timeRemaining());
        lines << QStringLiteral("timer block %1").arg(pomodoro.block ? pomodoro.block->eventID : QString());
        lines << QStringLiteral("timer prompt %1").arg(timer->prompt().has_value());
        lines << QStringLiteral("timer mode %1").arg(int(timer->mode()));
        const EventClipboard* clipboard = window().clipboard();
        lines << QStringLiteral("event clipboard %1 cut %2")
                     .arg(clipboard && clipboard->copiedEvent()
                              ? clipboard->copiedEvent()->sourceEventID.value_or(QStringLiteral("?"))
                              : QString())
                     .arg(clipboard && clipboard->isCut());
        lines << QStringLiteral("text clipboard ") + QGuiApplication::clipboard()->text();
        const QWidget* focus = QApplication::focusWidget();
        lines << QStringLiteral("focus ") + (focus ? QString::fromLatin1(focus->metaObject()->className()) +
                                                         u':' + focus->objectName()
                                                   : QString());
        const auto* field = qobject_cast<const QLineEdit*>(focus);
        lines << QStringLiteral("text field %1 selected %2")
                     .arg(field ? field->text() : QString(), field ? field->selectedText() : QString());
        for (qsizetype i = linkMark; i < links.opened.size(); ++i)
            lines << QStringLiteral("link ") + links.opened[i].toString();
        lines << QStringLiteral("quit asked %1").arg(quit.asked);
        const std::vector<test::RecordedRequest> requests = auth.google.server().requests();
        for (std::size_t i = requestMark; i < requests.size(); ++i)
            lines << QStringLiteral("google %1 %2")
                         .arg(QString::fromStdString(requests[i].method),
                              QString::fromStdString(requests[i].path));
        return shot;
    }

    // --- What the commands need before they can act ------------------------

    // An event of the week in view, selected as a click on its tile selects
    // it: the check-in, or in the demo one of the demo's own events (what a
    // user of the demo clicks).
    void selectEvent(bool checkIn = true) {
        WeekView* week = window().contentHost()->weekView();
        ASSERT_NE(week, nullptr);
        // The check-in, or while a step has deleted it, another event the store holds.
        ASSERT_TRUE(test::spinUntil([&] { return plainTile(*week, checkIn) != nullptr; }));
        const GridElement* tile = plainTile(*week, checkIn);
        ASSERT_NE(tile, nullptr);
        clickOnce(*week->timedGrid(), tile->frame.center());
        settle();
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QApplication::setActiveWindow(&window());
        week->timedGrid()->setFocus();
        settle();
    }

    // A still left click at `at` of `view`, a click of its own as a user's
    // separate clicks are: later than the walk's last one by more than the
    // double-click interval (a grid counts clicks by their times, and one
    // selecting the event a moment after the last must not open it).
    void clickOnce(QWidget& view, QPointF at) {
        clickTime += quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1;
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            event.setTimestamp(clickTime);
            QApplication::sendEvent(&view, &event);
        }
    }

    // Whether the store holds an event of that id, for the menus' places.
    std::function<bool(const QString&)> storedEventTest() const {
        return [this](const QString& id) { return storedEvent(id); };
    }

    // The side pane asked for as a user does where it does not show: the
    // other one closed, then its own toggled on.
    void askForPane(bool left) {
        const auto shown = [this, left] {
            return paneOnScreen(left ? window().splitView()->sidebarPane() : window().splitView()->widget(2));
        };
        if (shown()) return;
        if (left) {
            model().setShowRightSidebar(false);
            model().setShowsLeftSidebar(false);
            settle();
            model().setShowsLeftSidebar(true);
        } else {
            model().setShowsLeftSidebar(false);
            model().setShowRightSidebar(false);
            settle();
            model().setShowRightSidebar(true);
        }
        settle();
        EXPECT_TRUE(test::spinUntil(shown, 2s))
            << (left ? "the calendar list" : "the right sidebar") << " does not show when asked for";
    }

    // The event the walk's commands act on: the check-in where Google gave
    // it, a demo event in the demo.
    bool walksCheckIn() const { return !inDemo(); }

    bool storedEvent(const QString& id) const {
        ModelContext reader(app.bootstrap->container());
        return !reader.fetch<Event>(FetchDescriptor{Predicate::field("id") == id}).empty();
    }

    // A timed tile of an event the user may change (no guests, no repeats,
    // not a travel block), in the part of the grid in view.
    const GridElement* plainTile(WeekView& week, bool checkIn = true) const {
        const auto* data = window().contentHost()->data().get();
        const GridElement* found = nullptr;
        for (const GridElement& element : week.timedGrid()->scene().elements) {
            if (element.kind != GridElementKind::timedTile) continue;
            if (!week.timedGrid()->rect().contains(element.frame.center().toPoint())) continue;
            if (!storedEvent(element.id)) continue;
            if (element.id.endsWith(QLatin1String(kCheckInID))) {
                if (checkIn) return &element;
                continue;
            }
            if (!week.timedGrid()->data().editableEventIDs.contains(element.id)) continue;
            for (const CalendarRenderEvent& event : data->events)
                if (!found && event.id == element.id && plainEvent(event)) found = &element;
        }
        return found;
    }

    // The menu item `id`, chosen as a user does: its menu opened (so it is
    // up to date), it is clicked, if it can be; the walk goes on once what it
    // started is done. (A disabled one leaves the command that needs it
    // disabled, which the walk reports.)
    void run(const QString& id) {
        QAction* action = menu().action(id);
        ASSERT_NE(action, nullptr) << id.toStdString();
        menu().validate(qobject_cast<QMenu*>(action->parent()));
        action->trigger();
        settle();
        quiet();
    }

    // The arrangements, by command: what must hold before it can act.
    std::map<QString, std::function<void()>> arrangements() {
        const auto selected = [this] { selectEvent(walksCheckIn()); };
        const auto copied = [this] {
            selectEvent(walksCheckIn());
            run(QStringLiteral("copy"));
        };
        const auto running = [this] {
            timer->start();
            settle();
        };
        const auto undoable = [this] {
            selectEvent(false);
            run(QStringLiteral("deleteSelectedEvent"));
        };
        return {
            {QStringLiteral("cut"), selected},
            {QStringLiteral("copy"), selected},
            {QStringLiteral("delete"), selected},
            {QStringLiteral("openSelectedEvent"), selected},
            {QStringLiteral("deleteSelectedEvent"), selected},
            {QStringLiteral("paste"), copied},
            {QStringLiteral("undo"), undoable},
            {QStringLiteral("redo"),
             [this, undoable] {
                 undoable();
                 run(QStringLiteral("undo"));
             }},
            {QStringLiteral("addFiveMinutes"), running},
            {QStringLiteral("endSession"), running},
            {QStringLiteral("today"),
             [this] { model().setSelectedDate(demo::demoAnchor().addingSeconds(20 * 86400)); }},
            // A view's own item acts from another view.
            {QStringLiteral("weekView"), [this] { model().setViewMode(CalendarViewMode::day); }},
            {QStringLiteral("sevenDays"), [this] { defaults->set(QStringLiteral("weekViewDays"), 5); }},
            {QStringLiteral("defaultTextSize"),
             [this] {
                 if (!GetParam().biggerText) run(QStringLiteral("biggerText"));
             }},
            // A pane's toggle hides the pane shown (on a small screen one shows at a time).
            {QStringLiteral("toggleLeftSidebar"), [this] { askForPane(true); }},
            {QStringLiteral("toggleRightSidebar"), [this] { askForPane(false); }},
            {QStringLiteral("bringAllToFront"), [this] { window().hide(); }},
            {QStringLiteral("mainWindow"), [this] { window().hide(); }},
            {QStringLiteral("selectAll"),
             [this] {
                 // Select All works in a text field: the search's.
                 run(QStringLiteral("findEvents"));
                 if (QWidget* focus = QApplication::focusWidget())
                     QTest::keyClicks(focus, QStringLiteral("Team"));
                 settle();
             }},
        };
    }

    // A command that acts outside the process: the test does not start it.
    static const QSet<QString>& external() {
        // Window > Desktop Widgets… starts the widgets program (the launcher
        // and the item are DesktopWidgetsLauncherTest's and MainWindowSceneTest's).
        static const QSet<QString> ids{QStringLiteral("desktopWidgets")};
        return ids;
    }

    // A calendar file as another program writes it: one event on the demo day.
    QString icsFile() const {
        const QString path = folder.filePath(QStringLiteral("walk.ics"));
        QFile file(path);
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.write(
                "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvu tests//Walk//EN\r\n"
                "BEGIN:VEVENT\r\nUID:walk-imported@example.com\r\nDTSTAMP:20270301T080000Z\r\n"
                "SUMMARY:Walk imported\r\nDTSTART;TZID=Europe/Warsaw:20270401T180000\r\n"
                "DTEND;TZID=Europe/Warsaw:20270401T190000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        return path;
    }

    // Chooses `path` in the open file picker as a user does: its name typed
    // in the picker's name field, then Open.
    void chooseInFilePicker(const QString& path) {
        settle();
        QFileDialog* picker = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible())
                picker = dialog;
        ASSERT_NE(picker, nullptr) << "no file picker is open";
        auto* name = picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = picker->findChild<QDialogButtonBox*>();
        QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        ASSERT_TRUE(name && open);
        name->clear();
        QTest::keyClicks(name, path);
        ASSERT_TRUE(test::spinUntil([open] { return open->isEnabled(); }, 5s))
            << "the picker's Open stays off";
        QTest::mouseClick(open, Qt::LeftButton);
        settle();
    }

    // --- The walk ------------------------------------------------------------

    const Expected* expected(const QString& name) const;
    // The walks: the menu bar's items, the toolbar's and the date header's
    // buttons, each side pane's toggles, the context menus' items (by the
    // pointer, or by the keys).
    void walkMenuBar();
    void walkToolbar();
    void walkPaneToggles();
    void walkContextMenus(bool byKeys);

    // A check that did not hold fails the walk.
    static void verdict(const QString& name, const std::optional<QString>& failure) {
        if (failure) ADD_FAILURE() << name.toStdString() << ": " << failure->toStdString();
    }

    // One command: enabled, it must have the effect its row names; disabled,
    // say why (the reason its row names, if any). A choice that is already
    // the current one (a checked item of a group) has nothing left to change.
    // The row is found by `name`; the route walked (`route`: the keys) is
    // named beside it in what the walk reports.
    void walk(const QString& name, bool enabled, bool isCurrentChoice, const QString& reason,
              const std::function<void()>& trigger, const std::function<void()>& prepare = {}) {
        const Expected* row = expected(name);
        const QString shown = route.isEmpty() ? name : name + QStringLiteral(" (") + route + u')';
        if (row) reached.insert(row);
        if (!enabled) {
            disabled << shown + QStringLiteral(": ") + reason;
            if (reason.isEmpty()) {
                verdict(shown, QStringLiteral("is disabled and says not why"));
            } else if (!row) {
                verdict(shown, QStringLiteral("is disabled (%1) and no row of kEffects says so").arg(reason));
            } else if (row->disabledWith) {
                verdict(shown,
                        wholeMatch(row->disabledWith, reason)
                            ? std::nullopt
                            : std::optional<QString>(QStringLiteral("says \"%1\", not \"%2\"")
                                                         .arg(reason, QString::fromUtf8(row->disabledWith))));
            } else {
                verdict(shown, QStringLiteral("must act, and is disabled: ") + reason);
            }
            return;
        }
        if (isCurrentChoice) {
            current << shown;
            return;
        }
        if (!row) {
            ADD_FAILURE() << shown.toStdString() << " acts, and no row of kEffects says what it must do";
        } else if (row->disabledWith) {
            verdict(shown, QStringLiteral("must be disabled (\"%1\"), and is enabled")
                               .arg(QString::fromUtf8(row->disabledWith)));
            return;
        }
        if (prepare) {
            prepare();
            settle();
        }
        quiet();
        lastCommand = shown;
        QElapsedTimer took;
        took.start();
        requestMark = auth.google.server().requests().size();
        linkMark = links.opened.size();
        const Snapshot before = snapshot();
        trigger();
        settle();
        // What a command does after the store or Google answers comes a moment later.
        QStringList changed;
        Snapshot after;
        const auto check = [&]() -> std::optional<QString> {
            after = snapshot();
            changed = changes(before, after);
            if (changed.isEmpty()) return QStringLiteral("changed nothing");
            if (row)
                if (const auto missing = unmatched(row->changes, changed))
                    return QStringLiteral("changed no line that matches \"%1\"").arg(*missing);
            // Nothing reaches Google from the demo; no command shows an error it was not asked for.
            for (const QString& line : changed) {
                if (inDemo() && line.startsWith(QStringLiteral("google ")))
                    return QStringLiteral("reached Google: ") + line;
                const bool error = (line.startsWith(QStringLiteral("error ")) && line.size() > 6) ||
                                   line.startsWith(QStringLiteral("message "));
                const auto asked = [&line](const QString& pattern) {
                    return QRegularExpression(pattern).match(line).hasMatch();
                };
                if (error && !(row && std::any_of(row->changes.begin(), row->changes.end(), asked)))
                    return QStringLiteral("showed an error: ") + line;
            }
            // A pane the command turned on shows (the other may fold for it).
            if (!before.leftAsked && after.leftAsked && !after.leftShown)
                return QStringLiteral("turned the calendar list on, and it does not show");
            if (!before.rightAsked && after.rightAsked && !after.rightShown)
                return QStringLiteral("turned the right sidebar on, and it does not show");
            return std::nullopt;
        };
        std::optional<QString> failure = check();
        // Looked at again as events arrive (a reply from Google, a store's answer).
        const QDeadlineTimer deadline(test::scaled(5s));
        while (failure && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            failure = check();
        }
        acted << shown + QStringLiteral(" (%1 ms) -> ").arg(took.elapsed()) +
                     changed.join(QStringLiteral("; "));
        verdict(shown, failure);
        // Each window it opened lies over the main window, inside the screen.
        for (const QPointer<QWidget>& opened : after.windows) {
            if (!opened || before.windows.contains(opened)) continue;
            if (const auto misplacement = misplaced(*opened))
                verdict(shown,
                        QStringLiteral("opened %1 whose %2")
                            .arg(QString::fromLatin1(opened->metaObject()->className()), *misplacement));
        }
    }
    void walk(const QString& name, QAction* action, const std::function<void()>& trigger,
              const std::function<void()>& prepare = {}) {
        ASSERT_NE(action, nullptr) << name.toStdString();
        // A tooltip of its own (not the title Qt shows without one), else the status tip.
        const QString tip = action->toolTip();
        const bool ownTip = tip != action->iconText() && tip != QString(action->text()).remove(u'&');
        const bool current = (action->isCheckable() && action->isChecked() && action->actionGroup()) ||
                             action->text().startsWith(QStringLiteral("\u2713 "));
        walk(name, action->isEnabled(), current,
             !action->statusTip().isEmpty() ? action->statusTip()
             : ownTip                       ? tip
                                            : QString(),
             trigger, prepare);
    }
    void report() const {
        std::cout << GetParam().name << "\nacted:\n  " << acted.join(QStringLiteral("\n  ")).toStdString()
                  << "\ndisabled:\n  " << disabled.join(QStringLiteral("\n  ")).toStdString()
                  << "\ncurrent choices:\n  " << current.join(QStringLiteral("\n  ")).toStdString()
                  << std::endl;
    }

    // Declared first, gone last: the fakes outlive whatever talks to them.
    QTemporaryDir folder;
    test::GoogleAuthHarness auth;
    test::FakeGoogleCalendar calendars{auth.google};
    test::FakeGoogleTasks googleTasks{auth.google};
    std::shared_ptr<ManualClock> clock = auth.clock;
    std::shared_ptr<UserDefaults> defaults = auth.defaults;
    std::shared_ptr<AuthenticationService> authentication;
    test::AppComposition app;
    std::unique_ptr<DataMaintenanceController> maintenance;
    std::function<void()> refreshMaintenance;
    std::unique_ptr<SettingsScene> settings;
    std::unique_ptr<AppDelegate> delegate;
    FocusSessionLog log{defaults, clock};
    std::unique_ptr<PomodoroService> timer;
    std::unique_ptr<ApplicationContext> context;
    // The onboarding's services, for the user who signs in first.
    ProductAnalytics analytics{defaults};
    Diagnostics diagnostics{std::make_shared<test::FakeCrashReporterClient>(), defaults,
                            Diagnostics::Settings{}};
    ConsentWriters consents{defaults, diagnostics, {}};
    OnboardingServices onboarding{&analytics, &diagnostics, &consents};
    std::unique_ptr<MainWindowScene> scene;
    // Where the main window lies at rest (its client area), and the command
    // walked last.
    QRect restPlace;
    QString lastCommand;
    // The events the store holds at rest.
    QSet<QString> restEvents;
    LinkCatcher links;
    QuitProbe quit;
    QObject quitLifetime;
    QVariantMap rest;
    int undoChanges = 0;
    std::size_t requestMark = 0;
    qsizetype linkMark = 0;
    QStringList acted;
    QStringList disabled;
    QStringList current;
    // When the walk's last click was, on the clicks' own clock.
    quint64 clickTime = 0;
    // The route the commands are walked by now (empty: the pointer's).
    QString route;
    // The rows of kEffects some walked command was found by.
    std::set<const Expected*> reached;
};

// --- What each command must do ----------------------------------------------

// Lines a command changes (Snapshot): in the store, at Google, on screen.
#define EDITOR "^editor 1$", "^window orvu::EventEditorSheet:eventEditorSheet$"
#define CREATED "^event added ", "^undo Create Event #"
#define DELETED "^event removed ", "^undo Delete Event #"
#define RECOLOURED "^event changed [^:]+: colour", "^undo Edit Event #"
#define SENT_CREATE "^google POST /calendar/v3/calendars/[^/]+/events$"
#define SENT_PATCH "^google PATCH /calendar/v3/calendars/[^/]+/events/[^/]+$"
#define SENT_DELETE "^google DELETE /calendar/v3/calendars/[^/]+/events/[^/]+$"
#define SYNCED "^google GET /calendar/v3/users/me/calendarList$"
#define POPOVER "^window orvu::PopoverHost:popover$"

// Why the demo refuses what only Google can do.
const char* const kDemoRefusal = "Data operations are not available in demo mode.";

const Expected kEffects[] = {
    // The menu bar.
    {inBoth, "File > New Event", {EDITOR}},
    {inBoth, "File > New Calendar…", {"^new calendar .+@.+", "^window orvu::NewCalendarSheet:"}},
    // The file picker, and for the file chosen in it the sheet that asks where its events go.
    {inBoth, "File > Import .ics File…", {"^window orvu::ICSImportDestinationSheet:"}},
    {inBoth, "File > Share Availability…", {"^availability 1$"}},
    // Without a tray icon the window's close quits, as Quit does: the quit guard is asked.
    {inBoth, "File > (Close|Quit Orvu)", {"^quit asked [1-9]"}},
    // Undo and Redo of the arrangement's deletion: the event comes back, and goes again.
    {inDemo, "Edit > Undo", {"^event added ", "^redo Delete Event #"}},
    {whenSignedIn, "Edit > Undo", {"^event added ", "^redo Delete Event #", SENT_CREATE}},
    {inDemo, "Edit > Redo", {DELETED}},
    {whenSignedIn, "Edit > Redo", {DELETED, SENT_DELETE}},
    {inBoth, "(Edit|.* event) > Cut", {"^event clipboard .+ cut 1$"}},
    {inBoth, "(Edit|.* event) > Copy", {"^event clipboard .+ cut 0$"}},
    {inDemo, "(Edit > Paste|.* event > Duplicate|week empty hour > Paste event)", {CREATED}},
    {whenSignedIn,
     "(Edit > Paste|.* event > Duplicate|week empty hour > Paste event)",
     {CREATED, SENT_CREATE}},
    {inDemo, "(Edit > Delete|Event > Delete Selected Event|.* event > Delete)", {DELETED}},
    {whenSignedIn, "(Edit > Delete|Event > Delete Selected Event|.* event > Delete)", {DELETED, SENT_DELETE}},
    {inBoth, "Edit > Select All", {"^text field Team selected Team$"}},
    {inBoth, "(Edit > Find Events…|toolbar > Search)", {"^right pane 1 ", "^focus QLineEdit:searchField$"}},
    {inBoth, "Edit > Settings…", {"^window orvu::SettingsWindow:settings$"}},
    {inBoth,
     "(View > Day View|toolbar > Day)",
     {"^view 0 on 2027-04-01T", "^default calendarViewMode = Day$"}},
    {inBoth, "View > Week View", {"^view 1 on 2027-04-01T", "^default calendarViewMode = Week$"}},
    {inBoth,
     "(View > Month View|toolbar > Month)",
     {"^view 2 on 2027-04-01T", "^month scrolled to 2027-03-31T22:00:00Z$",
      "^default calendarViewMode = Month$"}},
    {inBoth, "View > 7 Days View", {"^default weekViewDays = 7$"}},
    {inBoth, "View > 5 Days View", {"^default weekViewDays = 5$"}},
    {inBoth, "View > Working Location", {"^default calendar.showsWorkingLocationRow = false$"}},
    {inBoth, "View > Travel Time", {"^default calendar.showsTravelTimeBlocks = false$"}},
    {inBoth, "View > Declined Events", {"^default showDeclinedEvents = false$"}},
    // One step from the default size, or from two steps bigger (large).
    {inBoth | atDefaultSize,
     "View > Text Size > Bigger",
     {"^default appTextScale = comfortable$", "^text scale 2$"}},
    {inBoth | atBiggerSize,
     "View > Text Size > Bigger",
     {"^default appTextScale = extraLarge$", "^text scale 4$"}},
    {inBoth | atDefaultSize,
     "View > Text Size > Smaller",
     {"^default appTextScale = compact$", "^text scale 0$"}},
    {inBoth | atBiggerSize,
     "View > Text Size > Smaller",
     {"^default appTextScale = comfortable$", "^text scale 2$"}},
    {inBoth, "View > Text Size > Default Size", {"^default appTextScale = standard$", "^text scale 1$"}},
    {inBoth,
     "View > Toggle Left Sidebar",
     {"^left sidebar 0 ", "^default mainWindowShowsLeftSidebar = false$"}},
    {inBoth,
     "(View > Toggle Right Sidebar|toolbar > Toggle right sidebar)",
     {"^right sidebar 0$", "^default mainWindowShowsRightSidebar = false$"}},
    {inBoth,
     "View > Right Sidebar Widgets > Agenda",
     {R"(^default rightSidebar.layout.v1 = .*"isVisible":false,"widget":"agenda")"}},
    {inBoth,
     "View > Right Sidebar Widgets > Tasks",
     {R"(^default rightSidebar.layout.v1 = .*"isVisible":false,"widget":"tasks")"}},
    {inBoth,
     "View > Right Sidebar Widgets > Focus",
     {R"(^default rightSidebar.layout.v1 = .*"isVisible":false,"widget":"pomodoro")"}},
    {inBoth, "View > Inspector Editor", {"^default rightSidebar.inspectorEditor = true$"}},
    {inDemo, "(View > Refresh|toolbar > Refresh|Help > Sync Diagnostics…)", {}, kDemoRefusal},
    {whenSignedIn, "(View > Refresh|toolbar > Refresh)", {SYNCED}},
    {whenSignedIn, "Help > Sync Diagnostics…", {"^window orvu::SyncDiagnosticsView:syncDiagnostics$"}},
    // From a day 20 days on.
    {inBoth, "Go > Today", {"^view 1 on 2027-04-01T"}},
    {inBoth, "toolbar > Today", {"^view 1 on 2027-04-01T", "^today flash "}},
    {inBoth, "Go > Go to Date…", {"^go to date 1$"}},
    {inBoth, "(Go > Previous Date Range|toolbar > Previous)", {"^view 1 on 2027-03-25T"}},
    {inBoth, "(Go > Next Date Range|toolbar > Next)", {"^view 1 on 2027-04-08T"}},
    // The day's next meeting with a video link: the demo's, and the account's own.
    {inDemo, "Event > Join Next Meeting", {"^link https://meet.google.com/.+authuser=wren%40"}},
    {whenSignedIn,
     "Event > Join Next Meeting",
     {"^link https://meet.google.com/wlk-sync-now.*authuser=walker%40"}},
    {inBoth, "Event > Open Selected Event", {EDITOR}},
    {inBoth, "(Focus > Start Focus|task list > Start Now)", {"^timer running 1$"}},
    {inBoth, "Focus > Add 5 Minutes", {"^timer remaining 1800$"}},
    {inBoth, "Focus > End Session", {"^timer running 0$"}},
    {inBoth, "(Focus > Schedule Focus Block…|toolbar > Plan Focus time)", {"^focus planning 1$"}},
    {inBoth, "Focus > Focus Report", {"^window QDialog:"}},
    {inBoth, "Window > Minimize", {"^main window state 1$"}},
    {inBoth, "Window > Zoom", {"^main window state 2$"}},
    // From a hidden window.
    {inBoth, "Window > (Bring All to Front|Orvu)", {"^main window visible 1$"}},
    {inBoth, "Help > About Orvu", {"^window orvu::AboutWindow:about$"}},
    {inBoth, "Help > Keyboard Shortcuts", {"^shortcuts 1$"}},
    // On the signed-in profile's website (the demo's build has none: they are hidden there).
    {whenSignedIn,
     "Help > (Privacy Policy|Terms of Service|Support|Join Discord)",
     {"^link https://orvu\\.example/(privacy|terms|support|community)/$"}},
    // Each side pane's toggles, from the pane closed: it shows.
    {inBoth,
     "pane toggle > (Calendars button|Ctrl\\+Alt\\+S|View > Toggle Left Sidebar) in (Week|Day)",
     {"^left sidebar 1 mode 0$", "^left pane on screen 1$", "^default mainWindowShowsLeftSidebar = true$"}},
    {inBoth,
     "pane toggle > (right sidebar button|Ctrl\\+Alt\\+I|View > Toggle Right Sidebar) in (Week|Day)",
     {"^right sidebar 1$", "^right pane on screen 1$", "^default mainWindowShowsRightSidebar = true$"}},
    // The toolbar and the date header.
    {inBoth,
     "toolbar > Invitations( \\(\\d+\\))?",
     {"^left sidebar 1 mode 1$", "^default mainWindowSidebarMode = invitations$"}},
    {inBoth, "toolbar > New event", {EDITOR}},
    // The context menus: an event's (timed or all-day, in the week or the month).
    {inBoth, ".* event > Edit", {EDITOR, "^text field .+ selected"}},
    {inDemo, ".* event > Event color > .*", {RECOLOURED}},
    {whenSignedIn, ".* event > Event color > .*", {RECOLOURED, SENT_PATCH}},
    {inBoth,
     ".* event > Block on calendar > .*",
     {"^block sheet 1$", "^window orvu::BlockEventSheet:blockEventSheet$"}},
    // To another calendar: Google moves it and gives it back under that calendar's id.
    {inDemo, ".* event > Move to Calendar > .*", {"^event changed [^:]+: calendar$"}},
    {whenSignedIn,
     ".* event > Move to Calendar > .*",
     {"^event added ", "^event removed ", "^google POST /calendar/v3/calendars/[^/]+/events/[^/]+/move$"}},
    // An empty hour's.
    // The week's first free hour in view: at 9:00 on Monday, or on a smaller
    // screen an hour in view that week.
    {inBoth | atScale1, "week empty hour > Create event", {EDITOR, "^view 1 on 2027-03-29T07:00:00Z$"}},
    {inBoth | atScale2,
     "week empty hour > Create event",
     {EDITOR, "^view 1 on 2027-(03-29|03-3[01]|04-0[1-4])T\\d\\d:\\d\\d:00Z$"}},
    // A calendar's in the sidebar.
    {inDemo, "calendar list > Color > .*", {"^calendar .+ colour #"}},
    {whenSignedIn,
     "calendar list > Color > .*",
     {"^calendar .+ colour #", "^google PATCH /calendar/v3/users/me/calendarList/[^/]+$"}},
    {inBoth, "calendar list > Rename", {"^focus QLineEdit:calendarRenameField$"}},
    {inBoth, "calendar list > Make default calendar", {"^default defaultCalendarID = .+"}},
    {inBoth, "calendar list > Show only this calendar", {"^calendar .+ shown 10 "}},
    {inDemo, "calendar list > Event blocking > .*", {"^event added Busy$"}},
    {whenSignedIn, "calendar list > Event blocking > .*", {"^event added Busy$", SENT_CREATE}},
    // A made-up calendar has no settings page at Google.
    {inDemo, "calendar list > Google Calendar settings", {}, "(?i).*demo.*"},
    {whenSignedIn,
     "calendar list > Google Calendar settings",
     {"^link https://calendar.google.com/calendar/r/settings/calendar/.+"}},
    {inBoth,
     "calendar list > Delete Calendar…",
     {"^window QMessageBox:deleteCalendarConfirmation$", "^message Delete “.+”\\?$"}},
    {inBoth, "calendar list > Remove from list", {"^calendar .+ shown 01 "}},
    // A task's in the right sidebar.
    {inBoth, "task list > Schedule…", {POPOVER, "^focus orvu::FocusSchedulePopover:"}},
    {inDemo, "task list > Mark Done", {"^task changed [^:]+: done$"}},
    {whenSignedIn,
     "task list > Mark Done",
     {"^task changed [^:]+: done$", "^google PATCH /tasks/v1/lists/[^/]+/tasks/[^/]+$"}},
    {inBoth, "task list > Edit", {"^right pane 2 task:"}},
    {inBoth, "task list > Set time…", {POPOVER, "^focus QTimeEdit:taskTimeStart$"}},
    // A made-up task has no page at Google.
    {inDemo, "task list > Open in Google Tasks", {}, "(?i).*demo.*"},
    {whenSignedIn, "task list > Open in Google Tasks", {"^link https://tasks.google.com/task/walk-task-"}},
    {inBoth,
     "task list > Delete task",
     {"^window QMessageBox:deleteTaskConfirmation$", "^message Delete this task\\?$"}},
    // A widget's, the first one's.
    {inBoth, "sidebar widget > Move Up", {}, "This widget is already at the top."},
    {inBoth,
     "sidebar widget > Move Down",
     {R"(^default rightSidebar.layout.v1 = \[\{[^}]*"widget":"tasks"\})", "^undo Move Widget #"}},
    {inBoth,
     "sidebar widget > Hide Widget",
     {R"(^default rightSidebar.layout.v1 = .*"isVisible":false,"widget":"agenda")", "^undo Hide Widget #"}},
};

// The items a context menu must offer, by place.
struct MenuItems {
    unsigned runs;
    const char* place;
    QStringList items;
};
const MenuItems kMenuItems[] = {
    // A plain timed event of the user's (in the demo, one of the demo's own).
    {inBoth, "week event", {"Edit", "Cut", "Copy", "Duplicate", "Delete"}},
};

const Expected* MainWindowCommandWalk::expected(const QString& name) const {
    for (const Expected& row : kEffects)
        if (holdsIn(row.runs, GetParam()) && wholeMatch(row.command, name)) return &row;
    return nullptr;
}

const QString kCheck = QStringLiteral("\u2713 ");

// The items of a menu and of its submenus, each with the path of titles
// that reaches it; the menu is validated as showing it does.
void collect(QMenu* menu, const QString& path, std::vector<std::pair<QString, QAction*>>& into) {
    Q_EMIT menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || action->property(kMenuHeadingProperty).toBool())
            continue;
        // The current choice of a list (the event's colour) carries a check mark in its title.
        const QString name =
            path + QStringLiteral(" > ") + QString(action->text()).remove(u'&').remove(kCheck);
        if (QMenu* sub = action->menu()) {
            collect(sub, name, into);
            continue;
        }
        into.emplace_back(name, action);
    }
}

void MainWindowCommandWalk::walkMenuBar() {
    const auto arrange = arrangements();
    // The items as the menu bar holds them, named by id.
    std::vector<std::pair<QString, QString>> items;  // id, path
    for (QAction* top : window().menuBar()->actions()) {
        if (!top->menu()) continue;
        std::vector<std::pair<QString, QAction*>> found;
        collect(top->menu(), QString(top->text()).remove(u'&'), found);
        for (const auto& [path, action] : found) {
            ASSERT_FALSE(action->objectName().isEmpty()) << path.toStdString() << " has no id";
            // One ellipsis: the typographic one.
            EXPECT_FALSE(action->text().contains(QStringLiteral("..."))) << path.toStdString();
            items.emplace_back(action->objectName(), path);
        }
    }
    ASSERT_GT(items.size(), 40u);
    QSet<QString> ids;
    for (const auto& item : items) ids.insert(item.first);
    for (const auto& [id, step] : arrange)
        EXPECT_TRUE(ids.contains(id)) << "no menu item " << id.toStdString();

    for (const auto& [id, path] : items) {
        if (external().contains(id)) continue;
        toRest();
        if (const auto found = arrange.find(id); found != arrange.end()) found->second();
        settle();
        // The item as the menu offers it after the arrangement (the widgets'
        // submenu is made anew each time it opens).
        QMenu* holder = nullptr;
        for (QAction* top : window().menuBar()->actions())
            if (top->menu()) {
                std::vector<std::pair<QString, QAction*>> found;
                collect(top->menu(), QString(top->text()).remove(u'&'), found);
                for (const auto& [p, a] : found)
                    if (a->objectName() == id) holder = qobject_cast<QMenu*>(a->parent());
            }
        ASSERT_NE(holder, nullptr) << id.toStdString();
        QAction* action = nullptr;
        for (QAction* candidate : holder->actions())
            if (candidate->objectName() == id) action = candidate;
        walk(path, action, [this, action, id = id] {
            action->trigger();
            // The file picker's file: a calendar file of one event.
            if (id == u"importICS") chooseInFilePicker(icsFile());
        });
    }
}

// Ctrl++ and Ctrl+Alt+0 act on the window's text with no menu opened since
// the last change: the keys find their items up to date.
TEST_P(MainWindowCommandWalk, TheTextSizeKeysChangeTheWindowsTextAndDefaultSizeResetsIt) {
    toRest();
    const auto scale = [this] { return window().themeEnvironment().theme().typography.textScale; };
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window(), key, modifiers);
        settle();
    };
    ASSERT_EQ(scale(), GetParam().biggerText ? AppTextScale::large : AppTextScale::standard);
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier);
    const QString twoUp = GetParam().biggerText ? QStringLiteral("huge") : QStringLiteral("large");
    EXPECT_EQ(defaults->string(QStringLiteral("appTextScale")), twoUp);
    EXPECT_EQ(scale(), GetParam().biggerText ? AppTextScale::huge : AppTextScale::large);
    press(Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(defaults->string(QStringLiteral("appTextScale")), QStringLiteral("standard"));
    EXPECT_EQ(scale(), AppTextScale::standard) << "Default Size puts the window's text back";
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(scale(), AppTextScale::compact);
    press(Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(scale(), AppTextScale::standard);
}

// The edit items and the selected-event items are enabled only where they
// can act: with nothing selected they say why; with an event selected they
// act on it (Ctrl+C too); in a text field they act on its text.
TEST_P(MainWindowCommandWalk, TheEditItemsAreEnabledOnlyWhereTheyCanAct) {
    const QStringList ids{QStringLiteral("cut"),
                          QStringLiteral("copy"),
                          QStringLiteral("paste"),
                          QStringLiteral("delete"),
                          QStringLiteral("selectAll"),
                          QStringLiteral("openSelectedEvent"),
                          QStringLiteral("deleteSelectedEvent")};
    const auto enabled = [this, &ids] {
        menu().validate(menu().menu(QStringLiteral("edit")));
        menu().validate(menu().menu(QStringLiteral("event")));
        QStringList on;
        for (const QString& id : ids)
            if (menu().action(id)->isEnabled()) on << id;
        return on;
    };
    toRest();
    EXPECT_EQ(enabled(), QStringList{}) << "nothing selected, nothing copied";
    for (const QString& id : ids) EXPECT_FALSE(menu().action(id)->toolTip().isEmpty()) << id.toStdString();

    selectEvent();
    EXPECT_EQ(enabled(),
              (QStringList{QStringLiteral("cut"), QStringLiteral("copy"), QStringLiteral("delete"),
                           QStringLiteral("openSelectedEvent"), QStringLiteral("deleteSelectedEvent")}));
    // Ctrl+C on the grid copies the selected event.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    settle();
    ASSERT_TRUE(window().clipboard()->hasCopiedEvent());
    EXPECT_TRUE(enabled().contains(QStringLiteral("paste")));

    // In the search field: its text.
    toRest();
    menu().action(QStringLiteral("findEvents"))->trigger();
    settle();
    QWidget* field = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(field));
    EXPECT_FALSE(enabled().contains(QStringLiteral("selectAll"))) << "an empty field has nothing to select";
    QTest::keyClicks(field, QStringLiteral("Team"));
    EXPECT_TRUE(enabled().contains(QStringLiteral("selectAll")));
    EXPECT_FALSE(enabled().contains(QStringLiteral("copy")));
    menu().action(QStringLiteral("selectAll"))->trigger();
    EXPECT_TRUE(enabled().contains(QStringLiteral("copy")));
    EXPECT_TRUE(enabled().contains(QStringLiteral("cut")));
}

// A button's name for the report: what a reader or a screen reader hears.
QString buttonName(const QAbstractButton& button) {
    for (const QString& name :
         {button.accessibleName(), button.text(), button.toolTip(), button.objectName()})
        if (!name.isEmpty()) return name;
    return QString::fromLatin1(button.metaObject()->className());
}

void MainWindowCommandWalk::walkToolbar() {
    toRest();
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : window().toolbar()->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window())) buttons.append(button);
    MainWindowDateHeader* header = window().dateHeader();
    buttons << header->previousButton() << header->todayButton() << header->nextButton();
    ASSERT_GT(buttons.size(), 8);
    for (QAbstractButton* button : buttons) {
        toRest();
        // "Today" acts once another day is shown.
        if (button == header->todayButton())
            model().setSelectedDate(demo::demoAnchor().addingSeconds(20 * 86400));
        settle();
        const QPointer<QAbstractButton> target(button);
        const bool currentChoice =
            button->isCheckable() && button->isChecked() && (button->autoExclusive() || button->group());
        walk(QStringLiteral("toolbar > ") + buttonName(*button), button->isEnabled(), currentChoice,
             button->toolTip(), [target] {
                 if (target) QTest::mouseClick(target, Qt::LeftButton);
             });
    }
}

// The context menus of the window: where each is asked for, and the view it needs.
enum class Pane { none, left, right };
struct MenuPlace {
    const char* name;
    // The menu it shows: places that show the same menu share a kind.
    const char* kind;
    CalendarViewMode mode;
    // The side pane it lies in, which must show first.
    Pane pane;
    // The widget to ask and the point in it; none when the place is missing.
    std::function<std::pair<QWidget*, QPoint>(MainWindow&)> locate;
};

const GridElement* firstElement(const GridScene& scene, GridElementKind kind, const QRect& within,
                                const std::function<bool(const GridElement&)>& wanted = {}) {
    for (const GridElement& element : scene.elements)
        if (element.kind == kind && within.contains(element.frame.center().toPoint()) &&
            (!wanted || wanted(element)))
            return &element;
    return nullptr;
}

// `checkIn`: the week's event menu is asked of the check-in, else of
// another plain event. An event's menu is asked of an element of an event
// the store holds (`stored`): a view still drawing what the last command
// changed shows elements of events gone, which have no menu.
std::vector<MenuPlace> menuPlaces(bool checkIn, const std::function<bool(const QString&)>& stored) {
    const auto plainElement = [stored](MainWindow& window) {
        return [&window, stored](const GridElement& element) {
            if (!stored(element.id)) return false;
            for (const CalendarRenderEvent& event : window.contentHost()->data()->events)
                if (event.id == element.id)
                    return !element.id.endsWith(u"walk-check-in") && plainEvent(event);
            return false;
        };
    };
    return {
        {"week event", "event", CalendarViewMode::week, Pane::none,
         [plainElement, checkIn, stored](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             WeekView* week = window.contentHost()->weekView();
             if (!week) return {};
             const QRect shown = week->timedGrid()->visibleRegion().boundingRect();
             // The check-in (an event the clipboard takes), else another plain event.
             const auto isCheckIn = [stored](const GridElement& element) {
                 return element.id.endsWith(u"walk-check-in") && stored(element.id);
             };
             // Out of view on a small screen: scrolled to, as a user does.
             if (checkIn &&
                 !firstElement(week->timedGrid()->scene(), GridElementKind::timedTile, shown, isCheckIn))
                 if (const GridElement* away =
                         firstElement(week->timedGrid()->scene(), GridElementKind::timedTile,
                                      week->timedGrid()->rect(), isCheckIn)) {
                     const QPoint centre = away->frame.center().toPoint();
                     week->timelineScrollArea()->ensureVisible(centre.x(), centre.y(), 10,
                                                               int(away->frame.height() / 2) + 10);
                     return {};
                 }
             const GridElement* tile = checkIn ? firstElement(week->timedGrid()->scene(),
                                                              GridElementKind::timedTile, shown, isCheckIn)
                                               : nullptr;
             // One the user may change (the events of a calendar read only offer less).
             if (!tile)
                 tile =
                     firstElement(week->timedGrid()->scene(), GridElementKind::timedTile, shown,
                                  [week, plain = plainElement(window)](const GridElement& element) {
                                      return plain(element) &&
                                             week->timedGrid()->data().editableEventIDs.contains(element.id);
                                  });
             if (!tile) return {};
             return {week->timedGrid(), tile->frame.center().toPoint()};
         }},
        {"week all-day event", "all-day event", CalendarViewMode::week, Pane::none,
         [stored](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             WeekView* week = window.contentHost()->weekView();
             if (!week) return {};
             const GridElement* pill = firstElement(
                 week->allDayRow()->scene(), GridElementKind::allDayPill, week->allDayRow()->rect(),
                 [stored](const GridElement& element) { return stored(element.id); });
             if (!pill) return {};
             return {week->allDayRow(), pill->frame.center().toPoint()};
         }},
        {"week empty hour", "empty time", CalendarViewMode::week, Pane::none,
         [](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             WeekView* week = window.contentHost()->weekView();
             if (!week) return {};
             const QRect shown = week->timedGrid()->visibleRegion().boundingRect();
             for (int y = shown.top() + 10; y < shown.bottom(); y += 7)
                 for (int x = shown.left() + 80; x < shown.right(); x += 23) {
                     bool free = true;
                     for (const GridElement& element : week->timedGrid()->scene().elements)
                         if (element.isInteractive && element.frame.contains(QPointF(x, y))) free = false;
                     if (free) return {week->timedGrid(), QPoint(x, y)};
                 }
             return {};
         }},
        {"month event", "event", CalendarViewMode::month, Pane::none,
         [plainElement](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             auto* month = qobject_cast<MonthView*>(window.contentHost()->page());
             if (!month) return {};
             for (MonthWeekRowView* row : month->grid()->rows()) {
                 if (!row->isVisible()) continue;
                 if (const GridElement* element = firstElement(row->scene(), GridElementKind::monthRow,
                                                               row->QWidget::rect(), plainElement(window)))
                     return {row, element->frame.center().toPoint()};
             }
             return {};
         }},
        {"month day", "empty time", CalendarViewMode::month, Pane::none,
         [](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             auto* month = qobject_cast<MonthView*>(window.contentHost()->page());
             if (!month) return {};
             MonthWeekRowView* row = month->grid()->rows().value(month->grid()->topWeek() + 1);
             if (!row) return {};
             return {row, QPoint(int(row->inputs().cellWidth() * 5.5), row->height() - 3)};
         }},
        // A calendar the user may delete, else the first with a menu.
        {"calendar list", "calendar list", CalendarViewMode::week, Pane::left,
         [](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             CalendarOutlineView* outline = window.calendarListSidebar()->outline();
             CalendarOutlineModel* model = outline->outlineModel();
             std::optional<QModelIndex> first;
             for (int g = 0; g < model->rowCount(); ++g) {
                 const QModelIndex group = model->index(g, 0);
                 for (int r = 0; r < model->rowCount(group); ++r) {
                     const QModelIndex index = model->index(r, 0, group);
                     const CalendarOutlineRow* row = model->row(index);
                     if (!row || !row->menu) continue;
                     if (SidebarMenuEntry::findTitled(row->menu(), QStringLiteral("Delete Calendar\u2026"))) {
                         first = index;
                         break;
                     }
                     if (!first) first = index;
                 }
                 if (first && SidebarMenuEntry::findTitled(model->row(*first)->menu(),
                                                           QStringLiteral("Delete Calendar\u2026")))
                     break;
             }
             if (!first) return {};
             outline->scrollTo(*first);
             return {outline->viewport(), outline->visualRect(*first).center()};
         }},
        {"task list", "task list", CalendarViewMode::week, Pane::right,
         [](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             auto* widgets = qobject_cast<RightSidebarWidgetsView*>(
                 window.splitView()->inspectorController()->widgetsView());
             if (!widgets) return {};
             auto* slot = widgets->stack()->slotFor(RightSidebarWidget::tasks);
             auto* tasks = slot ? qobject_cast<TasksWidget*>(slot->content()) : nullptr;
             if (!tasks || tasks->shownRows().isEmpty()) return {};
             TaskRowView* row = tasks->shownRows().first();
             return {row, row->rect().center()};
         }},
        {"sidebar widget", "sidebar widget", CalendarViewMode::week, Pane::right,
         [](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             auto* widgets = qobject_cast<RightSidebarWidgetsView*>(
                 window.splitView()->inspectorController()->widgetsView());
             if (!widgets) return {};
             WidgetSlotView* slot = widgets->stack()->slotFor(RightSidebarWidget::agenda);
             if (!slot) return {};
             return {slot, QPoint(12, 8)};
         }},
    };
}

// The menu the window shows for a request at `at` of `widget`.
QMenu* askForMenu(QWidget* widget, QPoint at) {
    // A widget's slot answers the menu key; the pointer's request goes to its header band.
    const auto reason =
        qobject_cast<WidgetSlotView*>(widget) ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse;
    QContextMenuEvent event(reason, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    QApplication::processEvents();
    QMenu* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(top); !shown && menu && menu->isVisible()) shown = menu;
    // Open once the window system has shown it and given it the keys, as a
    // person sees it before choosing: that word arriving after the menu has
    // closed would take the keys from whatever its item opened (a field in
    // the window behind it loses them and closes).
    if (shown && !test::spinUntil([shown = QPointer<QMenu>(shown)] {
            return shown && shown->windowHandle() && shown->windowHandle()->isExposed() &&
                   QGuiApplication::focusWindow() == shown->windowHandle();
        }))
        return nullptr;
    return shown;
}

// An event's colour chosen in its menu comes back with Edit > Undo, in the
// store and, signed in, at Google: the step keeps what the colour was (it
// took the new one back to itself, and in the demo there was no step).
TEST_P(MainWindowCommandWalk, AnEventsColourChosenInItsMenuComesBackWithUndo) {
    const MenuPlace place = menuPlaces(walksCheckIn(), storedEventTest()).front();
    ASSERT_EQ(QLatin1String(place.name), QLatin1String("week event"));
    toRest();
    std::pair<QWidget*, QPoint> located;
    ASSERT_TRUE(test::spinUntil([&] { return (located = place.locate(window())).first != nullptr; }));
    QMenu* shown = askForMenu(located.first, located.second);
    ASSERT_NE(shown, nullptr);
    std::vector<std::pair<QString, QAction*>> items;
    collect(shown, QStringLiteral("week event"), items);
    QAction* lavender = nullptr;
    for (const auto& [path, action] : items)
        if (path == u"week event > Event color > Lavender") lavender = action;
    ASSERT_NE(lavender, nullptr);
    const Snapshot before = snapshot();
    shown->hide();
    lavender->trigger();
    settle();
    ASSERT_TRUE(quiet());
    // The event the menu was asked of: the one whose colour changed.
    QString id;
    const auto colourOf = [](const Snapshot& shot, const QString& event) {
        const auto found = shot.events.find(event);
        return found == shot.events.end() ? QString() : found->second.fields.value(3);
    };
    for (const auto& [event, row] : snapshot().events)
        if (before.events.count(event) && colourOf(before, event) != row.fields.value(3)) id = event;
    ASSERT_FALSE(id.isEmpty()) << "no event took the colour";
    const QString was = colourOf(before, id);
    const auto atGoogle = [this] {
        const std::optional<test::FakeGoogleCalendar::Json> event =
            calendars.event(kWalker.email, kCheckInID);
        return event && event->contains("colorId") && (*event)["colorId"].is_string()
                   ? QString::fromStdString((*event)["colorId"].get<std::string>())
                   : QString();
    };
    if (!inDemo()) {
        ASSERT_FALSE(atGoogle().isEmpty()) << "Google never got the colour";
    }

    toRest();
    run(QStringLiteral("undo"));
    EXPECT_EQ(colourOf(snapshot(), id).toStdString(), was.toStdString()) << "Undo left the colour chosen";
    if (!inDemo()) {
        EXPECT_TRUE(test::spinUntil([&] { return atGoogle().isEmpty(); }, 10s))
            << "Google keeps colour " << atGoogle().toStdString();
    }
}

// Chooses the item at `path` ("place > Submenu > Item") of `menu` as the
// keys do: Down to it, Right into each submenu on the way, Return. The
// items are found by their titles at each step, as a submenu may be made
// anew when it opens.
void chooseByKeys(QMenu* menu, const QString& path) {
    const QStringList titles = path.split(QStringLiteral(" > ")).mid(1);
    QMenu* current = menu;
    for (qsizetype depth = 0; depth < titles.size(); ++depth) {
        QAction* step = nullptr;
        for (QAction* action : current->actions())
            if (!action->isSeparator() && action->isVisible() &&
                QString(action->text()).remove(u'&').remove(kCheck) == titles[depth])
                step = action;
        if (!step) {
            ADD_FAILURE() << path.toStdString() << ": no item \"" << titles[depth].toStdString()
                          << "\" to go to";
            return;
        }
        for (qsizetype presses = 0; current->activeAction() != step && presses <= current->actions().size();
             ++presses)
            QTest::keyClick(current, Qt::Key_Down);
        if (current->activeAction() != step) {
            ADD_FAILURE() << path.toStdString() << ": Down never reaches \"" << titles[depth].toStdString()
                          << "\"";
            return;
        }
        if (depth + 1 == titles.size()) {
            QTest::keyClick(current, Qt::Key_Return);
            return;
        }
        QTest::keyClick(current, Qt::Key_Right);
        QMenu* sub = step->menu();
        if (!sub || !test::spinUntil([sub] { return sub->isVisible(); }, 2s)) {
            ADD_FAILURE() << path.toStdString() << ": Right opens no \"" << titles[depth].toStdString()
                          << "\"";
            return;
        }
        current = sub;
    }
}

void MainWindowCommandWalk::walkContextMenus(bool byKeys) {
    route = byKeys ? QStringLiteral("by keys") : QString();
    const auto endRoute = qScopeGuard([this] { route.clear(); });
    // One event menu serves the week and the month, one empty-time menu
    // their hours and days: an item of a menu walked in one place is not
    // walked again in the next.
    QSet<QString> walked;
    for (const MenuPlace& place : menuPlaces(walksCheckIn(), storedEventTest())) {
        const auto ask = [&]() -> QMenu* {
            toRest();
            model().setViewMode(place.mode);
            settle();
            // A place in a side pane the window has no room to show beside
            // the other: the user asks for it, the other closes.
            if (place.pane != Pane::none) askForPane(place.pane == Pane::left);
            // The view shows the store's events once its query has read them.
            std::pair<QWidget*, QPoint> located;
            if (!test::spinUntil([&] { return (located = place.locate(window())).first != nullptr; }, 5s))
                return nullptr;
            return askForMenu(located.first, located.second);
        };
        QMenu* first = ask();
        if (!first) {
            ADD_FAILURE() << place.name << ": no menu" << (route.isEmpty() ? "" : " (by keys)");
            continue;
        }
        std::vector<std::pair<QString, QAction*>> found;
        collect(first, QString::fromLatin1(place.name), found);
        ASSERT_FALSE(found.empty()) << place.name << ": an empty menu";
        QStringList paths;
        for (const auto& item : found) paths << item.first;
        // What the place's menu must offer.
        for (const MenuItems& row : kMenuItems) {
            if (byKeys || !holdsIn(row.runs, GetParam()) ||
                QLatin1String(row.place) != QLatin1String(place.name))
                continue;
            for (const QString& item : row.items) {
                const QString path = QString::fromLatin1(place.name) + QStringLiteral(" > ") + item;
                verdict(path, paths.contains(path)
                                  ? std::nullopt
                                  : std::optional<QString>(QStringLiteral("is not in the menu")));
            }
        }
        // What takes the thing away, or elsewhere, last: the items before it
        // are its own (an event moved to another calendar is offered the others
        // to block, a calendar off the list is none of the list's).
        const auto rank = [](const QString& path) {
            if (path.contains(QStringLiteral(" > Move to Calendar > "))) return 1;
            if (path.endsWith(QStringLiteral(" > Delete"))) return 2;
            if (path.endsWith(QStringLiteral(" > Remove from list"))) return 3;
            return 0;
        };
        std::stable_sort(paths.begin(), paths.end(),
                         [&](const QString& a, const QString& b) { return rank(a) < rank(b); });
        for (const QString& path : paths) {
            const QString command = QString::fromLatin1(place.kind) + path.section(QStringLiteral(" > "), 1);
            if (walked.contains(command)) continue;
            walked.insert(command);
            QMenu* menu = ask();
            if (!menu) {
                ADD_FAILURE() << path.toStdString() << ": no menu when asked again"
                              << (route.isEmpty() ? "" : " (by keys)");
                continue;
            }
            std::vector<std::pair<QString, QAction*>> items;
            collect(menu, QString::fromLatin1(place.name), items);
            QAction* action = nullptr;
            for (const auto& [p, a] : items)
                if (p == path) action = a;
            if (!action) {
                ADD_FAILURE() << path.toStdString() << " is gone when the menu opens again";
                continue;
            }
            const QPointer<QMenu> shown(menu);
            // The keys reach only what acts; the pointer's route says why the rest does not.
            if (byKeys && !action->isEnabled()) {
                menu->hide();
                continue;
            }
            if (byKeys) {
                walk(path, action, [shown, path] {
                    if (shown) chooseByKeys(shown, path);
                });
                continue;
            }
            const QPointer<QAction> target(action);
            // As a click does: the menu closes, then the item runs.
            walk(path, action, [shown, target] {
                if (shown) shown->hide();
                if (target) target->trigger();
            });
        }
    }
}

// Each side pane's toggles, from the pane closed, in the week and in the
// day: the toolbar's button, the key, the menu item. A toggle pressed shows
// its pane (the other pane folds where the window has no room for both).
void MainWindowCommandWalk::walkPaneToggles() {
    const auto key = [this](Qt::Key pressed) {
        return [this, pressed] {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &window(), pressed, Qt::ControlModifier | Qt::AltModifier);
        };
    };
    const auto item = [this](const char* id) {
        return [this, id] {
            QAction* action = menu().action(QString::fromLatin1(id));
            ASSERT_NE(action, nullptr) << id;
            menu().validate(qobject_cast<QMenu*>(action->parent()));
            action->trigger();
        };
    };
    const auto click = [](QWidget* button) {
        return [target = QPointer<QWidget>(button)] {
            ASSERT_TRUE(target && target->isVisible()) << "the button is not shown";
            QTest::mouseClick(target, Qt::LeftButton);
        };
    };
    struct Toggle {
        const char* name;
        bool left;
        std::function<void()> press;
    };
    // The toolbar's buttons as they show with the pane closed.
    const auto calendarsButton = [this, click] {
        MainWindowToolbar* bar = window().toolbar();
        for (int copy = 0; copy < 2; ++copy)
            if (QToolButton* segment = bar->sidebarModeSegment(copy, LeftSidebarMode::calendars);
                segment && segment->isVisibleTo(&window()))
                return click(segment)();
        ADD_FAILURE() << "no Calendars button shows";
    };
    const auto rightButton = [this, click] {
        MainWindowToolbar* bar = window().toolbar();
        return click(bar->widgetForAction(bar->inspectorAction()))();
    };
    const Toggle toggles[] = {
        {"Calendars button", true, calendarsButton},
        {"Ctrl+Alt+S", true, key(Qt::Key_S)},
        {"View > Toggle Left Sidebar", true, item("toggleLeftSidebar")},
        {"right sidebar button", false, rightButton},
        {"Ctrl+Alt+I", false, key(Qt::Key_I)},
        {"View > Toggle Right Sidebar", false, item("toggleRightSidebar")},
    };
    for (const auto& [mode, modeName] :
         {std::pair{CalendarViewMode::week, "Week"}, {CalendarViewMode::day, "Day"}})
        for (const Toggle& toggle : toggles) {
            toRest();
            model().setViewMode(mode);
            if (toggle.left)
                model().setShowsLeftSidebar(false);
            else
                model().setShowRightSidebar(false);
            settle();
            if (WeekView* week = window().contentHost()->weekView()) week->setFocus();
            walk(QStringLiteral("pane toggle > %1 in %2")
                     .arg(QString::fromLatin1(toggle.name), QString::fromLatin1(modeName)),
                 true, false, QString(), toggle.press);
        }
}

// The window's commands, every route, in this run; each row of kEffects
// that holds in the run is reached by one of them.
TEST_P(MainWindowCommandWalk, EveryCommandActsOrSaysWhyNotAndEveryRowIsReached) {
    walkMenuBar();
    walkToolbar();
    walkPaneToggles();
    walkContextMenus(false);
    walkContextMenus(true);
    report();
    for (const Expected& row : kEffects)
        if (holdsIn(row.runs, GetParam()) && !reached.count(&row))
            ADD_FAILURE() << "the row for \"" << row.command << "\" is reached by no command of this run";
}

// Each row of the tables holds in one run at least (so some run reaches it).
TEST(MainWindowCommandWalkRows, EachRowHoldsInSomeRun) {
    for (const Expected& row : kEffects)
        EXPECT_TRUE(std::any_of(std::begin(kWalkCases), std::end(kWalkCases), [&row](const WalkCase& run) {
            return holdsIn(row.runs, run);
        })) << row.command;
    for (const MenuItems& row : kMenuItems)
        EXPECT_TRUE(std::any_of(std::begin(kWalkCases), std::end(kWalkCases), [&row](const WalkCase& run) {
            return holdsIn(row.runs, run);
        })) << row.place;
}

INSTANTIATE_TEST_SUITE_P(Runs, MainWindowCommandWalk, ::testing::ValuesIn(kWalkCases),
                         [](const ::testing::TestParamInfo<WalkCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace orvu

#include "MainWindowCommandWalkTest.moc"
