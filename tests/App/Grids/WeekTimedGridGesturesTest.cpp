/*
 * Drives the timed week grid with synthetic mouse, drag and drop events and checks which action
 * each one calls. A press becomes a click, a move, a resize, a new event or a focus selection,
 * depending on where it starts and how far it travels. While dragging, a preview lives in an
 * overlay, and after a move or resize a pending drop can hold the tile at its new place until the
 * data agrees or a timer runs out. Two times are kept apart: event timestamps decide click counts,
 * while a ManualClock decides timers and the current minute.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "StripFixtures.h"
#include "orvu_Calendar/Grids/GridClickCounter.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"

namespace orvu {
namespace {

using test::presentation;
using test::stripDay;
using test::stripStyle;

// One hour is 40 points, so a quarter hour is 10 points and the distances in the tests can be read
// as times.
constexpr double kHour = 40;     // points per hour
constexpr double kGutter = 56;
constexpr double kColumn = 100;  // three columns right of the gutter

// "d<day> HH:MM" of an instant, days counted from the first column.
QString when(Date date) {
    const GregorianCalendar calendar = GregorianCalendar::current();
    // Measured from the start of the date's own day, so the midnight that ends the first day
    // prints as "d1 00:00" and not as "d0 24:00".
    const int day = calendar.dayDifference(stripDay(0), calendar.startOfDay(date));
    return QStringLiteral("d%1 %2:%3")
        .arg(day)
        .arg(calendar.component(CalendarComponent::Hour, date), 2, 10, QChar('0'))
        .arg(calendar.component(CalendarComponent::Minute, date), 2, 10, QChar('0'));
}

// Hours may be fractions and may reach 24: at(0, 23.5) is half past eleven at night, and at(0, 24)
// is the midnight that ends the day.
Date at(int day, double hours) {
    return stripDay(day).addingSeconds(hours * 3600);
}

GridEventInput event(const QString& id, int day, double startHour, double endHour) {
    return GridEventInput{presentation(id, id, at(day, startHour), at(day, endHour)), QColor(30, 100, 200),
                          id, std::nullopt};
}

// The scene gives this block the id "task:" followed by the id passed here, so "t" is looked up as
// "task:t" in the tests.
GridTaskInput task(const QString& id, int day, double startHour, double endHour) {
    return GridTaskInput{id, id, false, QColor(60, 80, 180), at(day, startHour), at(day, endHour)};
}

// Three days; "left" 9:00 to 12:00 on the first, editable; "late" 23:30 to
// 00:00 on the first, editable; "fixed" 9:00 to 12:00 on the third, read-only;
// the task block "t" 20:00 to 23:00 on the second.
WeekTimedGridData threeDays() {
    WeekTimedGridData data;
    // The three empty days must exist before the lines below fill them by index.
    for (int i = 0; i < 3; ++i) data.inputs.days.append(GridTimedDay{stripDay(i), {}, {}, {}, {}, {}});
    data.inputs.days[0].events = {event("left", 0, 9, 12), event("late", 0, 23.5, 24)};
    data.inputs.days[2].events = {event("fixed", 2, 9, 12)};
    data.inputs.days[1].tasks = {task("t", 1, 20, 23)};
    data.inputs.gutterWidth = kGutter;
    data.inputs.hourHeight = kHour;
    data.inputs.now = at(1, 15);
    data.inputs.selectedDate = stripDay(1);
    // Lists events only. The task block is missing here and can still be moved and resized, while
    // "fixed" is missing and cannot.
    data.editableEventIDs = {"left", "late"};
    return data;
}

// Every callback writes one line.
struct Recorder {
    QStringList lines;
    // Kept apart from the lines because a drag reports its ranges repeatedly; the tests look at
    // the last report.
    QList<QList<GridGeometry::DateRange>> focusRanges;

    // The callbacks hold a pointer to this recorder, so it has to outlive the view they are given
    // to.
    WeekTimedGridActions actions() {
        WeekTimedGridActions a;
        // A local helper, which the resize callbacks capture by value because they run long after
        // this function has returned.
        auto edge = [](GridGeometry::ResizeEdge e) { return e == GridGeometry::ResizeEdge::top ? "top" : "bottom"; };
        a.open = [this](const GridElement& tile, int count) { lines << QStringLiteral("open %1 %2").arg(tile.id).arg(count); };
        a.tick = [this](const GridElement& tile) { lines << QStringLiteral("tick ") + tile.id; };
        a.clickEmptySlot = [this](Date day, int hour) { lines << QStringLiteral("click %1 %2").arg(when(day)).arg(hour); };
        a.createInSlot = [this](Date day, int hour, Date start) {
            lines << QStringLiteral("createInSlot %1 %2 %3").arg(when(day)).arg(hour).arg(when(start));
        };
        // The day argument is ignored here, since the printed start and end already carry their
        // own days.
        a.dragCreate = [this](Date, const GridGeometry::DateRange& r) {
            lines << QStringLiteral("create %1 - %2").arg(when(r.start), when(r.end));
        };
        a.moveEvent = [this](const QString& id, const GridDragTarget& t) {
            lines << QStringLiteral("move %1 %2 - %3").arg(id, when(t.startDate), when(t.endDate));
        };
        a.moveTask = [this](const QString& id, const GridDragTarget& t) {
            lines << QStringLiteral("moveTask %1 %2 - %3").arg(id, when(t.startDate), when(t.endDate));
        };
        // Records the vertical travel exactly as the view passes it, which lets a test see whether
        // it was snapped or limited.
        a.resizeEvent = [this, edge](const QString& id, GridGeometry::ResizeEdge e, double dy) {
            lines << QStringLiteral("resize %1 %2 %3").arg(id, edge(e)).arg(dy);
        };
        a.resizeTask = [this, edge](const QString& id, GridGeometry::ResizeEdge e, double dy) {
            lines << QStringLiteral("resizeTask %1 %2 %3").arg(id, edge(e)).arg(dy);
        };
        // Agrees with whatever the view proposes, so the recorder never blocks a focus selection
        // by itself.
        a.focusBegan = [](bool mayStart) { return mayStart; };
        a.focusRanges = [this](const QList<GridGeometry::DateRange>& ranges) { focusRanges << ranges; };
        a.focusEnded = [this] { lines << QStringLiteral("focusEnded"); };
        return a;
    }
};

// Real mouse events with timestamps we choose, so the click counter sees
// exactly the rhythm a case asks for.
class Pointer {
public:
    explicit Pointer(QWidget& widget) : m_widget(widget) {}

    void press(QPointF p) { send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    // Follows Qt's convention for a drag: a move event names no button of its own but reports the
    // left one as held down.
    void move(QPointF p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF p) { send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    // Press, one drag event at `to` (when it differs), release there.
    void drag(QPointF from, QPointF to) {
        press(from);
        if (to != from) move(to);
        release(to);
    }
    // Moves only the timestamps of later mouse events. It does not sleep, and it does not advance
    // the ManualClock, so pending drops do not age.
    void wait(quint64 milliseconds) { m_time += milliseconds; }

private:
    void send(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // A step of one millisecond per event keeps the timestamps rising without coming near a
        // double-click interval.
        m_time += 1;
        QMouseEvent event(type, p, m_widget.mapToGlobal(p), button, buttons, Qt::NoModifier);
        event.setTimestamp(m_time);
        QCoreApplication::sendEvent(&m_widget, &event);
    }
    QWidget& m_widget;
    quint64 m_time = 100000;
};

class TimedGridGestures : public ::testing::Test {
public:
    void SetUp() override {
        // This gives 356 by 960 points, so the whole day fits and a y position divided by 40 is
        // the hour.
        view.resize(static_cast<int>(kGutter + 3 * kColumn), static_cast<int>(24 * kHour));
        // Set before the first update, so that a timer the view starts later runs on the manual
        // clock.
        view.setClock(clock);
        update(threeDays());
    }
    // Passes the same style instance each time, so only a difference in the data can make the view
    // build again.
    void update(WeekTimedGridData data) { view.hostUpdate(recorder.actions(), style, std::move(data)); }

    // Finds an interactive element by id in the built scene, which does not move during a drag.
    GridElement tile(const QString& id) const {
        for (const GridElement& e : view.scene().elements)
            if (e.id == id && e.isInteractive) return e;
        // A function that returns a value cannot use the ASSERT macros, so the failure is recorded
        // and an empty element returned.
        ADD_FAILURE() << "no tile " << id.toStdString();
        return {};
    }
    // A point in a column at an hour.
    static QPointF slot(int column, double hours) { return QPointF(kGutter + column * kColumn + 40, hours * kHour); }

    // Starts at the same instant as inputs.now, so the clock and the data agree until a test moves
    // the clock.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(1, 15));
    std::shared_ptr<const GridStyle> style = stripStyle();
    // Declared before the view and so destroyed after it, which keeps the callbacks' pointer valid
    // for the view's whole life.
    Recorder recorder;
    WeekTimedGridView view;
    // Holds a reference to the view, so it has to be declared after it.
    Pointer pointer{view};
};

// What one press, drag and release does, by where it starts and how far it goes.
TEST_F(TimedGridGestures, EachPressIsAClickOrOneGestureByPlaceAndDistance) {
    struct Case {
        const char* name;
        // A function rather than a point, because a tile's frame is known only once the view has
        // been updated for the case.
        std::function<QPointF(TimedGridGestures&)> from;
        // The travel in points. It decides between click and gesture by place: over empty time a
        // drag needs 20, on a tile's body 5, and near its bottom edge 2 is enough.
        QPointF by;
        // An empty list means that neither a click nor a gesture was reported, as when a drag
        // snaps back to where it began.
        QStringList expected;
    };
    auto fixed = [](QPointF p) { return [p](TimedGridGestures&) { return p; }; };
    auto body = [](const char* id) {
        return [id](TimedGridGestures& t) { return t.tile(id).frame.center(); };
    };
    // A point in the middle of the tile's width, the given distance above its bottom edge, to aim
    // at the band that resizes.
    auto nearBottom = [](const char* id, double above) {
        return [id, above](TimedGridGestures& t) {
            const QRectF f = t.tile(id).frame;
            return QPointF(f.center().x(), f.bottom() - above);
        };
    };
    // Creating rounds both ends down to a quarter hour: 11:40 and 10:10 become 11:30 and 10:00,
    // while 10:05 and 10:12 both become 10:00 and leave nothing. Moving rounds the travel to the
    // nearest quarter: 5 points are 7.5 minutes and count as 15, while 7 minutes count as none.
    // Columns round the same way, so 0.4 stays and 0.5 goes on a day.
    const std::vector<Case> cases = {
        {"the gutter records nothing", fixed(QPointF(20, 10.5 * kHour)), {0, 100}, {}},
        {"a click in the gutter calls nothing", fixed(QPointF(20, 10.5 * kHour)), {0, 0}, {}},
        {"a click at 10.5 h", fixed(slot(1, 10.5)), {0, 0}, {"click d1 00:00 10"}},
        {"a click at 23.9 h", fixed(slot(1, 23.9)), {0, 0}, {"click d1 00:00 23"}},
        {"19 pt over empty time is a click", fixed(slot(1, 10.5)), {0, 19}, {"click d1 00:00 10"}},
        {"20 pt over empty time creates", fixed(slot(1, 10)), {0, 20}, {"create d1 10:00 - d1 10:30"}},
        {"11:40 up to 10:10 creates 10:00 to 11:30", fixed(slot(1, 11 + 40 / 60.0)),
         {0, -(1.5 * kHour)}, {"create d1 10:00 - d1 11:30"}},
        {"10:05 to 10:12, sideways, creates nothing", fixed(slot(1, 10 + 5 / 60.0)),
         {30, 7 / 60.0 * kHour}, {}},
        {"below the grid ends at midnight", fixed(slot(1, 23)), {0, 5 * kHour}, {"create d1 23:00 - d2 00:00"}},
        {"4 pt on a body opens", body("left"), {0, 4}, {"open left 1"}},
        {"5 pt on a body moves", body("left"), {0, 5}, {"move left d0 09:15 - d0 12:15"}},
        {"0.4 columns and 7 minutes call nothing", body("left"), {0.4 * kColumn, 7 / 60.0 * kHour}, {}},
        {"half a column lands a day later", body("left"), {0.5 * kColumn, 0}, {"move left d1 09:00 - d1 12:00"}},
        {"past the last day clamps", body("left"), {9 * kColumn, 0}, {"move left d2 09:00 - d2 12:00"}},
        {"23:30 plus an hour is 00:30 next day", body("late"), {0, kHour}, {"move late d1 00:30 - d1 01:00"}},
        {"a read-only tile calls nothing", body("fixed"), {0, 10}, {}},
        {"a read-only tile still opens on a click", body("fixed"), {0, 0}, {"open fixed 1"}},
        {"2 pt near the bottom resizes", nearBottom("left", 3), {0, 2}, {"resize left bottom 2"}},
        {"the top band resizes the start", [](TimedGridGestures& t) { return t.tile("left").frame.topLeft() + QPointF(20, 2); },
         {0, -kHour}, {"resize left top -40"}},
        {"a task block moves by its own call", body("task:t"), {0, kHour}, {"moveTask task:t d1 21:00 - d2 00:00"}},
        {"a task resize reports the unsnapped travel", nearBottom("task:t", 2), {0, 200}, {"resizeTask task:t bottom 200"}},
        {"the tick stays a click however far", [](TimedGridGestures& t) { return t.tile("task:t").frame.topLeft() + QPointF(10, 8); },
         {0, 100}, {"tick task:t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.lines.clear();
        // The row before may have left a pending drop. Its two seconds cannot pass here because
        // the manual clock stands still, so it is cleared by hand.
        update(threeDays());
        view.clearPendingDrop();
        // Must follow the update, as it may read a tile's frame from the scene.
        const QPointF from = c.from(*this);
        // Long enough after the last click that this press does not count as the second half of a
        // double click.
        pointer.wait(5000);
        pointer.drag(from, from + c.by);
        EXPECT_EQ(recorder.lines, c.expected);
        // Whatever the outcome, no preview may be left in the overlay once the button is up.
        EXPECT_TRUE(view.transientElements().isEmpty());
    }
}

TEST_F(TimedGridGestures, ADoubleClickCreatesInTheSlotAndTheMouseUpCountWins) {
    // Read from the platform, so the rhythm below fits whatever interval the machine uses.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    pointer.drag(slot(1, 10.5), slot(1, 10.5));
    pointer.drag(slot(1, 10.5), slot(1, 10.5));
    // The first click is reported at once and not held back for a possible second. The second
    // creates in the slot, which begins on the full hour, so 10.5 gives 10:00.
    EXPECT_EQ(recorder.lines, QStringList({"click d1 00:00 10", "createInSlot d1 00:00 10 d1 10:00"}));

    // A slow first release, a late second press (a count of 1) and a quick
    // second release (2): the tile opens with 2.
    recorder.lines.clear();
    pointer.wait(10 * interval);
    const QPointF p = tile("left").frame.center();
    pointer.press(p);
    // With an interval of 400 the waits are 300 and 133. The two presses are then about 435 apart,
    // too far for a double click, while the two releases are about 140 apart and count as one.
    pointer.wait(interval * 3 / 4);
    pointer.release(p);
    pointer.wait(interval / 3);
    pointer.press(p);
    pointer.wait(5);
    pointer.release(p);
    EXPECT_EQ(recorder.lines, QStringList({"open left 1", "open left 2"}));
}

TEST(GridClickCounter, CountsPressesAndReleasesApartUpToThree) {
    // Joins clicks up to 400 milliseconds and 4 points apart. Both are measured from the press
    // before and not from the first: 1000 to 1600 is longer than the interval, yet the third press
    // still counts 3.
    GridClickCounter counter(400, 4);
    EXPECT_EQ(counter.press({10, 10}, 1000), 1);
    EXPECT_EQ(counter.press({11, 10}, 1300), 2);
    EXPECT_EQ(counter.press({11, 11}, 1600), 3);
    EXPECT_EQ(counter.press({11, 11}, 1700), 3);
    // 2101 - 1700 = 401, one millisecond too late, so the count starts over.
    EXPECT_EQ(counter.press({11, 11}, 2101), 1);  // past the interval
    EXPECT_EQ(counter.press({20, 11}, 2200), 1);  // past the distance
    // The first release counts 1 whatever the presses before it came to, because releases keep
    // their own history.
    EXPECT_EQ(counter.release({20, 11}, 2300), 1);
    EXPECT_EQ(counter.release({20, 12}, 2400), 2);
}

TEST_F(TimedGridGestures, FocusSelectionDrawsOneRangePerColumnAndStillOpensTiles) {
    WeekTimedGridData data = threeDays();
    data.isFocusSelectionMode = true;
    update(data);
    // The times 9:05 and 10:40 round down to 9:00 and 10:30, and dragging from the first column to
    // the third applies that same span to each day between.
    pointer.drag(slot(0, 9 + 5 / 60.0) + QPointF(0, 0), slot(2, 10 + 40 / 60.0));
    ASSERT_FALSE(recorder.focusRanges.isEmpty());
    const QList<GridGeometry::DateRange> ranges = recorder.focusRanges.last();
    // Has to stop the test when the size is wrong, because the loop below indexes three ranges.
    ASSERT_EQ(ranges.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ranges[i].start, at(i, 9));
        EXPECT_EQ(ranges[i].end, at(i, 10.5));
    }
    // The drag reports only its end here: in this mode no event is created from the same movement.
    EXPECT_EQ(recorder.lines, QStringList({"focusEnded"}));

    recorder.lines.clear();
    recorder.focusRanges.clear();
    pointer.wait(5000);
    pointer.drag(slot(1, 9 + 5 / 60.0), slot(1, 9 + 20 / 60.0));  // 10 pt: a click over empty time
    pointer.wait(5000);
    pointer.drag(tile("left").frame.center(), tile("left").frame.center());
    // The click over empty time leaves no line in this mode, while a click on a tile opens it as
    // usual.
    EXPECT_EQ(recorder.lines, QStringList({"open left 1"}));
    EXPECT_TRUE(recorder.focusRanges.isEmpty());
}

TEST_F(TimedGridGestures, PreviewsLiveInTheOverlayWithoutRebuildingTheScene) {
    // Taken before the press, so that any build during the drag or at its release shows up as a
    // difference.
    const int built = view.builtScenes();
    const GridElement left = tile("left");
    pointer.press(left.frame.center());
    pointer.move(left.frame.center() + QPointF(0, kHour));
    ASSERT_EQ(view.transientElements().size(), 1);
    EXPECT_EQ(view.transientElements()[0].id, "left");
    EXPECT_EQ(view.transientElements()[0].frame.top(), left.frame.top() + kHour);
    // The tile being edited is neither hit nor painted at its old place.
    EXPECT_NE(view.element(left.frame.center()).value_or(GridElement{}).id, "left");
    pointer.move(left.frame.center() + QPointF(0, 2 * kHour));
    // Still one element: a further move replaces the preview instead of adding another.
    ASSERT_EQ(view.transientElements().size(), 1);
    pointer.release(left.frame.center() + QPointF(0, 2 * kHour));
    // The recorder only writes the move down and the data stays the same, so there is no reason to
    // build even after the release.
    EXPECT_EQ(view.builtScenes(), built);
    EXPECT_TRUE(view.transientElements().isEmpty());

    // A create ghost from 9:10 to 10:50 spans 9:00 to 10:45.
    pointer.wait(5000);
    pointer.press(slot(1, 9 + 10 / 60.0));
    pointer.move(slot(1, 10 + 50 / 60.0));
    ASSERT_EQ(view.transientElements().size(), 1);
    const GridElement ghost = view.transientElements()[0];
    EXPECT_EQ(ghost.id, WeekTimedGridView::kCreateGhostID);
    // Both ends are rounded down to the quarter hour: 9:10 gives 360 points and 10:50 gives 430,
    // which is 10:45.
    EXPECT_NEAR(ghost.frame.top(), 9 * kHour, 0.5);
    EXPECT_NEAR(ghost.frame.bottom(), 10.75 * kHour, 0.5);
    pointer.release(slot(1, 10 + 50 / 60.0));
    EXPECT_EQ(view.builtScenes(), built);
}

// MARK: pending drops

TEST_F(TimedGridGestures, ADroppedTileStaysUntilTheDataShowsItOrTwoSecondsPass) {
    const QPointF p = tile("left").frame.center();
    // Kept before the drag so that it can be compared with the old place the pending drop
    // remembers.
    const QRectF oldFrame = tile("left").frame;
    pointer.drag(p, p + QPointF(0, 2 * kHour));
    ASSERT_TRUE(view.pendingDrop());
    // 80 points down are two hours, so a start of 9:00 becomes 11:00.
    EXPECT_EQ(view.pendingDrop()->start, at(0, 11));
    EXPECT_EQ(view.pendingDrop()->oldFrame, oldFrame);
    EXPECT_NEAR(view.pendingDrop()->element.frame.top(), oldFrame.top() + 2 * kHour, 0.5);

    update(threeDays());  // the data still has the old times
    // An update that still carries the old times must not end the drop, or the tile would jump
    // back before the change has arrived.
    EXPECT_TRUE(view.pendingDrop());
    // One millisecond short of two seconds and then exactly two, which fixes the limit itself.
    clock->advance(std::chrono::milliseconds(1999));
    EXPECT_TRUE(view.pendingDrop());
    clock->advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(view.pendingDrop());

    // Matching data ends it at once; so does data without the item.
    pointer.wait(5000);
    pointer.drag(p, p + QPointF(0, 2 * kHour));
    WeekTimedGridData moved = threeDays();
    // The same id at 11:00 to 14:00, exactly where the tile was dropped.
    moved.inputs.days[0].events[0] = event("left", 0, 11, 14);
    update(moved);
    EXPECT_FALSE(view.pendingDrop());
    // Puts the tile back at 9:00, so that p lies on it again for the next drag.
    update(threeDays());
    pointer.wait(5000);
    pointer.drag(p, p + QPointF(0, 2 * kHour));
    WeekTimedGridData gone = threeDays();
    gone.inputs.days[0].events.removeFirst();
    update(gone);
    EXPECT_FALSE(view.pendingDrop());
    // A drop that ends early must take its timer with it; a leftover timer could otherwise end a
    // later drop too soon.
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
}

TEST_F(TimedGridGestures, ASecondMoveWithinTwoSecondsClearsTheFirstPendingDrop) {
    pointer.drag(tile("left").frame.center(), tile("left").frame.center() + QPointF(0, kHour));
    clock->advance(std::chrono::seconds(1));
    pointer.wait(5000);
    // An hour upwards for "late", while the drop of "left" still has one second to run.
    pointer.drag(tile("late").frame.center(), tile("late").frame.center() + QPointF(0, -kHour));
    ASSERT_TRUE(view.pendingDrop());
    EXPECT_EQ(view.pendingDrop()->id, "late");
    // There is one pending drop at a time, and so one timer: the second drop replaces the first
    // together with its timer.
    EXPECT_EQ(clock->pendingTimerCount(), 1u);
    // Now 2.5 seconds after the first drop but only 1.5 after the second, so the second must still
    // be there.
    clock->advance(std::chrono::milliseconds(1500));  // past the first one's end
    ASSERT_TRUE(view.pendingDrop());
    EXPECT_EQ(view.pendingDrop()->id, "late");
    // The old place of "left" is its own tile again.
    EXPECT_EQ(view.element(tile("left").frame.center()).value_or(GridElement{}).id, "left");
}

TEST_F(TimedGridGestures, TaskResizeStopsAtMidnightAndAShortEventResizeArmsNothing) {
    const QRectF t = tile("task:t").frame;
    // Pulls the end from 23:00 down by about seven and a half hours, far past the end of the day.
    pointer.drag(QPointF(t.center().x(), t.bottom() - 2), QPointF(t.center().x(), t.bottom() + 300));
    ASSERT_TRUE(view.pendingDrop());
    // The pending tile ends at the midnight that closes its own day, at(2, 0), however far the
    // pointer went.
    EXPECT_EQ(view.pendingDrop()->end, at(2, 0));

    WeekTimedGridData data = threeDays();
    // Half an hour is 20 points high, and the drag below takes 10 of them away, leaving a quarter
    // hour.
    data.inputs.days[1].events = {event("short", 1, 9, 9.5)};
    data.editableEventIDs << "short";
    update(data);
    // The update still has the task's old times and so would not end its pending drop; this does,
    // so the later check concerns the short event alone.
    view.clearPendingDrop();
    recorder.lines.clear();
    const QRectF s = tile("short").frame;
    pointer.wait(5000);
    pointer.drag(QPointF(s.center().x(), s.bottom() - 1), QPointF(s.center().x(), s.bottom() - 1 - kHour / 4));
    // The resize is still reported to the action, but no pending drop is set up for it.
    EXPECT_FALSE(view.pendingDrop());
    EXPECT_EQ(recorder.lines, QStringList({"resize short bottom -10"}));
}

// MARK: host and canvas

TEST_F(TimedGridGestures, HostUpdatesBuildOnlyOnNewInputsSizeOrStyle) {
    WeekTimedGridView narrow;
    // With no width there is nothing to lay out, so the view takes the update without building a
    // scene.
    narrow.resize(0, 100);
    narrow.hostUpdate({}, style, threeDays());
    EXPECT_FALSE(narrow.builtInputs());
    EXPECT_EQ(narrow.builtScenes(), 0);

    const int built = view.builtScenes();
    // The actions are new objects on each update, but replacing them does not count as a change of
    // the scene.
    update(threeDays());
    update(threeDays());
    EXPECT_EQ(view.builtScenes(), built);
    view.hostUpdate(recorder.actions(), stripStyle(ColorScheme::dark), threeDays());
    EXPECT_EQ(view.builtScenes(), built + 1);
    // A hidden widget gets no resize event until it is shown. The total of two extra builds also
    // means that showing alone causes none.
    view.show();
    view.resize(view.width() + 30, view.height());
    EXPECT_EQ(view.builtScenes(), built + 2);
}

TEST_F(TimedGridGestures, OwnNowRebuildsOncePerMinuteAndNeverInDemoMode) {
    clock->setNow(at(1, 15) .addingSeconds(10));
    view.keepOwnNow(true);
    // Counted after keepOwnNow, so a build made by switching it on would not disturb the
    // comparison.
    const int built = view.builtScenes();
    // Twice 15 seconds lead from 15:00:10 to 15:00:40, still the same minute, so nothing is built.
    // The 30 seconds that follow reach 15:01:10 and cross into the next.
    clock->advance(std::chrono::seconds(15));
    clock->advance(std::chrono::seconds(15));
    EXPECT_EQ(view.builtScenes(), built);
    clock->advance(std::chrono::seconds(30));
    EXPECT_EQ(view.builtScenes(), built + 1);
    // The built scene uses the clock's time now and no longer the one that came with the data.
    EXPECT_EQ(view.builtInputs()->now, clock->now());

    view.keepOwnNow(false);
    const int demoBuilt = view.builtScenes();
    // Switching it off must also cancel the timer, so that ten minutes later the scene still has
    // not been built again.
    EXPECT_EQ(clock->pendingTimerCount(), 0u);
    clock->advance(std::chrono::minutes(10));
    EXPECT_EQ(view.builtScenes(), demoBuilt);
}

TEST_F(TimedGridGestures, HitsTheTopmostEdgesIncludedAndADraftBlocksOnlyItsColumn) {
    const QRectF left = tile("left").frame;
    // QRectF's bottom right corner is the true edge of the tile, and it belongs to the tile; a
    // hundredth of a point beyond it does not.
    EXPECT_EQ(view.element(left.bottomRight()).value_or(GridElement{}).id, "left");
    EXPECT_EQ(view.element(left.topLeft()).value_or(GridElement{}).id, "left");
    EXPECT_FALSE(view.element(left.bottomRight() + QPointF(0.01, 0.01)));

    WeekTimedGridData data = threeDays();
    // The draft runs from 14:00 to 15:00 and does not touch "left" at 9:00 to 12:00. The tile
    // still cannot be hit, because a draft blocks its whole column.
    data.inputs.draftBlock = GridTimedInputs::DraftBlock{stripDay(0), "Focus", QColor(Qt::red), at(0, 14), at(0, 15)};
    update(data);
    EXPECT_FALSE(view.element(tile("left").frame.center()));
    EXPECT_EQ(view.element(tile("fixed").frame.center()).value_or(GridElement{}).id, "fixed");
}

TEST_F(TimedGridGestures, TaskDropsStartOnTheQuarterHourWithinTheDayAndRefuseOtherText) {
    struct Case {
        double hours;
        std::optional<double> expected;
    };
    // Drops round down to the quarter hour, so 10.1 hours (10:06) gives 10:00, and 23.99 gives
    // 23:45, the last start within the day. A point above the grid counts as midnight.
    for (const Case& c : {Case{10.1, 10}, Case{23.99, 23.75}, Case{-2, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.hours);
        const auto start = view.dropStart(slot(1, c.hours));
        ASSERT_TRUE(start);
        EXPECT_EQ(*start, at(1, *c.expected));
    }
    // Over the gutter the drop lands in the first day.
    const auto overGutter = view.dropStart(QPointF(20, slot(1, 10.1).y()));
    ASSERT_TRUE(overGutter);
    EXPECT_EQ(*overGutter, at(0, 10));

    // A drag entering and dropping, as the desktop delivers it.
    WeekTimedGridActions actions = recorder.actions();
    QStringList drops;
    // Only "abc" is a task the page knows.
    actions.dropTask = [&](const QString& id, Date start) {
        drops << id + QStringLiteral(" ") + when(start);
        return id == QStringLiteral("abc");
    };
    // Replaces only the callbacks; data and style stay as the fixture set them.
    view.setActions(actions);
    struct Delivered {
        bool entered = false;
        bool dropped = false;
        Qt::DropAction action = Qt::IgnoreAction;
    };
    // Sends the enter and then the drop, both with the same data, which lives until the function
    // returns. The result is read from the events after the view has handled them.
    auto dropText = [&](const QString& text) {
        QMimeData mime;
        mime.setText(text);
        // Offers both copy and move, so the view has a choice and the test can see that it takes
        // copy.
        const Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(slot(1, 10.1).toPoint(), allowed, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &enter);
        QDropEvent drop(slot(1, 10.1), allowed, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &drop);
        return Delivered{enter.isAccepted(), drop.isAccepted(), drop.dropAction()};
    };
    const Delivered known = dropText(QStringLiteral("orvu-task:abc"));
    EXPECT_TRUE(known.entered && known.dropped);
    // Text from elsewhere is copied, never moved: its source keeps it.
    EXPECT_EQ(known.action, Qt::CopyAction);
    // A foreign prefix is turned away on entering and again on dropping, and dropTask is not
    // called: the list of drops below has no line for it.
    const Delivered foreign = dropText(QStringLiteral("evil-task:abc"));
    EXPECT_FALSE(foreign.entered || foreign.dropped);
    // A task no page knows: refused at the drop, so nothing is taken from its source.
    const Delivered unknown = dropText(QStringLiteral("orvu-task:gone"));
    EXPECT_FALSE(unknown.dropped);
    EXPECT_EQ(drops, QStringList({"abc d1 10:00", "gone d1 10:00"}));
    // The prefix with nothing after it names no task.
    EXPECT_FALSE(WeekTimedGridView::droppedTaskID(QStringLiteral("orvu-task:")));
}

TEST_F(TimedGridGestures, FlashesOutlineEventTilesOnlyAndPendingFocusReachesTheActionsOnce) {
    WeekTimedGridData data = threeDays();
    // Both an event and a task are asked to flash, but only the event gets an outline, in an
    // overlay element named "flash-" plus its id.
    data.flashingIDs = {"left", "task:t"};
    data.pendingFocusEventID = QStringLiteral("fixed");
    QStringList focused;
    WeekTimedGridActions actions = recorder.actions();
    actions.focusRequest = [&](const GridElement& tile) { focused << tile.id; };
    view.hostUpdate(actions, style, data);
    // The same request arrives twice, as it does when a host updates again before it has cleared
    // the request.
    view.hostUpdate(actions, style, data);
    ASSERT_EQ(view.transientElements().size(), 1);
    EXPECT_EQ(view.transientElements()[0].id, "flash-left");
    EXPECT_EQ(view.transientElements()[0].frame, tile("left").frame);
    // Lets anything waiting in the event loop run before counting, so that a second, delayed
    // request would be noticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(focused, QStringList({"fixed"}));

    // An outline lasts as long as its id stays in the set, so an update without the id removes it.
    data.flashingIDs.clear();
    view.hostUpdate(actions, style, data);
    EXPECT_TRUE(view.transientElements().isEmpty());
}

TEST_F(TimedGridGestures, AnAccessibilityPressOpensTheElement) {
    ASSERT_FALSE(view.accessibilityEntries().isEmpty());
    WeekSceneView::AccessibilityEntry* entry = nullptr;
    for (auto* e : view.accessibilityEntries())
        if (e->element() && e->element()->id == "left") entry = e;
    ASSERT_TRUE(entry);
    // Pressing goes through the same open action as a mouse click, with a count of 1.
    EXPECT_TRUE(entry->press());
    EXPECT_EQ(recorder.lines, QStringList({"open left 1"}));
}

TEST_F(TimedGridGestures, AZoneChangeRebuildsTheTilesInTheNewZone) {
    const double top = tile("left").frame.top();
    // A copy, so changing its zone leaves the view alone until setCalendar hands it over.
    GregorianCalendar east = view.calendar();
    const TimeZone zone = view.calendar().timeZone();
    // The offset at the event's own time, since it can differ within a year where clocks are
    // changed.
    const int offset = zone.secondsFromGMT(at(0, 9));
    east.setTimeZone(*TimeZone::fixedOffset(offset + 3600));
    view.setCalendar(east);
    // One hour further east 9:00 reads as 10:00, so the tile moves down by 40 points.
    EXPECT_NEAR(tile("left").frame.top(), top + kHour, 0.5);

    // The system's zone change gives the view the current calendar again.
    TimeZone::setCurrentForTesting(*TimeZone::fixedOffset(offset + 7200));
    NotificationCenter::defaultCenter().post(QString::fromLatin1(WeekTimedGridView::kTimeZoneDidChange));
    // The override is global to the process, so it is lifted as soon as the notification has been
    // handled; the tile read below comes from the scene already built.
    TimeZone::setCurrentForTesting(std::nullopt);
    // Two hours east of the starting zone and not three: the current calendar replaces the one set
    // above instead of adding to it.
    EXPECT_NEAR(tile("left").frame.top(), top + 2 * kHour, 0.5);
}

}  // namespace
}  // namespace orvu
