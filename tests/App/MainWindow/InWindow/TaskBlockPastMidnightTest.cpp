// A placed task dragged across a midnight in the timed grid, on the days the
// clock changes: through the real grid view, its routes, the task actions
// and a real store file.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>

#include "App/Grids/StripFixtures.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/SyncStoreTest.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"
#include "orvu_Calendar/MainWindow/TimedGridActionRoutes.h"

namespace orvu {
namespace {

const QString kAccount = QStringLiteral("ada@example.com");
const QString kList = QStringLiteral("L1");
// Layout numbers shared by showGrid and drag, so a time turns into a distance by plain
// multiplication: 4.5 hours is 4.5 * 40 = 180 down, and one day is 100 to the right.
constexpr double kHour = 40;
constexpr double kGutter = 56;
constexpr double kColumn = 100;

// The text must be a valid ISO 8601 instant, because the parsed optional is dereferenced directly.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// The helpers depend on an order: set m_calendar to the zone under test, then addTask, then
// showGrid, and only then blockFrame and drag. Results are read back with chip and stored.
class TaskBlockPastMidnight : public test::SyncStoreTest {
protected:
    TaskBlockPastMidnight() : SyncStoreTest("task-blocks.store") {}

    void TearDown() override {
        // Undo entries go first, while the actions object and the store context they were
        // registered with still exist. The zone override is static, so leaving it set would carry
        // the last case's zone into later tests.
        m_undo.removeAllActions();
        m_view.reset();
        m_actions.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
        SyncStoreTest::TearDown();
    }

