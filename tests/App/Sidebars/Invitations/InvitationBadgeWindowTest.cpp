// The main window's toolbar badge shows the invitation count of its store.
#include <gtest/gtest.h>

#include "../../../OrvuSync/InvitationStoreSeeds.h"
#include "../../MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/OwnReplies.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/PendingInvitationQueries.h"
#include "OrvuSync/PendingInvitationRule.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"

namespace orvu::test {
namespace {

namespace demo = CalendarDemoFixtures;

TEST(InvitationBadgeWindow, TheToolbarBadgeShowsTheStoresPendingInvitations) {
    TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
    auto clock = std::make_shared<ManualClock>(demo::demoAnchor());
    auto defaults = UserDefaults::inMemory();
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    auto container = demo::makeContainer(*clock);
    {
        auto writer = container->makeContext();
        InvitationStoreSeeds seeds(*writer);
        const auto calendar = seeds.calendar("invites@test", demo::workEmail());
        for (int i = 0; i < 2; ++i)
            seeds.invitation(QStringLiteral("badge_%1").arg(i), calendar,
                             clock->now().addingSeconds((i + 1) * InvitationStoreSeeds::kDay),
                             InvitationStoreSeeds::awaiting({demo::workEmail()}));
        writer->save();
    }
    const QStringList accounts{demo::workEmail(), demo::personalEmail(), demo::familyEmail()};
    qint64 expected = 0;
    {
        auto reader = container->makeContext();
        expected = PendingInvitationQueries::count(*reader, PendingInvitationRule(clock->now(), {}, {}),
                                                   OwnReplies(accounts));
    }
    ASSERT_GE(expected, 2);

    auto context = std::shared_ptr<ModelContext>(container->makeContext());
    auto window =
        std::make_unique<MainWindow>(demoWindowEnvironment(clock, defaults, center, delegate, clipboard));
    MainWindow::Store store;
    store.container = container;
    store.mainContext = context;
    store.makeRepository = [&] { return offlineRepository(context, container, clock, defaults, center); };
    window->attachStore(std::move(store));
    window->showCalendar();
    window->resize(1440, 864);
    window->show();
    QApplication::setActiveWindow(window.get());

    MainWindowToolbar* toolbar = window->toolbar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(spinUntil([&] {
        QApplication::processEvents();
        return toolbar->appliedState() && toolbar->appliedState()->invitationCount == expected;
    }));
    window.reset();
    QApplication::setActiveWindow(nullptr);
    TimeZone::setCurrentForTesting(std::nullopt);
}

}  // namespace
}  // namespace orvu::test
