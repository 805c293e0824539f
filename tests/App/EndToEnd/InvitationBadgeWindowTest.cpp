// The main window's toolbar badge shows the invitation count of its store.
#include <gtest/gtest.h>

#include "OrvuSync/InvitationStoreSeeds.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/PendingInvitationQueries.h"
#include "OrvuSync/PendingInvitationRule.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsPane.h"

namespace orvu::test {
namespace {

namespace demo = CalendarDemoFixtures;

// A demo window over a store with two invitations waiting for the work
// account's reply.
class InvitationBadgeWindow : public ::testing::Test {
protected:
    // The order matters: the invitations are saved first, the expected count is then read from
    // that same store, and only then does the window open over it.
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        container = demo::makeContainer(*clock);
        {
            auto writer = container->makeContext();
            InvitationStoreSeeds seeds(*writer);
            const auto calendar = seeds.calendar("invites@test", demo::workEmail());
            // The two invitations start one and two days after the clock's now, so both still lie
            // ahead.
            for (int i = 0; i < 2; ++i)
                seeds.invitation(QStringLiteral("badge_%1").arg(i), calendar,
                                 clock->now().addingSeconds((i + 1) * InvitationStoreSeeds::kDay),
                                 InvitationStoreSeeds::awaiting({demo::workEmail()}));
            writer->save();
        }
        const QStringList accounts{demo::workEmail(), demo::personalEmail(), demo::familyEmail()};
        {
            auto reader = container->makeContext();
            expected = PendingInvitationQueries::count(*reader, PendingInvitationRule(clock->now(), {}, {}),
                                                       OwnReplies(accounts));
        }
        auto context = std::shared_ptr<ModelContext>(container->makeContext());
        window = std::make_unique<MainWindow>(demoWindowEnvironment(clock, defaults, center, delegate, clipboard));
        MainWindow::Store store;
        store.container = container;
        store.mainContext = context;
        // Holds the context by value, because the function can be called after SetUp has returned.
        store.makeRepository = [this, context] {
            return offlineRepository(context, container, clock, defaults, center);
        };
        window->attachStore(std::move(store));
        window->showCalendar();
        window->resize(1440, 864);
        window->show();
        QApplication::setActiveWindow(window.get());
        // The list and the count wait while the application is inactive.
        ASSERT_TRUE(spinUntil([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
    }
    void TearDown() override {
        // The window goes first, while the centre, delegate and clipboard it was built with still
        // exist.
        window.reset();
        QApplication::setActiveWindow(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // Declared before `delegate`, whose initializer uses the clock and the centre; members are
    // initialized in the order of their declaration.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContainer> container;
    // Counted by query and not written as 2, so the tests hold even if the demo store has pending
    // invitations of its own.
    qint64 expected = 0;
    std::unique_ptr<MainWindow> window;
};

TEST_F(InvitationBadgeWindow, TheToolbarBadgeShowsTheStoresPendingInvitations) {
    // At least the two seeded ones. Without this check a badge and a count of zero would also
    // agree.
    ASSERT_GE(expected, 2);
    MainWindowToolbar* toolbar = window->toolbar();
    ASSERT_NE(toolbar, nullptr);
    // The toolbar may have no applied state yet, and the count can arrive later, so both are
    // polled while events are handled.
    EXPECT_TRUE(spinUntil([&] {
        QApplication::processEvents();
        return toolbar->appliedState() && toolbar->appliedState()->invitationCount == expected;
    }));
}

// The sidebar's invitations mode, as the toolbar's badge or the menu
// switches to it, shows the window's invitations pane with what waits.
TEST_F(InvitationBadgeWindow, TheInvitationsModeShowsThePaneListingWhatWaits) {
    InvitationsPane* pane = window->invitationsPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isVisible());
    window->model().setSidebarMode(LeftSidebarMode::invitations);
    QApplication::processEvents();
    EXPECT_TRUE(pane->isVisible());
    // Noted before the clock moves, so that the wait below ends on a new load and not on one
    // applied earlier.
    const int loads = pane->model().loadsApplied();
    clock->advance(InvitationsModel::kLoadDebounce);
    ASSERT_TRUE(spinUntil([&] { return pane->model().loadsApplied() > loads; }));
    // After a load, the list itself is refreshed only once the filter throttle has passed on the
    // manual clock.
    clock->advance(InvitationsModel::kFilterThrottle);
    QApplication::processEvents();
    // The pane must list as many entries as the query behind the badge test counted.
    EXPECT_EQ(pane->rows().size(), expected);
    window->model().setSidebarMode(LeftSidebarMode::calendars);
    QApplication::processEvents();
    EXPECT_FALSE(pane->isVisible());
}

}  // namespace
}  // namespace orvu::test
