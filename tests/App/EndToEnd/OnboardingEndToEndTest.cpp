// A fresh profile goes through the whole onboarding, end to end: the real
// main-window scene, store bootstrap, start-up and sync manager over a store
// file in a temporary folder; the real AuthenticationService with its
// loopback listener; the fake Google and fake OAuth servers on 127.0.0.1; a
// scripted browser that follows the authorisation URL and delivers the
// redirect. Welcome, connect, the first download over the calendar, the
// first-run page, then the calendar with the fake's events; the next launch
// over the same files shows no onboarding. Registered once more under Xvfb
// (OnboardingEndToEnd.UnderXvfb) for real X11 windows, and on a 1366 x 768
// screen at QT_SCALE_FACTOR=2 under a framing window manager
// (OnboardingEndToEnd.UnderXvfbAtScale2), where the small screen's tests
// meet the screen itself (offscreen they lend the screen that size).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <atomic>

#include "Accounts/GoogleAuthHarness.h"
#include "App/AppComposition.h"
#include "App/FakeCrashReporterClient.h"
#include "App/FakeGoogleLaunch.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/HeldRoute.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/App/AutostartEntry.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/Onboarding/FirstRunPreferencesSheet.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"
#include "orvu_Calendar/Onboarding/OnboardingFlowView.h"
#include "orvu_Calendar/Onboarding/OnboardingSyncView.h"
#include "orvu_Calendar/Onboarding/OnboardingWelcomeView.h"
#include "orvu_Calendar/Onboarding/OrvuOnboardingScene.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// Wednesday 10 March 2027, 08:00 UTC.
const Date kMorning = Date::fromUnixSeconds(1804665600);

// What outlives a launch: the fakes, the store and defaults files, and the
// services the process hands every window.
struct Profile {
    QTemporaryDir folder;
    test::GoogleAuthHarness auth;
    test::FakeGoogleCalendar calendars{auth.google};
    QString storePath = folder.filePath("orvu/default.store");
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(folder.filePath("orvu/standard.json"));
    test::FakeGoogleOAuth::User user;
    ProductAnalytics analytics{defaults};
    Diagnostics diagnostics{std::make_shared<test::FakeCrashReporterClient>(), defaults,
                            Diagnostics::Settings{}};
    ConsentWriters consents{defaults, diagnostics, {}};
    OnboardingServices onboarding{&analytics, &diagnostics, &consents};
    // Every window of each launch kept inside its screen, as the program keeps them.
    bool fitsWindowsToScreen = false;

    Profile() {
        const QString unique = QUuid::createUuid().toString(QUuid::Id128).left(10);
        user = {"1090000" + unique.toStdString(), "onboarding-" + unique.toStdString() + "@example.com",
                "Olive Onboard", "", ""};
        auth.oauth.setUser(user);
        auth.clock->setNow(kMorning);
        UserDefaults::setStandardForTesting(defaults);
        auth.google.pointHostsAt(*defaults);
        const std::string email = user.email;
        calendars.addCalendar(email, {{"summary", "Olive"}, {"primary", true}, {"accessRole", "owner"}});
        addEvent(email, "standup", "Team standup", kMorning.addingSeconds(3600));
        addEvent(email, "review", "Design review", kMorning.addingSeconds(6 * 3600));
    }
    ~Profile() {
        // The app's last request may still be in the server's hands: it ends
        // before the calendars it reads go.
        auth.google.server().stop();
        UserDefaults::setStandardForTesting(nullptr);
    }

    void addEvent(const std::string& calendar, const std::string& id, const std::string& title, Date start) {
        test::putHourEvent(calendars, calendar, id, title, start);
    }

    AuthenticationService::Environment authEnvironment() {
        AuthenticationService::Environment environment = auth.environment();
        environment.defaults = defaults;
        WebAuthenticator* web = &auth.authenticator;
        environment.cancelWebAuthentication = [web] { web->cancel(); };
        return environment;
    }
};

// One launch of the application over the profile, with the onboarding.
// `adjust` changes the sign-in's environment first (its client, its hosts);
// `offer` is the windows' autostart question.
struct AppRun : test::AppComposition {
    Profile& profile;
    std::shared_ptr<AuthenticationService> authentication;

