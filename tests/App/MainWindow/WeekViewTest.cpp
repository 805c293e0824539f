// The week page in a real offscreen window over the demo store. The
// committed screenshots come from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests --gtest_filter='WeekViewScreenshots.*'
// (without the variable they go to a temporary folder).
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TimeZoneOffsetTable.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "OrvuUI/Typography/AppFontRegistry.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TimeZoneGutterHeader.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"
#include "orvu_Calendar/Grids/WeekStaticSceneView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"
#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"
#include "orvu_Calendar/MainWindow/TodayColumnFlash.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/CalendarEventReader.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// The demo store and a week page over the anchor's week, in an active
// window, with its own notification center and menu registry.
class WeekViewFixture {
public:
    // With none, the environment gets no chip loader, no task actions and no undo manager. Tests
    // that read chips, drop tasks or undo need loaded.
    enum class Chips { none, loaded };

    // Builds the whole page and shows it, so a test starts with a laid-out week around the demo
    // anchor. The clock comes first because the demo container is made from it, and the context
    // comes from the container.
    explicit WeekViewFixture(ColorScheme scheme = ColorScheme::light, double scale = 1,
                             Chips chips = Chips::none)
        : clock(std::make_shared<ManualClock>(demo::demoAnchor())),
          defaults(UserDefaults::inMemory()),
          container(demo::makeContainer(*clock)),
          context(container->makeContext()) {
        // Three additional zones give three zone columns beside the local one. The secondary zone
        // set next is already in this list and adds no fourth column.
        defaults->set(QStringLiteral("additionalTimeZones"),
                      QStringLiteral("[\"Europe/London\",\"America/New_York\",\"Asia/Tokyo\"]"));
        defaults->set(QStringLiteral("secondaryTimeZone"), QStringLiteral("Europe/London"));
        defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
        // 2 is Monday in the numbering from 1 for Sunday, so the Thursday anchor falls in column
        // index 3. The column checks in the tests rest on this.
        defaults->set(QStringLiteral("weekStartDay"), 2);

        WeekView::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        // The environment holds plain pointers to members of the fixture, so these members have to
        // live as long as the page does.
        environment.notifications = &notifications;
        environment.actions = &actions;
        environment.modelContext = context;
        environment.menuRegistry = &registry;
        environment.clipboard = &clipboard;
        environment.theme =
            AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
        environment.displayScale = scale;
        if (chips == Chips::loaded) {
            // Loads at once, on this thread, from the demo store.
            environment.loadTaskChips = [this](TaskChipLoader::Request request,
                                               std::function<void(TaskChipLoad)> onLoaded) {
                // Counted when the page asks, not when the result is delivered, so deferred loads
                // are in the count too.
                ++chipLoads;
                TaskChipLoad load =
                    loadTaskChipsByDay(container, request.start, request.end, request.connectedAccounts,
                                       request.calendar, *defaults, request.now);
                // The load is computed at once in either case; only its delivery waits. A test can
                // therefore run the stored callbacks in any order, each still carrying the chips
                // of the days it was asked for.
                if (deferLoads)
                    pendingLoads.push_back([onLoaded, load] { onLoaded(load); });
                else
                    onLoaded(std::move(load));
            };
            environment.taskActions = std::make_shared<TaskChipActions>(TaskChipActions::Dependencies{
                .clock = clock, .notificationCenter = &notifications, .defaults = defaults});
            // The same manager that the tests call undo() and redo() on, so the page's task
            // changes land on a stack the test controls.
            environment.undoManager = &undo;
        }

        window.resize(1400, 1000);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new WeekView(environment, demo::demoCalendar(), demo::demoAnchor(), &window);
        layout->addWidget(page);
        // Content and render data are set before the window is shown, so the first layout already
        // has the demo events.
        page->setContent(demoContent());
        page->setRenderData(demoRenderData());
        window.show();
        QApplication::setActiveWindow(&window);
        // The rows take the heights the chips loaded on showing call for.
        QApplication::processEvents();
        // From here the clock stands 200 ms past the anchor, still within the same hour. Timers of
        // up to 200 ms started while showing have run out, and later advances in the tests count
        // from this point.
        clock->advance(std::chrono::milliseconds(200));
    }

    // Runs before the members are destroyed, so the window is no longer the active one when it
    // goes.
    ~WeekViewFixture() { QApplication::setActiveWindow(nullptr); }

    // The revision is 1 on each call, so a test that sets other render data without new content
    // can't lean on a changed revision to get it drawn.
    WeekView::Content demoContent() {
        WeekView::Content content;
        content.calendars = context->fetch<Calendar>();
        content.accountEmails = {demo::workEmail(), demo::personalEmail(), demo::familyEmail()};
        content.revision = 1;
        return content;
    }

    // The render data of the fortnight around the anchor, as the reader
    // gives it.
    std::shared_ptr<const CalendarRenderData> demoRenderData() {
        // Fourteen days each way cover the anchor's week, which runs from three days before to
        // three days after today, and the full weeks beside it. A page turned further away, such
        // as 21 days ahead, lies outside this data.
        CalendarEventReader::Request request;
        request.window = {demo::today().addingSeconds(-14 * 86400.0),
                          demo::today().addingSeconds(14 * 86400.0)};
        request.calendar = demo::demoCalendar();
        const auto readerContext = container->makeContext();
        return std::make_shared<const CalendarRenderData>(
            CalendarEventReader::read(*readerContext, request, 500, {}).data);
    }

    // The stored event of the first timed event of the week's `weekday`
    // (1 Sunday ... 7 Saturday) starting at or after `fromHour`.
    std::shared_ptr<Event> timedEventOn(int weekday, int fromHour) const {
        // Searches the data the page holds now, in the order of its events list, and only within
        // the week shown. The result is resolved in the fixture's own context, so a test that
        // edits or removes the event works on the context given to the page. It returns null when
        // nothing matches, which callers check before use.
        const GregorianCalendar calendar = demo::demoCalendar();
        for (const CalendarRenderEvent& event : page->renderData()->events) {
            // All-day events and those longer than four hours are passed over, leaving ordinary
            // timed events.
            if (event.presentsAsAllDay || event.endDate.secondsSince(event.startDate) > 4 * 3600) continue;
            const auto days = page->weekDays();
            if (calendar.startOfDay(event.startDate) < days.front() ||
                event.startDate > days.back().addingSeconds(86400))
                continue;
            if (calendar.component(CalendarComponent::Weekday, event.startDate) == weekday &&
                calendar.component(CalendarComponent::Hour, event.startDate) >= fromHour)
                return event.resolveModel(*context);
        }
        return nullptr;
    }

