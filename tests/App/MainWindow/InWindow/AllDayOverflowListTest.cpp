// The rows of the pinned band and their routes: which pills a day shows in
// which colour, row heights, which location a day shows, the overflow list,
// moves by days, menus and the edit command, over the real store.
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuUI/Grid/GridAllDayBuilder.h"
#include "App/Grids/StripFixtures.h"
#include "orvu_Calendar/Grids/AllDayOverflowList.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/ViewData/WeekBandInputs.h"
#include "orvu_Calendar/Grids/WeekLocationView.h"
#include "orvu_Calendar/MainWindow/AllDayBandRoutes.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "App/ViewData/CalendarRenderTestSupport.h"

namespace orvu {
namespace {

using test::stripDay;

// The id gets a "c-" prefix while events name their calendar by the bare Google id, so "work"
// finds its calendar through the Google id and not through "c-work". The role decides whether its
// events can be changed.
std::shared_ptr<Calendar> calendarOf(const char* googleID, const char* role, const char* hex) {
    return std::make_shared<Calendar>(QStringLiteral("c-") + googleID, QString::fromLatin1(googleID),
                                      QString::fromLatin1(googleID), QString::fromLatin1(hex), true, false,
                                      QString::fromLatin1(role), 0, QStringLiteral("a@x"));
}

// The id doubles as the title, which is why labels in the tests read like "x, all day". The end is
// the start of the following day, exclusive, and both all-day flags are set because a snapshot
// carries them separately.
CalendarRenderEvent allDayEvent(const QString& id, const char* calendarID, int day = 0) {
    CalendarRenderEvent event =
        test::renderEvent(id, QString::fromLatin1(calendarID), id, stripDay(day), stripDay(day + 1));
    event.isAllDay = event.presentsAsAllDay = true;
    return event;
}

// All of these fall on day 0 with ids counting from "e0", so the third one is "e2".
QList<CalendarRenderEvent> events(int count, const char* calendarID = "work") {
    QList<CalendarRenderEvent> list;
    for (int i = 0; i < count; ++i) list.append(allDayEvent(QStringLiteral("e%1").arg(i), calendarID));
    return list;
}

// List, account and the rest keep their defaults, so no calendar or list can lend the chip a
// colour.
TaskChip chip(const QString& id) {
    TaskChip chip;
    chip.id = id;
    chip.title = id;
    return chip;
}

const std::vector<std::shared_ptr<Calendar>> kCalendars = {calendarOf("work", "owner", "#336699"),
                                                           calendarOf("shared", "reader", "#aa3300")};

// The heights follow from 8 points of padding and 22 a line: three lines give 8 + 66 = 74, four
// give 96. An empty week keeps room for one line, 30. A fifth event is not drawn but adds a 16
// point overflow line, 96 + 16 = 112. Three events and two tasks take five full lines, 8 + 110 =
// 118.
TEST(BandRows, RowHeightsFollowTheFullestDay) {
    const auto style = test::stripStyle();
    struct Case {
        const char* what;
        int events;
        int tasks;
        double height;
    };
    const Case cases[] = {{"an empty week", 0, 0, 30}, {"one line", 1, 0, 30},
                          {"three lines", 3, 0, 74},   {"four lines", 4, 0, 96},
                          {"five events", 5, 0, 112},  {"three events and two tasks", 3, 2, 118}};
    for (const Case& c : cases) {
        WeekBandInputs::AllDaySource source;
        source.days = {stripDay(0), stripDay(1)};
        // One list is given for two days. A day past the end of the lists counts as empty, and the
        // result still has an entry for it, as the size check below shows.
        source.allDayByDay = {events(c.events)};  // shorter than the days
        QList<TaskChip> tasks;
        for (int i = 0; i < c.tasks; ++i) tasks.append(chip(QStringLiteral("t%1").arg(i)));
        source.tasksByDay = {tasks};
        source.calendars = kCalendars;
        const WeekAllDayData data = WeekBandInputs::allDay(source, GregorianCalendar::current());
        ASSERT_EQ(data.inputs.days.size(), 2) << c.what;
        EXPECT_EQ(GridAllDayBuilder::rowHeight(data.inputs, style->metrics()), c.height) << c.what;
    }
}

TEST(BandRows, PillColourReadOnlyAndMovability) {
    const QColor work = kCalendars[0]->color();
    struct Case {
        const char* what;
        const char* calendarID;
        std::optional<QString> colorID;
        QColor color;
        bool readOnly;
        bool movable;
    };
    // An event's own colour wins if its id names a Google colour; otherwise the calendar's colour
    // is used. Read-only and movable are not opposites: an event of an unknown calendar is not
    // marked read-only, yet it can't be moved, since no calendar grants the right.
    const Case cases[] = {
        {"a Google colour of its own", "work", QStringLiteral("5"),
         GoogleEventColor(GoogleEventColor::banana).color(), false, true},
        {"a colour id naming no Google colour", "work", QStringLiteral("12"), work, false, true},
        {"an empty colour id", "work", QString(), work, false, true},
        {"a reader's calendar", "shared", std::nullopt, kCalendars[1]->color(), true, false},
        {"an unknown calendar", "elsewhere", std::nullopt, WeekBandInputs::kFallbackColor, false, false},
    };
    for (const Case& c : cases) {
        CalendarRenderEvent event = allDayEvent(QStringLiteral("x"), c.calendarID);
        event.colorID = c.colorID;
        WeekBandInputs::AllDaySource source;
        source.days = {stripDay(0)};
        source.allDayByDay = {{event}};
        source.calendars = kCalendars;
        const WeekAllDayData data = WeekBandInputs::allDay(source, GregorianCalendar::current());
        const GridPillInput& pill = data.inputs.days[0].events[0];
        EXPECT_EQ(pill.color, c.color) << c.what;
        EXPECT_EQ(pill.isReadOnly, c.readOnly) << c.what;
        EXPECT_EQ(data.editableEventIDs.contains("x"), c.movable) << c.what;
        EXPECT_EQ(pill.accessibilityLabel, QStringLiteral("x, all day"));
    }
    // An owner's calendar is not enough: an event whose timing is read-only stays put even where
    // the user may write.
    CalendarRenderEvent fixed = allDayEvent(QStringLiteral("birthday"), "work");
    fixed.isReadOnlyTiming = true;
    EXPECT_FALSE(WeekBandInputs::canMoveEvent(fixed, kCalendars));
}

TEST(BandRows, TheGhostAddsALineOnItsStartDayOnlyAndUntitledTasksSayNoTitle) {
    WeekBandInputs::AllDaySource source;
    source.days = {stripDay(0), stripDay(1), stripDay(2)};
    // The chip helper uses one string for id and title, so an empty title also empties the id. The
    // next line gives the id back and leaves the title blank.
    source.tasksByDay = {{}, {chip(QString())}};
    source.tasksByDay[1][0].id = QStringLiteral("t");
    // The ghost starts an hour into day 2, so its day has to be found by range and not by
    // comparing with midnight. Its calendar "nowhere" is unknown, which makes the accent its
    // colour.
    source.ghost = WeekBandInputs::Ghost{stripDay(2).addingSeconds(3600), QStringLiteral("nowhere")};
    source.accent = QColor(1, 2, 3);
    const WeekAllDayData data = WeekBandInputs::allDay(source, GregorianCalendar::current());
    EXPECT_FALSE(data.inputs.days[0].ghostColor);
    EXPECT_FALSE(data.inputs.days[1].ghostColor);
    EXPECT_EQ(data.inputs.days[2].ghostColor, QColor(1, 2, 3));
    EXPECT_EQ(data.inputs.days[1].tasks[0].title, "(No title)");
    // No calendars are given here either, so the task falls back to the default tint rather than
    // to the accent, which is for the ghost.
    EXPECT_EQ(data.inputs.days[1].tasks[0].tint, WeekBandInputs::kFallbackColor);
}

// The three rules apply in order, each one settling what the one before left equal: not recurring
// before recurring, then the later modification, then the smaller id.
TEST(BandRows, ADayShowsItsOneOffThenNewestThenSmallestIdLocation) {
    auto location = [](const char* id, bool recurring, int modifiedDay, const char* title = "Office") {
        CalendarRenderEvent event = allDayEvent(QString::fromLatin1(id), "work");
        event.isWorkingLocation = true;
        event.workingLocationType = QStringLiteral("officeLocation");
        event.workingLocationDisplayTitle = QString::fromLatin1(title);
        // A series id is what makes a location count as recurring; without one it is a one-off.
        if (recurring) event.recurringEventID = QStringLiteral("series");
        event.lastModified = stripDay(modifiedDay);
        return event;
    };
    struct Case {
        const char* what;
        QList<CalendarRenderEvent> day;
        QString shown;
    };
    // In the first case "b" was modified on day 5 and "c" on day 1, yet "c" wins, because the
    // one-off rule comes before the date. In the last case both are from day 2 and "k" wins
    // although it is listed second, so list order plays no part.
    const Case cases[] = {
        {"one-off over recurring", {location("b", true, 5), location("c", false, 1)}, "c"},
        {"newer over older", {location("a", false, 1), location("b", false, 3)}, "b"},
        {"smaller id on a tie", {location("m", false, 2), location("k", false, 2)}, "k"},
    };
    for (const Case& c : cases) {
        const auto primary = WeekBandInputs::primaryLocation(c.day);
        ASSERT_TRUE(primary) << c.what;
        EXPECT_EQ(primary->id, c.shown) << c.what;
    }
    // A day without locations gives no value, not a blank location.
    EXPECT_FALSE(WeekBandInputs::primaryLocation({}));

    const QList<Date> days = {stripDay(0), stripDay(1), stripDay(2), stripDay(3)};
    // The position in the outer list sets the day: all three locations carry the date of day 0.
    // Tuesday continues Monday because both say "Office", though their ids differ; "Home" breaks
    // the run. The fourth day has no list and comes back empty.
    const QList<GridLocationDay> shown = WeekBandInputs::locationDays(
        days, {{location("mon", false, 0)}, {location("tue", false, 0)}, {location("wed", false, 0, "Home")}},
        kCalendars);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_FALSE(shown[0].continuesPreviousDay) << "the first day never continues";
    EXPECT_TRUE(shown[1].continuesPreviousDay);
    EXPECT_FALSE(shown[2].continuesPreviousDay) << "another title";
    EXPECT_FALSE(shown[3].title) << "past the given days: empty";
    EXPECT_EQ(shown[3].color, WeekBandInputs::kFallbackColor);
}

TEST(BandRows, TheOverflowListIsCutAt360PointsAndNamesItsCount) {
    AllDayOverflowList::Inputs few;
    few.events = events(3);
    few.calendars = kCalendars;
    few.style = test::stripStyle();
    AllDayOverflowList three(few, {});
    EXPECT_EQ(three.rowCount(), 3);
    // A short list takes the height its rows need and stays under the limit, while the width is
    // fixed at 280.
    EXPECT_LT(three.sizeHint().height(), AllDayOverflowList::kMaxHeight);
    EXPECT_EQ(three.sizeHint().width(), 280);
    EXPECT_EQ(three.accessibleName(), "3 more all-day events");
    ASSERT_TRUE(three.pill(2));
    EXPECT_EQ(three.pill(2)->id, "e2");
    // An index past the last row is allowed: the pill is empty and the row is null.
    EXPECT_FALSE(three.pill(3));
    EXPECT_EQ(three.row(3), nullptr);

    AllDayOverflowList::Inputs many = few;
    many.events = events(25);
    AllDayOverflowList list(many, {});
    // The list has to be shown for its real height and scroll range to be set. Twenty-five rows
    // need more than the limit, so it stays at 360 and the rest is reached by scrolling.
    list.show();
    EXPECT_EQ(list.height(), 360);
    EXPECT_GT(list.verticalScrollBar()->maximum(), 0) << "it scrolls";

    AllDayOverflowList none(AllDayOverflowList::Inputs{{}, kCalendars, {}, test::stripStyle()}, {});
    EXPECT_EQ(none.accessibleName(), "0 more all-day events");
    EXPECT_EQ(AllDayOverflowList::accessibleText(12), "12 more all-day events");
}

// The band's routes in front of recording actions, over the real store.
class BandRoutes : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        // With no margins and a time column of 60, the seven days share 700 points, 100 each. Day
        // 0 thus runs from 60 to 160, which is the rectangle the tests pass for its overflow line.
        window.resize(760, 200);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        location = new WeekLocationView(&window);
        allDay = new WeekAllDayView(&window);
        column->addWidget(location);
        column->addWidget(allDay);
        window.show();
        // These handlers write nothing to the store. They note the ids and days they were called
        // with, so a test can tell a route that acted from one that held back.
        handler.setEditEvent([this](Event& e) { edited.append(e.id()); });
        handler.setMoveEvent([this](Event& e, Date day) { moved.emplace_back(e.id(), day); });
        handler.setInspectTask(
            [this](const QString& id, bool edit) { inspectedTasks.emplace_back(id, edit); });
        AllDayBandRoutes::Environment environment;
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.notifications = &notes;
        environment.handler = &handler;
        environment.modelContext = mainContext.get();
        routes = std::make_unique<AllDayBandRoutes>(std::move(environment), location, allDay);

