// The Accounts pane over the real account service (fake Google OAuth on
// 127.0.0.1), a real store file and a real room cache: which sections show,
// adding an account, removing one, and deleting every account.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <future>

#include "OrvuFoundation/Logging/Log.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "OrvuSync/SyncActor.h"
#include "Support/Coro.h"
#include "Support/HeldRoute.h"
#include "Support/LogCapture.h"
#include "orvu_Calendar/Accounts/AccountDeletionController.h"
#include "orvu_Calendar/Accounts/AccountRemovalController.h"
#include "orvu_Calendar/Settings/Accounts/AccountRow.h"
#include "orvu_Calendar/Settings/SettingsAdvanced.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "tests/App/Settings/Accounts/AccountsPaneHarness.h"

namespace orvu {
namespace {

using test::AccountsPaneHarness;
using test::settle;

// Drives the Accounts pane through its buttons, message boxes and controllers, then compares what
// the user sees with the account list, the stored events, the room marks and the follow-up
// counters. A test first calls make() for a harness with signed-in users, then open() for a pane
// on top of it, so changes to the environment belong between the two. Removals and deletions go on
// after the click that starts them, and tests wait with settle() until the controller is idle
// again. Loops that build a harness per case drop the pane at the end of each pass, because the
// next make() replaces the harness under it.
const QString kAda = QStringLiteral("ada@example.com");
const QString kGrace = QStringLiteral("grace@example.com");
const QString kLinus = QStringLiteral("linus@example.com");

// The label must match in full, down to the "…" or the curly quotes. A null result means that
// there is no such button; one test uses that as its answer, while the others click the result
// directly and so need the label to exist.
QPushButton* buttonNamed(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text) return qobject_cast<QPushButton*>(button);
    return nullptr;
}

// Visibility is asked relative to the root, so a label hidden inside it is left out even when the
// root itself is not on screen. An empty list thus means that the message is not being said.
QStringList texts(const QWidget* root, const QString& objectName) {
    QStringList found;
    for (const QLabel* label : root->findChildren<QLabel*>(objectName))
        if (label->isVisibleTo(root)) found.append(label->text());
    return found;
}

// The pane is declared after the harness because members are destroyed in reverse order, so the
// pane goes before the services it uses.
struct AccountsSettingsTabTest : ::testing::Test {
    std::unique_ptr<AccountsPaneHarness> harness;
    std::unique_ptr<AccountsSettingsTab> pane;

    // The new harness is built before the old one is freed, and with it go all counters, refusals
    // and scripted replies of the previous case.
    void make(std::initializer_list<test::FakeGoogleOAuth::User> users) {
        harness = std::make_unique<AccountsPaneHarness>(users);
    }
    // The pane is really shown and its events processed, since the tests send it mouse clicks and
    // check that its alerts are visible.
    void open(AccountsSettingsTab::Environment environment) {
        pane = std::make_unique<AccountsSettingsTab>(std::move(environment));
        pane->resize(680, 900);
        pane->show();
        QApplication::processEvents();
    }
    void open() { open(harness->paneEnvironment()); }
    // Drops the pane while the harness is still whole; it does nothing when a test has already
    // reset it.
    void TearDown() override { pane.reset(); }

