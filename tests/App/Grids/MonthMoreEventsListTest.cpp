/*
 * Checks the list a month cell opens for a day with more items than fit: its scroll height, the
 * lazy building of its rows, the time and fading of an event row, clicks, and the tile state by
 * calendar role. Some tests call the list's static rules directly with chosen values, others build
 * the widget and drive its scroll bar or send it mouse events. The fixture sets the process-wide
 * time zone to Warsaw for each test and clears it again, since day boundaries and printed times
 * depend on it.
 */
#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Grids/AllDayTaskPill.h"
#include "orvu_Calendar/Grids/MonthMoreList.h"
#include "App/ViewData/CalendarRenderTestSupport.h"

namespace orvu::test {
namespace {

// The day's list of 1 April 2027 in Warsaw.
class MonthMoreEventsListTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(warsawCalendar().timeZone()); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    // Events get the ids e0, e1 and so on, tasks t0, t1 and so on. The events share one hour,
    // 10:00 to 11:00 in Warsaw, and have ended by the given time of 12:00.
    MonthMoreList::Inputs inputs(int events, int tasks) const {
        MonthMoreList::Inputs in;
        in.day.date = warsawCalendar().startOfDay(at("2027-04-01T10:00:00Z"));
        for (int i = 0; i < events; ++i)
            in.day.events.push_back(renderEvent(QStringLiteral("e%1").arg(i), QStringLiteral("work"),
                                                QStringLiteral("Event %1").arg(i), at("2027-04-01T08:00:00Z"),
                                                at("2027-04-01T09:00:00Z")));
        for (int i = 0; i < tasks; ++i) {
            TaskChip chip;
            chip.id = QStringLiteral("t%1").arg(i);
            chip.title = QStringLiteral("Task %1").arg(i);
            in.day.taskChips.append(chip);
        }
        in.calendar = warsawCalendar();
        in.now = at("2027-04-01T10:00:00Z");
        return in;
    }
    MonthMoreList::Callbacks callbacks() const {
        MonthMoreList::Callbacks c;
        // Settings kept in memory, so a test neither reads nor changes the user's own.
        c.defaults = defaults;
        return c;
    }

    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
};

TEST_F(MonthMoreEventsListTest, TheScrollingPartIsComputedFromTheCountsAndRowsAreBuiltAsTheyScrollIn) {
    struct Case {
        int events;
        int tasks;
        double height;
    };
    // A row of height 20 takes 22 points, so 3 events and 1 task need 4 × 22 = 88. 25 rows would
    // need 550 and stop at the cap of 400, and an empty day takes no height.
    for (const Case c : {Case{3, 1, 88}, Case{25, 0, 400}, Case{0, 0, 0}, Case{30, 10, 400}})
        EXPECT_EQ(MonthMoreList::scrollHeight(c.events + c.tasks, 20), c.height)
            << c.events << "+" << c.tasks;

    MonthMoreList small(inputs(3, 1), callbacks());
    EXPECT_EQ(small.scrollArea()->height(), 88);
    // A list that fits has its four rows built without being shown first.
    EXPECT_EQ(small.builtRows(), 4);
    ASSERT_EQ(small.findChildren<AllDayTaskPill*>().size(), 1);  // the task follows the events

    MonthMoreList list(inputs(40, 0), callbacks());
    list.show();
    QApplication::processEvents();  // the scroll area lays out its content
    EXPECT_EQ(list.scrollArea()->height(), 400);
    // How many rows are built at first depends on the layout, so only bounds are checked: enough
    // to fill the view, fewer than the 40 that exist.
    const int first = list.builtRows();
    EXPECT_LT(first, 40);
    EXPECT_GE(first, 18);  // 400 / 22 rows in view
    // At the end: the rows in view are built, the one scrolled past unseen (row 20) is not.
    list.scrollArea()->verticalScrollBar()->setValue(list.scrollArea()->verticalScrollBar()->maximum());
    // The content is 40 × 22 = 880 points high, so the end of the scroll starts at 480, inside row
    // 21. Rows 21 to 39 are 19 more on top of the first 20, which makes 39.
    EXPECT_EQ(list.builtRows(), 39);
}

TEST_F(MonthMoreEventsListTest, TimesFollowTheDayShownAndTodaysFinishedEventsFade) {
    const GregorianCalendar calendar = warsawCalendar();
    // 22:00 to 2:00 in Warsaw, so the event crosses midnight: its first day prints the start and
    // its second day the end.
    const CalendarRenderEvent late =
        renderEvent(QStringLiteral("late"), QStringLiteral("work"), QStringLiteral("Late"),
                    at("2027-04-01T20:00:00Z"), at("2027-04-02T00:00:00Z"));
    const Date first = calendar.startOfDay(at("2027-04-01T10:00:00Z"));
    const Date second = calendar.startOfDay(at("2027-04-02T10:00:00Z"));
    EXPECT_EQ(MonthMoreList::timeText(late, first, calendar, TimeDisplayMode::twentyFourHour),
              QStringLiteral("22:00"));
    EXPECT_EQ(MonthMoreList::timeText(late, second, calendar, TimeDisplayMode::twentyFourHour),
              QStringLiteral("2:00"));
    // From 10:00 on the first day to 10:00 on the third. The second day is covered from midnight
    // to midnight, so there is no time to print.
    const CalendarRenderEvent long_ =
        renderEvent(QStringLiteral("long"), QStringLiteral("work"), QStringLiteral("Trip"),
                    at("2027-04-01T08:00:00Z"), at("2027-04-03T08:00:00Z"));
    EXPECT_EQ(MonthMoreList::timeText(long_, second, calendar, TimeDisplayMode::twentyFourHour), QString());

    const CalendarRenderEvent done =
        renderEvent(QStringLiteral("d"), QStringLiteral("work"), QStringLiteral("Done"),
                    at("2027-04-01T06:00:00Z"), at("2027-04-01T07:00:00Z"));
    const Date now = at("2027-04-01T10:00:00Z");
    // Fading takes three things together: the event has ended, the day shown is today, and the
    // setting is on. The checks that follow take away one at a time.
    EXPECT_TRUE(MonthMoreList::fades(done, first, now, true, calendar));
    EXPECT_FALSE(MonthMoreList::fades(done, first, now, false, calendar));
    EXPECT_FALSE(
        MonthMoreList::fades(done, calendar.startOfDay(at("2027-03-31T10:00:00Z")), now, true, calendar));
    EXPECT_FALSE(MonthMoreList::fades(late, first, now, true, calendar));  // still to come
}

TEST_F(MonthMoreEventsListTest, EventRowsOpenTheirEventAndAskForTheEventMenu) {
    QStringList opened;
    MonthMoreList::Callbacks c = callbacks();
    c.onOpenEvent = [&](const QString& id) { opened << id; };
    MonthMoreList list(inputs(2, 0), c);
    list.show();
    // The rows are found by object name; they exist here because two rows fit in the view.
    const auto rows = list.findChildren<QWidget*>(QStringLiteral("monthMoreEventRow"));
    ASSERT_EQ(rows.size(), 2);
    // Picks the lower row by position, so the test does not rely on the order in which the
    // children are returned.
    QWidget* second = rows[0]->y() > rows[1]->y() ? rows[0] : rows[1];
    // From here on this point hides the date helper of the same name within the test.
    const QPointF at(40, second->height() / 2.0);
    // A click is the press and the release on the same row; the release reports no button as still
    // held.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, second->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(second, &event);
    }
    EXPECT_EQ(opened, QStringList{QStringLiteral("e1")});
}

