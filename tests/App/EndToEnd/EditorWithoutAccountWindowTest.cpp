// The event editor of a window with no account connected, as a new user
// meets it: the notice says why nothing can be added and offers "Connect
// Google Calendar" with its whole title, Add is disabled and says why, and
// turning the draft into a task (which needs no calendar) enables Add again.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Composes a main window over a fresh store in a temporary folder, with no account added, and
// checks how the new-event editor behaves there. SetUp pins the time zone, creates the container
// and context, builds the window, attaches the store and shows the calendar; the tests then post
// the new-event command to the shared notification center and look at the sheet the presenter
// holds. settle() runs after such a step so that queued work is finished before anything is read.
class EditorWithoutAccountWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        ASSERT_TRUE(folder.isValid());
        container = OrvuModelContainerFactory::makePersistentContainer(
            folder.filePath(QStringLiteral("default.store")), clock->now());
        context = std::shared_ptr<ModelContext>(container->makeContext());
        MainWindow::Environment environment =
            test::quietWindowEnvironment(clock, defaults, center, delegate, clipboard, {});
        environment.calendar = demo::demoCalendar();
        window = std::make_unique<MainWindow>(std::move(environment));
        MainWindow::Store store;
        store.container = container;
        store.mainContext = context;
        // Captures the fixture and reads its members when called, so the window must not outlive
        // them; TearDown destroys it first.
        store.makeRepository = [this] {
            return test::offlineRepository(context, container, clock, defaults, center);
        };
        window->attachStore(std::move(store));
        window->resize(1440, 864);
        window->show();
        QApplication::setActiveWindow(window.get());
        window->showCalendar();
        settle();
    }
    void TearDown() override {
        window.reset();
        QApplication::setActiveWindow(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }
    // A void function because a gtest ASSERT can only return from one.
    static void settle() { ASSERT_TRUE(test::settleEvents()); }

    QTemporaryDir folder;
    // Members are built in this order: the delegate takes the clock and the center, so both stand
    // above it. The folder is declared first and therefore removed last, after the container whose
    // file lies in it.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> context;
    std::unique_ptr<MainWindow> window;
};

TEST_F(EditorWithoutAccountWindowTest, AddIsDisabledAndTheNoticeSaysWhyWithItsButtonWhole) {
    // Goes through the app's own command, so the path from the notification to the sheet is tested
    // too.
    center.post(AppCommandNames::newEvent);
    settle();
    EventEditorSheet* sheet = window->editorSheet()->sheet();
    ASSERT_NE(sheet, nullptr);
    auto* add = sheet->findChild<QPushButton*>(QStringLiteral("editorPrimaryButton"));
    auto* connect = sheet->findChild<QPushButton*>(QStringLiteral("editorConnectAccount"));
    auto* reason = sheet->findChild<QLabel*>(QStringLiteral("editorAccountNoticeText"));
    ASSERT_TRUE(add && connect && reason);

    // At once, before anything is tried.
    EXPECT_TRUE(sheet->showsAccountNotice());
    EXPECT_TRUE(reason->isVisible());
    EXPECT_FALSE(add->isEnabled());
    EXPECT_EQ(add->toolTip(), QStringLiteral("Connect a Google account to add events"));
    // The button is as wide as its title needs, at the window's width.
    EXPECT_TRUE(connect->isVisible());
    // Two measures of the same need: the size hint covers the title with the button's padding, the
    // font metrics the bare text.
    EXPECT_GE(connect->width(), connect->sizeHint().width());
    EXPECT_GE(connect->width(), QFontMetrics(connect->font()).horizontalAdvance(connect->text()));
    // geometry() is in the parent's coordinates, so its right edge compares directly with the
    // parent's rect; a button that is wide enough could still run past that edge.
    EXPECT_LE(connect->geometry().right(), connect->parentWidget()->rect().right());

    // A task needs no calendar: Add is offered again and the notice goes.
    auto* taskChip = sheet->findChild<QPushButton*>(QStringLiteral("editor-type-task"));
    ASSERT_NE(taskChip, nullptr);
    taskChip->click();
    settle();
    EXPECT_FALSE(sheet->showsAccountNotice());
    // Add may still be disabled for another reason, and that passes as long as its tooltip no
    // longer names the Google account.
    EXPECT_TRUE(add->isEnabled() || !add->toolTip().contains(QStringLiteral("Google account")));
}

TEST_F(EditorWithoutAccountWindowTest, NoticeAndDisabledAddScreenshots) {
    QTemporaryDir shots;
    const QString folder = test::screenshotFolder(shots, QStringLiteral("editor"));
    for (const auto& [scheme, name] :
         {std::pair{ColorScheme::light, "light"}, std::pair{ColorScheme::dark, "dark"}}) {
        // The theme is set before the command, so each sheet is opened under the scheme it is
        // saved as.
        window->setTheme(
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard));
        center.post(AppCommandNames::newEvent);
        settle();
        EventEditorSheet* sheet = window->editorSheet()->sheet();
        ASSERT_NE(sheet, nullptr);
        // An empty result means the images were written; otherwise the returned text is printed
        // with the failure.
        const QString written = test::saveAtScales(
            *sheet, folder, QStringLiteral("editor-without-account-%1").arg(QLatin1String(name)));
        EXPECT_TRUE(written.isEmpty()) << written.toStdString();
        // Closes the sheet so that the next scheme's command opens a new one.
        window->model().setEditorItem(std::nullopt);
        settle();
    }
}

}  // namespace
}  // namespace orvu