    // The trash button's action, then the confirmation's "Remove Account".
    void confirmRemoval(const QString& account) {
        pane->removal().requestRemoval(account);
        QMessageBox* box = pane->removalConfirmation();
        // A failed ASSERT leaves only this helper, not the test that called it; it mainly keeps
        // the click below from using a null box.
        ASSERT_NE(box, nullptr);
        // The click returns while the removal is still under way, so callers wait for
        // removalIdle() before they look at results.
        buttonNamed(box, "Remove Account")->click();
    }
    // An empty optional means that no removal runs. That is also true before one starts, so
    // waiting on it makes sense only after the confirming click, which sets the address at once.
    bool removalIdle() { return !pane->removal().removingAccountEmail(); }
    // Uses a real mouse click on the pane's button, which a disabled button ignores; the box would
    // then be missing and the ASSERT would report it.
    void confirmDeletion() {
        QTest::mouseClick(pane->deleteAllButton(), Qt::LeftButton);
        QMessageBox* box = pane->deletionConfirmation();
        ASSERT_NE(box, nullptr);
        buttonNamed(box, "Delete Account and Data")->click();
    }
    // Like removalIdle(), also true before a deletion has started, so it is polled only after
    // confirmDeletion().
    bool deletionIdle() { return !pane->deletion().isDeleting(); }
};

TEST_F(AccountsSettingsTabTest, SectionsFollowTheAccountsAndTheConfiguredClients) {
    struct Case {
        bool accounts;
        const char* zoom;
        const char* microsoft;
    };
    // The cases cover both provider ids and neither without accounts, then each id alone with
    // accounts, so one section can be seen present while the other is absent.
    const Case cases[] = {
        {false, "zoomclient0123456789ab", "3f1c2d4e-0000-4000-8000-1234567890ab"},
        {false, "", ""},
        {true, "zoomclient0123456789ab", ""},
        {true, "", "3f1c2d4e-0000-4000-8000-1234567890ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.accounts ? "accounts" : "none") + " zoom=" + c.zoom +
                     " ms=" + c.microsoft);
        if (c.accounts) {
            make({test::ada(), test::grace()});
        } else {
            make({});
        }
        open(harness->paneEnvironment(QString::fromLatin1(c.zoom), QString::fromLatin1(c.microsoft)));

        // The first character tells whether the case gives an id. A section must exist exactly
        // then, with or without accounts.
        EXPECT_EQ(pane->zoomSection() != nullptr, *c.zoom != '\0') << "the id alone decides, header included";
        EXPECT_EQ(pane->microsoftSection() != nullptr, *c.microsoft != '\0');
        EXPECT_FALSE(pane->advanced()->isExpanded()) << "unset: collapsed";
        if (!c.accounts) {
            EXPECT_EQ(texts(pane->googleSection(), "noAccounts"), QStringList{"No accounts connected"});
            EXPECT_TRUE(pane->aliasSections().isEmpty());
            EXPECT_FALSE(pane->deletionSection()->isVisibleTo(pane.get()));
            // A provider that is not configured has a null section and is skipped, so the case
            // with neither id checks nothing here.
            for (SettingsSection* provider : {pane->zoomSection(), pane->microsoftSection()}) {
                if (provider) {
                    EXPECT_EQ(texts(provider, "connectGoogleFirst"),
                              QStringList{"Connect a Google account first."});
                }
            }
        } else {
            EXPECT_TRUE(texts(pane->googleSection(), "noAccounts").isEmpty());
            // An ASSERT, because the two lines below index into the list.
            ASSERT_EQ(pane->aliasSections().size(), 2);
            EXPECT_EQ(pane->aliasSections()[0]->objectName(), "aliases:" + kAda) << "account order";
            EXPECT_EQ(pane->aliasSections()[1]->objectName(), "aliases:" + kGrace);
            EXPECT_NE(pane->accountRow(kAda), nullptr);
            EXPECT_NE(pane->accountRow(kGrace), nullptr);
            EXPECT_TRUE(pane->deletionSection()->isVisibleTo(pane.get()));
            EXPECT_EQ(pane->deleteAllButton()->text(), "Delete Account and Data…");
            EXPECT_TRUE(pane->deleteAllButton()->isEnabled());
            for (SettingsSection* provider : {pane->zoomSection(), pane->microsoftSection()}) {
                if (provider) {
                    EXPECT_TRUE(texts(provider, "connectGoogleFirst").isEmpty());
                    // Two rows because the harness was made with two accounts, ada and grace.
                    EXPECT_EQ(provider->rowCount(), 2) << "one provider row per Google account";
                }
            }
        }
        // The pane has to go before the next pass replaces the harness it was built on.
        pane.reset();
    }
}

TEST_F(AccountsSettingsTabTest, AddAccountShowsACompletedSignInAndACancelledOneChangesNothing) {
    make({test::ada()});
    open();
    // The row's pointer is kept for comparison: the same pointer later on means that the row was
    // left in place and not built anew.
    QWidget* adaRow = pane->accountRow(kAda);
    // Taken before either failed sign-in, so that equality afterwards shows that neither of them
    // wrote a setting.
    const QVariantMap before = harness->world.defaults->snapshot();

    // Refused at Google's page, then ended by the user while the browser waits.
    harness->world.browser.setMode(test::ScriptedBrowser::Mode::Deny);
    // A refusal ends the sign-in by itself, so this can run straight to its end.
    test::run(pane->addAccount());
    harness->world.browser.setMode(test::ScriptedBrowser::Mode::Stop);
    // Nothing ends this sign-in by itself, so it is started and kept instead of being run to its
    // end here.
    auto waiting = pane->addAccount();
    // Two, because the refused sign-in opened the browser once already; the second address shows
    // that this sign-in has come as far as waiting for the user.
    ASSERT_TRUE(test::spinUntil([&] { return harness->world.browser.openedUrls().size() == 2; }))
        << "the second sign-in never opened the browser";
    ASSERT_TRUE(harness->world.browser.waitUntilIdle());
    // The cancellation has to come before the run below, which would otherwise wait for a sign-in
    // that nobody finishes.
    harness->auth->cancelSignIn();
    test::run(std::move(waiting));
    harness->world.browser.waitUntilIdle();
    QApplication::processEvents();

    EXPECT_EQ(harness->auth->accounts(), QStringList{kAda});
    EXPECT_EQ(harness->world.defaults->snapshot(), before);
    EXPECT_EQ(pane->accountRow(kAda), adaRow) << "the pane was not rebuilt";
    EXPECT_TRUE(pane->findChildren<QMessageBox*>().isEmpty()) << "no alert";
    EXPECT_EQ(pane->aliasSections().size(), 1);

    // The same button with a sign-in that goes through: the new account shows at once.
    harness->world.browser.setMode(test::ScriptedBrowser::Mode::Follow);
    // Set before the click, since the fake signs in whichever user it holds at that moment.
    harness->world.oauth.setUser(test::grace());
    QTest::mouseClick(pane->addAccountButton(), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return pane->accountRow(kGrace) != nullptr; }));
    EXPECT_EQ(pane->accountRow(kAda), adaRow) << "a kept account keeps its row";
    EXPECT_EQ(pane->aliasSections().size(), 2);
    // The provider sections follow the Google accounts: one row for ada and one for grace.
    EXPECT_EQ(pane->zoomSection()->rowCount(), 2);

    // Without a Google client no sign-in could start: the button is off.
    EXPECT_TRUE(pane->addAccountButton()->isEnabled());
    AuthenticationService::Environment unconfigured = harness->world.environment();
    // Only this copy loses its clients. The second service and pane stand beside the harness's
    // own, which stay configured.
    unconfigured.clients = {};
    AccountsSettingsTab::Environment environment = harness->paneEnvironment();
    environment.authentication = AuthenticationService::create(unconfigured);
    AccountsSettingsTab withoutClient(std::move(environment));
    EXPECT_FALSE(withoutClient.addAccountButton()->isEnabled());
}

