/*
 * Checks the timed grid in two ways: as the data built for it from events and task chips, and as a
 * live widget receiving mouse events. The label tests pass a `RenderSource` through
 * `WeekSceneInputs::build` and read the titles, spoken labels and tints that come out. The hit
 * test sets a scene by hand and asks which element lies under a point. The fixture connects the
 * view to a handler through `TimedGridActionRoutes`, so a click, a drag or a menu action can be
 * followed to the callback it reaches. Its clicks and drags use fixed timestamps, and the tests
 * that depend on the current time use a manual clock.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Grid/GridPart.h"
#include "App/Grids/StripFixtures.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"
#include "orvu_Calendar/ViewData/WeekSceneInputs.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/MainWindow/GridEventClickOpener.h"
#include "orvu_Calendar/MainWindow/TimedGridActionRoutes.h"
#include "App/ViewData/CalendarRenderTestSupport.h"

namespace orvu {
namespace {

using test::stripDay;

// The geometry the tests compute by hand: an hour is 40 high, so 9:00 lies at y 360, and day n
// starts at x 56 + 100 n.
constexpr double kHour = 40;
constexpr double kGutter = 56;
constexpr double kColumn = 100;

// Hours may be fractions: 9.25 is 9:15, or 33300 seconds after the start of the day.
Date at(int day, double hours) {
    return stripDay(day).addingSeconds(hours * 3600);
}

// One day's entry of the render model for `events`, built as the pages build it.
CalendarRenderData::Day renderedDay(std::vector<CalendarRenderEvent> events) {
    CalendarRenderData::BuildOptions options;
    options.window = {stripDay(0), stripDay(1)};
    options.visibleCalendarIDs = {QStringLiteral("work")};
    options.timeMode = TimeDisplayMode::twentyFourHour;
    options.calendar = GregorianCalendar::current();
    const CalendarRenderData data = CalendarRenderData::build(std::move(events), options);
    // A day may have no entry in the model, for instance without events, and then an empty one is
    // returned.
    const auto found = data.days.find(stripDay(0));
    return found == data.days.end() ? CalendarRenderData::Day{} : found->second;
}

// The source keeps the bare pointer, so the entry must live until the source has been built into
// inputs. Null stands for a day without an entry, as the task tests use it.
WeekSceneInputs::RenderSource oneDay(const CalendarRenderData::Day* entry) {
    WeekSceneInputs::RenderSource source;
    source.days = {stripDay(0)};
    source.entries = {entry};
    source.now = at(0, 8);
    source.selectedDate = stripDay(0);
    source.month = stripDay(0);
    source.taskTint = QColor(0, 160, 60);
    source.fallbackColor = QColor(66, 133, 244);
    source.timeMode = TimeDisplayMode::twentyFourHour;
    return source;
}

TEST(TimedGridLabels, AnEventWithoutAPreparedLabelIsSpokenByTitleTimesAndPlace) {
    struct Case {
        std::optional<QString> location;
        QString expected;
    };
    // An empty place and a missing one are separate cases with one expected result: neither may
    // leave a trailing comma in the spoken text.
    const Case cases[] = {
        {QStringLiteral("4.12"), QStringLiteral("Standup, 9:00 to 9:15, 4.12")},
        {QString(), QStringLiteral("Standup, 9:00 to 9:15")},
        {std::nullopt, QStringLiteral("Standup, 9:00 to 9:15")},
    };
    for (const Case& c : cases) {
        const QString where = c.location.value_or(QStringLiteral("(none)"));
        CalendarRenderEvent standup = test::renderEvent("standup", "work", "Standup", at(0, 9), at(0, 9.25));
        standup.location = c.location;
        EXPECT_EQ(CalendarRenderData::accessibilityLabel(standup, TimeDisplayMode::twentyFourHour).second,
                  c.expected)
            << where.toStdString();

        // A day entry that carries no label for the event: the grid input
        // composes the same one, so the tile still has a spoken name.
        CalendarRenderData::Day entry = renderedDay({standup});
        ASSERT_EQ(entry.columns.size(), 1u);
        // Takes away the label that building the day prepared, so the grid input has to compose
        // it. The labels are keyed by event id, as the insertion further down shows.
        entry.labels.clear();
        const WeekSceneInputs week = WeekSceneInputs::build(oneDay(&entry), GregorianCalendar::current());
        ASSERT_EQ(week.timedDays.size(), 1);
        ASSERT_EQ(week.timedDays[0].events.size(), 1);
        EXPECT_EQ(week.timedDays[0].events[0].accessibilityLabel, c.expected) << where.toStdString();

        entry.labels.insert(QStringLiteral("standup"), QStringLiteral("Prepared"));
        EXPECT_EQ(WeekSceneInputs::build(oneDay(&entry), GregorianCalendar::current())
                      .timedDays[0]
                      .events[0]
                      .accessibilityLabel,
                  QStringLiteral("Prepared"))
            << "a prepared label wins";
    }
}

TEST(TimedGridLabels, AnUntitledTaskBlockShowsNoTitle) {
    WeekSceneInputs::RenderSource source = oneDay(nullptr);
    TaskChip untitled;
    untitled.id = QStringLiteral("t1");
    untitled.placement = TaskScheduleStore::Placement{at(0, 14), at(0, 15)};
    // Copied before the title is changed, so both chips have the same placement and both land
    // among the timed tasks.
    TaskChip blank = untitled;
    blank.id = QStringLiteral("t2");
    blank.title = QStringLiteral("  ");
    source.taskChips[stripDay(0)] = {untitled, blank};
    const WeekSceneInputs week = WeekSceneInputs::build(source, GregorianCalendar::current());
    ASSERT_EQ(week.timedDays[0].tasks.size(), 2);
    EXPECT_EQ(week.timedDays[0].tasks[0].title, "(No title)");
    EXPECT_EQ(week.timedDays[0].tasks[1].title, "  ") << "only the empty title is replaced";
}

// One chip belongs to a list with a colour of its own and the other to a list without, so the
// override and the default are both seen in one build.
TEST(TimedGridLabels, TaskChipsTakeTheirListsTint) {
    const auto defaults = UserDefaults::inMemory();
    defaults->set(QStringLiteral("taskListColorHexes"), QStringLiteral("L1=#00AA00"));
    defaults->set(QStringLiteral("taskDefaultColorHex"), QStringLiteral("#AA0000"));
    WeekSceneInputs::RenderSource source = oneDay(nullptr);
    // The shared pointer is captured by value, so the settings live as long as the callback does.
    source.taskListTint = [defaults](const QString& list) { return TaskListTint::brand(list, *defaults); };
    TaskChip placed;
    placed.id = QStringLiteral("t1");
    placed.title = QStringLiteral("Placed");
    placed.listGoogleID = QStringLiteral("L1");
    placed.placement = TaskScheduleStore::Placement{at(0, 14), at(0, 15)};
    TaskChip unplaced = placed;
    unplaced.id = QStringLiteral("t2");
    unplaced.listGoogleID = QStringLiteral("L2");
    // Without a placement the chip moves from the timed grid to the all-day row and the month,
    // which is why each of those holds one task below.
    unplaced.placement.reset();
    source.taskChips[stripDay(0)] = {placed, unplaced};

    const WeekSceneInputs week = WeekSceneInputs::build(source, GregorianCalendar::current());
    ASSERT_EQ(week.timedDays[0].tasks.size(), 1);
    EXPECT_EQ(week.timedDays[0].tasks[0].tint, TaskListTint::brand("L1", *defaults)) << "the list's override";
    ASSERT_EQ(week.allDayDays[0].tasks.size(), 1);
    EXPECT_EQ(week.allDayDays[0].tasks[0].tint, TaskListTint::brand("L2", *defaults)) << "the default colour";
    // Shows that the two colours differ; otherwise the checks above could pass with the lists
    // mixed up.
    EXPECT_NE(week.timedDays[0].tasks[0].tint, week.allDayDays[0].tasks[0].tint);
    ASSERT_EQ(week.monthDays[0].tasks.size(), 1);
    EXPECT_EQ(week.monthDays[0].tasks[0].tint, week.allDayDays[0].tasks[0].tint);

    source.taskListTint = nullptr;
    EXPECT_EQ(WeekSceneInputs::build(source, GregorianCalendar::current()).timedDays[0].tasks[0].tint,
              source.taskTint)
        << "without list tints every chip takes the one tint";
}

// A timed grid whose scene a test may set by hand.
class SceneGrid : public WeekTimedGridView {
public:
    using WeekTimedGridView::assignScene;
};

TEST(TimedGridHits, TheTopmostInteractiveElementWinsWithItsEdgesIncluded) {
    SceneGrid view;
    view.resize(400, 400);
    // Later elements lie in front of earlier ones. The veil comes last and covers everything, so a
    // search that stopped at the frontmost element without asking whether it is interactive would
    // miss both tiles.
    view.assignScene(GridScene{QSizeF(400, 400),
                               {test::filledElement("low", QRectF(100, 100, 100, 100), true, "low"),
                                test::filledElement("high", QRectF(150, 150, 100, 100), true, "high"),
                                test::filledElement("veil", QRectF(0, 0, 400, 400), false, std::nullopt)}});
    struct Case {
        QPointF point;
        std::optional<QString> expected;
    };
    // "low" spans 100 to 200 and "high" 150 to 250 in both directions. The point at 250 still hits
    // and the one at 250.01 does not, which fixes the edge as part of the element.
    const Case cases[] = {
        {{175, 175}, QStringLiteral("high")},  // where both lie, the later one
        {{120, 120}, QStringLiteral("low")},  {{100, 100}, QStringLiteral("low")},  // top left corner
        {{250, 250}, QStringLiteral("high")},                                       // bottom right corner
        {{150, 199}, QStringLiteral("high")},  // the later one's left edge inside the earlier
        {{250.01, 250}, std::nullopt},        {{20, 20}, std::nullopt},  // only the non-interactive veil
    };
    for (const Case& c : cases) {
        const auto hit = view.element(c.point);
        EXPECT_EQ(hit ? std::optional(hit->id) : std::nullopt, c.expected)
            << c.point.x() << ", " << c.point.y();
    }
}

// Three days with "left" 9:00 to 12:00 on the first, in front of the
// window's routes, with a clicked tile reported as the popover opener
// reports it.
class TimedGridEdgeCases : public ::testing::Test {
protected:
    void SetUp() override {
        WeekTimedGridData data;
        for (int i = 0; i < 3; ++i) data.inputs.days.append(GridTimedDay{stripDay(i), {}, {}, {}, {}, {}});
        data.inputs.days[0].events = {GridEventInput{test::presentation("left", "Left", at(0, 9), at(0, 12)),
                                                     QColor(30, 100, 200), QStringLiteral("Left"),
                                                     std::nullopt}};
        data.inputs.gutterWidth = kGutter;
        data.inputs.hourHeight = kHour;
        data.inputs.now = at(1, 15);
        data.inputs.selectedDate = stripDay(1);
        data.editableEventIDs = {"left"};
        stored = std::make_shared<Event>(test::eventInit("left", "work", "Left", at(0, 9), at(0, 12)));

        // The view is exactly as large as its content, 356 by 960, so a y in the widget divided by
        // 40 is the hour without any scroll offset.
        view.resize(static_cast<int>(kGutter + 3 * kColumn), static_cast<int>(24 * kHour));
        handler.setEditEvent([this](Event& event) { log << "edit " + event.id(); });
        handler.setInspectEvent([this](Event& event) { log << "inspect " + event.id(); });
        // The routes hold pointers to the view and the handler, both members of this fixture. They
        // are filled in before `actions()` is called for the view.
        routes.view = &view;
        routes.handler = &handler;
        // Any id other than the stored event's resolves to null, as for an event that is no longer
        // there.
        routes.resolveEvent = [this](const QString& id) { return id == stored->id() ? stored : nullptr; };
        view.hostUpdate(routes.actions(), test::stripStyle(), std::move(data));
        opener.watch(&view);
    }

    // The timestamp is given by the caller, so the time between clicks does not depend on how fast
    // the test runs. A release reports no button as still held, and `sendEvent` returns after the
    // view has handled the event.
    void send(QEvent::Type type, QPointF p, quint64 time) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, p, view.mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(&view, &event);
    }
    // Gives an empty rectangle when the event has no interactive tile in the scene.
    QRectF tile(const QString& id) const {
        for (const GridElement& e : view.scene().elements)
            if (e.id == id && e.isInteractive) return e.frame;
        return {};
    }
    // The ghost's label text, empty without a ghost.
    QString ghostLabel() const {
        // The ghost belongs to the transient elements, which are kept apart from the scene's own.
        for (const GridElement& e : view.transientElements()) {
            if (e.id != WeekTimedGridView::kCreateGhostID) continue;
            for (const GridPart& part : e.parts)
                if (const auto* text = std::get_if<GridText>(&part)) return text->string;
        }
        return {};
    }

    EventActionHandler handler;
    TimedGridActionRoutes routes;
    std::shared_ptr<Event> stored;
    QStringList log;
    // In inspector mode a single click on an event tile inspects it.
    GridEventClickOpener opener{[this](const GridEventClickOpener::Hit& hit) {
                                    if (auto event = hit.eventID == stored->id() ? stored : nullptr)
                                        handler.inspectEvent()(*event);
                                },
                                {}};
    // Members are destroyed from the last to the first, so the view goes before the opener, routes
    // and handler it works with. Keep it below them.
    WeekTimedGridView view;
};

TEST_F(TimedGridEdgeCases, ADoubleClickOnAnEventEditsItAlsoWhenClicksInspect) {
    const QPointF p = tile("left").center();
    send(QEvent::MouseButtonPress, p, 100000);
    send(QEvent::MouseButtonRelease, p, 100040);
    EXPECT_EQ(log, QStringList({"inspect left"}));
    // The second press of a double click arrives as its own event type. It must add the edit, and
    // the release after it must not inspect a second time.
    send(QEvent::MouseButtonDblClick, p, 100120);
    send(QEvent::MouseButtonRelease, p, 100160);
    EXPECT_EQ(log, QStringList({"inspect left", "edit left"}));
}

TEST_F(TimedGridEdgeCases, TheCreateGhostNamesTheQuarterHoursItCovers) {
    struct Case {
        double fromHours, toY;
        QString label;
        double top, bottom;
    };
    // The start is given in hours and the end as a y. Times of 9:10 and 10:50 both go down to
    // their quarter, 9:00 and 10:45, so the ghost spans y 360 to 430. The second case drags the
    // same stretch upwards and must give the same range.
    const Case cases[] = {
        {9 + 10 / 60.0, (10 + 50 / 60.0) * kHour, QStringLiteral("9:00 – 10:45"), 9 * kHour, 10.75 * kHour},
        {10 + 50 / 60.0, (9 + 10 / 60.0) * kHour, QStringLiteral("9:00 – 10:45"), 9 * kHour, 10.75 * kHour},
        {1, -3 * kHour, QStringLiteral("0:00 – 1:00"), 0, kHour},  // dragged above the grid
    };
    quint64 time = 200000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        // Lies 40 into the second day's column, which has no events, so the press starts a new
        // range and does not take hold of the "left" tile.
        const QPointF from(kGutter + kColumn + 40, c.fromHours * kHour);
        // Five seconds between the drags keep a press from counting as the second click of the one
        // before.
        send(QEvent::MouseButtonPress, from, time += 5000);
        send(QEvent::MouseMove, QPointF(from.x(), c.toY), time += 10);
        EXPECT_EQ(ghostLabel(), c.label);
        ASSERT_FALSE(view.transientElements().isEmpty());
        EXPECT_NEAR(view.transientElements().last().frame.top(), c.top, 0.5);
        EXPECT_NEAR(view.transientElements().last().frame.bottom(), c.bottom, 0.5);
        send(QEvent::MouseButtonRelease, QPointF(from.x(), c.toY), time += 10);
        // Letting go must remove the ghost, so the next case starts without one.
        EXPECT_TRUE(ghostLabel().isEmpty());
    }
}

TEST_F(TimedGridEdgeCases, FocusMayBeDrawnFromTheCurrentInstantOn) {
    // 14:20 lies between the quarter hours, so the checks show a limit at the exact instant: that
    // moment is allowed and one second earlier is not.
    const Date now = at(1, 14 + 20 / 60.0);
    routes.clock = std::make_shared<ManualClock>(now);
    const WeekTimedGridActions actions = routes.actions();
    EXPECT_TRUE(actions.askCanStartFocus(now));
    EXPECT_TRUE(actions.askCanStartFocus(now.addingSeconds(3600)));
    EXPECT_FALSE(actions.askCanStartFocus(now.addingSeconds(-1)));
}

TEST_F(TimedGridEdgeCases, AnEmptySlotsMenuCreatesAtTheSuggestedStart) {
    QList<Date> created;
    handler.setCreateEvent([&](Date start) { created << start; });
    std::optional<WeekGridLogic::SelectedSlot> selected;
    // Reads the variable at the time of the call, so each case can change the selection without
    // setting up the routes again.
    routes.selectedSlot = [&] { return selected; };
    routes.clock = std::make_shared<ManualClock>(at(1, 14 + 20 / 60.0));
    routes.menuFactory = [this] {
        GridMenuFactory factory;
        factory.actions = &handler;
        return factory;
    };
    struct Case {
        const char* what;
        int column;
        std::optional<WeekGridLogic::SelectedSlot> selected;
        Date expected;
    };
    // A slot selected on the clicked day wins. Otherwise today gives the next full hour, 14:20
    // becoming 15:00, and another day gives 9:00. A slot selected on a different day is ignored.
    const Case cases[] = {
        {"another day without a selected slot", 2, std::nullopt, at(2, 9)},
        {"today at 14:20", 1, std::nullopt, at(1, 15)},
        {"a slot at 7 selected on that day", 1, WeekGridLogic::SelectedSlot{stripDay(1), 7}, at(1, 7)},
        {"a slot selected on another day", 2, WeekGridLogic::SelectedSlot{stripDay(1), 7}, at(2, 9)},
    };
    for (const Case& c : cases) {
        selected = c.selected;
        // A right click over 18:30, wherever the pointer is in the day.
        const auto target = view.menuTarget(QPointF(kGutter + c.column * kColumn + 40, 18.5 * kHour));
        ASSERT_TRUE(target && !target->element) << c.what;
        // The caller owns the returned menu; the smart pointer deletes it at the end of the round.
        std::unique_ptr<QMenu> menu(routes.menu(*target));
        ASSERT_TRUE(menu) << c.what;
        QAction* create = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Create event")) create = action;
        ASSERT_TRUE(create) << c.what;
        create->trigger();
        ASSERT_FALSE(created.isEmpty()) << c.what;
        // The list grows over the cases, so the newest entry is the one that belongs to this case.
        EXPECT_EQ(created.last(), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace orvu