    explicit AppRun(Profile& profile,
                    const std::function<void(AuthenticationService::Environment&)>& adjust = {},
                    std::function<void(QWidget*)> offer = {})
        : profile(profile) {
        offerAutostart = std::move(offer);
        fitsWindowsToScreen = profile.fitsWindowsToScreen;
        AuthenticationService::Environment environment = profile.authEnvironment();
        if (adjust) adjust(environment);
        authentication = AuthenticationService::create(std::move(environment));
        test::run(authentication->restoreAccountsFromKeychain());
        test::composeOverFakeGoogle(*this, profile.auth, profile.defaults, profile.storePath, authentication,
                                    &profile.onboarding);
        EXPECT_EQ(bootstrap->state(), AppBootstrap::State::ready);
        QApplication::setActiveWindow(&window());
        pass(ServiceStartup::kSettleDelay);
    }
    ~AppRun() { release(); }

    // Time moves on by `duration` and the event loop catches up.
    void pass(std::chrono::milliseconds duration) {
        profile.auth.clock->advance(duration);
        ASSERT_TRUE(test::settleEvents());
    }

    OnboardingFlowModel& model() const { return *scene->onboardingModel(); }
    template <typename Page>
    Page* page() const {
        return window().findChild<Page*>();
    }
    std::vector<QString> weekTitles() const { return test::shownEventTitles(window()); }
};

class OnboardingEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        AppFontRegistry::shared().registerBundledFonts();
    }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

TEST_F(OnboardingEndToEnd, AFreshProfileGoesFromWelcomeToAFilledCalendarAndIsNotAskedAgain) {
    Profile profile;
    const std::vector<QString> expected{"Design review", "Team standup"};
    {
        AppRun run(profile);
        ASSERT_TRUE(run.model().isPresented());
        EXPECT_EQ(run.model().launchReason(), OnboardingLaunchReason::newUser);
        EXPECT_EQ(run.window().page(), MainWindow::Page::onboarding);
        // The window holds the card while the welcome and connect pages show.
        ASSERT_NE(run.page<OrvuOnboardingScene>(), nullptr);
        EXPECT_EQ(run.page<OrvuOnboardingScene>()->size(), ContentView::kSetupContentSize);
        EXPECT_EQ(run.window().width(), ContentView::kSetupContentSize.width());
        auto* welcome = run.page<OnboardingWelcomeView>();
        ASSERT_NE(welcome, nullptr);
        ASSERT_TRUE(welcome->isVisible());
        welcome->beginButton()->click();
        run.pass(100ms);

        ASSERT_EQ(run.model().currentStep(), OnboardingStep::connect);
        EXPECT_EQ(profile.defaults->string(QStringLiteral("orvu.onboarding.currentStep")),
                  QStringLiteral("connect"));
        ASSERT_NE(run.page<OrvuOnboardingScene>(), nullptr);
        EXPECT_EQ(run.page<OrvuOnboardingScene>()->size(), ContentView::kSetupContentSize);
        auto* connect = run.page<OnboardingConnectView>();
        ASSERT_NE(connect, nullptr);
        connect->googleButton()->click();
        ASSERT_TRUE(test::spinUntil([&] { return run.model().currentStep() != OnboardingStep::connect; }));
        ASSERT_EQ(run.model().currentStep(), OnboardingStep::syncing);
        EXPECT_EQ(run.authentication->accounts(), QStringList{QString::fromStdString(profile.user.email)});

        // Over the calendar: the window grows, its width settles, then the
        // calendar with the first download's sheet over it (on a screen too
        // small for the calendar size, the offscreen one, at the width the
        // window takes there).
        run.pass(100ms);
        EXPECT_EQ(run.page<OnboardingSyncView>(), nullptr);
        run.pass(OnboardingFlowView::kSettleDelay);
        auto* syncing = run.page<OnboardingSyncView>();
        ASSERT_NE(syncing, nullptr);
        ASSERT_TRUE(test::spinUntil([&] { return run.model().currentStep() == OnboardingStep::ready; }))
            << (syncing->errorMessage() ? syncing->errorMessage()->toStdString()
                                        : std::string("still running"));
        EXPECT_EQ(run.window().page(), MainWindow::Page::calendar);
        EXPECT_TRUE(run.syncManager->isLooping());

        run.pass(100ms);
        auto* ready = run.page<FirstRunPreferencesSheet>();
        ASSERT_NE(ready, nullptr);
        ASSERT_TRUE(ready->isVisible());
        auto* done = ready->findChild<QAbstractButton*>(QStringLiteral("first-run-done"));
        ASSERT_NE(done, nullptr);
        done->click();
        run.pass(100ms);

        EXPECT_FALSE(run.model().isPresented());
        EXPECT_EQ(run.window().page(), MainWindow::Page::calendar);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(run.window().findChild<OnboardingFlowView*>(), nullptr);
        EXPECT_EQ(run.window().findChild<OnboardingFlowSheet*>(), nullptr);
        ASSERT_TRUE(test::spinUntil([&] { return run.weekTitles() == expected; }))
            << run.weekTitles().size() << " events shown";
        EXPECT_EQ(profile.defaults->integer(QStringLiteral("orvu.onboarding.completedVersion")), 5);
    }

    // The next launch over the same files: no onboarding, the stored week.
    {
        AppRun run(profile);
        EXPECT_FALSE(run.model().isPresented());
        EXPECT_EQ(run.model().launchReason(), OnboardingLaunchReason::completed);
        EXPECT_EQ(run.window().page(), MainWindow::Page::calendar);
        EXPECT_EQ(run.window().findChild<OnboardingFlowView*>(), nullptr);
        EXPECT_TRUE(test::spinUntil([&] { return run.weekTitles() == expected; }));
    }
}