    // Observers run inside this call, which is why the tests can check the page right after
    // posting, without turning the event loop.
    void post(const QString& name, const QVariantMap& userInfo = {}) { notifications.post(name, userInfo); }

    // A touchpad delta over the timeline (a wheel notch when `phase` is none).
    void wheel(const QPoint& delta, Qt::ScrollPhase phase) {
        // Sent to the viewport of the scroll area, 300 points down and halfway across, so the
        // event takes the route of a real one over the timeline.
        QWidget* target = page->timelineScrollArea()->viewport();
        const QPointF position(target->width() / 2.0, 300);
        // A notch has an empty pixel delta and carries its movement in the angle delta alone. A
        // touchpad event carries the same numbers in both.
        const bool notch = phase == Qt::NoScrollPhase;
        QWheelEvent event(position, target->mapToGlobal(position), notch ? QPoint() : delta, delta,
                          Qt::NoButton, Qt::NoModifier, phase, false);
        // sendEvent delivers before it returns, so the event can live on the stack and its effect
        // can be checked on the next line.
        QApplication::sendEvent(target, &event);
    }

    // Whole days between today and the start of the selected day, negative for the past. Rounding
    // absorbs a change of clocks: seven days with one of 23 hours are 167 / 24 = 6.96, which still
    // gives 7.
    int daysMoved() const {
        return static_cast<int>(std::lround(
            demo::demoCalendar().startOfDay(page->selectedDate()).secondsSince(demo::today()) / 86400));
    }

    // Declared first, so it is in place before any other member is constructed and goes after all
    // of them.
    test::InMemoryStandardDefaults standardDefaults;
    // The order of these four is the order of construction: the container reads the clock and the
    // context is made from the container. Moving one changes what the initializer list can use.
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> context;
    NotificationCenter notifications;
    EventActionHandler actions;
    CalendarSelectionMenuState registry;
    UndoManager undo;
    EventClipboard clipboard;
    int chipLoads = 0;
    // Set to true only after construction, when the loads of the first showing have already been
    // delivered.
    bool deferLoads = false;
    std::vector<std::function<void()>> pendingLoads;
    // Declared after the members that the page points to. Members are destroyed in reverse, so the
    // window, and the page as its child, goes before the notification center, registry, clipboard
    // and undo manager.
    QWidget window;
    // Owned by the window through the Qt parent, so it is never deleted here.
    WeekView* page = nullptr;
};

// Sets up what is shared by the whole process. Each test makes its own WeekViewFixture in its
// body, so the page is built after SetUp and is gone before TearDown.
class WeekViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes the current zone that of the demo calendar, so hours and day starts don't depend
        // on the machine. Some tests also build scenes with GregorianCalendar::current() and
        // compare them with the page's.
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        // A failed assertion in SetUp keeps the test body from running, so no page is measured
        // without the bundled fonts.
        ASSERT_FALSE(AppFontRegistry::shared().registerBundledFonts().isEmpty());
    }
    // Clears the override, since it would otherwise reach tests of other suites in the same
    // process.
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

TEST_F(WeekViewTest, DemoWeekShowsSevenDaysWithBothRowsAndThreeZoneColumns) {
    WeekViewFixture f;
    ASSERT_EQ(f.page->weekDays().size(), 7u);
    EXPECT_TRUE(f.page->showsWorkingLocationRow());
    EXPECT_TRUE(f.page->locationRow()->isVisible());
    EXPECT_TRUE(f.page->allDayRow()->isVisible());
    // Three zones of 40 points are 120, plus the gutter of the local zone.
    EXPECT_EQ(f.page->timeColumnWidth(), 3 * 40 + TimeZoneGutterHeader::gutterWidth());
    // The band is the two rows and the one-point rule.
    EXPECT_EQ(f.page->pinnedBand()->height(),
              f.page->locationRow()->height() + f.page->allDayRow()->height() + 1);
    // The inputs are optional, so their presence is asserted before the lines below dereference
    // them.
    ASSERT_TRUE(f.page->timedGrid()->builtInputs().has_value());
    EXPECT_EQ(f.page->timedGrid()->builtInputs()->zoneLabels.size(), 3);
    // At 60 points an hour the day is 1440 points high, whatever part of it the viewport shows.
    EXPECT_EQ(f.page->timedGrid()->height(), 24 * 60);

    // Switching the row off hides it; the band keeps the all-day row.
    f.defaults->set(QStringLiteral("calendar.showsWorkingLocationRow"), false);
    // The page follows a changed setting inside the set call, with no event loop turn in between.
    EXPECT_FALSE(f.page->locationRow()->isVisible());
    EXPECT_TRUE(f.page->allDayRow()->isVisible());
}

TEST_F(WeekViewTest, ASwitchToAPreparedNeighbourTakesItsSceneAndNeverOneOfChangedData) {
    WeekViewFixture f;
    WeekTimedGridView* grid = f.page->timedGrid();
    // The neighbours are prepared once the shown week's build has returned.
    QApplication::processEvents();
    // Processing events lets the preparation start and this waits for it to end. Without both, the
    // switch below could come too early, find no prepared scene and build one itself.
    grid->waitForPreparations();
    const int built = grid->builtScenes();
    // The date to select for a page turn, taken from the page's own date and settings at the time
    // of the call. After the first switch, page(-1) therefore leads back to the first week.
    const auto page = [&](int pages) {
        return WeekPageModel::pagedDate(f.page->selectedDate(), pages, f.page->settings(),
                                        demo::demoCalendar());
    };
    f.page->setSelectedDate(page(1));
    // The build counter stands still and the prepared counter goes up, which together show where
    // the scene came from.
    EXPECT_EQ(grid->builtScenes(), built);
    EXPECT_EQ(grid->preparedScenesUsed(), 1);
    ASSERT_TRUE(grid->builtInputs());
    // A scene built afresh from the same inputs has to be equal, so taking the prepared one
    // changes nothing that is drawn.
    EXPECT_EQ(grid->scene(), GridTimedBuilder::build(*grid->builtInputs(), *grid->gridStyle(),
                                                     GregorianCalendar::current()));

    // Prepared again around the new week, then the data changes before the
    // switch: the preparation is stale and the switch builds.
    QApplication::processEvents();
    grid->waitForPreparations();
    // A copy, because the page holds its data as const. Emptying the columns of every day makes
    // the data differ from what the neighbours were prepared from.
    auto fewer = std::make_shared<CalendarRenderData>(*f.page->renderData());
    for (auto& [day, entry] : fewer->days) entry.columns.clear();
    f.page->setRenderData(fewer);
    // Read after the new data is set, so a rebuild of the shown week is not counted as one of the
    // switch.
    const int builtBefore = grid->builtScenes();
    f.page->setSelectedDate(page(-1));
    EXPECT_EQ(grid->builtScenes(), builtBefore + 1);
    // Still 1 from the first switch: the stale scene was left unused.
    EXPECT_EQ(grid->preparedScenesUsed(), 1);
    EXPECT_EQ(grid->scene(), GridTimedBuilder::build(*grid->builtInputs(), *grid->gridStyle(),
                                                     GregorianCalendar::current()));
}

