#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <limits>
#include <string>
#include <vector>

#include "OrvuCore/Focus/FocusCalendarKey.h"
#include "OrvuCore/Focus/FocusSessionMerge.h"
#include "OrvuCore/Focus/FocusSessionStore.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"
#include "Support/LogCapture.h"

namespace orvu {
namespace {

using Outcome = FocusSessionStore::RemoteOutcome;

const GregorianCalendar kWarsaw(*TimeZone::named("Europe/Warsaw"), "pl_PL");
const Date kNow = Date::fromUnixSeconds(1'772'357'400);

// A wall-clock time of Warsaw.
Date warsaw(int year, int month, int day, int hour, int minute = 0) {
    DateComponents c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.hour = hour;
    c.minute = minute;
    return *kWarsaw.date(c);
}

FocusSessionRecord session(const QString& name, Date start, Date end, const QString& device = "device-A") {
    return FocusSessionRecord(name, start, end, qint64(end.secondsSince(start)), 0, 0, 0, false, 0, 0,
                              std::nullopt, std::nullopt, std::nullopt, std::nullopt, device, "linux", end,
                              false);
}

QStringList namesOf(const std::vector<FocusSessionRecord>& records) {
    QStringList names;
    for (const FocusSessionRecord& record : records) names << record.recordName;
    return names;
}

// A store file opened the way the program opens it, in a temporary folder.
class FocusSessionStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("default.store");
        reopen();
    }
    void reopen() {
        m_context.reset();
        m_container.reset();
        m_container = OrvuModelContainerFactory::makePersistentContainer(m_path, kNow);
        m_context = m_container->makeContext();
    }
    // A context whose fetches of sessions fail: the table went away behind
    // the runtime's back.
    void breakTheSessionTable() {
        SQLite::Database db(QFile::encodeName(m_path).toStdString(), SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE \"FocusSession\"");
    }
    ModelContext& context() { return *m_context; }
    qint64 rowCount() { return context().fetchCount<FocusSession>(); }