TEST_F(AccountsSettingsTabTest, ARemovalDeletesOnlyThatAccountsDataAndRunsTheFollowUps) {
    make({test::ada(), test::grace()});
    harness->seedCalendar(kAda, "ada-work", 3);
    harness->seedCalendar(kGrace, "grace-home", 2);
    harness->markRooms(kAda);
    harness->markRooms(kGrace);
    open();

    pane->removal().requestRemoval(kAda);
    QMessageBox* box = pane->removalConfirmation();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->text(), "Remove account?");
    EXPECT_EQ(box->informativeText(),
              "Orvu will sign out ada@example.com and remove its local calendar data from this "
              "computer. Nothing will be deleted from Google Calendar.");
    buttonNamed(box, "Remove Account")->click();
    // The controller holds the address as soon as the click returns, which is what makes it
    // possible to wait for removalIdle() further down.
    EXPECT_EQ(pane->removal().removingAccountEmail(), std::optional<QString>(kAda));
    EXPECT_FALSE(pane->deleteAllButton()->isEnabled()) << "disabled while the removal runs";
    // A second confirmation while it runs does nothing, nor does a deletion.
    test::run(pane->removeAccount(kGrace));
    test::run(pane->deleteAccounts({kGrace}));
    // The two calls above go past the disabled buttons, so the refusal has to come from the code
    // behind them. A refused deletion must not count as finished either.
    EXPECT_FALSE(pane->deletion().didFinish());
    ASSERT_TRUE(settle([&] { return removalIdle(); }));

    EXPECT_EQ(harness->auth->accounts(), QStringList{kGrace});
    EXPECT_EQ(harness->storedCalendars(kAda), 0);
    EXPECT_EQ(harness->storedEvents("ada-work"), 0);
    EXPECT_EQ(harness->storedCalendars(kGrace), 1) << "the other account is left alone";
    EXPECT_EQ(harness->storedEvents("grace-home"), 2);
    EXPECT_FALSE(harness->hasRoomMarks(kAda));
    EXPECT_TRUE(harness->hasRoomMarks(kGrace));
    // Exactly one of each follow-up: the removal ran them once and the two refused calls added
    // none.
    EXPECT_EQ(harness->reschedules, 1);
    EXPECT_EQ(harness->trayRefreshes, 1);
    EXPECT_EQ(harness->refreshPosts, 1);
    EXPECT_EQ(pane->accountRow(kAda), nullptr) << "its row is gone";
    EXPECT_EQ(pane->aliasSections().size(), 1);
    EXPECT_TRUE(pane->deleteAllButton()->isEnabled());
    EXPECT_EQ(pane->removalFailure(), nullptr);
}

