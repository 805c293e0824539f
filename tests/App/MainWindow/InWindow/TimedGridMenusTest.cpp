/*
 * Drives a one-day timed grid with right clicks, pointer moves and left clicks, and checks the
 * menus, cursors, tooltips and popovers that come back through the routes. SetUp gives the view
 * one event, one task block and the routes' callbacks; a change to routes or to the data reaches
 * the view through another hostUpdate(). Menus and popovers are destroyed by deferred delete, so
 * tests flush those events before they check that something is gone.
 */
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/Grids/StripFixtures.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/MainWindow/TimedGridActionRoutes.h"

namespace orvu {
namespace {

// Positions follow from these: 10:00 to 11:30 covers y = 400 to 460 and 14:00 to 15:00 covers y =
// 560 to 600, to the right of x = 56.
constexpr double kHour = 40;
constexpr double kGutter = 56;
constexpr double kColumn = 200;

// A shown one-day timed grid over the real store: the stored event "g1"
// 10:00 to 11:30 and the task block "task:t1" 14:00 to 15:00, with the
// window's routes for its callbacks.
class TimedGridMenus : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        const GregorianCalendar calendar = GregorianCalendar::current();
        day = calendar.startOfDay(at("2027-04-01T12:00:00+02:00"));
        event = storeEvent(QStringLiteral("g1"), QStringLiteral("work"), QStringLiteral("Standup"),
                           at("2027-04-01T10:00:00+02:00"), at("2027-04-01T11:30:00+02:00"));
        // The chip has just an id and a title here; the block's times are given to the grid
        // separately below. The grid shows the block under the id "task:t1", while the chip route
        // is asked for plain "t1".
        chip.id = QStringLiteral("t1");
        chip.title = QStringLiteral("Write report");

        WeekTimedGridData data;
        data.inputs.days.append(GridTimedDay{day, {}, {}, {}, {}, {}});
        data.inputs.days[0].events = {GridEventInput{
            test::presentation(event->id(), event->title(), event->startDate(), event->endDate()),
            QColor(30, 100, 200), event->id(), std::nullopt}};
        data.inputs.days[0].tasks = {GridTaskInput{chip.id, chip.title, false, QColor(60, 80, 180),
                                                   day.addingSeconds(14 * 3600), day.addingSeconds(15 * 3600)}};
        data.inputs.gutterWidth = kGutter;
        data.inputs.hourHeight = kHour;
        data.inputs.now = day.addingSeconds(8 * 3600);
        data.inputs.selectedDate = day;
        // Puts the event among those that can be changed. This gives its top and bottom edges the
        // resize cursor, and the hover test clears the set to see it go.
        data.editableEventIDs = {event->id()};

        // The view was made before the fixture set the user's zone.
        view.setCalendar(calendar);
        view.resize(static_cast<int>(kGutter + kColumn), static_cast<int>(24 * kHour));
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        routes.view = &view;
        routes.handler = &actions;
        routes.menuFactory = [this] {
            GridMenuFactory factory;
            factory.actions = &actions;
            factory.modelContext = mainContext.get();
            factory.calendars = {work, team, home};
            return factory;
        };
        // Returns a copy for the one known task and nothing for other ids, looked up when the
        // callback runs.
        routes.taskChip = [this](const QString& taskID) -> std::optional<TaskChip> {
            if (taskID == chip.id) return chip;
            return std::nullopt;
        };
        // Records the request instead of showing a picker, so the menu test can check the anchor
        // alone. The click test sets this route to null to get the real picker.
        routes.setTaskTime = [this](const TaskChip& shown, QRectF anchor) {
            timed << shown.id;
            timedAnchor = anchor;
        };
        view.hostUpdate(routes.actions(), style, std::move(data));
    }
    void TearDown() override {
        // Menus are children of the view and may act on the store's objects, so they are closed
        // and deleted before the base takes the store down.
        closeMenus();
        MainWindowStoreTest::TearDown();
    }

    // The middle of the column at a time given in hours: slot(10.75) is 10:45, at x = 156 and y =
    // 430, inside the event.
    static QPointF slot(double hours) { return QPointF(kGutter + kColumn / 2, hours * kHour); }