// The first-run page over the calendar once the window is wide and still.
FirstRunPreferencesSheet* lastPage(AppRun& run) {
    run.window().resize(1200, 800);
    run.pass(10ms);
    run.pass(OnboardingFlowView::kSettleDelay);
    run.pass(100ms);
    return run.page<FirstRunPreferencesSheet>();
}

QString pageTitle(const FirstRunPreferencesSheet& page) {
    auto* title = page.findChild<QLabel*>(QStringLiteral("first-run-title"));
    return title ? title->text() : QString();
}

// "Skip for now" leaves no calendar connected: the last page says so (also
// when the next launch shows it again), and a new event typed afterwards
// stays in the editor with the reason and the button that connects; other
// ways of adding one are refused aloud. Once connected, the same editor adds it.
TEST_F(OnboardingEndToEnd, AfterSkipForNowANewEventWaitsInTheEditorUntilAnAccountIsConnected) {
    Profile profile;
    {
        AppRun run(profile);
        ASSERT_TRUE(run.model().isPresented());
        run.page<OnboardingWelcomeView>()->beginButton()->click();
        run.pass(100ms);
        auto* connect = run.page<OnboardingConnectView>();
        ASSERT_NE(connect, nullptr);
        auto* skip = connect->findChild<QAbstractButton*>(QStringLiteral("onboarding-skip"));
        ASSERT_NE(skip, nullptr);
        skip->click();
        run.pass(100ms);
        ASSERT_EQ(run.model().currentStep(), OnboardingStep::ready);
        FirstRunPreferencesSheet* ready = lastPage(run);
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(pageTitle(*ready), QStringLiteral("No calendar is connected"));
        // Nothing to celebrate: no confetti once its moment has passed, and
        // a calendar symbol where the party popper would be.
        run.pass(FirstRunPreferencesSheet::kCelebrationDelay + 100ms);
        EXPECT_FALSE(ready->hasCelebrated());
        EXPECT_FALSE(ready->confetti()->isVisible());
        EXPECT_NE(ready->findChild<QWidget*>(QStringLiteral("first-run-no-calendar-symbol")), nullptr);
    }

    AppRun run(profile);
    ASSERT_EQ(run.model().currentStep(), OnboardingStep::ready) << "the last page again";
    FirstRunPreferencesSheet* ready = lastPage(run);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(pageTitle(*ready), QStringLiteral("No calendar is connected"));
    ready->findChild<QAbstractButton*>(QStringLiteral("first-run-done"))->click();
    run.pass(100ms);
    ASSERT_FALSE(run.model().isPresented());

    // C, a title and Return.
    run.center.post(AppCommandNames::newEvent);
    run.pass(100ms);
    EventEditorSheet* sheet = run.window().editorSheet()->sheet();
    ASSERT_NE(sheet, nullptr);
    auto* title = sheet->findChild<QLineEdit*>(QStringLiteral("editorTitleField"));
    ASSERT_NE(title, nullptr);
    title->setFocus();
    QTest::keyClicks(title, QStringLiteral("Dentist"));
    QTest::keyClick(title, Qt::Key_Return);
    run.pass(100ms);
    ASSERT_EQ(run.window().editorSheet()->sheet(), sheet);
    EXPECT_TRUE(sheet->isVisible()) << "the editor stays open";
    EXPECT_EQ(title->text(), QStringLiteral("Dentist"));
    EXPECT_TRUE(sheet->showsAccountNotice());
    auto* reason = sheet->findChild<QLabel*>(QStringLiteral("editorAccountNoticeText"));
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->text(), QStringLiteral("Connect a Google account to add events"));
    const std::shared_ptr<CalendarRepository> repository = run.window().model().repository();
    ASSERT_NE(repository, nullptr);
    EXPECT_TRUE(repository->modelContext().fetch<Event>().empty());

    // Another way in (paste, duplicate and quick add all create through the
    // repository): refused with the reason, nothing kept.
    Event::Init pasted;
    pasted.id = Event::makeTemporaryGoogleID();
    pasted.googleEventID = pasted.id;
    pasted.title = QStringLiteral("Pasted");
    pasted.startDate = kMorning;
    pasted.endDate = kMorning.addingSeconds(3600);
    repository->createEvent(std::make_shared<Event>(pasted));
    EXPECT_EQ(run.window().model().actionErrorMessage(),
              std::optional<QString>(QStringLiteral("Connect a Google account to add events.")));
    EXPECT_TRUE(repository->modelContext().fetch<Event>().empty());

    // The notice's button runs the connect-account flow.
    sheet->findChild<QPushButton*>(QStringLiteral("editorConnectAccount"))->click();
    ASSERT_TRUE(test::spinUntil([&] { return run.authentication->accounts().size() == 1; }));
    ASSERT_TRUE(test::spinUntil([&] { return !sheet->showsAccountNotice(); }))
        << "the account's calendars reach the editor";
    QTest::keyClick(title, Qt::Key_Return);
    ASSERT_TRUE(test::spinUntil([&] {
        for (const auto& request : profile.auth.google.server().requests())
            if (request.method == "POST" && request.body.find("Dentist") != std::string::npos) return true;
        return false;
    })) << "the typed event reaches Google";
    EXPECT_EQ(run.window().editorSheet()->sheet(), nullptr);
}