TEST_F(WeekViewTest, DeleteCommandReachesTheHandlerOnceAndClearsTheSelection) {
    WeekViewFixture f;
    const auto event = f.timedEventOn(5, 9);
    ASSERT_NE(event, nullptr);
    std::vector<QString> deleted;
    // The handler only records the identifier and deletes nothing, so the cleared selection
    // checked below comes from the command and not from an event that has vanished.
    f.actions.setDeleteEvent([&](Event& target) { deleted.push_back(target.id()); });

    // Despite its name, this command selects an event when its object is text; the tests use it as
    // their way to select.
    f.post(AppCommandNames::deselectCalendarEvent, {{AppCommandNames::objectKey, event->id()}});
    ASSERT_EQ(f.page->selectedEventID(), event->id());
    ASSERT_TRUE(f.registry.state(QStringLiteral("week")).has_value());

    f.post(AppCommandNames::deleteSelectedEvent);
    EXPECT_EQ(deleted, std::vector<QString>{event->id()});
    EXPECT_FALSE(f.page->selectedEventID().has_value());
    // The menu state goes together with the selection, so menus offer nothing for an event that is
    // no longer selected.
    EXPECT_FALSE(f.registry.state(QStringLiteral("week")).has_value());

    // Nothing selected: a second command reaches nobody.
    f.post(AppCommandNames::deleteSelectedEvent);
    EXPECT_EQ(deleted.size(), 1u);
}

TEST_F(WeekViewTest, CommandsOnAnEventGoneFromTheStoreDoNothingAndKeepTheSelection) {
    // The selection is made while the event still exists, then the event is removed from the
    // store. The page keeps the identifier but finds no event for it, so neither handler is
    // called.
    WeekViewFixture f;
    const auto event = f.timedEventOn(5, 9);
    ASSERT_NE(event, nullptr);
    int calls = 0;
    f.actions.setDeleteEvent([&](Event&) { ++calls; });
    f.actions.setEditEvent([&](Event&) { ++calls; });
    f.post(AppCommandNames::deselectCalendarEvent, {{AppCommandNames::objectKey, event->id()}});
    f.context->remove(event);
    f.context->save();

    f.post(AppCommandNames::editSelectedEvent);
    f.post(AppCommandNames::deleteSelectedEvent);
    EXPECT_EQ(calls, 0);
    // Unlike a delete that reaches the handler, this one leaves the selection. The local pointer
    // keeps the object alive, so its identifier can still be read.
    EXPECT_EQ(f.page->selectedEventID(), event->id());
}

TEST_F(WeekViewTest, DeselectCommandSelectsItsTextObjectOrNothing) {
    WeekViewFixture f;
    const auto event = f.timedEventOn(5, 9);
    ASSERT_NE(event, nullptr);
    struct Case {
        const char* name;
        QVariantMap userInfo;
        std::optional<QString> selected;
    };
    // The cases share one page and their order matters: each clearing case follows a selecting
    // one, so an empty result shows that the old selection was removed and not that there was
    // none.
    const Case cases[] = {
        {"text object", {{AppCommandNames::objectKey, event->id()}}, event->id()},
        {"no object", {}, std::nullopt},
        {"text object again", {{AppCommandNames::objectKey, event->id()}}, event->id()},
        {"object that is not text", {{AppCommandNames::objectKey, 42}}, std::nullopt},
    };
    for (const Case& c : cases) {
        f.post(AppCommandNames::deselectCalendarEvent, c.userInfo);
        EXPECT_EQ(f.page->selectedEventID(), c.selected) << c.name;
        // The menu registry has an entry exactly when something is selected, in all four cases.
        EXPECT_EQ(f.registry.state(QStringLiteral("week")).has_value(), c.selected.has_value()) << c.name;
    }
}

TEST_F(WeekViewTest, CopyCutAndEditActOnlyOnASelectedRenderedEvent) {
    WeekViewFixture f;
    const auto event = f.timedEventOn(5, 9);
    ASSERT_NE(event, nullptr);
    // An ordinary event, which the clipboard takes.
    event->setEventType(QStringLiteral("default"));
    f.context->save();
    ASSERT_NE(event, nullptr);
    int edits = 0;
    // Checks the event it is given as well as counting, since a count alone would pass with the
    // wrong event.
    f.actions.setEditEvent([&](Event& target) {
        EXPECT_EQ(target.id(), event->id());
        ++edits;
    });
    // Nothing selected, then an identifier that is not on the page.
    for (const QVariantMap& selection :
         {QVariantMap{}, QVariantMap{{AppCommandNames::objectKey, QStringLiteral("gone")}}}) {
        f.post(AppCommandNames::deselectCalendarEvent, selection);
        f.post(AppCommandNames::copySelectedEvent);
        f.post(AppCommandNames::cutSelectedEvent);
        f.post(AppCommandNames::editSelectedEvent);
        // Checked in both rounds, so a copy in the first round can't hide behind the second.
        EXPECT_FALSE(f.clipboard.hasCopiedEvent());
        EXPECT_EQ(edits, 0);
    }
    f.post(AppCommandNames::deselectCalendarEvent, {{AppCommandNames::objectKey, event->id()}});
    f.post(AppCommandNames::copySelectedEvent);
    ASSERT_TRUE(f.clipboard.hasCopiedEvent());
    // The copy remembers which event it came from, by identifier.
    EXPECT_EQ(f.clipboard.copiedEvent()->sourceEventID, event->id());
    EXPECT_FALSE(f.clipboard.isCut());
    f.post(AppCommandNames::cutSelectedEvent);
    // The cut replaces the copy and is told apart from it only by this flag. The handlers set here
    // see no deletion, and the selection stays, as the end of the test shows.
    EXPECT_TRUE(f.clipboard.isCut());
    f.post(AppCommandNames::editSelectedEvent);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(f.page->selectedEventID(), event->id());
}