    // A real right click through the window: the press raises the context
    // menu event. The titles of the menu it opened, none when none opened.
    std::optional<QStringList> rightClick(QPointF point) {
        // Older menus are closed and deleted first, so a visible menu found after the click was
        // opened by it. Without this, a click that opens nothing could return the previous menu's
        // titles.
        closeMenus();
        QTest::mouseClick(view.windowHandle(), Qt::RightButton, Qt::NoModifier, point.toPoint());
        QMenu* menu = nullptr;
        for (QMenu* candidate : view.findChildren<QMenu*>())
            if (candidate->isVisible()) menu = candidate;
        if (!menu) return std::nullopt;
        opened = menu;
        QStringList titles;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) titles << action->text();
        return titles;
    }
    void closeMenus() {
        for (QMenu* menu : view.findChildren<QMenu*>()) menu->close();
        // Closing hides a menu and leaves its deletion queued; this delivers it now, so guarded
        // pointers such as opened turn null before the function returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::shared_ptr<const GridStyle> style = test::stripStyle();
    Date day;
    std::shared_ptr<Event> event;
    TaskChip chip;
    EventActionHandler actions;
    WeekTimedGridView view;
    TimedGridActionRoutes routes;
    QPointer<QMenu> opened;
    QStringList timed;
    QRectF timedAnchor;
};

