#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include "App/Settings/Accounts/AccountRowsWorld.h"
#include "Support/WaitLimits.h"
#include "orvu_Calendar/Settings/Accounts/AccountRow.h"
#include "orvu_Calendar/Settings/Accounts/MeetingProviderRows.h"

namespace orvu {
namespace {

using State = MeetingProviderRow::State;

const QString kAda = QStringLiteral("ada@example.com");
const QString kGrace = QStringLiteral("grace@example.com");

class MeetingProviderRowsTest : public ::testing::Test {
protected:
    template <class Row>
    std::unique_ptr<Row> shownRow(const QString& account) {
        auto row = std::make_unique<Row>(account, *world.service, busy);
        row->resize(480, 44);
        row->show();
        return row;
    }
    // Waits for the row's reads to come back showing `state`.
    bool settlesAt(const MeetingProviderRow& row, State state) {
        return world.settle([&] { return row.state() == state; });
    }
    bool anyMessageBox() const {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget)) return true;
        return false;
    }
    // The one control the row shows for its state.
    static void expectControlOf(const MeetingProviderRow& row, State state) {
        EXPECT_EQ(row.progress()->isVisible(), state == State::connecting);
        EXPECT_EQ(row.connectButton()->isVisible(), state == State::notConnected);
        EXPECT_EQ(row.disconnectButton()->isVisible(), state == State::connected);
    }

    test::AccountRowsWorld world;
    MeetingProviderBusy busy;
};

