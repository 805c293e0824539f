// The experimental week renderer as a developer reaches it in the composed
// window with the developer menu: Developer › Week Renderer › Experimental
// (or the choice in the responsiveness report's window) shows, in week
// mode, the caption over the painted week; its header and grid give their
// items to assistive technology; Standard brings the regular week back;
// the day and month modes are not touched by the choice.
// The images come from
//   scripts/screenshots 'ExperimentalWeekWindow*'   (docs/screenshots/experimental-week/)
#include <gtest/gtest.h>

#include <QtGui/QAccessible>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "App/AppComposition.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "Support/Coro.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/RunApplication.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Grids/CalendarLabDrawingView.h"
#include "orvu_Calendar/Grids/CalendarLabWeekCanvas.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/Runtime/AppBootstrap.h"
#include "orvu_Calendar/Settings/Diagnostics/ResponsivenessReportWindow.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// The test compares this with the label's whole text, so any rewording of the caption, down to the
// middle dots, has to be made here as well.
const QString kCaption = QStringLiteral(
    "Experimental week \u00b7 Read-only \u00b7 Simplified event tiles; tasks and secondary time zone are not "
    "shown");

// The demo store in the application's main-window scene, with the
// developer menu and a responsiveness recorder of its own.
class ExperimentalWeekWindow : public ::testing::Test {
protected:
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};
    // Time stands at the demo anchor until a test advances it. The store, the startup, the
    // delegate, the context and the recorder are all given this one clock, so one advance moves
    // them together.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    test::AppComposition app;
    std::unique_ptr<AppDelegate> delegate;
    // The context is built from the delegate and the composed services, and it keeps a bare
    // pointer to the recorder. Members are destroyed in reverse order, so the declaration order
    // from app down to scene matters: what is used stands above what uses it.
    std::unique_ptr<ApplicationContext> context;
    std::unique_ptr<ResponsivenessRecorder> recorder;
    std::unique_ptr<MainWindowScene> scene;

    // The order matters: the time zone and settings come first, then the services, then the
    // context and the scene, and only then does the bootstrap start. A failed ASSERT in here keeps
    // the test body from running, so each test may rely on a calendar page in week mode with
    // events loaded.
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        // The demo's presentation settings go into the in-memory defaults before any service is
        // composed with them, so nothing starts from other values.
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            defaults->set(it.key(), it.value());
        // The factory captures its own shared pointer to the clock, not the fixture, so the clock
        // stays alive for as long as the factory may be called.
        std::shared_ptr<ManualClock> storeClock = clock;
        app.composeServices([storeClock] { return demo::makeContainer(*storeClock); },
                            test::signedOutDemoStartup(clock, defaults));
        delegate = std::make_unique<AppDelegate>(clock, app.center);
        // The values are matched to the context's fields by position. This has to follow
        // composeServices(), because bootstrap, syncManager and startup are dereferenced here.
        context = std::make_unique<ApplicationContext>(
            ApplicationContext{app.options, true, clock, defaults, app.center, *app.bootstrap,
                               *app.syncManager, *app.startup, *delegate});
        recorder = std::make_unique<ResponsivenessRecorder>(ResponsivenessRecorder::Environment{clock, {}});
        // Both fields are set before the scene is built from the context; the tests need the
        // developer menu to exist and its choice to reach this recorder.
        context->developerMenu = true;
        context->responsivenessRecorder = recorder.get();
        scene = std::make_unique<MainWindowScene>(*context);
        test::run(app.bootstrap->start());
        ASSERT_EQ(window().page(), MainWindow::Page::calendar);
        window().model().setViewMode(CalendarViewMode::week);
        // The data pointer can still be empty when the mode has just changed, so it is tested
        // before its events are read. Waiting for a non-empty list keeps the tests from looking at
        // a week that has not loaded.
        ASSERT_TRUE(test::spinUntil([this] {
            const auto& data = window().contentHost()->data();
            return data && !data->events.empty();
        }));
        ASSERT_TRUE(test::settleEvents());
    }
    // The scene goes first because its context points at the recorder, which must outlive it. The
    // active window and the time zone are process-wide, so both are cleared for the tests that
    // follow.
    void TearDown() override {
        scene.reset();
        recorder.reset();
        QApplication::setActiveWindow(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    MainWindow& window() const { return *scene->window(); }
    QWidget* page() const { return window().contentHost()->page(); }
    // The cast gives null when the page is of another type, so null here means that the
    // experimental week is not what the window shows.
    CalendarLabAppKitWeek* experimental() const { return qobject_cast<CalendarLabAppKitWeek*>(page()); }
    // The menu is found by its visible title on each call, and a window without it gives null
    // instead of a failure. The tests then assert on that.
    QMenu* developerMenu() const {
        for (QAction* action : window().menuBar()->actions())
            if (action->text() == u"Developer") return action->menu();
        return nullptr;
    }
    // The object name is put together from a fixed prefix and the argument: "standard" looks up
    // "developer.weekRenderer.standard". The search covers nested children, so the item may sit in
    // a submenu.
    QAction* rendererItem(const char* name) const {
        QMenu* menu = developerMenu();
        return menu ? menu->findChild<QAction*>(QStringLiteral("developer.weekRenderer.") +
                                                QLatin1String(name))
                    : nullptr;
    }
};

TEST_F(ExperimentalWeekWindow, TheDeveloperMenuSwitchesTheWeekToTheExperimentalRendererAndBack) {
    ASSERT_NE(developerMenu(), nullptr);
    ASSERT_NE(window().contentHost()->weekView(), nullptr) << "the standard week first";
    QAction* experimentalItem = rendererItem("experimental");
    QAction* standardItem = rendererItem("standard");
    ASSERT_NE(experimentalItem, nullptr) << "the developer menu offers no week renderer";
    ASSERT_NE(standardItem, nullptr);
    EXPECT_TRUE(standardItem->isChecked());
    EXPECT_FALSE(experimentalItem->isChecked());

    experimentalItem->trigger();
    // The trigger may leave work in the event queue, so the events are settled before the page is
    // looked up again.
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(recorder->renderer(), ResponsivenessRecorder::Renderer::experimental);
    EXPECT_TRUE(experimentalItem->isChecked());
    CalendarLabAppKitWeek* week = experimental();
    ASSERT_NE(week, nullptr) << "week mode still shows the standard week";
    EXPECT_TRUE(week->isVisible());
    auto* caption = week->findChild<QLabel*>(QStringLiteral("labWeekCaption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), kCaption);
    EXPECT_TRUE(caption->isVisible());

    // The week of the selected date, its events drawn.
    const CalendarLabWeekContent* content = week->canvas().grid().content();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->days.size(), 7u);
    const GregorianCalendar calendar = demo::demoCalendar();
    // One of the seven days must be the selected date, compared as a day in the demo calendar
    // rather than as an exact instant.
    EXPECT_TRUE(std::any_of(content->days.begin(), content->days.end(), [&](const auto& day) {
        return calendar.isDateInSameDay(day.date, window().model().selectedDate());
    }));
    EXPECT_FALSE(week->canvas().grid().drawnTimedItems().empty());

    // Its drawing views give their visible items to assistive technology.
    CalendarLabDrawingView& grid = week->canvas().grid();
    // Qt owns and caches the interface, so the test must not delete it. The cache is also why
    // comparing parent() with this pointer further down is meaningful.
    QAccessibleInterface* gridInterface = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(gridInterface, nullptr);
    ASSERT_GT(gridInterface->childCount(), 0) << "the painted grid has no accessibility children";
    QAccessibleInterface* first = gridInterface->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::StaticText);
    EXPECT_EQ(first->parent(), gridInterface);
    // A comma and a space in the name show that it joins at least two parts; a bare title without
    // them would fail, and the name is then printed.
    EXPECT_TRUE(first->text(QAccessible::Name).contains(u", "))
        << first->text(QAccessible::Name).toStdString();

    // The day page does not follow the choice; the week does again.
    window().model().setViewMode(CalendarViewMode::day);
    ASSERT_TRUE(test::settleEvents());
    EXPECT_NE(window().contentHost()->dayView(), nullptr);
    // No menu item is triggered between leaving the week and returning to it, so finding the
    // experimental page again shows that the choice outlasts a change of mode.
    window().model().setViewMode(CalendarViewMode::week);
    ASSERT_TRUE(test::settleEvents());
    ASSERT_NE(experimental(), nullptr);

    standardItem->trigger();
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(recorder->renderer(), ResponsivenessRecorder::Renderer::standard);
    EXPECT_NE(window().contentHost()->weekView(), nullptr) << "Standard did not bring the week back";
    // Together with the check before it, this shows that the page was exchanged: the standard week
    // is there and the experimental one is no longer the page.
    EXPECT_EQ(experimental(), nullptr);
}

// The report of a recording offers the choice too: the window that shows it
// switches the renderer, and the main window follows at once.
TEST_F(ExperimentalWeekWindow, TheReportWindowsChoiceSwitchesTheRenderer) {
    // The window is installed before the recording starts, so it is in place when stop() produces
    // the report.
    ResponsivenessReportWindow::install(*recorder);
    recorder->start();
    // The manual clock does not run by itself; without this step the recording would start and
    // stop at the same instant.
    clock->advance(std::chrono::milliseconds(100));
    recorder->stop(true);
    ASSERT_TRUE(test::settleEvents());
    ResponsivenessReportWindow* report = nullptr;
    // The report is a top-level window of its own, not a child of the main window, so it is
    // searched for among all of them. Hidden ones are passed over.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<ResponsivenessReportWindow*>(top);
            candidate && candidate->isVisible())
            report = candidate;
    ASSERT_NE(report, nullptr) << "the report window did not show";
    auto* choice = report->findChild<QComboBox*>(QStringLiteral("weekRenderer"));
    ASSERT_NE(choice, nullptr) << "the report offers no week renderer";
    EXPECT_EQ(choice->currentText(), QStringLiteral("Standard"));
    // findText() gives -1 for a missing entry, which would clear the choice instead of selecting
    // one; the renderer check below would then notice.
    choice->setCurrentIndex(choice->findText(QStringLiteral("Experimental")));
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(recorder->renderer(), ResponsivenessRecorder::Renderer::experimental);
    EXPECT_NE(experimental(), nullptr);
    // The opposite direction: the menu changes the renderer while the report is open, and the
    // combo box must follow without being touched.
    rendererItem("standard")->trigger();
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(choice->currentText(), QStringLiteral("Standard")) << "the report's choice follows the menu";
    report->close();
}

