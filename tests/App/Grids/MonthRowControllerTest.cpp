/*
 * Drives one week row of the month grid together with its controller over a real store, from
 * pointer, drag, keyboard-free accessibility and notification input to the recorded actions. The
 * fixture builds the row as its host would: it reads events from the store, makes seven day cells
 * with their model references and hands both to the row, so a test that changes the store, the
 * task chips or the draft has to fill again to see it drawn. Clicks travel from a hit-tested
 * target to the controller, which selects, shows a card, inspects or edits, partly after a delay
 * on the manual clock. The remaining tests check pure rules, such as the row budget, the week
 * start, the colours and the dimming of past days.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QAccessible>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtWidgets/QMenu>
#include <cmath>
#include <limits>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Grid/GridMonthBuilder.h"
#include "OrvuUI/Grid/GridPainter.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthMoreList.h"
#include "orvu_Calendar/Grids/MonthWeekIndex.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Popovers/PopoverRegistry.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MonthCellBuilder.h"

namespace orvu::test {
namespace {

constexpr double kRowHeight = 150;  // five item rows
constexpr int kWidth = 700;         // columns of 100

// One Monday week row (5 to 11 April 2027, Warsaw) over the real store, in
// front of a controller whose actions record what they are asked.
class MonthRowControllerTest : public MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        // The reader role makes this calendar's events read-only, which the drag and drop tests
        // need; it is saved before any event is added.
        home->setAccessRole(QStringLiteral("reader"));
        mainContext->save();
        // In a week that begins on Monday this event falls in column 1, and the read-only one
        // below in column 2. The tests use these column numbers directly.
        standup = storeEvent(QStringLiteral("s1"), QStringLiteral("work"), QStringLiteral("Standup"),
                             at("2027-04-06T08:00:00Z"), at("2027-04-06T08:30:00Z"));  // Tuesday 10:00
        readOnly = storeEvent(QStringLiteral("r1"), QStringLiteral("home"), QStringLiteral("Dentist"),
                              at("2027-04-07T08:00:00Z"), at("2027-04-07T09:00:00Z"));  // Wednesday
        defaults = UserDefaults::inMemory();

        // The handlers only record, so moving or editing leaves the store as it was and a test can
        // repeat a gesture.
        actions.setCreateEvent([this](Date start) { created.push_back(start); });
        actions.setMoveEvent([this](Event& event, Date day) { moved.emplace_back(event.id(), day); });
        actions.setEditEvent([this](Event& event) { edited.push_back(event.id()); });
        actions.setInspectEvent([this](Event& event) { inspected.push_back(event.id()); });

        MonthGridController::Dependencies deps;
        deps.clock = clock;
        deps.popovers = &registry;
        deps.defaults = defaults;
        deps.center = &center;
        deps.calendar = warsawCalendar();
        // The content of the event card does not matter here; a blank widget is enough for the
        // presenter to show.
        deps.eventDetailFactory = [](const EventPopoverContentInputs&) { return new QWidget; };
        controller = std::make_unique<MonthGridController>(std::move(deps));
        row = std::make_unique<MonthWeekRowView>();
        row->resize(kWidth, static_cast<int>(kRowHeight));
        row->show();
        // Replaces the real drag, which would start a loop of its own. The starter is handed the
        // mime data and owns it, so it is deleted here once its text has been noted.
        row->setDragStarter([this](QMimeData* data, const QImage&, QPoint) {
            dragged.push_back(data->text());
            delete data;
        });
        // Comes last, since it needs the stored events, the defaults, the controller and the row.
        fill();
    }
    void TearDown() override {
        // The row holds a bare pointer to the controller, so it has to go first; both go before
        // the store under them.
        row.reset();
        controller.reset();
        MainWindowStoreTest::TearDown();
    }

    std::vector<std::shared_ptr<Calendar>> calendars() const { return {work, team, home}; }

    // The host's update of the row from the store's events of the week.
    void fill(double rowHeight = kRowHeight) {
        // Repeats the host's whole update. It is safe to call as often as a test likes, and it
        // picks up the present events, ghost and chips.
        const GregorianCalendar calendar = warsawCalendar();
        // Weekday 2 is Monday, with Sunday counted as 1, so column 0 is 5 April.
        const MonthWeekIndex weeks(calendar, 2);
        const int week = weeks.week(at("2027-04-06T10:00:00Z"));
        const auto days = weeks.days(week);
        MonthCellBuilder::Sources sources;
        auto events = eventsOf(QStringLiteral("work"));
        for (const auto& event : eventsOf(QStringLiteral("home"))) events.push_back(event);
        // The range ends one day after the start of the seventh day. Adding 86400 seconds is exact
        // here because no clock change falls in this week.
        sources.data = renderDataOf(events, calendars(), days[0], days[6].addingSeconds(86400), calendar);
        sources.calendarColors = MonthCellBuilder::colorMap(calendars());
        sources.calendarsByGoogleID = MonthCellBuilder::calendarMap(calendars());
        sources.defaults = defaults;
        sources.taskChips = chips;
        MonthCellBuilder::CellContext context;
        context.now = clock->now();
        context.today = calendar.startOfDay(context.now);
        context.ghost = ghost;
        // The number of item rows follows from the height, so the cells are built with the same
        // budget a real row of that height would have.
        GridMonthWeekInputs inputs{{}, kWidth, rowHeight, MonthCellBuilder::maxVisibleEvents(rowHeight)};
        QList<MonthDayRefs> refs;
        for (int column = 0; column < 7; ++column) {
            // One call gives both halves of a day: the cell to draw and the references to act on.
            // Both lists grow together, so a column number means the same day in either.
            auto [cell, day] = MonthCellBuilder::makeDay(days[static_cast<std::size_t>(column)], column, true,
                                                         context, sources, calendar);
            inputs.days.append(cell);
            refs.append(day);
        }
        MonthGridContext grid;
        grid.actions = &actions;
        grid.modelContext = mainContext.get();
        grid.calendars = calendars();
        grid.calendarColors = sources.calendarColors;
        grid.onDayTap = [this](Date date) { tapped.push_back(date); };
        grid.onEventSelect = [this](const QString& id) { selected.push_back(id); };
        controller->setContext(grid);
        // The row is attached and registered on the first fill only; later fills must not add it
        // to the controller a second time.
        if (row->controller() != controller.get()) {
            row->setController(controller.get());
            controller->addRow(row.get());
        }
        const auto pair = controller->gridStyle(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, 1);
        // The index and the references are in place before the row is updated, and the focus ids
        // are rebuilt after the references they are taken from.
        row->setWeekIndex(week);
        row->setRefs(refs);
        row->rebuildFocusIDs();
        row->updateRow(inputs, pair.style, pair.painter);
    }

    // With no id given, the first element of the kind is taken. When nothing matches the rectangle
    // is empty, which is why the tests check for that before using its centre.
    QRectF frameOf(GridElementKind kind, const QString& id = {}) const {
        for (const GridElement& element : row->scene().elements)
            if (element.kind == kind && (id.isEmpty() || element.id == id)) return element.frame;
        return {};
    }
    void send(QEvent::Type type, QPointF point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, row->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        // Timestamps move on by 1000 per event, so presses sent one by one are well apart.
        event.setTimestamp(m_time += 1000);
        QCoreApplication::sendEvent(row.get(), &event);
    }
    // Sends the given number of clicks at one point. The presses of one call lie 100 ms apart and
    // so count as a double or triple click.
    void click(QPointF point, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QMouseEvent press(QEvent::MouseButtonPress, point, row->mapToGlobal(point), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            press.setTimestamp(m_time += 50);
            QCoreApplication::sendEvent(row.get(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, point, row->mapToGlobal(point), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            release.setTimestamp(m_time += 50);
            QCoreApplication::sendEvent(row.get(), &release);
        }
        // A long gap, so the first click of the next call starts a new count instead of continuing
        // this one.
        m_time += 5000;
    }
    // A drop has to follow a drag-enter, as it does in Qt. The answer is whether the drop event
    // was accepted.
    bool drop(QPointF point, const QString& text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(point.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(row.get(), &enter);
        QDropEvent dropped(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(row.get(), &dropped);
        return dropped.isAccepted();
    }

    std::shared_ptr<Event> standup, readOnly;
    std::shared_ptr<UserDefaults> defaults;
    NotificationCenter center;
    EventActionHandler actions;
    PopoverRegistry registry;
    std::unique_ptr<MonthGridController> controller;
    std::unique_ptr<MonthWeekRowView> row;
    // When set, the next fill draws a new-event pill on that day in the colour of that calendar.
    std::optional<std::pair<Date, QString>> ghost;
    // Keyed by the start of the day in Warsaw; other times of the day would not be found.
    std::map<Date, QList<TaskChip>> chips;
    std::vector<Date> created, tapped;
    std::vector<std::pair<QString, Date>> moved;
    std::vector<QString> edited, inspected, selected, dragged;
    // Runs forward across all events of a test, so the order of the timestamps matches the order
    // of sending.
    quint64 m_time = 100000;
};

TEST_F(MonthRowControllerTest, HitTestsAnswerTheTopmostElementAndNothingOutsideTheScene) {
    const QRectF tile = frameOf(GridElementKind::monthRow, standup->id());
    ASSERT_FALSE(tile.isEmpty());
    // The target carries the column, the event id and whether the tick was hit; the middle of the
    // tile is not the tick.
    EXPECT_EQ(row->target(tile.center()), MonthTarget::event(1, standup->id(), false));
    // The header band is 26 points high: 25.5 still hits the header of the day, 27 hits its body.
    const double band = row->scene().elements.isEmpty() ? 0 : 26;
    EXPECT_EQ(row->target(QPointF(350, band - 0.5)), MonthTarget::day(3, true));
    EXPECT_EQ(row->target(QPointF(350, band + 1)), MonthTarget::day(3, false));
    EXPECT_EQ(row->target(QPointF(-1, 40)), std::nullopt);
    // The right and bottom edges are exclusive, so x = 700 and y = 150 are already outside.
    EXPECT_EQ(row->target(QPointF(kWidth, 40)), std::nullopt);
    EXPECT_EQ(row->target(QPointF(50, kRowHeight)), std::nullopt);

    // A new-event pill blocks the cell below it.
    ghost = std::pair(at("2027-04-08T10:00:00Z"), QStringLiteral("work"));
    // The draft appears only after a new fill; setting the member alone changes nothing on screen.
    fill();
    const QRectF draft = frameOf(GridElementKind::draftPill);
    ASSERT_FALSE(draft.isEmpty());
    // No target at all, rather than the day under the pill, so a click on a draft cannot select or
    // create.
    EXPECT_EQ(row->target(draft.center()), std::nullopt);

    // Zero width: no target and no accessibility children.
    MonthWeekRowView empty;
    empty.resize(0, static_cast<int>(kRowHeight));
    const auto pair = controller->gridStyle(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, 1);
    // The same days as the real row, with the width as the only thing taken away.
    empty.updateRow(GridMonthWeekInputs{row->inputs().days, 0, kRowHeight, 5}, pair.style, pair.painter);
    EXPECT_EQ(empty.target(QPointF(0, 10)), std::nullopt);
    EXPECT_TRUE(empty.accessibleElements().isEmpty());

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double x;
        int days;
        double width;
        std::optional<int> column;
    };
    // The column is x divided by the width of a day: 699.9 / 100 gives 6, and 700 would give 7,
    // which does not exist. No days, no width, a NaN position or an infinite width have no column
    // either, so the division is never trusted blindly.
    const Case cases[] = {{0, 7, 700, 0},
                          {699.9, 7, 700, 6},
                          {700, 7, 700, std::nullopt},
                          {50, 0, 700, std::nullopt},
                          {50, 7, 0, std::nullopt},
                          {nan, 7, 700, std::nullopt},
                          {50, 7, inf, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(MonthWeekRowView::columnAt(c.x, c.days, c.width), c.column) << c.x;
}

TEST_F(MonthRowControllerTest,
       AClickNeedsItsReleaseOnThePressedTargetAndFourPointsStartADragOfEditablesOnly) {
    const QRectF tile = frameOf(GridElementKind::monthRow, standup->id());
    // Released on another day: no click.
    send(QEvent::MouseButtonPress, tile.center(), Qt::LeftButton);
    // 450 lies in column 4 while the press was in column 1, and no move was sent in between, so
    // neither a click nor a drag follows.
    send(QEvent::MouseButtonRelease, QPointF(450, 100), Qt::NoButton);
    EXPECT_TRUE(selected.empty());

    // 3.9 points keeps the click.
    send(QEvent::MouseButtonPress, tile.center(), Qt::LeftButton);
    // Just under the 4-point limit, so the gesture is still a click at release.
    send(QEvent::MouseMove, tile.center() + QPointF(3.9, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, tile.center() + QPointF(3.9, 0), Qt::NoButton);
    EXPECT_EQ(selected, std::vector<QString>{standup->id()});
    EXPECT_TRUE(dragged.empty());

    // 4 points: no click, a drag carrying the render id.
    send(QEvent::MouseButtonPress, tile.center(), Qt::LeftButton);
    // Exactly 4 points is enough. The drag starts during the move, and the release that follows
    // must not count as a click as well.
    send(QEvent::MouseMove, tile.center() + QPointF(4, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, tile.center() + QPointF(4, 0), Qt::NoButton);
    EXPECT_EQ(dragged, std::vector<QString>{standup->id()});
    EXPECT_EQ(selected.size(), 1u);

    // A read-only calendar's event only loses its click.
    const QRectF other = frameOf(GridElementKind::monthRow, readOnly->id());
    ASSERT_FALSE(other.isEmpty());
    // The reference list of the day decides what may be dragged, and this event is missing from
    // it.
    EXPECT_FALSE(row->refs()[2].timingEditableIDs.contains(readOnly->id()));
    send(QEvent::MouseButtonPress, other.center(), Qt::LeftButton);
    // A vertical move counts towards the limit too. The six points cancel the click, but nothing
    // is dragged.
    send(QEvent::MouseMove, other.center() + QPointF(0, 6), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, other.center() + QPointF(0, 6), Qt::NoButton);
    EXPECT_EQ(dragged.size(), 1u);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(MonthRowControllerTest, DropsMarkOneColumnAndMoveOnlyStoredEditableEventsToAnotherDay) {
    QMimeData data;
    data.setText(standup->id());
    // x = 350 is in column 3, so the repaint covers just that column, from 300 to 400.
    QDragEnterEvent over(QPoint(350, 80), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(row.get(), &over);
    EXPECT_TRUE(over.isAccepted());
    EXPECT_EQ(row->dropColumn(), 3);
    EXPECT_EQ(row->lastDropRepaint(), QList<QRect>{QRect(300, 0, 100, static_cast<int>(kRowHeight))});
    // Moving to column 4 repaints the column left behind and the one entered, not the whole row.
    QDragMoveEvent next(QPoint(450, 80), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(row.get(), &next);
    EXPECT_EQ(row->lastDropRepaint(), (QList<QRect>{QRect(300, 0, 100, 150), QRect(400, 0, 100, 150)}));
    const int builds = row->sceneBuilds();
    QCoreApplication::sendEvent(row.get(), &next);  // the same column again builds nothing
    EXPECT_EQ(row->sceneBuilds(), builds);
    // Leaving without a drop has to clear the mark, or the column would stay highlighted.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(row.get(), &leave);
    EXPECT_EQ(row->dropColumn(), std::nullopt);

    struct Case {
        const char* name;
        QString text;
        int column;
        bool moves;
    };
    // The accepted move comes last on purpose: the list is cleared before each case, and the
    // checks after the loop read what the last one left.
    const Case cases[] = {
        {"no event", QStringLiteral("not-an-event"), 4, false},
        {"quote", QStringLiteral("' OR 1=1 --"), 4, false},
        {"its own day", standup->id(), 1, false},
        {"read-only calendar", readOnly->id(), 4, false},
        {"another day", standup->id(), 4, true},
    };
    for (const Case& c : cases) {
        moved.clear();
        // Aims at the middle of the column, so column 4 is x = 450.
        drop(QPointF(c.column * 100 + 50, 80), c.text);
        EXPECT_EQ(moved.size(), c.moves ? 1u : 0u) << c.name;
        // The mark goes away after a refused drop as well as after an accepted one.
        EXPECT_EQ(row->dropColumn(), std::nullopt) << c.name;
    }
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved.front().first, standup->id());
    // The action receives the start of the day dropped on, taken from the row's references, not
    // the event's own time.
    EXPECT_EQ(moved.front().second, row->refs()[4].date);

    // A calendar hidden since: nothing moves.
    work->setIsVisible(false);
    mainContext->save();
    moved.clear();
    drop(QPointF(450, 80), standup->id());
    EXPECT_TRUE(moved.empty());
}

TEST_F(MonthRowControllerTest, EqualRebuildsKeepTheAccessibilityChildren) {
    // Kept to compare with later lists, so that a rebuild which replaced the children would show
    // up.
    const auto before = row->accessibleElements();
    ASSERT_FALSE(before.isEmpty());
    const int changes = row->accessibilityLayoutChanges();
    // The same inputs with a new scene (another width and back).
    row->resize(kWidth - 70, static_cast<int>(kRowHeight));
    // Back at the first width the elements are equal again, so the children are kept and no layout
    // change is announced.
    row->resize(kWidth, static_cast<int>(kRowHeight));
    EXPECT_EQ(row->accessibleElements(), before);
    EXPECT_EQ(row->accessibilityLayoutChanges(), changes);
    bool hasEvent = false;
    for (const auto& element : before)
        if (element->key == QStringLiteral("row-1-") + standup->id()) {
            hasEvent = true;
            EXPECT_EQ(element->target, MonthTarget::event(1, standup->id(), false));
        }
    EXPECT_TRUE(hasEvent);

    // Assistive technology sees the same children, and a press is one click.
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(row.get());
    ASSERT_NE(group, nullptr);
    // The interface shows as many children as the row's own list, in the same order; the index
    // found below is used for both.
    ASSERT_EQ(group->childCount(), before.size());
    int eventIndex = -1;
    for (int i = 0; i < group->childCount(); ++i)
        if (before[i]->target == MonthTarget::event(1, standup->id(), false)) eventIndex = i;
    ASSERT_GE(eventIndex, 0);
    QAccessibleInterface* child = group->child(eventIndex);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->role(), QAccessible::Button);
    EXPECT_TRUE(child->text(QAccessible::Name).startsWith(QStringLiteral("Standup")));
    EXPECT_EQ(group->indexOfChild(child), eventIndex);
    fill();  // an equal update keeps the child
    // The same pointer, not just an equal child: a screen reader keeps its place through an update
    // that changes nothing.
    EXPECT_EQ(group->child(eventIndex), child);
    // The press goes through the normal click path, so the event is selected exactly once.
    child->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selected, std::vector<QString>{standup->id()});
}

TEST_F(MonthRowControllerTest, DayClicksSelectAndDoubleClicksOutsideTheHeaderCreateAtNine) {
    // y = 10 is inside the 26-point header band, and x = 350 is Thursday, column 3.
    click(QPointF(350, 10));  // header band
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped.front(), row->refs()[3].date);
    click(QPointF(350, 10), 2);
    // A double click on the header only selects the day.
    EXPECT_TRUE(created.empty());
    // y = 120 is below the header and Thursday has no event, so the second click creates one.
    click(QPointF(350, 120), 2);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created.front(), at("2027-04-08T07:00:00Z"));  // Thursday 09:00 in Warsaw
    click(QPointF(350, 120), 3);  // its second click creates, its third does nothing
    EXPECT_EQ(created.size(), 2u);

    // The last Sunday of March: 09:00 is still nine o'clock after the change.
    EXPECT_EQ(controller->newEventStart(at("2027-03-28T00:30:00Z")), at("2027-03-28T07:00:00Z"));
}

TEST_F(MonthRowControllerTest, EventClicksShowOrInspectAndDoubleClicksEdit) {
    const QPointF tile = frameOf(GridElementKind::monthRow, standup->id()).center();
    // One click selects and prepares the card, but the card is held back for the double click
    // interval.
    click(tile);
    // The card waits until no double click can follow.
    EXPECT_FALSE(controller->presenter().presented());
    EXPECT_TRUE(controller->isCardPending());
    // The interval comes from the system's style hints, so the test holds whatever value the
    // platform sets.
    clock->advance(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
    ASSERT_TRUE(controller->presenter().presented());
    EXPECT_EQ(*controller->presenter().presented(), GridPopoverPresenter::Presented::event(standup->id()));
    EXPECT_EQ(controller->presentedEventID(), standup->id());

    // "orvu.editSelectedEvent" edits it 0.3 s after closing.
    center.post(QString::fromLatin1(MonthGridController::kEditSelectedNotification));
    // Posting closes the card first. The edit is still outstanding here and comes after 300 ms.
    EXPECT_TRUE(edited.empty());
    clock->advance(std::chrono::milliseconds(300));
    EXPECT_EQ(edited, std::vector<QString>{standup->id()});
    // No popover shown: nothing.
    center.post(QString::fromLatin1(MonthGridController::kEditSelectedNotification));
    // With no card there is no event to edit, so even a full second adds nothing.
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(edited.size(), 1u);

    // With the inspector on, a single click goes to the inspect action at once and there is no
    // wait on the clock.
    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    click(tile);
    EXPECT_EQ(inspected, std::vector<QString>{standup->id()});
    click(tile, 2);  // its first click inspects, the second edits, even with the inspector on
    QCoreApplication::processEvents();  // nothing was shown: the edit follows on the next turn
    EXPECT_EQ(inspected.size(), 2u);
    // One edit came from the notification and one from this double click.
    EXPECT_EQ(edited.size(), 2u);

    // A deleted event does nothing.
    mainContext->remove(standup);
    mainContext->save();
    // Called directly with the old id, as the row would do while it still draws the removed tile.
    // The lookup fails and the count stays at 2.
    controller->handleClick(MonthTarget::event(1, standup->id(), false), *row, 1);
    EXPECT_EQ(inspected.size(), 2u);
}

TEST_F(MonthRowControllerTest, TheOverflowLabelOpensTheListOnEveryClick) {
    // Six short events on Friday, column 4, half an hour apart. The row has room for five items,
    // so a label for the rest appears.
    for (int i = 0; i < 6; ++i)
        storeEvent(QStringLiteral("m%1").arg(i), QStringLiteral("work"), QStringLiteral("Busy %1").arg(i),
                   at("2027-04-09T06:00:00Z").addingSeconds(i * 1800),
                   at("2027-04-09T06:20:00Z").addingSeconds(i * 1800));
    // The new events reach the row only through another fill.
    fill();
    const QRectF more = frameOf(GridElementKind::moreLabel);
    ASSERT_FALSE(more.isEmpty());
    EXPECT_EQ(row->target(more.center()), MonthTarget::more(4));
    // The click count makes no difference for this label: the second and third click open the list
    // as the first does.
    for (const int count : {1, 2, 3}) {
        // Starts each round with nothing shown, so the popover found afterwards was opened by this
        // click.
        controller->presenter().closeSilently();
        controller->handleClick(MonthTarget::more(4), *row, count);
        ASSERT_TRUE(controller->presenter().popover()) << count;
        EXPECT_NE(controller->presenter().popover()->findChild<MonthMoreList*>(), nullptr) << count;
    }
    // Its menu is the empty-slot menu of that day.
    QMenu* menu = controller->menu(MonthTarget::more(4), *row);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("emptySlotContextMenu"));
    // The menu comes back without being shown, and the test deletes it.
    delete menu;
}

TEST_F(MonthRowControllerTest, AFocusBlocksTickOpensNothingAndItsBodyShowsTheTaskCard) {
    // Works on a copy of the references and hands it back, which turns the stored event into a
    // focus block without touching the store.
    QList<MonthDayRefs> refs = row->refs();
    FocusTaskMerge::Item item;
    item.eventID = standup->id();
    item.taskID = QStringLiteral("task-1");
    item.title = QStringLiteral("Write the brief");
    refs[1].focusTasks[standup->id()] = item;
    row->setRefs(refs);
    // Has to follow the changed references, so the row's focus ids match them.
    row->rebuildFocusIDs();

    // The last part of the target is true, meaning the tick, and no click count on it may open a
    // card.
    for (const int count : {1, 2, 3})
        controller->handleClick(MonthTarget::event(1, standup->id(), true), *row, count);
    EXPECT_EQ(controller->presenter().popover(), nullptr);
    controller->handleClick(MonthTarget::event(1, standup->id(), false), *row, 2);  // a double click: nothing
    EXPECT_EQ(controller->presenter().popover(), nullptr);
    // No time is advanced before the check: the task card shows at once, unlike an event card,
    // which waits for a possible double click.
    controller->handleClick(MonthTarget::event(1, standup->id(), false), *row, 1);
    ASSERT_TRUE(controller->presenter().presented());
    EXPECT_EQ(*controller->presenter().presented(),
              GridPopoverPresenter::Presented::focusTask(standup->id()));
    EXPECT_TRUE(selected.empty());  // a focus block is no event selection
    // "orvu.editSelectedEvent" while the task card shows does nothing.
    center.post(QString::fromLatin1(MonthGridController::kEditSelectedNotification));
    // Longer than the 300 ms an edit would wait, so a late one would be caught too.
    clock->advance(std::chrono::seconds(1));
    EXPECT_TRUE(edited.empty());
}

// "orvu.focusEventInCalendar": the named event's card from the topmost shown
// row that draws it; a focus block, an event no shown row draws and a
// request without an "eventID" string open nothing.
TEST_F(MonthRowControllerTest, AFocusRequestShowsTheEventFromTheTopmostShownRow) {
    // The same week drawn again one row higher, lower on the screen.
    MonthWeekRowView upper;
    upper.resize(kWidth, static_cast<int>(kRowHeight));
    // Placed 400 points further down while its week index is one lower. The two orders disagree,
    // which shows that the topmost row is chosen by week and not by position on the screen.
    upper.move(row->x(), row->y() + 400);
    upper.show();
    upper.setController(controller.get());
    controller->addRow(&upper);
    const auto pair = controller->gridStyle(AppTheme::fallback(), TimeDisplayMode::twentyFourHour, 1);
    upper.setWeekIndex(row->weekIndex() - 1);
    // Both rows draw the same references, so the event can be found in either one.
    upper.setRefs(row->refs());
    upper.rebuildFocusIDs();
    upper.updateRow(row->inputs(), pair.style, pair.painter);
    // Closes what is shown first, so the answer can only stem from this request. The request is
    // handled while posting, without a turn of the event loop or the clock.
    const auto focus = [this](const QVariantMap& info) {
        controller->presenter().closeSilently();
        center.post(QString::fromLatin1(MonthGridController::kFocusEventNotification), info);
        return controller->presenter().presented();
    };
    const QVariantMap standupInfo{{QStringLiteral("eventID"), standup->id()}};

    ASSERT_EQ(focus(standupInfo), GridPopoverPresenter::Presented::event(standup->id()));
    const QRect card = controller->presenter().popover()->placement().frame;
    // The tile is looked up through the second row's own target and rectangle, then mapped to the
    // screen to compare with the card.
    const QRectF tile = *upper.rect(*upper.target(standup->id()));
    const QRect shownTile(upper.mapToGlobal(tile.topLeft().toPoint()), tile.size().toSize());
    EXPECT_TRUE(card.top() <= shownTile.center().y() && shownTile.center().y() <= card.bottom())
        << "the card points at the higher row";
    EXPECT_EQ(selected.back(), standup->id());

    // Hidden but still registered with the controller, so the search itself has to skip it.
    upper.hide();  // only rows on screen count
    ASSERT_EQ(focus(standupInfo), GridPopoverPresenter::Presented::event(standup->id()));
    const QRect lowerCard = controller->presenter().popover()->placement().frame;
    const QRect lowerTile = QRect(row->mapToGlobal(QPoint(0, 0)), row->size());
    // The card may sit beside the row, hence a margin of 40 points around it.
    EXPECT_TRUE(lowerCard.intersects(lowerTile.adjusted(-40, -40, 40, 40)));

    struct Case {
        const char* name;
        QVariantMap info;
    };
    QList<MonthDayRefs> refs = row->refs();
    FocusTaskMerge::Item item;
    item.eventID = readOnly->id();
    item.taskID = QStringLiteral("task-1");
    // Turns the read-only event into a focus block in column 2, so its id is still drawn but must
    // not open an event card.
    refs[2].focusTasks[readOnly->id()] = item;
    row->setRefs(refs);
    row->rebuildFocusIDs();
    // Covers an id that is a focus block, one that no row draws, a missing key and a value of the
    // wrong type, here the number 7.
    for (const Case& c : {Case{"a focus block", {{QStringLiteral("eventID"), readOnly->id()}}},
                          Case{"no such event", {{QStringLiteral("eventID"), QStringLiteral("gone")}}},
                          Case{"no eventID", {}}, Case{"not a string", {{QStringLiteral("eventID"), 7}}}})
        EXPECT_FALSE(focus(c.info)) << c.name;
}

// "Set time…" of a task card and of a task menu shows the time picker at
// the chip, in place of what the presenter showed.
TEST_F(MonthRowControllerTest, SetTimeShowsTheTimePickerAtTheChipOnePopoverAtATime) {
    TaskChip chip;
    chip.id = QStringLiteral("task-9");
    chip.title = QStringLiteral("Call the bank");
    const Date thursday = warsawCalendar().startOfDay(at("2027-04-08T10:00:00Z"));
    // Thursday is column 3, matching the target used below. The key is the start of that day.
    chips[thursday] = {chip};
    fill();
    const MonthTarget target = MonthTarget::task(3, chip.id, false);
    const std::optional<QRectF> pill = row->rect(target);
    ASSERT_TRUE(pill);
    // The chip's rectangle on the screen, since the popover's frame is given in screen
    // coordinates.
    const QRect shownPill(row->mapToGlobal(pill->topLeft().toPoint()), pill->size().toSize());
    // Shared by the two ways of choosing a time. A failed ASSERT leaves just this lambda, so the
    // test carries on with the next way.
    const auto expectPickerAtChip = [&](const char* from) {
        ASSERT_TRUE(controller->presenter().presented()) << from;
        // The picker is shown under the general kind, not as the task, because the task card it
        // came from has been replaced.
        EXPECT_EQ(*controller->presenter().presented(), GridPopoverPresenter::Presented::other()) << from;
        PopoverHost* shown = controller->presenter().popover();
        ASSERT_NE(shown, nullptr) << from;
        EXPECT_NE(shown->findChild<TaskTimePicker*>(), nullptr) << from;
        EXPECT_EQ(shown->findChild<TaskChipPopover*>(), nullptr) << from;
        // Exactly one popover is open, so the card or the earlier picker is really closed and not
        // covered.
        EXPECT_EQ(registry.openPopovers().size(), 1u) << from;
        const QRect frame = shown->placement().frame;
        // The popover stands to the left or right of the chip, and the next check wants the chip's
        // middle within its height.
        EXPECT_TRUE(frame.left() >= shownPill.right() || frame.right() <= shownPill.left()) << from;
        EXPECT_TRUE(frame.top() <= shownPill.center().y() && shownPill.center().y() <= frame.bottom())
            << from;
    };

    controller->handleClick(target, *row, 1);
    QCoreApplication::processEvents();  // the card is up before the user picks from it
    ASSERT_TRUE(controller->presenter().popover());
    auto* card = controller->presenter().popover()->findChild<TaskChipPopover*>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->shown().setTimeLabel, QStringLiteral("Set time…"));
    card->setTime();
    // Lets the closed host be cleaned up before the open popovers are counted.
    QCoreApplication::processEvents();  // the card's host goes
    expectPickerAtChip("the card");

    // The picker from the card is still open here, so this also shows one picker taking the place
    // of another.
    QMenu* menu = controller->menu(target, *row);
    ASSERT_NE(menu, nullptr);
    QAction* setTime = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Set time…")) setTime = action;
    ASSERT_NE(setTime, nullptr);
    // The action runs as if it had been chosen; the menu itself is not opened and can be deleted
    // right after.
    setTime->trigger();
    delete menu;
    QCoreApplication::processEvents();
    expectPickerAtChip("the menu");
}

// One style and painter per appearance: an equal theme, clock mode and scale
// keep them, any change makes new ones.
TEST_F(MonthRowControllerTest, TheStyleIsKeptForAnEqualAppearanceAndRemadeOnAChange) {
    const AppTheme light = AppTheme::resolve(AppThemeID::system, ColorScheme::light, AppFontFamily::system,
                                             AppTextScale::standard);
    const AppTheme dark = AppTheme::resolve(AppThemeID::system, ColorScheme::dark, AppFontFamily::system,
                                            AppTextScale::standard);
    const auto first = controller->gridStyle(light, TimeDisplayMode::twentyFourHour, 1);
    const auto again = controller->gridStyle(light, TimeDisplayMode::twentyFourHour, 1);
    // Compares identity, not equality of content: an equal appearance hands back the same style
    // and the same painter.
    EXPECT_EQ(again.style, first.style);
    EXPECT_EQ(again.painter, first.painter);
    struct Case {
        const char* name;
        AppTheme theme;
        TimeDisplayMode mode;
        double scale;
    };
    auto previous = first;
    // Each case changes one thing from the case before it: the clock mode, the mode back again,
    // the colour scheme, then the scale.
    for (const Case& c : {Case{"12h", light, TimeDisplayMode::twelveHour, 1},
                          Case{"back to 24h", light, TimeDisplayMode::twentyFourHour, 1},
                          Case{"dark", dark, TimeDisplayMode::twentyFourHour, 1},
                          Case{"scale 2", dark, TimeDisplayMode::twentyFourHour, 2}}) {
        const auto next = controller->gridStyle(c.theme, c.mode, c.scale);
        EXPECT_NE(next.style, previous.style) << c.name;
        EXPECT_NE(next.painter, previous.painter) << c.name;
        // Asking twice in a row shows that the newly made pair is now the one kept.
        const auto kept = controller->gridStyle(c.theme, c.mode, c.scale);
        EXPECT_EQ(kept.style, next.style) << c.name;
        EXPECT_EQ(kept.painter, next.painter) << c.name;
        previous = next;
    }
    // The system's choice is the locale's explicit mode: the same pair as that mode.
    const TimeDisplayMode explicitMode = TimeDisplayModes::explicitMode(TimeDisplayMode::system);
    // Takes the theme and scale of the last case, so the clock mode is the only thing the two
    // calls differ in.
    const auto byLocale = controller->gridStyle(dark, explicitMode, 2);
    EXPECT_EQ(controller->gridStyle(dark, TimeDisplayMode::system, 2).style, byLocale.style);
}

TEST(MonthCellRules, WeekStartRowBudgetAndColours) {
    GregorianCalendar system(TimeZone::utc(), QStringLiteral("en_US"));
    struct Start {
        qint64 stored;
        int weekday;
    };
    // A stored 0 means the system's own first day. Other values are pulled into 1 to 7, so 9
    // becomes 7, -3 becomes 1 and 2 stays.
    for (const Start s : {Start{0, system.firstWeekday()}, Start{9, 7}, Start{-3, 1}, Start{2, 2}})
        EXPECT_EQ(MonthCellBuilder::weekStart(s.stored, system), s.weekday) << s.stored;

    struct Budget {
        double height;
        int rows;
    };
    // A height that falls short by one point loses the row, 149 giving 4 and 150 giving 5. One row
    // is the least, even for a low cell or a height that is not a number.
    for (const Budget b : {Budget{60, 1}, Budget{130, 4}, Budget{149, 4}, Budget{150, 5},
                           Budget{std::numeric_limits<double>::quiet_NaN(), 1}})
        EXPECT_EQ(MonthCellBuilder::maxVisibleEvents(b.height), b.rows) << b.height;

    const QHash<QString, QColor> colors{{QStringLiteral("work"), QColor(10, 20, 30)}};
    struct Colour {
        std::optional<QString> colorID;
        QString calendarID;
        QColor expected;
    };
    // The event's own colour wins if its id names one. Otherwise the calendar's colour is used,
    // and a calendar without an entry in the map gets the default blue.
    const Colour colours[] = {
        {QStringLiteral("5"), QStringLiteral("work"), GoogleEventColor(GoogleEventColor::banana).color()},
        {QStringLiteral("12"), QStringLiteral("work"), QColor(10, 20, 30)},  // names no colour
        {QString(), QStringLiteral("work"), QColor(10, 20, 30)},
        {std::nullopt, QStringLiteral("hidden"), QColor(66, 133, 244)},
    };
    for (const Colour& c : colours) {
        CalendarRenderEvent event = renderEvent(QStringLiteral("e"), c.calendarID, QStringLiteral("E"),
                                                at("2027-04-01T10:00:00Z"), at("2027-04-01T11:00:00Z"));
        // Set after building, so the events differ only in the calendar and the colour id.
        event.colorID = c.colorID;
        EXPECT_EQ(MonthCellBuilder::eventColor(event, colors), c.expected)
            << c.colorID.value_or("none").toStdString();
    }
}

TEST(MonthCellRules, DimmingPastDaysFollowsThePreference) {
    const GregorianCalendar calendar = warsawCalendar();
    const Date today = calendar.startOfDay(at("2027-04-01T10:00:00Z"));
    const Date yesterday = calendar.startOfDay(at("2027-03-31T10:00:00Z"));
    CalendarRenderEvent event = renderEvent(QStringLiteral("e"), QStringLiteral("work"), QStringLiteral("E"),
                                            at("2027-03-31T08:00:00Z"), at("2027-03-31T09:00:00Z"));
    auto data = std::make_shared<CalendarRenderData>();
    // The day is stored under its start in Warsaw, which is also the date passed to makeDay.
    data->days[yesterday].monthEvents.push_back(event);
    MonthCellBuilder::Sources sources;
    sources.data = data;
    for (const bool dims : {true, false}) {
        MonthCellBuilder::CellContext context;
        context.today = today;
        context.now = at("2027-04-01T10:00:00Z");
        context.dimsPastEvents = dims;
        // Column 2 is passed although the date is on its own; the column matters for the week
        // number checked below.
        const auto [cell, refs] = MonthCellBuilder::makeDay(yesterday, 2, true, context, sources, calendar);
        // The day is in the past in both rounds, yet the flag follows the preference, so drawing
        // code can read it as "show dimmed".
        EXPECT_EQ(cell.isPast, dims);
        ASSERT_EQ(cell.events.size(), 1);
        // The opacity of the event changes together with the cell: 0.55 when dimming is on, full
        // when it is off.
        EXPECT_EQ(cell.events.front().pastOpacity, dims ? 0.55 : 1.0);
        EXPECT_EQ(cell.events.front().now, Date::distantPast());  // only today's rows compare with the clock
        EXPECT_FALSE(cell.weekNumber);                            // column 2
        EXPECT_EQ(refs.events.size(), 1u);
    }
}

}  // namespace
}  // namespace orvu::test