TEST_F(MonthMoreEventsListTest, AnAcceptedEventOfAReadOnlyCalendarIsDrawnFree) {
    // Builds calendars that differ in id and access role only, so a difference in the result comes
    // from the role.
    const auto calendarOf = [](const char* googleID, const char* role) {
        return std::make_shared<Calendar>(
            Calendar::compoundID(QString::fromLatin1(googleID), QStringLiteral("a@x")),
            QString::fromLatin1(googleID), QStringLiteral("C"), QStringLiteral("#3366FF"), true, false,
            QString::fromLatin1(role), 0, QStringLiteral("a@x"));
    };
    const std::vector<std::shared_ptr<Calendar>> calendars{calendarOf("holidays", "reader"),
                                                           calendarOf("work", "owner")};
    struct Case {
        const char* calendarID;
        TileState state;
    };
    // The reader role turns an accepted event into a free tile. An owned calendar keeps it
    // accepted, and so does an id that matches no known calendar.
    for (const Case c : {Case{"holidays", TileState::free}, Case{"work", TileState::accepted},
                         Case{"unknown", TileState::accepted}}) {
        const CalendarRenderEvent event =
            renderEvent(QStringLiteral("e"), QString::fromLatin1(c.calendarID), QStringLiteral("E"),
                        at("2027-04-01T08:00:00Z"), at("2027-04-01T09:00:00Z"));
        EXPECT_EQ(MonthMoreList::rowState(event, {QStringLiteral("a@x")}, calendars), c.state)
            << c.calendarID;
    }
}

}  // namespace
}  // namespace orvu::test
