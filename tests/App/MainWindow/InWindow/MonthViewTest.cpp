/*
 * Runs a month view on a manual clock, in-memory defaults and a chip loader that only queues its
 * completions, so a test decides when and in which order loads finish. Posts to the notification
 * centre and writes to the defaults drive the view, and the checks read its grid, header, sources
 * and selection. The view is destroyed before the collaborators it points to.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Grids/MonthGridController.h"
#include "orvu_Calendar/Grids/MonthWeekdayHeaderView.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "App/ViewData/CalendarRenderTestSupport.h"

namespace orvu::test {
namespace {

// A month view on 1 April 2027 in Warsaw whose chip loads wait until the
// test answers them.
class MonthViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(warsawCalendar().timeZone());
        MonthView::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &center;
        environment.actions = &actions;
        environment.calendar = warsawCalendar();
        // Both lists grow together, so the request at an index belongs to the completion at the
        // same index.
        environment.loadTaskChips = [this](TaskChipLoader::Request request,
                                           std::function<void(TaskChipLoad)> done) {
            requests.push_back(request);
            loads.push_back(std::move(done));
        };
        // Counting is enough here, since the delete test only asks whether the action ran at all.
        actions.setDeleteEvent([this](Event&) { ++deletes; });
        view = std::make_unique<MonthView>(std::move(environment), at("2027-04-01T10:00:00Z"));
        view->resize(700, 640);
        view->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        view.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }
    // The single chip sits under the Warsaw start of 2 April. Two loads built here therefore
    // compete for the same day and differ only in the chip's id.
    static TaskChipLoad chipsNamed(const QString& id) {
        TaskChip chip;
        chip.id = id;
        TaskChipLoad load;
        load.chipsByDay[warsawCalendar().startOfDay(at("2027-04-02T10:00:00Z"))] = {chip};
        return load;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at("2027-04-01T07:41:00Z"));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    EventActionHandler actions;
    std::vector<TaskChipLoader::Request> requests;
    std::vector<std::function<void(TaskChipLoad)>> loads;
    int deletes = 0;
    std::unique_ptr<MonthView> view;
};

TEST_F(MonthViewTest, OfTwoOverlappingChipLoadsOnlyTheLaterOneIsApplied) {
    // Nothing has been answered yet, so the load this post asks for overlaps the one still
    // waiting.
    center.post(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
    ASSERT_GE(loads.size(), 2u);
    // The month window around April: 1 March to 1 July.
    EXPECT_EQ(requests.back().start, warsawCalendar().startOfDay(at("2027-03-01T10:00:00Z")));
    EXPECT_EQ(requests.back().end, warsawCalendar().startOfDay(at("2027-07-01T10:00:00Z")));
    // The answers arrive in reverse order. If the older one were applied on arrival it would
    // replace the newer chip, and the day count of 1 would not show it, so the id is compared as
    // well.
    loads.back()(chipsNamed(QStringLiteral("newer")));
    loads.front()(chipsNamed(QStringLiteral("older")));
    ASSERT_EQ(view->sources().taskChips.size(), 1u);
    EXPECT_EQ(view->sources().taskChips.begin()->second.front().id, QStringLiteral("newer"));
}

TEST_F(MonthViewTest, TheWeekStartOrdersTheColumnsAndRecreatesTheGrid) {
    // The stored number counts from Sunday as 1 and is clamped into 1 to 7: 9 becomes 7, Saturday;
    // -3 becomes 1, Sunday; 2 is Monday as it stands.
    struct Case {
        qint64 stored;
        const char* first;
    };
    const QStringList names = warsawCalendar().weekdaySymbols(GregorianCalendar::SymbolWidth::Short);
    for (const Case c : {Case{9, "Sat"}, Case{-3, "Sun"}, Case{2, "Mon"}}) {
        // Kept for its address alone; the old grid may be gone once the setting has changed, so it
        // must not be read afterwards.
        const ContinuousMonthGrid* before = view->grid();
        defaults->set(QStringLiteral("weekStartDay"), c.stored);
        EXPECT_EQ(view->header()->symbols().front(), QString::fromLatin1(c.first)) << c.stored;
        EXPECT_NE(view->grid(), before) << c.stored;
        EXPECT_EQ(warsawCalendar().component(CalendarComponent::Weekday, view->grid()->weeks().start(0)),
                  MonthCellBuilder::weekStart(c.stored, warsawCalendar()));
    }
    // Zero falls back to the calendar's own first weekday. That number starts at 1 while the name
    // list starts at 0, hence the subtraction.
    defaults->set(QStringLiteral("weekStartDay"), 0);
    EXPECT_EQ(view->header()->symbols().front(), names.value(warsawCalendar().firstWeekday() - 1));
}

TEST_F(MonthViewTest, SelectingADateScrollsOnlyWhenItLiesOutsideTheRowsInView) {
    const int top = view->grid()->topWeek();
    view->setSelectedDate(at("2027-04-20T10:00:00Z"));  // four rows down
    EXPECT_EQ(view->grid()->topWeek(), top);
    view->setSelectedDate(at("2027-09-14T10:00:00Z"));
    // The jump puts the week holding 1 September at the top, not the week of the selected 14th.
    EXPECT_EQ(view->grid()->topWeek(), view->grid()->weeks().week(at("2027-09-01T10:00:00Z")));
}

TEST_F(MonthViewTest, DeletingAStaleSelectionDeletesNothing) {
    ASSERT_TRUE(view->controller().context());
    // No event in this fixture has the id, so the selection points at nothing from the start.
    view->controller().context()->onEventSelect(QStringLiteral("gone"));
    EXPECT_EQ(view->selectedEventID(), QStringLiteral("gone"));
    center.post(QStringLiteral("orvu.deleteSelectedEvent"));
    EXPECT_EQ(deletes, 0);
    // A delete that finds no event leaves the selection as it was.
    EXPECT_EQ(view->selectedEventID(), QStringLiteral("gone"));
}

}  // namespace
}  // namespace orvu::test