TEST_F(WeekViewTest, TodayFlashTintsTheAnchorsColumnRightOfTheZoneColumns) {
    WeekViewFixture f;
    // The flash starts when the token changes, so a fresh identifier is enough; its value means
    // nothing.
    f.page->setTodayFlashToken(QUuid::createUuid());
    f.clock->advance(std::chrono::milliseconds(300));
    TodayColumnFlash* flash = f.page->todayFlash();
    EXPECT_GT(flash->intensity(), 0.9);
    // The seven day columns share the width that the zone columns leave. With 1400 points and 160
    // for the zones, for example, a column would be 1240 / 7, about 177 points.
    const double column = (flash->width() - f.page->timeColumnWidth()) / 7;
    // Thursday is the fourth column of a week from Monday.
    EXPECT_NEAR(flash->tintRect().left(), f.page->timeColumnWidth() + 3 * column, 1);
    EXPECT_NEAR(flash->tintRect().width(), column, 1);
    // 300 + 1300 ms after the token the flash is over, and its intensity is exactly 0, not merely
    // small.
    f.clock->advance(std::chrono::milliseconds(1300));
    EXPECT_EQ(flash->intensity(), 0);
}

TEST_F(WeekViewTest, MenuRegistryDropsTheWeekWhileThePageIsHidden) {
    WeekViewFixture f;
    const auto event = f.timedEventOn(5, 9);
    ASSERT_NE(event, nullptr);
    f.post(AppCommandNames::deselectCalendarEvent, {{AppCommandNames::objectKey, event->id()}});
    ASSERT_TRUE(f.registry.state(QStringLiteral("week")).has_value());

    // Hiding takes the page's entry out of the registry but keeps its selection.
    f.page->hide();
    EXPECT_FALSE(f.registry.state(QStringLiteral("week")).has_value());
    // A hidden page follows no commands.
    f.post(AppCommandNames::deselectCalendarEvent);
    // The deselect command went unheard, so the identifier selected before hiding is still there.
    EXPECT_EQ(f.page->selectedEventID(), event->id());

    f.page->show();
    // The entry is made again from the kept selection, without a new command.
    EXPECT_TRUE(f.registry.state(QStringLiteral("week")).has_value());
}

TEST_F(WeekViewTest, WheelEventsTurnOnePagePerGestureAndSlideTheNewDaysIn) {
    WeekViewFixture f;
    // A long swipe to the left turns one page forward.
    f.wheel({-10, 0}, Qt::ScrollBegin);
    // With the first delta this is -70 in all, several times the threshold of 12, yet the gesture
    // moves the week by 7 days only once.
    for (int i = 0; i < 6; ++i) f.wheel({-10, 0}, Qt::ScrollUpdate);
    EXPECT_EQ(f.daysMoved(), 7);
    // The new days start the slide at the full distance, positive for a page forward and negative
    // for one back. The clock has not moved since the page turned, so the offset is still at its
    // start.
    EXPECT_EQ(f.page->slideOffset(), WeekView::kSlideDistance);
    f.wheel({0, 0}, Qt::ScrollEnd);
    // A look at the middle of the slide: after 100 ms the offset lies strictly between 0 and the
    // full distance. One more full duration takes it past the end.
    f.clock->advance(std::chrono::milliseconds(100));
    EXPECT_GT(f.page->slideOffset(), 0);
    EXPECT_LT(f.page->slideOffset(), WeekView::kSlideDistance);
    f.clock->advance(WeekView::kSlideDuration);
    EXPECT_EQ(f.page->slideOffset(), 0);

    // Deltas of 5 page on the third; a sum of exactly 12 does not.
    f.wheel({5, 0}, Qt::ScrollBegin);
    f.wheel({5, 0}, Qt::ScrollUpdate);
    // 5 + 5 = 10 is not enough, so the week still stands 7 days ahead. The third delta makes 15
    // and pages back to today.
    EXPECT_EQ(f.daysMoved(), 7);
    f.wheel({5, 0}, Qt::ScrollUpdate);
    EXPECT_EQ(f.daysMoved(), 0);
    EXPECT_EQ(f.page->slideOffset(), -WeekView::kSlideDistance);
    // Ends the gesture that has already paged, so the next one starts with a sum of 0 and may page
    // again.
    f.wheel({0, 0}, Qt::ScrollEnd);
    f.wheel({6, 0}, Qt::ScrollBegin);
    f.wheel({6, 0}, Qt::ScrollUpdate);
    f.wheel({0, 0}, Qt::ScrollEnd);
    // 6 + 6 is exactly 12, and the threshold has to be passed, not only reached.
    EXPECT_EQ(f.daysMoved(), 0);

    // Three days page by three.
    f.defaults->set(QStringLiteral("weekViewDays"), 3);
    // A single delta of -20 pages on its own, even as the beginning of a gesture.
    f.wheel({-20, 0}, Qt::ScrollBegin);
    f.wheel({0, 0}, Qt::ScrollEnd);
    EXPECT_EQ(f.daysMoved(), 3);
}

TEST_F(WeekViewTest, VerticalScrollMovesTheTimelineAndTurnsNoPage) {
    WeekViewFixture f;
    QScrollBar* bar = f.page->timelineScrollArea()->verticalScrollBar();
    // Starting halfway leaves room to scroll down, so the greater value below can't be lost to the
    // end of the range.
    bar->setValue(bar->maximum() / 2);
    const int before = bar->value();
    f.wheel({0, -120}, Qt::NoScrollPhase);
    // The horizontal 20 would pass the threshold of 12 on its own, but the vertical part is
    // larger, so the event belongs to the timeline.
    f.wheel({20, -120}, Qt::NoScrollPhase);
    EXPECT_EQ(f.daysMoved(), 0);
    EXPECT_GT(bar->value(), before);
}