    QTemporaryDir m_dir;
    QString m_path;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
};

TEST_F(FocusSessionStoreTest, UpsertKeepsOneRowPerNameAndNeverAltersATombstone) {
    FocusSessionRecord record = session("S1", kNow, kNow.addingSeconds(1500));
    record.taskGoogleID = "task-1";
    FocusSessionStore::upsert(record, context());
    FocusSessionStore::upsert(record, context());  // unsaved: found among the pending inserts
    context().save();
    record.focusSeconds = 1400;
    const auto updated = FocusSessionStore::upsert(record, context());
    context().save();
    reopen();
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(FocusSessionStore::row("S1", context())->record(), record);
    EXPECT_EQ(FocusSessionStore::row("s1", context()), nullptr) << "names are case-sensitive";

    ASSERT_EQ(FocusSessionStore::clearHistory(context(), kNow.addingSeconds(2000)), 1);
    context().save();
    const FocusSessionRecord tombstone = FocusSessionStore::row("S1", context())->record();
    FocusSessionRecord later = record;
    later.focusSeconds = 1500;
    later.modifiedAt = kNow.addingSeconds(9000);
    const auto returned = FocusSessionStore::upsert(later, context());
    EXPECT_TRUE(returned->isTombstone());
    context().save();
    reopen();
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(FocusSessionStore::row("S1", context())->record(), tombstone);
}

TEST_F(FocusSessionStoreTest, ABatchUpsertEndsAsTheSameUpsertsOneByOne) {
    const auto record = [](const QString& name, qint64 focus) {
        FocusSessionRecord r = session(name, kNow, kNow.addingSeconds(1500));
        r.focusSeconds = focus;
        return r;
    };
    FocusSessionStore::upsert(record("stored", 100), context());
    FocusSessionStore::upsert(record("deleted", 100), context());
    context().save();
    FocusSessionStore::applyRemoteDeletion("deleted", kNow.addingSeconds(1600), context());
    FocusSessionStore::upsert(record("unsaved", 100), context());
    const FocusSessionRecord tombstone = FocusSessionStore::row("deleted", context())->record();

    const std::vector<FocusSessionRecord> batch = {record("stored", 200), record("new", 300),
                                                   record("deleted", 400), record("unsaved", 500),
                                                   record("new", 600)};
    const auto rows = FocusSessionStore::upsert(batch, context());
    ASSERT_EQ(rows.size(), batch.size());
    EXPECT_EQ(rows[1], rows[4]) << "a name given twice is one row";
    EXPECT_EQ(*rows[0], *FocusSessionStore::row("stored", context()));
    context().save();
    reopen();
    EXPECT_EQ(rowCount(), 4);
    EXPECT_EQ(FocusSessionStore::row("stored", context())->record(), record("stored", 200));
    EXPECT_EQ(FocusSessionStore::row("new", context())->record(), record("new", 600));
    EXPECT_EQ(FocusSessionStore::row("unsaved", context())->record(), record("unsaved", 500));
    EXPECT_EQ(FocusSessionStore::row("deleted", context())->record(), tombstone);
}

TEST_F(FocusSessionStoreTest, OverlapTakesLiveSessionsTouchingTheIntervalEarliestFirst) {
    const auto at = [](int hour, int minute = 0) { return warsaw(2026, 3, 2, hour, minute); };
    FocusSessionStore::upsert(session("after", at(11), at(11, 30)), context());
    FocusSessionStore::upsert(session("across", at(9, 30), at(12)), context());
    FocusSessionStore::upsert(session("ending-at-start", at(9), at(10)), context());
    FocusSessionStore::upsert(session("deleted", at(10, 15), at(10, 45)), context());
    context().save();
    FocusSessionStore::applyRemoteDeletion("deleted", at(13), context());
    context().save();

    const GregorianCalendar::DateInterval tenToEleven{at(10), 3600};
    EXPECT_EQ(namesOf(FocusSessionStore::records(tenToEleven, context())),
              (QStringList{"ending-at-start", "across"}));
}

TEST_F(FocusSessionStoreTest, OverlapOfADayOfWarsawWhenItsClockChanges) {
    // 29 March 2026 (02:00 becomes 03:00) has 23 hours, 25 October 2026
    // (03:00 becomes 02:00) 25; a calendar day is the interval, never 24 hours.
    struct Case {
        int month, day;
        double hours;
    };
    for (const Case& c : {Case{3, 29, 23}, Case{10, 25, 25}}) {
        const auto at = [&](int dayOffset, int hour, int minute) {
            return warsaw(2026, c.month, c.day + dayOffset, hour, minute);
        };
        const GregorianCalendar::DateInterval day =
            *kWarsaw.dateInterval(CalendarComponent::Day, at(0, 12, 0));
        ASSERT_EQ(day.durationSeconds, c.hours * 3600) << c.month;
        const QString tag = QString::number(c.month) + "-";
        FocusSessionStore::upsert(session(tag + "day-before", at(-1, 10, 0), at(-1, 11, 0)), context());
        FocusSessionStore::upsert(session(tag + "over-midnight", at(-1, 23, 30), at(0, 0, 30)), context());
        FocusSessionStore::upsert(session(tag + "across-the-change", at(0, 1, 30), at(0, 3, 30)), context());
        FocusSessionStore::upsert(session(tag + "late", at(0, 23, 30), at(0, 23, 55)), context());
        FocusSessionStore::upsert(session(tag + "next-midnight", at(1, 0, 0), at(1, 0, 25)), context());
        context().save();
        EXPECT_EQ(namesOf(FocusSessionStore::records(day, context())),
                  (QStringList{tag + "over-midnight", tag + "across-the-change", tag + "late"}));
    }
}

// The indexes of the session table whose first column is startDate.
std::vector<std::string> startDateIndexes(SQLite::Database& db) {
    SQLite::Statement indexes(
        db,
        "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'FocusSession' "
        "AND sql LIKE '%(\"startDate\"%'");
    std::vector<std::string> names;
    while (indexes.executeStep()) names.push_back(indexes.getColumn(0).getString());
    return names;
}

TEST_F(FocusSessionStoreTest, ThePeriodReadsWholeSessionsWithOrWithoutItsStartDateIndex) {
    const auto at = [](int hour, int minute = 0) { return warsaw(2026, 3, 2, hour, minute); };
    // Every field differs from its neighbours, so a value read into the
    // wrong field shows.
    const FocusSessionRecord detailed("detailed", at(9), at(9, 25), 1200, 300, 2, 3, true, 4, 5, "task-1",
                                      "list-1", std::nullopt, "work@example.com", "device-A", "linux",
                                      at(9, 26), false);
    const FocusSessionRecord bare = session("bare", at(11), at(11, 30), "device-B");
    const GregorianCalendar::DateInterval day = *kWarsaw.dateInterval(CalendarComponent::Day, at(12));

    for (const bool dropIndex : {false, true}) {
        SCOPED_TRACE(dropIndex ? "index dropped behind the open store" : "index in place");
        reopen();
        FocusSessionStore::upsert(
            {detailed, bare, session("later", warsaw(2026, 3, 4, 9), warsaw(2026, 3, 4, 10))}, context());
        context().save();
        // A first read prepares the hinted statement the later ones reuse.
        EXPECT_EQ(FocusSessionStore::records(day, context()), (std::vector{detailed, bare}));
        if (dropIndex) {
            SQLite::Database db(QFile::encodeName(m_path).toStdString(), SQLite::OPEN_READWRITE);
            const std::vector<std::string> names = startDateIndexes(db);
            ASSERT_EQ(names.size(), 1u);
            db.exec("DROP INDEX \"" + names.front() + "\"");
        }
        EXPECT_EQ(FocusSessionStore::records(day, context()), (std::vector{detailed, bare}));

        // Unsaved changes of the period count too.
        const FocusSessionRecord added = session("added", at(10), at(10, 25));
        FocusSessionStore::upsert(added, context());
        ASSERT_TRUE(FocusSessionStore::applyRemoteDeletion("bare", at(13), context()));
        EXPECT_EQ(FocusSessionStore::records(day, context()), (std::vector{detailed, added}));
        context().save();
        EXPECT_EQ(FocusSessionStore::records(day, context()), (std::vector{detailed, added}));
        FocusSessionStore::clearHistory(context(), at(14));
        FocusSessionStore::dropForeignSessions("nobody", context());
        context().save();
    }
}

// What the report and the widgets count: a stored row that counts more than
// one session can hold (a day of focus and break, no count beyond that many)
// is left out with a line in the log, and a negative count reads as 0.
TEST_F(FocusSessionStoreTest, ThePeriodLeavesOutRowsBeyondOneSessionAndReadsNegativeCountsAsZero) {
    const Date start = warsaw(2026, 3, 2, 9);
    FocusSessionRecord huge = session("huge", start, start.addingSeconds(1800));
    huge.focusSeconds = std::numeric_limits<qint64>::max();
    FocusSessionRecord manyPauses = session("many-pauses", start, start.addingSeconds(1800));
    manyPauses.pauseCount = std::numeric_limits<qint64>::max();
    FocusSessionRecord negative = session("negative", start, start.addingSeconds(1800));
    negative.breakSeconds = -30;
    negative.manualInterruptions = -2;
    for (const FocusSessionRecord& record :
         {session("fine", start, start.addingSeconds(1500)), huge, manyPauses, negative})
        FocusSessionStore::upsert(record, context());
    context().save();

    test::LogCapture log;
    const std::vector<FocusSessionRecord> read =
        FocusSessionStore::records(*kWarsaw.dateInterval(CalendarComponent::Day, start), context());
    EXPECT_EQ(namesOf(read), (QStringList{"fine", "negative"}));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].breakSeconds, 0);
    EXPECT_EQ(read[1].manualInterruptions, 0);
    EXPECT_EQ(read[1].focusSeconds, 1800);
    EXPECT_EQ(log.text().count("left out"), 2) << log.text().toStdString();
}

