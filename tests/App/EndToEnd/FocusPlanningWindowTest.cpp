// Focus-time planning as the user reaches it in the main window: the
// toolbar's focus switch, a drag across days on the week grid, the plan
// drawn there and its form in a popover (or in the right pane with the
// inspector editor on), "Schedule" booking the blocks into the demo store
// and flashing them, and Escape leaving the mode.
#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "Support/Coro.h"
#include "Support/ScreenGeometry.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanFormModel.h"
#include "orvu_Calendar/Focus/Planning/FocusPlanModel.h"
#include "orvu_Calendar/Grids/FocusDragHint.h"
#include "orvu_Calendar/Grids/FocusPlanForm.h"
#include "orvu_Calendar/Grids/GridPopoverPresenter.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/DayView.h"
#include "orvu_Calendar/MainWindow/FocusPlanGridLink.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Runs the main window on demo data and puts mouse and key events through it, then checks the
// outcome in the planning model, in the data the grid was given to draw, and in the events of the
// store. Settings go into the in-memory defaults before open() builds the window, and the helpers
// that reach into the window work only after open(). Input helpers mostly settle the event queue
// themselves, so a test can assert right after a click or a drag. Time comes from one manual clock
// shared by the window, the store and the repository, which moves only when a test advances it.
class FocusPlanningWindowTest : public ::testing::Test {
protected:
    // The time zone and locale are process-wide overrides, so they are set before open() builds a
    // window that formats times, and TearDown() clears them again for the next test.
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            defaults->set(it.key(), it.value());
        // Written after the loop, so these two values win if the presentation settings carry the
        // same keys. The week mode is what lets open() assert that a week page exists.
        defaults->set(QStringLiteral("calendarViewMode"), QStringLiteral("week"));
        defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    }
    // The window goes first, while the clock, store and defaults it was given still exist and the
    // overrides still hold. Clearing the overrides earlier would let a living window see another
    // time zone.
    void TearDown() override {
        mainWindow.reset();
        setCurrentLocaleForTesting(std::nullopt);
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // Returns void because gtest's ASSERT macros can only be used in functions without a return
    // value. The flag reaches the window through its environment, so it has to be set before the
    // environment is moved into the constructor.
    void open(bool demoFocusPlan = false) {
        MainWindow::Environment window =
            test::demoWindowEnvironment(clock, defaults, center, delegate, clipboard);
        window.demoFocusPlan = demoFocusPlan;
        mainWindow = std::make_unique<MainWindow>(std::move(window));
        MainWindow::Store store;
        store.container = container;
        store.mainContext = context;
        // The factory keeps the repository it makes in the fixture as well as handing it out. It
        // captures the fixture, which is why the window must not outlive it.
        store.makeRepository = [this] {
            repository = test::offlineRepository(context, container, clock, defaults, center);
            return repository;
        };
        mainWindow->attachStore(std::move(store));
        mainWindow->resize(1440, 864);
        mainWindow->show();
        mainWindow->showCalendar();
        settle();
        ASSERT_NE(week(), nullptr);
    }

    static void settle() { ASSERT_TRUE(test::settleEvents()); }
    WeekView* week() const { return mainWindow->contentHost()->weekView(); }
    // Null means that the week page is showing: grid() and presenter() both decide by this, so
    // they always speak of the same page and a drag on one is seen in the other.
    DayView* day() const { return mainWindow->contentHost()->dayView(); }
    // The shown page's grid and presenter.
    WeekTimedGridView* grid() const { return day() ? day()->timedGrid() : week()->timedGrid(); }
    GridPopoverPresenter& presenter() const {
        return day() ? day()->popoverPresenter() : week()->popoverPresenter();
    }
    // The window's planning mode, as the week page's presenter holds it.
    FocusPlanModel& plan() const { return dynamic_cast<FocusPlanModel&>(presenter().focusPlanState()); }
    MainWindowModel& model() const { return mainWindow->model(); }

    // Clicks the real toolbar button rather than setting the mode on the model, so the button's
    // own wiring is part of what each test covers.
    void toggleFocus() {
        QToolButton* button = mainWindow->toolbar()->focusButton();
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    // The point of `hour`:`minute` in the column of the demo day + `dayOffset`.
    QPointF pointAt(int dayOffset, int hour, int minute) const {
        const WeekTimedGridData& data = grid()->data();
        const GregorianCalendar calendar = demo::demoCalendar();
        const Date day = *calendar.adding(CalendarComponent::Day, dayOffset, demo::demoAnchor());
        // Stays -1 when the wanted day is not shown. The check below is an EXPECT because ASSERT
        // does not compile in a function that returns a value.
        qsizetype index = -1;
        // Columns are matched by calendar day, not counted from the offset. The same offset
        // therefore finds its column in the week and also on the day page, provided that day is
        // the one shown.
        for (qsizetype i = 0; i < data.inputs.days.size(); ++i)
            if (calendar.isDateInSameDay(data.inputs.days[i].day, day)) index = i;
        EXPECT_GE(index, 0);
        const double gutter = data.inputs.gutterWidth;
        const double column = (grid()->width() - gutter) / static_cast<double>(data.inputs.days.size());
        // The half column aims at the column's middle, and the extra pixel puts the point just
        // inside the slot instead of on its line. With a gutter of 60, columns 180 wide, index 3
        // and an hour height of 60, 11:30 gives x = 60 + 3.5 * 180 = 690 and y = 11.5 * 60 + 1 =
        // 691.
        return {gutter + (static_cast<double>(index) + 0.5) * column,
                (hour + minute / 60.0) * data.inputs.hourHeight + 1};
    }
    // The first button argument is the one that changed and the second is the set held afterwards.
    // A move during a drag thus has no button but a held left one, and a release names the left
    // button with none held.
    void send(QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, grid()->mapToGlobal(p), button, buttons, Qt::NoModifier);
        // Every event is stamped 5000 ms after the one before, starting at 105000, so timestamps
        // rise through the whole test, across separate drags too.
        e.setTimestamp(m_time += 5000);
        // Delivered at once and straight to the grid, without asking which window lies under the
        // point. A popover covering the spot does not intercept it, which is why the press that
        // closes a form is tested with pointerDrag() instead.
        QCoreApplication::sendEvent(grid(), &e);
    }
    void drag(QPointF from, QPointF to) {
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The stop halfway gives the grid a move that is neither the start nor the end. From
        // Thursday 11:00 to Saturday 13:00 it falls on Friday 12:00.
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        settle();
    }

    // A drag by the X server's own pointer (xdotool, through the XTEST
    // extension), its moves a few milliseconds apart as a person's are.
    bool pointerDrag(QPointF from, QPointF to) {
        // The tool takes whole screen pixels, and every position is worked out before it starts.
        // The grid must not scroll or move until the drag is over.
        const QPoint start = grid()->mapToGlobal(from.toPoint());
        const QPoint end = grid()->mapToGlobal(to.toPoint());
        QStringList steps{QStringLiteral("mousemove"), QString::number(start.x()), QString::number(start.y()),
                          QStringLiteral("mousedown"), QStringLiteral("1")};
        // Multiplying before dividing makes the eighth step land exactly on the end point. Over
        // 100 pixels the third step is 300 / 8 = 37.5, rounded to 38. With 20 ms before each move
        // the drag lasts at least 160 ms.
        for (int step = 1; step <= 8; ++step) {
            const QPoint at = start + (end - start) * step / 8;
            steps << QStringLiteral("sleep") << QStringLiteral("0.02") << QStringLiteral("mousemove")
                  << QString::number(at.x()) << QString::number(at.y());
        }
        steps << QStringLiteral("mouseup") << QStringLiteral("1");
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), steps);
        // qWaitFor keeps this process's event loop running while the tool moves the pointer, so
        // the window handles each event as it comes. Blocking until the process ended would leave
        // them all queued for afterwards. A tool that fails to start, crashes, runs past the wait
        // or exits with an error gives false.
        return xdotool.waitForStarted() &&
               QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }) &&
               xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    }

    // Null both when no popover is open and when the open one holds something other than a plan
    // form.
    FocusPlanForm* popoverForm() const {
        PopoverHost* host = presenter().popover();
        return host ? qobject_cast<FocusPlanForm*>(host->content()) : nullptr;
    }
    // Goes through every event in the store and keeps those whose id has the prefix of booked demo
    // blocks. Tests compare the count with the number of slots, so it must be zero before anything
    // is scheduled.
    std::vector<std::shared_ptr<Event>> demoBlocks() const {
        std::vector<std::shared_ptr<Event>> blocks;
        for (const auto& event : context->fetch<Event>(FetchDescriptor{}))
            if (event->id().startsWith(QStringLiteral("demo-focus-"))) blocks.push_back(event);
        return blocks;
    }
    // Counts over all columns in the data the grid draws from, not in the plan model, so it shows
    // that the plan has reached the view.
    int draftCount() const {
        int count = 0;
        for (const GridTimedDay& day : grid()->data().inputs.days)
            count += static_cast<int>(day.focusDrafts.size());
        return count;
    }

    // The order of these members matters: the delegate and the container are built from the clock,
    // and the context from the container, so each has to stand below what it uses.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContainer> container = demo::makeContainer(*clock);
    std::shared_ptr<ModelContext> context{container->makeContext()};
    std::shared_ptr<CalendarRepository> repository;
    std::unique_ptr<MainWindow> mainWindow;
    quint64 m_time = 100000;
};

