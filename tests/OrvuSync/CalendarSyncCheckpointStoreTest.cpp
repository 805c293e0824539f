/*
 * Runs the checkpoint store against a real SQLite file: finding or creating a checkpoint, seeding
 * it from older values in the user defaults, resetting one or many, and failing to save. The
 * operations go through one long-lived context, while the helpers that check results read through
 * a new context, so a test can tell pending changes from saved ones. Each test gets its own
 * directory, defaults and container from the fixture. The generation number is the main witness:
 * it starts at 0 and rises by one with each saved reset.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/SyncRangeStore.h"
#include "OrvuCore/Store/SyncTokenStore.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuSync/CalendarSyncCheckpointStore.h"

namespace orvu {
namespace {

using P = Predicate;
using Store = CalendarSyncCheckpointStore;

const QString kMe = "me@example.com";
const QString kOther = "other@example.com";
const QString kWork = "work@group.calendar.google.com";

class CalendarSyncCheckpointStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        // The store has to be a file rather than memory, because refuseCheckpointWrites opens the
        // same path through a second connection.
        m_container = ModelContainer::open(StoreConfiguration::file(path()), OrvuSchemaV8::schema(),
                                           OrvuMigrationPlan::plan());
        m_context = std::make_unique<ModelContext>(m_container);
    }

    QString path() const { return m_dir.filePath("sync.store"); }
    ModelContext& context() { return *m_context; }
    Date now() const { return m_clock.now(); }

    // Ids are the prefix plus an index, such as "w0" and "w1", so calls within one test need
    // different prefixes to avoid clashing. No account is set on the events, which is what the
    // count test relies on.
    void storeEvents(const QString& calendarID, int count, const QString& prefix) {
        for (int i = 0; i < count; ++i) {
            Event::Init init;
            init.id = prefix + QString::number(i);
            init.calendarID = calendarID;
            init.title = "Meeting";
            init.startDate = now().addingSeconds(3600.0 * i);
            init.endDate = init.startDate.addingSeconds(1800);
            context().insert(std::make_shared<Event>(init));
        }
        // One save after the loop writes the whole batch. It also writes whatever else is pending
        // in the shared context, a side effect the failed-save test makes use of.
        context().save();
    }

    // What a fresh connection reads from the file: the saved state only.
    std::shared_ptr<CalendarSyncCheckpoint> stored(const QString& calendarID, const QString& account) {
        ModelContext fresh(m_container);
        auto rows = fresh.fetch<CalendarSyncCheckpoint>(
            {P::field("id") == CalendarSyncCheckpoint::makeID(calendarID, account)});
        // Null means that no row was saved, which is different from a row whose fields are all
        // empty.
        if (rows.empty()) return nullptr;
        // Copy the values out so the record outlives the context it came from.
        return std::make_shared<CalendarSyncCheckpoint>(
            rows[0]->calendarID(), rows[0]->accountEmail(), rows[0]->committedSyncToken(),
            rows[0]->rangeStart(), rows[0]->rangeEnd(), rows[0]->fullHistoryLoadedAt(),
            rows[0]->lastSuccessfulSyncAt(), rows[0]->generation());
    }

    // Counts saved rows only, so an insert still pending in the main context does not show up
    // here.
    qint64 storedCheckpointCount() {
        ModelContext fresh(m_container);
        return fresh.fetchCount<CalendarSyncCheckpoint>();
    }

    // A checkpoint with every field set, saved.
    void seedFullCheckpoint(const QString& calendarID, const QString& account, qint64 generation = 4) {
        // The token carries the account name, so rows of different accounts can be told apart.
        // Every optional field gets a value, because a reset that forgot one could not be noticed
        // on a field that was empty from the start.
        context().insert(std::make_shared<CalendarSyncCheckpoint>(
            calendarID, account, QString("token-" + account), now().addingSeconds(-86'400),
            now().addingSeconds(86'400), now().addingSeconds(-3600), now().addingSeconds(-60), generation));
        context().save();
    }

    // Makes every later write of checkpoint rows fail, as a refusing store would.
    void refuseCheckpointWrites() {
        // The triggers become part of the database file, so they also bind the container's own
        // connection. They cover inserts and updates of checkpoint rows; deletes and the event
        // table still work.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        const char* sql =
            "CREATE TRIGGER refuse_insert BEFORE INSERT ON CalendarSyncCheckpoint "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
            "CREATE TRIGGER refuse_update BEFORE UPDATE ON CalendarSyncCheckpoint "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;";
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        // The message has to be copied before sqlite3_free releases it. On success the pointer
        // stays null, which sqlite3_free accepts.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        // Asserted after the close, so a failing statement does not leave this second connection
        // open.
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    // Members are destroyed in reverse order: the context goes first, then the fixture's hold on
    // the container, and the directory with the store file last. Moving m_dir further down would
    // remove the file while the store is still held.
    QTemporaryDir m_dir;
    ManualClock m_clock;
    std::shared_ptr<UserDefaults> m_defaults;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
};

TEST_F(CalendarSyncCheckpointStoreTest, FirstSnapshotAdoptsLegacyCursorAndSavesIt) {
    const Date start = now().addingSeconds(-30 * 86'400.0);
    const Date end = now().addingSeconds(60 * 86'400.0);
    // Token, range and full-history time live in the defaults under calendar and account, and
    // there is no checkpoint row yet, so this snapshot has to create one from them.
    SyncTokenStore::setToken(QString("legacy-token"), kWork, kMe, *m_defaults);
    SyncRangeStore::expandRange(start, end, kWork, kMe, *m_defaults);
    SyncRangeStore::setFullHistoryLoaded(kWork, kMe, *m_defaults, now());

    const auto snapshot = Store::snapshot(context(), kWork, kMe, *m_defaults);

    EXPECT_EQ(snapshot.calendarID, kWork);
    EXPECT_EQ(snapshot.accountEmail, kMe);
    EXPECT_EQ(snapshot.committedSyncToken, QString("legacy-token"));
    EXPECT_EQ(snapshot.rangeStart, start);
    EXPECT_EQ(snapshot.rangeEnd, end);
    EXPECT_EQ(snapshot.fullHistoryLoadedAt, now());
    // None of the older values says when a sync last succeeded, so this field starts out empty
    // instead of borrowing the full-history time.
    EXPECT_EQ(snapshot.lastSuccessfulSyncAt, std::nullopt);
    // A clean context shows that the snapshot saved the new row itself and left nothing for the
    // caller to save.
    EXPECT_FALSE(context().hasChanges());
    const auto saved = stored(kWork, kMe);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->committedSyncToken(), QString("legacy-token"));
    // Adopting older values is not a reset, so the generation stays at its starting value.
    EXPECT_EQ(saved->generation(), 0);
    // The legacy values are only read.
    EXPECT_EQ(SyncTokenStore::token(kWork, kMe, *m_defaults), QString("legacy-token"));
}

TEST_F(CalendarSyncCheckpointStoreTest, SnapshotCountsStoredEventsOfEveryAccountWithoutLegacyValues) {
    storeEvents(kWork, 3, "w");
    storeEvents("holiday", 2, "h");

    const auto mine = Store::snapshot(context(), kWork, kMe, *m_defaults);
    const auto theirs = Store::snapshot(context(), kWork, kOther, *m_defaults);

    // Both accounts see the same 3 events, since the count goes by calendar id alone; the 2 events
    // of "holiday" stay out of it.
    EXPECT_EQ(mine.storedEventCount, 3);
    EXPECT_EQ(theirs.storedEventCount, 3);
    EXPECT_EQ(mine.committedSyncToken, std::nullopt);
    EXPECT_EQ(mine.rangeStart, std::nullopt);
    EXPECT_EQ(mine.rangeEnd, std::nullopt);
    EXPECT_EQ(mine.fullHistoryLoadedAt, std::nullopt);
    // Asking for a snapshot creates a row per calendar and account even when there is nothing to
    // adopt. This check has to come before the "empty" snapshot below, which creates a further
    // row.
    EXPECT_EQ(storedCheckpointCount(), 2);
    EXPECT_EQ(Store::snapshot(context(), "empty", kMe, *m_defaults).storedEventCount, 0);
}

TEST_F(CalendarSyncCheckpointStoreTest, SnapshotReturnsTheExistingCheckpointUnchanged) {
    seedFullCheckpoint(kWork, kMe);
    // A decoy: once a checkpoint exists, the older token must not replace the stored one.
    SyncTokenStore::setToken(QString("legacy-token"), kWork, kMe, *m_defaults);

    const auto snapshot = Store::snapshot(context(), kWork, kMe, *m_defaults);

    EXPECT_EQ(snapshot.committedSyncToken, QString("token-" + kMe));
    EXPECT_EQ(snapshot.lastSuccessfulSyncAt, now().addingSeconds(-60));
    EXPECT_EQ(storedCheckpointCount(), 1);
    EXPECT_EQ(stored(kWork, kMe)->generation(), 4);
}

TEST_F(CalendarSyncCheckpointStoreTest, FindOrCreateInsertsWithoutSavingAndFindsTheSameRecordAgain) {
    const auto first = Store::checkpoint(context(), kWork, kMe, *m_defaults);
    const auto second = Store::checkpoint(context(), kWork, kMe, *m_defaults);

    // Compares pointers, so it is the same object and not merely an equal one. The second call has
    // to find the insert that is still pending, or the context would end up with two records under
    // one id.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->generation(), 0);
    EXPECT_TRUE(context().hasChanges());
    // Unlike snapshot(), this call leaves the saving to its caller, so the file still has no row.
    EXPECT_EQ(storedCheckpointCount(), 0);
}

TEST_F(CalendarSyncCheckpointStoreTest, ResetClearsTheCursorAndRaisesGenerationByOneEachTime) {
    seedFullCheckpoint(kWork, kMe, 4);
    storeEvents(kWork, 2, "w");

    Store::reset(context(), kWork, kMe, *m_defaults);
    auto saved = stored(kWork, kMe);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->committedSyncToken(), std::nullopt);
    EXPECT_EQ(saved->rangeStart(), std::nullopt);
    EXPECT_EQ(saved->rangeEnd(), std::nullopt);
    EXPECT_EQ(saved->fullHistoryLoadedAt(), std::nullopt);
    EXPECT_EQ(saved->lastSuccessfulSyncAt(), std::nullopt);
    EXPECT_EQ(saved->generation(), 5);

    // The row is already empty, yet the generation rises again, from 5 to 6: a reset counts even
    // when there is nothing left to clear.
    Store::reset(context(), kWork, kMe, *m_defaults);
    EXPECT_EQ(stored(kWork, kMe)->generation(), 6);
    EXPECT_FALSE(context().hasChanges());
    // A reset keeps the calendar's events.
    EXPECT_EQ(context().fetchCount<Event>(), 2);
}

TEST_F(CalendarSyncCheckpointStoreTest, ResetWithoutCheckpointLeavesAnEmptyOneAtGenerationOne) {
    // Legacy values seed the new checkpoint, and the reset then clears them.
    SyncTokenStore::setToken(QString("legacy-token"), kWork, kMe, *m_defaults);

    Store::reset(context(), kWork, kMe, *m_defaults);

    const auto saved = stored(kWork, kMe);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->committedSyncToken(), std::nullopt);
    EXPECT_EQ(saved->rangeStart(), std::nullopt);
    // The row is created at generation 0 and the reset adds one. Resetting an unknown checkpoint
    // therefore leaves a saved row behind instead of doing nothing.
    EXPECT_EQ(saved->generation(), 1);
}

TEST_F(CalendarSyncCheckpointStoreTest, ResetManySelectsByCalendarOrByAccountAndCreatesNone) {
    struct Case {
        const char* name;
        bool byCalendar;
        QString key;
        // With a reset by calendar "work", both accounts of that calendar go from 4 to 5 and
        // "home" stays at 4. A reset by account crosses the other way and leaves the other
        // account's row alone.
        qint64 meWork, otherWork, meHome;  // generations afterwards (all start at 4)
    };
    const Case cases[] = {
        {"by calendar", true, kWork, 5, 5, 4},
        {"by account", false, kMe, 5, 4, 5},
        {"unknown calendar", true, "nobody", 4, 4, 4},
        {"unknown account", false, "nobody@example.com", 4, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so the rows of the previous case are removed and saved first.
        // Each case then starts from three rows at generation 4.
        context().removeAll<CalendarSyncCheckpoint>();
        context().save();
        seedFullCheckpoint(kWork, kMe);
        seedFullCheckpoint(kWork, kOther);
        seedFullCheckpoint("home", kMe);

        if (c.byCalendar)
            Store::resetAllOfCalendar(context(), c.key);
        else
            Store::resetAllOfAccount(context(), c.key);

        EXPECT_FALSE(context().hasChanges());
        // Still three rows: unlike reset(), the bulk calls touch existing rows and create none for
        // an unknown key.
        EXPECT_EQ(storedCheckpointCount(), 3);
        const auto meWork = stored(kWork, kMe);
        const auto otherWork = stored(kWork, kOther);
        const auto meHome = stored("home", kMe);
        EXPECT_EQ(meWork->generation(), c.meWork);
        EXPECT_EQ(otherWork->generation(), c.otherWork);
        EXPECT_EQ(meHome->generation(), c.meHome);
        for (const auto& record : {meWork, otherWork, meHome}) {
            // As all rows start at 4, a 5 means exactly one reset. The checks below then demand
            // that a row is either cleared in all five fields or kept in all five, never partly.
            const bool wasReset = record->generation() == 5;
            EXPECT_EQ(record->committedSyncToken().has_value(), !wasReset);
            EXPECT_EQ(record->rangeStart().has_value(), !wasReset);
            EXPECT_EQ(record->rangeEnd().has_value(), !wasReset);
            EXPECT_EQ(record->fullHistoryLoadedAt().has_value(), !wasReset);
            EXPECT_EQ(record->lastSuccessfulSyncAt().has_value(), !wasReset);
        }
    }
}

TEST_F(CalendarSyncCheckpointStoreTest, IdsWithQuotesAndWildcardsMatchOnlyThemselves) {
    // Pasted into SQL text, the quote would end the literal and the OR would match every row;
    // under LIKE, the % and _ would act as wildcards. Bound and compared by equality, the text
    // matches just itself.
    const QString tricky = "x' OR '1'='1%_";
    seedFullCheckpoint(kWork, kMe);
    seedFullCheckpoint(tricky, kMe);

    Store::resetAllOfCalendar(context(), tricky);
    Store::resetAllOfAccount(context(), "%");

    // Exactly 5 also rules out the second call: had "%" matched as a wildcard, this row would
    // stand at 6 and the other one at 5.
    EXPECT_EQ(stored(tricky, kMe)->generation(), 5);
    EXPECT_EQ(stored(kWork, kMe)->generation(), 4);
    EXPECT_EQ(Store::snapshot(context(), tricky, kMe, *m_defaults).committedSyncToken, std::nullopt);
    EXPECT_EQ(storedCheckpointCount(), 2);
}

TEST_F(CalendarSyncCheckpointStoreTest, FailedSaveIsThrownAndLeavesNothingForTheNextSave) {
    // Has to be saved before the triggers exist, since they would refuse this insert too.
    seedFullCheckpoint(kWork, kMe, 4);
    refuseCheckpointWrites();

    EXPECT_THROW(Store::reset(context(), kWork, kMe, *m_defaults), PersistenceError);
    EXPECT_FALSE(context().hasChanges());
    // "home" has no row, so this goes through the insert trigger, while the resets before and
    // after it go through the update trigger.
    EXPECT_THROW(Store::snapshot(context(), "home", kMe, *m_defaults), PersistenceError);
    EXPECT_FALSE(context().hasChanges());
    EXPECT_THROW(Store::resetAllOfAccount(context(), kMe), PersistenceError);
    EXPECT_FALSE(context().hasChanges());

    // The record in the context reads the stored values again, and a later
    // unrelated save writes none of the failed work.
    const auto held = Store::checkpoint(context(), kWork, kMe, *m_defaults);
    // Without undoing the failed work, the record held in memory would still show the raised
    // generation and no token, although the file never changed.
    EXPECT_EQ(held->generation(), 4);
    EXPECT_EQ(held->committedSyncToken(), QString("token-" + kMe));
    // Saves through the same context. A leftover checkpoint change would be written along with the
    // event and be refused by the triggers, making this call throw.
    storeEvents(kWork, 1, "w");
    EXPECT_EQ(stored(kWork, kMe)->generation(), 4);
    EXPECT_EQ(stored(kWork, kMe)->committedSyncToken(), QString("token-" + kMe));
    EXPECT_EQ(stored("home", kMe), nullptr);
}

}  // namespace
}  // namespace orvu