// ---- A newcomer's first run: the background question, the sign-in's
// failures in plain words, the connect page's fit and the program's name ----

// The background question on screen, if any.
QMessageBox* shownAutostartQuestion() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("autostartQuestion") && widget->isVisible())
            return qobject_cast<QMessageBox*>(widget);
    return nullptr;
}

// What a person can read in `window`: its shown labels and buttons.
QStringList shownTexts(QWidget& window) {
    QStringList texts;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && !label->text().isEmpty()) texts.append(label->text());
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && !button->text().isEmpty()) texts.append(button->text());
    return texts;
}

// From the welcome page to the connect page.
OnboardingConnectView* connectPage(AppRun& run) {
    auto* welcome = run.page<OnboardingWelcomeView>();
    if (!welcome) return nullptr;
    welcome->beginButton()->click();
    run.pass(100ms);
    return run.page<OnboardingConnectView>();
}

TEST_F(OnboardingEndToEnd, TheBackgroundQuestionWaitsUntilOnboardingIsOverAndIsAskedOnce) {
    Profile profile;
    const QString entryPath = profile.folder.filePath("config/autostart/app.quillet.orvu.desktop");
    const auto offer = [&profile, entryPath](QWidget* window) {
        AutostartEntry(entryPath).offerOnceWithQuestion(profile.defaults, window);
    };
    {
        AppRun run(profile, {}, offer);
        ASSERT_TRUE(run.model().isPresented());
        EXPECT_EQ(shownAutostartQuestion(), nullptr) << "not over the welcome";
        OnboardingConnectView* connect = connectPage(run);
        ASSERT_NE(connect, nullptr);
        EXPECT_EQ(shownAutostartQuestion(), nullptr) << "not over the connect page";
        connect->googleButton()->click();
        ASSERT_TRUE(test::spinUntil([&] { return run.model().currentStep() != OnboardingStep::connect; }));
        ASSERT_EQ(run.authentication->accounts().size(), 1) << "the account is connected";
        FirstRunPreferencesSheet* ready = nullptr;
        ASSERT_TRUE(test::spinUntil([&] {
            run.window().resize(1200, 800);
            run.pass(OnboardingFlowView::kSettleDelay);
            ready = run.page<FirstRunPreferencesSheet>();
            return ready != nullptr;
        }));
        EXPECT_EQ(shownAutostartQuestion(), nullptr) << "not over the first download or the last page";

        ready->findChild<QAbstractButton*>(QStringLiteral("first-run-done"))->click();
        run.pass(100ms);
        ASSERT_FALSE(run.model().isPresented());
        QMessageBox* question = shownAutostartQuestion();
        ASSERT_NE(question, nullptr) << "asked once onboarding is over";
        EXPECT_EQ(question->parentWidget(), &run.window());
        EXPECT_EQ(question->text(), QStringLiteral("Run in the background at login?"));
        question->button(QMessageBox::Yes)->click();
        run.pass(100ms);
        EXPECT_TRUE(AutostartEntry(entryPath).isEnabled());
    }

    // The next launch remembers the answer.
    AppRun run(profile, {}, offer);
    ASSERT_FALSE(run.model().isPresented());
    EXPECT_EQ(run.window().page(), MainWindow::Page::calendar);
    EXPECT_EQ(shownAutostartQuestion(), nullptr);
    EXPECT_TRUE(AutostartEntry(entryPath).isEnabled());
}

