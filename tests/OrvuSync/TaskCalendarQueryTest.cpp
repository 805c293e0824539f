/*
 * Checks which task chips TaskCalendarQuery puts on which calendar day, for a fixed clock and time
 * zone. Tests insert tasks and schedules, save once, set preferences in the in-memory defaults,
 * then run the query over a range of local days. Most results are turned into one line of text, so
 * a whole range is compared at once, including day order, chip order and local times. A second
 * SQLite connection renames tables under the open context to show how the query behaves when
 * records cannot be read.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QStringList>
#include <optional>
#include <string>

#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/TaskCalendarQuery.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

const QString kAda = QStringLiteral("ada@example.com");
const QString kInbox = QStringLiteral("inbox");
const QString kHiddenList = QStringLiteral("someday");
// Seven days in seconds, the age at which a completed task stops being shown under the default
// visibility.
constexpr double kWeek = 604800;

// The parse result is dereferenced directly, so the text must be a valid ISO 8601 instant with its
// zone.
Date instant(const char* text) {
    return *Date::fromIso8601(QString::fromLatin1(text));
}

// Google's form of a due date: 00:00 UTC of the day.
Date dueOn(const char* day) {
    return instant((std::string(day) + "T00:00:00Z").c_str());
}

// Tests fill this by position, so the field order matters: in `{"Hidden", due, false,
// std::nullopt, kInbox, false, true}` the last value is `hidden` and the one before it `deleted`.
// The defaults describe an open, visible task in the inbox.
struct TaskSpec {
    const char* title;
    std::optional<Date> due;
    bool completed = false;
    std::optional<Date> completedAt;
    QString list = kInbox;
    bool deleted = false;
    bool hidden = false;
};

// Tasks on a Los Angeles calendar on Wednesday 2026-03-11, 10:00 local time
// (three days after the change to summer time).
class TaskCalendarQueryTest : public test::SyncStoreTest {
protected:
    TaskCalendarQueryTest() : SyncStoreTest("chips.store") {}

    void SetUp() override {
        SyncStoreTest::SetUp();
        // 17:00 UTC is 10:00 in Los Angeles, as summer time puts it at UTC-7. Nothing in these
        // tests advances the clock, so "today" stays 2026-03-11.
        m_clock = std::make_shared<ManualClock>(instant("2026-03-11T17:00:00Z"));
        context().insert(
            std::make_shared<TaskList>(kInbox, kAda, QStringLiteral("Inbox"), std::nullopt, true));
        // The last argument is what sets the two lists apart: `false` here keeps the list's tasks
        // off the calendar as long as the list record can be read.
        context().insert(
            std::make_shared<TaskList>(kHiddenList, kAda, QStringLiteral("Someday"), std::nullopt, false));
        context().save();
    }

    Date now() const { return m_clock->now(); }

    // A local day of the calendar, at its start.
    Date day(const char* text) const { return *dayFormat().parse(QString::fromLatin1(text)); }

    // The Google id is `g-` plus the title, so titles must be unique within a test. The task is
    // only inserted; the test saves after adding all its records. The returned task lets
    // addSchedule() copy its identity.
    std::shared_ptr<TaskItem> addTask(const TaskSpec& spec) {
        const QString title = QString::fromUtf8(spec.title);
        auto task = std::make_shared<TaskItem>(
            QStringLiteral("g-") + title, spec.list, kAda, title, std::nullopt,
            QString::fromLatin1(spec.completed ? TaskItem::kStatusCompleted : TaskItem::kStatusNeedsAction),
            spec.due, spec.completedAt, spec.deleted, spec.hidden, std::nullopt, std::nullopt, std::nullopt,
            std::nullopt);
        context().insert(task);
        return task;
    }
    // A schedule at `hhmm` local time on some other day: only its time of day counts.
    void addSchedule(const TaskItem& task, const char* localTime, qint64 minutes) {
        // The fixed day lies in winter time on purpose. 14:00 on 2026-01-20 is 22:00 UTC, but
        // 14:00 on 2026-03-08 is 21:00 UTC, so a query that reused the UTC time of day would show
        // 15:00 and fail the expected 14:00.
        const Date start = *DateFormat::fromPattern(QStringLiteral("yyyy-MM-dd HH:mm"),
                                                    QStringLiteral("en_US_POSIX"), m_calendar.timeZone())
                                .parse(QStringLiteral("2026-01-20 ") + QString::fromLatin1(localTime));
        context().insert(std::make_shared<TaskSchedule>(kAda, task.taskListGoogleID(), task.googleID(), start,
                                                        minutes, now()));
    }

    // Both bounds are local days and the end is exclusive: `2026-03-13` to `2026-03-14` yields the
    // chips of the 13th and none of the 14th.
    TaskChipsByDay chips(const char* firstDay, const char* endDay) {
        return TaskCalendarQuery::chipsByDay(day(firstDay), day(endDay), context(), m_calendar, *m_defaults,
                                             now());
    }

    // "2026-03-08: Overdue, Placed 14:00-14:30 | ...": days in order, each
    // chip by title with its placement in local time; "!" marks a key that is
    // not the start of a day.
    QString describe(const TaskChipsByDay& byDay) const {
        // Times are formatted in the calendar's zone, so the expected strings read as the user's
        // wall clock and do not depend on the zone of the machine.
        const DateFormat time = DateFormat::fromPattern(QStringLiteral("HH:mm"),
                                                        QStringLiteral("en_US_POSIX"), m_calendar.timeZone());
        QStringList days;
        for (const auto& [key, chips] : byDay) {
            QStringList titles;
            for (const TaskCalendarChip& chip : chips) {
                QString text = chip.title;
                if (chip.placement)
                    text += QLatin1Char(' ') + time.format(chip.placement->start) + QLatin1Char('-') +
                            time.format(chip.placement->end);
                titles << text;
            }
            days << dayFormat().format(key) + (m_calendar.startOfDay(key) == key ? "" : "!") +
                        QStringLiteral(": ") + titles.join(QStringLiteral(", "));
        }
        return days.join(QStringLiteral(" | "));
    }

    // Used both to parse the range bounds and to print the day keys, so a date string means the
    // same local day on the way in and out.
    DateFormat dayFormat() const {
        return DateFormat::fromPattern(QStringLiteral("yyyy-MM-dd"), QStringLiteral("en_US_POSIX"),
                                       m_calendar.timeZone());
    }

    // Writes to the same defaults object that chips() hands to the query, so the change applies
    // from the next call.
    void setRollOver(bool on) {
        m_defaults->set(QString::fromLatin1(TaskDisplayPreferences::rollsOverOverdueKey), on);
    }

    // Works on the file through its own connection, which commits each statement at once, while
    // the fixture's context stays open. It returns void because ASSERT_EQ needs that, and it
    // closes the connection before the last assertion can return early.
    void execOnFile(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("America/Los_Angeles")),
                                 QStringLiteral("en_US")};
    std::shared_ptr<ManualClock> m_clock;
};

// One set of records serves all the cases; only the preferences and the range change. That way a
// chip missing from one case is known to exist through another.
TEST_F(TaskCalendarQueryTest, ChipsSitOnTheirDueDayOrPlacementWithRollOverAndCompletedVisibility) {
    addTask({"Overdue", dueOn("2026-03-08")});
    addSchedule(*addTask({"Placed overdue", dueOn("2026-03-08")}), "14:00", 30);
    // Completed two days before now, so within the week that the default visibility allows; it
    // stays on its due day, not the day of completion.
    addTask({"Done late", dueOn("2026-03-09"), true, now().addingSeconds(-2 * 86400)});
    // 23:30 plus 60 minutes ends at 00:30 on the 13th, yet the chip must be listed under the 12th
    // alone.
    addSchedule(*addTask({"Late night", dueOn("2026-03-12")}), "23:30", 60);
    // Lengths of 0 and -15 minutes both become one minute: 09:00-09:01 and 10:00-10:01. Negative
    // is listed ahead of Zero although it starts later, because chips due on one day are sorted by
    // title and not by time.
    addSchedule(*addTask({"Zero", dueOn("2026-03-13")}), "09:00", 0);
    addSchedule(*addTask({"Negative", dueOn("2026-03-13")}), "10:00", -15);
    // The two sides of the age limit: completed exactly 604800 seconds ago still shows by default,
    // one second more does not. Both show when the visibility is `always`.
    addTask({"Week ago", dueOn("2026-03-04"), true, now().addingSeconds(-kWeek)});
    addTask({"Week ago and a second", dueOn("2026-03-04"), true, now().addingSeconds(-kWeek - 1)});
    // Completed but without a completion time, so its age is unknown: the default leaves it out
    // and `always` shows it on its due day.
    addTask({"Done without date", dueOn("2026-03-03"), true});
    // Inserted out of order to pin the title sort: letter case is ignored and numbers compare by
    // value, giving alpha, Beta, item 9, item 10.
    for (const char* title : {"item 10", "Beta", "item 9", "alpha"}) addTask({title, dueOn("2026-03-14")});
    // This task and the next three must appear in no expected string, though three of them are due
    // on the 12th, inside the widest range.
    addTask({"Of a hidden list", dueOn("2026-03-12"), false, std::nullopt, kHiddenList});
    addTask({"Deleted", dueOn("2026-03-12"), false, std::nullopt, kInbox, true});
    addTask({"Hidden", dueOn("2026-03-12"), false, std::nullopt, kInbox, false, true});
    addTask({"Undated", std::nullopt});
    context().save();

    struct Case {
        const char* name;
        bool rollOver;
        const char* firstDay;
        const char* endDay;
        // Empty means the preference is not set, so the case checks the default. The same holds
        // for `showInCalendar`, whose default is to show tasks.
        std::optional<QString> visibility;
        std::optional<bool> showInCalendar;
        QString expected;
    };
    // Roll-over concerns the open task without a schedule, due on the 8th: it moves to the 11th if
    // the range holds that day and is otherwise left out, even from the 8th. When the range is
    // today alone, the query must look before its first day to find it.
    const Case cases[] = {
        {"roll-over off", false, "2026-03-02", "2026-03-16", std::nullopt, std::nullopt,
         "2026-03-04: Week ago | 2026-03-08: Overdue, Placed overdue 14:00-14:30 | 2026-03-09: Done late | "
         "2026-03-12: Late night 23:30-00:30 | 2026-03-13: Negative 10:00-10:01, Zero 09:00-09:01 | "
         "2026-03-14: alpha, Beta, item 9, item 10"},
        {"roll-over on: the open unplaced task moves to today, the placed one stays", true, "2026-03-02",
         "2026-03-16", std::nullopt, true,
         "2026-03-04: Week ago | 2026-03-08: Placed overdue 14:00-14:30 | 2026-03-09: Done late | "
         "2026-03-11: Overdue | 2026-03-12: Late night 23:30-00:30 | "
         "2026-03-13: Negative 10:00-10:01, Zero 09:00-09:01 | 2026-03-14: alpha, Beta, item 9, item 10"},
        {"roll-over on, a past range without today shows the overdue task nowhere", true, "2026-03-07",
         "2026-03-10", std::nullopt, std::nullopt,
         "2026-03-08: Placed overdue 14:00-14:30 | 2026-03-09: Done late"},
        {"roll-over on, today alone: the overdue task comes from before the window", true, "2026-03-11",
         "2026-03-12", std::nullopt, std::nullopt, "2026-03-11: Overdue"},
        {"a block past midnight stays on its start day", false, "2026-03-13", "2026-03-14", std::nullopt,
         std::nullopt, "2026-03-13: Negative 10:00-10:01, Zero 09:00-09:01"},
        {"completed tasks hidden", false, "2026-03-02", "2026-03-10", "hidden", std::nullopt,
         "2026-03-08: Overdue, Placed overdue 14:00-14:30"},
        {"completed tasks always shown", false, "2026-03-02", "2026-03-05", "always", std::nullopt,
         "2026-03-03: Done without date | 2026-03-04: Week ago, Week ago and a second"},
        {"tasks not shown in the calendar", false, "2026-03-02", "2026-03-16", std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        setRollOver(c.rollOver);
        // Both keys are written for each case, with a null QVariant for "not set", so a value from
        // the case before does not carry over.
        m_defaults->set(QString::fromLatin1(TaskDisplayPreferences::completedVisibilityKey),
                        c.visibility ? QVariant(*c.visibility) : QVariant());
        m_defaults->set(QString::fromLatin1(TaskDisplayPreferences::showsInCalendarKey),
                        c.showInCalendar ? QVariant(*c.showInCalendar) : QVariant());
        EXPECT_EQ(describe(chips(c.firstDay, c.endDay)), c.expected) << c.name;
    }
}

// Compares real instants instead of the local text of describe(). The 12th starts at 07:00 UTC,
// and 23:30 that evening is 06:30 UTC on the 13th, so the placement falls on the next UTC date
// while the key stays on the local day.
TEST_F(TaskCalendarQueryTest, ChipCarriesTheTaskIdentityAndTheExactPlacement) {
    auto task = addTask({"Late night", dueOn("2026-03-12")});
    addSchedule(*task, "23:30", 60);
    addTask({"Done", dueOn("2026-03-12"), true, now()});
    context().save();

    const TaskChipsByDay byDay = chips("2026-03-12", "2026-03-13");
    ASSERT_EQ(byDay.size(), 1u);
    EXPECT_EQ(byDay.begin()->first, instant("2026-03-12T07:00:00Z"));
    const QList<TaskCalendarChip>& list = byDay.begin()->second;
    ASSERT_EQ(list.size(), 2);
    EXPECT_TRUE(list[0].isCompleted);
    EXPECT_FALSE(list[0].placement);
    // Comparing the whole chip covers id, Google id, list, account, title, completion and
    // placement together. It is second because "Done" sorts before "Late night".
    EXPECT_EQ(list[1], (TaskCalendarChip{task->id(), QStringLiteral("g-Late night"), kInbox, kAda,
                                         QStringLiteral("Late night"), false,
                                         TaskScheduleStore::Placement{instant("2026-03-13T06:30:00Z"),
                                                                      instant("2026-03-13T07:30:00Z")}}));
}

// Seeds a backlog larger than one read and checks that the cap on it does not push out tasks due
// inside the range.
TEST_F(TaskCalendarQueryTest, OldOpenTasksDoNotHideTasksDueInTheRange) {
    // `i % 200` spreads the tasks over 200 due days, from 2025-06-01 to 2025-12-17, all before the
    // range. Eight of them share the first day, and the zero-padded titles make `Old 0000` the
    // first of those.
    for (int i = 0; i < 1500; ++i) {
        const QString title = QStringLiteral("Old %1").arg(i, 4, 10, QLatin1Char('0'));
        context().insert(
            std::make_shared<TaskItem>(QStringLiteral("old-%1").arg(i), kInbox, kAda, title, std::nullopt,
                                       QString::fromLatin1(TaskItem::kStatusNeedsAction),
                                       dueOn("2025-06-01").addingSeconds(86400.0 * (i % 200)), std::nullopt,
                                       false, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    }
    addTask({"Due this week", dueOn("2026-03-13")});
    addTask({"Due yesterday", dueOn("2026-03-10")});
    context().save();

    setRollOver(true);
    const TaskChipsByDay rolled = chips("2026-03-09", "2026-03-16");
    ASSERT_EQ(rolled.size(), 2u);
    const QList<TaskCalendarChip>& today = rolled.at(day("2026-03-11"));
    // The backlog fills the cap, and "Due yesterday" is the one extra, as its due day lies inside
    // the range. The check needs at least kMaxTasksPerRead old tasks, so a cap above 1500 calls
    // for more seeded rows.
    ASSERT_EQ(today.size(), TaskCalendarQuery::kMaxTasksPerRead + 1);
    EXPECT_EQ(today.front().title, QStringLiteral("Old 0000"));  // the oldest first
    // By title "Due yesterday" would come before "Old", so its last place shows that an earlier
    // due date counts first.
    EXPECT_EQ(today.back().title, QStringLiteral("Due yesterday"));
    ASSERT_EQ(rolled.at(day("2026-03-13")).size(), 1);
    EXPECT_EQ(rolled.at(day("2026-03-13")).front().title, QStringLiteral("Due this week"));

    // Without roll-over the same rows give no backlog at all, and yesterday's task returns to its
    // own day.
    setRollOver(false);
    EXPECT_EQ(describe(chips("2026-03-09", "2026-03-16")),
              "2026-03-10: Due yesterday | 2026-03-13: Due this week");
}

TEST_F(TaskCalendarQueryTest, UnreadableRecordsYieldFewerChipsAndNoError) {
    addSchedule(*addTask({"Placed", dueOn("2026-03-12")}), "09:00", 30);
    addTask({"Of a hidden list", dueOn("2026-03-12"), false, std::nullopt, kHiddenList});
    context().save();

    // Each lost table removes only what it supplied. Without schedules, "Placed" loses its
    // 09:00-09:30; without lists, nothing says that the other task's list is hidden, so its chip
    // appears.
    execOnFile("ALTER TABLE TaskSchedule RENAME TO TaskScheduleAway;");
    execOnFile("ALTER TABLE TaskList RENAME TO TaskListAway;");
    EXPECT_EQ(describe(chips("2026-03-12", "2026-03-13")), "2026-03-12: Of a hidden list, Placed");

    // Tasks are the source of the chips, so without their table the result is empty, still without
    // an exception.
    execOnFile("ALTER TABLE TaskItem RENAME TO TaskItemAway;");
    EXPECT_TRUE(chips("2026-03-12", "2026-03-13").empty());
}

}  // namespace
}  // namespace orvu
