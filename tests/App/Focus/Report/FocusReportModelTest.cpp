// The focus report's period logic and texts over a real store file, in two
// zones with a spring clock change and with weeks that begin on Monday or on
// Sunday, under a manual clock.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <limits>

#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Focus/Report/FocusReportModel.h"

namespace orvu {
namespace {

using Scope = FocusReportSummary::Scope;

// A zone, its spring-forward Sunday in 2027 and the first weekday of its weeks.
struct Place {
    const char* zone;
    int springForwardDay;  // of March 2027
    int firstWeekday;      // 1 Sunday, 2 Monday
};
const Place kPlaces[] = {
    {"Europe/Warsaw", 28, 2},
    {"Europe/Warsaw", 28, 1},
    {"America/New_York", 14, 2},
    {"America/New_York", 14, 1},
};

std::string describe(const Place& place) {
    return std::string(place.zone) + (place.firstWeekday == 1 ? " Sunday-first" : " Monday-first");
}

class FocusReportModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_container = OrvuModelContainerFactory::makePersistentContainer(
            m_folder.filePath(QStringLiteral("report.store")), Date(800'000'000));
        m_context = m_container->makeContext();
    }

    GregorianCalendar calendarOf(const Place& place) const {
        GregorianCalendar calendar(*TimeZone::named(QString::fromLatin1(place.zone)),
                                   QStringLiteral("en_US"));
        calendar.setFirstWeekday(place.firstWeekday);
        return calendar;
    }
    static Date local(const GregorianCalendar& calendar, int month, int day, int hour = 0, int minute = 0) {
        DateComponents components;
        components.year = 2027;
        components.month = month;
        components.day = day;
        components.hour = hour;
        components.minute = minute;
        return *calendar.date(components);
    }

    std::unique_ptr<FocusReportModel> report(const GregorianCalendar& calendar, Date now) {
        m_clock->setNow(now);
        FocusReportModel::Environment environment;
        environment.context = m_context.get();
        environment.clock = m_clock;
        environment.calendar = calendar;
        environment.isFocusSyncOn = [this] { return m_syncOn; };
        auto model = std::make_unique<FocusReportModel>(std::move(environment));
        model->reload();
        return model;
    }

    void storeSession(const QString& name, Date start, qint64 focusSeconds,
                      std::optional<QString> calendarID = std::nullopt) {
        FocusSessionRecord record;
        record.recordName = name;
        record.startDate = start;
        record.endDate = start.addingSeconds(double(focusSeconds));
        record.focusSeconds = focusSeconds;
        record.calendarID = std::move(calendarID);
        record.deviceID = QStringLiteral("this-computer");
        record.devicePlatform = QStringLiteral("linux");
        record.modifiedAt = record.endDate;
        FocusSessionStore::upsert(record, *m_context);
        m_context->save();
    }
    void storeCalendar(const QString& googleID, const QString& account, const QString& name,
                       const QString& colorHex) {
        m_context->insert(std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, name,
                                                     colorHex, true, false, QStringLiteral("owner"), 0,
                                                     account));
        m_context->save();
    }

    QTemporaryDir m_folder;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    bool m_syncOn = false;
};

TEST_F(FocusReportModelTest, OpensOnTodayAndStepsByDaysAndWeeksAcrossTheClockChange) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(describe(place));
        const GregorianCalendar calendar = calendarOf(place);
        // The Thursday after the spring-forward Sunday, 09:41.
        const int thursday = place.springForwardDay + 4;
        const Date now =
            thursday > 31 ? local(calendar, 4, thursday - 31, 9, 41) : local(calendar, 3, thursday, 9, 41);
        const auto model = report(calendar, now);

        EXPECT_EQ(model->scope(), Scope::day);
        EXPECT_EQ(model->period().start, calendar.startOfDay(now));
        EXPECT_TRUE(model->showsCurrentPeriod()) << "Next is disabled on today";
        ASSERT_TRUE(model->summary().has_value());

        model->step(-1);
        EXPECT_FALSE(model->showsCurrentPeriod());
        EXPECT_EQ(model->period().start,
                  *calendar.adding(CalendarComponent::Day, -1, calendar.startOfDay(now)));
        model->step(1);
        EXPECT_TRUE(model->showsCurrentPeriod());

        // Back one week, the one that holds the clock change for Sunday-first
        // weeks and the one before it for Monday-first weeks.
        model->setScope(Scope::week);
        EXPECT_TRUE(model->showsCurrentPeriod());
        model->step(-1);
        EXPECT_FALSE(model->showsCurrentPeriod());
        EXPECT_EQ(calendar.component(CalendarComponent::Hour, model->anchor()), 9);
        EXPECT_EQ(calendar.component(CalendarComponent::Minute, model->anchor()), 41);
        const Date weekStart = model->period().start;
        EXPECT_EQ(calendar.component(CalendarComponent::Weekday, weekStart), place.firstWeekday);
        EXPECT_EQ(calendar.component(CalendarComponent::Hour, weekStart), 0);
        EXPECT_EQ(calendar.dayDifference(weekStart, model->period().end), 7);

        // "Day" now shows that week's Thursday, not today.
        model->setScope(Scope::day);
        EXPECT_EQ(model->period().start,
                  *calendar.adding(CalendarComponent::Day, -7, calendar.startOfDay(now)));
        EXPECT_EQ(calendar.component(CalendarComponent::Weekday, model->period().start), 5);
        EXPECT_FALSE(model->showsCurrentPeriod());
    }
}