        // Four events fit on a day, so five on day 0 leave exactly the last one, "a4", for the
        // overflow list.
        for (int i = 0; i < 5; ++i)
            stored_.push_back(storeEvent(QStringLiteral("a%1").arg(i), QStringLiteral("work"),
                                         QStringLiteral("Day %1").arg(i), day(0), day(1), true));
        office = storeEvent(QStringLiteral("wl"), QStringLiteral("work"), QStringLiteral("Office"), day(1),
                            day(2), true);
        // The event is stored as an ordinary all-day event and becomes a working location through
        // these two fields, so the save has to come after them. It is kept out of the list of
        // plain events and handed over as a location.
        office->setEventType(QStringLiteral("workingLocation"));
        office->setWorkingLocationType(QStringLiteral("officeLocation"));
        mainContext->save();
        update();
    }
    void TearDown() override {
        // The routes hold plain pointers to the handler, the notification center and the store
        // context, so they go before the base class takes the store down.
        routes.reset();
        MainWindowStoreTest::TearDown();
    }
    // Days are counted by calendar from Monday 29 March 2027, so the result is a local midnight
    // for any offset, also across a clock change.
    Date day(int offset) const {
        return *calendar.adding(CalendarComponent::Day, offset,
                                calendar.startOfDay(at("2027-03-29T12:00:00+02:00")));
    }
    // Builds the whole input anew from the stored events, as the routes take a full state and not
    // a difference. Without arguments it repeats the usual state, so a test can change one field
    // and call it again.
    void update(std::shared_ptr<const GridStyle> style = test::stripStyle(), bool showsLocations = true) {
        AllDayBandRoutes::Inputs inputs;
        for (int i = 0; i < 7; ++i) inputs.days.append(day(i));
        // Events and locations get one list per day because they are filled by index below. Tasks
        // stop after two days, and the remaining days count as having none.
        inputs.allDayByDay.resize(7);
        for (const auto& event : stored_) inputs.allDayByDay[0].append(CalendarRenderEvent(*event));
        inputs.locationsByDay.resize(7);
        if (withLocation) inputs.locationsByDay[1].append(CalendarRenderEvent(*office));
        inputs.tasksByDay = {{}, {chip(QStringLiteral("t1"))}};
        inputs.calendars = {work, team, home};
        inputs.timeColumnWidth = 60;
        inputs.style = std::move(style);
        inputs.showsLocationRow = showsLocations;
        inputs.calendar = calendar;
        routes->update(std::move(inputs));
    }