TEST_F(MeetingProviderRowsTest, AStoredSessionWithoutARecordedNameShowsItsEmailElseItsUserId) {
    world.service->setDisplayName(QStringLiteral("Ada at Home"), kAda);
    {
        const auto zoom = shownRow<ZoomAccountRow>(kAda);
        const auto microsoft = shownRow<MicrosoftAccountRow>(kAda);
        ASSERT_TRUE(settlesAt(*zoom, State::notConnected));
        ASSERT_TRUE(settlesAt(*microsoft, State::notConnected));
        EXPECT_EQ(zoom->nameLabel()->text(), QStringLiteral("Ada at Home"));
        EXPECT_EQ(zoom->accountLabel()->text(), QStringLiteral("Not connected"));
        EXPECT_EQ(zoom->connectButton()->text(), QStringLiteral("Connect Zoom"));
        EXPECT_EQ(microsoft->accountLabel()->text(), QStringLiteral("Not connected"));
        EXPECT_EQ(microsoft->connectButton()->text(), QStringLiteral("Connect Work/School Microsoft"));
        expectControlOf(*zoom, State::notConnected);
    }
    const struct {
        const char* name;
        std::optional<QString> email;
        const char* shown;
    } cases[] = {{"with an e-mail", QStringLiteral("ada@zoom.example"), "ada@zoom.example"},
                 {"with only a user id", std::nullopt, "id-only-7"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        test::run(world.rig.sessions->saveZoomSession(
            ZoomSession{QStringLiteral("a"), QStringLiteral("r"), QStringLiteral("Bearer"),
                        world.rig.clock->now().addingSeconds(3600), std::nullopt, QStringLiteral("id-only-7"),
                        entry.email},
            kAda));
        test::run(world.rig.sessions->saveMicrosoftSession(
            MicrosoftSession{QStringLiteral("a"), QStringLiteral("r"), QStringLiteral("Bearer"),
                             world.rig.clock->now().addingSeconds(3600), std::nullopt,
                             QStringLiteral("id-only-7"), entry.email, std::nullopt},
            kAda));
        const auto zoom = shownRow<ZoomAccountRow>(kAda);
        const auto microsoft = shownRow<MicrosoftAccountRow>(kAda);
        ASSERT_TRUE(settlesAt(*zoom, State::connected));
        ASSERT_TRUE(settlesAt(*microsoft, State::connected));
        EXPECT_EQ(zoom->accountLabel()->text(), QString::fromLatin1(entry.shown));
        EXPECT_EQ(microsoft->accountLabel()->text(), QString::fromLatin1(entry.shown));
        EXPECT_EQ(zoom->disconnectButton()->text(), QStringLiteral("Disconnect"));
        expectControlOf(*zoom, State::connected);
        expectControlOf(*microsoft, State::connected);
    }
}

TEST_F(MeetingProviderRowsTest,
       ACancelledAuthorisationLeavesTheConnectButtonAndNoAlertAndASecondTryConnects) {
    const auto zoom = shownRow<ZoomAccountRow>(kAda);
    const auto microsoft = shownRow<MicrosoftAccountRow>(kAda);
    ASSERT_TRUE(settlesAt(*zoom, State::notConnected));
    ASSERT_TRUE(settlesAt(*microsoft, State::notConnected));

    world.zoom.denyNext();
    world.microsoft.denyNext();
    QTest::mouseClick(zoom->connectButton(), Qt::LeftButton);
    QTest::mouseClick(microsoft->connectButton(), Qt::LeftButton);
    EXPECT_EQ(busy.zoomBusyAccount(), kAda);
    expectControlOf(*zoom, State::connecting);
    ASSERT_TRUE(world.settle([&] { return !busy.zoomBusyAccount() && !busy.microsoftBusyAccount(); }));
    ASSERT_TRUE(settlesAt(*zoom, State::notConnected));
    ASSERT_TRUE(settlesAt(*microsoft, State::notConnected));
    expectControlOf(*zoom, State::notConnected);
    EXPECT_EQ(zoom->accountLabel()->text(), QStringLiteral("Not connected"));
    EXPECT_EQ(microsoft->accountLabel()->text(), QStringLiteral("Not connected"));
    EXPECT_FALSE(anyMessageBox());

    QTest::mouseClick(zoom->connectButton(), Qt::LeftButton);
    QTest::mouseClick(microsoft->connectButton(), Qt::LeftButton);
    ASSERT_TRUE(settlesAt(*zoom, State::connected));
    ASSERT_TRUE(settlesAt(*microsoft, State::connected));
    EXPECT_EQ(zoom->accountLabel()->text(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(microsoft->accountLabel()->text(), QStringLiteral("Grace Hopper"));
    EXPECT_FALSE(busy.zoomBusyAccount());
    EXPECT_FALSE(anyMessageBox());
}

TEST_F(MeetingProviderRowsTest, DisconnectingOneGoogleAccountsZoomLeavesTheOtherAccountsConnected) {
    test::runAdvancing(world.service->connectZoom(kAda), *world.rig.clock);
    test::runAdvancing(world.service->connectZoom(kGrace), *world.rig.clock);
    test::runAdvancing(world.service->connectMicrosoft(kAda), *world.rig.clock);
    const auto adaZoom = shownRow<ZoomAccountRow>(kAda);
    const auto graceZoom = shownRow<ZoomAccountRow>(kGrace);
    const auto adaMicrosoft = shownRow<MicrosoftAccountRow>(kAda);
    ASSERT_TRUE(settlesAt(*adaZoom, State::connected));
    ASSERT_TRUE(settlesAt(*graceZoom, State::connected));
    ASSERT_TRUE(settlesAt(*adaMicrosoft, State::connected));

    QTest::mouseClick(adaZoom->disconnectButton(), Qt::LeftButton);
    ASSERT_TRUE(settlesAt(*adaZoom, State::notConnected));
    EXPECT_EQ(adaZoom->accountLabel()->text(), QStringLiteral("Not connected"));
    EXPECT_FALSE(test::run(world.service->hasZoomSession(kAda)));
    // Grace's Zoom and Ada's Microsoft links stay, in the rows and the keyring.
    QApplication::processEvents();
    EXPECT_EQ(graceZoom->state(), State::connected);
    EXPECT_EQ(adaMicrosoft->state(), State::connected);
    EXPECT_TRUE(test::run(world.service->hasZoomSession(kGrace)));
    EXPECT_TRUE(test::run(world.service->hasMicrosoftSession(kAda)));

    QTest::mouseClick(adaMicrosoft->disconnectButton(), Qt::LeftButton);
    ASSERT_TRUE(settlesAt(*adaMicrosoft, State::notConnected));
    EXPECT_EQ(graceZoom->state(), State::connected);
}

TEST_F(MeetingProviderRowsTest, TheBusyMarkMovesToTheLatestConnectAndTheFirstToFinishClearsIt) {
    world.holdZoomPages = true;
    const auto ada = shownRow<ZoomAccountRow>(kAda);
    const auto grace = shownRow<ZoomAccountRow>(kGrace);
    ASSERT_TRUE(settlesAt(*ada, State::notConnected));
    ASSERT_TRUE(settlesAt(*grace, State::notConnected));

    QTest::mouseClick(ada->connectButton(), Qt::LeftButton);
    EXPECT_EQ(busy.zoomBusyAccount(), kAda);
    expectControlOf(*ada, State::connecting);
    QTest::mouseClick(grace->connectButton(), Qt::LeftButton);
    EXPECT_EQ(busy.zoomBusyAccount(), kGrace);
    expectControlOf(*grace, State::connecting);
    // Ada's sign-in still runs; her row offers its button again.
    expectControlOf(*ada, State::notConnected);
    ASSERT_TRUE(world.settle([&] { return world.zoomPages.size() == 2; }));

    // Grace approves first: her connection ends the mark for everyone.
    ASSERT_TRUE(test::approveInBrowser(world.zoomPages.at(1)));
    ASSERT_TRUE(settlesAt(*grace, State::connected));
    EXPECT_FALSE(busy.zoomBusyAccount());
    EXPECT_EQ(ada->state(), State::notConnected);

    ASSERT_TRUE(test::approveInBrowser(world.zoomPages.at(0)));
    ASSERT_TRUE(settlesAt(*ada, State::connected));
    EXPECT_FALSE(busy.zoomBusyAccount());
}

TEST_F(MeetingProviderRowsTest,
       TheZoomRowShowsTheZoomPictureOnceShownAndAConnectionEndingAfterTheRowIsHarmless) {
    world.zoom.setUser(R"({"id":"zu_1","email":"ada@zoom.example","display_name":"Ada Z","pic_url":")" +
                       world.pictures.url(QStringLiteral("/p/zoomada.png")).toString().toStdString() +
                       R"("})");
    test::runAdvancing(world.service->connectZoom(kAda), *world.rig.clock);
    const auto zoom = shownRow<ZoomAccountRow>(kAda);
    QSignalSpy loaded(zoom.get(), &ZoomAccountRow::avatarLoaded);
    ASSERT_TRUE(loaded.wait(test::scaledMs(10000)));
    ASSERT_TRUE(zoom->avatar()->image());
    EXPECT_EQ(zoom->avatar()->image()->size(), QSize(8, 8));
    const auto microsoft = shownRow<MicrosoftAccountRow>(kAda);
    QApplication::processEvents();
    EXPECT_FALSE(microsoft->avatar()->image());

    // A connection whose row goes away still ends and clears the pane's mark.
    world.holdZoomPages = true;
    auto grace = shownRow<ZoomAccountRow>(kGrace);
    ASSERT_TRUE(settlesAt(*grace, State::notConnected));
    QTest::mouseClick(grace->connectButton(), Qt::LeftButton);
    ASSERT_TRUE(world.settle([&] { return world.zoomPages.size() == 2; }));
    grace.reset();
    ASSERT_TRUE(test::approveInBrowser(world.zoomPages.back()));
    ASSERT_TRUE(world.settle([&] { return !busy.zoomBusyAccount(); }));
    EXPECT_TRUE(test::run(world.service->hasZoomSession(kGrace)));
}

}  // namespace
}  // namespace orvu
