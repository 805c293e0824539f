#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <atomic>
#include <map>
#include <memory>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Accounts/AccountDeletionController.h"
#include "orvu_Calendar/Accounts/AccountRemovalController.h"
#include "tests/Accounts/GoogleAuthHarness.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu {
namespace {

const QString kAda = QStringLiteral("ada@example.com");
const QString kGrace = QStringLiteral("grace@example.com");
const QString kLinus = QStringLiteral("linus@example.com");

test::FakeGoogleOAuth::User linus() {
    return {"108000000000000000003", "linus@example.com", "Linus Pauling", "", ""};
}

// What the settings' removal steps did, and the account whose sign-out fails.
struct RemovalScript {
    QString failSignOutOf;
    QStringList localDataDeleted;
    QStringList finished;
};

QCoro::Task<GoogleAccessRevocation> signOut(std::shared_ptr<AuthenticationService> auth,
                                            std::shared_ptr<RemovalScript> script, QString account) {
    if (account == script->failSignOutOf)
        throw AppError::authentication(QStringLiteral("The keyring refused to delete the token"));
    co_return co_await auth->removeAccount(account);
}

QCoro::Task<void> deleteLocalData(std::shared_ptr<RemovalScript> script, QString account) {
    script->localDataDeleted.append(account);
    co_return;
}

// The Accounts settings as they bind the two controllers: the real
// authentication service against the fake Google OAuth on 127.0.0.1 revokes
// and signs out; the store's part of a removal is recorded.
struct DeletionTest : ::testing::Test {
    test::GoogleAuthHarness world;
    std::map<QString, std::string> refreshTokens;
    std::shared_ptr<AuthenticationService> auth;
    std::shared_ptr<RemovalScript> script = std::make_shared<RemovalScript>();
    AccountRemovalController removal{removalSteps()};
    AccountDeletionController deletion;

    DeletionTest() {
        for (const auto& user : {test::ada(), test::grace(), linus()})
            refreshTokens[QString::fromStdString(user.email)] = world.seedAccount(user);
        auth = world.makeService();
        world.oauth.server().clearRequests();
    }

    AccountRemovalController::Steps removalSteps() {
        AccountRemovalController::Steps steps;
        steps.signOut = [this](QString account) { return signOut(auth, script, std::move(account)); };
        steps.deleteLocalData = [this](QString account) {
            return deleteLocalData(script, std::move(account));
        };
        steps.finished = [this](const QString& account) { script->finished.append(account); };
        return steps;
    }

    QCoro::Task<void> deleteAll() {
        const std::shared_ptr<AuthenticationService> service = auth;
        AccountRemovalController* remover = &removal;
        return deletion.deleteAllData(
            auth->accounts(),
            [service](QString account) { return service->revokeGoogleAccess(std::move(account)); },
            [remover](QString account) { return remover->removeAccountTakingError(std::move(account)); });
    }

