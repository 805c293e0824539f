#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QStringList>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Focus/FocusBlockNotificationRequest.h"

namespace orvu {
namespace {

using Request = FocusBlockNotificationRequest;

constexpr const char* kAccount = "ada@example.com";

GregorianCalendar calendarIn(const char* zone, const char* locale) {
    return GregorianCalendar(*TimeZone::named(QString::fromLatin1(zone)), QString::fromLatin1(locale));
}

GregorianCalendar warsaw(const char* locale = "en_US") {
    return calendarIn("Europe/Warsaw", locale);
}

Date at(const GregorianCalendar& calendar, int year, int month, int day, int hour, int minute) {
    DateComponents parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    return *calendar.date(parts);
}

// 09:00 in Warsaw on Thursday 1 April 2027.
Date nine() {
    return at(warsaw(), 2027, 4, 1, 9, 0);
}

FocusBlockSnapshot block(const QString& id, Date start, Date end,
                         const QString& title = QStringLiteral("Deep work")) {
    FocusBlockSnapshot snapshot;
    snapshot.eventID = id;
    snapshot.accountEmail = QString::fromLatin1(kAccount);
    snapshot.title = title;
    snapshot.start = start;
    snapshot.end = end;
    return snapshot;
}

// A block starting and ending these many seconds after nine().
FocusBlockSnapshot blockAfter(const QString& id, double fromSeconds, double toSeconds) {
    return block(id, nine().addingSeconds(fromSeconds), nine().addingSeconds(toSeconds));
}

FocusBlockSnapshot withTask(FocusBlockSnapshot snapshot) {
    snapshot.taskGoogleID = QStringLiteral("task-1");
    snapshot.taskListGoogleID = QStringLiteral("list-1");
    return snapshot;
}

QString taskKey() {
    return TaskItem::makeID(QStringLiteral("task-1"), QStringLiteral("list-1"),
                            QString::fromLatin1(kAccount));
}

QList<Request> plan(const QList<FocusBlockSnapshot>& blocks, bool autoStart = false, bool runsSessions = true,
                    const QHash<QString, QString>& taskTitles = {}) {
    return Request::plan(blocks, autoStart, runsSessions, nine(), taskTitles, warsaw(),
                         TimeDisplayMode::twentyFourHour);
}

QStringList identifiers(const QList<Request>& requests) {
    QStringList names;
    for (const Request& request : requests) names.append(request.identifier);
    return names;
}

// Which requests a block gets, from where its start and end lie against now
// and the 24-hour horizon, and when each fires.
TEST(FocusBlockNotificationPlan, PlansStartAndEndInsideTheNextDay) {
    constexpr double kDay = 86400;
    const struct {
        const char* name;
        double from, to;  // seconds after now
        QStringList expected;
        QList<double> fireSeconds;
    } cases[] = {
        {"ahead",
         30 * 60,
         90 * 60,
         {"orvu-focus-block-start-b", "orvu-focus-block-end-b"},
         {30 * 60, 90 * 60}},
        {"running", -10 * 60, 20 * 60, {"orvu-focus-block-end-b"}, {20 * 60}},
        {"starts now", 0, 60 * 60, {"orvu-focus-block-end-b"}, {60 * 60}},
        {"ends now", -60 * 60, 0, {}, {}},
        {"ended", -60 * 60, -30 * 60, {}, {}},
        {"starts at the horizon", kDay, kDay + 3600, {"orvu-focus-block-start-b"}, {kDay}},
        {"starts a second later", kDay + 1, kDay + 3600, {}, {}},
        {"ends at the horizon",
         kDay - 3600,
         kDay,
         {"orvu-focus-block-start-b", "orvu-focus-block-end-b"},
         {kDay - 3600, kDay}},
        {"ends a second later", kDay - 3600, kDay + 1, {"orvu-focus-block-start-b"}, {kDay - 3600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Request> requests = plan({blockAfter(QStringLiteral("b"), c.from, c.to)});
        EXPECT_EQ(identifiers(requests), c.expected);
        ASSERT_EQ(requests.size(), c.fireSeconds.size());
        for (qsizetype i = 0; i < requests.size(); ++i) {
            EXPECT_EQ(requests[i].fireDate, nine().addingSeconds(c.fireSeconds[i]));
            EXPECT_EQ(requests[i].eventID, QStringLiteral("b"));
        }
    }
}

// Only the first 20 blocks by start (equal starts by event id) are looked
// at, whatever order they arrive in; ended ones take their places too.
TEST(FocusBlockNotificationPlan, LooksAtTheFirstTwentyBlocksByStartThenId) {
    QList<FocusBlockSnapshot> future;  // 25 blocks, two per hour slot, handed over last first
    for (int i = 24; i >= 0; --i) {
        const int slot = i / 2;
        future.append(blockAfter(QStringLiteral("f%1").arg(QChar(u'a' + i)), 3600.0 * (slot + 1),
                                 3600.0 * (slot + 1) + 1800));
    }
    QStringList firstTwenty;
    for (int i = 0; i < 20; ++i) firstTwenty.append(QStringLiteral("f%1").arg(QChar(u'a' + i)));

    QList<FocusBlockSnapshot> withEnded = future;
    QStringList afterEnded = firstTwenty.mid(0, 17);
    for (int i = 0; i < 3; ++i)
        withEnded.append(blockAfter(QStringLiteral("ended%1").arg(i), -7200.0 + i, -3600.0));

    const struct {
        const char* name;
        QList<FocusBlockSnapshot> blocks;
        QStringList expectedBlocks;
    } cases[] = {
        {"25 future blocks", future, firstTwenty},
        {"3 ended blocks first", withEnded, afterEnded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList expected;
        for (const QString& id : c.expectedBlocks)
            expected << QStringLiteral("orvu-focus-block-start-") + id
                     << QStringLiteral("orvu-focus-block-end-") + id;
        EXPECT_EQ(identifiers(plan(c.blocks)), expected);
    }
}

// Buttons and the end text, from whether sessions run, whether they start
// by themselves and whether the block has a task (known or not).
TEST(FocusBlockNotificationPlan, CategoriesAndNamesFollowSessionsAutoStartAndTask) {
    const QHash<QString, QString> titles = {{taskKey(), QStringLiteral("Write report")}};
    const QHash<QString, QString> emptyTitle = {{taskKey(), QString()}};
    const FocusBlockSnapshot plain = blockAfter(QStringLiteral("b"), 1800, 5400);
    const FocusBlockSnapshot tasked = withTask(plain);
    const QString none;
    const struct {
        const char* name;
        FocusBlockSnapshot block;
        bool autoStart, runsSessions;
        QHash<QString, QString> taskTitles;
        QString startCategory, endCategory;  // empty: none
        QString startName, endBody;
    } cases[] = {
        {"sessions, no task",
         plain,
         false,
         true,
         {},
         "ORVU_FOCUS_BLOCK_START",
         "ORVU_FOCUS_BLOCK_END_NO_TASK",
         "Deep work",
         "Deep work"},
        {"sessions, task known", tasked, false, true, titles, "ORVU_FOCUS_BLOCK_START",
         "ORVU_FOCUS_BLOCK_END", "Write report", "Write report — done?"},
        {"sessions, task unknown",
         tasked,
         false,
         true,
         {},
         "ORVU_FOCUS_BLOCK_START",
         "ORVU_FOCUS_BLOCK_END",
         "Deep work",
         "Deep work — done?"},
        {"sessions, task title empty", tasked, false, true, emptyTitle, "ORVU_FOCUS_BLOCK_START",
         "ORVU_FOCUS_BLOCK_END", "Deep work", "Deep work — done?"},
        {"auto-start, no task",
         plain,
         true,
         true,
         {},
         none,
         "ORVU_FOCUS_BLOCK_END_NO_TASK",
         "Deep work",
         "Deep work"},
        {"auto-start, task", tasked, true, true, titles, none, "ORVU_FOCUS_BLOCK_END", "Write report",
         "Write report — done?"},
        {"no sessions, task", tasked, false, false, titles, none, none, "Write report",
         "Write report — done?"},
        {"no sessions, auto-start", plain, true, false, {}, none, none, "Deep work", "Deep work"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Request> requests = plan({c.block}, c.autoStart, c.runsSessions, c.taskTitles);
        ASSERT_EQ(requests.size(), 2);
        const Request& start = requests[0];
        const Request& end = requests[1];
        EXPECT_EQ(start.categoryIdentifier.value_or(QString()), c.startCategory);
        EXPECT_EQ(start.categoryIdentifier.has_value(), !c.startCategory.isEmpty());
        EXPECT_TRUE(
            start.title.startsWith(QStringLiteral("Focus: ") + c.startName + QStringLiteral(" · until ")))
            << start.title.toStdString();
        EXPECT_EQ(start.body, QString());
        EXPECT_EQ(end.categoryIdentifier.value_or(QString()), c.endCategory);
        EXPECT_EQ(end.categoryIdentifier.has_value(), !c.endCategory.isEmpty());
        EXPECT_EQ(end.title, QStringLiteral("Focus block over"));
        EXPECT_EQ(end.body, c.endBody);
    }
}

// The start title shows the block's end in the user's clock form (the
// locale's for "system"), in the calendar's zone, also across the night the
// clock jumps forward; the fire times stay elapsed seconds. A generated title
// that already says "Focus" gets no second prefix. Titles keep markup
// characters as typed.
TEST(FocusBlockNotificationPlan, StartTitleShowsTheEndInTheClockFormAndZoneWithOnePrefix) {
    const GregorianCalendar us = warsaw("en_US");
    const Date jumpNight = at(us, 2026, 3, 29, 1, 0);  // the clock goes 02:00 -> 03:00 an hour later
    const struct {
        const char* name;
        const char* locale;  // the user's
        TimeDisplayMode mode;
        GregorianCalendar calendar;
        Date now, start, end;
        QString title;
        QString expected;
    } cases[] = {
        {"en_US as the locale says", "en_US", TimeDisplayMode::system, us, nine(), nine().addingSeconds(1800),
         at(us, 2027, 4, 1, 10, 30), QStringLiteral("Deep work"),
         QStringLiteral("Focus: Deep work · until 10:30\u202FAM")},
        {"en_US with the 24-hour clock chosen", "en_US", TimeDisplayMode::twentyFourHour, us, nine(),
         nine().addingSeconds(1800), at(us, 2027, 4, 1, 17, 45), QStringLiteral("Deep work"),
         QStringLiteral("Focus: Deep work · until 17:45")},
        {"de_DE as the locale says", "de_DE", TimeDisplayMode::system, warsaw("de_DE"), nine(),
         nine().addingSeconds(1800), at(us, 2027, 4, 1, 14, 5), QStringLiteral("Deep work"),
         QStringLiteral("Focus: Deep work · until 14:05")},
        {"de_DE with the 12-hour clock chosen", "de_DE", TimeDisplayMode::twelveHour, warsaw("de_DE"), nine(),
         nine().addingSeconds(1800), at(us, 2027, 4, 1, 14, 5), QStringLiteral("Deep work"),
         QStringLiteral("Focus: Deep work · until 2:05\u202FPM")},
        {"en_US in New York", "en_US", TimeDisplayMode::twelveHour, calendarIn("America/New_York", "en_US"),
         nine(), nine().addingSeconds(1800), at(us, 2027, 4, 1, 10, 30), QStringLiteral("Deep work"),
         QStringLiteral("Focus: Deep work · until 4:30\u202FAM")},
        {"across the spring jump", "en_US", TimeDisplayMode::twentyFourHour, us, jumpNight,
         jumpNight.addingSeconds(1800), jumpNight.addingSeconds(5400), QStringLiteral("Deep work"),
         QStringLiteral("Focus: Deep work · until 3:30")},
        {"a generated focus title", "en_US", TimeDisplayMode::twentyFourHour, us, nine(),
         nine().addingSeconds(1800), at(us, 2027, 4, 1, 17, 45), QStringLiteral("Focus: Lunch"),
         QStringLiteral("Focus: Lunch · until 17:45")},
        {"the bare focus title", "en_US", TimeDisplayMode::twentyFourHour, us, nine(),
         nine().addingSeconds(1800), at(us, 2027, 4, 1, 17, 45), QStringLiteral("Focus"),
         QStringLiteral("Focus · until 17:45")},
        {"a title that only starts with the word", "en_US", TimeDisplayMode::twentyFourHour, us, nine(),
         nine().addingSeconds(1800), at(us, 2027, 4, 1, 17, 45), QStringLiteral("Focusing tips"),
         QStringLiteral("Focus: Focusing tips · until 17:45")},
        {"markup and placeholders", "de_DE", TimeDisplayMode::system, warsaw("de_DE"), nine(),
         nine().addingSeconds(1800), at(us, 2027, 4, 1, 10, 30), QStringLiteral("<b>R&D</b> %2"),
         QStringLiteral("Focus: <b>R&D</b> %2 · until 10:30")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setCurrentLocaleForTesting(QString::fromLatin1(c.locale));
        const QList<Request> requests = Request::plan({block(QStringLiteral("b"), c.start, c.end, c.title)},
                                                      false, true, c.now, {}, c.calendar, c.mode);
        ASSERT_EQ(requests.size(), 2);
        EXPECT_EQ(requests[0].title, c.expected);
        EXPECT_EQ(requests[0].fireDate.secondsSince(c.now), c.start.secondsSince(c.now));
        EXPECT_EQ(requests[1].fireDate, c.end);
        EXPECT_EQ(requests[1].body, c.title);
    }
    setCurrentLocaleForTesting(std::nullopt);
}

// The centre's request fires after the seconds left until the fire date and
// carries the event id where NotificationService reads it for the buttons.
TEST(FocusBlockNotificationRequest, SystemRequestFiresAfterTheSecondsLeftWithTheEventID) {
    const struct {
        const char* name;
        std::optional<QString> category;
        QString expectedCategory;
    } cases[] = {
        {"with a category", QStringLiteral("ORVU_FOCUS_BLOCK_END"), QStringLiteral("ORVU_FOCUS_BLOCK_END")},
        {"without", std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Request request;
        request.identifier = QStringLiteral("orvu-focus-block-end-orvu-temp-1");
        request.title = QStringLiteral("Focus block over");
        request.body = QStringLiteral("<i>Deep</i> work");
        request.categoryIdentifier = c.category;
        request.fireDate = nine().addingSeconds(5400.5);
        request.eventID = QStringLiteral("orvu-temp-1");

        const NotificationRequest system = request.systemRequest(nine());
        EXPECT_EQ(system.identifier, request.identifier);
        EXPECT_EQ(system.title, request.title);
        EXPECT_EQ(system.body, request.body);
        EXPECT_EQ(system.category, c.expectedCategory);
        EXPECT_EQ(system.userInfo, (QMap<QString, QString>{{"focusBlockEventID", "orvu-temp-1"}}));
        EXPECT_TRUE(system.hasSound);
        EXPECT_EQ(system.interruptionLevel, 1);
        EXPECT_EQ(system.trigger, NotificationTrigger::after(5400.5));
    }
}

TEST(FocusBlockNotificationRequest, TellsFocusBlockIdentifiersFromOthers) {
    const struct {
        const char* identifier;
        bool expected;
    } cases[] = {
        {"orvu-focus-block-start-e1", true}, {"orvu-focus-block-end-e1", true}, {"orvu-event-e1-0", false},
        {"orvu-pomodoro-phase", false},      {"orvu-focus-block-", false},      {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Request::isFocusBlockIdentifier(QString::fromLatin1(c.identifier)), c.expected)
            << c.identifier;
}

}  // namespace
}  // namespace orvu