TEST_F(FocusSessionStoreTest, ClearingTombstonesEveryLiveRowOnceAndKeepsOldTombstones) {
    FocusSessionStore::upsert(session("own", kNow, kNow.addingSeconds(600)), context());
    FocusSessionStore::upsert(session("own-2", kNow, kNow.addingSeconds(900)), context());
    FocusSessionStore::upsert(session("other", kNow, kNow.addingSeconds(1200), "device-B"), context());
    FocusSessionStore::upsert(session("old", kNow, kNow.addingSeconds(300)), context());
    context().save();
    const Date deletedAt = kNow.addingSeconds(1000);
    ASSERT_TRUE(FocusSessionStore::applyRemoteDeletion("old", deletedAt, context()));
    context().save();

    const Date clearedAt = kNow.addingSeconds(5000);
    EXPECT_EQ(FocusSessionStore::clearHistory(context(), clearedAt), 3);
    context().save();
    reopen();
    EXPECT_EQ(FocusSessionStore::clearHistory(context(), clearedAt.addingSeconds(1)), 0);
    for (const QString name : {"own", "own-2", "other"}) {
        const FocusSessionRecord cleared = FocusSessionStore::row(name, context())->record();
        EXPECT_TRUE(cleared.isTombstone) << name.toStdString();
        EXPECT_EQ(cleared.modifiedAt, clearedAt) << name.toStdString();
    }
    EXPECT_EQ(FocusSessionStore::row("old", context())->modifiedAt(), deletedAt);
    EXPECT_TRUE(FocusSessionStore::liveRecordNames(context()).isEmpty());
    EXPECT_EQ(rowCount(), 4);
}

