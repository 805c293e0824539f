// The main window as the application hands it the responsiveness recorder:
// its calendar query leaves a line per surface, its navigation logs fixed
// action names, and the report of a recording over the demo store holds no
// event title.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu::test {
namespace {

namespace demo = CalendarDemoFixtures;

// Builds a main window over the demo container with in-memory defaults and a hand-moved clock, and
// forwards its action and query hooks to a local recorder. Query lines are checked before the
// recording starts; then a switch to day view and a jump of two days are recorded and compared
// with the expected names and with the stored event titles. The hooks hold the recorder by
// reference, so it has to outlive the window.
TEST(ResponsivenessWiring, TheWindowsQueriesAndNavigationReachTheRecorderWithoutEventTitles) {
    auto clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContainer> container = demo::makeContainer(*clock);
    std::shared_ptr<ModelContext> context{container->makeContext()};
    ResponsivenessRecorder recorder({clock, {}});

    MainWindow::Environment environment = demoWindowEnvironment(clock, defaults, center, delegate, clipboard);
    environment.hooks.recordAction = [&recorder](const QString& action) { recorder.recordAction(action); };
    environment.hooks.recordQuery = [&recorder](const QString& surface,
                                                const CalendarEventReader::Result& result,
                                                const CalendarEventReader::Request& request, bool cached) {
        recorder.recordQuery(surface, result, request, cached);
    };
    auto window = std::make_unique<MainWindow>(std::move(environment));
    MainWindow::Store store;
    store.container = container;
    store.mainContext = context;
    // Captures the locals by reference and is moved into the window with the store, so it may only
    // run while this test's scope is alive.
    store.makeRepository = [&] { return offlineRepository(context, container, clock, defaults, center); };
    window->attachStore(std::move(store));
    window->resize(1440, 864);
    window->show();
    window->showCalendar();
    CalendarContentHost* host = window->contentHost();
    // The first events arrive through the event loop; without this wait the search below could
    // find no week surface yet.
    ASSERT_TRUE(spinUntil([host] { return host->data() && !host->data()->events.empty(); }));

    // Queries are kept with no recording running.
    const auto weekSurface =
        std::find_if(recorder.queryDescriptions().keyBegin(), recorder.queryDescriptions().keyEnd(),
                     [](const QString& surface) { return surface.contains(u"week"); });
    ASSERT_NE(weekSurface, recorder.queryDescriptions().keyEnd());
    EXPECT_TRUE(
        recorder.queryDescriptions().value(*weekSurface).startsWith(*weekSurface + QStringLiteral(": ")));

    recorder.start();
    MainWindowModel& model = window->model();
    model.setViewMode(CalendarViewMode::day);
    // Puts 300 ms of clock time between the two actions.
    clock->advance(std::chrono::milliseconds(300));
    model.setSelectedDate(*demo::demoCalendar().adding(CalendarComponent::Day, 2, model.selectedDate()));
    // The day query has to reach the recorder before the recording is stopped.
    ASSERT_TRUE(spinUntil([&] { return recorder.queryDescriptions().keys().join(u' ').contains(u"day"); }));
    clock->advance(std::chrono::milliseconds(300));
    recorder.stop(false);

    QStringList names;
    for (const auto& action : recorder.actions()) names << action.name;
    // Comparing the whole list also shows that the view switch recorded no date navigation of its
    // own.
    EXPECT_EQ(names, (QStringList{QStringLiteral("View → Day"), QStringLiteral("Date navigation / Day")}));
    const QString report = recorder.report();
    int titles = 0;
    for (const auto& event : context->fetch<Event>(FetchDescriptor{})) {
        // A title of one to three characters could turn up inside an ordinary word of the report,
        // so it proves nothing.
        if (event->title().size() < 4) continue;
        ++titles;
        EXPECT_FALSE(report.contains(event->title())) << event->title().toStdString();
    }
    // Without a counted title the loop above would pass having checked nothing.
    EXPECT_GT(titles, 0);
    window.reset();
}

}  // namespace
}  // namespace orvu::test
