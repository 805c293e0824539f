// The all-day row's pointer: clicks, sideways moves with their pending drop
// on the manual clock, task drags and the menu and tooltip targets, in a
// real offscreen view whose callbacks are recorded.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>

#include "OrvuFoundation/Async/ManualClock.h"
#include "StripFixtures.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"

namespace orvu {
namespace {

using test::presentation;
using test::stripDay;
using test::stripStyle;

// A one-day event: the end is the start of the next day and is not itself covered. The id doubles
// as the title.
GridPillInput pill(const QString& id, int dayOffset) {
    return GridPillInput{presentation(id, id, stripDay(dayOffset), stripDay(dayOffset + 1)),
                         QColor(30, 100, 200)};
}

// Three 100-point columns right of a 60-point time column. Day 0 holds five
// events (four pills and a "more" label), none movable; day 1 the movable
// "trip" and the task "t1"; day 2 the movable "conf".
WeekAllDayData threeDays() {
    WeekAllDayData data;
    for (int i = 0; i < 3; ++i) data.inputs.days.append(GridAllDayDay{stripDay(i), {}, {}, {}});
    for (const char* id : {"holiday", "f1", "f2", "f3", "f4"}) data.inputs.days[0].events.append(pill(id, 0));
    data.inputs.days[1].events = {pill("trip", 1)};
    data.inputs.days[1].tasks = {
        GridTaskPillInput{"t1", "Pay rent", false, QColor(0, 160, 60), {}, "Pay rent"}};
    data.inputs.days[2].events = {pill("conf", 2)};
    data.inputs.timeColumnWidth = 60;
    // Only ids in this set can be moved sideways; "holiday" and f1 to f4 are left out so the tests
    // have pills that refuse.
    data.editableEventIDs = {QStringLiteral("trip"), QStringLiteral("conf")};
    return data;
}

// The regions a widget is asked to paint.
struct PaintSpy : QObject {
    QRegion region;
    // Returning false lets the paint event go on to the widget, so watching does not change what
    // is drawn.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// What the view's callbacks reported, in call order. The ids are those of the drawn elements, so a
// task appears as "task:t1"; the int beside an opened id is the click count.
struct Recorded {
    std::vector<std::pair<QString, int>> opened;
    QStringList ticked;
    std::vector<int> overflow;
    std::vector<Date> created;
    std::vector<std::pair<QString, int>> moved;
    std::vector<int> movedFrom;  // the pressed column of each move
    std::vector<WeekAllDayMenuTarget> menus;
    QStringList dragged;
};

class AllDayBandGestures : public ::testing::Test {
protected:
    // The width of 360 is the 60-point time column plus three columns of 100, which the distances
    // in the tests rely on. The drag starter is replaced because a real QDrag would run its own
    // event loop and wait for a drop.
    void SetUp() override {
        view.resize(360, 120);
        view.setClock(clock);
        view.setDragStarter([this](QDrag* drag) {
            rec.dragged.append(drag->mimeData()->text());
            dragPixmapSize = drag->pixmap().size();
        });
        update(threeDays());
    }

    void update(WeekAllDayData data) { view.hostUpdate(actions(), stripStyle(), std::move(data)); }

    WeekAllDayActions actions() {
        WeekAllDayActions a;
        a.open = [this](const GridElement& e, int count) { rec.opened.emplace_back(e.id, count); };
        a.tickTask = [this](const GridElement& e) { rec.ticked.append(e.id); };
        a.showOverflow = [this](int column, const QRectF&) { rec.overflow.push_back(column); };
        a.createAllDay = [this](const GridAllDayDay& day) { rec.created.push_back(day.day); };
        a.moveEvent = [this](const QString& id, int column, int from) {
            rec.moved.emplace_back(id, column);
            rec.movedFrom.push_back(from);
        };
        // Returning no menu lets a test look at the target without a popup opening.
        a.menu = [this](const WeekAllDayMenuTarget& target) -> QMenu* {
            rec.menus.push_back(target);
            return nullptr;
        };
        a.toolTip = [](const GridElement& e) -> std::optional<QString> { return e.accessibilityLabel; };
        return a;
    }

    // An id that is not in the scene gives an empty rectangle, so tests that depend on a pill's
    // place should check it is not empty.
    QRectF frameOf(const QString& id) const {
        const auto element = view.scene().element(id);
        return element ? element->frame : QRectF();
    }

