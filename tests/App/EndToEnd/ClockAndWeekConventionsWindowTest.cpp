// One clock form and one first weekday in every part of the real window:
// the user's time locale (LC_TIME beside another LANG) decides both, and the
// "timeFormat" and "weekStartDay" preferences override it. The week grid's
// hour labels and tiles, the mini-month in the sidebar and the inspector's
// time range are read from the composed window.
#include <gtest/gtest.h>

#include "App/Inspector/Shell/InspectorWindowFixture.h"
#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorDateTimeSection.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Kit/MiniCalendarView.h"
#include "orvu_Calendar/ViewData/WeekTimedGridData.h"

namespace orvu {
namespace {

// Sets the locale variables for one case and puts back what was there.
class LocaleVariables {
public:
    LocaleVariables(const char* language, const char* time) {
        for (const char* name : kNames)
            m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qunsetenv("LC_ALL");
        qputenv("LANG", language);
        qputenv("LC_TIME", time);
        setCurrentLocaleForTesting(std::nullopt);
    }
    ~LocaleVariables() {
        for (const Saved& saved : m_saved) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LANG", "LC_TIME"};
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> m_saved;
};

class ClockAndWeekConventionsWindowTest : public test::InspectorWindowTest {};

TEST_F(ClockAndWeekConventionsWindowTest, EveryViewShowsOneClockFormAndStartsTheWeekOnOneDay) {
    struct Case {
        const char* name;
        const char* lcTime;
        const char* timeFormat;  // none: not set
        qint64 weekStartDay;     // 0: not set
        bool twelveHour;
        int firstWeekday;  // 1 Sunday, 2 Monday
    };
    const Case cases[] = {
        {"en_US", "en_US.UTF-8", nullptr, 0, true, 1},
        {"de_DE beside an en_US language", "de_DE.UTF-8", nullptr, 0, false, 2},
        {"en_GB beside an en_US language", "en_GB.UTF-8", nullptr, 0, false, 2},
        {"en_US with the 24-hour clock and Monday chosen", "en_US.UTF-8", "24h", 2, false, 2},
        {"de_DE with the 12-hour clock and Sunday chosen", "de_DE.UTF-8", "12h", 1, true, 1},
    };
    const auto meeting = storeMeeting("conventions", "Planning", 14);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocaleVariables locale("en_US.UTF-8", c.lcTime);
        m_defaults->remove(QString::fromLatin1(TimeDisplayModes::storageKey));
        m_defaults->remove(QString::fromLatin1(CalendarDates::weekStartDayKey));
        if (c.timeFormat)
            m_defaults->set(QString::fromLatin1(TimeDisplayModes::storageKey),
                            QString::fromLatin1(c.timeFormat));
        if (c.weekStartDay != 0)
            m_defaults->set(QString::fromLatin1(CalendarDates::weekStartDayKey), c.weekStartDay);

        MainWindow& shown = makeWindow();
        const GregorianCalendar calendar = GregorianCalendar::current();
        const QString twoPM = c.twelveHour ? QStringLiteral("2:00") : QStringLiteral("14:00");
        const auto isTwoPM = [&](QString text) {
            text.replace(QChar(0x202F), QLatin1Char(' '));
            return c.twelveHour
                       ? text.contains(QStringLiteral("2:00 PM")) || text.contains(QStringLiteral("2 PM"))
                       : text.contains(QStringLiteral("14:00")) && !text.contains(QStringLiteral("PM"));
        };

        // The week grid: its first column, and the clock form its hour
        // labels and tiles are drawn in.
        WeekView* week = shown.contentHost()->weekView();
        ASSERT_NE(week, nullptr);
        WeekTimedGridView* grid = week->timedGrid();
        ASSERT_TRUE(
            test::spinUntil([&] { return grid->gridStyle() && !grid->data().inputs.days.isEmpty(); }));
        EXPECT_EQ(calendar.component(CalendarComponent::Weekday, grid->data().inputs.days.front().day),
                  c.firstWeekday);
        const TimeDisplayMode gridMode = grid->gridStyle()->timeMode();
        EXPECT_TRUE(isTwoPM(TimeFormat::clockTime(14, 0, gridMode)))
            << TimeFormat::clockTime(14, 0, gridMode).toStdString();
        EXPECT_EQ(TimeFormat::clockHour(14, gridMode).contains(QStringLiteral("PM")), c.twelveHour)
            << TimeFormat::clockHour(14, gridMode).toStdString();

        // The mini-month beside it.
        MiniCalendarView* mini = shown.calendarListSidebar()->miniCalendar();
        ASSERT_NE(mini, nullptr);
        ASSERT_FALSE(mini->model().dates().empty());
        EXPECT_EQ(calendar.component(CalendarComponent::Weekday, mini->model().dates().front()),
                  c.firstWeekday);
        EXPECT_EQ(mini->model().weekdayLetters().value(0),
                  CalendarDates::veryShortWeekdaySymbols(calendar, c.firstWeekday).value(0));

        // The inspector of an event at 14:00.
        inspect(meeting);
        auto* section = form().findChild<InspectorDateTimeSection*>();
        ASSERT_NE(section, nullptr);
        EXPECT_TRUE(isTwoPM(section->summaryTimeRangeText()))
            << section->summaryTimeRangeText().toStdString() << " (expected " << twoPM.toStdString() << ")";

        window.reset();
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace orvu
