// A task time the store refuses: "Set time…" says so, announces nothing,
// stays open and leaves nothing of it for a later save.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTimeEdit>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "TaskChipViewFixture.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"

namespace orvu {
namespace {

const QString kAda = QStringLiteral("ada@example.com");
const QString kList = QStringLiteral("L1");

// The parsed date is dereferenced unchecked, so callers pass only literals that parse as ISO 8601.
Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

class TaskTimeRefused : public test::TaskChipViewFixture {
protected:
    TaskTimeRefused() : TaskChipViewFixture("refused-times.store") {}

    void SetUp() override {
        TaskChipViewFixture::SetUp();
        m_changes = m_center.addObserver(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification),
                                         [this](auto&) { ++m_changed; });
        // Keeps the messages themselves, not a count, so a failure reported twice shows up as an
        // extra entry when the whole list is compared.
        m_failures = m_center.addObserver(QString::fromLatin1(TaskChipActions::kActionFailedNotification),
                                          [this](const Notification& notice) {
                                              m_failureMessages
                                                  << notice.userInfo.value("message").toString();
                                          });
    }

    // Runs SQL over a connection of its own to the store file. A failed ASSERT in here leaves only
    // this helper; the calling test goes on.
    void execOnFile(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }

    NotificationCenter::Token m_changes;
    NotificationCenter::Token m_failures;
    int m_changed = 0;
    QStringList m_failureMessages;
    // Chips and picker share this calendar, so 15:45 in the time field means 15:45 UTC whatever
    // zone the machine is in.
    GregorianCalendar m_utc{TimeZone::utc()};
};

TEST_F(TaskTimeRefused, SetOfATimeTheStoreRefusesIsToldAndNeitherKeptNorAnnounced) {
    // A task without a time (the schedule row would be inserted) and one
    // with a time (it would be updated).
    struct Case {
        const char* name;
        std::optional<const char*> placedAt;
        const char* trigger;
    };
    const Case cases[] = {
        {"a first time", std::nullopt, "BEFORE INSERT ON TaskSchedule"},
        {"a changed time", "2026-01-07T10:00:00Z", "BEFORE UPDATE ON TaskSchedule"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = std::make_shared<TaskItem>(QStringLiteral("t%1").arg(index++), kList, kAda,
                                               QStringLiteral("Write report"), std::nullopt, "needsAction",
                                               at("2026-01-07T00:00:00Z"), std::nullopt, false, false,
                                               std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        context().insert(task);
        context().save();
        // Gives the second case its row at 10:00, so that the picker's write is an UPDATE. Without
        // the row it would be an INSERT, which that case's trigger does not stop.
        if (c.placedAt) TaskScheduleStore::setSchedule(*task, at(*c.placedAt), 30, context(), m_clock->now());
        const TaskChip chip = TaskChip::make(*task, context(), m_utc);
        // The first pass ends with one announced change, so the count has to start anew for the
        // second.
        m_changed = 0;
        m_failureMessages.clear();
        // The trigger is stored in the database file, not tied to this connection, so it also
        // stops the context's writes. RAISE(ABORT) fails the statement and undoes what it did.
        execOnFile((std::string("CREATE TRIGGER refuse ") + c.trigger +
                    " BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                       .c_str());

        TaskTimePicker picker(
            chip, {&context(), m_clock, m_defaults, &m_center, m_actions.get(), m_utc, AppTheme::fallback()});
        int closed = 0;
        picker.setCloser([&] { ++closed; });
        picker.timeField()->setTime(QTime(15, 45));
        picker.setButton()->click();

        EXPECT_EQ(closed, 0) << "the picker closed as if the time were stored";
        EXPECT_EQ(m_changed, 0);
        EXPECT_EQ(m_failureMessages,
                  QStringList{QStringLiteral("The time of \u201CWrite report\u201D could not be saved.")});
        EXPECT_FALSE(context().hasChanges()) << "the refused time waits for the next save";

        // With the trigger gone a save can succeed, so a time still pending in the context would
        // be written now and show up in the placement compared below. Dropping it also frees the
        // name for the next pass.
        execOnFile("DROP TRIGGER refuse;");
        context().save();
        const auto stored = TaskChipActions::fetchTaskItem(chip.id, context());
        ASSERT_TRUE(stored);
        EXPECT_EQ(TaskChip::make(*stored, context(), m_utc).placement, chip.placement);

        // Set again once the store takes it.
        picker.setButton()->click();
        // The second click uses the same open picker without entering 15:45 again, so the refusal
        // must have left the field alone. Both totals include the refused click, which added
        // nothing.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(m_changed, 1);
        const auto placed = TaskChip::make(*stored, context(), m_utc).placement;
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->start, at("2026-01-07T15:45:00Z"));
    }
}

}  // namespace
}  // namespace orvu
