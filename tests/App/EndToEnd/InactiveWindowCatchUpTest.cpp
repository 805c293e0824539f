// The composed window while another program is the active one (Orvu has no
// focused window), in the demo and signed in to the fake Google: a change
// that reaches the store meanwhile (a write over the bus in the demo, a
// sync signed in) is drawn once Orvu is active again. While Orvu is
// inactive the calendar views read nothing but their first page; the
// activation reads what they owe.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QtWidgets/QApplication>

#include "App/ProfileWindow.h"
#include "OrvuSync/EventSnapshot.h"
#include "Support/ScreenGeometry.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

namespace orvu {
namespace {

using test::ProfileWindow;
using test::WindowProfile;

class InactiveWindowCatchUp : public ::testing::TestWithParam<WindowProfile> {
protected:
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};
    ProfileWindow shown{GetParam()};

    void SetUp() override { ASSERT_TRUE(shown.showsEvent()) << "the profile never came to rest"; }

    // The event's title as the week draws it.
    std::string drawnTitle() const {
        if (const auto& data = shown.window().contentHost()->data())
            for (const CalendarRenderEvent& event : data->events)
                if (event.id == shown.eventID()) return event.title.toStdString();
        return "not drawn";
    }
};

TEST_P(InactiveWindowCatchUp, AChangeMadeWhileAnotherProgramIsActiveIsDrawnOnceOrvuIsActiveAgain) {
    ASSERT_EQ(drawnTitle(), "Design review");
    // The window system gives the keyboard to another program.
    QWindowSystemInterface::handleWindowActivated(nullptr, Qt::ActiveWindowFocusReason);
    QWindowSystemInterface::flushWindowSystemEvents();
    ASSERT_TRUE(test::spinUntil([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }));

    const QString renamed = QStringLiteral("Design review, room 4");
    if (GetParam() == WindowProfile::demo) {
        // What an edit over the bus does: the repository's update.
        const std::shared_ptr<Event> event = shown.stored(shown.eventID());
        const EventSnapshot before = EventSnapshot::capture(*event);
        event->setTitle(renamed);
        ASSERT_TRUE(shown.app.startup->repository()->updateEvent(event, QStringLiteral("none"), before));
    } else {
        namespace demo = CalendarDemoFixtures;
        test::putHourEvent(shown.calendars, ProfileWindow::user().email, ProfileWindow::kGoogleEventID,
                           renamed.toStdString(),
                           *demo::demoCalendar().dateBySettingHour(11, 0, 0, demo::demoAnchor()));
        test::run(shown.app.syncManager->syncNow());
    }
    ASSERT_TRUE(test::spinUntil([&] { return shown.stored(shown.eventID())->title() == renamed; }))
        << "the store never took the change";
    ASSERT_TRUE(test::settleEvents());

    shown.window().activateWindow();
    QApplication::setActiveWindow(&shown.window());
    EXPECT_TRUE(test::spinUntil([&] { return drawnTitle() == renamed.toStdString(); })) << drawnTitle();
}

INSTANTIATE_TEST_SUITE_P(Profiles, InactiveWindowCatchUp,
                         ::testing::Values(WindowProfile::demo, WindowProfile::signedIn),
                         [](const ::testing::TestParamInfo<WindowProfile>& info) {
                             return std::string(test::profileName(info.param));
                         });

}  // namespace
}  // namespace orvu