TEST_F(FocusSessionStoreTest, AFailedFetchStopsEveryWriteAndReadsAsEmpty) {
    FocusSessionStore::upsert(session("S1", kNow, kNow.addingSeconds(600)), context());
    context().save();
    breakTheSessionTable();

    const FocusSessionRecord fresh = session("S2", kNow, kNow.addingSeconds(600));
    EXPECT_THROW(FocusSessionStore::upsert(fresh, context()), PersistenceError);
    EXPECT_THROW(FocusSessionStore::upsert(std::vector{fresh}, context()), PersistenceError);
    EXPECT_THROW(FocusSessionStore::applyRemote(fresh, std::nullopt, context()), PersistenceError);
    EXPECT_THROW(FocusSessionStore::applyRemoteDeletion("S1", kNow, context()), PersistenceError);
    EXPECT_THROW(FocusSessionStore::clearHistory(context(), kNow), PersistenceError);
    EXPECT_THROW(FocusSessionStore::dropForeignSessions("device-A", context()), PersistenceError);
    EXPECT_FALSE(context().hasChanges()) << "no row was added or changed";

    EXPECT_EQ(FocusSessionStore::row("S1", context()), nullptr);
    EXPECT_TRUE(FocusSessionStore::records({kNow, 3600}, context()).empty());
    EXPECT_TRUE(FocusSessionStore::liveOwnRecords("device-A", context()).empty());
    EXPECT_TRUE(FocusSessionStore::liveRecordNames(context()).isEmpty());
}

TEST_F(FocusSessionStoreTest, ASecondRowOfANameInsertedBehindTheStoreFailsTheSave) {
    FocusSessionStore::upsert(session("live", kNow, kNow.addingSeconds(600)), context());
    FocusSessionStore::upsert(session("gone", kNow, kNow.addingSeconds(600)), context());
    context().save();
    FocusSessionStore::applyRemoteDeletion("gone", kNow.addingSeconds(700), context());
    context().save();
    const FocusSessionRecord tombstone = FocusSessionStore::row("gone", context())->record();

    for (const QString name : {"live", "gone"}) {
        auto other = m_container->makeContext();
        other->insert(std::make_shared<FocusSession>(session(name, kNow, kNow.addingSeconds(1500))));
        try {
            other->save();
            ADD_FAILURE() << name.toStdString() << ": a second row of the name was saved";
        } catch (const PersistenceError& error) {
            EXPECT_EQ(error.sqliteResultCode(), 19) << "SQLITE_CONSTRAINT, " << error.message().toStdString();
        }
    }
    reopen();
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(FocusSessionStore::row("live", context())->record().endDate, kNow.addingSeconds(600));
    EXPECT_EQ(FocusSessionStore::row("gone", context())->record(), tombstone);
}

TEST(FocusSessionMerge, LaterModificationWinsThenMoreCountedSeconds) {
    // The local copy has 500 s of focus and `localBreak` of break.
    struct Case {
        const char* what;
        qint64 localBreak;
        double remoteModifiedLater;
        qint64 remoteFocus, remoteBreak;
        bool wins;
    };
    const Case cases[] = {
        {"one second later, no seconds", 100, 1, 0, 0, true},
        {"one second earlier, more seconds", 100, -1, 5000, 0, false},
        {"a millisecond later", 100, 0.001, 0, 0, true},
        {"same time, 600/0 against 500/100 ties", 100, 0, 600, 0, false},
        {"same time, 600/0 against 500/99", 99, 0, 600, 0, true},
        {"same time, equal copies", 100, 0, 500, 100, false},
    };
    for (const Case& c : cases) {
        FocusSessionRecord local = session("S", kNow, kNow.addingSeconds(600));
        local.focusSeconds = 500;
        local.breakSeconds = c.localBreak;
        FocusSessionRecord remote = local;
        remote.modifiedAt = local.modifiedAt.addingSeconds(c.remoteModifiedLater);
        remote.focusSeconds = c.remoteFocus;
        remote.breakSeconds = c.remoteBreak;
        EXPECT_EQ(FocusSessionMerge::remoteWins(local, remote), c.wins) << c.what;
    }
}

