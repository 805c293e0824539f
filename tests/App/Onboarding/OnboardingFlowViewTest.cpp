#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "OrvuDesktop/Windows/WindowScreenFit.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "Support/ScreenGeometry.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowView.h"
#include "tests/App/Onboarding/OnboardingTestSupport.h"

namespace orvu {
namespace {

using testing::RecordingAnalytics;
using Outcome = CounterEvent::OnboardingOutcome;
using namespace std::chrono_literals;

// Stand-in pages: a label named after the step that keeps the actions the
// view handed it, so a test can press a page's buttons.
struct FlowFixture : RecordingAnalytics {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<OnboardingFlowModel> model;
    std::unique_ptr<OnboardingFlowView> view;
    OnboardingFlowView::Actions actions;
    int calendarShown = 0;
    int firstSyncsBegun = 0;

    explicit FlowFixture(OnboardingStep start, bool pendingPreferences = false) {
        if (pendingPreferences)
            defaults->set(QStringLiteral("orvu.onboarding.firstRunPreferencesPending"), true);
        model = std::make_unique<OnboardingFlowModel>(defaults, 5, true, &analytics);
        if (start != OnboardingStep::welcome) model->move(start);
        OnboardingFlowView::Environment environment;
        environment.model = model.get();
        environment.clock = clock;
        environment.pages.welcome = page("welcome");
        environment.pages.connect = page("connect");
        environment.pages.syncing = page("syncing");
        environment.pages.ready = page("ready");
        environment.showCalendar = [this] { ++calendarShown; };
        environment.pages.beginFirstSync = [this] { ++firstSyncsBegun; };
        view = std::make_unique<OnboardingFlowView>(std::move(environment));
        clearEvents();
    }

    OnboardingFlowView::PageFactory page(const char* name) {
        return [this, name](const OnboardingFlowView::Actions& given, QWidget* parent) -> QWidget* {
            actions = given;
            auto* label = new QLabel(QString::fromLatin1(name), parent);
            label->setObjectName(QString::fromLatin1(name));
            return label;
        };
    }