// The settings window may close while a removal runs: the removal goes on
// to its end (the account, its data and the follow-ups) without the window.
TEST_F(AccountsSettingsTabTest, ARemovalGoesOnToItsEndWhenTheSettingsWindowClosesMidWay) {
    make({test::ada(), test::grace()});
    harness->seedCalendar(kAda, "ada-work", 3);
    open();
    {
        // Holds back the answer to the revocation, so the removal is certain to be half done when
        // the pane goes. The hold lasts until the end of this block.
        test::HeldRoute revocation(harness->world.oauth.server(), "POST", "/revoke");
        confirmRemoval(kAda);
        ASSERT_TRUE(revocation.waitFor(1)) << "the revocation never reached the fake";
        // Destroys the pane while the removal still waits for its answer.
        pane.reset();
    }
    // With the pane gone there is no controller to ask, so the harness's refresh counter marks the
    // end. The checks below rely on the other follow-ups having run by the time it reaches 1.
    ASSERT_TRUE(settle([&] { return harness->refreshPosts == 1; }))
        << "the follow-ups never ran: " << harness->storedCalendars(kAda) << " calendar(s) left";
    EXPECT_EQ(harness->auth->accounts(), QStringList{kGrace});
    EXPECT_EQ(harness->storedCalendars(kAda), 0);
    EXPECT_EQ(harness->storedEvents("ada-work"), 0);
    EXPECT_EQ(harness->reschedules, 1);
    EXPECT_EQ(harness->trayRefreshes, 1);
}

