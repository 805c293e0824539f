/*
 * Drives the month grid through real Qt mouse, key and drop events and checks what arrives in the
 * model and the store. The first fixture opens a whole demo window in month mode, and its tests
 * cover drawing, dragging, paging, the list behind a "more" line and the main menu. The second
 * puts one hand-filled month row in front of the real event actions, so a move can be followed
 * into the store and undone. Both start a drag by mouse, catch it in a drag starter and then send
 * the drop themselves. Input is followed by settling pending events, and the paging tests also
 * advance the window's test clock, before results are read.
 */
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/MainWindow/EventActionsFixture.h"
#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuCore/Store/Calendar.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthMoreList.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/MonthWeekdayHeaderView.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/EventActionWiring.h"
#include "orvu_Calendar/MainWindow/GlassButton.h"
#include "orvu_Calendar/MainWindow/MainWindowDateHeader.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/ViewData/MonthCellBuilder.h"

namespace orvu::test {
namespace {

namespace demo = CalendarDemoFixtures;

// The demo window switched to month mode, its month query loaded.
class MonthEndToEnd : public ::testing::Test {
protected:
    // The demo days are Warsaw days, the zone the process runs in.
    void SetUp() override {
        // The zone is set before the window is built, so the window never works out days in the
        // machine's own zone.
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        window = std::make_unique<DemoWindow>(ColorScheme::light);
        window->window->model().setViewMode(CalendarViewMode::month);
        host = window->window->contentHost();
        // A day one month after the anchor proves that the month query has arrived: data left from
        // a shorter range around the anchor would not hold it, so the wait below cannot end too
        // early.
        const Date may = *demo::demoCalendar().adding(CalendarComponent::Month, 1, demo::demoAnchor());
        const Date mayDay = demo::demoCalendar().startOfDay(may);
        ASSERT_TRUE(spinUntil([&] { return host->data() && host->data()->days.count(mayDay); }));
        ASSERT_TRUE(test::settleEvents());
        // The cast gives null when the page is not a MonthView, and the assertion below then ends
        // SetUp, which keeps googletest from running the test body.
        month = qobject_cast<MonthView*>(host->page());
        // The chip loads read the store on a worker; a move saves once they are done.
        ASSERT_TRUE(month && spinUntil([this] { return !month->isLoadingTaskChips(); }));
    }
    void TearDown() override {
        // The window goes while the demo zone is still set; resetting the zone first would let its
        // teardown run under another one.
        window.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // A timed event without guests or repeats drawn in a row, and its row.
    std::pair<MonthWeekRowView*, QString> plainEvent() const {
        // Takes the first match over the visible rows. The event must be editable in time and have
        // a target in the row, and its column must be below 6 so that a next column exists to drop
        // on. With no match the row is null, which callers have to check before using the id.
        for (MonthWeekRowView* row : month->grid()->rows()) {
            if (!row->isVisible()) continue;
            for (int column = 0; column < row->refs().size(); ++column)
                for (const CalendarRenderEvent& event : row->refs()[column].events)
                    if (!event.presentsAsAllDay && !event.isRecurring && !event.isRecurringException &&
                        event.attendees.isEmpty() && !event.recurringEventID &&
                        row->refs()[column].timingEditableIDs.contains(event.id) && column < 6 &&
                        row->target(event.id))
                        return {row, event.id};
        }
        return {nullptr, {}};
    }
    // The event as the window holds it (demo changes stay in memory).
    std::shared_ptr<Event> stored(const QString& id) const {
        // Fetches through the window's own context, so a test sees the objects the window works
        // on, including changes that are not saved. Gives null when no event has the id.
        const auto found = window->context->fetch<Event>(FetchDescriptor{Predicate::field("id") == id});
        return found.empty() ? nullptr : found.front();
    }
    // Plays a drop without a running drag: the enter comes first, as Qt would send it, then the
    // drop at the same place with the event id as plain text. Both are sent synchronously, so the
    // mime data on the stack outlives its use.
    static void deliverDrop(MonthWeekRowView& row, QPointF point, const QString& text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(point.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&row, &enter);
        QDropEvent drop(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&row, &drop);
    }

    std::unique_ptr<DemoWindow> window;
    // The host and the month view belong to the window; both pointers are dead once TearDown
    // resets it.
    CalendarContentHost* host = nullptr;
    MonthView* month = nullptr;
};

TEST_F(MonthEndToEnd, MonthModeShowsAprilOfTheDemoYearWithItsEvents) {
    ASSERT_NE(month, nullptr);
    EXPECT_NE(host->page()->objectName(), QStringLiteral("monthPlaceholder"));
    EXPECT_TRUE(month->isVisible());
    const Date april = CalendarDates::startOfMonth(demo::demoCalendar(), demo::demoAnchor());
    // The grid's header month, the month of its top week and the month reported to the model are
    // separate values, and all three must name the month of the anchor.
    EXPECT_EQ(month->grid()->headerMonth(), april);
    EXPECT_EQ(month->grid()->weeks().month(month->grid()->topWeek()), april);
    EXPECT_EQ(window->window->model().monthScrollDate(), april);
    // Counts over every row the grid holds, visible or not. The bound is loose on purpose of the
    // check: it tells a filled grid from an empty one without fixing the number of demo events.
    int drawnEvents = 0;
    for (MonthWeekRowView* row : month->grid()->rows())
        for (const GridElement& element : row->scene().elements)
            if (element.kind == GridElementKind::monthRow) ++drawnEvents;
    EXPECT_GT(drawnEvents, 10);
    EXPECT_EQ(month->header()->symbols().size(), 7);
}

TEST_F(MonthEndToEnd, AnEventDraggedToAnotherDayMovesByWholeDays) {
    ASSERT_NE(month, nullptr);
    const auto [row, id] = plainEvent();
    ASSERT_NE(row, nullptr);
    const std::shared_ptr<Event> before = stored(id);
    ASSERT_TRUE(before);
    // Copied now, because the event object itself changes when the move is carried out.
    const Date start = before->startDate();
    const Date end = before->endDate();
    const MonthTarget target = *row->target(id);
    const QRectF frame = *row->rect(target);

    // The window's own move handler, watched on its way in.
    EventActionHandler& actions = window->window->model().actions();
    const EventActionHandler::MoveEventAction handler = actions.moveEvent();
    std::vector<std::pair<QString, Date>> asked;
    // The wrapper notes the event and the day asked for, then passes the call on, so the real
    // handler still does the move and its result can be checked below.
    actions.setMoveEvent([&](Event& event, Date day) {
        asked.emplace_back(event.id(), day);
        handler(event, day);
    });

    QString carried;
    // Replaces the platform drag, so the test keeps control after the mouse move. The starter owns
    // the mime data it is handed and therefore deletes it; the text is copied out first.
    row->setDragStarter([&](QMimeData* data, const QImage& image, QPoint) {
        carried = data->text();
        EXPECT_FALSE(image.isNull());
        delete data;
    });
    // A press on the event and a move of 12 pixels with the button held start the drag. No release
    // follows, since the drop is delivered separately.
    for (const auto& [type, point, buttons] :
         {std::tuple{QEvent::MouseButtonPress, frame.center(), Qt::LeftButton},
          std::tuple{QEvent::MouseMove, frame.center() + QPointF(12, 0), Qt::LeftButton}}) {
        QMouseEvent event(type, point, row->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(row, &event);
    }
    ASSERT_EQ(carried, id);
    const double cell = row->inputs().cellWidth();
    // Column + 1.5 cells is the middle of the next day: an event in column 2 is dropped at 3.5
    // cells, halfway across column 3. plainEvent() keeps the column below 6, so this never runs
    // off the row.
    deliverDrop(*row, QPointF((target.column + 1.5) * cell, row->height() - 10), carried);
    ASSERT_TRUE(test::settleEvents());

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().first, id);
    // The handler is given the date of the cell dropped on, not a time worked out from the
    // pointer.
    EXPECT_EQ(asked.front().second, row->refs()[target.column + 1].date);
    EXPECT_EQ(kindOf(window->window->model().pendingOp()), PendingOperationKind::none);  // nothing asked
    // Stored one whole day on.
    const Date movedStart = *demo::demoCalendar().adding(CalendarComponent::Day, 1, start);
    const Date movedEnd = *demo::demoCalendar().adding(CalendarComponent::Day, 1, end);
    // Read through the object fetched before the drag: the move has to change that same instance
    // in the context, not a copy of it.
    EXPECT_EQ(before->startDate(), movedStart);
    EXPECT_EQ(before->endDate(), movedEnd);
    // Puts the real handler back, since the wrapper refers to locals of this test.
    actions.setMoveEvent(handler);
}

TEST_F(MonthEndToEnd, AnOutsideDropOfAReadOnlyEventsIDMovesNothing) {
    ASSERT_NE(month, nullptr);
    const auto [row, id] = plainEvent();
    ASSERT_NE(row, nullptr);
    const std::shared_ptr<Event> event = stored(id);
    // plainEvent() picked an event that could be edited; its calendar is turned read-only
    // afterwards. The event names its calendar by the Google id, so that is what is compared.
    for (const auto& calendar : window->window->model().allCalendars())
        if (calendar->googleID() == event->calendarID()) calendar->setAccessRole(QStringLiteral("reader"));
    window->context->save();
    const Date start = event->startDate();
    const int column = row->target(id)->column;
    // No mouse drag comes first: the row gets the id as bare text, so the refusal has to happen on
    // the drop side. The aim is the middle of the next day, where an editable event would move.
    deliverDrop(*row, QPointF((column + 1.5) * row->inputs().cellWidth(), row->height() - 10), id);
    ASSERT_TRUE(test::settleEvents());
    // Fetched afresh by id, so the check does not lean on the object held from before the drop.
    EXPECT_EQ(stored(id)->startDate(), start);
}

// Every way of paging moves the month in view, its rows and the title: the
// header's next and previous, J and K through the key monitor, and Go's
// items. Each step lands on the month's first week at the top.
TEST_F(MonthEndToEnd, EveryPagingControlMovesTheMonthInViewAndTheTitle) {
    ASSERT_NE(month, nullptr);
    MainWindow& main = *window->window;
    ShortcutKeyMonitor monitor(window->center);
    qApp->installEventFilter(&monitor);
    // Declared after the monitor, so it runs before the monitor is destroyed, also when an
    // assertion leaves the test early.
    const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
    const GregorianCalendar calendar = demo::demoCalendar();
    const Date april = CalendarDates::startOfMonth(calendar, demo::demoAnchor());
    const auto monthAt = [&](int offset) {
        return *calendar.adding(CalendarComponent::Month, offset, april);
    };
    // Focus is given back to the grid before each key because header clicks come in between. The
    // key goes through the application, so the monitor's filter sees it before the grid does.
    const auto key = [&](Qt::Key code) {
        month->grid()->setFocus();
        QTest::keyClick(month->grid(), code);
    };
    const auto header = main.dateHeader();
    // The offset counts months from April, not from the step before, so the table walks May, June,
    // July, June, May, April. Each step starts where the last one ended; reordering them means
    // working out the offsets again.
    const struct Step {
        const char* how;
        std::function<void()> page;
        int offset;
    } steps[] = {
        {"header next", [&] { QTest::mouseClick(header->nextButton(), Qt::LeftButton); }, 1},
        {"J", [&] { key(Qt::Key_J); }, 2},
        {"Go > Next Date Range", [&] { main.mainMenu()->action(QStringLiteral("next"))->trigger(); }, 3},
        {"header previous", [&] { QTest::mouseClick(header->previousButton(), Qt::LeftButton); }, 2},
        {"K", [&] { key(Qt::Key_K); }, 1},
        {"Go > Previous Date Range", [&] { main.mainMenu()->action(QStringLiteral("previous"))->trigger(); },
         0},
    };
    const Date selected = main.model().selectedDate();
    for (const Step& step : steps) {
        step.page();
        // The scroll runs its course on the clock.
        window->clock->advance(std::chrono::milliseconds(600));
        ASSERT_TRUE(test::settleEvents());
        const Date expected = monthAt(step.offset);
        ContinuousMonthGrid* grid = month->grid();
        EXPECT_EQ(grid->headerMonth(), expected) << step.how;
        // The week holding the 1st must be exactly on top; a scroll that stopped a row early or
        // late could still show the right month in the title.
        EXPECT_EQ(grid->topWeek(), grid->weeks().week(expected)) << step.how;
        EXPECT_EQ(main.model().monthScrollDate(), expected) << step.how;
        EXPECT_EQ(header->monthLabel()->text(),
                  MainWindowDateHeader::monthTitle(expected, QString(), calendar.timeZone()))
            << step.how;
        EXPECT_FALSE(main.model().monthScrollTarget()) << step.how << ": the request is consumed";
        // The top row shown holds the month's first day.
        const MonthWeekRowView* top = grid->rows().value(grid->topWeek());
        ASSERT_NE(top, nullptr) << step.how;
        EXPECT_TRUE(top->isVisible()) << step.how;
        EXPECT_TRUE(std::any_of(top->refs().begin(), top->refs().end(), [&](const MonthDayRefs& day) {
            return day.date == expected;
        })) << step.how;
    }
    EXPECT_EQ(main.model().selectedDate(), selected) << "paging a scrolled grid selects no day";
}

// While the grid is off screen (the window hidden to the tray) it reports no
// month, so a step moves the selected day; the grid still pages to that
// month, also when the new day falls inside the rows that were in view.
TEST_F(MonthEndToEnd, AStepWhileTheGridIsHiddenBringsTheNewMonthWhenItShowsAgain) {
    ASSERT_NE(month, nullptr);
    MainWindow& main = *window->window;
    const GregorianCalendar calendar = demo::demoCalendar();
    const Date april = CalendarDates::startOfMonth(calendar, demo::demoAnchor());
    const Date may = *calendar.adding(CalendarComponent::Month, 1, april);
    // Noon on the 1st. One step on is May 1st, a day already inside the rows shown for April, so a
    // grid that moved only for days out of view would stay on April.
    main.model().setSelectedDate(april.addingSeconds(12 * 3600));  // the 1st: May 1st is in April's rows
    main.hide();
    ASSERT_TRUE(test::settleEvents());
    ASSERT_FALSE(main.model().monthScrollDate()) << "a hidden grid reports no month";
    window->center.post(AppCommandNames::navigateNext);
    // Checked straight after the post, so the step must be carried out before post returns.
    // Comparing the start of the day leaves the noon hour out of it.
    EXPECT_EQ(calendar.startOfDay(main.model().selectedDate()), may);
    // The clock runs on while the window is still hidden, so the grid must find May on being shown
    // without counting on scroll time after that.
    window->clock->advance(std::chrono::milliseconds(600));
    main.show();
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(month->grid()->headerMonth(), may);
    EXPECT_EQ(month->grid()->topWeek(), month->grid()->weeks().week(may));
    EXPECT_EQ(main.model().monthScrollDate(), may);
    EXPECT_EQ(main.dateHeader()->monthLabel()->text(),
              MainWindowDateHeader::monthTitle(may, QString(), calendar.timeZone()));
}

// A click on a cell's "+N more" line opens the day's whole list, and a click
// on a row of it opens that event's card in place of the list.
TEST_F(MonthEndToEnd, TheMoreLineOpensTheDaysWholeListAndEachRowOpensItsEvent) {
    ASSERT_NE(month, nullptr);
    MonthWeekRowView* row = nullptr;
    QRectF more;
    int column = -1;
    for (MonthWeekRowView* candidate : month->grid()->rows()) {
        // A row can be visible as a widget and still lie wholly above the viewport, with a
        // negative bottom edge; a click there would not stand for one a user can make.
        if (!candidate->isVisible() || candidate->geometry().bottom() < 0) continue;
        for (const GridElement& element : candidate->scene().elements)
            if (element.kind == GridElementKind::moreLabel && !row) {
                row = candidate;
                more = element.frame;
                // The column comes from the row's own hit test at the middle of the label, the
                // point clicked below, so the day expected and the day clicked agree.
                column = candidate->target(element.frame.center())->column;
            }
    }
    ASSERT_NE(row, nullptr) << "no demo day has more events than its cell shows";
    // A copy, so the expected list stays as it was at the click even if the row is given new data
    // while events settle.
    const MonthDayRefs day = row->refs()[column];
    QTest::mouseClick(row, Qt::LeftButton, {}, more.center().toPoint());
    ASSERT_TRUE(test::settleEvents());

    GridPopoverPresenter& presenter = month->controller().presenter();
    PopoverHost* popover = presenter.popover();
    ASSERT_NE(popover, nullptr) << "the more line opened nothing";
    EXPECT_TRUE(popover->isVisible());
    auto* list = popover->findChild<MonthMoreList*>();
    ASSERT_NE(list, nullptr);
    // Every event and task of the day, not only those the cell left out.
    const auto rows = list->findChildren<QWidget*>(QStringLiteral("monthMoreEventRow"));
    ASSERT_EQ(rows.size(), qsizetype(day.events.size()));

    // A row of a plain event (no focus task) opens the event's card.
    qsizetype plain = -1;
    // The index counts within the day's events and is used again below to pick both the widget and
    // the expected id. It stays -1 when each event has a focus task, and the assertion then stops
    // the test.
    for (qsizetype i = 0; i < qsizetype(day.events.size()) && plain < 0; ++i)
        if (!day.focusTasks.count(day.events[std::size_t(i)].id)) plain = i;
    ASSERT_GE(plain, 0);
    // The rows in the order they are shown, the day's events first.
    QList<QWidget*> ordered = rows;
    // findChildren follows the object tree, not the screen, so the rows are sorted from top to
    // bottom to line up with the day's events. y() is relative to the parent, so this counts on
    // the rows sharing one.
    std::sort(ordered.begin(), ordered.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    QWidget* eventRow = ordered.at(plain);
    QTest::mouseClick(eventRow, Qt::LeftButton, {}, eventRow->rect().center());
    ASSERT_TRUE(test::settleEvents());
    ASSERT_TRUE(presenter.presented());
    EXPECT_EQ(*presenter.presented(),
              GridPopoverPresenter::Presented::event(day.events[std::size_t(plain)].id));
    // Asked for again instead of using the earlier pointer, because the list's popover may be gone
    // once the card has taken its place.
    ASSERT_NE(presenter.popover(), nullptr);
    EXPECT_TRUE(presenter.popover()->isVisible());
    EXPECT_EQ(presenter.popover()->findChild<MonthMoreList*>(), nullptr) << "the card replaces the list";
    presenter.closeSilently();
}

// An event clicked in month mode is the one the main menu's event commands
// know of and act on; leaving month mode takes it off the menu.
TEST_F(MonthEndToEnd, TheMainMenuKnowsTheMonthsSelectedEventAndItsCommandsActOnIt) {
    ASSERT_NE(month, nullptr);
    const QString source = QStringLiteral("month");
    // This state is shared by the whole process and keyed by source, so the first check also
    // proves that no earlier test left a month selection behind.
    CalendarSelectionMenuState& menu = CalendarSelectionMenuState::shared();
    EXPECT_FALSE(menu.state(source));
    const auto [row, id] = plainEvent();
    ASSERT_NE(row, nullptr);
    // The init captures copy the row and id, as structured bindings could not be captured directly
    // before C++20. An assertion failing in here leaves only the lambda, so callers check the
    // outcome themselves.
    const auto select = [&, row = row, id = id] {
        const QPointF point = row->rect(*row->target(id))->center();
        // The buttons are those held after each event: left for the press, none for the release.
        // Without a move in between this is a click, not a drag.
        for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                            std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
            QMouseEvent event(type, point, row->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(row, &event);
        }
        ASSERT_TRUE(test::settleEvents());
    };
    select();
    ASSERT_EQ(month->selectedEventID(), id);
    ASSERT_TRUE(menu.state(source));
    EXPECT_TRUE(menu.state(source)->canDelete);
    EXPECT_EQ(menu.frontState(), menu.state(source));

    EventActionHandler& actions = window->window->model().actions();
    const auto handler = actions.deleteEvent();
    std::vector<QString> deleted;
    // Records the id and deletes nothing, so the event stays in the store and can be selected
    // again further down. The real handler returns right after the post, which works because the
    // command runs before post comes back.
    actions.setDeleteEvent([&](Event& event) { deleted.push_back(event.id()); });
    window->center.post(AppCommandNames::deleteSelectedEvent);
    actions.setDeleteEvent(handler);
    EXPECT_EQ(deleted, std::vector<QString>{id});
    EXPECT_FALSE(month->selectedEventID());
    EXPECT_FALSE(menu.state(source)) << "a deleted selection leaves the menu";

    select();
    ASSERT_TRUE(menu.state(source));
    // The event is selected again first, so the state disappearing can only come from leaving
    // month mode.
    window->window->model().setViewMode(CalendarViewMode::week);
    ASSERT_TRUE(test::settleEvents());
    EXPECT_FALSE(menu.state(source));
}

// A month row in front of the window's real event actions: real store,
// real repository, the fake Google.
class MonthMoveEndToEnd : public EventActionsTest {
protected:
    // The base fixture goes first because the wiring is built on its actions, moves and deletes.
    // The row is filled last, when the controller knows it and the event exists.
    void SetUp() override {
        EventActionsTest::SetUp();
        wiring = std::make_unique<EventActionWiring>(*actions, *moves, *deletes);
        wiring->installEventActions(shared);
        event =
            addEvent(QStringLiteral("g1"), Shape::plain, at("2027-04-06T08:00:00Z"), QStringLiteral("Plan"));
        controller = std::make_unique<MonthGridController>(MonthGridController::Dependencies{
            .clock = clock, .popovers = &registry, .defaults = m_defaults, .center = &center});
        row.resize(700, 150);
        row.show();
        row.setController(controller.get());
        controller->addRow(&row);
        row.setDragStarter([this](QMimeData* data, const QImage&, QPoint) {
            carried = data->text();
            delete data;
        });
        fill();
    }
    // Taken down in reverse: the controller and the wiring go before the base fixture drops the
    // objects they were built on.
    void TearDown() override {
        controller.reset();
        wiring.reset();
        event.reset();
        EventActionsTest::TearDown();
    }
    // Does by hand what the window would do: builds render data from the event as it is now, turns
    // it into seven day cells and hands them to the row. Nothing refreshes the row by itself, so
    // call this again after the event changes.
    void fill() {
        const GregorianCalendar calendar = GregorianCalendar::current();
        const MonthWeekIndex weeks(calendar, 2);
        const int week = weeks.week(at("2027-04-06T08:00:00Z"));
        const auto days = weeks.days(week);
        const std::vector<std::shared_ptr<Calendar>> all{primary};
        MonthCellBuilder::Sources sources;
        CalendarRenderData::BuildOptions options;
        // Runs from the start of the first day to 24 hours after the start of the last, which
        // covers all seven: for this event, April 5th up to the start of April 12th.
        options.window = {days[0], days[6].addingSeconds(86400)};
        // The calendar is listed under both of its ids, so the event is kept whichever one the
        // filter compares.
        options.visibleCalendarIDs = {primary->id(), primary->googleID()};
        options.calendar = calendar;
        sources.data = std::make_shared<const CalendarRenderData>(
            CalendarRenderData::build({CalendarRenderEvent(*event)}, options));
        sources.calendarColors = MonthCellBuilder::colorMap(all);
        sources.calendarsByGoogleID = MonthCellBuilder::calendarMap(all);
        MonthCellBuilder::CellContext context;
        // The size must match the row's resize in SetUp. 700 pixels over seven days make 100 per
        // column, which the fixed drop points in the test rely on.
        GridMonthWeekInputs inputs{{}, 700, 150, 5};
        QList<MonthDayRefs> refs;
        for (int column = 0; column < 7; ++column) {
            auto [cell, day] = MonthCellBuilder::makeDay(days[static_cast<std::size_t>(column)], column, true,
                                                         context, sources, calendar);
            inputs.days.append(cell);
            refs.append(day);
        }
        MonthGridContext grid;
        grid.actions = &model->actions();
        grid.modelContext = mainContext.get();
        grid.calendars = all;
        controller->setContext(grid);
        const auto pair = controller->gridStyle(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, 1);
        row.setRefs(refs);
        row.updateRow(inputs, pair.style, pair.painter);
    }
    // Reads through a new context on the same container, so only saved times show up; a move left
    // unsaved in the main context would not pass. A missing event gives two default dates.
    std::pair<Date, Date> storedTimes() {
        ModelContext reader(m_container);
        const auto found = reader.fetch<Event>(FetchDescriptor{Predicate::field("id") == event->id()});
        return found.empty() ? std::pair<Date, Date>{}
                             : std::pair(found.front()->startDate(), found.front()->endDate());
    }

    std::unique_ptr<EventActionWiring> wiring;
    std::shared_ptr<Event> event;
    PopoverRegistry registry;
    std::unique_ptr<MonthGridController> controller;
    MonthWeekRowView row;
    QString carried;
};

TEST_F(MonthMoveEndToEnd, AnEventDraggedTwoDaysOnIsStoredThereAndUndoes) {
    const Date start = at("2027-04-06T08:00:00Z");
    const QRectF frame = *row.rect(*row.target(event->id()));
    // Here the pointer moves 8 pixels straight down, within the event's own day, so the drag
    // itself says nothing about the target; that comes from the drop point alone.
    for (const auto& [type, point, buttons] :
         {std::tuple{QEvent::MouseButtonPress, frame.center(), Qt::LeftButton},
          std::tuple{QEvent::MouseMove, frame.center() + QPointF(0, 8), Qt::LeftButton}}) {
        QMouseEvent press(type, point, row.mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&row, &press);
    }
    ASSERT_EQ(carried, event->id());
    QMimeData data;
    data.setText(carried);
    // x = 350 lies in column 3 of the 100-pixel columns. The event is in column 1, Tuesday April
    // 6th, so the drop means Thursday April 8th.
    QDragEnterEvent enter(QPoint(350, 100), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &enter);
    QDropEvent drop(QPointF(350, 100), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &drop);

    EXPECT_EQ(pendingKind(), Kind::none);
    // Two days on, from 08:00 to 09:00 UTC with the one-hour length kept. This is read before
    // settle(), so the save must be done by the time the drop returns.
    EXPECT_EQ(storedTimes(),
              std::pair(start.addingSeconds(2 * 86400), start.addingSeconds(2 * 86400 + 3600)));
    settle();
    ASSERT_TRUE(shared->undoManager().canUndo());
    shared->undoManager().undo();
    EXPECT_EQ(storedTimes(), std::pair(start, start.addingSeconds(3600)));

    // A drop back on its own day asks nothing and writes nothing.
    fill();
    QDropEvent again(QPointF(150, 100), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The pointer comes in over Thursday and then goes to x = 150, column 1, the event's own day,
    // so a target remembered from the first position would show up as a move.
    QApplication::sendEvent(&row, &enter);
    QDragEnterEvent back(QPoint(150, 100), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &back);
    QApplication::sendEvent(&row, &again);
    EXPECT_EQ(pendingKind(), Kind::none);
    // No changes waiting in the context and unchanged stored times together show that the drop
    // neither saved anything nor left an edit behind.
    EXPECT_FALSE(mainContext->hasChanges());
    EXPECT_EQ(storedTimes(), std::pair(start, start.addingSeconds(3600)));
}

}  // namespace
}  // namespace orvu::test
