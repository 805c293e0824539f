#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QToolButton>

#include "App/Settings/Accounts/AccountRowsWorld.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "Support/Coro.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Accounts/OAuthConfiguration.h"
#include "orvu_Calendar/Settings/Accounts/AccountRow.h"

namespace orvu {
namespace {

const QString kAda = QStringLiteral("ada@example.com");
const QString kGrace = QStringLiteral("grace@example.com");

class AccountRowTest : public ::testing::Test {
protected:
    std::unique_ptr<AccountRow> shownRow(const QString& account) {
        auto row = std::make_unique<AccountRow>(account, *world.service, world.removal);
        row->resize(480, 48);
        row->show();
        return row;
    }
    GrantedScopeStore scopes() const { return GrantedScopeStore(world.google.defaults); }
    bool anyMessageBox() const {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget)) return true;
        return false;
    }

    test::AccountRowsWorld world;
};

TEST(AccountRowInitials, TwoWordsGiveTheirFirstLettersOneWordItsFirstTwoCharacters) {
    const struct {
        const char* name;
        const char* initials;
    } cases[] = {
        {"Mira Tessel", "MT"},
        {"mira", "MI"},
        {"m", "M"},
        {"  mira   van tessel ", "MV"},  // empty pieces between spaces are dropped
        {" mira", "MI"},                 // one word: its own first two letters
        {"   ", ""},
        {"ada@example.com", "AD"},  // the e-mail stands in for a missing name
        {"émile zola", "ÉZ"},
        {"", ""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(AccountRow::initials(QString::fromUtf8(entry.name)), QString::fromUtf8(entry.initials));
    }
}

TEST_F(AccountRowTest, ShowsTheStoredNameAndGooglesCurrentAddressElseTheEmailAndFollowsChanges) {
    const auto row = shownRow(kAda);
    EXPECT_EQ(row->nameLabel()->text(), kAda);
    EXPECT_EQ(row->emailLabel()->text(), kAda);
    EXPECT_EQ(row->avatar()->initials(), QStringLiteral("AD"));
    EXPECT_FALSE(row->avatar()->image());

    world.applyProfile(kAda, QStringLiteral("ada.lovelace@example.com"));
    world.service->setDisplayName(QStringLiteral("Mira Tessel"), kAda);
    EXPECT_EQ(row->nameLabel()->text(), QStringLiteral("Mira Tessel"));
    EXPECT_EQ(row->emailLabel()->text(), QStringLiteral("ada.lovelace@example.com"));
    EXPECT_EQ(row->avatar()->initials(), QStringLiteral("MT"));
}

TEST_F(AccountRowTest, APictureOnTheLocalServerReplacesTheInitialsAndNoPictureKeepsThem) {
    world.applyProfile(kAda, kAda, QStringLiteral("/p/ada.png"));
    const auto withPicture = shownRow(kAda);
    const auto without = shownRow(kGrace);
    QSignalSpy loaded(withPicture.get(), &AccountRow::avatarLoaded);
    ASSERT_TRUE(loaded.wait(test::scaledMs(10000)));
    ASSERT_TRUE(withPicture->avatar()->image());
    EXPECT_EQ(withPicture->avatar()->image()->size(), QSize(8, 8));
    EXPECT_EQ(world.pictures.requests("GET", "/p/ada.png").size(), 1u);

    QApplication::processEvents();
    EXPECT_FALSE(without->avatar()->image());
    EXPECT_EQ(without->avatar()->initials(), QStringLiteral("GR"));
    // The picture is asked for once per row shown, not on every show.
    withPicture->hide();
    withPicture->show();
    QApplication::processEvents();
    EXPECT_EQ(loaded.size(), 1);
}

TEST_F(AccountRowTest, APictureArrivingAfterItsRowIsGoneIsDropped) {
    world.applyProfile(kGrace, kGrace, QStringLiteral("/p/grace-late.png"));
    world.pictures.route("GET", "/p/grace-late.png")
        .respond(
            test::Reply::text(200, test::pngOf(QSize(4, 4), Qt::blue)).after(std::chrono::milliseconds(200)));
    auto row = shownRow(kGrace);
    ASSERT_TRUE(
        test::spinUntil([&] { return !world.pictures.requests("GET", "/p/grace-late.png").empty(); }));
    row.reset();
    // The load still ends (the cache keeps the file) and touches nothing of the row.
    const QDir cache(world.cacheFolder.filePath(QStringLiteral("images")));
    EXPECT_TRUE(test::spinUntil([&] { return !cache.entryList(QDir::Files).isEmpty(); }));
}

TEST_F(AccountRowTest, RenamingInPlaceSavesOnReturnAndAnEmptyNameBringsBackTheEmail) {
    const auto row = shownRow(kAda);
    QSignalSpy registry(world.service.get(), &AuthenticationService::registryChanged);

    QTest::mouseClick(row->renameButton(), Qt::LeftButton);
    ASSERT_TRUE(row->isEditingName());
    EXPECT_TRUE(row->nameEdit()->isVisible());
    EXPECT_FALSE(row->nameLabel()->isVisible());
    EXPECT_EQ(row->nameEdit()->text(), kAda);
    EXPECT_EQ(row->renameButton()->toolTip(), QStringLiteral("Save name"));
    row->nameEdit()->clear();
    QTest::keyClicks(row->nameEdit(), QStringLiteral("Mira Tessel "));
    QTest::keyClick(row->nameEdit(), Qt::Key_Return);
    EXPECT_FALSE(row->isEditingName());
    EXPECT_EQ(row->nameLabel()->text(), QStringLiteral("Mira Tessel "));  // stored as typed
    EXPECT_EQ(row->avatar()->initials(), QStringLiteral("MT"));
    EXPECT_EQ(row->renameButton()->toolTip(), QStringLiteral("Rename account"));
    // The name outlives the process.
    EXPECT_EQ(world.google.makeService()->displayName(kAda), QStringLiteral("Mira Tessel "));

    // Saving the same name again (the rename button while editing) writes nothing.
    registry.clear();
    QTest::mouseClick(row->renameButton(), Qt::LeftButton);
    QTest::mouseClick(row->renameButton(), Qt::LeftButton);
    EXPECT_FALSE(row->isEditingName());
    EXPECT_EQ(registry.size(), 0);

    // An emptied field, or one of spaces alone, brings the e-mail back.
    for (const QString& typed : {QString(), QStringLiteral("   ")}) {
        SCOPED_TRACE(typed.size());
        world.service->setDisplayName(QStringLiteral("Mira Tessel"), kAda);
        QTest::mouseClick(row->renameButton(), Qt::LeftButton);
        row->nameEdit()->clear();
        QTest::keyClicks(row->nameEdit(), typed);
        QTest::keyClick(row->nameEdit(), Qt::Key_Return);
        EXPECT_EQ(row->nameLabel()->text(), kAda);
        EXPECT_EQ(row->avatar()->initials(), QStringLiteral("AD"));
        EXPECT_EQ(world.google.makeService()->displayName(kAda), kAda);
        EXPECT_FALSE(
            GoogleAccountRegistry::readMap(*world.google.defaults, GoogleAccountRegistry::Map::displayNames)
                .value_or(QMap<QString, QString>())
                .contains(kAda));
    }
}

TEST_F(AccountRowTest, ReconnectShowsWhileAScopeIsMissingAndFollowsTheScopeStore) {
    const QString required = OAuthConfiguration::googleScope();
    const auto ada = shownRow(kAda);
    const auto grace = shownRow(kGrace);
    EXPECT_TRUE(ada->reconnectButton()->isVisible());  // nothing stored: every scope missing
    EXPECT_EQ(ada->reconnectButton()->text(), QStringLiteral("Reconnect"));
    EXPECT_EQ(ada->reconnectButton()->toolTip(),
              QStringLiteral("Grant the new Google permissions this account is missing"));

    // The store announces its changes from the event loop.
    const auto reconnectShown = [&](bool shown) {
        return test::spinUntil([&] { return ada->reconnectButton()->isVisible() == shown; });
    };
    scopes().save(required, kAda);
    EXPECT_TRUE(reconnectShown(false));
    EXPECT_TRUE(grace->reconnectButton()->isVisible());  // another account's grant changes nothing
    // Every scope but one granted still asks.
    scopes().save(required.section(QLatin1Char(' '), 0, -2), kAda);
    EXPECT_TRUE(reconnectShown(true));
    scopes().save(required, kAda);
    EXPECT_TRUE(reconnectShown(false));
    scopes().markStale(kAda);
    EXPECT_TRUE(reconnectShown(true));
}

TEST_F(AccountRowTest, ReconnectRunsTheGoogleSignInWhoseGrantRemovesTheButtonAndACancelShowsNothing) {
    const auto row = shownRow(kAda);
    ASSERT_TRUE(row->reconnectButton()->isVisible());

    world.google.browser.setMode(test::ScriptedBrowser::Mode::Deny);
    QTest::mouseClick(row->reconnectButton(), Qt::LeftButton);
    // The refusal reaches the sign-in's loopback listener, which ends the sign-in.
    ASSERT_TRUE(test::spinUntil([&] {
        const auto visits = world.google.browser.callbackVisits();
        return !visits.empty() && visits.back().status != 0;
    }));
    ASSERT_TRUE(test::settleEvents());
    EXPECT_TRUE(row->reconnectButton()->isVisible());
    EXPECT_FALSE(anyMessageBox());

    ASSERT_TRUE(test::spinUntil([&] { return !row->isReconnecting(); }));
    EXPECT_TRUE(row->reconnectButton()->isEnabled());

    // While the browser is open the button waits: a second click starts no second sign-in.
    world.google.browser.setMode(test::ScriptedBrowser::Mode::Stop);
    const std::size_t opened = world.google.browser.openedUrls().size();
    QTest::mouseClick(row->reconnectButton(), Qt::LeftButton);
    ASSERT_TRUE(test::spinUntil([&] { return world.google.browser.openedUrls().size() == opened + 1; }));
    EXPECT_FALSE(row->reconnectButton()->isEnabled());
    row->startReconnect();
    EXPECT_FALSE(test::spinUntil([&] { return world.google.browser.openedUrls().size() > opened + 1; },
                                 std::chrono::milliseconds(300)));
    world.google.authenticator.cancel();  // the user closes the browser tab
    ASSERT_TRUE(test::spinUntil([&] { return !row->isReconnecting(); }));

    world.google.browser.setMode(test::ScriptedBrowser::Mode::Follow);
    QTest::mouseClick(row->reconnectButton(), Qt::LeftButton);
    EXPECT_TRUE(test::spinUntil([&] { return !row->reconnectButton()->isVisible(); }));
    EXPECT_TRUE(scopes().missingScopes(kAda, OAuthConfiguration::googleScope()).isEmpty());
    EXPECT_FALSE(anyMessageBox());
}

TEST_F(AccountRowTest, TrashAsksToRemoveAndWaitsWhileAnyRemovalRuns) {
    const auto ada = shownRow(kAda);
    const auto grace = shownRow(kGrace);
    world.removal.setErrorMessage(QStringLiteral("an earlier failure"));
    EXPECT_EQ(ada->trashButton()->toolTip(), QStringLiteral("Remove account"));
    QTest::mouseClick(ada->trashButton(), Qt::LeftButton);
    EXPECT_EQ(world.removal.pendingAccountEmail(), kAda);
    EXPECT_FALSE(world.removal.errorMessage());

    world.removal.setPendingAccountEmail(std::nullopt);
    world.removal.setRemovingAccountEmail(kGrace);
    // The removed row shows the progress in place of its trash button.
    EXPECT_FALSE(grace->trashButton()->isVisible());
    EXPECT_TRUE(grace->removalProgress()->isVisible());
    EXPECT_EQ(grace->removalProgress()->accessibleName(), QStringLiteral("Removing account"));
    // The other row keeps its button, disabled, and no progress.
    EXPECT_TRUE(ada->trashButton()->isVisible());
    EXPECT_FALSE(ada->trashButton()->isEnabled());
    EXPECT_FALSE(ada->removalProgress()->isVisible());
    ada->requestRemoval();
    EXPECT_FALSE(world.removal.pendingAccountEmail());

    world.removal.setRemovingAccountEmail(std::nullopt);
    EXPECT_TRUE(ada->trashButton()->isEnabled());
    EXPECT_TRUE(grace->trashButton()->isVisible());
    EXPECT_FALSE(grace->removalProgress()->isVisible());
}

}  // namespace
}  // namespace orvu