// A port on 127.0.0.1 that nothing listens on.
quint16 deadPort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

TEST_F(OnboardingEndToEnd, ASignInThatCannotStartOrReachGoogleSaysSoInPlainWordsAndTryAgainRecovers) {
    const QString notSetUp = QStringLiteral(
        "This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own "
        "Google client in Settings › Accounts. You can also skip this step and use Orvu without an account.");
    const QString offline =
        QStringLiteral("Your computer seems to be offline. Check your internet connection, then try again.");
    const quint16 nobody = deadPort();
    const auto refusing = std::make_shared<std::atomic<bool>>(false);
    const struct Case {
        const char* name;
        std::function<void(Profile&, AuthenticationService::Environment&)> adjust;
        QString message;
        bool googleAnswersLater;
        // What the Google button offers then: pressing it again cannot
        // help an installation without a Google client.
        const char* button;
    } cases[] = {
        {"no Google client",
         [](Profile&, AuthenticationService::Environment& environment) {
             environment.clients.googleClientID.clear();
             environment.clients.googleClientSecret.clear();
         },
         notSetUp, false, "Continue with Google"},
        {"nothing listens where sign-in starts",
         [nobody](Profile&, AuthenticationService::Environment& environment) {
             environment.google.issuer = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(nobody));
         },
         offline, false, "Try again"},
        {"Google's sign-in drops every connection",
         [refusing](Profile& profile, AuthenticationService::Environment&) {
             *refusing = true;
             profile.auth.oauth.server()
                 .route("GET", "/\\.well-known/openid-configuration")
                 .guard([refusing](const test::RecordedRequest&) -> std::optional<test::Reply> {
                     if (*refusing) return test::Reply::reset();
                     return std::nullopt;
                 });
         },
         offline, true, "Try again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile profile;
        AppRun run(profile,
                   [&](AuthenticationService::Environment& environment) { c.adjust(profile, environment); });
        OnboardingConnectView* connect = connectPage(run);
        ASSERT_NE(connect, nullptr);
        connect->googleButton()->click();
        ASSERT_TRUE(test::spinUntil([&] { return connect->model().stage() == ImportStage::failed; }));
        run.pass(100ms);
        EXPECT_EQ(connect->statusLabel()->text(), c.message);
        EXPECT_TRUE(connect->statusLabel()->isVisibleTo(&run.window()));
        EXPECT_EQ(connect->googleButton()->text(), QString::fromLatin1(c.button));
        const QString host = profile.auth.oauth.origin().host();
        for (const QString& text : shownTexts(run.window()))
            for (const QString& developerWord :
                 {QStringLiteral("ORVU_"), QStringLiteral("/"), QStringLiteral("http"), host,
                  QStringLiteral("oauth-clients")})
                EXPECT_FALSE(text.contains(developerWord)) << text.toStdString();
        if (!c.googleAnswersLater) continue;

        *refusing = false;
        connect->googleButton()->click();
        ASSERT_TRUE(test::spinUntil([&] { return run.model().currentStep() == OnboardingStep::syncing; }))
            << connect->statusLabel()->text().toStdString();
        EXPECT_EQ(run.authentication->accounts(), QStringList{QString::fromStdString(profile.user.email)});
    }
}

TEST_F(OnboardingEndToEnd, SkipForNowIsWhollyInsideTheWindowAtTheDefaultSizeAndWithALargerFont) {
    const QFont standard = QApplication::font();
    QFont larger = standard;
    larger.setPixelSize(std::max(standard.pixelSize(), QFontInfo(standard).pixelSize()) * 2);
    const struct Case {
        const char* name;
        QFont font;
    } cases[] = {{"default font", standard}, {"twice the font", larger}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setFont(c.font);
        const auto restoreFont = qScopeGuard([&] { QApplication::setFont(standard); });
        Profile profile;
        AppRun run(profile);
        OnboardingConnectView* connect = connectPage(run);
        ASSERT_NE(connect, nullptr);
        run.pass(100ms);
        auto* skip = connect->findChild<QAbstractButton*>(QStringLiteral("onboarding-skip"));
        ASSERT_NE(skip, nullptr);
        ASSERT_TRUE(skip->isVisibleTo(&run.window()));
        const QRect inWindow(skip->mapTo(&run.window(), QPoint(0, 0)), skip->size());
        EXPECT_TRUE(run.window().rect().contains(inWindow))
            << inWindow.y() << "+" << inWindow.height() << " in a window " << run.window().height()
            << " high";
        // Nothing between the page and the window cuts it either.
        EXPECT_EQ(skip->visibleRegion().boundingRect(), skip->rect());
        // The card keeps its width.
        EXPECT_EQ(run.window().width(), ContentView::kSetupContentSize.width());
    }
}