    // The task `id` due on `dueDay` (Google's midnight UTC of it), placed at
    // `start` for 30 minutes.
    void addTask(const QString& id, Date dueDay, Date start) {
        auto task = std::make_shared<TaskItem>(
            id, kList, kAccount, QStringLiteral("Draft slides"), std::nullopt, QStringLiteral("needsAction"),
            dueDay, std::nullopt, false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        context().insert(task);
        context().save();
        TaskScheduleStore::setSchedule(*task, start, 30, context(), m_clock->now());
    }
    // Looks the task up again on each call, so a check made after a drag does not lean on a
    // pointer taken before it.
    std::shared_ptr<TaskItem> stored(const QString& id) {
        return TaskChipActions::fetchTaskItem(TaskItem::makeID(id, kList, kAccount), context());
    }
    // The task must already be in the store. Placement is worked out with m_calendar, so the
    // calendar has to match the case's zone before this is called.
    TaskChip chip(const QString& id) { return TaskChip::make(*stored(id), context(), m_calendar); }

    // The grid of `days` in `calendar`, showing the task's block where the
    // store places it; its moves go where the week page sends them.
    void showGrid(const QString& id, const QList<Date>& days) {
        m_actions = std::make_unique<TaskChipActions>(TaskChipActions::Dependencies{
            .clock = m_clock, .notificationCenter = &m_center, .defaults = m_defaults});
        m_view = std::make_unique<WeekTimedGridView>();
        m_view->setCalendar(m_calendar);
        // The width leaves exactly kColumn per day after the gutter: three days give 56 + 300 =
        // 356, and 24 hours give a height of 960.
        m_view->resize(static_cast<int>(kGutter + days.size() * kColumn), static_cast<int>(24 * kHour));
        m_view->setClock(m_clock);
        TimedGridActionRoutes routes;
        routes.view = m_view.get();
        // The chip is rebuilt from the store at the moment of the drop, so the change is computed
        // from the current placement. When moveTaskChip returns no change, nothing is written and
        // no undo step is registered.
        routes.moveTask = [this](const QString& taskID, Date start, std::optional<Date> day) {
            const auto task = TaskChipActions::fetchTaskItem(taskID, context());
            if (!task) return;
            const TaskChip shown = TaskChip::make(*task, context(), m_calendar);
            if (const auto change = DayWeekPageHost::moveTaskChip(shown.placement, start, day))
                m_actions->move(shown, change->next, change->previous, context(), &m_undo, m_calendar);
        };
        m_gridActions = routes.actions();

        const TaskChip placed = chip(id);
        WeekTimedGridData data;
        for (const Date day : days) {
            // The block goes only into the column of the day its start falls on in m_calendar. If
            // that day is not among `days`, no column gets it and blockFrame finds nothing.
            GridTimedDay column{day, {}, {}, {}, {}, {}};
            if (placed.placement && m_calendar.isDateInSameDay(placed.placement->start, day))
                column.tasks.append(GridTaskInput{placed.id, placed.title, false, QColor(60, 80, 180),
                                                  placed.placement->start, placed.placement->end});
            data.inputs.days.append(column);
        }
        data.inputs.gutterWidth = kGutter;
        data.inputs.hourHeight = kHour;
        data.inputs.now = m_clock->now();
        data.inputs.selectedDate = days.front();
        m_view->hostUpdate(m_gridActions, test::stripStyle(), std::move(data));
    }
    // Reads the frame from the laid-out scene, so the drag begins where the view really put the
    // block. Elements with the same id that are not interactive are passed over.
    std::optional<QRectF> blockFrame(const QString& id) const {
        for (const GridElement& element : m_view->scene().elements)
            if (element.id == GridTaskInput::selectionID(TaskItem::makeID(id, kList, kAccount)) &&
                element.isInteractive)
                return element.frame;
        return std::nullopt;
    }
    // Events are sent straight to the view, so `to` may lie outside it: a block at 23:00 dragged
    // 180 down ends below the 960 high grid, which is how a drop passes midnight.
    void drag(QPointF from, QPointF to) {
        const auto send = [&](QEvent::Type type, QPointF point, Qt::MouseButton button,
                              Qt::MouseButtons buttons) {
            QMouseEvent event(type, point, m_view->mapToGlobal(point), button, buttons, Qt::NoModifier);
            // m_time is a fixture member, so timestamps keep rising from one drag to the next and
            // no two events share a time.
            event.setTimestamp(m_time += 5000);
            QCoreApplication::sendEvent(m_view.get(), &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    GregorianCalendar m_calendar = GregorianCalendar::current();
    // Fixed before the earliest case, so each block under test starts later than the grid's `now`.
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(at("2026-03-01T08:00:00Z"));
    NotificationCenter m_center;
    UndoManager m_undo;
    std::unique_ptr<TaskChipActions> m_actions;
    std::unique_ptr<WeekTimedGridView> m_view;
    WeekTimedGridActions m_gridActions;
    quint64 m_time = 100000;
};

// The block lands on the row and the day it is dropped on: the due day is
// the day of the new start, whatever the clock does in between, and undo
// puts both back.
TEST_F(TaskBlockPastMidnight, ABlockDroppedPastMidnightTakesTheDayOfItsNewStartOnEveryClockChangeDay) {
    struct Case {
        const char* name;
        const char* zone;
        const char* firstColumn;  // local noon of the first of three columns
        const char* due;          // the task's due date as Google keeps it
        const char* start;        // where the block stands
        int columns;              // columns dragged to the right
        // Counted in grid rows, not elapsed time; the two differ when the clock changes in
        // between.
        double hours;             // hours dragged down (negative: up)
        const char* newStart;
        const char* newDue;
    };
    // Warsaw skips 02:00 to 03:00 on 29 March, so 23:00 plus 4.5 rows is 03:30, or 01:30Z, only
    // 3.5 real hours after 22:00Z. In autumn an hour repeats, so 4 rows span 5 real hours, 21:00Z
    // to 02:00Z. Santiago skips midnight itself: Sunday begins at 01:00, and 2.5 rows from 23:00
    // to 01:30 are 1.5 real hours.
    const Case cases[] = {
        {"Warsaw spring, Saturday 23:00 down to Sunday 03:30", "Europe/Warsaw", "2026-03-27T11:00:00Z",
         "2026-03-28T00:00:00Z", "2026-03-28T22:00:00Z", 0, 4.5, "2026-03-29T01:30:00Z",
         "2026-03-29T00:00:00Z"},
        {"Warsaw spring, Friday 23:00 onto Saturday, past its midnight", "Europe/Warsaw",
         "2026-03-27T11:00:00Z", "2026-03-27T00:00:00Z", "2026-03-27T22:00:00Z", 1, 4.5,
         "2026-03-29T01:30:00Z", "2026-03-29T00:00:00Z"},
        {"Warsaw autumn, Saturday 23:00 down to Sunday 03:00", "Europe/Warsaw", "2026-10-23T10:00:00Z",
         "2026-10-24T00:00:00Z", "2026-10-24T21:00:00Z", 0, 4, "2026-10-25T02:00:00Z",
         "2026-10-25T00:00:00Z"},
        {"Santiago, Saturday 23:00 down to Sunday 01:30", "America/Santiago", "2026-09-04T16:00:00Z",
         "2026-09-05T00:00:00Z", "2026-09-06T03:00:00Z", 0, 2.5, "2026-09-06T04:30:00Z",
         "2026-09-06T00:00:00Z"},
        {"Santiago, Sunday 01:30 up to Saturday 23:00", "America/Santiago", "2026-09-04T16:00:00Z",
         "2026-09-06T00:00:00Z", "2026-09-06T04:30:00Z", 0, -2.5, "2026-09-06T03:00:00Z",
         "2026-09-05T00:00:00Z"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimeZone zone = *TimeZone::named(QString::fromLatin1(c.zone));
        // The process-wide zone and m_calendar must agree, and both must be set before the task is
        // added or a chip is made.
        TimeZone::setCurrentForTesting(zone);
        m_calendar = GregorianCalendar(zone);
        // All cases share one store, so each gets its own task id, t0 to t4.
        const QString id = QStringLiteral("t%1").arg(index++);
        addTask(id, at(c.due), at(c.start));
        const TaskChip before = chip(id);
        ASSERT_TRUE(before.placement);
        ASSERT_EQ(before.placement->start, at(c.start));
        QList<Date> days;
        // Days are added to a local noon, which exists on each of these dates, and then cut back
        // to the start of the day. For Santiago's 6 September that start is 01:00, since there is
        // no midnight.
        for (int day = 0; day < 3; ++day)
            days.append(
                m_calendar.startOfDay(*m_calendar.adding(CalendarComponent::Day, day, at(c.firstColumn))));
        showGrid(id, days);

        const std::optional<QRectF> frame = blockFrame(id);
        ASSERT_TRUE(frame);
        drag(frame->center(), frame->center() + QPointF(c.columns * kColumn, c.hours * kHour));

        const TaskChip after = chip(id);
        ASSERT_TRUE(after.placement);
        EXPECT_EQ(after.placement->start, at(c.newStart));
        EXPECT_EQ(after.placement->end, at(c.newStart).addingSeconds(30 * 60));
        // The due date is a calendar day written as midnight UTC, not a local instant:
        // 2026-09-05T00:00:00Z is still Friday evening in Santiago, yet it means Saturday.
        EXPECT_EQ(stored(id)->due(), at(c.newDue));

        ASSERT_TRUE(m_undo.canUndo());
        // A single undo has to bring back both the start and the due day, so the move must be
        // registered as one step.
        m_undo.undo();
        EXPECT_EQ(chip(id).placement->start, at(c.start));
        EXPECT_EQ(stored(id)->due(), at(c.due));
        // The history is emptied before the next showGrid replaces the m_actions that made these
        // entries, and so that the next canUndo check reflects its own drag.
        m_undo.removeAllActions();
    }
}

}  // namespace
}  // namespace orvu