TEST_F(WeekViewTest, RequestedEventBeforeTheSelectedDayScrollsToItsOwnHour) {
    // The anchor is a Thursday; the event is on the Monday of its week. It
    // scrolls from the day it is shown on, not from the selected day (whose
    // start, later than the event, would give hour 0).
    WeekViewFixture f;
    const auto monday = f.timedEventOn(2, 9);
    ASSERT_NE(monday, nullptr);
    const int hour = demo::demoCalendar().component(CalendarComponent::Hour, monday->startDate());
    QScrollBar* bar = f.page->timelineScrollArea()->verticalScrollBar();
    const double viewport = f.page->timelineScrollArea()->viewport()->height();
    // Worked out from the event's hour, at 60 points an hour, and the real viewport and range, so
    // the test holds for any window size.
    const int expected = WeekPageModel::scrollValueForHour(hour, 60, viewport, bar->maximum());
    // With an expected value of 0, the check below could not tell the right hour from hour 0.
    ASSERT_GT(expected, 0);
    f.post(AppCommandNames::focusEventInCalendar, {{AppCommandNames::eventIDKey, monday->id()}});
    // The request is still pending because no event loop turn has happened since the post. It ends
    // once the grid has handed its tile over, as the next test shows.
    EXPECT_EQ(f.page->requestedFocusID(), monday->id());
    ASSERT_TRUE(f.page->requestedFocusDay().has_value());
    EXPECT_EQ(f.page->timedGrid()->data().pendingFocusEventID, monday->id());
    // The scroll does not wait for the event loop; it happens within the post.
    EXPECT_EQ(bar->value(), expected);

    // A request without an identifier clears it.
    f.post(AppCommandNames::focusEventInCalendar, {{AppCommandNames::eventIDKey, 7}});
    EXPECT_FALSE(f.page->requestedFocusID().has_value());
    // The request is cleared on the page and in the grid's data alike. If one kept it, a later
    // rebuild could still reveal the old event.
    EXPECT_FALSE(f.page->timedGrid()->data().pendingFocusEventID.has_value());
}

TEST_F(WeekViewTest, RevealedRequestOpensTheEventOnceAndALaterRebuildKeepsTheUsersScroll) {
    // Runs with the inspector setting off and on. The event is revealed and selected either way,
    // but the inspect handler is called only when the setting is on.
    for (const bool inspector : {false, true}) {
        WeekViewFixture f;
        // Set before the request is posted, because the setting decides how the revealed event
        // opens.
        f.defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), inspector);
        QStringList inspected;
        f.actions.setInspectEvent([&](Event& event) { inspected.append(event.id()); });
        const auto monday = f.timedEventOn(2, 9);
        ASSERT_NE(monday, nullptr);
        QScrollBar* bar = f.page->timelineScrollArea()->verticalScrollBar();

        f.post(AppCommandNames::focusEventInCalendar, {{AppCommandNames::eventIDKey, monday->id()}});
        ASSERT_GT(bar->value(), 0);
        QCoreApplication::sendPostedEvents();  // the grid hands its tile over from the event loop
        // Once the event is shown the request is used up, on the page and in the grid. This is
        // what keeps later rebuilds from scrolling back to it.
        EXPECT_FALSE(f.page->requestedFocusID().has_value()) << inspector;
        EXPECT_FALSE(f.page->timedGrid()->data().pendingFocusEventID.has_value()) << inspector;
        EXPECT_EQ(f.page->selectedEventID(), monday->id()) << inspector;
        EXPECT_EQ(inspected, inspector ? QStringList{monday->id()} : QStringList()) << inspector;

        // The user scrolls away; new data and a page turn there and back
        // leave the lane where the user put it.
        bar->setValue(0);
        // New data in a new object, though with the same events, makes the page take it in afresh
        // with the request already used up.
        f.page->setRenderData(f.demoRenderData());
        const Date selected = f.page->selectedDate();
        f.page->setSelectedDate(selected.addingSeconds(7 * 86400.0));
        f.page->setSelectedDate(selected);
        // Back to the top after the page turns, so the value checked below depends on the last
        // data change alone.
        bar->setValue(0);
        f.page->setRenderData(f.demoRenderData());
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(bar->value(), 0) << inspector;
        // The count has not grown, so none of the rebuilds or page turns opened the event a second
        // time.
        EXPECT_EQ(inspected.size(), inspector ? 1 : 0) << inspector;

        // Asking for the same event again reveals and opens it again.
        f.post(AppCommandNames::focusEventInCalendar, {{AppCommandNames::eventIDKey, monday->id()}});
        EXPECT_GT(bar->value(), 0) << inspector;
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(f.page->requestedFocusID().has_value()) << inspector;
        // A used request does not block a later one for the same event: the second post raises the
        // count from 1 to 2.
        EXPECT_EQ(inspected.size(), inspector ? 2 : 0) << inspector;
    }
}

TEST_F(WeekViewTest, GutterHeadShowsTheZonesInListOrderAndTheWeekNumberOnlyWhenAsked) {
    WeekViewFixture f;
    // Gathers the drawn element ids from the header first and then from the gutter's head, leaving
    // out those of the header that start with "chip-". The order of the list is part of what is
    // compared.
    auto ids = [&] {
        QStringList result;
        for (const GridElement& element : f.page->header()->scene().elements)
            if (!element.id.startsWith(QStringLiteral("chip-"))) result.append(element.id);
        // The zone gutter's head, laid over the header's gutter, draws the cell.
        for (const GridElement& element : f.page->gutterHeader()->scene().elements) result.append(element.id);
        return result;
    };
    EXPECT_EQ(ids(), (QStringList{"zone-0", "zone-1", "zone-2", "local-zone", "week-number"}));
    // Counts along with the loop and is raised in its last check, so the three heads are expected
    // at 0, 40 and 80 points.
    int column = 0;
    for (const char* zone : {"Europe/London", "America/New_York", "Asia/Tokyo"}) {
        // The table is made for the selected date, because a zone's abbreviation can change with
        // summer time.
        const TimeZoneOffsetTable table(f.page->selectedDate(), TimeZone::current(),
                                        QString::fromLatin1(zone));
        const GridElement& head = f.page->gutterHeader()->scene().elements[column];
        ASSERT_FALSE(head.parts.isEmpty());
        // std::get throws if the first part is not text, so this line also requires the label to
        // come first.
        EXPECT_EQ(std::get<GridText>(head.parts.front()).string, table.secondaryAbbreviation()) << zone;
        EXPECT_EQ(head.frame.left(), 40.0 * column++) << zone;
    }
    f.defaults->set(QStringLiteral("showWeekNumbers"), false);
    // Only the week number goes; the zones keep their order.
    EXPECT_EQ(ids(), (QStringList{"zone-0", "zone-1", "zone-2", "local-zone"}));
}