// ---- A small screen: 1366 x 768 pixels at scale 2, 683 x 384 points ----

// Lends the small screen offscreen; in X11 windows the screen is the
// server's (the small one under OnboardingEndToEnd.UnderXvfbAtScale2).
// Whether the screen is the small one now.
bool onTheSmallScreen(std::optional<test::ScreenGeometry>& lent) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) lent.emplace(QRect(0, 0, 683, 384));
    return QGuiApplication::primaryScreen()->availableGeometry().width() < 900;
}

// `window`'s frame inside the free area of its screen.
::testing::AssertionResult insideItsScreen(const QWidget& window) {
    const QRect free = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (free.contains(frame)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << window.objectName().toStdString() << " at " << frame.x() << "," << frame.y() << " "
           << frame.width() << "x" << frame.height() << " on " << free.width() << "x" << free.height();
}

// The onboarding's page over the calendar once the window settled: time
// passes as the window's sizing and the flow's wait for it take it.
template <typename Page>
Page* pageOverTheCalendar(AppRun& run) {
    QPointer<Page> page;
    test::spinUntil([&] {
        // Time stops once the page shows: the flow would move on.
        if (page && page->isVisible()) return true;
        run.pass(OnboardingFlowView::kSettleDelay);
        page = run.page<Page>();
        return page && page->isVisible();
    });
    return page.data();
}

TEST_F(OnboardingEndToEnd, OnASmallScreenTheFirstSignInReachesYourCalendarIsReadyAndTheNextLaunchShowsIt) {
    std::optional<test::ScreenGeometry> screen;
    if (!onTheSmallScreen(screen)) GTEST_SKIP() << "a screen with room for the calendar";
    Profile profile;
    profile.fitsWindowsToScreen = true;
    const std::vector<QString> expected{"Design review", "Team standup"};
    {
        AppRun run(profile);
        // The card fits the screen, and its page scrolls in it.
        EXPECT_TRUE(insideItsScreen(run.window()));
        OnboardingConnectView* connect = connectPage(run);
        ASSERT_NE(connect, nullptr);
        EXPECT_TRUE(insideItsScreen(run.window()));
        // The first download's calendars wait at Google until the page that
        // tells of it shows: a download done first would skip the page.
        test::HeldRoute calendarList(profile.auth.google.server(), "GET",
                                     test::FakeGoogleCalendar::kCalendarListPath);
        connect->googleButton()->click();
        ASSERT_TRUE(test::spinUntil([&] { return run.model().currentStep() != OnboardingStep::connect; }));
        ASSERT_EQ(run.model().currentStep(), OnboardingStep::syncing);
        // The first download starts with the account, whatever the window shows.
        EXPECT_TRUE(test::spinUntil([&] { return calendarList.held() > 0; }, 10s))
            << "no calendar was fetched after the sign-in";

        auto* syncing = pageOverTheCalendar<OnboardingSyncView>(run);
        calendarList.release();
        ASSERT_NE(syncing, nullptr) << "the window shows no page over the calendar, " << run.window().width()
                                    << " wide";
        ASSERT_TRUE(test::spinUntil([&] { return run.model().currentStep() == OnboardingStep::ready; }))
            << (syncing->errorMessage() ? syncing->errorMessage()->toStdString()
                                        : std::string("still running"));
        auto* ready = pageOverTheCalendar<FirstRunPreferencesSheet>(run);
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(pageTitle(*ready), QStringLiteral("Your calendar is ready"));
        QWidget* sheet = ready->window();
        EXPECT_TRUE(insideItsScreen(*sheet));
        EXPECT_TRUE(insideItsScreen(run.window()));
        auto* done = ready->findChild<QAbstractButton*>(QStringLiteral("first-run-done"));
        ASSERT_NE(done, nullptr);
        // Reached in the sheet, scrolled to where it is.
        auto* scroll = sheet->findChild<QScrollArea*>(QStringLiteral("onboarding-sheet-scroll"));
        ASSERT_NE(scroll, nullptr);
        scroll->ensureWidgetVisible(done);
        EXPECT_FALSE(done->visibleRegion().isEmpty());
        done->click();
        run.pass(100ms);
        EXPECT_FALSE(run.model().isPresented());
        ASSERT_TRUE(test::spinUntil([&] { return run.weekTitles() == expected; }))
            << run.weekTitles().size() << " events shown";
    }

    AppRun run(profile);
    EXPECT_FALSE(run.model().isPresented());
    EXPECT_EQ(run.window().page(), MainWindow::Page::calendar);
    EXPECT_TRUE(test::spinUntil([&] { return run.weekTitles() == expected; }));
    EXPECT_TRUE(insideItsScreen(run.window()));
}

// A launch that finds the first download still to be shown (the last one
// ended before the window showed it): the download runs again beside the
// launch's own sync, which it waits for, and the onboarding goes on to
// "Your calendar is ready" and the calendar; no "did not finish". On the
// platform's screen and on the small one.
TEST_F(OnboardingEndToEnd, ALaunchThatResumesTheFirstDownloadWaitsForTheSyncUnderWayAndGoesOn) {
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "the small screen" : "the platform's screen");
        // Offscreen both are lent; in X11 windows the run has the server's.
        std::optional<test::ScreenGeometry> screen;
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            screen.emplace(small ? QRect(0, 0, 683, 384) : QRect(0, 0, 1600, 1000));
        const bool isSmall = QGuiApplication::primaryScreen()->availableGeometry().width() < 900;
        // The screen this run cannot have.
        if (isSmall != small) continue;
        Profile profile;
        profile.fitsWindowsToScreen = small;
        {
            AppRun run(profile);
            OnboardingConnectView* connect = connectPage(run);
            ASSERT_NE(connect, nullptr);
            connect->googleButton()->click();
            ASSERT_TRUE(
                test::spinUntil([&] { return run.model().currentStep() == OnboardingStep::syncing; }));
        }
        ASSERT_EQ(profile.defaults->string(QStringLiteral("orvu.onboarding.currentStep")),
                  QStringLiteral("syncing"));

        // The next launch's sync reaches Google before the page shows.
        auto held = std::make_unique<test::HeldRoute>(profile.auth.google.server(), "GET",
                                                      "/calendar/v3/users/me/calendarList");
        AppRun run(profile);
        ASSERT_EQ(run.model().currentStep(), OnboardingStep::syncing);
        ASSERT_TRUE(held->waitFor(1)) << held->held() << " calendar list requests";
        if (!small && run.window().width() < 1200) run.window().resize(1200, 800);
        auto* syncing = pageOverTheCalendar<OnboardingSyncView>(run);
        ASSERT_NE(syncing, nullptr);
        held->release();
        ASSERT_TRUE(test::spinUntil([&] { return run.model().currentStep() == OnboardingStep::ready; }))
            << (syncing->errorMessage() ? syncing->errorMessage()->toStdString()
                                        : std::string("still running"));
        auto* ready = pageOverTheCalendar<FirstRunPreferencesSheet>(run);
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(pageTitle(*ready), QStringLiteral("Your calendar is ready"));
        ready->findChild<QAbstractButton*>(QStringLiteral("first-run-done"))->click();
        run.pass(100ms);
        EXPECT_EQ(run.window().page(), MainWindow::Page::calendar);
        EXPECT_TRUE(test::spinUntil([&] { return !run.weekTitles().empty(); }));
    }
}