// Quitting while a removal waits for the store: the window and the store's
// owner (with the notification centre the repository posts to) go. The
// removal ends with the repository instead of keeping it, and nothing
// resumes into what went.
TEST_F(AccountsSettingsTabTest, QuittingWhileARemovalWaitsForTheStoreEndsItWithTheRepository) {
    make({test::ada()});
    harness->seedCalendar(kAda, "ada-work", 3);
    open();
    // The store's actor finishes another job first, when the test lets it.
    std::promise<void> gate;
    // This job blocks inside the actor until the gate opens, so the removal's call to the store
    // has to queue behind it.
    auto busy = harness->repository->syncActor().perform(
        [opened = gate.get_future().share()](ModelContext&) { opened.wait(); });
    confirmRemoval(kAda);
    // Two calls: the blocking job and the removal's own. Only then is the removal known to be
    // waiting for the store.
    ASSERT_TRUE(settle([&] { return harness->repository->syncActor().callsInFlight() == 2; }))
        << "the removal never reached the store: " << harness->repository->syncActor().callsInFlight()
        << " call(s) of the actor";
    // A weak pointer, because a shared one held by the test would itself keep the repository alive
    // and the check below could not succeed.
    const std::weak_ptr<CalendarRepository> repository = harness->repository;
    // Opened before the owners go; until then the blocking job cannot end, nor the removal's call
    // queued behind it.
    gate.set_value();
    pane.reset();
    harness.reset();
    // Expiry means that the last shared owner has let go, the interrupted removal included.
    EXPECT_TRUE(settle([&] { return repository.expired(); })) << "the removal kept the repository";
    // Runs the blocking job to its end too, so that none of it is left pending when the test
    // returns.
    test::run(std::move(busy));
}

TEST_F(AccountsSettingsTabTest, AFailedStepShowsWhyAndKeepsTheDataWithoutTheFollowUps) {
    struct Case {
        bool keyringRefuses;  // else no store is open
        bool accountKept;
        const char* message;
    };
    // The two failures sit on either side of the sign-out. A refusing keyring fails the sign-out,
    // so the account stays; a missing repository fails the step after it, so the account is gone
    // but its data is still there.
    const Case cases[] = {
        {true, true,
         "Orvu couldn’t sign out ada@example.com. Its local calendar data was not removed. "
         "The keyring kept this account’s sign-in. Unlock it and try again."},
        {false, false,
         "Orvu signed out ada@example.com, but its local calendar data could not be removed. "
         "Sync failed: The calendar data is not open right now."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        make({test::ada(), test::grace()});
        harness->seedCalendar(kAda, "ada-work", 2);
        harness->markRooms(kAda);
        AccountsSettingsTab::Environment environment = harness->paneEnvironment();
        if (c.keyringRefuses)
            harness->keychain->refused.insert(kAda);
        else
            environment.repository = [] { return std::shared_ptr<CalendarRepository>(); };
        // The environment is moved into the pane, so the case's repository provider has to be in
        // place by now.
        open(std::move(environment));

        confirmRemoval(kAda);
        ASSERT_TRUE(settle([&] { return removalIdle(); }));

        QMessageBox* alert = pane->removalFailure();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->text(), "Couldn’t Remove Account");
        // The keyring's own status stays in the log.
        EXPECT_EQ(alert->informativeText(), QString::fromUtf8(c.message));
        EXPECT_EQ(harness->auth->accounts().contains(kAda), c.accountKept);
        // Both events survive in both cases. In the second one the store itself is intact, and
        // only the pane's provider returns null.
        EXPECT_EQ(harness->storedEvents("ada-work"), 2);
        EXPECT_TRUE(harness->hasRoomMarks(kAda));
        // The counters only go up from zero, so a sum of 0 means that not one of the three
        // follow-ups ran.
        EXPECT_EQ(harness->reschedules + harness->trayRefreshes + harness->refreshPosts, 0);
        EXPECT_TRUE(pane->deleteAllButton()->isEnabled()) << "enabled again after a failed removal";

        buttonNamed(alert, "OK")->click();
        // The button must clear the controller's message as well as the box, so the failure does
        // not outlive its alert.
        EXPECT_EQ(pane->removal().errorMessage(), std::nullopt);
        EXPECT_EQ(pane->removalFailure(), nullptr);
        pane.reset();
    }
}

