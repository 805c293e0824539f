/*
 * Checks the experimental week renderer from its settings to its pixels. CalendarLabWeekContent
 * picks the days and sorts the events onto them, CalendarLabDrawingView lays them out as a header
 * or a grid, and CalendarLabWeekCanvas joins both strips, scrolls them and rebuilds when its
 * inputs change. The tests follow that order and end with the accessible items and a screenshot.
 * Times are fixed in Warsaw, and with an hour height of 60 one point is one minute, which most
 * expected positions rest on.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cmath>
#include <set>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/DateComponents.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Grids/CalendarLabDrawingView.h"
#include "orvu_Calendar/Grids/CalendarLabWeekCanvas.h"
#include "orvu_Calendar/ViewData/CalendarLabWeekContent.h"

namespace orvu {
namespace {

using test::at;
using test::renderEvent;

// Warsaw days; Wednesday 7 April 2027 is the selected date.
class CalendarLabWeekTest : public ::testing::Test {
protected:
    // Code that asks for the current time zone must agree with the +02:00 times used here,
    // whatever the machine is set to. TearDown takes the override away again so it does not reach
    // other tests.
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
    }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    static std::vector<int> dayNumbers(const CalendarLabWeekContent& content) {
        const GregorianCalendar calendar = test::warsawCalendar();
        std::vector<int> days;
        for (const auto& day : content.days)
            days.push_back(calendar.component(CalendarComponent::Day, day.date));
        return days;
    }
    static std::shared_ptr<Calendar> calendar(const QString& googleID, const QString& hex,
                                              bool visible = true) {
        return std::make_shared<Calendar>(googleID, googleID, googleID, hex, visible, false,
                                          QStringLiteral("owner"), 0, QStringLiteral("a@x"));
    }

    // Appends an event titled and named `id`; the reference stays valid until the next add.
    CalendarRenderEvent& add(const char* id, const char* calendarID, const char* start, const char* end) {
        events.push_back(renderEvent(QString::fromLatin1(id), QString::fromLatin1(calendarID),
                                     QString::fromLatin1(id), at(start), at(end)));
        return events.back();
    }

    std::vector<CalendarRenderEvent> events;
    const Date selected = at("2027-04-07T12:00:00+02:00");
    // Only "work" is shown when content is built directly; "home" is the calendar whose events
    // must stay out.
    const QSet<QString> visible{QStringLiteral("work")};
};

TEST_F(CalendarLabWeekTest, DayCountsPickTheShownDays) {
    struct Case {
        int dayCount;
        int firstWeekday;
        std::vector<int> expected;
    };
    // Monday the 5th to Sunday the 11th. Day counts other than 3, 5 and 7 fall back to this full
    // week. With five days from Thursday the week is the 1st to the 7th, and leaving out Saturday
    // the 3rd and Sunday the 4th gives 1, 2, 5, 6, 7.
    const std::vector<int> mondayWeek{5, 6, 7, 8, 9, 10, 11};
    // clang-format off
    const Case cases[] = {
        {3, 2, {7, 8, 9}},  // the selected day and the next two, whatever the week's start
        {3, 5, {7, 8, 9}},
        {5, 2, {5, 6, 7, 8, 9}},  // Monday to Friday of the date's week
        {5, 1, {5, 6, 7, 8, 9}},
        {5, 5, {1, 2, 5, 6, 7}},  // a week from Thursday the 1st: its weekdays only
        {7, 2, mondayWeek},
        {0, 2, mondayWeek},
        {1, 2, mondayWeek},
        {4, 2, mondayWeek},
        {12, 2, mondayWeek},
        {7, 1, {4, 5, 6, 7, 8, 9, 10}},
    };
    // clang-format on
    for (const Case& c : cases) {
        CalendarLabWeekSettings settings;
        settings.dayCount = c.dayCount;
        settings.firstWeekday = c.firstWeekday;
        // No events are passed, since the choice of days does not depend on them.
        const auto content =
            CalendarLabWeekContent::build(selected, {}, visible, settings, test::warsawCalendar());
        EXPECT_EQ(dayNumbers(content), c.expected) << c.dayCount << " days from weekday " << c.firstWeekday;
    }
}

TEST_F(CalendarLabWeekTest, StoredFirstWeekdaysOutsideTheWeekClamp) {
    const auto defaults = UserDefaults::inMemory();
    struct Case {
        qint64 stored;
        int expected;
    };
    // Weekdays run from 1 to 7, and a value outside is moved to the nearer end: -3 becomes 1 and 9
    // becomes 7.
    const Case cases[] = {{-3, 1}, {9, 7}, {1, 1}, {7, 7}, {4, 4}};
    for (const Case& c : cases) {
        defaults->set(QString::fromLatin1(CalendarLabWeekSettings::kFirstWeekdayKey), c.stored);
        EXPECT_EQ(CalendarLabWeekSettings::from(*defaults).firstWeekday, c.expected) << c.stored;
    }
    // Zero is not clamped to 1 like other low values. It stands for no choice, and the current
    // calendar decides.
    defaults->set(QString::fromLatin1(CalendarLabWeekSettings::kFirstWeekdayKey), 0);
    EXPECT_EQ(CalendarLabWeekSettings::from(*defaults).firstWeekday,
              GregorianCalendar::current().firstWeekday());

    // The defaults when nothing is stored.
    const CalendarLabWeekSettings unset = CalendarLabWeekSettings::from(*UserDefaults::inMemory());
    EXPECT_EQ(unset.dayCount, 7);
    EXPECT_EQ(unset.hourHeight, 60);
    EXPECT_TRUE(unset.showsTravel);
    EXPECT_TRUE(unset.showsLocations);
}

TEST_F(CalendarLabWeekTest, ContentKeepsOnlyTheEventsTheWeekShows) {
    add("plain", "work", "2027-04-07T09:00:00+02:00", "2027-04-07T10:00:00+02:00");
    add("hidden calendar", "home", "2027-04-07T09:00:00+02:00", "2027-04-07T10:00:00+02:00");
    add("travel", "work", "2027-04-07T11:00:00+02:00", "2027-04-07T11:30:00+02:00").isTravelBlock = true;
    // A copy blocked from another calendar is left out of both builds below, also when travel is
    // shown.
    add("copy", "work", "2027-04-07T12:00:00+02:00", "2027-04-07T13:00:00+02:00").blockedFromCalendarID =
        QStringLiteral("team");
    // The reference is used before the next add, which may move the vector's elements.
    CalendarRenderEvent& master =
        add("series", "work", "2027-04-06T08:00:00+02:00", "2027-04-06T08:30:00+02:00");
    master.isRecurring = true;
    // Names the series as its origin. With an instance present the master is dropped, so Tuesday
    // ends up empty.
    add("instance", "work", "2027-04-08T08:00:00+02:00", "2027-04-08T08:30:00+02:00").recurringEventID =
        QStringLiteral("series");
    // Monday the 12th is the first day after the shown week, the nearest date that must be left
    // out.
    add("next week", "work", "2027-04-12T09:00:00+02:00", "2027-04-12T10:00:00+02:00");
    // Crosses midnight and is therefore listed on both Wednesday and Thursday.
    add("overnight", "work", "2027-04-07T22:00:00+02:00", "2027-04-08T02:00:00+02:00");
    // Ends at midnight of the 10th, which is not covered, so it appears on Friday alone.
    CalendarRenderEvent& allDay =
        add("holiday", "work", "2027-04-09T00:00:00+02:00", "2027-04-10T00:00:00+02:00");
    allDay.presentsAsAllDay = true;
    CalendarRenderEvent& office =
        add("office", "work", "2027-04-09T00:00:00+02:00", "2027-04-10T00:00:00+02:00");
    office.isWorkingLocation = true;

    // Lists a day's timed, all-day and location items in that order with a prefix for the kind, so
    // an event filed under the wrong kind fails the comparison.
    auto titlesOn = [](const CalendarLabWeekContent::Day& day) {
        std::vector<QString> titles;
        for (const auto& item : day.timed) titles.push_back(item.item.id);
        for (const auto& event : day.allDay) titles.push_back(QStringLiteral("all-day ") + event.id);
        for (const auto& event : day.locations) titles.push_back(QStringLiteral("location ") + event.id);
        return titles;
    };
    CalendarLabWeekSettings settings;
    settings.firstWeekday = 2;
    settings.showsTravel = false;
    const auto content =
        CalendarLabWeekContent::build(selected, events, visible, settings, test::warsawCalendar());
    ASSERT_EQ(content.days.size(), 7u);
    EXPECT_EQ(titlesOn(content.days[1]), std::vector<QString>{});  // the series master has an instance
    EXPECT_EQ(titlesOn(content.days[2]), (std::vector<QString>{"plain", "overnight"}));
    EXPECT_EQ(titlesOn(content.days[3]), (std::vector<QString>{"overnight", "instance"}));
    EXPECT_EQ(titlesOn(content.days[4]), (std::vector<QString>{"all-day holiday", "location office"}));

    // Both switches are now the other way round: the travel block appears between "plain" and
    // "overnight" by its start time, and the office location goes.
    settings.showsTravel = true;
    settings.showsLocations = false;
    const auto travel =
        CalendarLabWeekContent::build(selected, events, visible, settings, test::warsawCalendar());
    EXPECT_EQ(titlesOn(travel.days[2]), (std::vector<QString>{"plain", "travel", "overnight"}));
    EXPECT_EQ(titlesOn(travel.days[4]), (std::vector<QString>{"all-day holiday"}));

    // No visible calendar: the days stay, empty.
    const auto none = CalendarLabWeekContent::build(selected, events, {}, settings, test::warsawCalendar());
    ASSERT_EQ(none.days.size(), 7u);
    for (const auto& day : none.days) EXPECT_TRUE(titlesOn(day).empty());
}

TEST_F(CalendarLabWeekTest, TwelveOverlapsDrawTenColumnsAndTilesKeepTheirTimes) {
    // Twelve events with the same hour all overlap, two more than the ten columns a day can show.
    for (int i = 0; i < 12; ++i)
        events.push_back(renderEvent(QStringLiteral("e%1").arg(i), QStringLiteral("work"),
                                     QStringLiteral("E"), at("2027-04-07T10:00:00+02:00"),
                                     at("2027-04-07T11:00:00+02:00")));
    events.push_back(renderEvent(QStringLiteral("short"), QStringLiteral("work"), QStringLiteral("S"),
                                 at("2027-04-06T09:00:00+02:00"), at("2027-04-06T09:05:00+02:00")));
    events.push_back(renderEvent(QStringLiteral("night"), QStringLiteral("work"), QStringLiteral("N"),
                                 at("2027-04-08T22:00:00+02:00"), at("2027-04-09T02:00:00+02:00")));
    CalendarLabWeekSettings settings;
    settings.firstWeekday = 2;
    CalendarLabDrawingView grid(CalendarLabDrawingView::Role::grid);
    // The height of 1440 is 24 hours of 60 points.
    grid.resize(int(CalendarLabDrawingView::kTimeWidth) + 7 * 107, 1440);  // columns 107 wide: 100 usable
    grid.setContent(std::make_shared<const CalendarLabWeekContent>(CalendarLabWeekContent::build(
                        selected, events, visible, settings, test::warsawCalendar())),
                    {});

    // A set, so tiles with the same left edge count once and its size is the number of columns
    // used.
    std::set<double> columnsDrawn;
    std::vector<std::pair<QString, QRectF>> others;
    // The week starts on Monday, so Wednesday is the third column, two widths to the right of the
    // time column.
    const double wednesday = CalendarLabDrawingView::kTimeWidth + 2 * 107;
    for (const auto& [event, frame] : grid.drawnTimedItems()) {
        if (event->id.startsWith(u'e')) {
            columnsDrawn.insert(frame.x());
            // A tenth of the usable 100 points, less a gap of 2, is 8 points.
            EXPECT_NEAR(frame.width(), 100.0 / 10 - 2, 1e-9);
            EXPECT_LE(frame.right(), wednesday + 107) << event->id.toStdString();
            // Ten hours of 60 points put the top at 600; the hour is 60 points tall, less the same
            // gap of 2.
            EXPECT_EQ(frame.y(), 600);
            EXPECT_EQ(frame.height(), 58);
        } else {
            others.emplace_back(event->id, frame);
        }
    }
    EXPECT_EQ(columnsDrawn.size(), 10u);
    EXPECT_NEAR(*columnsDrawn.begin(), wednesday + 2, 1e-9);

    struct Expected {
        const char* id;
        double y, height;
    };
    // The short event starts at 9 times 60, or 540, and its 5 points are raised to 15. The night
    // event starts at 22 times 60, or 1320, and has 120 points left in the day; its second part
    // runs from 0 to 120. Both lose 2 for the gap.
    const Expected expected[] = {
        {"short", 540, 15},        // 5 minutes is still 15 points tall
        {"night", 1320, 120 - 2},  // to the bottom of its first day
        {"night", 0, 120 - 2},     // from the top of the next
    };
    // Must hold before the loop, which indexes the expected values by the position in the drawn
    // list.
    ASSERT_EQ(others.size(), std::size(expected));
    for (std::size_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(others[i].first, QString::fromLatin1(expected[i].id));
        EXPECT_EQ(others[i].second.y(), expected[i].y) << i;
        EXPECT_EQ(others[i].second.height(), expected[i].height) << i;
    }
}

TEST_F(CalendarLabWeekTest, HeaderGrowsWithAllDayRowsOverflowAndLocations) {
    struct Case {
        int allDayItems;
        bool location;
        double expectedHeight;
    };
    // Over the bare 82 points, two all-day items add 22 and four add 66. Six add only 16 more than
    // four, as the rest is summed up in an overflow line. A location adds 26 in either case: 164
    // becomes 190 and 82 becomes 108.
    const Case cases[] = {{0, false, 82},  {2, false, 104}, {4, false, 148},
                          {6, false, 164}, {6, true, 190},  {0, true, 108}};
    for (const Case& c : cases) {
        CalendarLabWeekContent content;
        content.days.resize(7);
        // The items are put on a single day, so the height must follow the fullest day and not an
        // average. The location is on another day and still makes room for itself.
        for (int i = 0; i < c.allDayItems; ++i) content.days[3].allDay.push_back(CalendarRenderEvent());
        if (c.location) content.days[1].locations.push_back(CalendarRenderEvent());
        CalendarLabDrawingView header(CalendarLabDrawingView::Role::header);
        header.setContent(std::make_shared<const CalendarLabWeekContent>(content), {});
        EXPECT_EQ(header.headerMetrics().height, c.expectedHeight) << c.allDayItems << " " << c.location;
    }
    // A header that was given no content is as tall as one with nothing in it.
    EXPECT_EQ(CalendarLabDrawingView(CalendarLabDrawingView::Role::header).headerMetrics().height, 82);
}

TEST_F(CalendarLabWeekTest, EqualUpdatesBuildOnce) {
    CalendarLabWeekCanvas canvas;
    canvas.resize(800, 600);
    add("A", "work", "2027-04-07T09:00:00+02:00", "2027-04-07T10:00:00+02:00");
    auto work = calendar(QStringLiteral("work"), QStringLiteral("#FF0000"));
    std::vector<std::shared_ptr<Calendar>> calendars{
        work, calendar(QStringLiteral("home"), QStringLiteral("#00FF00"))};
    CalendarLabWeekSettings settings;

    struct Step {
        const char* change;
        std::function<void()> apply;
        int expectedBuilds;
    };
    quint64 revision = 1;
    Date date = selected;
    // The build counts add up over the steps, so their order matters. The colour and the
    // visibility are changed inside shared calendar objects while the revision stays the same:
    // comparing pointers alone would miss them, so the canvas has to remember the values
    // themselves.
    const Step steps[] = {
        {"first", [] {}, 1},
        {"same inputs", [] {}, 1},
        {"revision", [&] { ++revision; }, 2},
        {"only a colour", [&] { work->setColorHex(QStringLiteral("#0000FF")); }, 3},
        {"a calendar hidden", [&] { calendars[1]->setIsVisible(false); }, 4},
        {"a setting", [&] { settings.hourHeight = 48; }, 5},
        {"the date", [&] { date = date.addingSeconds(86400); }, 6},
        {"same again", [] {}, 6},
    };
    for (const Step& step : steps) {
        step.apply();
        canvas.update(date, events, calendars, revision, settings);
        EXPECT_EQ(canvas.buildCount(), step.expectedBuilds) << step.change;
    }
    // The height follows the setting changed above: 24 hours of 48 points.
    EXPECT_EQ(canvas.grid().height(), 24 * 48);

    // A hour height that is not a number never equals itself: it rebuilds.
    settings.hourHeight = std::nan("");
    canvas.update(date, events, calendars, revision, settings);
    canvas.update(date, events, calendars, revision, settings);
    // Two updates with the same inputs still add two builds to the six before.
    EXPECT_EQ(canvas.buildCount(), 8);
    // The height must not be computed from such a value, so the grid collapses to nothing.
    EXPECT_EQ(canvas.grid().height(), 0);
}

TEST_F(CalendarLabWeekTest, TheRendererIsOffUntilChosenAndScrollsByKeys) {
    ResponsivenessRecorder recorder;
    EXPECT_FALSE(CalendarLabWeekCanvas::shows(recorder));
    EXPECT_EQ(ResponsivenessRecorder::rawValue(recorder.renderer()), QStringLiteral("Standard"));
    recorder.setRenderer(ResponsivenessRecorder::Renderer::experimental);
    EXPECT_TRUE(CalendarLabWeekCanvas::shows(recorder));
    EXPECT_EQ(ResponsivenessRecorder::rawValue(recorder.renderer()), QStringLiteral("Experimental"));

    CalendarLabWeekCanvas canvas;
    canvas.resize(800, 600);
    canvas.show();
    // The default settings give 60 points an hour, the distance one press of an arrow key should
    // scroll.
    canvas.update(selected, {}, {calendar(QStringLiteral("work"), QStringLiteral("#FF0000"))}, 1, {});
    QScrollBar* bar = canvas.scrollArea().verticalScrollBar();
    struct Case {
        Qt::Key key;
        int expected;
    };
    // Read from the shown canvas, because the header takes a share of the 600 points and leaves
    // the grid the rest.
    const int page = canvas.scrollArea().viewport()->height();
    // The furthest the grid can scroll: its full height less the part in view.
    const int bottom = canvas.grid().height() - page;
    // Each row starts where the one before left the bar. Down goes to 60, a page on to 60 plus the
    // page, and a page back returns to 60. A step that would pass the end stops at the bottom.
    const Case cases[] = {
        {Qt::Key_Up, 0},  // stays at the top
        {Qt::Key_Down, 60},
        {Qt::Key_PageDown, 60 + page},
        {Qt::Key_PageUp, 60},
        {Qt::Key_PageDown, 60 + page},
        {Qt::Key_PageDown, std::min(60 + 2 * page, bottom)},
        {Qt::Key_PageDown, bottom},
        {Qt::Key_PageDown, bottom},  // stays at the bottom
    };
    for (const Case& c : cases) {
        // The keys go to the grid, which is the strip that has to pass them on to the scroll bar.
        QTest::keyClick(&canvas.grid(), c.key);
        EXPECT_EQ(bar->value(), c.expected) << c.key;
    }
}

// Assistive technology sees the drawn items of both strips that are in
// view: the header's first four all-day items and the grid's timed items of
// the first ten columns, each static text "title, start" at its rectangle
// on the screen, a child of its strip; nothing without content.
TEST_F(CalendarLabWeekTest, TheStripsGiveTheirVisibleItemsToAssistiveTechnology) {
    // Twelve events in one hour, of which only the ten drawn columns may be offered.
    for (int i = 0; i < 12; ++i)
        add(qPrintable(QStringLiteral("overlap %1").arg(i)), "work", "2027-04-07T10:00:00+02:00",
            "2027-04-07T11:00:00+02:00");
    add("evening", "work", "2027-04-07T21:00:00+02:00", "2027-04-07T22:00:00+02:00");
    for (int i = 0; i < 6; ++i)
        add(qPrintable(QStringLiteral("all day %1").arg(i)), "work", "2027-04-08T00:00:00+02:00",
            "2027-04-09T00:00:00+02:00")
            .presentsAsAllDay = true;
    CalendarLabWeekCanvas canvas;
    canvas.resize(900, 500);
    canvas.show();
    const QAccessibleInterface* emptyGrid = QAccessible::queryAccessibleInterface(&canvas.grid());
    ASSERT_NE(emptyGrid, nullptr);
    // The strip itself has an interface before the first update, just without children.
    EXPECT_EQ(emptyGrid->childCount(), 0) << "without content";
    CalendarLabWeekSettings settings;
    settings.firstWeekday = 2;
    canvas.update(selected, events, {calendar(QStringLiteral("work"), QStringLiteral("#FF0000"))}, 1,
                  settings);
    QCoreApplication::processEvents();

    // Besides collecting the names this checks that child, parent and index agree for each item.
    // It uses EXPECT because ASSERT returns without a value and would not compile in a lambda that
    // returns a list.
    const auto names = [](QAccessibleInterface* strip) {
        QStringList found;
        for (int i = 0; i < strip->childCount(); ++i) {
            QAccessibleInterface* child = strip->child(i);
            EXPECT_EQ(child->role(), QAccessible::StaticText);
            EXPECT_EQ(child->parent(), strip);
            EXPECT_EQ(strip->indexOfChild(child), i);
            found << child->text(QAccessible::Name);
        }
        return found;
    };
    // The start in the locale's medium date and short time.
    const QString start = DateFormat::fromStyles(DateFormat::Style::Medium, DateFormat::Style::Short,
                                                 QString(), TimeZone::current())
                              .format(at("2027-04-07T10:00:00+02:00"));
    ASSERT_FALSE(start.isEmpty());

    // At the top of the grid nothing is in view; scrolled to 10:00 the ten
    // drawn overlaps are, and 21:00 is below the view.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&canvas.grid());
    // The view starts at midnight and is less than 500 points tall, while the first timed item
    // begins at 600.
    EXPECT_EQ(grid->childCount(), 0) << "nothing before 10:00 is drawn";
    // Puts 9:00 at the top. The overlaps at 600 to 658 are then in view, and the evening item at
    // 1260 is still below it.
    canvas.scrollArea().verticalScrollBar()->setValue(9 * 60);
    QStringList gridNames = names(grid);
    ASSERT_EQ(gridNames.size(), 10) << gridNames.join(" | ").toStdString();
    for (const QString& name : gridNames) {
        EXPECT_TRUE(name.startsWith(u"overlap ")) << name.toStdString();
        EXPECT_TRUE(name.endsWith(u", " + start)) << name.toStdString();
    }
    // The drawn items are in grid coordinates, while the interface reports whole pixels on the
    // screen. The first frame is therefore rounded outwards and mapped before it is compared with
    // the first child.
    const auto drawn = canvas.grid().drawnTimedItems();
    QAccessibleInterface* firstChild = grid->child(0);
    EXPECT_EQ(firstChild->rect(),
              QRect(canvas.grid().mapToGlobal(drawn.front().second.toAlignedRect().topLeft()),
                    drawn.front().second.toAlignedRect().size()));
    // Scrolled to the evening, only the evening's item is in view.
    canvas.scrollArea().verticalScrollBar()->setValue(canvas.scrollArea().verticalScrollBar()->maximum());
    gridNames = names(grid);
    EXPECT_TRUE(gridNames.join(u'|').contains(u"evening")) << gridNames.join(" | ").toStdString();
    EXPECT_FALSE(gridNames.join(u'|').contains(u"overlap")) << gridNames.join(" | ").toStdString();

    // The header: four of the six all-day items; the overflow text is not one.
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(&canvas.header());
    const QStringList headerNames = names(header);
    // Drawing stops after four items on a day, and the list has to match what is drawn.
    EXPECT_EQ(headerNames.size(), 4) << headerNames.join(" | ").toStdString();
    for (const QString& name : headerNames) EXPECT_TRUE(name.startsWith(u"all day ")) << name.toStdString();
}

// The renderer as a person sees it, over a small busy week. The committed
// image comes from
//   ORVU_SCREENSHOT_DIR=docs/screenshots build/ci/tests/orvu_app_tests
//   --gtest_filter='CalendarLabWeekTest.Screenshot'
// (without the variable it goes to a temporary folder and is only probed).
TEST_F(CalendarLabWeekTest, Screenshot) {
    // Settings kept in memory leave the user's own untouched and make the picture the same on each
    // run.
    const auto defaults = UserDefaults::inMemory();
    defaults->set(QString::fromLatin1(CalendarLabWeekSettings::kFirstWeekdayKey), 2);
    // At 40 points an hour the events, which all end by 7:30, lie within the first 300 points and
    // need no scrolling.
    defaults->set(QString::fromLatin1(CalendarLabWeekSettings::kHourHeightKey), 40.0);
    add("Standup", "work", "2027-04-05T00:30:00+02:00", "2027-04-05T01:00:00+02:00");
    add("Planning", "work", "2027-04-06T01:00:00+02:00", "2027-04-06T03:00:00+02:00");
    add("Design review", "work", "2027-04-06T01:30:00+02:00", "2027-04-06T02:30:00+02:00");
    add("Dentist", "home", "2027-04-07T02:00:00+02:00", "2027-04-07T03:00:00+02:00");
    add("Late call", "work", "2027-04-08T05:00:00+02:00", "2027-04-08T07:30:00+02:00");
    add("Holiday", "home", "2027-04-09T00:00:00+02:00", "2027-04-10T00:00:00+02:00").presentsAsAllDay = true;
    add("Office", "work", "2027-04-05T00:00:00+02:00", "2027-04-06T00:00:00+02:00").isWorkingLocation = true;
    CalendarLabAppKitWeek week(defaults);
    week.resize(900, 560);
    week.show();
    // Both calendars are passed as visible, so here the events of "home" are drawn as well.
    week.update(selected, events,
                {calendar(QStringLiteral("work"), QStringLiteral("#3F51B5")),
                 calendar(QStringLiteral("home"), QStringLiteral("#E67C73"))},
                1);
    // Lets the layout settle before the picture is taken.
    QCoreApplication::processEvents();
    const QImage image = week.grab().toImage();
    // Deletes its folder when the test ends, so it has to live until the image has been saved.
    QTemporaryDir temporary;
    const QByteArray target = qgetenv("ORVU_SCREENSHOT_DIR");
    const QString folder = target.isEmpty() ? temporary.path() : QString::fromLocal8Bit(target);
    // The chosen folder need not exist yet; saving an image does not create it.
    QDir().mkpath(folder);
    ASSERT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("lab-week-light@1x.png"))));
    // The standup's bar on Monday carries its calendar's colour.
    const QPoint bar =
        week.canvas().grid().mapTo(&week, QPoint(int(CalendarLabDrawingView::kTimeWidth) + 3, 25));
    EXPECT_EQ(image.pixelColor(bar).rgb(), QColor(QStringLiteral("#3F51B5")).rgb());
}

}  // namespace
}  // namespace orvu