// The first sign-in drawn on a screen of 1366 x 768 pixels at scale 2 (683
// x 384 points; the @2x image is that screen as a person sees it) and on
// one of 1600 x 1000 at scale 1 (the @1x image), both lent offscreen: the
// connect card, the first download over the calendar, "Your calendar is
// ready", and the calendar at the next launch.
//   scripts/screenshots 'OnboardingEndToEnd.FirstSignInScreenshots'   (docs/screenshots/first-sign-in/)
TEST_F(OnboardingEndToEnd, FirstSignInScreenshots) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "drawn offscreen";
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("first-sign-in"));
    const struct Screen {
        QRect area;
        const char* name;
    } screens[] = {{QRect(0, 0, 683, 384), "1366x768-at-scale-2"},
                   {QRect(0, 0, 1600, 1000), "1600x1000-at-scale-1"}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const test::ScreenGeometry lent(screen.area);
        const auto shoot = [&](const char* what, AppRun& run) {
            QList<QWidget*> windows{&run.window()};
            if (QWidget* sheet = run.window().findChild<OnboardingFlowSheet*>()) windows.append(sheet);
            const QString failed = test::saveScreenAtScales(
                screen.area, windows, shots,
                QStringLiteral("%1-%2").arg(QLatin1String(what), QLatin1String(screen.name)));
            EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        };
        Profile profile;
        profile.fitsWindowsToScreen = true;
        {
            AppRun run(profile);
            OnboardingConnectView* connect = connectPage(run);
            ASSERT_NE(connect, nullptr);
            shoot("connect", run);
            connect->googleButton()->click();
            ASSERT_TRUE(
                test::spinUntil([&] { return run.model().currentStep() != OnboardingStep::connect; }));
            // What the window shows once it settled, the page or not.
            pageOverTheCalendar<OnboardingSyncView>(run);
            shoot("first-download", run);
            EXPECT_TRUE(
                test::spinUntil([&] { return run.model().currentStep() == OnboardingStep::ready; }, 10s));
            FirstRunPreferencesSheet* ready = pageOverTheCalendar<FirstRunPreferencesSheet>(run);
            shoot("calendar-is-ready", run);
            if (!ready) continue;
            ready->findChild<QAbstractButton*>(QStringLiteral("first-run-done"))->click();
            run.pass(100ms);
        }
        AppRun run(profile);
        EXPECT_TRUE(test::spinUntil([&] { return !run.weekTitles().empty(); }));
        run.pass(100ms);
        shoot("next-launch", run);
    }
}