TEST_F(WeekViewTest, LaneDrawsOnlyEventsNearTheVisibleHoursOfEachDayAndTheSelectedOne) {
    WeekViewFixture f;
    f.page->timelineScrollArea()->verticalScrollBar()->setValue(0);
    const DayWeekPageHost::YRange band = f.page->host().visibleTimedYRange();
    // With the lane at the top the lower edge is 0, so the loop below has to compare with the
    // upper edge only.
    ASSERT_EQ(band.low, 0);
    // The identifiers of the timed events handed to the grid for one column. This is the input
    // after filtering by visible hours, while renderData() has the whole day.
    const auto drawn = [&](int column) {
        QStringList ids;
        for (const GridEventInput& event : f.page->timedGrid()->data().inputs.days[column].events)
            ids << event.presentation.id;
        return ids;
    };
    const std::vector<Date> days = f.page->weekDays();
    std::optional<std::pair<int, QString>> below;
    for (int column = 0; column < static_cast<int>(days.size()); ++column) {
        const auto entry = f.page->renderData()->days.find(days[column]);
        // A day without an entry has no events to check.
        if (entry == f.page->renderData()->days.end()) continue;
        for (const auto& item : entry->second.columns) {
            // At 60 points an hour, an event at 18:30 starts at 1110. One that began the day
            // before would come out negative and counts from 0, the top of this day.
            const double top = std::max(0.0, 60 * item.item.startDate.secondsSince(days[column]) / 3600);
            // Both directions are checked: an event that starts within the band must be drawn, and
            // one that starts below it must not.
            EXPECT_EQ(drawn(column).contains(item.item.id), top <= band.high) << item.item.id.toStdString();
            // Keeps the last event found below the band, to be selected afterwards.
            if (top > band.high) below = {column, item.item.id};
        }
    }
    ASSERT_TRUE(below) << "the demo week has an event below the first screen";
    f.post(AppCommandNames::deselectCalendarEvent, {{AppCommandNames::objectKey, below->second}});
    // The same event that the loop found missing is drawn once selected, though the lane has not
    // scrolled.
    EXPECT_TRUE(drawn(below->first).contains(below->second));

    // Scrolled to the end of the day, the evening events are drawn.
    QScrollBar* bar = f.page->timelineScrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
    // The band follows the scroll bar, so its lower edge leaves the top of the day.
    EXPECT_GT(f.page->host().visibleTimedYRange().low, 0);
}

TEST_F(WeekViewTest, EachRenderDataReachesTheGridAtOnceAndNoneEmptiesTheDays) {
    WeekViewFixture f;
    const Date start = demo::timeOnDay(demo::today(), 10, 0);
    CalendarRenderData::BuildOptions options;
    // The data covers only today, and the visible calendar has the same id as the event's, so the
    // build has exactly one event to show.
    options.window = {demo::today(), demo::today().addingSeconds(86400)};
    options.visibleCalendarIDs = {QStringLiteral("team")};
    options.calendar = demo::demoCalendar();
    // Data with a single half-hour event from 10:00. Two results differ in nothing but the event's
    // id, so only a page that takes each object as new data can show the change.
    const auto single = [&](const char* id) {
        return std::make_shared<const CalendarRenderData>(CalendarRenderData::build(
            {test::renderEvent(QString::fromLatin1(id), QStringLiteral("team"), QStringLiteral("Sync"), start,
                               start.addingSeconds(1800))},
            options));
    };
    // Runs over all seven columns, so equality with a single id also shows that no event of the
    // earlier data stayed on another day.
    const auto shownIDs = [&] {
        QStringList ids;
        for (const GridTimedDay& day : f.page->timedGrid()->data().inputs.days)
            for (const GridEventInput& event : day.events) ids << event.presentation.id;
        return ids;
    };
    // Thursday, the anchor, is the fourth day of a week from Monday.
    f.page->setRenderData(single("first"));
    EXPECT_EQ(shownIDs(), QStringList{QStringLiteral("first")});
    EXPECT_EQ(f.page->timedGrid()->data().inputs.days[3].events.size(), 1);
    f.page->setRenderData(single("second"));  // as many events, same revision
    EXPECT_EQ(shownIDs(), QStringList{QStringLiteral("second")});
    // Null is allowed and means no data yet: the events go but the seven day columns stay, so the
    // grid keeps its shape.
    f.page->setRenderData(nullptr);
    EXPECT_TRUE(shownIDs().isEmpty());
    EXPECT_EQ(f.page->timedGrid()->data().inputs.days.size(), 7);
}

TEST_F(WeekViewTest, PinchSetsTheHourHeightAndSwitchesFixedHoursOff) {
    WeekViewFixture f;
    // 0 means that no number of hours is fixed, so the hour height comes from its own setting.
    f.defaults->set(QStringLiteral("calendarVisibleHours"), 0);
    // The magnification is added to 1: 60 points times 1.5 gives the 90 checked below, which is
    // also stored in the settings.
    f.page->applyMagnification(0.5);
    EXPECT_EQ(f.defaults->dbl(QStringLiteral("calendarHourHeight")), 90);
    EXPECT_EQ(f.page->timedGrid()->height(), 24 * 90);
    f.defaults->set(QStringLiteral("calendarVisibleHours"), 10);
    f.page->applyMagnification(0.1);
    // With 10 hours fixed the height follows the window and a pinch would have no effect, so
    // pinching sets the number back to 0.
    EXPECT_EQ(f.defaults->integer(QStringLiteral("calendarVisibleHours")), 0);
}