    GregorianCalendar calendar = test::warsawCalendar();
    QWidget window;
    WeekLocationView* location = nullptr;
    WeekAllDayView* allDay = nullptr;
    NotificationCenter notes;
    EventActionHandler handler;
    std::unique_ptr<AllDayBandRoutes> routes;
    std::vector<std::shared_ptr<Event>> stored_;
    std::shared_ptr<Event> office;
    // Lets a test drop the location from the input while the event itself stays in the store.
    bool withLocation = true;
    QStringList edited;
    std::vector<std::pair<QString, Date>> moved;
    std::vector<std::pair<QString, bool>> inspectedTasks;
};

TEST_F(BandRoutes, TheOverflowListHoldsTheFifthEventOnlyAndOutOfRangeDaysOpenNothing) {
    // Four lines, 8 + 88 = 96, and the 16 point overflow line.
    EXPECT_EQ(allDay->height(), 112);
    routes->showOverflow(0, QRectF(60, 90, 100, 16));
    ASSERT_TRUE(routes->overflowList());
    ASSERT_EQ(routes->overflowList()->rowCount(), 1);
    EXPECT_EQ(routes->overflowList()->events()[0].id, stored_[4]->id());
    EXPECT_EQ(routes->presenter().presented(), GridPopoverPresenter::Presented::other());

    // The list from above is closed first; otherwise the checks in the loop would find it still
    // shown and say nothing about the bad index.
    routes->presenter().closeSilently();
    for (const int bad : {-1, 7, 99}) {
        routes->showOverflow(bad, QRectF(60, 90, 100, 16));
        EXPECT_FALSE(routes->presenter().isShown()) << bad;
    }
}

