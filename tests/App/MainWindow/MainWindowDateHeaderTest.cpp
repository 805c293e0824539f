/*
 * Runs the date header widget against a real MainWindowModel with in-memory defaults, a manual
 * clock and UTC as the zone. Model changes have to reach the labels and the visibility by
 * themselves: the tests set a view mode or a date and read the widget straight after. Clicks go
 * the other way, from the Today button into the model and from the chevrons through the step
 * callback into `steps`.
 */
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/MainWindow/GlassButton.h"
#include "orvu_Calendar/MainWindow/MainWindowDateHeader.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

Date utc(int year, int month, int day, int hour = 12) {
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC));
}

struct Fixture {
    explicit Fixture(bool demo = false, const QString& locale = QStringLiteral("en_US"))
        : model({UserDefaults::inMemory(), clock, demo, {}}),
          header({&model, [this](int step) { steps.push_back(step); }, locale, TimeZone::utc()}) {
        header.resize(800, 60);
        // A widget that was never shown reports isVisible() as false, and the visibility test
        // starts by expecting true.
        header.show();
    }

    // Members are built in this order: the clock before the model, which takes it on construction,
    // and `steps` before the header, whose callback writes to it.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(utc(2027, 3, 10));
    MainWindowModel model;
    std::vector<int> steps;
    MainWindowDateHeader header;
};

TEST(MainWindowDateHeader, TitleFollowsTheMonthScrollDateWhileSetElseTheSelectedDate) {
    Fixture f;
    EXPECT_EQ(f.header.monthLabel()->text(), "March");
    EXPECT_EQ(f.header.yearLabel()->text(), "2027");

    // The month grid's scroll date names the month in the month view only.
    f.model.setViewMode(CalendarViewMode::month);
    f.model.setMonthScrollDate(utc(2028, 5, 1));
    EXPECT_EQ(f.header.monthLabel()->text(), "May");
    EXPECT_EQ(f.header.yearLabel()->text(), "2028");
    // The selected date moves to January without showing, because the scroll date wins in the
    // month view. The scroll date also outlives the detour through the week below.
    f.model.setSelectedDate(utc(2027, 1, 3));
    EXPECT_EQ(f.header.monthLabel()->text(), "May");
    f.model.setViewMode(CalendarViewMode::week);
    EXPECT_EQ(f.header.monthLabel()->text(), "January");
    f.model.setViewMode(CalendarViewMode::month);
    EXPECT_EQ(f.header.monthLabel()->text(), "May");
    f.model.setMonthScrollDate(std::nullopt);
    EXPECT_EQ(f.header.monthLabel()->text(), "January");
    EXPECT_EQ(f.header.yearLabel()->text(), "2027");
}

TEST(MainWindowDateHeader, MonthNamesStartWithACapitalInLocalesThatWriteThemInLowerCase) {
    EXPECT_EQ(MainWindowDateHeader::monthTitle(utc(2027, 3, 10), QStringLiteral("pl_PL"), TimeZone::utc()),
              "Marzec");
    EXPECT_EQ(MainWindowDateHeader::monthTitle(utc(2027, 8, 10), QStringLiteral("es_ES"), TimeZone::utc()),
              "Agosto");
}

TEST(MainWindowDateHeader, HiddenInTheDayViewAndShownAgainInWeekOrMonth) {
    Fixture f;
    EXPECT_TRUE(f.header.isVisible());
    f.model.setViewMode(CalendarViewMode::day);
    EXPECT_TRUE(f.header.isHidden());
    f.model.setViewMode(CalendarViewMode::month);
    EXPECT_FALSE(f.header.isHidden());
}

TEST(MainWindowDateHeader, TodayAlwaysRenewsTheFlashTokenAndSelectsNow) {
    Fixture f;
    // With now already selected the date has nowhere to move, so the token alone can show that the
    // click did something.
    f.model.setSelectedDate(f.clock->now());
    const QUuid before = f.model.todayFlashToken();
    QTest::mouseClick(f.header.todayButton(), Qt::LeftButton);
    EXPECT_NE(f.model.todayFlashToken(), before);
    EXPECT_EQ(f.model.selectedDate(), f.clock->now());

    f.model.setSelectedDate(utc(2020, 1, 1));
    f.clock->advance(std::chrono::minutes(5));
    QTest::mouseClick(f.header.todayButton(), Qt::LeftButton);
    EXPECT_EQ(f.model.selectedDate(), f.clock->now());
}

TEST(MainWindowDateHeader, TodayInDemoModeSelectsTheReferenceMomentInWarsaw) {
    Fixture f(true);
    f.model.setSelectedDate(utc(2020, 1, 1));
    QTest::mouseClick(f.header.todayButton(), Qt::LeftButton);
    // The clock stands at 10 March, so this moment can't come from it. Warsaw is at UTC+2 on 1
    // April, which makes it 07:41 UTC.
    const QDateTime warsaw(QDate(2027, 4, 1), QTime(9, 41), QTimeZone(QByteArrayLiteral("Europe/Warsaw")));
    EXPECT_EQ(f.model.selectedDate(), Date::fromQDateTime(warsaw));
}

TEST(MainWindowDateHeader, ChevronsStepBackAndForthOnClicksAnywhereInTheirSquare) {
    Fixture f;
    EXPECT_EQ(f.header.previousButton()->size(), QSize(28, 28));
    // Pixels run from 0 to 27, so (1, 1) and (26, 26) lie one in from opposite corners. The click
    // without a point lands in the centre.
    QTest::mouseClick(f.header.previousButton(), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseClick(f.header.nextButton(), Qt::LeftButton, {}, QPoint(26, 26));
    QTest::mouseClick(f.header.nextButton(), Qt::LeftButton);
    EXPECT_EQ(f.steps, (std::vector<int>{-1, 1, 1}));
}

}  // namespace
}  // namespace orvu