TEST_F(WeekViewTest, FixedVisibleHoursShareTheTimelineBelowTheBand) {
    WeekViewFixture f;
    f.defaults->set(QStringLiteral("calendarVisibleHours"), 10);
    const int viewport = f.page->timelineScrollArea()->viewport()->height();
    // The hours divide the viewport in whole points, with a floor of 20. A viewport of 857 would
    // give 85 and one of 150 would give 20 instead of 15.
    const double expected = std::max(20.0, std::floor(viewport / 10.0));
    EXPECT_EQ(f.page->effectiveHourHeight(), expected);
    EXPECT_EQ(f.page->timedGrid()->height(), static_cast<int>(std::ceil(24 * expected)));
    // A smaller window gives smaller hours.
    f.window.resize(1400, 700);
    // The resize reaches the layout through events; the viewport's height is read only after they
    // have run.
    QApplication::processEvents();
    const int smaller = f.page->timelineScrollArea()->viewport()->height();
    // Makes sure the viewport did shrink, since the check below would otherwise repeat the first
    // one.
    ASSERT_LT(smaller, viewport);
    EXPECT_EQ(f.page->timedGrid()->height(),
              static_cast<int>(std::ceil(24 * std::max(20.0, std::floor(smaller / 10.0)))));
}

TEST_F(WeekViewTest, PasteLandsOnTheNextHourOfTodayThroughTheHandler) {
    WeekViewFixture f;
    std::vector<std::pair<Date, bool>> pasted;
    // A list rather than one value, so a second call for the same command would be seen.
    f.actions.setPasteEvent([&](Date target, bool keep) { pasted.emplace_back(target, keep); });
    f.post(AppCommandNames::pasteEvent);
    ASSERT_EQ(pasted.size(), 1u);
    // The clock stands in the hour from 9:00, so the next full hour is 10:00. Nothing is selected
    // beforehand, and the page picks the time itself.
    EXPECT_EQ(pasted.front().first, demo::timeOnDay(demo::today(), 10, 0));
    EXPECT_FALSE(pasted.front().second);
}

TEST_F(WeekViewTest, AutoScrollBringsTheCurrentHourIntoViewOnlyWhenKept) {
    for (const bool keeps : {true, false}) {
        WeekViewFixture f;
        QScrollBar* bar = f.page->timelineScrollArea()->verticalScrollBar();
        if (keeps) {
            // The setting is left as it is here, so scrolling is on by default. The scroll
            // happened while the fixture showed the page, at hour 9 of the clock.
            EXPECT_EQ(bar->value(),
                      WeekPageModel::scrollValueForHour(
                          9, 60, f.page->timelineScrollArea()->viewport()->height(), bar->maximum()));
            continue;
        }
        f.defaults->set(QStringLiteral("autoScrollToCurrentTime"), false);
        // Noon of the same weekday next week. With the setting off, the lane ends at the top and
        // not at the current hour.
        f.page->setSelectedDate(demo::today().addingSeconds(7 * 86400.0 + 3600 * 12));
        EXPECT_EQ(bar->value(), 0);
    }
}

TEST_F(WeekViewTest, DroppedChipMoveUndoesToTheTasksPreviousDueDateAndRedoes) {
    WeekViewFixture f(ColorScheme::light, 1, WeekViewFixture::Chips::loaded);
    // The first chip without a time on a shown day.
    std::optional<TaskChip> chip;
    Date chipDay;
    for (const auto& [day, chips] : f.page->taskChipsByDay()) {
        // The test on chip keeps the first match while the loops run on. A chip without a
        // placement is needed, because the last undo has to show that the placement is gone again.
        for (const TaskChip& candidate : chips)
            if (!candidate.placement && !chip) {
                chip = candidate;
                chipDay = day;
            }
    }
    ASSERT_TRUE(chip.has_value());
    const auto stored = TaskChipActions::fetchTaskItem(chip->id, *f.context);
    ASSERT_NE(stored, nullptr);
    // Copied before the drop, since the stored task itself is changed by it.
    const std::optional<Date> dueBefore = stored->due();
    ASSERT_TRUE(dueBefore.has_value());

    // Dropped on the next day at 14:00: due there, placed at 14:00, shown as a block.
    const GregorianCalendar calendar = demo::demoCalendar();
    // The extra hour guards against a day of 25 hours, where midnight plus 24 hours is still 23:00
    // of the same day. The next day has to be a shown one too, or the chip would not be among the
    // page's chips.
    const Date target = demo::timeOnDay(chipDay.addingSeconds(86400 + 3600), 14, 0);
    f.page->dropTask(chip->id, target);
    // Looks the chip up again on each call, because every move, undo and reload can replace the
    // page's chips. It gives nothing when no shown day has the task.
    auto placedChip = [&]() -> std::optional<TaskChip> {
        for (const auto& [day, chips] : f.page->taskChipsByDay())
            for (const TaskChip& candidate : chips)
                if (candidate.id == chip->id) return candidate;
        return std::nullopt;
    };
    ASSERT_TRUE(placedChip() && placedChip()->placement);
    EXPECT_EQ(placedChip()->placement->start, target);
    EXPECT_EQ(TaskChipActions::fetchTaskItem(chip->id, *f.context)->due(),
              TaskChipActions::googleTasksDueDate(target, calendar));
    // Checks the last stage as well: the grid must have received the task as a block with the same
    // start, not only the page's chip list.
    const auto& blocks = f.page->timedGrid()->data().inputs;
    EXPECT_TRUE(std::any_of(blocks.days.begin(), blocks.days.end(), [&](const GridTimedDay& day) {
        return std::any_of(day.tasks.begin(), day.tasks.end(), [&](const GridTaskInput& task) {
            return task.id == chip->id && task.start == target;
        });
    }));

    // Moved later the same day, then undone twice and redone once.
    const Date later = target.addingSeconds(2 * 3600);
    // A second, separate change, so the undo stack now holds the drop and this move.
    f.page->moveTaskChip(*placedChip(), later, std::nullopt);
    EXPECT_EQ(placedChip()->placement->start, later);
    ASSERT_TRUE(f.undo.undo());
    // Undo changes the stored task; the test then asks for the reload itself before it reads the
    // chips.
    f.page->reloadTaskChips();
    EXPECT_EQ(placedChip()->placement->start, target);
    ASSERT_TRUE(f.undo.undo());
    f.page->reloadTaskChips();
    // The second undo takes back the drop: the due date is the one saved at the start, and the
    // chip is shown without a time again.
    EXPECT_EQ(TaskChipActions::fetchTaskItem(chip->id, *f.context)->due(), dueBefore);
    ASSERT_TRUE(placedChip().has_value());
    EXPECT_FALSE(placedChip()->placement.has_value());
    // One redo brings back the drop alone, so the chip stands at 14:00 and not at the later 16:00.
    ASSERT_TRUE(f.undo.redo());
    f.page->reloadTaskChips();
    EXPECT_EQ(placedChip()->placement->start, target);
}

