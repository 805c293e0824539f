// An all-day pill dragged sideways in the running week page, in front of the
// window's real event actions: real store, real repository, the fake Google.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include "App/MainWindow/EventActionsFixture.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/MainWindow/EventActionWiring.h"
#include "orvu_Calendar/MainWindow/WeekView.h"

namespace orvu::test {
namespace {

// Tuesday 15 December 2026 in Warsaw, a day-long event.
class AllDayMoveEndToEnd : public EventActionsTest {
protected:
    // The base SetUp comes first because it makes the store, clock, actions and model that the
    // next lines use. The wiring then installs the real event actions on the shared object, so a
    // drag in the page ends in a store write and not in a recording stub.
    void SetUp() override {
        EventActionsTest::SetUp();
        clock->setNow(at("2026-12-15T09:00:00Z"));
        wiring = std::make_unique<EventActionWiring>(*actions, *moves, *deletes);
        wiring->installEventActions(shared);
        // Noon UTC is 13:00 in Warsaw, so the start of that day is midnight local time, 23:00 UTC
        // on the 14th. The end is found by adding a calendar day and is exclusive: midnight of the
        // 16th.
        start = calendar.startOfDay(at("2026-12-15T12:00:00Z"));
        end = *calendar.adding(CalendarComponent::Day, 1, start);
        // The trip exists twice under matching ids, here in the fake Google and below in the local
        // store, so a move that is sent on has a remote event to change.
        calendars.putEvent("primary", {{"id", "trip"},
                                       {"summary", "Trip"},
                                       {"eventType", "default"},
                                       {"start", {{"date", "2026-12-15"}}},
                                       {"end", {{"date", "2026-12-16"}}}});
        Event::Init init;
        init.id = Event::compoundID("primary", "trip");
        init.googleEventID = "trip";
        init.calendarID = "primary";
        init.title = "Trip";
        init.startDate = start;
        init.endDate = end;
        init.isAllDay = true;
        init.eventType = "default";
        init.lastModified = clock->now();
        event = std::make_shared<Event>(init);
        event->setCalendar(primary);
        mainContext->insert(event);
        mainContext->save();

        m_defaults->set(QStringLiteral("weekStartDay"), 2);
        m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
        WeekView::Environment environment;
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.notifications = &center;
        environment.actions = &model->actions();
        environment.modelContext = mainContext;
        window.resize(1200, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new WeekView(environment, calendar, start, &window);
        layout->addWidget(page);
        DayWeekPageContent content;
        content.calendars = {primary};
        content.accountEmails = {QStringLiteral("a@x")};
        content.revision = 1;
        page->setContent(content);
        refresh();
        window.show();
        // The layout gives the page its real size once the window is shown and its events are
        // processed. The tests read pill frames and column widths, so that must be done before
        // they start.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The page is a child of the window, which is a fixture member and outlives TearDown.
        // Deleting it here takes it off the window and ends its use of the clock, store and
        // actions before the base class tears those down.
        delete page;
        wiring.reset();
        event.reset();
        EventActionsTest::TearDown();
    }

    // The page's data read again from the store, as the window does after a change.
    void refresh() {
        // Seven days back and fourteen ahead give 8 to 29 December, wide enough that the trip
        // stays in the data after moving a day.
        const Date from = *calendar.adding(CalendarComponent::Day, -7, start);
        const Date to = *calendar.adding(CalendarComponent::Day, 14, start);
        std::vector<CalendarRenderEvent> snapshots;
        for (const auto& stored : mainContext->fetch<Event>()) snapshots.emplace_back(*stored);
        CalendarRenderData::BuildOptions options;
        options.window = {from, to};
        // Both the calendar's own id and its Google id are listed, because the event above names
        // its calendar by the Google id.
        options.visibleCalendarIDs << primary->id() << primary->googleID();
        options.timeMode = TimeDisplayMode::twentyFourHour;
        options.accounts = {QStringLiteral("a@x")};
        options.calendar = calendar;
        page->setRenderData(std::make_shared<const CalendarRenderData>(
            CalendarRenderData::build(std::move(snapshots), options)));
    }
    // Gives an empty rectangle when the row draws no element for the event, so a caller can tell a
    // missing pill from a placed one.
    QRectF pillFrame() const {
        const auto pill = page->allDayRow()->scene().element(event->id());
        return pill ? pill->frame : QRectF();
    }
    // Plays a whole drag straight into the row: press, a move to the halfway point, a move to the
    // target, release. Positions are in the row's own coordinates.
    void drag(QPointF from, QPointF to) {
        WeekAllDayView* row = page->allDayRow();
        auto send = [&](QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons bs) {
            QMouseEvent e(type, p, row->mapToGlobal(p), b, bs, Qt::NoModifier);
            // The counter is a field, so time keeps rising across drags: the first press has
            // 105000, its release 120000, and a second drag starts at 125000.
            e.setTimestamp(time += 5000);
            QCoreApplication::sendEvent(row, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // Reads through a new context on the same container, so the result is what was saved and not
    // what the main context holds in memory. A missing event gives two default dates.
    std::pair<Date, Date> storedTimes() {
        ModelContext reader(m_container);
        const auto found = reader.fetch<Event>(FetchDescriptor{Predicate::field("id") == event->id()});
        if (found.empty()) return {};
        return {found.front()->startDate(), found.front()->endDate()};
    }

    GregorianCalendar calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB")};
    std::unique_ptr<EventActionWiring> wiring;
    std::shared_ptr<Event> event;
    Date start;
    Date end;
    QWidget window;
    WeekView* page = nullptr;
    quint64 time = 100000;
};

TEST_F(AllDayMoveEndToEnd, APillDraggedOneColumnRightMovesTheEventADayAndUndoPutsItBack) {
    const QRectF before = pillFrame();
    ASSERT_FALSE(before.isEmpty());
    const double column = page->allDayRow()->builtInputs()->columnWidth();
    // From the middle of its column, 0.6 of a width ends about a tenth into the next one. The
    // event must still move by one whole day, not by a fraction.
    drag(before.center(), before.center() + QPointF(column * 0.6, 0));

    EXPECT_EQ(pendingKind(), Kind::none) << "nothing asked";
    const Date nextDay = *calendar.adding(CalendarComponent::Day, 1, start);
    EXPECT_EQ(calendar.startOfDay(event->startDate()), nextDay);
    EXPECT_EQ(storedTimes().first, event->startDate());
    // The length is kept along with the start: one day, 86400 seconds, as Warsaw has no clock
    // change in December.
    EXPECT_EQ(storedTimes().second.secondsSince(storedTimes().first), end.secondsSince(start));
    // The store is already written, but the page still has its old data, so the row keeps the
    // dropped pill in place until new data arrives.
    ASSERT_TRUE(page->allDayRow()->pendingDrop());

    refresh();
    EXPECT_FALSE(page->allDayRow()->pendingDrop()) << "the data shows it on its new day";
    EXPECT_NEAR(pillFrame().left(), before.left() + column, 1);

    settle();
    ASSERT_TRUE(shared->undoManager().canUndo());
    shared->undoManager().undo();
    settle();
    EXPECT_EQ(event->startDate(), start);
    EXPECT_EQ(storedTimes(), std::pair(start, end));
    refresh();
    EXPECT_NEAR(pillFrame().left(), before.left(), 1);
}

TEST_F(AllDayMoveEndToEnd, APillDroppedOnItsOwnDayOrOnAReadOnlyCalendarWritesNothing) {
    const QRectF before = pillFrame();
    // Seven columns in a 1200 pixel window are at most about 171 wide, so 4 and 20 pixels from the
    // centre both stay on the pill's own day.
    drag(before.center(), before.center() + QPointF(4, 0));
    drag(before.center(), before.center() + QPointF(20, 0));
    EXPECT_EQ(event->startDate(), start);
    // Neither an unsaved change nor an undo step may be left behind, which a write of the same
    // dates could leave.
    EXPECT_FALSE(mainContext->hasChanges());
    EXPECT_FALSE(shared->undoManager().canUndo());

    // The page works from snapshots, so the new role is saved and the data read again before the
    // next drag. The pill has not moved, so the old frame still serves as the starting point.
    primary->setAccessRole(QStringLiteral("reader"));
    mainContext->save();
    refresh();
    const double column = page->allDayRow()->builtInputs()->columnWidth();
    drag(before.center(), before.center() + QPointF(column, 0));
    EXPECT_EQ(event->startDate(), start);
    EXPECT_EQ(storedTimes(), std::pair(start, end));
    EXPECT_FALSE(page->allDayRow()->pendingDrop()) << "a pill that may not move never leaves";
}

}  // namespace
}  // namespace orvu::test