TEST_F(FocusPlanningWindowTest, TheToggleADragAcrossDaysAndScheduleBookTheBlocksAndFlashThem) {
    open();
    toggleFocus();
    ASSERT_TRUE(model().isFocusSelectionMode());
    FocusPlanModel& planning = plan();
    EXPECT_TRUE(planning.isModeOn());
    EXPECT_TRUE(grid()->data().isFocusSelectionMode);

    // The hint follows the pointer until the first drag.
    send(QEvent::MouseMove, pointAt(1, 12, 0), Qt::NoButton, Qt::NoButton);
    settle();
    FocusDragHint* hint = week()->focusPlanLink()->hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());

    // From the demo Thursday to Saturday, 11:00 to 13:00.
    drag(pointAt(0, 11, 0), pointAt(2, 13, 0));
    EXPECT_FALSE(hint->isVisible());
    ASSERT_TRUE(planning.isConfirming());
    // A drag across days marks one range for each day it touches, here Thursday, Friday and
    // Saturday.
    EXPECT_EQ(planning.committedRanges().size(), 3u);
    EXPECT_GT(draftCount(), 0) << "the plan's slots are drawn on the grid";
    FocusPlanForm* form = popoverForm();
    ASSERT_NE(form, nullptr) << "the form opens in a popover at the plan";
    EXPECT_FALSE(model().showRightSidebar() && mainWindow->splitView()->inspectorController()->focusForm())
        << "without the inspector editor the right pane shows no form";
    EXPECT_EQ(form->style(), FocusPlanForm::Style::popover);
    EXPECT_EQ(form->closeButton(), nullptr) << "the popover has no header";
    EXPECT_EQ(week()->popoverPresenter().presented(), GridPopoverPresenter::Presented::focusPlan());
    ASSERT_TRUE(form->scheduleButton()->isEnabled());
    const QString title = form->scheduleButton()->text();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Schedule"))) << title.toStdString();

    // Counted before the click, while the plan is still being confirmed, since scheduling ends the
    // mode.
    const std::size_t slots = planning.plan().allSlots().size();
    ASSERT_GT(slots, 0u);
    QTest::mouseClick(form->scheduleButton(), Qt::LeftButton);
    settle();
    const auto blocks = demoBlocks();
    EXPECT_EQ(blocks.size(), slots) << "one block per slot, in the demo store";
    EXPECT_FALSE(model().isFocusSelectionMode()) << "scheduling leaves the mode";
    EXPECT_FALSE(grid()->data().isFocusSelectionMode);
    EXPECT_EQ(grid()->data().flashingIDs.size(), static_cast<qsizetype>(blocks.size()));
    // The first new block is the selected event.
    ASSERT_TRUE(planning.scheduled());
    ASSERT_FALSE(planning.scheduled()->ids.isEmpty());
    EXPECT_EQ(week()->selectedEventID(), std::optional<QString>(planning.scheduled()->ids.first()))
        << "scheduling selected no block";
    // Advancing the manual clock makes the 1.5 s pass at once, and settling then lets the grid
    // take the change.
    clock->advance(std::chrono::milliseconds(1500));
    settle();
    EXPECT_TRUE(grid()->data().flashingIDs.isEmpty()) << "the flash ends after 1.5 s";
}