TEST_F(FocusReportModelTest, AWeekHoldingTheClockChangeIsOneHourShortAndStepsKeepTheTimeOfDay) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(describe(place));
        const GregorianCalendar calendar = calendarOf(place);
        // The spring-forward Sunday itself: a day of 23 hours, in a week of
        // 7 days less an hour whichever day the week begins on.
        const Date sunday = local(calendar, 3, place.springForwardDay, 12, 5);
        const auto model = report(calendar, sunday);
        EXPECT_EQ(model->period().end.secondsSince(model->period().start), 23 * 3600.0);
        model->setScope(Scope::week);
        EXPECT_EQ(model->period().end.secondsSince(model->period().start), (7 * 24 - 1) * 3600.0);
        model->step(-1);
        model->step(1);
        EXPECT_EQ(model->anchor(), sunday);
        model->step(1);
        EXPECT_EQ(calendar.component(CalendarComponent::Hour, model->anchor()), 12);
        EXPECT_EQ(calendar.component(CalendarComponent::Minute, model->anchor()), 5);
        EXPECT_EQ(model->period().end.secondsSince(model->period().start), 7 * 24 * 3600.0);
    }
}

TEST_F(FocusReportModelTest, BackFourDaysOnAMondayThenIntoTheCurrentWeekReachesTheComingThursday) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(describe(place));
        const GregorianCalendar calendar = calendarOf(place);
        const Date monday = local(calendar, 4, 5, 10, 0);  // Monday 5 April 2027
        const auto model = report(calendar, monday);
        for (int i = 0; i < 4; ++i) model->step(-1);  // Thursday 1 April
        model->setScope(Scope::week);
        model->step(1);
        EXPECT_TRUE(model->showsCurrentPeriod()) << "the current week: Next is disabled";
        model->setScope(Scope::day);
        EXPECT_EQ(model->period().start, local(calendar, 4, 8));
        EXPECT_FALSE(model->showsCurrentPeriod());
        EXPECT_EQ(model->summary()->focusSeconds, 0);
    }
}

