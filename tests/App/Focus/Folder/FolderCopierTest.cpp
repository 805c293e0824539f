/*
 * Runs two devices, each on its own copy of one folder, while a copier carries files between the
 * copies late and out of order. Each seed drives a random mix of saves, edits, deletions, partial
 * copying and fetches, with each device acting on what it last learned. Once the copier has
 * settled and both devices have fetched, their records must agree with each other and with a fresh
 * reader. A smaller test first pins down what the copier itself does with plain files.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <random>
#include <set>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "Support/FolderCopier.h"
#include "Support/SeededSuite.h"
#include "tests/App/Focus/Folder/FolderWorld.h"

namespace orvu::test {
namespace {

constexpr const char* kSeedVariable = "ORVU_FOLDER_COPIER_SEED";
constexpr int kSeeds = 2000;
constexpr int kSampledSeeds = 20;
constexpr int kSteps = 60;

// What one device knows of the records from its fetches, as the sync keeps it.
struct View {
    // Borrowed from the FolderWorld, which must outlive the view.
    FocusCloudBackend* backend = nullptr;
    std::map<QString, CloudRecord> records;
    // Empty until the first successful fetch, which therefore asks for everything; later fetches
    // ask only for what came after it.
    QByteArray token;

    void fetch() {
        const auto fetched = run(backend->fetchChanges(token));
        // The token stays as it was, so the next fetch asks again from the same point.
        if (fetched.failure) return;  // the copier has not brought the account yet
        // Must come before the loop below: the same answer can bring records that belong to the
        // time after the deletion, and clearing later would drop them.
        if (!fetched.zoneDeletions.isEmpty()) records.clear();
        for (const CloudRecord& record : fetched.modified)
            records.insert_or_assign(record.recordName(), record);
        for (const QString& name : fetched.deleted) records.erase(name);
        token = fetched.token;
    }
};

// Keeps only the name and the backend's tag of each record, so a failed comparison of two devices
// points at versions rather than contents.
std::map<QString, QByteArray> tagsOf(const std::map<QString, CloudRecord>& records) {
    std::map<QString, QByteArray> tags;
    for (const auto& [name, record] : records) tags.emplace(name, record.backendData());
    return tags;
}

class CopiedFolders {
public:
    // The copier and the device steps take the same seed, so one number repeats the whole run.
    explicit CopiedFolders(unsigned seed)
        : world(copyA.path(), copyB.path()), copier(copyA.path(), copyB.path(), seed), m_random(seed) {
        views[0].backend = world.a.get();
        views[1].backend = world.b.get();
    }

    // B joins once the copier brought the account file.
    bool setUp() {
        if (!world.created) return false;
        // The join reads the account from B's copy, so A's files have to arrive there first.
        copier.settle();
        if (run(FocusFolderSetup(world.keyringB).join(world.pathB, world.created->setupCode)) !=
            FocusFolderSetup::JoinResult::joined)
            return false;
        // saveZone returns a failure or nothing, so this is true when neither device reports one.
        return !run(world.a->saveZone()) && !run(world.b->saveZone());
    }

    // Of 100 rolls, 30 create a record, 25 edit one, 7 delete one and 38 run the copier. A device
    // that knows no records cannot edit or delete, so for it a roll of 40 or 58 runs the copier as
    // well.
    void randomStep(int step) {
        const int device = int(m_random() % 2);
        View& view = views[device];
        const unsigned roll = m_random() % 100;
        if (roll < 30) {
            // A step creates at most one record, so device and step make a unique name: device 1
            // in step 7 saves "D1-7".
            CloudRecord record(FocusCloud::kSessionType, QStringLiteral("D%1-%2").arg(device).arg(step),
                               FocusCloud::kZoneName);
            record.setValue(QStringLiteral("focusSeconds"), qint64(step));
            sendAndLearn(view, {record}, {});
        } else if (roll < 55 && !view.records.empty()) {
            // A copy that still carries the tag the device last saw, which may be out of date by
            // now; that is how conflicting edits arise.
            CloudRecord record = pick(view);
            // Edits write 1000 to 1059 and creations 0 to 59, so the value shows which step wrote
            // it.
            record.setValue(QStringLiteral("focusSeconds"), qint64(1000 + step));
            sendAndLearn(view, {record}, {});
        } else if (roll < 62 && !view.records.empty()) {
            const QString name = pick(view).recordName();
            // Noted before sending and whatever the outcome, so the check for lost records passes
            // over every name a device tried to delete.
            deletedEver.insert(name);
            sendAndLearn(view, {}, {name});
        } else {
            copier.scan();
            // Zero to five steps, so files often stay on the way while the devices go on working.
            for (unsigned steps = m_random() % 6; steps > 0; --steps) copier.step();
        }
        // The device that fetches is drawn anew and need not be the one that just acted, so views
        // fall behind by differing amounts.
        if (m_random() % 3 == 0) views[m_random() % 2].fetch();
    }

    // Members are built in this order: the world and the copier need the paths of both
    // directories, and being destroyed first, they are gone before the directories are removed.
    QTemporaryDir copyA;
    QTemporaryDir copyB;
    FolderWorld world;
    FolderCopier copier;
    View views[2];
    // Names from successful saves, edits included; the set keeps each once.
    std::set<QString> created;
    std::set<QString> deletedEver;

private:
    // The view must not be empty, since the draw is taken modulo its size; both callers check this
    // first. The map is ordered by name, so the same draw finds the same record on a repeated run.
    CloudRecord pick(const View& view) {
        auto chosen = view.records.begin();
        std::advance(chosen, std::ptrdiff_t(m_random() % view.records.size()));
        return chosen->second;
    }
    void sendAndLearn(View& view, const QList<CloudRecord>& saves, const QStringList& deletes) {
        const auto sent = run(view.backend->send(saves, deletes));
        // A failed ASSERT leaves only this function, which is why runSeed looks for a fatal
        // failure after each step.
        ASSERT_FALSE(sent.failure.has_value());
        for (const CloudRecord& saved : sent.saved) {
            // The returned record replaces the one sent, so that the next edit builds on the tag
            // it came back with.
            view.records.insert_or_assign(saved.recordName(), saved);
            created.insert(saved.recordName());
        }
        for (const QString& name : sent.deleted) view.records.erase(name);
        for (const auto& failure : sent.failedSaves) {
            // As the sync does: the folder's copy is the one to build on.
            if (failure.code == FocusCloudCode::serverRecordChanged && failure.serverRecord)
                view.records.insert_or_assign(failure.recordName, *failure.serverRecord);
            else if (failure.code == FocusCloudCode::unknownItem)
                view.records.erase(failure.recordName);
            else
                ADD_FAILURE() << "unexpected code " << failure.code;
        }
    }

    std::mt19937 m_random;
};

// How many temporary files and conflict copies the copier left on the way.
struct Left {
    int temporaries = 0;
    int conflicts = 0;
};

// Plays one seed to its end and compares the outcome. A run that breaks off returns zero counts
// and has already recorded its failure.
Left runSeed(unsigned seed) {
    SCOPED_TRACE(seed);
    CopiedFolders folders(seed);
    if (!folders.setUp()) {
        ADD_FAILURE() << "the second device could not join";
        return {};
    }
    for (int step = 0; step < kSteps; ++step) {
        folders.randomStep(step);
        if (::testing::Test::HasFatalFailure()) return {};
    }
    // Settling has to come before the last fetches; with files still on the way the two devices
    // could rightly differ.
    folders.copier.settle();
    for (View& view : folders.views) view.fetch();

    // Both devices know the same records with the same tags, and what their
    // fetches since tokens built is what a fresh reader of either copy sees.
    EXPECT_EQ(tagsOf(folders.views[0].records), tagsOf(folders.views[1].records));
    for (int side = 0; side < 2; ++side) {
        // A new backend with the same keyring, path and device, but nothing learned during the
        // run.
        const auto fresh =
            folders.world.makeBackend(side == 0 ? folders.world.keyringA : folders.world.keyringB,
                                      side == 0 ? folders.world.pathA : folders.world.pathB,
                                      side == 0 ? FolderWorld::kDeviceA : FolderWorld::kDeviceB);
        // An empty token asks for the full state, not for changes.
        const auto full = run(fresh->fetchChanges({}));
        std::map<QString, CloudRecord> all;
        for (const CloudRecord& record : full.modified) all.insert_or_assign(record.recordName(), record);
        EXPECT_EQ(tagsOf(all), tagsOf(folders.views[side].records)) << "side " << side;
        for (const auto& [name, record] : all)
            EXPECT_EQ(record, folders.views[side].records.at(name)) << name.toStdString();
    }
    // Nothing saved and never deleted is lost.
    for (const QString& name : folders.created) {
        if (folders.deletedEver.contains(name)) continue;
        // Looking at one view is enough, as both were compared above.
        EXPECT_TRUE(folders.views[0].records.contains(name)) << name.toStdString();
    }
    return {folders.copier.temporaryFilesLeft(), folders.copier.conflictCopies()};
}

TEST(FolderCopier, CarriesLateOutOfOrderAndLeavesTemporaryFilesAndConflictCopies) {
    QTemporaryDir a;
    QTemporaryDir b;
    FolderCopier copier(a.path(), b.path(), 7);
    const auto put = [](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto read = [](const QString& path) {
        QFile file(path);
        // The marker keeps an absent file apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    put(a.path() + QStringLiteral("/x/one.rec"), "one");
    put(a.path() + QStringLiteral("/x/two.rec"), "two");
    copier.scan();
    // A scan only queues the two files; nothing reaches B until the copier takes steps.
    EXPECT_EQ(copier.pending(), 2);
    EXPECT_EQ(read(b.path() + QStringLiteral("/x/one.rec")), "<missing>");  // late
    copier.settle();
    EXPECT_EQ(read(b.path() + QStringLiteral("/x/one.rec")), "one");
    EXPECT_EQ(read(b.path() + QStringLiteral("/x/two.rec")), "two");

    // Both sides change one file: the seed's winner on both, the other beside it.
    put(a.path() + QStringLiteral("/x/one.rec"), "from a");
    put(b.path() + QStringLiteral("/x/one.rec"), "from b");
    // Removed on B alone: the removal must reach A, and A's file must not come back to B.
    QFile::remove(b.path() + QStringLiteral("/x/two.rec"));
    copier.settle();
    const QByteArray kept = read(a.path() + QStringLiteral("/x/one.rec"));
    EXPECT_TRUE(kept == "from a" || kept == "from b");
    EXPECT_EQ(read(b.path() + QStringLiteral("/x/one.rec")), kept);
    const QByteArray copy = read(a.path() + QStringLiteral("/x/one (conflicted copy).rec"));
    // The losing text is kept: if "from a" won, the copy holds "from b", and the other way round.
    EXPECT_EQ(copy, kept == "from a" ? QByteArray("from b") : QByteArray("from a"));
    EXPECT_EQ(read(b.path() + QStringLiteral("/x/one (conflicted copy).rec")), copy);
    EXPECT_EQ(read(a.path() + QStringLiteral("/x/two.rec")), "<missing>");
    EXPECT_GE(copier.conflictCopies(), 1);
}

TEST(FolderCopier, TwoDevicesExchangeRecordsThroughItAndConverge) {
    int temporaries = 0;
    int conflicts = 0;
    const int ran = runSeededSuite(kSeedVariable, kSeeds, kSampledSeeds, [&](unsigned seed) {
        const Left left = runSeed(seed);
        temporaries += left.temporaries;
        conflicts += left.conflicts;
    });
    // A single seed may happen to leave no temporary file or conflict, so the totals count only
    // from two seeds on. After a failure they say nothing, because runs that broke off added
    // zeros.
    if (ran < 2 || ::testing::Test::HasFailure()) return;
    // The devices read folders holding both on the way.
    EXPECT_GT(temporaries, 0);
    EXPECT_GT(conflicts, 0);
}

}  // namespace
}  // namespace orvu::test