TEST_F(FocusSessionStoreTest, ApplyRemoteInsertsUpdatesAndAnswersDeletedSessions) {
    FocusSessionRecord local = session("S", kNow, kNow.addingSeconds(600));
    local.taskGoogleID = "task";
    local.taskListGoogleID = "list";
    local.blockEventID = "block";
    local.calendarID = "primary";
    FocusSessionStore::upsert(local, context());
    context().save();

    FocusSessionRecord remote = session("S", kNow, kNow.addingSeconds(900), "device-A");
    remote.calendarID = FocusCalendarKey::opaque("primary");
    remote.modifiedAt = local.modifiedAt.addingSeconds(-1);
    EXPECT_EQ(FocusSessionStore::applyRemote(remote, std::nullopt, context()), Outcome::unchanged);
    remote.modifiedAt = local.modifiedAt.addingSeconds(1);
    EXPECT_EQ(FocusSessionStore::applyRemote(remote, std::nullopt, context()), Outcome::updated);
    context().save();
    reopen();
    FocusSessionRecord expected = remote;
    expected.taskGoogleID = "task";
    expected.taskListGoogleID = "list";
    expected.blockEventID = "block";
    expected.calendarID = "primary";
    EXPECT_EQ(FocusSessionStore::row("S", context())->record(), expected);

    remote.calendarID = FocusCalendarKey::opaque("work");
    remote.modifiedAt = remote.modifiedAt.addingSeconds(1);
    ASSERT_EQ(FocusSessionStore::applyRemote(remote, std::nullopt, context()), Outcome::updated);
    EXPECT_EQ(FocusSessionStore::row("S", context())->record().calendarID, FocusCalendarKey::opaque("work"));

    // Sessions without a row here, against the last clearing.
    const Date clearedAt = kNow.addingSeconds(3000);
    struct Case {
        const char* name;
        std::optional<Date> clearedAt;
        double modifiedAfterClearing;
        Outcome outcome;
    };
    const Case cases[] = {
        {"at-clearing", clearedAt, 0, Outcome::deleteRemote},
        {"before-clearing", clearedAt, -60, Outcome::deleteRemote},
        {"after-clearing", clearedAt, 1, Outcome::inserted},
        {"never-cleared", std::nullopt, -60, Outcome::inserted},
    };
    for (const Case& c : cases) {
        FocusSessionRecord fetched = session(c.name, kNow, kNow.addingSeconds(600), "device-B");
        fetched.modifiedAt = clearedAt.addingSeconds(c.modifiedAfterClearing);
        EXPECT_EQ(FocusSessionStore::applyRemote(fetched, c.clearedAt, context()), c.outcome) << c.name;
    }
    context().save();
    EXPECT_EQ(FocusSessionStore::liveRecordNames(context()),
              (QStringList{"S", "after-clearing", "never-cleared"}));
}

