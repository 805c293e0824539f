/*
 * Drives the connect page as a user would, with clicks and the Return key, and reads the result
 * from its labels, buttons and rows. Sign-in, sync, notifications and contacts are fakes: a
 * sign-in stays pending until the test finishes or fails it, so the states in between can be
 * examined. The checks follow directly on these calls without running the event loop, so the page
 * has to update before they return. The download display is also tested on its own with a table of
 * progress values.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Diagnostics/ConsentWriters.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"
#include "tests/App/FakeCrashReporterClient.h"
#include "tests/App/Onboarding/ConnectStepFakes.h"

namespace orvu {
namespace {

// Holds the page together with what it borrows. The fakes are passed as raw pointers and the
// callbacks capture this, so a ConnectPage must not be moved, and view is declared last so that it
// is destroyed before the things it points to.
struct ConnectPage {
    explicit ConnectPage(bool permissions = false) {
        Diagnostics::Settings settings;
        settings.isTestRun = [] { return true; };
        diagnostics = std::make_unique<Diagnostics>(std::make_shared<test::FakeCrashReporterClient>(),
                                                    defaults, settings);
        // Takes a reference to the diagnostics object, which therefore has to exist first, and
        // writes to the same defaults that the page reads.
        writers = std::make_unique<ConsentWriters>(defaults, *diagnostics, ConsentWriters::Services{});
        OnboardingConnectView::Inputs inputs;
        inputs.accountService = &accounts;
        inputs.notifications = &notifications;
        inputs.synchronizer = &synchronizer;
        // Decides whether the page has the contacts, notification and consent rows; most tests
        // leave them out.
        inputs.showsPermissionSettings = permissions;
        inputs.accountNotice = QStringLiteral("Google sign-in tokens are stored on your device.");
        inputs.calendarSubtitle = QStringLiteral("Your Google Calendar, at home on your desktop.");
        inputs.onSyncStarted = [this] { ++syncStarted; };
        inputs.onContinueWithoutLogin = [this] { ++skipped; };
        inputs.onComplete = [](OnboardingImportResult) {};
        inputs.consents = writers.get();
        inputs.contacts = &contacts;
        OnboardingPageEnvironment environment;
        environment.defaults = defaults;
        environment.clock = clock;
        view = std::make_unique<OnboardingConnectView>(std::move(inputs), environment);
        view->resize(540, 460);
        // isVisible() is true only for a widget whose ancestors are shown too, so without this the
        // visibility checks would mean nothing.
        view->show();
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::unique_ptr<Diagnostics> diagnostics;
    std::unique_ptr<ConsentWriters> writers;
    test::FakeAccounts accounts;
    test::FakeNotifications notifications;
    test::FakeSynchronizer synchronizer;
    test::FakeContacts contacts;
    int syncStarted = 0;
    int skipped = 0;
    std::unique_ptr<OnboardingConnectView> view;
};

TEST(OnboardingConnectView, TheGoogleButtonShowsTheStageAndIsDisabledWhileBusy) {
    ConnectPage page;
    OrvuGoogleButton* button = page.view->googleButton();
    EXPECT_EQ(button->text(), QStringLiteral("Continue with Google"));
    EXPECT_EQ(page.view->statusLabel()->text(),
              QStringLiteral("Google sign-in tokens are stored on your device."));
    // Starts a sign-in that stays open until signInCall is finished below.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), QStringLiteral("Connecting to Google"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(page.view->skipButton()->isEnabled());
    EXPECT_FALSE(page.view->title()->isEnabled());
    // Return on the page normally starts a sign-in. While one is running it must not start
    // another, so the count stays at 1.
    QTest::keyClick(page.view.get(), Qt::Key_Return);
    EXPECT_EQ(page.accounts.signInCalls, 1);

    // Set before the sign-in ends, because finish() carries the page on into the download at once
    // and the count is read right after it.
    page.synchronizer.progress = CalendarSyncProgress{1, 3};
    page.accounts.signInCall.finish();
    EXPECT_EQ(page.syncStarted, 1);
    EXPECT_EQ(button->text(), QStringLiteral("Downloading your calendars"));
    EXPECT_TRUE(page.view->downloadProgress()->isVisible());
    // The progress display takes the place of the notice; the two are not shown together.
    EXPECT_FALSE(page.view->statusLabel()->isVisible());
    EXPECT_EQ(page.view->downloadProgress()->countLabel()->text(), QStringLiteral("1 of 3 calendars"));
}

TEST(OnboardingConnectView, AFailureShowsTheMessageAndTryAgainThenReturnSignsInAgain) {
    ConnectPage page;
    QTest::keyClick(page.view.get(), Qt::Key_Return);
    // The error's own word, Denied, must not turn up in the message that the page shows.
    page.accounts.signInCall.fail(
        std::make_exception_ptr(AppError::authentication(QStringLiteral("Denied"))));
    EXPECT_EQ(page.view->googleButton()->text(), QStringLiteral("Try again"));
    EXPECT_TRUE(page.view->googleButton()->isEnabled());
    EXPECT_EQ(page.view->statusLabel()->text(),
              QStringLiteral("Orvu couldn’t finish connecting your Google account. Please try again."));
    // A failure must stand out from the ordinary notice colour. The page was built without
    // choosing a theme, so a default environment has the same palette to compare with.
    EXPECT_NE(page.view->statusLabel()->palette().color(QPalette::WindowText),
              OnboardingPageEnvironment{}.theme.palette.textSecondary);
    QTest::keyClick(page.view.get(), Qt::Key_Return);
    EXPECT_EQ(page.accounts.signInCalls, 2);
    // The second attempt is still pending here: starting it has already replaced the failure
    // message with the notice.
    EXPECT_EQ(page.view->statusLabel()->text(),
              QStringLiteral("Google sign-in tokens are stored on your device."));
}

// The connect step shows one sentence for the user; what the token
// endpoint, Google or the transport said stays in the log.
TEST(OnboardingConnectView, AFailedConnectionShowsTheUserSentenceNeverTheErrorsText) {
    struct Case {
        const char* name;
        AppError error;
        QString shown;
        QString raw;  // what the error says of itself
    };
    // One failure from each source: a refused token exchange, a server error with status 503 and
    // an answer that could not be read. Each has its own sentence except the first, which shares
    // the one used for a failed authentication.
    const Case cases[] = {
        {"a refused token exchange",
         AppError::tokenEndpointFailure(QStringLiteral("Token exchange failed"), 400,
                                        R"({"error": "invalid_grant"})"),
         QStringLiteral("Orvu couldn’t finish connecting your Google account. Please try again."),
         QStringLiteral("invalid_grant")},
        {"Google's trouble", AppError::api(503, QStringLiteral("Backend Error at www.googleapis.com")),
         QStringLiteral("Google is having trouble right now. Try again later."),
         QStringLiteral("googleapis")},
        {"an unreadable answer", AppError::parsing(QStringLiteral("unexpected token in /userinfo")),
         QStringLiteral("Google's answer couldn't be read. Try again later."), QStringLiteral("userinfo")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each case, so that no message is left over from the one before.
        ConnectPage page;
        QTest::keyClick(page.view.get(), Qt::Key_Return);
        page.accounts.signInCall.fail(std::make_exception_ptr(c.error));
        const QString shown = page.view->statusLabel()->text();
        EXPECT_EQ(shown, c.shown);
        // Follows from the check above as long as the table is right; it still catches an expected
        // sentence that was itself written with the raw text in it.
        EXPECT_FALSE(shown.contains(c.raw)) << shown.toStdString();
        EXPECT_EQ(page.view->googleButton()->text(), QStringLiteral("Try again"));
    }
}

TEST(OnboardingConnectView, SkipForNowDisablesBothButtonsForGood) {
    ConnectPage page;
    QTest::mouseClick(page.view->skipButton(), Qt::LeftButton);
    // The first click disabled the button, so the second does nothing and the callback runs once.
    QTest::mouseClick(page.view->skipButton(), Qt::LeftButton);
    EXPECT_EQ(page.skipped, 1);
    EXPECT_FALSE(page.view->skipButton()->isEnabled());
    EXPECT_FALSE(page.view->googleButton()->isEnabled());
    // The Return key must respect the skip too, not only the disabled buttons.
    QTest::keyClick(page.view.get(), Qt::Key_Return);
    EXPECT_EQ(page.accounts.signInCalls, 0);
}

TEST(OnboardingDownloadProgress, CountsAndBarFollowTheReportedProgress) {
    struct Case {
        const char* name;
        std::optional<CalendarSyncProgress> progress;
        std::optional<double> fraction;
        QString text;
    };
    // An absent fraction means a bar without a position. That covers no progress, no total and a
    // total of 0, which could not be divided by. A single calendar is named without a count,
    // whether done or not. With 9 of 7 the text keeps the reported numbers, but the bar stops at
    // 1.0 instead of 9 / 7.
    const Case cases[] = {
        {"none", std::nullopt, std::nullopt, QStringLiteral("Looking for your calendars")},
        {"no total yet", CalendarSyncProgress{2, std::nullopt}, std::nullopt,
         QStringLiteral("Looking for your calendars")},
        {"total 0", CalendarSyncProgress{0, 0}, std::nullopt, QStringLiteral("Looking for your calendars")},
        {"one calendar", CalendarSyncProgress{0, 1}, 0.0, QStringLiteral("1 calendar")},
        {"one calendar done", CalendarSyncProgress{1, 1}, 1.0, QStringLiteral("1 calendar")},
        {"3 of 7", CalendarSyncProgress{3, 7}, 3.0 / 7.0, QStringLiteral("3 of 7 calendars")},
        {"9 of 7", CalendarSyncProgress{9, 7}, 1.0, QStringLiteral("9 of 7 calendars")},
    };
    OnboardingPageEnvironment environment;
    environment.reduceMotion = true;  // the bar takes each value at once
    // One display serves all cases in turn, so a row also checks that nothing remains of the
    // previous one, such as a fraction after a case that had none.
    OnboardingDownloadProgress display(environment);
    for (const Case& c : cases) {
        display.setProgress(c.progress);
        EXPECT_EQ(display.countLabel()->text(), c.text) << c.name;
        EXPECT_EQ(display.isIndeterminate(), !c.fraction.has_value()) << c.name;
        if (c.fraction) {
            EXPECT_DOUBLE_EQ(display.shownFraction(), *c.fraction) << c.name;
        }
    }
}

TEST(OnboardingConnectView, ThePermissionRowsAskAndTheirAlertsOfferOnlyOK) {
    ConnectPage page(true);
    ASSERT_NE(page.view->contactsRow(), nullptr);
    ASSERT_NE(page.view->consentControls(), nullptr);
    // Building and showing the page reads the notification status exactly once.
    EXPECT_EQ(page.notifications.statusReads, 1);
    EXPECT_FALSE(page.view->contactsRow()->isOn());
    QTest::mouseClick(page.view->contactsRow()->switchButton(), Qt::LeftButton);
    // The switch shows the permission and not the click: access was not given, so it stays off.
    EXPECT_FALSE(page.view->contactsRow()->isOn());
    // Found by its object name among the page's children. The click above returned with the alert
    // still open, so it must not be opened in a way that blocks until it is answered.
    auto* alert = page.view->findChild<QMessageBox*>(QStringLiteral("onboarding-permission-alert"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("Enable Contacts access in Settings."));
    EXPECT_EQ(alert->buttons().size(), 1);
    EXPECT_EQ(alert->standardButton(alert->buttons().first()), QMessageBox::Ok);
    // Answering the alert must also clear it in the model, or it would still count as showing.
    alert->button(QMessageBox::Ok)->click();
    EXPECT_FALSE(page.view->model().permissionAlert());

    QTest::mouseClick(page.view->notificationsRow()->switchButton(), Qt::LeftButton);
    // Here the fake grants the request, so the switch may go on.
    EXPECT_TRUE(page.view->notificationsRow()->isOn());
    QTest::mouseClick(page.view->notificationsRow()->switchButton(), Qt::LeftButton);
    EXPECT_TRUE(page.view->notificationsRow()->isOn());  // off only leads to the settings
}

}  // namespace
}  // namespace orvu