TEST_F(WeekViewTest, ChipsReloadWhenTheShownDaysOrTheTasksChange) {
    WeekViewFixture f(ColorScheme::light, 1, WeekViewFixture::Chips::loaded);
    // The loads made while the fixture was shown are taken as the base; only what follows is
    // counted.
    const int loads = f.chipLoads;
    f.defaults->set(QStringLiteral("weekViewDays"), 3);
    f.defaults->set(QStringLiteral("weekStartDay"), 1);
    f.notifications.post(QStringLiteral("orvu.tasksDidChange"));
    f.page->setSelectedDate(f.page->selectedDate().addingSeconds(86400));
    // One load for each of the four changes above: the number of days, the first weekday, the
    // notification and the selected date.
    EXPECT_EQ(f.chipLoads, loads + 4);
    // Only the shown days have chips.
    const auto days = f.page->weekDays();
    for (const auto& [day, chips] : f.page->taskChipsByDay())
        EXPECT_NE(std::find(days.begin(), days.end(), day), days.end());
    // A drop of a task id that no shown day has changes nothing.
    f.page->dropTask(QStringLiteral("no-such-task"), demo::timeOnDay(days.front(), 10, 0));
    // No step was recorded for the unknown task, so the user can't undo something that never
    // happened.
    EXPECT_FALSE(f.undo.canUndo());
}

TEST_F(WeekViewTest, ALoadFinishingAfterALaterOneIsDropped) {
    WeekViewFixture f(ColorScheme::light, 1, WeekViewFixture::Chips::loaded);
    // A copy, not a reference, so it stays as it is while the page's chips change.
    const auto anchorChips = f.page->taskChipsByDay();
    // With no chips in the anchor's week, the comparison at the end would hold even if an empty
    // late load had been taken.
    ASSERT_FALSE(anchorChips.empty());
    const Date anchor = f.page->selectedDate();
    f.deferLoads = true;
    // Two switches ask for two loads: index 0 for the week 21 days ahead, index 1 for the anchor's
    // week again.
    f.page->setSelectedDate(anchor.addingSeconds(21 * 86400.0));
    f.page->setSelectedDate(anchor);
    ASSERT_EQ(f.pendingLoads.size(), 2u);
    // The anchor week's load lands first; the earlier one, for the week
    // left behind, arrives late and changes nothing.
    f.pendingLoads[1]();
    f.pendingLoads[0]();
    // Had the late load been taken, the page would now hold chips of days it no longer shows.
    EXPECT_EQ(f.page->taskChipsByDay(), anchorChips);
}

// A suite of its own, so a filter can run the screenshots alone. It inherits the zone and the
// fonts, without which the images would depend on the machine.
class WeekViewScreenshots : public WeekViewTest {};

TEST_F(WeekViewScreenshots, DemoWeekPageLightAndDark) {
    // Removed with its contents at the end of the test, so images written here don't outlive the
    // run.
    QTemporaryDir temporary;
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    QDir().mkpath(folder);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        // Each scheme is drawn at both scales with a new page, which gives four images.
        for (const int scale : {1, 2}) {
            WeekViewFixture f(scheme, scale, WeekViewFixture::Chips::loaded);
            const QSize size = f.page->size();
            // The image is sized in device pixels: a page of 1400 by 1000 at scale 2 needs 2800 by
            // 2000. Setting the pixel ratio then lets the page draw in its own points.
            QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            // A new QImage has undefined contents, so it is cleared before the page is drawn on
            // it.
            image.fill(Qt::transparent);
            f.page->render(&image);
            const QString name =
                QStringLiteral("week-page-%1@%2x.png")
                    .arg(scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light"))
                    .arg(scale);
            const QString path = folder + QLatin1Char('/') + name;
            ASSERT_TRUE(image.save(path)) << path.toStdString();
            // The location row sits over the all-day row, as on the day page.
            EXPECT_LT(f.page->locationRow()->mapTo(f.page, QPoint(0, 0)).y(),
                      f.page->allDayRow()->mapTo(f.page, QPoint(0, 0)).y());
            // Every all-day pill is drawn, the faded ones (a completed task)
            // included, wherever it sits in the row.
            WeekAllDayView* row = f.page->allDayRow();
            // The background colour of the row's own theme, so the check works for light and dark
            // alike.
            const QColor canvas = row->gridStyle()->inputs().theme.palette.canvas;
            for (const GridElement& element : row->scene().elements) {
                if (!element.isInteractive) continue;
                // A point at half height, 4 points inside the pill's right end. For a pill 100
                // points wide that is 46 to the right of its centre.
                const QPointF inPill =
                    row->mapTo(f.page, element.frame.center().toPoint() +
                                           QPoint(static_cast<int>(element.frame.width() / 2) - 4, 0));
                // pixelColor counts device pixels and ignores the pixel ratio, so the point is
                // multiplied by the scale.
                const QColor color = image.pixelColor((inPill * scale).toPoint());
                EXPECT_NE(color.rgb(), canvas.rgb()) << name.toStdString() << " " << element.id.toStdString();
            }
            // The canvas shows in the gutter below the band, dark on dark.
            const QPoint gutter(3 * scale, (f.page->timelineScrollArea()->y() + 100) * scale);
            const QColor background = image.pixelColor(gutter);
            // Lightness runs from 0 to 255, so 128 is the middle: the dark scheme must lie below
            // it and the light one must not.
            EXPECT_EQ(background.lightness() < 128, scheme == ColorScheme::dark) << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace orvu