    bool isLive(const QString& account) { return world.oauth.isRefreshTokenLive(refreshTokens[account]); }
    std::size_t revocations() { return world.oauth.server().requests("POST", "/revoke").size(); }
};

TEST_F(DeletionTest, WithoutAccountsItFinishesAtOnce) {
    QSignalSpy finished(&deletion, &AccountDeletionController::didFinishChanged);
    auto run = deletion.deleteAllData({}, nullptr, nullptr);
    EXPECT_TRUE(deletion.didFinish()) << "before any event loop runs";
    EXPECT_FALSE(deletion.isDeleting());
    EXPECT_EQ(finished.count(), 1);
    test::run(std::move(run));
}

TEST_F(DeletionTest, EveryRevokeFailingStillRemovesEveryAccountWithOneErrorLineEach) {
    // Each account's removal asks once more for the token the deletion could not revoke.
    for (int i = 0; i < 6; ++i)
        world.oauth.server().route("POST", "/revoke").enqueue(test::Reply::empty(503));
    log::setShowsPrivateValuesForTesting(false);
    test::MeetingLogCapture log;
    test::run(deleteAll());
    log::setShowsPrivateValuesForTesting(true);

    EXPECT_EQ(revocations(), 6u);
    EXPECT_TRUE(auth->accounts().isEmpty());
    EXPECT_EQ(script->localDataDeleted, QStringList({kAda, kGrace, kLinus}));
    EXPECT_EQ(removal.noticeMessage(), std::nullopt) << "the deletion only logs a failed revocation";
    EXPECT_TRUE(deletion.didFinish());
    EXPECT_FALSE(deletion.isDeleting());
    EXPECT_EQ(deletion.errorMessage(), std::nullopt);

    int lines = 0;
    for (qsizetype at = 0;
         (at = QString::fromStdString(log.text).indexOf(
              "app.quillet.orvu.AccountDeletion: Google revoke failed: <private>", at)) >= 0;
         ++at)
        ++lines;
    EXPECT_EQ(lines, 3) << log.text;
    for (const std::string& secret : world.oauth.secrets())
        EXPECT_EQ(log.text.find(secret), std::string::npos) << "a token reached the log";
}

TEST_F(DeletionTest, AFailedRemovalStopsThereAndASecondRunHandlesTheRest) {
    script->failSignOutOf = kGrace;
    QSignalSpy deleting(&deletion, &AccountDeletionController::isDeletingChanged);
    deletion.requestConfirmation();
    ASSERT_TRUE(deletion.isConfirming());

    auto run = deleteAll();
    EXPECT_TRUE(deletion.isDeleting()) << "waiting on the first revocation";
    EXPECT_FALSE(deletion.isConfirming()) << "starting closes the confirmation";
    deletion.requestConfirmation();
    EXPECT_FALSE(deletion.isConfirming()) << "no confirmation while deleting";
    test::run(deletion.deleteAllData({kLinus}, nullptr, nullptr));
    test::run(std::move(run));

    EXPECT_FALSE(auth->accounts().contains(kAda));
    EXPECT_FALSE(isLive(kAda));
    EXPECT_TRUE(auth->accounts().contains(kGrace)) << "its sign-out failed";
    EXPECT_FALSE(isLive(kGrace)) << "but it was revoked first";
    EXPECT_TRUE(auth->accounts().contains(kLinus));
    EXPECT_TRUE(isLive(kLinus)) << "untouched";
    EXPECT_EQ(revocations(), 2u) << "the ignored second request revoked nothing";
    EXPECT_EQ(script->localDataDeleted, QStringList({kAda}));
    EXPECT_EQ(script->finished, QStringList({kAda}));
    ASSERT_TRUE(deletion.errorMessage());
    EXPECT_TRUE(deletion.errorMessage()->startsWith(
        "orvu Calendar couldn’t sign out grace@example.com. Its local calendar data was not removed. "))
        << deletion.errorMessage()->toStdString();
    EXPECT_EQ(removal.errorMessage(), std::nullopt) << "the deletion shows the message, not the removal";
    EXPECT_EQ(removal.removingAccountEmail(), std::nullopt);
    EXPECT_FALSE(deletion.didFinish());
    EXPECT_FALSE(deletion.isDeleting());
    EXPECT_EQ(deleting.count(), 2) << "on once, off once";

    deletion.requestConfirmation();
    EXPECT_TRUE(deletion.isConfirming());
    EXPECT_EQ(deletion.errorMessage(), std::nullopt) << "asking again clears the old failure";

    script->failSignOutOf.clear();
    test::run(deleteAll());
    EXPECT_TRUE(auth->accounts().isEmpty());
    EXPECT_FALSE(isLive(kLinus));
    EXPECT_EQ(script->localDataDeleted, QStringList({kAda, kGrace, kLinus}));
    EXPECT_TRUE(deletion.didFinish());
    EXPECT_FALSE(deletion.isDeleting());
    EXPECT_FALSE(deletion.isConfirming());
}

// A removal revokes the account's Google access itself; one that goes
// through while Google cannot be reached says so, and fails nothing.
TEST_F(DeletionTest, ARemovalGoogleCouldNotBeToldOfGoesThroughWithANotice) {
    QSignalSpy notice(&removal, &AccountRemovalController::noticeMessageChanged);
    test::run(removal.removeAccount(kAda));
    EXPECT_FALSE(isLive(kAda)) << "Google ended the access";
    EXPECT_EQ(removal.noticeMessage(), std::nullopt);

    auto offline = std::make_shared<std::atomic<bool>>(true);
    world.oauth.server().route("POST", "/revoke").guard([offline](const test::RecordedRequest&) {
        return *offline ? std::optional<test::Reply>(test::Reply::reset()) : std::nullopt;
    });
    test::run(removal.removeAccount(kGrace));
    *offline = false;
    EXPECT_FALSE(auth->accounts().contains(kGrace));
    EXPECT_EQ(script->finished, QStringList({kAda, kGrace}));
    EXPECT_TRUE(isLive(kGrace)) << "no network: Google still holds the token";
    EXPECT_EQ(removal.errorMessage(), std::nullopt);
    ASSERT_TRUE(removal.noticeMessage());
    EXPECT_EQ(removal.noticeMessage()->toStdString(),
              "orvu Calendar removed grace@example.com from this computer, but couldn’t tell Google to end "
              "its access to the account. You can remove orvu Calendar’s access in your Google Account’s "
              "security settings.");
    EXPECT_EQ(notice.count(), 1);

    removal.requestRemoval(kLinus);
    test::run(removal.removeAccount(kLinus));
    EXPECT_EQ(removal.noticeMessage(), std::nullopt) << "the next removal clears the notice";
    EXPECT_FALSE(isLive(kLinus));
}

TEST_F(DeletionTest, AStoreFailureAfterSigningOutIsTheRemovalsMessage) {
    auto failingStore = [](QString) -> QCoro::Task<void> {
        throw AppError::sync(QStringLiteral("The store is read-only."));
        co_return;
    };
    AccountRemovalController::Steps steps = removalSteps();
    steps.deleteLocalData = failingStore;
    AccountRemovalController failing(steps);
    test::run(failing.removeAccount(kAda));
    EXPECT_FALSE(auth->accounts().contains(kAda));
    ASSERT_TRUE(failing.errorMessage());
    EXPECT_TRUE(failing.errorMessage()->startsWith(
        "orvu Calendar signed out ada@example.com, but its local calendar data could not be removed. "))
        << failing.errorMessage()->toStdString();
    EXPECT_EQ(failing.removingAccountEmail(), std::nullopt);
    EXPECT_TRUE(script->finished.isEmpty()) << "the rooms and notifications stay until the data is gone";
}

TEST_F(DeletionTest, DroppingTheControllersDuringARemovalFinishesItQuietly) {
    auto removing = std::make_unique<AccountRemovalController>(removalSteps());
    auto deleting = std::make_unique<AccountDeletionController>();
    AccountRemovalController* remover = removing.get();
    auto run = deleting->deleteAllData(
        {kAda, kGrace}, [service = auth](QString account) { return service->revokeGoogleAccess(account); },
        [remover](QString account) { return remover->removeAccountTakingError(std::move(account)); });
    deleting.reset();
    test::run(std::move(run));
    EXPECT_EQ(revocations(), 1u) << "the revocation under way ends, nothing more starts";
    EXPECT_TRUE(auth->accounts().contains(kGrace));
}

// Each field signals once per real change, and the removal flow moves them
// as the settings expect.
TEST(AccountRemovalController, FieldsSignalOnlyOnRealChange) {
    AccountRemovalController removal;
    QSignalSpy pending(&removal, &AccountRemovalController::pendingAccountEmailChanged);
    QSignalSpy removing(&removal, &AccountRemovalController::removingAccountEmailChanged);
    QSignalSpy error(&removal, &AccountRemovalController::errorMessageChanged);
    struct Step {
        const char* what;
        std::function<void()> act;
        int pending, removing, error;  // signal counts after the step
    };
    const Step steps[] = {
        {"ask", [&] { removal.requestRemoval(kAda); }, 1, 0, 0},
        {"ask again", [&] { removal.requestRemoval(kAda); }, 1, 0, 0},
        {"cancel", [&] { removal.cancelPending(); }, 2, 0, 0},
        {"cancel again", [&] { removal.cancelPending(); }, 2, 0, 0},
        {"a failure", [&] { removal.setErrorMessage(QString("failed")); }, 2, 0, 1},
        {"the same failure", [&] { removal.setErrorMessage(QString("failed")); }, 2, 0, 1},
        {"ask clears it", [&] { removal.requestRemoval(kGrace); }, 3, 0, 2},
        {"removing", [&] { removal.setRemovingAccountEmail(kGrace); }, 3, 1, 2},
        {"ask while removing", [&] { removal.requestRemoval(kAda); }, 3, 1, 2},
        {"dismiss without error", [&] { removal.dismissError(); }, 3, 1, 2},
        {"done", [&] { removal.setRemovingAccountEmail(std::nullopt); }, 3, 2, 2},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(pending.count(), step.pending) << step.what;
        EXPECT_EQ(removing.count(), step.removing) << step.what;
        EXPECT_EQ(error.count(), step.error) << step.what;
    }
    EXPECT_EQ(removal.pendingAccountEmail(), kGrace);
}

TEST(AccountDeletionController, FieldsSignalOnlyOnRealChange) {
    AccountDeletionController deletion;
    QSignalSpy confirming(&deletion, &AccountDeletionController::isConfirmingChanged);
    QSignalSpy error(&deletion, &AccountDeletionController::errorMessageChanged);
    deletion.requestConfirmation();
    deletion.requestConfirmation();
    deletion.dismissError();
    deletion.setConfirming(true);
    EXPECT_EQ(confirming.count(), 1);
    EXPECT_EQ(error.count(), 0);
    deletion.setConfirming(false);
    EXPECT_EQ(confirming.count(), 2);
}

}  // namespace
}  // namespace orvu
