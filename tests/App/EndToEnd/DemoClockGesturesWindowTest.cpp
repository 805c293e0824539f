// Gestures in a demo run, whose wall clock stands still at the demo's "now"
// while time passes as usual: the window is on the demo clock a demo run
// uses, over a manual clock that the test moves on.
#include <gtest/gtest.h>

#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Demo/DemoClock.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu::test {
namespace {

namespace demo = CalendarDemoFixtures;
using namespace std::chrono_literals;

// A horizontal two-finger swipe of `dx` points over `view`, as a touchpad reports it.
void swipe(QWidget& view, int dx) {
    const QPointF at(view.width() / 2.0, view.height() / 2.0);
    QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(dx, 0), QPoint(dx * 4, 0), Qt::NoButton,
                      Qt::NoModifier, Qt::ScrollUpdate, false);
    QApplication::sendEvent(&view, &wheel);
}

TEST(DemoClockGesturesWindow, TheDayPageSwipesFromDayToDayAgainAndAgain) {
    TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
    {
        auto manual = std::make_shared<ManualClock>(demo::demoAnchor());
        auto clock = std::make_shared<DemoClock>(manual, demo::demoAnchor());
        std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
        NotificationCenter center;
        AppDelegate delegate{clock, center};
        EventClipboard clipboard;
        std::shared_ptr<ModelContainer> container = demo::makeContainer(*manual);
        std::shared_ptr<ModelContext> context{container->makeContext()};
        auto window =
            std::make_unique<MainWindow>(demoWindowEnvironment(clock, defaults, center, delegate, clipboard));
        openOnStore(*window, {container, context, [&] {
                                  return offlineRepository(context, container, clock, defaults, center);
                              }});
        MainWindowModel& model = window->model();
        model.setViewMode(CalendarViewMode::day);
        ASSERT_TRUE(settleEvents());
        DayView* day = window->contentHost()->dayView();
        ASSERT_NE(day, nullptr);
        const GregorianCalendar calendar = demo::demoCalendar();
        const Date first = calendar.startOfDay(model.selectedDate());
        for (int step = 1; step <= 3; ++step) {
            swipe(*day, -20);
            ASSERT_TRUE(settleEvents());
            EXPECT_EQ(calendar.startOfDay(model.selectedDate()),
                      *calendar.adding(CalendarComponent::Day, step, first))
                << "swipe " << step << " left the day page where it was";
            manual->advance(400ms);
            ASSERT_TRUE(settleEvents());
        }
        window.reset();
    }
    TimeZone::setCurrentForTesting(std::nullopt);
}

}  // namespace
}  // namespace orvu::test
