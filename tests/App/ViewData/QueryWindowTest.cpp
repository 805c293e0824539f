/*
 * Tabulates the time windows a calendar surface fetches, the neighbouring windows it reads ahead,
 * the name of its query and the stored week preferences behind them. A shape, a moment, the week
 * settings and a calendar go in; windows bounded by local midnights come out. The calendar is
 * fixed to Warsaw so that the spring clock change falls among the cases, while its locale supplies
 * the first weekday when the settings leave that open. Nothing is shared between tests, and the
 * one stateful object, a defaults store, lives in memory.
 */
#include <gtest/gtest.h>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "orvu_Calendar/ViewData/QueryWindow.h"

namespace orvu {
namespace {

using Shape = QueryWindow::Shape;
using Window = QueryWindow::Window;
using WeekSettings = QueryWindow::WeekSettings;

Window window(const char* lower, const char* upper) {
    return {test::at(lower), test::at(upper)};
}

// The locale matters because of its first weekday: en_GB weeks begin on Monday and en_US weeks on
// Sunday. The zone lookup is dereferenced unchecked, so the time zone data must contain
// Europe/Warsaw.
GregorianCalendar warsaw(const char* locale) {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QString::fromLatin1(locale));
}

// Times are Warsaw midnights written in UTC (+01:00 until 28 March 2027, +02:00 after).
TEST(QueryWindowTest, FetchWindowFollowsTheSurfaceShapeAndTheWeekPreferences) {
    struct Case {
        const char* name;
        Shape shape;
        const char* date;
        // The pair is the number of days shown, then the start day: 1 is Sunday, 2 Monday, 7
        // Saturday, and 0 defers to the calendar.
        WeekSettings week;
        const char* locale;
        Window expected;
    };
    // Bounds must be found by calendar days, not by adding 24 hours. The week of 22 March runs
    // from 21 March 23:00Z to 28 March 22:00Z, which is 167 hours; adding 168 would end it at
    // 01:00 on Monday. Out-of-range start days are clamped, not wrapped: 9 becomes 7, whereas
    // wrapping by sevens would give 2, a Monday.
    const Case cases[] = {
        {"day, whatever weekViewDays says",
         Shape::day(),
         "2027-03-31T13:00:00Z",
         {3, 0},
         "en_GB",
         window("2027-03-30T22:00:00Z", "2027-03-31T22:00:00Z")},
        {"week of 3 days starts at the date",
         Shape::week(),
         "2027-03-31T13:00:00Z",
         {3, 0},
         "en_GB",
         window("2027-03-30T22:00:00Z", "2027-04-02T22:00:00Z")},
        {"week of 5 days reads the whole week",
         Shape::week(),
         "2027-03-31T13:00:00Z",
         {5, 0},
         "en_GB",
         window("2027-03-28T22:00:00Z", "2027-04-04T22:00:00Z")},
        {"week of 7 days",
         Shape::week(),
         "2027-03-31T13:00:00Z",
         {7, 0},
         "en_GB",
         window("2027-03-28T22:00:00Z", "2027-04-04T22:00:00Z")},
        {"start day 2 with a Sunday: the Monday six days earlier",
         Shape::week(),
         "2027-04-04T10:00:00Z",
         {7, 2},
         "en_US",
         window("2027-03-28T22:00:00Z", "2027-04-04T22:00:00Z")},
        {"start day 0 takes the calendar's own first weekday",
         Shape::week(),
         "2027-04-04T10:00:00Z",
         {7, 0},
         "en_US",
         window("2027-04-03T22:00:00Z", "2027-04-10T22:00:00Z")},
        {"start day above 7 is Saturday",
         Shape::week(),
         "2027-04-04T10:00:00Z",
         {7, 9},
         "en_GB",
         window("2027-04-02T22:00:00Z", "2027-04-09T22:00:00Z")},
        {"start day below 0 is Sunday",
         Shape::week(),
         "2027-04-04T10:00:00Z",
         {7, -3},
         "en_GB",
         window("2027-04-03T22:00:00Z", "2027-04-10T22:00:00Z")},
        {"a week across the spring change is seven calendar days",
         Shape::week(),
         "2027-03-24T12:00:00Z",
         {7, 0},
         "en_GB",
         window("2027-03-21T23:00:00Z", "2027-03-28T22:00:00Z")},
        {"month: a month before to the end of the second month after",
         Shape::month(),
         "2027-04-15T12:00:00Z",
         {7, 0},
         "en_GB",
         window("2027-02-28T23:00:00Z", "2027-06-30T22:00:00Z")},
        {"sidebar agenda: today and tomorrow",
         Shape::sidebarAgenda({}),
         "2027-03-31T13:00:00Z",
         {3, 2},
         "en_GB",
         window("2027-03-30T22:00:00Z", "2027-04-01T22:00:00Z")},
        {"months other than 1 without the continuous grid read a week",
         Shape{3, std::nullopt, 7, {}, {}, false},
         "2027-03-31T13:00:00Z",
         {7, 0},
         "en_GB",
         window("2027-03-28T22:00:00Z", "2027-04-04T22:00:00Z")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QueryWindow::fetchWindow(c.shape, test::at(c.date), c.week, warsaw(c.locale)), c.expected)
            << c.name;
}

// The order of the windows is part of the contract, since the vectors are compared element by
// element: previous page first, then next. A surface without pages, such as the sidebar agenda,
// gives an empty list.
TEST(QueryWindowTest, PrefetchWindowsAreThePreviousThenTheNextPage) {
    struct Case {
        const char* name;
        Shape shape;
        WeekSettings week;
        std::vector<Window> expected;
    };
    // A page steps by what is shown: one day, three days, a week or a month. The three days before
    // 31 March begin on 28 March at 00:00 +01:00, so that window lasts 71 hours.
    const Case cases[] = {
        {"day",
         Shape::day(),
         {7, 0},
         {window("2027-03-29T22:00:00Z", "2027-03-30T22:00:00Z"),
          window("2027-03-31T22:00:00Z", "2027-04-01T22:00:00Z")}},
        {"three days",
         Shape::week(),
         {3, 0},
         {window("2027-03-27T23:00:00Z", "2027-03-30T22:00:00Z"),
          window("2027-04-02T22:00:00Z", "2027-04-05T22:00:00Z")}},
        {"week",
         Shape::week(),
         {7, 0},
         {window("2027-03-21T23:00:00Z", "2027-03-28T22:00:00Z"),
          window("2027-04-04T22:00:00Z", "2027-04-11T22:00:00Z")}},
        {"month: the same shape around the previous and the next month",
         Shape::month(),
         {7, 0},
         {window("2026-12-31T23:00:00Z", "2027-04-30T22:00:00Z"),
          window("2027-02-28T23:00:00Z", "2027-06-30T22:00:00Z")}},
        {"sidebar agenda: none", Shape::sidebarAgenda({QStringLiteral("hidden")}), {7, 0}, {}},
    };
    // The 31st is a demanding date for the month case, as February and April have no such day. The
    // step must still land in those months: February gives 1 January to 1 May, April gives 1 March
    // to 1 July. Spilling over into March or May would shift both windows.
    const Date date = test::at("2027-03-31T13:00:00Z");
    for (const Case& c : cases)
        EXPECT_EQ(QueryWindow::prefetchWindows(c.shape, date, c.week, warsaw("en_GB")), c.expected) << c.name;
}

TEST(QueryWindowTest, QueryIdentifierNamesTheSurface) {
    struct Case {
        Shape shape;
        const char* expected;
    };
    // An identifier given in the shape wins over the derived name, as the last case shows. A month
    // count of 3 without the continuous grid is named as a week, matching the window it fetches.
    const Case cases[] = {
        {Shape::day(), "calendar_day_query"},
        {Shape::week(), "calendar_week_query"},
        {Shape::month(), "calendar_month_query"},
        {Shape::sidebarAgenda({}), "sidebar_agenda_query"},
        {Shape{3, std::nullopt, 7, {}, {}, false}, "calendar_week_query"},
        {Shape{1, 7, 1, QStringLiteral("settings_preview"), {}, false}, "settings_preview"},
    };
    for (const Case& c : cases) EXPECT_EQ(QueryWindow::queryID(c.shape), QString::fromLatin1(c.expected));
}

// An empty store must read as seven days with start day 0, which leaves the first weekday to the
// calendar. The second read shows that stored values replace both defaults.
TEST(QueryWindowTest, WeekSettingsReadTheStoredPreferencesWithTheirDefaults) {
    const auto defaults = UserDefaults::inMemory();
    EXPECT_EQ(WeekSettings::read(*defaults), (WeekSettings{7, 0}));
    defaults->set(QStringLiteral("weekViewDays"), 3);
    defaults->set(QStringLiteral("weekStartDay"), 2);
    EXPECT_EQ(WeekSettings::read(*defaults), (WeekSettings{3, 2}));
}

}  // namespace
}  // namespace orvu