TEST_F(BandRoutes, AMoveToTheEventsOwnDayWritesAndAsksNothing) {
    const QString id = stored_[0]->id();
    routes->moveEvent(id, 0, 0);
    EXPECT_TRUE(moved.empty()) << "the event's own start day";
    // The seven shown days have the indices 0 to 6, so 7 is just past the end and -1 just before
    // the start.
    routes->moveEvent(id, 7, 0);
    routes->moveEvent(id, -1, 0);
    routes->moveEvent(QStringLiteral("work:nothing"), 2, 0);
    EXPECT_TRUE(moved.empty()) << "indices outside the shown days and unknown events";
    // An allowed move with the same id shows that the refusals above came from their arguments.
    // The handler gets the target day itself, not its index.
    routes->moveEvent(id, 2, 0);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], std::pair(id, day(2)));
}

TEST_F(BandRoutes, TheEditCommandEditsTheLocationShownAfterItsCardClosed) {
    const auto chipElement = location->scene().element(office->id());
    ASSERT_TRUE(chipElement);
    routes->openLocation(*chipElement, 1);
    ASSERT_EQ(routes->presenter().presented(), GridPopoverPresenter::Presented::event(office->id()));
    // The command closes the card at once but edits 300 milliseconds later, on the test clock:
    // nothing has happened at 299, and one more millisecond brings the edit.
    notes.post(QStringLiteral("orvu.editSelectedEvent"));
    EXPECT_FALSE(routes->presenter().isShown());
    clock->advance(std::chrono::milliseconds(299));
    EXPECT_TRUE(edited.isEmpty());
    clock->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(edited, QStringList{office->id()});

    // Deleted while the card closes: nothing is edited.
    routes->openLocation(*chipElement, 1);
    // The command is accepted while the event exists, and the event is removed before the 300
    // milliseconds are over. The edit must therefore look it up again when the delay ends, and
    // drop out if it is gone.
    notes.post(QStringLiteral("orvu.editSelectedEvent"));
    mainContext->remove(office);
    mainContext->save();
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(edited.size(), 1);

    notes.post(QStringLiteral("orvu.editSelectedEvent"));
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(edited.size(), 1) << "nothing shown, nothing edited";
}