// What the window showed of the onboarding, from the moment it was made.
class OnboardingSightings : public QObject {
public:
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Paint) &&
            (qobject_cast<OnboardingFlowView*>(watched) || qobject_cast<OrvuOnboardingScene*>(watched) ||
             qobject_cast<OnboardingWelcomeView*>(watched)))
            seen.append(QString::fromLatin1(watched->metaObject()->className()));
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(OnboardingEndToEnd, AProfileWithAStoreAndAnAccountOpensOnTheCalendarWithoutAFrameOfOnboarding) {
    const struct Case {
        const char* name;
        bool storeFromEarlierRuns;
    } cases[] = {{"a store from earlier runs", true}, {"an account but no store yet", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile profile;
        profile.auth.seedAccount(profile.user, 3600);
        profile.defaults->set(QStringLiteral("accounts"),
                              QStringList{QString::fromStdString(profile.user.email)});
        if (c.storeFromEarlierRuns) {
            QDir().mkpath(QFileInfo(profile.storePath).absolutePath());
            OrvuModelContainerFactory::makePersistentContainer(profile.storePath, kMorning);
        }
        OnboardingSightings sightings;
        QApplication::instance()->installEventFilter(&sightings);
        const auto stopWatching =
            qScopeGuard([&] { QApplication::instance()->removeEventFilter(&sightings); });
        AppRun run(profile);
        QApplication::processEvents();
        if (c.storeFromEarlierRuns) {
            EXPECT_TRUE(sightings.seen.isEmpty()) << sightings.seen.join(u' ').toStdString();
            EXPECT_FALSE(run.model().isPresented());
            EXPECT_EQ(run.window().page(), MainWindow::Page::calendar);
            EXPECT_EQ(profile.defaults->integer(QStringLiteral("orvu.onboarding.completedVersion")), 5);
        } else {
            // A first run with an account the keyring kept: onboarding as usual.
            EXPECT_TRUE(run.model().isPresented());
            EXPECT_EQ(run.window().page(), MainWindow::Page::onboarding);
        }
    }
}

// Every text of a menu and its submenus.
void collectMenuTexts(const QList<QAction*>& actions, QStringList& texts) {
    for (QAction* action : actions) {
        if (!action->text().isEmpty()) texts.append(action->text());
        if (QMenu* menu = action->menu()) collectMenuTexts(menu->actions(), texts);
    }
}

TEST_F(OnboardingEndToEnd, TheProgramIsCalledOrvuInItsWindowTitleAndMenus) {
    Profile profile;
    profile.defaults->set(QStringLiteral("orvu.onboarding.completedVersion"), qint64(5));
    AppRun run(profile);
    ASSERT_EQ(run.window().page(), MainWindow::Page::calendar);
    EXPECT_EQ(run.window().windowTitle(), QStringLiteral("Orvu"));
    QMenuBar* bar = run.window().mainMenu() ? run.window().mainMenu()->menuBar() : nullptr;
    ASSERT_NE(bar, nullptr);
    QStringList texts;
    collectMenuTexts(bar->actions(), texts);
    EXPECT_TRUE(texts.contains(QStringLiteral("Quit Orvu"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("About Orvu"))) << texts.join(u'|').toStdString();
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("orvu"))) << text.toStdString();
}

}  // namespace
}  // namespace orvu