TEST_F(FocusReportModelTest, TitlesNameTheDayOrTheWeekFromItsFirstToItsLastDay) {
    struct Case {
        Place place;
        Scope scope;
        const char* expected;
    };
    const Case cases[] = {
        {kPlaces[0], Scope::day, "Thursday, April 1"},
        {kPlaces[0], Scope::week, "Mar 29 \u2013 Apr 4"},
        {kPlaces[1], Scope::week, "Mar 28 \u2013 Apr 3"},
        {kPlaces[3], Scope::week, "Mar 28 \u2013 Apr 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.place));
        const GregorianCalendar calendar = calendarOf(c.place);
        const auto model = report(calendar, local(calendar, 4, 1, 9, 41));
        model->setScope(c.scope);
        EXPECT_EQ(model->periodTitle().toStdString(), c.expected);
    }
}

TEST_F(FocusReportModelTest, ComparesTheDailyFigureWithTheSevenDayAverage) {
    struct Case {
        qint64 daily, baseline;
        const char* expected;
    };
    const Case cases[] = {
        {3617, 3600, "Same as your 7-day average"},
        {3618, 3600, "1% above your 7-day average"},
        {5400, 1800, "200% above your 7-day average"},
        {0, 1800, "100% below your 7-day average"},
        {3583, 3600, "Same as your 7-day average"},
        {3582, 3600, "1% below your 7-day average"},
        {3600, 0, "No 7-day average yet"},
        {0, 0, "No 7-day average yet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FocusReportModel::comparisonText(c.daily, c.baseline).toStdString(), c.expected)
            << c.daily << " against " << c.baseline;
}

TEST_F(FocusReportModelTest, TheStoredSessionsGiveTheHeadlineComparisonAndCalendarRows) {
    int storeNumber = 0;
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(describe(place));
        m_context.reset();
        m_container = OrvuModelContainerFactory::makePersistentContainer(
            m_folder.filePath(QStringLiteral("place-%1.store").arg(++storeNumber)), Date(800'000'000));
        m_context = m_container->makeContext();

        const GregorianCalendar calendar = calendarOf(place);
        // The day after the clock change, with an hour a day in the seven
        // days before it (one of them 23 hours long).
        const int day = place.springForwardDay + 1;
        const Date now = local(calendar, 3, day, 18, 0);
        for (int back = 1; back <= 7; ++back)
            storeSession(QStringLiteral("base-%1").arg(back),
                         *calendar.adding(CalendarComponent::Day, -back, local(calendar, 3, day, 8, 0)),
                         3600);
        storeCalendar(QStringLiteral("work"), QStringLiteral("a@x"), QStringLiteral("Work"),
                      QStringLiteral("#0B8043"));
        // The same calendar under a second account: one entry, the first's.
        storeCalendar(QStringLiteral("work"), QStringLiteral("b@y"), QStringLiteral("Work (b)"),
                      QStringLiteral("#D50000"));
        storeSession(QStringLiteral("today-work"), local(calendar, 3, day, 9, 0), 2411,
                     QStringLiteral("work"));
        storeSession(QStringLiteral("today-gone"), local(calendar, 3, day, 11, 0), 1206,
                     QStringLiteral("deleted-calendar"));

        const auto model = report(calendar, now);
        EXPECT_EQ(model->headlineTitle().toStdString(), "Total focus");
        EXPECT_EQ(model->headlineValue().toStdString(), "1h");
        EXPECT_EQ(model->comparisonText().toStdString(), "Same as your 7-day average");
        EXPECT_EQ(model->legendFocusText().toStdString(), "1h of focus");
        const auto rows = model->calendarRows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].name.toStdString(), "Work");
        EXPECT_TRUE(rows[0].isNamed);
        EXPECT_EQ(rows[0].color, QColor(0x0B, 0x80, 0x43));
        EXPECT_DOUBLE_EQ(rows[0].barFraction, 1.0);
        EXPECT_EQ(rows[1].name.toStdString(), "No calendar");
        EXPECT_FALSE(rows[1].isNamed);
        EXPECT_FALSE(rows[1].color.has_value());
        EXPECT_NEAR(rows[1].barFraction, 0.5, 0.001);

        // One more second of focus today: 1% above.
        storeSession(QStringLiteral("today-more"), local(calendar, 3, day, 13, 0), 1);
        model->reload();
        EXPECT_EQ(model->comparisonText().toStdString(), "1% above your 7-day average");
    }
}

// A stored row that counts more than one session can hold is left out of
// the figures; the day shows what the other rows counted.
TEST_F(FocusReportModelTest, ARowBeyondOneSessionIsLeftOutOfTheReport) {
    const GregorianCalendar calendar = calendarOf(kPlaces[0]);
    storeSession(QStringLiteral("fine"), local(calendar, 4, 1, 9, 0), 1500);
    FocusSessionRecord huge;
    huge.recordName = QStringLiteral("huge");
    huge.startDate = local(calendar, 4, 1, 10, 0);
    huge.endDate = local(calendar, 4, 1, 11, 0);
    huge.focusSeconds = std::numeric_limits<qint64>::max();
    huge.deviceID = QStringLiteral("another-computer");
    huge.devicePlatform = QStringLiteral("linux");
    huge.modifiedAt = huge.endDate;
    FocusSessionStore::upsert(huge, *m_context);
    m_context->save();

    const auto model = report(calendar, local(calendar, 4, 1, 18, 0));
    EXPECT_EQ(model->headlineValue().toStdString(), "25m");
    EXPECT_EQ(model->legendFocusText().toStdString(), "25m of focus");
    EXPECT_EQ(model->summary()->sessions, 1);
}