TEST_F(BandRoutes, TaskPillsOpenTheirCardAndAStaleChipHasNoMenu) {
    // In the scene a task's element id has the prefix "task:", while the card, the menu and the
    // inspector use the bare id "t1".
    const auto pill = allDay->scene().element(QStringLiteral("task:t1"));
    ASSERT_TRUE(pill);
    routes->open(*pill, 1);
    EXPECT_EQ(routes->presenter().presented(), GridPopoverPresenter::Presented::task("t1"));
    // With 2 in place of 1 the task goes to the inspect handler with editing on, after the same
    // 300 millisecond delay as an edit command.
    routes->open(*pill, 2);
    clock->advance(std::chrono::milliseconds(300));
    ASSERT_EQ(inspectedTasks.size(), 1u);
    EXPECT_EQ(inspectedTasks[0], std::pair(QStringLiteral("t1"), true));

    using Kind = WeekAllDayMenuTarget::Kind;
    // The caller owns the menu it gets, hence the smart pointer. An id that matches no shown chip
    // or stored event gives null, while empty space has a menu of its own for the day.
    std::unique_ptr<QMenu> menu(routes->menu({Kind::task, "t1", pill->frame, day(1)}));
    EXPECT_TRUE(menu);
    EXPECT_EQ(routes->menu({Kind::task, "gone", pill->frame, day(1)}), nullptr);
    EXPECT_EQ(routes->menu({Kind::event, "work:gone", {}, day(0)}), nullptr);
    std::unique_ptr<QMenu> empty(routes->menu({Kind::empty, {}, {}, day(3)}));
    EXPECT_TRUE(empty);
    EXPECT_EQ(routes->toolTip(*pill), pill->accessibilityLabel);
}