// Remove Account ends the account's access at Google; when Google cannot be
// reached the account goes all the same and a notice says Google was not told.
TEST_F(AccountsSettingsTabTest, RemoveAccountEndsTheGoogleAccessOrSaysGoogleWasNotTold) {
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "Google reachable" : "no network");
        make({test::ada(), test::grace()});
        // Read before the removal, which takes the token out of the keychain; the fake is asked
        // about this same token afterwards.
        const std::string token = test::run(KeychainManager(harness->world.keychain).loadToken(kAda))
                                      .value_or(QString())
                                      .toStdString();
        // An empty token would make the question whether it is still live meaningless.
        ASSERT_FALSE(token.empty());
        if (!reachable)
            harness->world.oauth.server().route("POST", "/revoke").guard([](const test::RecordedRequest&) {
                // A guard that returns a reply answers in place of the route; this one drops the
                // connection, as a missing network would.
                return std::optional<test::Reply>(test::Reply::reset());
            });
        open();

        confirmRemoval(kAda);
        ASSERT_TRUE(settle([&] { return removalIdle(); }));
        EXPECT_EQ(harness->auth->accounts(), QStringList{kGrace});
        EXPECT_FALSE(test::run(KeychainManager(harness->world.keychain).hasToken(kAda)));
        // Reached, the fake has ended the token, so it is live only when Google could not be told.
        // In both cases the local copy is gone.
        EXPECT_EQ(harness->world.oauth.isRefreshTokenLive(token), !reachable);
        EXPECT_EQ(pane->removalFailure(), nullptr) << "the removal went through";
        QMessageBox* notice = pane->removalNotice();
        if (reachable) {
            EXPECT_EQ(notice, nullptr);
        } else {
            ASSERT_NE(notice, nullptr);
            EXPECT_TRUE(notice->isVisible());
            EXPECT_EQ(notice->text(), "Account Removed");
            EXPECT_EQ(notice->informativeText(),
                      "Orvu removed ada@example.com from this computer, but couldn’t tell Google to "
                      "end its access to the account. You can remove Orvu’s access in your Google "
                      "Account’s security settings.");
            buttonNamed(notice, "OK")->click();
            EXPECT_EQ(pane->removal().noticeMessage(), std::nullopt);
            EXPECT_EQ(pane->removalNotice(), nullptr);
        }
        pane.reset();
    }
}

TEST_F(AccountsSettingsTabTest, AnyDismissalOfTheRemovalConfirmationCancelsIt) {
    make({test::ada()});
    open();
    // Escape, the Cancel button and the window closing.
    const std::function<void(QMessageBox*)> dismissals[] = {
        [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
        [](QMessageBox* box) { buttonNamed(box, "Cancel")->click(); },
        [](QMessageBox* box) { box->close(); },
    };
    // One pane serves all passes, so each dismissal must also leave the controller ready to ask
    // again.
    for (const auto& dismiss : dismissals) {
        pane->removal().requestRemoval(kAda);
        ASSERT_NE(pane->removalConfirmation(), nullptr);
        dismiss(pane->removalConfirmation());
        // Lets a box that finishes its closing through the event loop do so before the state is
        // checked.
        QApplication::processEvents();
        EXPECT_EQ(pane->removal().pendingAccountEmail(), std::nullopt);
        EXPECT_EQ(pane->removalConfirmation(), nullptr);
    }
    EXPECT_EQ(harness->auth->accounts(), QStringList{kAda}) << "nothing was removed";
}

TEST_F(AccountsSettingsTabTest, ADeletionStopsAtTheSecondAccountsFailedSignOut) {
    make({test::ada(), test::grace(), test::linus()});
    for (const QString& account : {kAda, kGrace, kLinus}) harness->seedCalendar(account, account + "-cal", 1);
    // The refusal sits in the middle of three accounts, so the one after it can tell a deletion
    // that stops from one that skips a failure and goes on.
    harness->keychain->refused.insert(kGrace);
    open();

    confirmDeletion();
    EXPECT_FALSE(pane->deleteAllButton()->isEnabled()) << "disabled while the deletion runs";
    ASSERT_TRUE(settle([&] { return deletionIdle(); }));

    // ada went before the failure, grace was refused and linus was never reached, as the event
    // counts 0, 1 and 1 below confirm.
    EXPECT_EQ(harness->auth->accounts(), (QStringList{kGrace, kLinus}));
    EXPECT_EQ(harness->storedEvents(kAda + "-cal"), 0);
    EXPECT_EQ(harness->storedEvents(kGrace + "-cal"), 1);
    EXPECT_EQ(harness->storedEvents(kLinus + "-cal"), 1);
    QMessageBox* alert = pane->deletionFailure();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), "Couldn’t Delete Account and Data");
    // Only the opening is compared; the reason that follows it is left open here.
    EXPECT_TRUE(alert->informativeText().startsWith(
        "Orvu couldn’t sign out grace@example.com. Its local calendar data was not removed. "))
        << alert->informativeText().toStdString();
    EXPECT_EQ(pane->deletionSuccess(), nullptr) << "no success alert";
    EXPECT_EQ(pane->removalFailure(), nullptr) << "the deletion's alert shows the failure, not the removal's";
    EXPECT_TRUE(pane->deleteAllButton()->isEnabled());
    buttonNamed(alert, "OK")->click();
    EXPECT_EQ(pane->deletion().errorMessage(), std::nullopt);
}