TEST_F(FocusPlanningWindowTest, EscapeLeavesTheModeButNotWhileTheFormIsOpen) {
    open();
    toggleFocus();
    drag(pointAt(0, 11, 0), pointAt(1, 12, 0));
    ASSERT_TRUE(plan().isConfirming());
    // The open form's popover has the keyboard.
    PopoverHost* popover = week()->popoverPresenter().popover();
    ASSERT_NE(popover, nullptr);
    // The two Escapes go to different targets. This one goes to the popover and drops the plan
    // only; the next goes to the main window, with no form open, and ends the mode.
    QTest::keyClick(popover, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(model().isFocusSelectionMode()) << "Escape closes the form, not the mode";
    EXPECT_FALSE(plan().isConfirming());
    QTest::keyClick(mainWindow.get(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(model().isFocusSelectionMode());
    EXPECT_FALSE(grid()->data().isFocusSelectionMode);
}

TEST_F(FocusPlanningWindowTest, TheTitleTypedInTheFormAndADoubleReturnBookEachBlockOnce) {
    open();
    toggleFocus();
    drag(pointAt(0, 11, 0), pointAt(1, 12, 0));
    FocusPlanForm* form = popoverForm();
    ASSERT_NE(form, nullptr);
    const std::size_t slots = plan().plan().allSlots().size();
    ASSERT_GT(slots, 0u);
    QLineEdit* title = form->sharedTitleField();
    title->setFocus();
    // Selecting everything makes the typed text replace the title already in the field instead of
    // being added to it. The markup in the new title has to reach the store as plain characters.
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("Write the <b>launch</b> brief"));
    // Nothing settles between the two Returns, so the second arrives before work queued by the
    // first has been waited for. That is the case in which a block could be booked twice.
    QTest::keyClick(title, Qt::Key_Return);
    QTest::keyClick(title, Qt::Key_Return);
    settle();
    const auto blocks = demoBlocks();
    EXPECT_EQ(blocks.size(), slots) << "the second Return books nothing";
    for (const auto& block : blocks) EXPECT_EQ(block->title(), "Write the <b>launch</b> brief");
    EXPECT_FALSE(model().isFocusSelectionMode());
}

TEST_F(FocusPlanningWindowTest, WithTheInspectorEditorTheFormShowsInTheRightPane) {
    // Set before open(), so the window is built with the inspector editor already on.
    defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    open();
    // Hidden first, so that finding the sidebar shown after the drag proves that the drag opened
    // it.
    model().setShowRightSidebar(false);
    toggleFocus();
    drag(pointAt(0, 11, 0), pointAt(1, 12, 0));
    ASSERT_TRUE(plan().isConfirming());
    EXPECT_TRUE(model().showRightSidebar()) << "the right sidebar opens for the form";
    EXPECT_EQ(popoverForm(), nullptr);
    auto* form = qobject_cast<FocusPlanForm*>(mainWindow->splitView()->inspectorController()->focusForm());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->style(), FocusPlanForm::Style::inspector);
    ASSERT_NE(form->closeButton(), nullptr);
    QTest::mouseClick(form->closeButton(), Qt::LeftButton);
    settle();
    // Cancelling drops the plan and takes the form out of the pane, yet the mode stays on and
    // another range can be dragged.
    EXPECT_FALSE(plan().isConfirming()) << "the close button is Cancel";
    EXPECT_TRUE(model().isFocusSelectionMode());
    EXPECT_EQ(mainWindow->splitView()->inspectorController()->focusForm(), nullptr);
}

TEST_F(FocusPlanningWindowTest, TheDayPagePlansToo) {
    open();
    model().setViewMode(CalendarViewMode::day);
    // The demo Saturday, whose late morning is free.
    model().setSelectedDate(*demo::demoCalendar().adding(CalendarComponent::Day, 2, demo::demoAnchor()));
    settle();
    ASSERT_NE(day(), nullptr);
    toggleFocus();
    EXPECT_TRUE(grid()->data().isFocusSelectionMode);
    // The day page shows a single day, so both points lie in the same column and the drag can only
    // give one range. Offset 2 works here because that Saturday was selected above.
    drag(pointAt(2, 11, 0), pointAt(2, 12, 30));
    ASSERT_TRUE(plan().isConfirming());
    EXPECT_EQ(plan().committedRanges().size(), 1u);
    EXPECT_GT(draftCount(), 0);
    FocusPlanForm* form = popoverForm();
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->scheduleButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(demoBlocks().empty());
    EXPECT_FALSE(model().isFocusSelectionMode());
    ASSERT_TRUE(plan().scheduled());
    ASSERT_FALSE(plan().scheduled()->ids.isEmpty());
    EXPECT_EQ(day()->host().selectedEventID(), std::optional<QString>(plan().scheduled()->ids.first()))
        << "scheduling selected no block";
}

TEST_F(FocusPlanningWindowTest, TheDemoPlanFlagOpensTheFormWithThreeRanges) {
    open(true);
    toggleFocus();
    // No drag comes before this: with the flag set, switching the mode on is enough to mark the
    // ranges and open the form.
    ASSERT_TRUE(plan().isConfirming());
    ASSERT_EQ(plan().committedRanges().size(), 3u);
    const GregorianCalendar calendar = demo::demoCalendar();
    // The bounds are read with the demo calendar, so the hours are those of the demo's time zone,
    // whatever the machine is set to.
    for (const FocusTimeRange& range : plan().committedRanges()) {
        EXPECT_EQ(calendar.component(CalendarComponent::Hour, range.lower), 10);
        EXPECT_EQ(calendar.component(CalendarComponent::Minute, range.lower), 30);
        EXPECT_EQ(calendar.component(CalendarComponent::Hour, range.upper), 15);
    }
    EXPECT_NE(popoverForm(), nullptr);
}

// In real X11 windows a press on the grid that closes the plan form goes to
// the form's popover, which holds the pointer, and the window does not pass
// it on; the drag that goes on from it at once marks the next range.
TEST_F(FocusPlanningWindowTest, UnderX11ADragWhosePressClosesTheFormMarksItsRange) {
    if (QGuiApplication::platformName() != u"xcb") GTEST_SKIP() << "needs X11";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        // With this variable set, to whatever value, a missing tool is a failure, so a run that is
        // meant to cover this test cannot pass by skipping it.
        if (qEnvironmentVariableIsSet("ORVU_REQUIRE_XDOTOOL")) FAIL() << "xdotool is not installed";
        GTEST_SKIP() << "needs xdotool";
    }
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    toggleFocus();
    // The pointer reaches only what shows: the grid from half past ten on.
    week()->timelineScrollArea()->verticalScrollBar()->setValue(static_cast<int>(pointAt(0, 10, 30).y()));
    settle();
    // 15:00 is the latest time any drag here reaches. The real pointer hits whatever is on the
    // screen at its position, so a point scrolled out of view would miss the grid.
    ASSERT_TRUE(grid()->visibleRegion().contains(pointAt(2, 15, 0).toPoint()));
    ASSERT_TRUE(pointerDrag(pointAt(0, 11, 0), pointAt(1, 12, 0)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return plan().isConfirming() && popoverForm(); }));
    ASSERT_EQ(plan().committedRanges().size(), 2u);
    PopoverHost* popover = presenter().popover();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popover));

    // The second drag in a column the form leaves free.
    const auto outsideTheForm = [&](int day) {
        // Both ends of the coming drag are tested, 13:00 and 15:00. The popover's frame is in
        // screen coordinates, so the grid's points are mapped to the screen first.
        for (const int hour : {13, 15})
            if (popover->frameGeometry().contains(grid()->mapToGlobal(pointAt(day, hour, 0).toPoint())))
                return false;
        return true;
    };
    // Tries Thursday to Sunday, offsets 0 to 3; reaching 4 means that the form covers all of them.
    int day = 0;
    while (day < 4 && !outsideTheForm(day)) ++day;
    ASSERT_LT(day, 4) << "the form covers every later day";
    ASSERT_TRUE(pointerDrag(pointAt(day, 13, 0), pointAt(day, 15, 0)));
    // The first plan has two ranges starting at 11:00, so one range starting at 13:00 can only
    // come from the second drag. Waiting for isConfirming() alone could succeed on the old plan.
    const auto markedTheSecond = [this] {
        return plan().isConfirming() && plan().committedRanges().size() == 1 &&
               demo::demoCalendar().component(CalendarComponent::Hour,
                                              plan().committedRanges().front().lower) == 13;
    };
    EXPECT_TRUE(QTest::qWaitFor(markedTheSecond)) << "the second drag marks nothing";
    EXPECT_TRUE(QTest::qWaitFor([this] { return popoverForm() != nullptr; }));
}