TEST_F(BandRoutes, AnEqualAppearanceKeepsTheStyleAndScenesAndAChangedOneRebuildsBoth) {
    const AppTheme theme = AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system,
                                             AppTextScale::standard);
    const auto twelve = WeekGridStyle::style(theme, ColorScheme::light, QStringLiteral("12h"), 1);
    update(twelve);
    // The spy starts after the first update, so that build isn't counted and the zero below speaks
    // for the second update alone.
    QSignalSpy allDayBuilt(allDay, &WeekSceneView::sceneAssigned);
    QSignalSpy locationBuilt(location, &WeekSceneView::sceneAssigned);
    // This asks for a style with the same arguments. The view must still hold the very pointer it
    // had, since a different one would mean rebuilding the scene for nothing.
    update(WeekGridStyle::style(theme, ColorScheme::light, QStringLiteral("12h"), 1));
    EXPECT_EQ(allDay->gridStyle(), twelve);
    EXPECT_EQ(allDayBuilt.count(), 0);
    const int locationBefore = location->baseBuilds();

    // The clock text is part of the appearance, so changing it alone replaces the style and
    // rebuilds each row once.
    update(WeekGridStyle::style(theme, ColorScheme::light, QStringLiteral("24h"), 1));
    EXPECT_NE(allDay->gridStyle(), twelve);
    EXPECT_EQ(allDayBuilt.count(), 1);
    EXPECT_EQ(location->baseBuilds(), locationBefore + 1);

    // An unknown clock text is the system's choice, the very same style.
    EXPECT_EQ(WeekGridStyle::style(theme, ColorScheme::light, QStringLiteral("fortnightly"), 1),
              WeekGridStyle::style(theme, ColorScheme::light, QStringLiteral("system"), 1));
}

TEST_F(BandRoutes, AFocusRequestShowsTheAllDayEventsCardAndTheEditCommandEditsIt) {
    // The request names the event by id in the notification, with no click and no pill involved.
    // The card it opens counts as the current one, so the edit command acts on it like on any
    // other.
    notes.post(QStringLiteral("orvu.focusEventInCalendar"), {{"eventID", stored_[1]->id()}});
    EXPECT_EQ(routes->presenter().presented(), GridPopoverPresenter::Presented::event(stored_[1]->id()));
    notes.post(QStringLiteral("orvu.editSelectedEvent"));
    clock->advance(std::chrono::milliseconds(300));
    EXPECT_EQ(edited, QStringList{stored_[1]->id()});
}

TEST_F(BandRoutes, ANewAllDayGhostAddsItsLineAtOnceOnItsStartDay) {
    // No update follows, so the band must hear of the ghost from the handler itself. The start is
    // an hour into day 2 and the end is midnight of day 3, which adds no line there. The colour is
    // that of the calendar named by its Google id.
    handler.setDraftGhost(DraftEventGhost{QUuid::createUuid(), day(2).addingSeconds(3600), day(3), true,
                                          QStringLiteral("team")});
    EXPECT_EQ(allDay->data().inputs.days[2].ghostColor, team->color());
    EXPECT_FALSE(allDay->data().inputs.days[1].ghostColor);
    handler.setDraftGhost(std::nullopt);
    EXPECT_FALSE(allDay->data().inputs.days[2].ghostColor);
}

TEST_F(BandRoutes, AWeekWithoutLocationsShowsAThinRowThatGrowsWhileHovered) {
    EXPECT_EQ(location->height(), 24);
    // Without a location the row shrinks from 24 points to 8. Hovering brings back the full height
    // and allows adding one; leaving shrinks it again.
    withLocation = false;
    update();
    EXPECT_TRUE(location->data().isCollapsed);
    EXPECT_EQ(location->height(), 8);
    routes->setStripHovered(true);
    EXPECT_FALSE(location->data().isCollapsed);
    EXPECT_EQ(location->height(), 24);
    EXPECT_TRUE(location->data().canAdd);
    routes->setStripHovered(false);
    EXPECT_EQ(location->height(), 8);

    // Turning the row off hides it altogether, which is different from the thin row of a week
    // without locations.
    update(test::stripStyle(), false);
    EXPECT_FALSE(location->isVisible());
}

}  // namespace
}  // namespace orvu
