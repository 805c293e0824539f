// The week page's day header (its chips and the gutter's head over it) and
// the day page's large header with previous, "Today" and next, in real
// offscreen windows on the demo calendar.
#include "orvu_Calendar/Demo/DemoClock.h"
#include "orvu_Calendar/Grids/WeekDayHeader.h"
#include "orvu_Calendar/Grids/WeekStaticSceneView.h"
#include "orvu_Calendar/MainWindow/DateStepControls.h"
#include "orvu_Calendar/MainWindow/GlassButton.h"
#include "App/MainWindow/InWindow/GutterPageFixtures.h"
#include "OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {
namespace {

using DayHeadersTest = test::GutterPageFixture;

// Wall-clock moments of the demo calendar (Warsaw).
using editor_test::at;

TEST(WeekDayHeader, ChipIndexIsADecimalIndexOfAShownDayOnly) {
    struct Case {
        const char* id;
        std::optional<qsizetype> index;
    };
    const Case cases[] = {
        {"chip-2", 2},    {"chip-0", 0},   {"chip-6", 6},       {"chip-+3", 3},
        {"chip-7", {}},   {"chip-9", {}},  {"chip--1", {}},     {"chip-x", {}},
        {"chip-", {}},    {"chip- 2", {}}, {"chip-2 ", {}},     {"chip-0x2", {}},
        {"chip-2.0", {}}, {"zone-1", {}},  {"week-number", {}}, {"chip-99999999999999999999", {}},
        {"Chip-2", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekDayHeader::chipIndex(QString::fromLatin1(c.id), 7), c.index) << c.id;
    EXPECT_EQ(WeekDayHeader::chipIndex(QStringLiteral("chip-0"), 0), std::nullopt) << "no days, no chip";
}

TEST_F(DayHeadersTest, ChipClickSelectsItsDayAsDateAndSlotDayAndClearsTheHourAndTheEvent) {
    WeekView& week = makeWeek();
    const std::vector<Date> days = week.weekDays();
    ASSERT_EQ(days.size(), 7u);
    for (int click = 0; click < 2; ++click) {  // the selected chip again writes the same values again
        week.host().setSelectedSlot(days[5], 14);
        week.setSelectedEventID(QStringLiteral("some-event"));
        QTest::mouseClick(week.header(), Qt::LeftButton, {},
                          centreOf(*week.header(), QStringLiteral("chip-2")));
        EXPECT_EQ(week.selectedDate(), days[2]) << click;
        EXPECT_EQ(week.host().selectedSlotDay(), days[2]) << click;
        EXPECT_EQ(week.host().selectedSlotHour(), std::nullopt) << click;
        EXPECT_EQ(week.selectedEventID(), std::nullopt) << click;
    }
    // The gutter takes its own clicks; the chips' scene leaves it blank.
    for (const GridElement& element : week.header()->scene().elements)
        EXPECT_TRUE(element.id.startsWith(QStringLiteral("chip-"))) << element.id.toStdString();
}

TEST_F(DayHeadersTest, WeekNumberChangeRebuildsOnlyTheGutterHead) {
    WeekView& week = makeWeek();
    int headerBuilds = 0;
    QObject::connect(week.header(), &WeekSceneView::sceneAssigned, [&] { ++headerBuilds; });
    TimeZoneGutterHeader* gutter = week.gutterHeader();
    const int gutterBuilds = gutter->builtScenes();
    const auto ids = [gutter] {
        QStringList result;
        for (const GridElement& element : gutter->scene().elements) result << element.id;
        return result;
    };
    ASSERT_TRUE(ids().contains(QStringLiteral("week-number")));

    defaults->set(QStringLiteral("showWeekNumbers"), false);
    EXPECT_EQ(headerBuilds, 0);
    EXPECT_EQ(gutter->builtScenes(), gutterBuilds + 1);
    EXPECT_FALSE(ids().contains(QStringLiteral("week-number")));

    // The head itself: another week rebuilds it, the same one does not.
    defaults->set(QStringLiteral("showWeekNumbers"), true);
    const auto style = gutter->gridStyle();
    gutter->configure(style, {}, 20);
    const int built = gutter->builtScenes();
    gutter->configure(style, {}, 20);
    EXPECT_EQ(gutter->builtScenes(), built);
    gutter->configure(style, {}, 21);
    EXPECT_EQ(gutter->builtScenes(), built + 1);
    for (const GridElement& element : gutter->scene().elements) {
        if (element.id == QLatin1String("week-number")) {
            EXPECT_EQ(std::get<GridText>(element.parts.front()).string, QStringLiteral("W21"));
        }
    }
}

TEST_F(DayHeadersTest, PreviousAndNextStepWholeDaysAcrossTheYearKeepingTheTime) {
    DayView& day = makeDay();
    day.setSelectedDate(at(calendar, 2026, 12, 31, 15, 20));
    DateStepControls* controls = day.dateControls();
    QTest::mouseClick(controls->nextButton(), Qt::LeftButton);
    EXPECT_EQ(day.selectedDate(), at(calendar, 2027, 1, 1, 15, 20));
    QTest::mouseClick(controls->previousButton(), Qt::LeftButton);
    QTest::mouseClick(controls->previousButton(), Qt::LeftButton);
    EXPECT_EQ(day.selectedDate(), at(calendar, 2026, 12, 30, 15, 20));
    // Across the spring change the calendar's day arithmetic keeps the wall time.
    day.setSelectedDate(at(calendar, 2027, 3, 27, 9, 0));
    QTest::mouseClick(controls->nextButton(), Qt::LeftButton);
    EXPECT_EQ(day.selectedDate(), at(calendar, 2027, 3, 28, 9, 0));
    EXPECT_EQ(day.selectedDate().secondsSince(at(calendar, 2027, 3, 27, 9, 0)), 23 * 3600);

    // The date text takes no clicks.
    const Date before = day.selectedDate();
    QTest::mouseClick(day.dayHeader(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(day.selectedDate(), before);
}

TEST_F(DayHeadersTest, TodayInDemoModeIsTheDemoMoment) {
    // The demo clock stands still at its moment whatever the real time is.
    pageClock = std::make_shared<DemoClock>(std::make_shared<ManualClock>(at(calendar, 2031, 6, 2, 18, 5)),
                                            CalendarDemoFixtures::demoAnchor());
    DayView& day = makeDay();
    day.setSelectedDate(at(calendar, 2027, 5, 20, 12, 0));
    QTest::mouseClick(day.dateControls()->todayButton(), Qt::LeftButton);
    EXPECT_EQ(day.selectedDate(), at(calendar, 2027, 4, 1, 9, 41));
    EXPECT_EQ(calendar.timeZone().identifier(), QStringLiteral("Europe/Warsaw"));
    // Today again writes the moment again.
    QTest::mouseClick(day.dateControls()->todayButton(), Qt::LeftButton);
    EXPECT_EQ(day.selectedDate(), at(calendar, 2027, 4, 1, 9, 41));
}

}  // namespace
}  // namespace orvu