TEST_F(FocusReportModelTest, AnEmptyStoreGivesZeroFiguresAndNoAverage) {
    const GregorianCalendar calendar = calendarOf(kPlaces[0]);
    const auto model = report(calendar, local(calendar, 4, 1, 9, 41));
    EXPECT_EQ(model->headlineValue().toStdString(), "0m");
    EXPECT_EQ(model->comparisonText().toStdString(), "No 7-day average yet");
    EXPECT_EQ(model->legendBreakText().toStdString(), "0m of break");
    for (const FocusReportModel::Counter& counter : model->counters()) {
        EXPECT_EQ(counter.value, 0) << counter.title.toStdString();
        EXPECT_FALSE(counter.detail.has_value());
    }
    EXPECT_TRUE(model->calendarRows().empty());
    model->setScope(Scope::week);
    EXPECT_EQ(model->headlineTitle().toStdString(), "Daily average");
}

TEST_F(FocusReportModelTest, ASessionFromTheEveningBeforeCountsItsPartInsideTheDayButNoCounters) {
    const GregorianCalendar calendar = calendarOf(kPlaces[2]);
    storeSession(QStringLiteral("late"), local(calendar, 3, 31, 23, 0), 7200, QStringLiteral("work"));
    const auto model = report(calendar, local(calendar, 4, 1, 9, 41));
    EXPECT_EQ(model->summary()->focusSeconds, 3600);
    EXPECT_EQ(model->summary()->sessions, 0);
    EXPECT_TRUE(model->calendarRows().empty());
}

TEST_F(FocusReportModelTest, CountersShowTheComebackDetailOnlyAfterAComeback) {
    FocusReportSummary summary;
    summary.sessions = 4;
    summary.interruptions = 3;
    summary.tasksDone = 2;
    summary.breaks = 1;
    auto counters = FocusReportModel::counters(summary);
    ASSERT_EQ(counters.size(), 4u);
    EXPECT_EQ(counters[0].title.toStdString(), "Sessions");
    EXPECT_EQ(counters[1].value, 3);
    EXPECT_FALSE(counters[1].detail.has_value());
    EXPECT_EQ(counters[2].title.toStdString(), "Tasks done");
    EXPECT_EQ(counters[3].title.toStdString(), "Breaks");
    summary.cameBack = 2;
    counters = FocusReportModel::counters(summary);
    ASSERT_TRUE(counters[1].detail.has_value());
    EXPECT_EQ(counters[1].detail->toStdString(), "Came back 2\u00D7");
}

TEST_F(FocusReportModelTest, AnUnparsableColourKeepsTheNameInTheSecondaryStyle) {
    FocusReportSummary summary;
    summary.calendars = {{QStringLiteral("a"), QStringLiteral("Team"), QStringLiteral("not a colour"), 3600},
                         {QStringLiteral("b"), std::nullopt, std::nullopt, 1800}};
    const auto rows = FocusReportModel::calendarRows(summary, QStringLiteral("en_US"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name.toStdString(), "Team");
    EXPECT_TRUE(rows[0].isNamed);
    EXPECT_FALSE(rows[0].color.has_value());
    EXPECT_DOUBLE_EQ(rows[0].barFraction, 1.0);
    EXPECT_EQ(rows[1].name.toStdString(), "No calendar");
    EXPECT_DOUBLE_EQ(rows[1].barFraction, 0.5);
}

TEST_F(FocusReportModelTest, TheFootnoteFollowsTheSyncStateAndOnlyAChangeOfPeriodReloads) {
    const GregorianCalendar calendar = calendarOf(kPlaces[0]);
    const Date now = local(calendar, 4, 1, 9, 41);
    const auto model = report(calendar, now);
    EXPECT_EQ(model->footnote().toStdString(), "Sessions from this computer.");
    QSignalSpy changed(model.get(), &FocusReportModel::changed);

    // Sync turned on, a session recorded and midnight passing: the open
    // report shows none of it until the user changes the period.
    m_syncOn = true;
    storeSession(QStringLiteral("new"), local(calendar, 4, 1, 8, 0), 1800);
    m_clock->setNow(local(calendar, 4, 2, 0, 30));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(model->footnote().toStdString(), "Sessions from this computer.");
    EXPECT_EQ(model->summary()->focusSeconds, 0);
    EXPECT_FALSE(model->showsCurrentPeriod()) << "Next follows the clock at once";

    model->setScope(Scope::day);  // unchanged: nothing happens
    EXPECT_EQ(changed.count(), 0);
    model->setScope(Scope::week);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model->footnote().toStdString(), "Sessions from your devices.");
    EXPECT_EQ(model->summary()->focusSeconds, 1800);
    m_syncOn = false;
    model->step(-1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(model->footnote().toStdString(), "Sessions from this computer.");
}

}  // namespace
}  // namespace orvu
