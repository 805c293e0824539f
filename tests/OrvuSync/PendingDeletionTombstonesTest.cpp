/*
 * Exercises a persistent dictionary of pending deletions, where the calendar id and event id
 * joined by "__" map to the Unix time of the record, and an entry lives for 900 seconds. Time
 * moves only when a test advances the manual clock, and the tests look at the stored value
 * directly as well as at the answers. Lookups and loads write the dictionary back when they drop
 * expired entries and leave the store alone otherwise; records and removals prune within their own
 * write. One fixture keeps the store in memory, the other in a file that is reopened between
 * steps, and a last test lets two threads share one store.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>
#include <chrono>
#include <thread>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/PendingDeletionTombstones.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

class PendingDeletionTombstonesTest : public ::testing::Test {
protected:
    // The raw variant tells a missing key (invalid) from an empty dictionary; storedMap() can't,
    // since toMap() gives an empty map for both and for text as well.
    QVariant stored() const { return m_defaults->object(PendingDeletionTombstones::kDefaultsKey); }
    QVariantMap storedMap() const { return stored().toMap(); }
    double nowUnix() const { return m_clock->now().unixSeconds(); }

    // Declaration order matters: m_tombstones is built from the two members above it, so they must
    // be initialized first. GoogleTest builds a new fixture for each test, so neither time nor
    // entries carry over.
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    PendingDeletionTombstones m_tombstones{m_defaults, m_clock};
};

TEST_F(PendingDeletionTombstonesTest, RecordKeysByCalendarThenEventInSecondsSince1970) {
    m_tombstones.recordPendingDeletionTombstone("evt1", "team@group.calendar.google.com");

    const auto map = storedMap();
    ASSERT_EQ(map.size(), 1);
    ASSERT_TRUE(map.contains("team@group.calendar.google.com__evt1"));
    // Exact comparison of doubles holds because the clock stands still between the record and this
    // read.
    EXPECT_EQ(map.value("team@group.calendar.google.com__evt1").toDouble(), nowUnix());
    EXPECT_TRUE(m_tombstones.hasPendingDeletionTombstone("evt1", "team@group.calendar.google.com"));
    EXPECT_FALSE(m_tombstones.hasPendingDeletionTombstone("team@group.calendar.google.com", "evt1"));
}

TEST_F(PendingDeletionTombstonesTest, TombstoneLivesExactly900SecondsAndIsPrunedAfter) {
    m_tombstones.recordPendingDeletionTombstone("evt1", "primary");
    // The limit is inclusive: an age of exactly 900 s is still live, and 900.001 s is not.
    m_clock->advance(900s);
    EXPECT_TRUE(m_tombstones.hasPendingDeletionTombstone("evt1", "primary"));
    EXPECT_TRUE(storedMap().contains("primary__evt1"));

    m_clock->advance(1ms);
    // This lookup both answers false and removes the entry from the store; no separate cleanup
    // call is made.
    EXPECT_FALSE(m_tombstones.hasPendingDeletionTombstone("evt1", "primary"));
    // The pruned dictionary was written back.
    ASSERT_TRUE(stored().isValid());
    // An empty map alone would also fit a deleted key, which is why the stored value is first
    // required to be valid.
    EXPECT_TRUE(storedMap().isEmpty());
}

TEST_F(PendingDeletionTombstonesTest, LoadDropsOnlyExpiredEntries) {
    const double now = nowUnix();
    // Seeded past the record call to get exact ages: 900 s stays, 900.001 s goes, and 0 s stays.
    m_defaults->set(PendingDeletionTombstones::kDefaultsKey,
                    QVariantMap{{"c__live", now - 900.0}, {"c__old", now - 900.001}, {"c__new", now}});

    const auto live = m_tombstones.loadPendingDeletionTombstones(m_clock->now());

    EXPECT_EQ(live.size(), 2);
    EXPECT_TRUE(live.contains("c__live"));
    EXPECT_TRUE(live.contains("c__new"));
    // QVariantMap iterates in key order, so "c__live" comes before "c__new" whatever the order of
    // insertion.
    EXPECT_EQ(storedMap().keys(), (QStringList{"c__live", "c__new"}));
}

TEST_F(PendingDeletionTombstonesTest, RecordingTwiceKeepsOneEntryWithTheLaterTime) {
    m_tombstones.recordPendingDeletionTombstone("evt1", "primary");
    m_clock->advance(600s);
    m_tombstones.recordPendingDeletionTombstone("evt1", "primary");

    // nowUnix() has moved on by 600 s, so equality holds only if the second record replaced the
    // first time.
    EXPECT_EQ(storedMap(), (QVariantMap{{"primary__evt1", nowUnix()}}));
    // Refreshed: still live 900 s after the second write.
    m_clock->advance(900s);
    // The first write is 1500 s old by now; had its time been kept, the entry would have expired.
    EXPECT_TRUE(m_tombstones.hasPendingDeletionTombstone("evt1", "primary"));
}

TEST_F(PendingDeletionTombstonesTest, EmptyIdsAnswerFalseAndWriteNothing) {
    // "__" is the key two empty ids would join to. Seeding it live means a lookup that built the
    // key without rejecting empty ids would answer true, and a removal would delete it.
    m_defaults->set(PendingDeletionTombstones::kDefaultsKey, QVariantMap{{"__", nowUnix()}});
    const auto before = stored();
    struct Case {
        QString eventID, calendarID;
    };
    const Case cases[] = {{"", "primary"}, {"evt1", ""}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_FALSE(m_tombstones.hasPendingDeletionTombstone(c.eventID, c.calendarID));
        m_tombstones.recordPendingDeletionTombstone(c.eventID, c.calendarID);
        m_tombstones.removePendingDeletionTombstone(c.eventID, c.calendarID);
        // The list form is covered too, both with an empty id in the list and with an empty
        // calendar for the whole call.
        m_tombstones.recordPendingDeletionTombstones({c.eventID}, c.calendarID);
        EXPECT_EQ(stored(), before) << c.eventID.toStdString() << "/" << c.calendarID.toStdString();
    }
}

// One value that isn't a number makes the whole dictionary unreadable: in the third case "c__a"
// has a current time, yet the load is empty because "c__b" holds text. A bool doesn't count as a
// number either.
TEST_F(PendingDeletionTombstonesTest, UnreadableValueReadsEmptyAndIsReplacedByTheNextWrite) {
    struct Case {
        const char* rule;
        QVariant value;
        bool removeInsteadOfRecord;
    };
    const Case cases[] = {
        {"text, then record", QVariant(QString("garbage")), false},
        {"text, then remove", QVariant(QString("garbage")), true},
        {"dictionary with a text value", QVariant(QVariantMap{{"c__a", nowUnix()}, {"c__b", QString("x")}}),
         false},
        {"dictionary with a bool value", QVariant(QVariantMap{{"c__a", true}}), true},
        {"array", QVariant(QVariantList{1.0, 2.0}), true},
    };
    for (const auto& c : cases) {
        m_defaults->set(PendingDeletionTombstones::kDefaultsKey, c.value);
        EXPECT_TRUE(m_tombstones.loadPendingDeletionTombstones(m_clock->now()).isEmpty()) << c.rule;
        // Asks for "c__a", the key that both dictionary cases contain, so a reader that salvaged
        // single entries would show up here.
        EXPECT_FALSE(m_tombstones.hasPendingDeletionTombstone("a", "c")) << c.rule;
        // Unlike expired entries, which a read removes from the store, an unreadable value stays
        // until the next record or removal.
        EXPECT_EQ(stored(), c.value) << c.rule << ": a read leaves it in place";

        if (c.removeInsteadOfRecord) {
            // The id was not recorded, yet the removal still writes, turning the unreadable value
            // into an empty dictionary.
            m_tombstones.removePendingDeletionTombstone("absent", "c");
            // The type is checked because storedMap() would be empty for leftover text or an array
            // too.
            EXPECT_EQ(stored().metaType().id(), QMetaType::QVariantMap) << c.rule;
            EXPECT_TRUE(storedMap().isEmpty()) << c.rule;
        } else {
            m_tombstones.recordPendingDeletionTombstone("z", "c");
            // The new entry stands alone: "c__a" from the dictionary case is not carried over into
            // the replacement.
            EXPECT_EQ(storedMap(), (QVariantMap{{"c__z", nowUnix()}})) << c.rule;
        }
    }
}

TEST_F(PendingDeletionTombstonesTest, IntegerTimesCountAsNumbers) {
    // The cast drops any fraction and so shifts the time by less than a second, far from the 900 s
    // limit; only the stored type differs between the two entries.
    m_defaults->set(PendingDeletionTombstones::kDefaultsKey,
                    QVariantMap{{"c__a", qint64(nowUnix())}, {"c__b", nowUnix()}});
    EXPECT_EQ(m_tombstones.loadPendingDeletionTombstones(m_clock->now()).size(), 2);
}

TEST_F(PendingDeletionTombstonesTest, RemoveDropsOnlyItsKeyAndPrunesTheRest) {
    m_tombstones.recordPendingDeletionTombstone("old", "c");
    m_clock->advance(600s);
    m_tombstones.recordPendingDeletionTombstone("keep", "c");
    m_tombstones.recordPendingDeletionTombstone("gone", "c");
    // The ages are now 901 s for "old" and 301 s for "keep" and "gone". The removal below
    // therefore drops "gone" by its key and "old" by its age, leaving one entry.
    m_clock->advance(301s);

    m_tombstones.removePendingDeletionTombstone("gone", "c");

    EXPECT_EQ(storedMap().keys(), QStringList{"c__keep"});
}

TEST_F(PendingDeletionTombstonesTest, SeriesFormsShareOneTimeAndSkipEmptyIds) {
    m_tombstones.recordPendingDeletionTombstone("other", "home");
    m_clock->advance(10s);
    // The empty id in the middle is skipped without ending the call, so "b" and "c" are still
    // recorded.
    m_tombstones.recordPendingDeletionTombstones({"a", "", "b", "c"}, "work");

    const double now = nowUnix();
    EXPECT_EQ(storedMap(),
              (QVariantMap{{"home__other", now - 10}, {"work__a", now}, {"work__b", now}, {"work__c", now}}));

    // Neither the empty id nor "never", which was not recorded, keeps "a" and "c" from being
    // removed.
    m_tombstones.removePendingDeletionTombstones({"a", "", "c", "never"}, "work");
    EXPECT_EQ(storedMap().keys(), (QStringList{"home__other", "work__b"}));

    // An empty calendar id turns the whole call into a no-op. "work__b" stays although "b" is
    // listed, because ids are looked up only under the calendar given.
    m_tombstones.recordPendingDeletionTombstones({"x"}, "");
    m_tombstones.removePendingDeletionTombstones({"b"}, "");
    EXPECT_EQ(storedMap().keys(), (QStringList{"home__other", "work__b"}));
}

// A series delete of thousands of occurrences must not rewrite the
// dictionary per occurrence: the pruning and every id land in one write.
TEST_F(PendingDeletionTombstonesTest, SeriesFormsWriteOnceAlsoWhenTheyPruneOrChangeNothing) {
    // One entry is a second past its life and one is current, so the record call below has to
    // prune, refresh "b" and add two ids at once.
    m_defaults->set(PendingDeletionTombstones::kDefaultsKey,
                    QVariantMap{{"work__old", nowUnix() - 901}, {"work__b", nowUnix()}});
    int writes = 0;
    // Connected after the seeding, so the seed's own change isn't counted. The filter on the key
    // leaves out changes to other defaults.
    QObject::connect(m_defaults.get(), &UserDefaults::changed, [&](const QString& key) {
        if (key == QLatin1String(PendingDeletionTombstones::kDefaultsKey)) ++writes;
    });

    m_tombstones.recordPendingDeletionTombstones({"a", "b", "c"}, "work");
    // A separate write for the pruning would make this 2, and one write per id would make it at
    // least 3.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(storedMap().keys(), (QStringList{"work__a", "work__b", "work__c"}));

    m_tombstones.removePendingDeletionTombstones({"a", "c"}, "work");
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(storedMap().keys(), QStringList{"work__b"});

    // Absent ids: the expired entry still goes, in the call's one write.
    m_clock->advance(901s);
    // "work__b" was refreshed by the record call and is now 901 s old, so it expires here even
    // though the removal names another id.
    m_tombstones.removePendingDeletionTombstones({"never"}, "work");
    EXPECT_EQ(writes, 3);
    ASSERT_TRUE(stored().isValid());
    EXPECT_TRUE(storedMap().isEmpty());
}

TEST_F(PendingDeletionTombstonesTest, LoadedValueAnswersLookupsWithoutReadingAgain) {
    m_tombstones.recordPendingDeletionTombstone("evt1", "primary");
    const auto live = m_tombstones.loadPendingDeletionTombstones(m_clock->now());
    // Removed from the store after the load: the loaded map is a snapshot, so the static lookups
    // below still find the entry in it.
    m_tombstones.removePendingDeletionTombstone("evt1", "primary");

    EXPECT_TRUE(PendingDeletionTombstones::contains(live, "evt1", "primary"));
    EXPECT_FALSE(PendingDeletionTombstones::contains(live, "primary", "evt1"));
    EXPECT_FALSE(PendingDeletionTombstones::contains(live, "", "primary"));
}

// File-backed suite: the tombstones outlive the objects that wrote them.
class PendingDeletionTombstonesFileTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("standard.json"); }
    static ino_t inode(const QString& path) {
        struct stat info {};
        // EXPECT rather than ASSERT, because the fatal form returns without a value and can't be
        // used in a function that returns one. If stat fails, the zeroed struct gives inode 0.
        EXPECT_EQ(::stat(path.toLocal8Bit().constData(), &info), 0);
        return info.st_ino;
    }

    // The directory and the file in it are deleted with the fixture, so each test begins without a
    // stored file.
    QTemporaryDir m_dir;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
};

TEST_F(PendingDeletionTombstonesFileTest, LiveTombstoneSurvivesReopeningUntilItExpires) {
    ASSERT_TRUE(m_dir.isValid());
    {
        // The braces destroy the store and the tombstones before the next block opens the same
        // path, so each later answer has to come from what was written.
        PendingDeletionTombstones tombstones(UserDefaults::atPath(path()), m_clock);
        tombstones.recordPendingDeletionTombstone("evt1", "primary");
    }
    m_clock->advance(900s);
    {
        PendingDeletionTombstones reopened(UserDefaults::atPath(path()), m_clock);
        EXPECT_TRUE(reopened.hasPendingDeletionTombstone("evt1", "primary"));
    }
    m_clock->advance(1ms);
    {
        PendingDeletionTombstones reopened(UserDefaults::atPath(path()), m_clock);
        EXPECT_FALSE(reopened.hasPendingDeletionTombstone("evt1", "primary"));
    }
    const auto defaults = UserDefaults::atPath(path());
    // The expired lookup in the block above wrote its pruning to the file: the key is present with
    // an empty dictionary, not missing.
    EXPECT_EQ(defaults->object(PendingDeletionTombstones::kDefaultsKey), QVariant(QVariantMap{}));
}

TEST_F(PendingDeletionTombstonesFileTest, LoadWithNothingExpiredDoesNotWrite) {
    ASSERT_TRUE(m_dir.isValid());
    const auto defaults = UserDefaults::atPath(path());
    PendingDeletionTombstones tombstones(defaults, m_clock);
    tombstones.recordPendingDeletionTombstone("evt1", "primary");
    const auto written = inode(path());  // every write replaces the file

    m_clock->advance(300s);
    EXPECT_EQ(tombstones.loadPendingDeletionTombstones(m_clock->now()).size(), 1);
    EXPECT_TRUE(tombstones.hasPendingDeletionTombstone("evt1", "primary"));
    // The same inode means the file was not replaced, so neither the load nor the lookup wrote
    // anything.
    EXPECT_EQ(inode(path()), written);

    // 300 s plus 601 s makes the entry 901 s old, so the load has something to prune and must
    // rewrite the file.
    m_clock->advance(601s);
    EXPECT_TRUE(tombstones.loadPendingDeletionTombstones(m_clock->now()).isEmpty());
    EXPECT_NE(inode(path()), written);
}

// The main thread records and removes while the sync actor prunes and
// records: no tombstone written by one may be lost by the other's rewrite.
TEST_F(PendingDeletionTombstonesTest, ConcurrentRecordsAndRemovesLoseNoTombstone) {
    constexpr int kCount = 150;
    // The clock isn't advanced in this test, so these seeds are the only entries that can expire;
    // they force a pruning rewrite while both threads are at work.
    const double expiredAt = nowUnix() - 1000;
    QVariantMap seeded;
    for (int i = 0; i < kCount; ++i) seeded.insert(QString("old__%1").arg(i), expiredAt);
    m_defaults->set(PendingDeletionTombstones::kDefaultsKey, seeded);

    std::thread mainSide([this] {
        // Each thread has its own object over the shared defaults, so protection held inside a
        // single object would not keep the two read-change-write cycles apart.
        PendingDeletionTombstones tombstones(m_defaults, m_clock);
        for (int i = 0; i < kCount; ++i) {
            tombstones.recordPendingDeletionTombstone(QString("m%1").arg(i), "main");
            // Recorded and removed at once: if the other thread wrote back an older copy of the
            // dictionary, this key would reappear.
            tombstones.recordPendingDeletionTombstone(QString("undo%1").arg(i), "main");
            tombstones.removePendingDeletionTombstone(QString("undo%1").arg(i), "main");
        }
    });
    std::thread actorSide([this] {
        PendingDeletionTombstones tombstones(m_defaults, m_clock);
        for (int i = 0; i < kCount; ++i) {
            tombstones.loadPendingDeletionTombstones(m_clock->now());
            tombstones.recordPendingDeletionTombstones({QString("a%1").arg(i)}, "actor");
        }
    });
    mainSide.join();
    actorSide.join();

    const auto live = m_tombstones.loadPendingDeletionTombstones(m_clock->now());
    // 150 "m" entries and 150 "a" entries make 300; the seeds have been pruned and each "undo"
    // entry removed.
    EXPECT_EQ(live.size(), 2 * kCount);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_TRUE(PendingDeletionTombstones::contains(live, QString("m%1").arg(i), "main")) << i;
        EXPECT_TRUE(PendingDeletionTombstones::contains(live, QString("a%1").arg(i), "actor")) << i;
        EXPECT_FALSE(PendingDeletionTombstones::contains(live, QString("undo%1").arg(i), "main")) << i;
    }
}

}  // namespace
}  // namespace orvu