    void showAt(int width) {
        view->resize(width, 700);
        view->show();
        clearEvents();
    }
    QString pageName() const { return view->page() ? view->page()->objectName() : QString(); }
};

TEST(OnboardingFlowView, CardStepsShowTheirPageInTheCard) {
    FlowFixture fixture(OnboardingStep::welcome);
    fixture.showAt(660);
    EXPECT_EQ(fixture.pageName(), QStringLiteral("welcome"));
    EXPECT_EQ(fixture.view->sheet(), nullptr);
    const QWidget* card = fixture.view->findChild<QWidget*>(QStringLiteral("onboarding-card"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->size(), QSize(660, 460));
    EXPECT_EQ(fixture.view->page()->geometry(), QRect(QPoint(60, 0), QSize(540, 460)));

    fixture.actions.begin();
    EXPECT_EQ(fixture.model->currentStep(), OnboardingStep::connect);
    EXPECT_EQ(fixture.pageName(), QStringLiteral("connect"));
}

// The offscreen screen (800 x 600) has no room for a window 900 wide: the
// calendar window takes 736 there, and that is the width the view waits for.
TEST(OnboardingFlowView, TheCalendarWaitsForAWideWindowThatStoppedChanging) {
    FlowFixture fixture(OnboardingStep::syncing);
    fixture.showAt(700);
    fixture.clock->advance(5s);
    EXPECT_EQ(fixture.view->sheet(), nullptr);
    EXPECT_EQ(fixture.calendarShown, 0);
    EXPECT_FALSE(fixture.view->calendarWindowSettled());

    fixture.view->resize(1000, 700);
    fixture.clock->advance(200ms);
    EXPECT_EQ(fixture.view->sheet(), nullptr);
    // A change inside the wait starts it again.
    fixture.view->resize(1100, 700);
    fixture.clock->advance(200ms);
    EXPECT_EQ(fixture.view->sheet(), nullptr);
    fixture.clock->advance(50ms);
    ASSERT_NE(fixture.view->sheet(), nullptr);
    EXPECT_TRUE(fixture.view->sheet()->isVisible());
    EXPECT_EQ(fixture.calendarShown, 1);
    EXPECT_EQ(fixture.pageName(), QStringLiteral("syncing"));

    // Once shown it stays, whatever the width does.
    fixture.view->resize(700, 700);
    fixture.clock->advance(1s);
    EXPECT_TRUE(fixture.view->sheet()->isVisible());
}

TEST(OnboardingFlowView, AWindowShrunkBelowTheLimitInsideTheWaitKeepsTheCanvas) {
    FlowFixture fixture(OnboardingStep::ready);
    fixture.showAt(1200);
    fixture.clock->advance(100ms);
    fixture.view->resize(700, 700);
    fixture.clock->advance(1s);
    EXPECT_EQ(fixture.view->sheet(), nullptr);
    EXPECT_EQ(fixture.calendarShown, 0);
}

// 1366 x 768 pixels at scale 2: the calendar window is 619 points wide
// there (the screen's 683 less its margin), and the view at that width
// shows the calendar and its sheet; the sheet fits the screen and its page
// scrolls in it.
TEST(OnboardingFlowView, OnASmallScreenTheCalendarShowsAtTheWidthTheWindowTakesThere) {
    const test::ScreenGeometry small(QRect(0, 0, 683, 384));
    WindowScreenFit fit(*qApp);
    FlowFixture fixture(OnboardingStep::syncing);
    fixture.showAt(619);
    fixture.clock->advance(250ms);
    QDialog* sheet = fixture.view->sheet();
    ASSERT_NE(sheet, nullptr) << "the calendar waits for a width the screen cannot give";
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(fixture.calendarShown, 1);
    EXPECT_TRUE(QRect(0, 0, 683, 384).contains(sheet->frameGeometry()))
        << sheet->frameGeometry().height() << " high";
    auto* scroll = sheet->findChild<QScrollArea*>(QStringLiteral("onboarding-sheet-scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the page scrolls in the sheet";
    EXPECT_EQ(fixture.view->page()->size(), QSize(540, 460));
}

TEST(OnboardingFlowView, TheFirstDownloadBeginsAsTheFlowReachesSyncingWhateverTheViewShows) {
    FlowFixture fixture(OnboardingStep::connect);
    fixture.showAt(660);
    EXPECT_EQ(fixture.firstSyncsBegun, 0);
    fixture.actions.syncStarted();
    EXPECT_EQ(fixture.firstSyncsBegun, 1) << "begun with the account";
    EXPECT_EQ(fixture.view->sheet(), nullptr) << "while the window still shows the canvas";
    fixture.actions.complete();
    EXPECT_EQ(fixture.firstSyncsBegun, 1);

    // A view that opens on the step (a launch after one that ended there).
    FlowFixture resumed(OnboardingStep::syncing);
    EXPECT_EQ(resumed.firstSyncsBegun, 1);
}

TEST(OnboardingFlowView, TheSheetIsAFixedWindowModalCardThatCannotBeClosed) {
    FlowFixture fixture(OnboardingStep::syncing);
    fixture.showAt(1200);
    fixture.clock->advance(250ms);
    QDialog* sheet = fixture.view->sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->size(), QSize(660, 460));
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(sheet->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(fixture.view->page()->geometry(), QRect(QPoint(60, 0), QSize(540, 460)));
    EXPECT_EQ(sheet->palette().color(QPalette::Window), AppTheme::fallback().palette.canvas);

    QTest::keyClick(sheet, Qt::Key_Escape);
    sheet->close();
    sheet->reject();
    EXPECT_TRUE(sheet->isVisible());

    // The next step's page takes the same sheet.
    fixture.actions.complete();
    EXPECT_EQ(fixture.view->sheet(), sheet);
    EXPECT_EQ(fixture.pageName(), QStringLiteral("ready"));
    EXPECT_EQ(fixture.view->page()->window(), sheet);
}

TEST(OnboardingFlowView, StepChangesCountTheStepLeftAndTheStepReached) {
    struct Case {
        const char* name;
        OnboardingStep start;
        std::function<void(FlowFixture&)> act;
        std::vector<CounterEvent> events;
        OnboardingStep end;
    };
    const Case cases[] = {
        {"begin",
         OnboardingStep::welcome,
         [](FlowFixture& f) { f.actions.begin(); },
         {RecordingAnalytics::step("welcome", Outcome::completed),
          RecordingAnalytics::step("connect", Outcome::viewed)},
         OnboardingStep::connect},
        {"signed in",
         OnboardingStep::connect,
         [](FlowFixture& f) { f.actions.syncStarted(); },
         {RecordingAnalytics::step("connect", Outcome::completed),
          RecordingAnalytics::step("syncing", Outcome::viewed)},
         OnboardingStep::syncing},
        {"skip for now",
         OnboardingStep::connect,
         [](FlowFixture& f) { f.actions.continueWithoutLogin(); },
         {RecordingAnalytics::step("connect", Outcome::skippedGoogleLogin),
          RecordingAnalytics::step("ready", Outcome::viewed)},
         OnboardingStep::ready},
        {"first sync done",
         OnboardingStep::syncing,
         [](FlowFixture& f) { f.actions.complete(); },
         {RecordingAnalytics::step("syncing", Outcome::completed),
          RecordingAnalytics::step("ready", Outcome::viewed)},
         OnboardingStep::ready},
        {"a backward move",
         OnboardingStep::connect,
         [](FlowFixture& f) { f.model->move(OnboardingStep::welcome); },
         {RecordingAnalytics::step("welcome", Outcome::viewed)},
         OnboardingStep::welcome},
        {"the same position",
         OnboardingStep::syncing,
         [](FlowFixture& f) { f.model->move(OnboardingStep::connect); },
         {RecordingAnalytics::step("syncing", Outcome::completed),
          RecordingAnalytics::step("connect", Outcome::viewed)},
         OnboardingStep::connect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlowFixture fixture(c.start);
        fixture.showAt(1200);
        fixture.clock->advance(250ms);
        c.act(fixture);
        EXPECT_EQ(fixture.events(), c.events);
        EXPECT_EQ(fixture.model->currentStep(), c.end);
    }
}

TEST(OnboardingFlowView, TheSkippedOutcomeIsForTheStepLeftOnly) {
    FlowFixture fixture(OnboardingStep::connect);
    fixture.showAt(1200);
    fixture.actions.continueWithoutLogin();
    fixture.model->move(OnboardingStep::connect);
    fixture.clearEvents();
    fixture.actions.syncStarted();
    const std::vector<CounterEvent> expected = {RecordingAnalytics::step("connect", Outcome::completed),
                                                RecordingAnalytics::step("syncing", Outcome::viewed)};
    EXPECT_EQ(fixture.events(), expected);
}

TEST(OnboardingFlowView, DoneCountsReadyCompletedClearsThePendingFlagAndCompletes) {
    FlowFixture fixture(OnboardingStep::ready, true);
    fixture.showAt(1200);
    fixture.clock->advance(250ms);
    ASSERT_TRUE(fixture.model->firstRunPreferencesPending());
    fixture.actions.finish();
    EXPECT_EQ(fixture.events(),
              std::vector<CounterEvent>{RecordingAnalytics::step("ready", Outcome::completed)});
    EXPECT_FALSE(fixture.model->firstRunPreferencesPending());
    EXPECT_EQ(fixture.defaults->boolean(QStringLiteral("orvu.onboarding.firstRunPreferencesPending")), false);
    EXPECT_FALSE(fixture.model->isPresented());
    EXPECT_EQ(fixture.defaults->integer(QStringLiteral("orvu.onboarding.completedVersion")), 5);
}

TEST(OnboardingFlowView, RetiredStepsMoveOnToReadyAtOnce) {
    for (const OnboardingStep retired : {OnboardingStep::accountAdded, OnboardingStep::stayInTouch}) {
        FlowFixture fixture(retired);
        fixture.showAt(660);
        QCoreApplication::processEvents();
        EXPECT_EQ(fixture.model->currentStep(), OnboardingStep::ready);
    }
}

TEST(OnboardingFlowView, ComingOnScreenSendsTheLaunchEventOnce) {
    FlowFixture fixture(OnboardingStep::welcome);
    fixture.view->show();
    fixture.view->hide();
    fixture.view->show();
    EXPECT_EQ(fixture.events(),
              std::vector<CounterEvent>{RecordingAnalytics::step("welcome", Outcome::viewed)});
}

TEST(OnboardingFlowView, MovingBackToTheCardTakesTheSheetAway) {
    FlowFixture fixture(OnboardingStep::syncing);
    fixture.showAt(1200);
    fixture.clock->advance(250ms);
    ASSERT_NE(fixture.view->sheet(), nullptr);
    fixture.model->move(OnboardingStep::connect);
    EXPECT_EQ(fixture.view->sheet(), nullptr);
    EXPECT_EQ(fixture.pageName(), QStringLiteral("connect"));
    // Forward again: the calendar was settled, so the sheet is back at once.
    fixture.actions.syncStarted();
    ASSERT_NE(fixture.view->sheet(), nullptr);
    EXPECT_EQ(fixture.pageName(), QStringLiteral("syncing"));
}

}  // namespace
}  // namespace orvu