// On a screen of a person's size, the form for a range in the week's last
// column opens beside the range and inside the screen's free area, and
// stays there once it has loaded its calendars and options.
TEST_F(FocusPlanningWindowTest, TheFormForARangeInTheLastColumnStaysOnTheScreen) {
    // The free area starts 32 pixels down and ends at 32 + 868 = 900, the screen's lower edge. The
    // window, 864 high and moved to y = 32, ends at 896 and so fits inside it.
    const QRect free(0, 32, 1440, 868);
    test::ScreenGeometry screen(QRect(0, 0, 1440, 900), free);
    open();
    mainWindow->move(0, 32);
    model().setShowRightSidebar(false);
    settle();
    toggleFocus();
    // The demo Sunday, the week's last column.
    drag(pointAt(3, 13, 0), pointAt(3, 15, 0));
    ASSERT_TRUE(plan().isConfirming());
    PopoverHost* popover = week()->popoverPresenter().popover();
    ASSERT_NE(popover, nullptr);
    ASSERT_NE(popoverForm(), nullptr);
    // Settled once more so the form has loaded its content, because a form that grows after
    // opening could push the popover off the screen.
    settle();
    EXPECT_TRUE(free.contains(popover->frameGeometry()))
        << popover->x() << "," << popover->y() << " " << popover->width() << "x" << popover->height();
    // One pixel at the middle of Sunday's column at 13:00, in screen coordinates like the
    // popover's frame it is compared with.
    const QRect column(grid()->mapToGlobal(pointAt(3, 13, 0).toPoint()), QSize(1, 1));
    EXPECT_LT(popover->frameGeometry().right(), column.left()) << "the form stands before the range";
    FocusPlanForm* form = popoverForm();
    EXPECT_TRUE(popover->rect().contains(form->geometry())) << "the whole form shows on the card";
    EXPECT_GE(form->height(), form->sizeHint().height()) << "the form is cut";
}