TEST_F(AccountsSettingsTabTest,
       FailedRevocationsAreOnlyLoggedAndTheSuccessAlertOffersOnlyAnHttpsPrivacyPage) {
    struct Case {
        const char* privacy;
        bool offered;
    };
    const Case cases[] = {
        {"https://orvu.example/privacy/", true}, {"", false}, {"http://orvu.example/privacy/", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.privacy);
        make({test::ada(), test::grace()});
        // The deletion's revocation and the removal's second try, for each account.
        for (int i = 0; i < 4; ++i)
            harness->world.oauth.server().route("POST", "/revoke").enqueue(test::Reply::empty(503));
        AccountsSettingsTab::Environment environment = harness->paneEnvironment();
        environment.privacyPolicy = QUrl(QString::fromLatin1(c.privacy));
        open(std::move(environment));

        // Private values must be hidden while the deletion logs, or the "<private>" expected below
        // would not appear. They are shown again once it has ended.
        log::setShowsPrivateValuesForTesting(false);
        // Has to exist before the deletion starts, so that nothing it logs is missed.
        test::LogCapture log;
        confirmDeletion();
        ASSERT_TRUE(settle([&] { return deletionIdle(); }));
        log::setShowsPrivateValuesForTesting(true);

        // Two accounts with two tries each make 4, the same as the number of 503 replies queued
        // above, so every try was refused.
        EXPECT_EQ(harness->world.oauth.server().requests("POST", "/revoke").size(), 4u);
        EXPECT_TRUE(harness->auth->accounts().isEmpty());
        EXPECT_EQ(pane->deletionFailure(), nullptr) << "a revocation failure is never shown";
        EXPECT_EQ(pane->removalNotice(), nullptr) << "nor noticed";
        for (const std::string& secret : harness->world.oauth.secrets())
            EXPECT_FALSE(log.text().contains(QString::fromStdString(secret))) << "a token reached the log";
        EXPECT_TRUE(log.text().contains("Google revoke failed: <private>")) << log.text().toStdString();

        QMessageBox* success = pane->deletionSuccess();
        ASSERT_NE(success, nullptr);
        EXPECT_EQ(success->text(), "Account and data deleted");
        EXPECT_EQ(success->informativeText(),
                  "Orvu signed out of all accounts and deleted the calendar data stored on this "
                  "computer.");
        // Null when the box has no such button, which is the expected answer for a page that is
        // not https and for no page at all.
        QPushButton* request = buttonNamed(success, "Request deletion of data stored on our servers");
        EXPECT_EQ(request != nullptr, c.offered);
        EXPECT_FALSE(pane->deletionSection()->isVisibleTo(pane.get())) << "no account left";
        if (request) {
            request->click();
            // The harness records the address that would be opened, so exactly one entry shows
            // that the click asked for the page once.
            ASSERT_EQ(harness->opened.size(), 1u);
            EXPECT_EQ(harness->opened.front(), QUrl(QString::fromLatin1(c.privacy)));
        } else {
            buttonNamed(success, "OK")->click();
            EXPECT_TRUE(harness->opened.empty());
        }
        EXPECT_EQ(pane->deletionSuccess(), nullptr) << "either button closes it";
        EXPECT_FALSE(pane->deletion().didFinish());
        pane.reset();
    }
}