// For a person to look at (docs/screenshots/experimental-week/): the demo
// week with the experimental renderer chosen, light and dark.
TEST_F(ExperimentalWeekWindow, Screenshots) {
    // The directory and what is in it are removed when the test ends, so images last only if the
    // chosen folder lies elsewhere.
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("experimental-week"));
    // The renderer is set on the recorder directly; the menu and the report window have tests of
    // their own.
    recorder->setRenderer(ResponsivenessRecorder::Renderer::experimental);
    for (const auto& [scheme, name] :
         {std::pair{ColorScheme::light, "light"}, std::pair{ColorScheme::dark, "dark"}}) {
        window().setTheme(
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard));
        ASSERT_TRUE(test::settleEvents());
        // The first settling lets the theme take effect. Two seconds are then added to the manual
        // clock and the events settled again, so that work due in that time is done before the
        // image is taken.
        clock->advance(std::chrono::milliseconds(2000));
        ASSERT_TRUE(test::settleEvents());
        // The helper returns a string that must be empty; comparing instead of testing a flag puts
        // its content into the failure message. The names become week-light and week-dark.
        EXPECT_EQ(
            test::saveAtScales(window(), folder, QStringLiteral("week-%1").arg(QString::fromLatin1(name))),
            QString());
    }
}

}  // namespace
}  // namespace orvu
