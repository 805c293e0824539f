// The focus schedule popover as the user reaches it in the main window: a
// task row's "Schedule…" and an agenda gap's focus button open it at the
// row, and its confirm button books the block (into the demo store here, so
// nothing is sent). The screenshot test draws it for a task, a gap and a
// moved block, light and dark, at scales 1 and 2.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "Support/Coro.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaGapRow.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopover.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePresentation.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarActionButton.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskRowView.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Opens the focus schedule popover from a task row's menu or from an agenda gap, books with it,
// and looks up the result in the store of the demo window. Each test makes its own DemoWindow, so
// blocks booked in one are not counted in another. The static helpers find the widgets that open
// the popover, waiting until the sidebars have filled, and demoBlocks() picks out what was booked.
// The popover itself is reached through the window's focusSchedule(), which has none once a
// booking is done.
class FocusScheduleWindowTest : public ::testing::Test {
protected:
    // The time zone override is process-wide, so it is set before a test builds its window and
    // cleared afterwards.
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    static void settle() { ASSERT_TRUE(test::settleEvents()); }

    // The first open task row that offers "Schedule…", run from its menu.
    static bool scheduleFirstTask(MainWindow& window, QString* title) {
        TasksWidget* tasks = nullptr;
        // The widget is looked up again on every turn, because neither it nor its rows need exist
        // when the window first appears. If the wait runs out the helper returns false and leaves
        // the title as it was.
        if (!test::spinUntil([&] {
                tasks = window.findChild<TasksWidget*>();
                return tasks && !tasks->shownRows().isEmpty();
            }))
            return false;
        for (TaskRowView* row : tasks->shownRows())
            for (const MenuEntry& entry : row->menuEntries())
                if (entry.title == QStringLiteral("Schedule\u2026") && entry.trigger) {
                    *title = row->row().title;
                    // The title is copied out before the entry runs, since running it may change
                    // the rows. Returning right after also keeps the loops from going on over
                    // them.
                    entry.trigger();
                    settle();
                    return true;
                }
        return false;
    }

    static AgendaGapRow* firstGap(MainWindow& window) {
        AgendaGapRow* gap = nullptr;
        // Only gap rows that are visible within the window and have a focus button count. The
        // wait's own result is not needed: the pointer stays null if it runs out, and callers
        // assert on that.
        test::spinUntil([&] {
            const auto gaps = window.findChildren<AgendaGapRow*>();
            for (AgendaGapRow* row : gaps)
                if (row->isVisibleTo(&window) && row->focusButton()) gap = row;
            return gap != nullptr;
        });
        return gap;
    }

    static std::vector<std::shared_ptr<Event>> demoBlocks(ModelContext& context) {
        std::vector<std::shared_ptr<Event>> found;
        for (auto& event : context.fetch<Event>(FetchDescriptor{}))
            if (event->id().startsWith(QLatin1String(DemoLocalWrites::kIDPrefix))) found.push_back(event);
        return found;
    }
};

TEST_F(FocusScheduleWindowTest, ATaskRowsScheduleOpensThePopoverAndConfirmingBooksTheTasksBlock) {
    test::DemoWindow shown(ColorScheme::light);
    MainWindow& window = *shown.window;
    QString title;
    ASSERT_TRUE(scheduleFirstTask(window, &title));
    FocusSchedulePopover* popover = window.focusSchedule()->popover();
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->isVisible());
    // A request that carries a task shows that the popover was opened for the row; one opened from
    // a gap carries a window of time instead.
    ASSERT_TRUE(popover->model().request().task);
    EXPECT_EQ(popover->model().taskTitle(), title);
    ASSERT_TRUE(popover->confirmButton()->isEnabled()) << popover->confirmButton()->text().toStdString();

    QTest::mouseClick(popover->confirmButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(window.focusSchedule()->popover(), nullptr) << "the popover closes after booking";
    const auto blocks = demoBlocks(*shown.context);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks.front()->title(), title);
}