    // Timestamps are in milliseconds and rise with each event. The default gap of five seconds
    // keeps two presses from counting as a double click. Events sent straight to the widget are
    // not paired by Qt, so a test sends the double click itself.
    void send(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons,
              quint64 gap = 5000) {
        QMouseEvent e(type, p, view.mapToGlobal(p), button, buttons, Qt::NoModifier);
        e.setTimestamp(time += gap);
        QCoreApplication::sendEvent(&view, &e);
    }
    void press(QPointF p, quint64 gap = 5000) {
        send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, gap);
    }
    // A move has no button that changed, only the left one still held.
    void moveTo(QPointF p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, 10); }
    void release(QPointF p) { send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, 10); }
    // Travels in two steps, half way and then all the way, so a threshold is met during a move and
    // not at the release.
    void drag(QPointF from, QPointF by) {
        press(from);
        moveTo(from + by / 2);
        moveTo(from + by);
        release(from + by);
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(stripDay(0));
    WeekAllDayView view;
    Recorded rec;
    QSize dragPixmapSize;
    quint64 time = 100000;
};

// The two thresholds of a press on an event: below five points the release is a click, from five
// on it is a move. A pill that is not editable has no move, so even 80 points of travel end as a
// click.
TEST_F(AllDayBandGestures, SmallTravelOpensAndTheMoveStartsAtFivePointsOnlyForAnEditablePill) {
    const QPointF trip = frameOf("trip").center();
    drag(trip, QPointF(3, 0));
    ASSERT_EQ(rec.opened.size(), 1u);
    EXPECT_EQ(rec.opened[0], std::pair(QStringLiteral("trip"), 1));

    press(trip);
    moveTo(trip + QPointF(5, 0));
    ASSERT_TRUE(view.moving());
    EXPECT_EQ(view.moving()->element.id, "trip");
    EXPECT_EQ(view.moving()->dx, 5);
    release(trip + QPointF(5, 0));
    EXPECT_EQ(rec.opened.size(), 1u) << "a move is no click";
    EXPECT_TRUE(rec.moved.empty()) << "five points are far from half a column";

    const QPointF holiday = frameOf("holiday").center();
    press(holiday);
    moveTo(holiday + QPointF(80, 0));
    EXPECT_FALSE(view.moving()) << "not editable";
    release(holiday + QPointF(80, 0));
    EXPECT_TRUE(rec.moved.empty());
    ASSERT_EQ(rec.opened.size(), 2u);
    EXPECT_EQ(rec.opened[1].first, "holiday");
}

TEST_F(AllDayBandGestures, ATaskPillDraggedFourPointsCarriesItsIdAndTheTickBoxNeverDrags) {
    const QRectF task = frameOf("task:t1");
    ASSERT_FALSE(task.isEmpty());
    // Forty points in from the left is clear of the tick box; the tick point further down lies ten
    // points in, on the box.
    const QPointF body(task.left() + 40, task.center().y());
    drag(body, QPointF(0, 3));
    EXPECT_TRUE(rec.dragged.isEmpty());
    EXPECT_EQ(rec.opened.size(), 1u) << "three points is a click";

    // The second of the two steps reaches exactly four points, where the drag starts. The count of
    // opened items stays at the one from the click before.
    drag(body, QPointF(0, 4));
    EXPECT_EQ(rec.dragged, QStringList{"orvu-task:t1"});
    EXPECT_EQ(dragPixmapSize, task.size().toSize()) << "the pill's own picture";
    EXPECT_EQ(rec.opened.size(), 1u) << "the release after a drag opens nothing";

    const QPointF tick(task.left() + 10, task.center().y());
    drag(tick, QPointF(0, 40));
    EXPECT_EQ(rec.dragged.size(), 1u);
    EXPECT_EQ(rec.ticked, QStringList{"task:t1"}) << "ticked wherever the pointer is released";
    EXPECT_EQ(rec.opened.size(), 1u);
}

TEST_F(AllDayBandGestures, HalfAColumnMovesADayAndLessSnapsBack) {
    struct Case {
        double columns;
        std::optional<int> target;
    };
    // Travel is rounded to whole columns from column 1 and kept within 0 to 2. At 0.49 the pill
    // travels 49 points and stays; at 0.5 it goes to column 2. At 1.6 it would round to column 3
    // and is held at 2, and -3 is held at 0.
    const Case cases[] = {
        {0.49, std::nullopt}, {-0.49, std::nullopt}, {0.5, 2}, {-0.5, 0}, {1.6, 2}, {-3, 0}};
    for (const Case& c : cases) {
        rec.moved.clear();
        rec.movedFrom.clear();
        // The data still lists the pill on day 1, so ending the last row's wait puts it back
        // there. Without this the next drag would start from the previous target.
        view.endPendingDrop();
        const QPointF trip = frameOf("trip").center();
        drag(trip, QPointF(c.columns * 100, 0));
        if (c.target) {
            ASSERT_EQ(rec.moved.size(), 1u) << c.columns;
            EXPECT_EQ(rec.moved[0], std::pair(QStringLiteral("trip"), *c.target)) << c.columns;
            EXPECT_EQ(rec.movedFrom, std::vector<int>{1}) << "the pressed column travels with the move";
            ASSERT_TRUE(view.pendingDrop());
            EXPECT_EQ(view.pendingDrop()->dayIndex, *c.target);
        } else {
            EXPECT_TRUE(rec.moved.empty()) << c.columns;
            EXPECT_FALSE(view.pendingDrop()) << c.columns;
        }
        EXPECT_TRUE(rec.opened.empty()) << c.columns;
    }
}

// Sixty points would round to column 3, which is held at column 2. That is the column the pill
// already has, so there is no move, no waiting drop and no click either.
TEST_F(AllDayBandGestures, TheLastColumnDraggedFurtherRightIsNoMove) {
    const QPointF conf = frameOf("conf").center();
    drag(conf, QPointF(60, 0));
    EXPECT_TRUE(rec.moved.empty());
    EXPECT_FALSE(view.pendingDrop());
    EXPECT_TRUE(rec.opened.empty());
}

TEST_F(AllDayBandGestures, TheMovedPillStaysInItsTargetUntilTheDataShowsItThereOrTwoSecondsPass) {
    const QRectF before = frameOf("trip");
    // Sixty points is more than half of the 100-point column, so the pill moves on by one day.
    drag(before.center(), QPointF(60, 0));
    ASSERT_EQ(rec.moved.size(), 1u);

    update(threeDays());  // the data still lists it on day 1
    ASSERT_TRUE(view.pendingDrop());
    // While waiting, the pill sits exactly one column to the right of its old frame, not at the 60
    // points where the pointer let go.
    EXPECT_EQ(view.pendingDrop()->element.frame, before.translated(100, 0));
    EXPECT_EQ(view.pendingDrop()->oldFrame, before);
    // One millisecond short of the limit the pill still waits; the next one completes the two
    // seconds.
    clock->advance(std::chrono::milliseconds(1999));
    EXPECT_TRUE(view.pendingDrop());
    clock->advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(view.pendingDrop()) << "back where the data puts it";

    // Data that shows it in the target ends the wait at once, as does data
    // without the event.
    drag(frameOf("trip").center(), QPointF(60, 0));
    auto landed = threeDays();
    landed.inputs.days[1].events.clear();
    landed.inputs.days[2].events.append(pill("trip", 2));
    update(landed);
    EXPECT_FALSE(view.pendingDrop());

    // Puts the event back on day 1 so that the second drag, to the left, starts from there.
    update(threeDays());
    drag(frameOf("trip").center(), QPointF(-60, 0));
    ASSERT_TRUE(view.pendingDrop());
    auto gone = threeDays();
    gone.inputs.days[1].events.clear();
    update(gone);
    EXPECT_FALSE(view.pendingDrop());
}

TEST_F(AllDayBandGestures, TheMovingPillIsDrawnAtHalfAlphaWhereThePointerIs) {
    view.show();
    const QRectF before = frameOf("trip");
    // The pill will travel 150 points, so a point 180 right of its old left edge ends up 30 points
    // inside the moving picture. The colour is taken before the press to have something to compare
    // with.
    const QPoint away = QPointF(before.left() + 180, before.center().y()).toPoint();
    const QColor empty = test::pixelAt(view, away);
    press(before.center());
    moveTo(before.center() + QPointF(150, 0));
    const QColor ghost = test::pixelAt(view, away);
    EXPECT_NE(ghost, empty);
    const QColor home = test::pixelAt(view, QPointF(before.left() + 30, before.center().y()).toPoint());
    const QColor canvas = test::pixelAt(view, QPointF(before.left() + 30, before.bottom() + 30).toPoint());
    EXPECT_EQ(home, canvas) << "its own place is empty while it moves";
    release(before.center() + QPointF(150, 0));
}

TEST_F(AllDayBandGestures, AMoveStepRepaintsOnlyTheGrownUnionOfTheOldAndNewPlace) {
    view.show();
    // Pending paints are worked off here and again after the first step, so the spy sees only what
    // the step from 150 to 160 asks for.
    QCoreApplication::processEvents();
    const QRectF before = frameOf("trip");
    press(before.center());
    moveTo(before.center() + QPointF(150, 0));
    QCoreApplication::processEvents();
    PaintSpy spy;
    view.installEventFilter(&spy);
    moveTo(before.center() + QPointF(160, 0));
    QCoreApplication::processEvents();
    view.removeEventFilter(&spy);
    // Both places of the pill together, with six points around them, rounded outwards to whole
    // pixels. A repaint of the whole row would not fit in it.
    const QRect allowed =
        before.translated(150, 0).united(before.translated(160, 0)).adjusted(-6, -6, 6, 6).toAlignedRect();
    ASSERT_FALSE(spy.region.isEmpty());
    EXPECT_TRUE(QRegion(allowed).contains(spy.region.boundingRect()))
        << spy.region.boundingRect().x() << "," << spy.region.boundingRect().width();
    release(before.center() + QPointF(160, 0));
}

TEST_F(AllDayBandGestures, DoubleClickOnEmptySpaceCreatesOnceAndTheReleaseAddsNothing) {
    // In day 1's column, 20 points below its lowest pill, so the press meets no element but still
    // has a day.
    const QPointF empty(frameOf("trip").center().x(), frameOf("task:t1").bottom() + 20);
    press(empty);
    release(empty);
    EXPECT_TRUE(rec.created.empty());
    // The double click stands in for the second press. The release that follows it must not create
    // a second event.
    send(QEvent::MouseButtonDblClick, empty, Qt::LeftButton, Qt::LeftButton, 100);
    release(empty);
    ASSERT_EQ(rec.created.size(), 1u);
    EXPECT_EQ(rec.created[0], stripDay(1));
    EXPECT_TRUE(rec.opened.empty());

    // A double click on a pill opens it with count 2 and creates nothing.
    const QPointF trip = frameOf("trip").center();
    press(trip);
    release(trip);
    send(QEvent::MouseButtonDblClick, trip, Qt::LeftButton, Qt::LeftButton, 100);
    release(trip);
    EXPECT_EQ(rec.created.size(), 1u);
    ASSERT_FALSE(rec.opened.empty());
    // The first press and release already open the pill with count 1, so only the last entry is
    // compared.
    EXPECT_EQ(rec.opened.back(), std::pair(QStringLiteral("trip"), 2));
}

TEST_F(AllDayBandGestures, MoreLabelsMenusTooltipsAndPointsLeftOfTheColumns) {
    const QRectF more = frameOf("more-0");
    ASSERT_FALSE(more.isEmpty());
    // A drag of no length is a plain click, here with two moves that go nowhere.
    drag(more.center(), QPointF(0, 0));
    EXPECT_EQ(rec.overflow, std::vector<int>{0});

    using Kind = WeekAllDayMenuTarget::Kind;
    struct Case {
        const char* what;
        QPointF point;
        std::optional<WeekAllDayMenuTarget> target;
    };
    const QRectF task = frameOf("task:t1");
    // A "more" label has no menu of its own and counts as empty space of its day. The task's
    // target holds the bare id "t1", though its element is called "task:t1".
    const Case cases[] = {
        {"more label", more.center(), WeekAllDayMenuTarget{Kind::empty, {}, {}, stripDay(0)}},
        {"event pill", frameOf("trip").center(),
         WeekAllDayMenuTarget{Kind::event, "trip", frameOf("trip"), stripDay(1)}},
        {"task pill", task.center(), WeekAllDayMenuTarget{Kind::task, "t1", task, stripDay(1)}},
        {"empty", QPointF(300, 100), WeekAllDayMenuTarget{Kind::empty, {}, {}, stripDay(2)}},
        {"left of the columns", QPointF(30, 10), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(view.menuTargetAt(c.point), c.target) << c.what;

    // The same point as the last row, now through the real context menu event: without a column
    // the menu callback must not even be called.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(30, 10), view.mapToGlobal(QPoint(30, 10)));
    QCoreApplication::sendEvent(&view, &menu);
    EXPECT_TRUE(rec.menus.empty()) << "no column, no menu";

    EXPECT_EQ(view.toolTipAt(task.center()), QStringLiteral("Pay rent"));
    EXPECT_EQ(view.toolTipAt(QPointF(300, 100)), std::nullopt);

    press(QPointF(30, 10));
    release(QPointF(30, 10));
    EXPECT_TRUE(rec.opened.empty()) << "no press left of the time column";
}

// A focus request acts like a single click on the pill with that id, hence count 1. An id that is
// not among the pills is ignored, so the second post adds nothing.
TEST_F(AllDayBandGestures, AFocusRequestOpensTheEventsPillOnce) {
    NotificationCenter center;
    view.setNotificationCenter(&center);
    center.post(QString::fromLatin1(WeekAllDayView::kFocusNotification), {{"eventID", "conf"}});
    center.post(QString::fromLatin1(WeekAllDayView::kFocusNotification), {{"eventID", "nowhere"}});
    ASSERT_EQ(rec.opened.size(), 1u);
    EXPECT_EQ(rec.opened[0], std::pair(QStringLiteral("conf"), 1));
}

}  // namespace
}  // namespace orvu