// Many fetched copies merge in one pass as they would one after another,
// across look-ups of several hundred names, a name twice included.
TEST_F(FocusSessionStoreTest, ApplyRemoteOfManyCopiesMergesEachAsAlone) {
    for (const char* name : {"tomb", "live", "newer", "late"})
        FocusSessionStore::upsert(session(name, kNow, kNow.addingSeconds(600)), context());
    context().save();
    FocusSessionStore::applyRemoteDeletion("tomb", kNow.addingSeconds(700), context());
    context().save();
    const Date localModified = FocusSessionStore::row("live", context())->record().modifiedAt;
    const Date clearedAt = kNow.addingSeconds(3000);

    struct Case {
        QString name;
        double modifiedAfterLocal;  // against the local rows' modifiedAt
        Outcome outcome;
    };
    std::vector<Case> cases = {
        {"tomb", 5000, Outcome::deleteRemote},
        {"live", -1, Outcome::unchanged},
        {"newer", 1, Outcome::updated},
        {"fresh", 4000, Outcome::inserted},
        {"fresh", 4001, Outcome::updated},
        {"old", 0, Outcome::deleteRemote},
    };
    for (int i = 0; i < 600; ++i)
        cases.push_back({QStringLiteral("n%1").arg(i), 4000, Outcome::inserted});
    cases.push_back({"late", -1, Outcome::unchanged});

    std::vector<FocusSessionRecord> remotes;
    for (const Case& c : cases) {
        FocusSessionRecord remote = session(c.name, kNow, kNow.addingSeconds(900), "device-B");
        remote.modifiedAt = localModified.addingSeconds(c.modifiedAfterLocal);
        remotes.push_back(remote);
    }
    const std::vector<Outcome> outcomes = FocusSessionStore::applyRemote(remotes, clearedAt, context());
    ASSERT_EQ(outcomes.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(outcomes[i], cases[i].outcome) << cases[i].name.toStdString();
    context().save();
    reopen();
    EXPECT_EQ(FocusSessionStore::row("fresh", context())->record().modifiedAt, localModified.addingSeconds(4001));
    EXPECT_EQ(FocusSessionStore::row("newer", context())->record().endDate, kNow.addingSeconds(900));
    EXPECT_EQ(FocusSessionStore::row("late", context())->record().endDate, kNow.addingSeconds(600));
    EXPECT_EQ(FocusSessionStore::liveRecordNames(context()).size(), 4 + 600);
}

TEST_F(FocusSessionStoreTest, ARemoteCopyNeverRevivesATombstone) {
    FocusSessionStore::upsert(session("cleared", kNow, kNow.addingSeconds(600)), context());
    FocusSessionStore::upsert(session("deleted", kNow, kNow.addingSeconds(600)), context());
    context().save();
    FocusSessionStore::applyRemoteDeletion("deleted", kNow.addingSeconds(700), context());
    EXPECT_FALSE(FocusSessionStore::applyRemoteDeletion("deleted", kNow.addingSeconds(800), context()));
    EXPECT_FALSE(FocusSessionStore::applyRemoteDeletion("unknown", kNow, context()));
    FocusSessionStore::clearHistory(context(), kNow.addingSeconds(900));
    context().save();
    const FocusSessionRecord cleared = FocusSessionStore::row("cleared", context())->record();
    const FocusSessionRecord deleted = FocusSessionStore::row("deleted", context())->record();
    EXPECT_EQ(deleted.modifiedAt, kNow.addingSeconds(700));

    for (const QString name : {"cleared", "deleted"}) {
        FocusSessionRecord copy = session(name, kNow, kNow.addingSeconds(1500), "device-B");
        copy.modifiedAt = kNow.addingSeconds(99'999);
        EXPECT_EQ(FocusSessionStore::applyRemote(copy, std::nullopt, context()), Outcome::deleteRemote)
            << name.toStdString();
    }
    context().save();
    reopen();
    EXPECT_EQ(FocusSessionStore::row("cleared", context())->record(), cleared);
    EXPECT_EQ(FocusSessionStore::row("deleted", context())->record(), deleted);
    EXPECT_TRUE(FocusSessionStore::records({kNow, 86400}, context()).empty());
}

TEST_F(FocusSessionStoreTest, DroppingForeignSessionsDeletesThemAndKeepsOwnOnes) {
    FocusSessionStore::upsert(session("mine", kNow, kNow.addingSeconds(600), "device-A"), context());
    FocusSessionStore::upsert(session("mine-cleared", kNow, kNow.addingSeconds(600), "device-A"), context());
    FocusSessionStore::upsert(session("theirs", kNow, kNow.addingSeconds(600), "device-B"), context());
    FocusSessionStore::upsert(session("theirs-deleted", kNow, kNow.addingSeconds(600), "device-B"),
                              context());
    FocusSessionStore::upsert(session("unnamed-device", kNow, kNow.addingSeconds(600), ""), context());
    context().save();
    FocusSessionStore::applyRemoteDeletion("mine-cleared", kNow.addingSeconds(700), context());
    FocusSessionStore::applyRemoteDeletion("theirs-deleted", kNow.addingSeconds(700), context());
    context().save();

    EXPECT_EQ(namesOf(FocusSessionStore::liveOwnRecords("device-A", context())), QStringList{"mine"});
    EXPECT_EQ(FocusSessionStore::dropForeignSessions("device-A", context()), 3);
    context().save();
    reopen();
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(FocusSessionStore::liveRecordNames(context()), QStringList{"mine"});
    EXPECT_TRUE(FocusSessionStore::row("mine-cleared", context())->isTombstone());
    // A dropped session may come again from the cloud as a new row.
    EXPECT_EQ(FocusSessionStore::applyRemote(session("theirs", kNow, kNow.addingSeconds(600), "device-B"),
                                             std::nullopt, context()),
              Outcome::inserted);
    context().save();
}

}  // namespace
}  // namespace orvu