TEST_F(FocusScheduleWindowTest, AnAgendaGapOpensThePopoverForTheGapAndReturnBooksOneBlockInIt) {
    test::DemoWindow shown(ColorScheme::light);
    MainWindow& window = *shown.window;
    AgendaGapRow* gap = firstGap(window);
    ASSERT_NE(gap, nullptr);
    QTest::mouseClick(gap->focusButton(), Qt::LeftButton);
    settle();
    FocusSchedulePopover* popover = window.focusSchedule()->popover();
    ASSERT_NE(popover, nullptr);
    // The request and the chosen range are copied now, because the popover closes on booking and
    // its model should not be read after that.
    const FocusScheduleRequest request = popover->model().request();
    ASSERT_TRUE(request.window);
    EXPECT_FALSE(request.task);
    EXPECT_EQ(popover->model().taskTitle(), u"Focus");
    ASSERT_TRUE(popover->confirmButton()->isEnabled()) << popover->confirmButton()->text().toStdString();
    const auto range = popover->model().selectedRange();
    ASSERT_TRUE(range);

    // A double Return books once.
    QTest::keyClick(popover, Qt::Key_Return);
    QTest::keyClick(popover, Qt::Key_Return);
    settle();
    const auto blocks = demoBlocks(*shown.context);
    ASSERT_EQ(blocks.size(), 1u);
    // The block must lie wholly inside the gap and start exactly where the popover's selected
    // range did.
    EXPECT_GE(blocks.front()->startDate(), request.window->lower);
    EXPECT_LE(blocks.front()->endDate(), request.window->upper);
    EXPECT_EQ(blocks.front()->startDate(), range->lower);
}

// The popover for a task, a gap and a moved block, as a person checks them.
TEST_F(FocusScheduleWindowTest, SchedulePopoverScreenshots) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("focus-planning"));
    // A new window for each scheme, so the blocks and rows changed below do not carry over. Three
    // popovers in two schemes make six names, from schedule-popover-task-light to
    // schedule-popover-move-dark.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString suffix =
            scheme == ColorScheme::light ? QStringLiteral("light") : QStringLiteral("dark");
        test::DemoWindow shown(scheme);
        MainWindow& window = *shown.window;
        // Saves the popover that is open and then closes it, so the next one starts from a window
        // without any. An ASSERT failing in here leaves only the lambda, not the test.
        const auto save = [&](const QString& what) {
            PopoverHost* host = window.focusSchedule()->host();
            ASSERT_NE(host, nullptr) << what.toStdString();
            settle();
            EXPECT_EQ(test::saveAtScales(*host, folder, QStringLiteral("%1-%2").arg(what, suffix)),
                      QString());
            host->closeAs(PopoverCloseReason::program);
            settle();
        };
        QString title;
        ASSERT_TRUE(scheduleFirstTask(window, &title));
        save(QStringLiteral("schedule-popover-task"));

        AgendaGapRow* gap = firstGap(window);
        ASSERT_NE(gap, nullptr);
        QTest::mouseClick(gap->focusButton(), Qt::LeftButton);
        save(QStringLiteral("schedule-popover-gap"));

        // The demo week's first focus-time block, moved from a task row.
        FetchDescriptor descriptor;
        // Blocks that have already started are left out, and sorting by start makes front() the
        // next one to come. With the clock at 12:00, blocks at 9:00, 16:00 and 14:00 would give
        // the one at 14:00.
        descriptor.predicate = Predicate::field(QStringLiteral("eventType")) == QStringLiteral("focusTime") &&
                               Predicate::field(QStringLiteral("startDate")) > shown.clock->now();
        descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
        const auto blocks = shown.context->fetch<Event>(descriptor);
        ASSERT_FALSE(blocks.empty());
        // As a synced block is: tied to its calendar record.
        for (const auto& calendar : shown.context->fetch<Calendar>())
            if (calendar->googleID() == blocks.front()->calendarID()) blocks.front()->setCalendar(calendar);
        FocusScheduleRequest move;
        move.id = QUuid::createUuid();
        move.task =
            FocusBlockTask{QStringLiteral("demo-task"), QStringLiteral("demo-list"), blocks.front()->title()};
        // Carrying the block's id and present times is what makes this request a move rather than
        // a new booking.
        move.moving = FocusScheduleRequest::Existing{blocks.front()->id(), blocks.front()->startDate(),
                                                     blocks.front()->endDate()};
        // Presented directly instead of through a menu, with the gap row from before as the widget
        // to open at, so that row must still exist here.
        window.focusSchedule()->present(move, gap);
        save(QStringLiteral("schedule-popover-move"));
    }
}

}  // namespace
}  // namespace orvu
