/*
 * Drives ConnectStepModel through a whole connection without network, real time or a window. Page
 * wires one model to the fakes and turns its callbacks into counters and a result list; a test
 * then presses the button, ends the held sign-in or sync, and reads stage, title and counters
 * straight away. This works without an event loop because ending a held call resumes the model
 * before finish() or fail() returns. Two paths are covered: handing over after sign-in, and
 * importing on the page itself with counts read from the store. The remaining tests cover the
 * counting rules and the permission switches.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Onboarding/OnboardingConnectView.h"
#include "orvu_Calendar/Runtime/FirstSyncWait.h"
#include "tests/App/Onboarding/ConnectStepFakes.h"

namespace orvu {
namespace {

using test::FakeAccounts;
using test::FakeContacts;
using test::FakeNotifications;
using test::FakeSynchronizer;

// Stands outside Page because the default argument of Page's constructor needs these member
// initialisers, and C++ doesn't allow that for a type nested in the same class.
struct PageOptions {
    OnboardingGoogleSignInMode mode = OnboardingGoogleSignInMode::live;
    bool reuses = false;
    bool autoStart = false;
    bool handsOver = true;  // onSyncStarted present
    bool skippable = true;
    bool withNotifications = false;
};

// The connect page's logic over fake roles, recording every callback.
struct Page {
    using Options = PageOptions;
    FakeAccounts accounts;
    FakeSynchronizer synchronizer;
    FakeNotifications notifications;
    FakeContacts contacts;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    // A real store in its own temporary folder, empty until a test adds rows.
    test::CountStore store;
    int authenticationStarted = 0;
    int syncStarted = 0;
    int skipped = 0;
    std::vector<OnboardingImportResult> completed;
    // Declared last so that it is destroyed first: the model holds raw pointers to the fakes
    // above, and its callbacks capture this Page.
    std::unique_ptr<ConnectStepModel> model;

    explicit Page(Options options = {}) { build(options); }

    // May be called again to replace the model, for instance after changing a fake that the model
    // reads while it is constructed. Counters, store and defaults carry over.
    void build(Options options) {
        ConnectStepModel::Configuration c;
        c.accountService = &accounts;
        c.synchronizer = &synchronizer;
        // Null stands for a page without a notification role.
        c.notifications = options.withNotifications ? &notifications : nullptr;
        c.signInMode = options.mode;
        c.reusesConnectedAccount = options.reuses;
        c.autoStart = options.autoStart;
        c.onAuthenticationStarted = [this] { ++authenticationStarted; };
        // Left empty, this callback switches the model to the other path: it runs the first sync
        // itself and reports through onComplete.
        if (options.handsOver) c.onSyncStarted = [this] { ++syncStarted; };
        if (options.skippable) c.onContinueWithoutLogin = [this] { ++skipped; };
        c.onComplete = [this](OnboardingImportResult result) { completed.push_back(result); };
        c.store = store.context;
        c.clock = clock;
        c.contacts = &contacts;
        c.defaults = defaults;
        model = std::make_unique<ConnectStepModel>(std::move(c));
    }
};

TEST(ConnectStepModel, ALiveSignInShowsConnectingThenHandsOverOnceAndNeverCompletes) {
    Page page;
    EXPECT_EQ(page.model->buttonTitle(), QStringLiteral("Continue with Google"));
    page.model->primaryAction();
    EXPECT_EQ(page.authenticationStarted, 1);
    EXPECT_EQ(page.model->stage(), ImportStage::authenticating);
    EXPECT_EQ(page.model->buttonTitle(), QStringLiteral("Connecting to Google"));
    // A busy page refuses a new connection, which is why the second primaryAction() below leaves
    // signInCalls at 1.
    EXPECT_FALSE(page.model->canStartConnection());

    // Clicks, Return and "Skip for now" while busy are ignored.
    page.model->primaryAction();
    page.model->continueWithoutLogin();
    EXPECT_EQ(page.accounts.signInCalls, 1);
    EXPECT_EQ(page.skipped, 0);

    page.accounts.signInCall.finish();
    EXPECT_EQ(page.syncStarted, 1);
    EXPECT_EQ(page.model->stage(), ImportStage::syncing);
    EXPECT_EQ(page.model->buttonTitle(), QStringLiteral("Downloading your calendars"));
    // The request ends with the hand-over although the stage still reads syncing. From here
    // whoever received onSyncStarted does the work, so the model neither calls the synchronizer
    // nor completes.
    EXPECT_FALSE(page.model->connectionRequested());
    EXPECT_EQ(page.synchronizer.calls, 0);
    EXPECT_TRUE(page.completed.empty());
}

TEST(ConnectStepModel, ButtonTitleNamesTheAccountThatWouldBeReused) {
    struct Case {
        const char* name;
        OnboardingGoogleSignInMode mode;
        bool reuses;
        QStringList accounts;
        QMap<QString, QString> names;
        QMap<QString, QString> currentEmails;
        QString title;
    };
    const QString ada = QStringLiteral("ada@example.com");
    // The title falls back from display name to current e-mail to a generic "Google account".
    // Reuse needs the flag and a listed account, while existingAccount mode says "Continue as"
    // even with the flag off and no account listed.
    const Case cases[] = {
        {"display name",
         OnboardingGoogleSignInMode::live,
         true,
         {ada},
         {{ada, QStringLiteral("Ada")}},
         {},
         QStringLiteral("Continue as Ada")},
        {"no name: the current e-mail",
         OnboardingGoogleSignInMode::live,
         true,
         {ada},
         {},
         {{ada, QStringLiteral("ada@work.example")}},
         QStringLiteral("Continue as ada@work.example")},
        {"existing account, none listed",
         OnboardingGoogleSignInMode::existingAccount,
         false,
         {},
         {},
         {},
         QStringLiteral("Continue as Google account")},
        {"live without reuse",
         OnboardingGoogleSignInMode::live,
         false,
         {ada},
         {{ada, QStringLiteral("Ada")}},
         {},
         QStringLiteral("Continue with Google")},
        {"reuse without an account",
         OnboardingGoogleSignInMode::live,
         true,
         {},
         {},
         {},
         QStringLiteral("Continue with Google")},
    };
    for (const Case& c : cases) {
        Page page({.mode = c.mode, .reuses = c.reuses});
        // Filled in after the model was built, so the title has to be worked out from the account
        // role when it is asked for and not kept from construction.
        page.accounts.list = c.accounts;
        page.accounts.names = c.names;
        page.accounts.currentEmails = c.currentEmails;
        EXPECT_EQ(page.model->buttonTitle(), c.title) << c.name;
    }
}

// In both modes one press goes straight to the hand-over, and onAuthenticationStarted stays silent
// since no sign-in takes place.
TEST(ConnectStepModel, AReusedAccountSkipsTheSignIn) {
    for (const auto mode : {OnboardingGoogleSignInMode::live, OnboardingGoogleSignInMode::existingAccount}) {
        Page page({.mode = mode, .reuses = true});
        page.accounts.list = {QStringLiteral("ada@example.com")};
        page.model->primaryAction();
        EXPECT_EQ(page.accounts.signInCalls, 0);
        EXPECT_EQ(page.authenticationStarted, 0);
        EXPECT_EQ(page.syncStarted, 1);
        EXPECT_EQ(page.model->stage(), ImportStage::syncing);
    }
}

TEST(ConnectStepModel, ACancelledSignInGoesBackQuietlyAndAFailureOffersTryAgain) {
    Page page;
    page.model->primaryAction();
    // Cancelling counts as the user's choice, not as a failure: the stage returns to
    // readyToConnect and no message appears.
    page.accounts.signInCall.fail(std::make_exception_ptr(AuthenticationFlowError::canceled()));
    EXPECT_EQ(page.model->stage(), ImportStage::readyToConnect);
    EXPECT_FALSE(page.model->errorMessage());
    EXPECT_TRUE(page.model->canStartConnection());
    EXPECT_EQ(page.model->buttonTitle(), QStringLiteral("Continue with Google"));

    page.model->primaryAction();
    // The page shows its own general wording; the "Denied" text of the error doesn't reach the
    // user.
    page.accounts.signInCall.fail(
        std::make_exception_ptr(AppError::authentication(QStringLiteral("Denied"))));
    EXPECT_EQ(page.model->stage(), ImportStage::failed);
    ASSERT_TRUE(page.model->errorMessage());
    EXPECT_EQ(*page.model->errorMessage(),
              QStringLiteral("Orvu couldn’t finish connecting your Google account. Please try again."));
    EXPECT_EQ(page.model->buttonTitle(), QStringLiteral("Try again"));
    EXPECT_TRUE(page.model->canStartConnection());

    // "Try again" signs in anew and clears the message at once.
    page.model->primaryAction();
    // Three sign-ins by now: the cancelled one, the failed one and this retry.
    EXPECT_EQ(page.accounts.signInCalls, 3);
    EXPECT_FALSE(page.model->errorMessage());
    page.accounts.signInCall.finish();
    EXPECT_EQ(page.syncStarted, 1);
}

TEST(ConnectStepModel, SkipForNowFiresOnceAndNothingCanConnectAfterIt) {
    Page page;
    page.model->continueWithoutLogin();
    page.model->continueWithoutLogin();
    EXPECT_EQ(page.skipped, 1);
    // The skip is final for this model: it blocks a second callback as well as any later
    // connection.
    EXPECT_TRUE(page.model->didContinueWithoutLogin());
    EXPECT_FALSE(page.model->canStartConnection());
    page.model->primaryAction();
    EXPECT_EQ(page.accounts.signInCalls, 0);
}

TEST(ConnectStepModel, AutoStartConnectsOncePerPageAndLeavingCancelsItsSignIn) {
    Page page({.autoStart = true, .withNotifications = true});
    page.model->pageAppeared();
    EXPECT_EQ(page.accounts.signInCalls, 1);
    EXPECT_TRUE(page.model->hasAutoStarted());
    // Leaving cancels the sign-in because the page started it by itself. The cancellation takes
    // the quiet path, so no error is left for when the page comes back.
    page.model->pageDisappeared();
    EXPECT_EQ(page.accounts.cancelCalls, 1);
    EXPECT_EQ(page.model->stage(), ImportStage::readyToConnect);
    EXPECT_FALSE(page.model->errorMessage());
    EXPECT_EQ(page.syncStarted, 0);
    page.model->pageAppeared();
    // Still 1: hasAutoStarted() outlives the page leaving, so coming back doesn't open another
    // sign-in. The notification status, in contrast, is read at each appearance, which gives 2
    // reads.
    EXPECT_EQ(page.accounts.signInCalls, 1);
    EXPECT_EQ(page.notifications.statusReads, 2);

    // A sign-in started with the button outlives the page leaving.
    page.model->primaryAction();
    page.model->pageDisappeared();
    // Still the 1 from the automatic sign-in above; the one started by the button stays held until
    // finish() and then hands over as usual.
    EXPECT_EQ(page.accounts.cancelCalls, 1);
    page.accounts.signInCall.finish();
    EXPECT_EQ(page.syncStarted, 1);
}

TEST(ConnectStepModel, WithoutAHandOverThePageImportsAndReportsTheStoreCounts) {
    Page page({.handsOver = false});
    page.accounts.list = {QStringLiteral("ada@example.com")};
    // Taken from the page's own clock, which the model also gets, so "ended" and "upcoming" mean
    // the same to the test and to the import.
    const Date now = page.clock->now();
    page.store.addCalendar(QStringLiteral("A"));
    page.store.addCalendar(QStringLiteral("B"));
    // These 39 events ended an hour before now and carry no guest list, so they add to the event
    // count but not to the invitations.
    for (int i = 0; i < 39; ++i)
        page.store.addEvent(QStringLiteral("e%1").arg(i), now.addingSeconds(-7200), now.addingSeconds(-3600));
    page.store.addEvent(QStringLiteral("invite"), now.addingSeconds(3600), now.addingSeconds(7200),
                        QStringLiteral("[\"bo@example.com\"]"));
    page.store.context->save();

    page.model->primaryAction();
    page.accounts.signInCall.finish();
    EXPECT_EQ(page.synchronizer.calls, 1);
    EXPECT_EQ(page.model->stage(), ImportStage::syncing);
    page.synchronizer.syncCall.finish();
    ASSERT_EQ(page.completed.size(), 1u);
    // Two calendars, 39 + 1 = 40 events, and 1 invitation from the only upcoming event with a
    // guest list.
    EXPECT_EQ(page.completed[0], (OnboardingImportResult{QStringLiteral("ada@example.com"), 2, 40, 1}));
    EXPECT_EQ(page.model->stage(), ImportStage::complete);
    // A finished import closes the page for further connections, unlike a failed one, which offers
    // "Try again".
    EXPECT_FALSE(page.model->canStartConnection());
    EXPECT_EQ(page.syncStarted, 0);
}

TEST(ConnectStepModel, AFirstSyncWithoutACompletedCycleFailsWithItsMessage) {
    Page page({.handsOver = false});
    page.model->primaryAction();
    page.accounts.signInCall.finish();
    // Unlike a failed sign-in, this error brings its own text, which the page shows in place of
    // the general message.
    page.synchronizer.syncCall.fail(
        std::make_exception_ptr(OnboardingSyncError(OnboardingSyncError::Case::noCompletedCycle)));
    EXPECT_EQ(page.model->stage(), ImportStage::failed);
    EXPECT_EQ(page.model->errorMessage().value_or(QString()),
              QStringLiteral("The calendar refresh did not finish. Check your connection and try again."));
    EXPECT_TRUE(page.completed.empty());
}

TEST(ConnectStepModel, AnImportThatEndsAfterThePageWentAwayIsDropped) {
    Page page({.handsOver = false});
    page.model->primaryAction();
    page.accounts.signInCall.finish();
    // Destroys the model while its sync is suspended. The held call belongs to the fake and can
    // still finish, so the resumed work must notice that the model is gone and not call
    // onComplete.
    page.model.reset();
    page.synchronizer.syncCall.finish();
    EXPECT_TRUE(page.completed.empty());
}

TEST(OnboardingImportCounts, InvitationsAreUpcomingEventsWithAListThatDecodesAndIsNotEmpty) {
    struct Case {
        const char* name;
        std::optional<QString> json;
        bool ended;
        qint64 invitations;
    };
    // Only the invitation count differs between the rows; each store holds 1 calendar and 1 event.
    // A list that can't be decoded, or JSON of another kind, counts as no invitation and raises no
    // error. "[ ]" shows that emptiness is judged after decoding, not by comparing the text with
    // "[]".
    const Case cases[] = {
        {"upcoming with a guest to answer", QStringLiteral("[\"bo@example.com\"]"), false, 1},
        {"empty list", QStringLiteral("[]"), false, 0},
        {"no list", std::nullopt, false, 0},
        {"undecodable", QStringLiteral("[\"bo@example.com\""), false, 0},
        {"an object, not a list", QStringLiteral("{\"a\":1}"), false, 0},
        {"an empty list with a space", QStringLiteral("[ ]"), false, 0},
        {"ended", QStringLiteral("[\"bo@example.com\"]"), true, 0},
    };
    const Date now = ManualClock::kDefaultStart;
    for (const Case& c : cases) {
        test::CountStore store;
        store.addCalendar(QStringLiteral("A"));
        // The event lasts an hour, so an ended one runs from 7200 to 3600 seconds before now, and
        // an upcoming one from 600 to 4200 seconds after it.
        const Date start = c.ended ? now.addingSeconds(-7200) : now.addingSeconds(600);
        store.addEvent(QStringLiteral("x"), start, start.addingSeconds(3600), c.json);
        store.context->save();
        const OnboardingImportCounts counts = OnboardingImportCounts::read(*store.context, now);
        EXPECT_EQ(counts, (OnboardingImportCounts{1, 1, c.invitations})) << c.name;
    }
}

TEST(ConnectStepModel, PermissionSwitchesAskAndRaiseTheirAlertsWhenRefused) {
    Page page({.withNotifications = true});
    // A missing preference counts as on, but access is not granted: off.
    EXPECT_FALSE(page.model->localContactsEnabled());

    QList<ConnectStepModel::PermissionAlert> alerts;
    QObject::connect(page.model.get(), &ConnectStepModel::permissionAlertRaised,
                     [&](ConnectStepModel::PermissionAlert alert) { alerts.append(alert); });
    // Collects each value written under the contacts key, in order, so that a short-lived "on"
    // shows up as well as the final state.
    QList<bool> stored;
    QObject::connect(page.defaults.get(), &UserDefaults::changed, [&](const QString& key) {
        if (key == QLatin1String(ConnectStepModel::kLocalContactsKey))
            stored.append(page.defaults->boolValue(key));
    });
    page.model->setLocalContactsEnabled(true);
    // The preference is written as on before access is asked for, then set back to off when the
    // request is refused. Both writes happen within the one call.
    EXPECT_EQ(stored, (QList<bool>{true, false}));
    EXPECT_FALSE(page.model->localContactsEnabled());
    EXPECT_EQ(alerts,
              (QList<ConnectStepModel::PermissionAlert>{ConnectStepModel::PermissionAlert::contacts}));
    page.model->dismissPermissionAlert();
    EXPECT_FALSE(page.model->permissionAlert());

    // Access is denied by now, yet switching on asks again. This time it is granted, so the switch
    // stays on and the alert count stays at 1.
    page.contacts.grantsOnRequest = true;
    page.model->setLocalContactsEnabled(true);
    EXPECT_TRUE(page.model->localContactsEnabled());
    EXPECT_EQ(alerts.size(), 1);

    // The fake answers the next request with denied, so the switch remains off and the
    // notification alert follows the contacts one.
    page.notifications.afterRequest = NotificationAuthorizationStatus::denied;
    page.model->setNotificationsSwitch(true);
    EXPECT_FALSE(page.model->notificationsShownOn());
    EXPECT_EQ(alerts.last(), ConnectStepModel::PermissionAlert::notifications);
    // With no settings page to open, "Open Settings" only dismisses.
    EXPECT_TRUE(page.model->settingsURL(ConnectStepModel::PermissionAlert::notifications).isEmpty());
    page.model->openSettingsForAlert();
    EXPECT_FALSE(page.model->permissionAlert());

    page.notifications.afterRequest = NotificationAuthorizationStatus::authorized;
    page.model->setNotificationsSwitch(true);
    EXPECT_TRUE(page.model->notificationsShownOn());
    // Turning it off asks nothing and keeps showing the stored status.
    page.model->setNotificationsSwitch(false);
    // The switch shows the authorization status and not the last click, and that status is still
    // authorized.
    EXPECT_TRUE(page.model->notificationsShownOn());
    // The two requests are the refused and the granted one; switching off added none.
    EXPECT_EQ(page.notifications.requests, 2);
}

TEST(ConnectStepModel, ContactsStartOnOnlyWithThePreferenceAndGrantedAccess) {
    struct Case {
        std::optional<bool> preference;
        ContactsService::AuthorizationStatus status;
        bool on;
    };
    using S = ContactsService::AuthorizationStatus;
    // A missing preference counts as on, so the access status decides. Limited access isn't
    // enough, and a stored false wins over granted access.
    const Case cases[] = {{std::nullopt, S::authorized, true},
                          {true, S::authorized, true},
                          {false, S::authorized, false},
                          {std::nullopt, S::limited, false},
                          {std::nullopt, S::denied, false}};
    for (const Case& c : cases) {
        Page page;
        if (c.preference)
            page.defaults->set(QString::fromLatin1(ConnectStepModel::kLocalContactsKey), *c.preference);
        page.contacts.status = c.status;
        // The Page constructor has already built a model with the old values. Building again makes
        // one that starts from the preference and status set above.
        page.build({});
        EXPECT_EQ(page.model->localContactsEnabled(), c.on) << static_cast<int>(c.status);
    }
}

}  // namespace
}  // namespace orvu