// Long block titles show from their first letter, and the calendar list is
// as wide as its longest entry.
TEST_F(FocusPlanningWindowTest, BlockTitlesShowTheirStartAndTheCalendarListShowsWholeEntries) {
    open();
    toggleFocus();
    drag(pointAt(1, 11, 0), pointAt(2, 12, 30));
    FocusPlanForm* form = popoverForm();
    ASSERT_NE(form, nullptr);
    settle();
    const std::vector<FocusTimeRange> slots = plan().plan().allSlots();
    ASSERT_GE(slots.size(), 2u);
    // The titles are set through the model, not typed. A QLineEdit given new text puts its cursor
    // at the end and scrolls there, so a cursor at 0 below shows that the form moved it back.
    for (const FocusTimeRange& slot : slots)
        form->model().setTitle(slot, QStringLiteral("Draft the quarterly planning memo for the board"));
    settle();
    ASSERT_EQ(form->slotTitleFields().size(), slots.size());
    for (QLineEdit* field : form->slotTitleFields()) {
        ASSERT_LT(field->width(), field->fontMetrics().horizontalAdvance(field->text()))
            << "the title is long";
        EXPECT_EQ(field->cursorPosition(), 0) << "the field shows the end of its title";
    }

    QComboBox* calendars = form->calendarPicker();
    ASSERT_NE(calendars, nullptr);
    ASSERT_GT(calendars->count(), 0);
    // The face shows the whole name, or its start ending in "…".
    const QString face = form->calendarPickerText();
    ASSERT_GT(calendars->fontMetrics().horizontalAdvance(calendars->currentText()), calendars->width())
        << "the chosen name is long";
    EXPECT_TRUE(face.endsWith(QChar(0x2026))) << face.toStdString();
    // Without its last character, the ellipsis, the face must be a prefix of the full name.
    // "Product Ro…" for "Product Roadmap" leaves "Product Ro", which passes.
    EXPECT_TRUE(calendars->currentText().startsWith(face.chopped(1))) << face.toStdString();
    calendars->showPopup();
    QAbstractItemView* list = calendars->view();
    // The list lives in a popup window of its own, and its width is measured only once that window
    // is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    int widest = 0;
    // Every entry is measured, since the longest need not be the chosen one, and the icon's width
    // is added because it stands beside the text.
    for (int row = 0; row < calendars->count(); ++row)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(calendars->itemText(row)));
    EXPECT_GE(list->viewport()->width(), widest + calendars->iconSize().width())
        << "entries " << widest << " wide in a list of " << list->viewport()->width();
    calendars->hidePopup();
}

}  // namespace
}  // namespace orvu