TEST_F(TimedGridMenus, ARightClickOpensTheMenuOfWhatIsUnderThePointer) {
    struct Case {
        const char* name;
        QPointF point;
        QStringList has;
        QStringList lacks;
    };
    const Case cases[] = {
        {"event tile", slot(10.75), {"Edit", "Duplicate", "Delete"}, {"Create event", "Set time…"}},
        {"empty time", slot(18.5), {"Create event"}, {"Edit", "Delete"}},
        {"task block", slot(14.5), {"Mark completed", "Set time…", "Delete task"}, {"Edit", "Create event"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto titles = rightClick(c.point);
        ASSERT_TRUE(titles.has_value());
        for (const QString& title : c.has) EXPECT_TRUE(titles->contains(title)) << title.toStdString();
        for (const QString& title : c.lacks) EXPECT_FALSE(titles->contains(title)) << title.toStdString();
    }
    // The gutter has no menu.
    EXPECT_FALSE(rightClick(QPointF(kGutter / 2, 10.75 * kHour)).has_value());
}

TEST_F(TimedGridMenus, TheViewDeletesAClosedMenu) {
    ASSERT_TRUE(rightClick(slot(18.5)).has_value());
    ASSERT_FALSE(opened.isNull());
    closeMenus();
    EXPECT_TRUE(opened.isNull());
}

TEST_F(TimedGridMenus, ADeletedEventOpensNoMenu) {
    // The grid is not updated after the delete, so the tile is still drawn under the pointer. That
    // no menu opens shows that the event is looked up in the store when the menu is asked for.
    mainContext->remove(event);
    mainContext->save();
    EXPECT_FALSE(rightClick(slot(10.75)).has_value());
}

TEST_F(TimedGridMenus, SetTimeOfATaskBlockIsAnchoredAtTheBlock) {
    ASSERT_TRUE(rightClick(slot(14.5)).has_value());
    ASSERT_FALSE(opened.isNull());
    for (QAction* action : opened->actions())
        if (action->text() == QStringLiteral("Set time…")) action->trigger();
    EXPECT_EQ(timed, QStringList{chip.id});
    // The anchor is in the view's own coordinates, the same ones slot() uses: 14:30 is at y = 580,
    // halfway down the block.
    EXPECT_TRUE(timedAnchor.contains(slot(14.5)));
}

// The pointer moving without a button: the cursor and tooltip of what is
// under it, and never a scene build.
TEST_F(TimedGridMenus, HoverSetsCursorsAndTooltipsWithoutBuilding) {
    GridElement tile, block;
    for (const GridElement& e : view.scene().elements) {
        if (!e.isInteractive) continue;
        if (e.id == event->id()) tile = e;
        if (e.id == QStringLiteral("task:t1")) block = e;
    }
    ASSERT_FALSE(tile.frame.isEmpty());
    ASSERT_FALSE(block.frame.isEmpty());
    // The count is taken before the first move; after all the cases it must be unchanged, since a
    // pointer move that rebuilt the scene would make hovering costly.
    const int builds = view.builtScenes();
    // The move is sent straight to the view with no button held, so it counts as hovering and not
    // as a drag, and the cursor can be read as soon as the call returns.
    auto hover = [this](QPointF p) {
        QMouseEvent move(QEvent::MouseMove, p, view.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
        return view.cursor().shape();
    };
    struct Case {
        const char* name;
        QPointF point;
        Qt::CursorShape cursor;
        std::optional<QString> toolTip;
    };
    const auto tick = WeekTimedGridView::tickRect(block);
    ASSERT_TRUE(tick.has_value());
    // The points 2 and 6 below the event's top lie on either side of the resize band's limit. The
    // tick has its own tooltip while the rest of the block shows its label, and at the event's
    // height the gutter keeps the arrow.
    const Case cases[] = {
        {"event top band", QPointF(tile.frame.center().x(), tile.frame.top() + 2), Qt::SizeVerCursor, std::nullopt},
        {"event 6 below its top", QPointF(tile.frame.center().x(), tile.frame.top() + 6), Qt::ArrowCursor,
         std::nullopt},
        {"event bottom edge", QPointF(tile.frame.center().x(), tile.frame.bottom()), Qt::SizeVerCursor, std::nullopt},
        {"event body", tile.frame.center(), Qt::ArrowCursor, std::nullopt},
        {"task block bottom band", QPointF(block.frame.center().x(), block.frame.bottom() - 2), Qt::SizeVerCursor,
         block.accessibilityLabel},
        {"task block body", block.frame.center(), Qt::ArrowCursor, block.accessibilityLabel},
        {"task block tick", tick->center(), Qt::ArrowCursor, QStringLiteral("Mark completed")},
        {"empty time", slot(19), Qt::ArrowCursor, std::nullopt},
        {"gutter", QPointF(kGutter / 2, tile.frame.top() + 2), Qt::ArrowCursor, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hover(c.point), c.cursor);
        EXPECT_EQ(view.toolTipAt(c.point), c.toolTip);
    }
    EXPECT_EQ(view.builtScenes(), builds);
    ASSERT_TRUE(block.accessibilityLabel.has_value());
    EXPECT_FALSE(block.accessibilityLabel->isEmpty());

    // The tooltip event shows the text, and hides it over empty time.
    QHelpEvent help(QEvent::ToolTip, tick->center().toPoint(), view.mapToGlobal(tick->center().toPoint()));
    QCoreApplication::sendEvent(&view, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Mark completed"));

    // A non-editable event keeps the arrow on its edges.
    WeekTimedGridData data = view.data();
    data.editableEventIDs.clear();
    view.hostUpdate(routes.actions(), style, std::move(data));
    // Counted again because the host update may itself build a scene; from here on just the hover
    // is measured.
    const int afterUpdate = view.builtScenes();
    EXPECT_EQ(hover(QPointF(tile.frame.center().x(), tile.frame.top() + 2)), Qt::ArrowCursor);
    EXPECT_EQ(view.builtScenes(), afterUpdate);
}

// The shown popover content of type T, if any.
template <typename T>
T* shownContent() {
    // Starts from visible windows, but the content's own visibility is not checked. A closed
    // popover that is still a child of a visible window can be found, so callers flush deferred
    // deletes before they expect null.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            if (T* content = top->findChild<T*>()) return content;
    return nullptr;
}

// A click on a task block shows its card at the block; the card's "Set
// time…" replaces it with the time picker there, and a second click shows
// one card, not two.
TEST_F(TimedGridMenus, ClickingATaskBlockShowsItsCardAndSetTimeItsPicker) {
    routes.setTaskTime = nullptr;
    routes.clock = clock;
    // A local that the route captures by reference, so the presenter route must not be called once
    // the test body has ended.
    GridPopoverPresenter presenter(clock, nullptr);
    routes.presenter = [&presenter] { return &presenter; };
    // The view still has callbacks made from the earlier routes, so they are built and handed over
    // again with the same data.
    view.hostUpdate(routes.actions(), style, view.data());
    const QRectF block = [&] {
        for (const GridElement& e : view.scene().elements)
            if (e.isInteractive && e.id == QStringLiteral("task:t1")) return e.frame;
        return QRectF();
    }();
    ASSERT_FALSE(block.isEmpty());
    quint64 time = 500000;
    auto click = [&](QPointF p) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, p, view.mapToGlobal(p), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            // The first click is stamped 500001 and 500002 and the next press 510003, a gap of
            // about ten seconds in milliseconds, far longer than the usual double-click interval.
            e.setTimestamp(time += 1);
            QCoreApplication::sendEvent(&view, &e);
        }
        time += 10000;  // never a double click
    };
    EXPECT_EQ(shownContent<TaskChipPopover>(), nullptr);
    click(block.center());
    TaskChipPopover* card = shownContent<TaskChipPopover>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->shown().title, chip.title);
    EXPECT_EQ(card->shown().setTimeLabel, QStringLiteral("Set time…"));

    click(block.center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Popovers are windows of their own under the grid's window: each card once.
    QSet<TaskChipPopover*> cards;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            for (TaskChipPopover* card : top->findChildren<TaskChipPopover*>())
                if (card->isVisible()) cards.insert(card);
    EXPECT_EQ(cards.size(), 1);

    // Calls the card's action directly. The flush after it removes the card, so the next check is
    // about the replacement and not about a card waiting to be deleted.
    shownContent<TaskChipPopover>()->setTime();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownContent<TaskChipPopover>(), nullptr);
    TaskTimePicker* picker = shownContent<TaskTimePicker>();
    ASSERT_NE(picker, nullptr);
    picker->cancel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownContent<TaskTimePicker>(), nullptr);
    // The anchors went with their popovers (deleted in turn after them).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.findChildren<QWidget*>(QStringLiteral("taskBlockAnchor")).isEmpty());
}

}  // namespace
}  // namespace orvu
