// The connect page (ready, connecting, failed, continuing as a connected
// account, with the permission rows), the first-sync page with progress and
// with an error, and the first-run page, light and dark, in the system look
// and one app theme, at scales 1 and 2. The committed images come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='OnboardingPageScreenshots.*'
// (without the variable they go to a temporary folder and are only checked
// by probing pixels).

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include "OnboardingPageEnvironmentFixture.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Onboarding/FirstRunPreferencesSheet.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"
#include "orvu_Calendar/Onboarding/OnboardingSyncView.h"
#include "orvu_Calendar/Onboarding/OrvuOnboardingScene.h"
#include "orvu_Calendar/Runtime/FirstSyncWait.h"
#include "tests/App/FakeCrashReporterClient.h"
#include "tests/App/Onboarding/ConnectStepFakes.h"

namespace orvu::test {
namespace {

// The roles and services one picture's page talks to.
struct Roles {
    explicit Roles(const OnboardingPageEnvironment& environment) {
        Diagnostics::Settings settings;
        settings.isTestRun = [] { return true; };
        diagnostics = std::make_unique<Diagnostics>(std::make_shared<FakeCrashReporterClient>(),
                                                    environment.defaults, settings);
        writers =
            std::make_unique<ConsentWriters>(environment.defaults, *diagnostics, ConsentWriters::Services{});
    }
    FakeAccounts accounts;
    FakeNotifications notifications;
    FakeSynchronizer synchronizer;
    FakeContacts contacts;
    std::unique_ptr<Diagnostics> diagnostics;
    std::unique_ptr<ConsentWriters> writers;
};

OnboardingConnectView* connectPage(Roles& roles, const OnboardingPageEnvironment& environment,
                                   bool permissions, bool reuses) {
    OnboardingConnectView::Inputs inputs;
    inputs.accountService = &roles.accounts;
    inputs.notifications = &roles.notifications;
    inputs.synchronizer = &roles.synchronizer;
    inputs.reusesConnectedAccount = reuses;
    inputs.showsPermissionSettings = permissions;
    inputs.accountNotice = QStringLiteral("Google sign-in tokens are stored on your device.");
    inputs.calendarSubtitle = QStringLiteral("Your Google Calendar, at home on your desktop.");
    inputs.onSyncStarted = [] {};
    inputs.onContinueWithoutLogin = [] {};
    inputs.consents = roles.writers.get();
    inputs.contacts = &roles.contacts;
    return new OnboardingConnectView(std::move(inputs), environment);
}

// A page of the over-calendar sheet: 540 wide, centred in 660 × 460 on the canvas.
QWidget* sheetFrame(QWidget* page, const OnboardingPageEnvironment& environment) {
    auto* frame = new QWidget;
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, environment.theme.palette.canvas);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(60, 0, 60, 0);
    layout->addWidget(page);
    frame->resize(660, 460);
    return frame;
}

void settle() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

TEST(OnboardingPageScreenshots, ConnectFirstSyncAndFirstRunPagesInEachLook) {
    AppFontRegistry::shared().registerBundledFonts();
    QTemporaryDir temporary;
    const QString folder = screenshotFolder(temporary, QStringLiteral("onboarding"));
    struct Look {
        const char* name;
        AppThemeID theme;
    };
    const Look looks[] = {{"system", AppThemeID::system}, {"catppuccin", AppThemeID::catppuccin}};
    for (const Look& look : looks) {
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const QString schemeName =
                scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
            const OnboardingPageEnvironment environment = onboardingEnvironment(look.theme, scheme);
            Roles roles(environment);
            roles.notifications.status = NotificationAuthorizationStatus::authorized;

            // Each picture: a name, the top-level widget, what to do once it shows.
            struct Shot {
                QString name;
                std::unique_ptr<QWidget> window;
                std::function<void()> then;
            };
            std::vector<Shot> shots;
            const auto card = [&](OnboardingConnectView* page) {
                return std::make_unique<OrvuOnboardingScene>(460, page, environment);
            };
            OnboardingConnectView* ready = connectPage(roles, environment, false, false);
            shots.push_back({QStringLiteral("connect-ready"), card(ready), {}});
            OnboardingConnectView* connecting = connectPage(roles, environment, false, false);
            shots.push_back({QStringLiteral("connect-connecting"), card(connecting),
                             [connecting] { connecting->model().primaryAction(); }});
            OnboardingConnectView* failed = connectPage(roles, environment, false, false);
            shots.push_back({QStringLiteral("connect-failed"), card(failed), [failed, &roles] {
                                 // The connecting page's sign-in ends first (its picture is taken).
                                 roles.accounts.signInCall.fail(
                                     std::make_exception_ptr(AuthenticationFlowError::canceled()));
                                 failed->model().primaryAction();
                                 roles.accounts.signInCall.fail(std::make_exception_ptr(AppError::network(
                                     AppError::NetworkFailure{-1004, QStringLiteral("Could not connect")})));
                             }});
            // The two sign-ins that cannot begin or reach Google, in the words a user reads.
            const struct Unreached {
                const char* name;
                SignInUnavailableError::Case why;
            } unreached[] = {{"connect-no-google-sign-in", SignInUnavailableError::Case::notConfigured},
                             {"connect-offline", SignInUnavailableError::Case::offline}};
            std::vector<OnboardingConnectView*> unreachedPages;
            for (const Unreached& u : unreached) {
                OnboardingConnectView* page = connectPage(roles, environment, false, false);
                unreachedPages.push_back(page);
                const SignInUnavailableError::Case why = u.why;
                shots.push_back({QString::fromLatin1(u.name), card(page), [page, why, &roles] {
                                     page->model().primaryAction();
                                     roles.accounts.signInCall.fail(
                                         std::make_exception_ptr(SignInUnavailableError(why)));
                                 }});
            }
            OnboardingConnectView* continueAs = nullptr;
            {
                roles.accounts.list = {QStringLiteral("ada@example.com")};
                roles.accounts.names = {{QStringLiteral("ada@example.com"), QStringLiteral("Ada Lovelace")}};
                continueAs = connectPage(roles, environment, false, true);
                shots.push_back({QStringLiteral("connect-continue-as"), card(continueAs), {}});
            }
            OnboardingConnectView* permissions = connectPage(roles, environment, true, false);
            shots.push_back({QStringLiteral("connect-permissions"), card(permissions), {}});

            auto* syncing = new OnboardingSyncView([&roles] { return roles.synchronizer.performFirstSync(); },
                                                   [] {}, environment);
            syncing->setProgress(CalendarSyncProgress{3, 7});
            shots.push_back({QStringLiteral("sync-progress"),
                             std::unique_ptr<QWidget>(sheetFrame(syncing, environment)),
                             {}});
            auto* syncError = new OnboardingSyncView(
                []() -> QCoro::Task<void> {
                    throw OnboardingSyncError(OnboardingSyncError::Case::noCompletedCycle);
                    co_return;
                },
                [] {}, environment);
            shots.push_back({QStringLiteral("sync-error"),
                             std::unique_ptr<QWidget>(sheetFrame(syncError, environment)),
                             {}});
            auto* firstRun = new FirstRunPreferencesSheet(
                &roles.notifications, OnboardingPermissionSettings::system(), roles.writers.get(), [] {},
                environment);
            shots.push_back({QStringLiteral("first-run"),
                             std::unique_ptr<QWidget>(sheetFrame(firstRun, environment)),
                             {}});
            auto* withoutCalendar = new FirstRunPreferencesSheet(
                &roles.notifications, OnboardingPermissionSettings::system(), roles.writers.get(), [] {},
                environment, nullptr, {}, false);
            shots.push_back({QStringLiteral("first-run-no-calendar"),
                             std::unique_ptr<QWidget>(sheetFrame(withoutCalendar, environment)),
                             [&environment] {
                                 std::static_pointer_cast<ManualClock>(environment.clock)
                                     ->advance(FirstRunPreferencesSheet::kCelebrationDelay);
                             }});
            auto* celebrating = new FirstRunPreferencesSheet(
                &roles.notifications, OnboardingPermissionSettings::system(), roles.writers.get(), [] {},
                environment);
            shots.push_back({QStringLiteral("first-run-confetti"),
                             std::unique_ptr<QWidget>(sheetFrame(celebrating, environment)),
                             [&environment, celebrating] {
                                 std::static_pointer_cast<ManualClock>(environment.clock)
                                     ->advance(FirstRunPreferencesSheet::kCelebrationDelay);
                                 celebrating->confetti()->setProgress(0.3);
                             }});

            for (Shot& shot : shots) {
                shot.window->resize(660, 460);
                shot.window->show();
                settle();
                if (shot.then) shot.then();
                settle();
                ASSERT_EQ(shot.window->size(), QSize(660, 460)) << shot.name.toStdString();
                for (const int scale : {1, 2}) {
                    const QImage image = renderAtScale(*shot.window, scale);
                    EXPECT_TRUE(colorsClose(image.pixelColor(2 * scale, 2 * scale),
                                            environment.theme.palette.canvas, 1))
                        << shot.name.toStdString();
                    const QString path =
                        folder + QStringLiteral("/onboarding-%1-%2-%3@%4x.png")
                                     .arg(shot.name, QString::fromUtf8(look.name), schemeName)
                                     .arg(scale);
                    ASSERT_TRUE(image.save(path)) << path.toStdString();
                }
                shot.window->hide();
            }
            EXPECT_EQ(failed->googleButton()->text(), QStringLiteral("Try again"));
            // Pressing again cannot give this installation a Google client.
            EXPECT_EQ(unreachedPages[0]->googleButton()->text(), QStringLiteral("Continue with Google"));
            EXPECT_EQ(unreachedPages[1]->googleButton()->text(), QStringLiteral("Try again"));
            for (OnboardingConnectView* page : unreachedPages)
                EXPECT_FALSE(page->statusLabel()->text().contains(QStringLiteral("ORVU_")));
            EXPECT_EQ(continueAs->googleButton()->text(), QStringLiteral("Continue as Ada Lovelace"));
            EXPECT_TRUE(syncError->errorMessage().has_value());
            EXPECT_TRUE(celebrating->hasCelebrated());
            EXPECT_FALSE(withoutCalendar->hasCelebrated());
        }
    }
}

}  // namespace
}  // namespace orvu::test