TEST_F(AccountsSettingsTabTest, AnAccountAddedWhileTheDeletionRunsIsKept) {
    make({test::ada(), test::grace()});
    harness->seedCalendar(kAda, "ada-work", 1);
    open();
    {
        // Stops the deletion at its first account, which gives the test time to act while it runs.
        // The deletion can go on once this block ends.
        test::HeldRoute held(harness->world.oauth.server(), "POST", "/revoke");
        confirmDeletion();
        ASSERT_TRUE(held.waitFor(1)) << "the first revocation is on its way";
        // No removal runs between two accounts, yet none can start.
        auto* graceRow = qobject_cast<AccountRow*>(pane->accountRow(kGrace));
        ASSERT_NE(graceRow, nullptr);
        EXPECT_FALSE(graceRow->trashButton()->isEnabled());
        // Asked of the controller directly, past the disabled button, so it has to refuse by
        // itself and open no box.
        pane->removal().requestRemoval(kGrace);
        EXPECT_EQ(pane->removalConfirmation(), nullptr);
        // The user signs in to another account meanwhile.
        harness->world.oauth.setUser(test::linus());
        // Only the revocation route is held, so this sign-in can run to its end while the deletion
        // stands still.
        test::run(pane->addAccount());
        ASSERT_TRUE(harness->auth->accounts().contains(kLinus));
        EXPECT_FALSE(pane->deleteAllButton()->isEnabled());
    }
    ASSERT_TRUE(settle([&] { return deletionIdle(); }));
    // The deletion works through the accounts that were there when it was confirmed. ada and grace
    // go, and linus, who joined later, stays.
    EXPECT_EQ(harness->auth->accounts(), QStringList{kLinus});
    EXPECT_EQ(harness->storedEvents("ada-work"), 0);
    ASSERT_NE(pane->deletionSuccess(), nullptr) << "every account of the confirmed list went";
    auto* linusRow = qobject_cast<AccountRow*>(pane->accountRow(kLinus));
    ASSERT_NE(linusRow, nullptr);
    EXPECT_TRUE(linusRow->trashButton()->isEnabled()) << "enabled again once the deletion ended";
    // An account is left, so the section stays, unlike after a deletion that empties the list.
    EXPECT_TRUE(pane->deletionSection()->isVisibleTo(pane.get()));
}

TEST_F(AccountsSettingsTabTest, DismissingTheDeletionConfirmationDeletesNothing) {
    make({test::ada()});
    open();
    QTest::mouseClick(pane->deleteAllButton(), Qt::LeftButton);
    QMessageBox* box = pane->deletionConfirmation();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Delete account and data?");
    EXPECT_EQ(box->informativeText(),
              "Orvu will sign out all connected accounts, revoke its access to your Google accounts, "
              "and delete all calendar data stored on this computer. Unsynced changes will be discarded. "
              "Nothing will be deleted from Google Calendar.");
    QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(pane->deletion().isConfirming());
    EXPECT_EQ(pane->deletionConfirmation(), nullptr);
    EXPECT_EQ(harness->auth->accounts(), QStringList{kAda});
    // No revocation was requested, so the deletion did not even begin its first step.
    EXPECT_TRUE(harness->world.oauth.server().requests("POST", "/revoke").empty());
}

}  // namespace
}  // namespace orvu
