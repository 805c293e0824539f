// Seeded scripts of two computers syncing focus sessions over copies of a
// synced folder, with the sync program's disorder as the fault: files
// carried late, out of order, through temporary files and beside conflict
// copies, while sessions are recorded, changed and cleared on either device
// (also before a launch has started its sync), the devices restart, send,
// fetch and publish leases, and time goes by. Every script ends with the
// copies settled and both devices relaunched and syncing until quiet; then
// both stores hold the same live sessions, and none that a clearing took
// (and no later change brought back) is live.
//
// A run tries a fixed sample of kScripts; ORVU_SOAK=1 (./scripts/soak)
// runs all of them. ORVU_FOLDER_SYNC_SEED=<n> runs one script alone.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <map>
#include <random>
#include <set>

#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "Support/FocusSyncDevices.h"
#include "Support/SeededSuite.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"
#include "tests/App/Focus/Folder/FolderSyncWorld.h"

namespace orvu::test {
namespace {

constexpr int kScripts = 500;
constexpr int kSampledScripts = 20;
constexpr int kStepsPerScript = 40;
constexpr const char* kSeedVariable = "ORVU_FOLDER_SYNC_SEED";

// How many temporary files and conflict copies the copier left on the way.
struct Left {
    int temporaries = 0;
    int conflicts = 0;
};

class FolderScript {
public:
    explicit FolderScript(unsigned seed) : m_seed(seed), m_random(seed), m_world(seed, m_clock) {}

    Left run() {
        SCOPED_TRACE(testing::Message() << kSeedVariable << "=" << m_seed);
        EXPECT_TRUE(m_folder.isValid());
        EXPECT_TRUE(m_world.isSetUp());
        if (::testing::Test::HasFailure()) return {};
        FocusSyncDevice a(m_folder.filePath("a"), m_world.backend(0), m_clock);
        FocusSyncDevice b(m_folder.filePath("b"), m_world.backend(1), m_clock);
        m_devices = {&a, &b};
        a.start();
        b.start();
        for (int step = 0; step < kStepsPerScript; ++step) this->step();

        syncQuietly(m_world, {&a, &b}, *m_clock);
        // A launch queues what was never confirmed.
        a.restart();
        b.restart();
        syncQuietly(m_world, {&a, &b}, *m_clock);

        const auto liveA = a.live();
        const auto liveB = b.live();
        QStringList namesA, namesB;
        for (const auto& [name, record] : liveA) namesA.append(name);
        for (const auto& [name, record] : liveB) namesB.append(name);
        EXPECT_EQ(namesA.join(u' ').toStdString(), namesB.join(u' ').toStdString());
        for (const auto& [name, record] : liveA) {
            const auto other = liveB.find(name);
            if (other == liveB.end()) continue;
            EXPECT_EQ(record.focusSeconds, other->second.focusSeconds) << name.toStdString();
            EXPECT_EQ(record.modifiedAt, other->second.modifiedAt) << name.toStdString();
        }
        for (const auto& [name, at] : m_cleared) {
            EXPECT_FALSE(liveA.contains(name)) << "cleared but live on A: " << name.toStdString();
            EXPECT_FALSE(liveB.contains(name)) << "cleared but live on B: " << name.toStdString();
        }
        if (::testing::Test::HasFailure()) ADD_FAILURE() << "steps: " << m_steps.join(u' ').toStdString();
        m_devices.clear();
        return {m_world.copier().temporaryFilesLeft(), m_world.copier().conflictCopies()};
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    FocusSyncDevice& device() { return *m_devices[static_cast<std::size_t>(pick(2))]; }
    const char* letter(const FocusSyncDevice& on) const { return &on == m_devices[0] ? "A" : "B"; }

    void recordNew(FocusSyncDevice& on) {
        const QString name = QStringLiteral("%1-%2").arg(letter(on)).arg(++m_sequence);
        on.record(name, m_clock->now().addingSeconds(-1500), 300 + pick(1500));
    }
    void change(FocusSyncDevice& on) {
        const std::vector<FocusSessionRecord> own = on.ownLive();
        if (own.empty()) return recordNew(on);
        FocusSessionRecord record = own[static_cast<std::size_t>(pick(static_cast<int>(own.size())))];
        record.focusSeconds += 1 + pick(60);
        record.modifiedAt = m_clock->now();
        on.write(record);
        // A change made after a clearing this device has not heard of yet
        // is newer than the clearing, and wins over it.
        if (const auto cleared = m_cleared.find(record.recordName);
            cleared != m_cleared.end() && record.modifiedAt > cleared->second) {
            m_cleared.erase(cleared);
            m_steps.append(QStringLiteral("(revived)"));
        }
    }
    void clear(FocusSyncDevice& on) {
        const QStringList names = on.clear();
        m_steps.append(QStringLiteral("(clear %1)").arg(names.join(u',')));
        for (const QString& name : names) m_cleared.insert_or_assign(name, m_clock->now());
    }

    void step() {
        FocusSyncDevice& on = device();
        const int what = pick(13);
        m_steps.append(QStringLiteral("%1%2").arg(letter(on)).arg(what));
        switch (what) {
            case 0:
            case 1:
            case 2:
                recordNew(on);
                break;
            case 3:
            case 4:
                change(on);
                break;
            case 5:
                clear(on);
                break;
            case 6:
                if (pick(3) == 0) {
                    // The history cleared while the store is not yet handed over.
                    on.quit();
                    on.launch();
                    clear(on);
                    on.start();
                } else {
                    on.restart();
                }
                break;
            case 7:
                on.sync().publishPresence(
                    PresenceLease::active(on.id(), QStringLiteral("linux"), m_clock->now()));
                break;
            case 8:
                m_clock->advance(std::chrono::seconds(pick(400)));
                break;
            case 9:
            case 10:
                m_world.carry();
                break;
            case 11:
                m_world.settle();
                break;
            default:
                if (pick(2))
                    test::run(on.sync().engine()->sendChanges());
                else
                    test::run(on.sync().engine()->fetchChanges());
                break;
        }
        QCoreApplication::processEvents();
    }

    unsigned m_seed;
    std::mt19937 m_random;
    QTemporaryDir m_folder;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(Date(800'000'000));
    FolderSyncWorld m_world;
    std::vector<FocusSyncDevice*> m_devices;
    std::map<QString, Date> m_cleared;  // by name: when it was last cleared
    QStringList m_steps;
    int m_sequence = 0;
};

TEST(FolderSyncScripts, SeededScriptsOverACopiedFolderConvergeWithNoClearedSessionLive) {
    Left left;
    const int ran = runSeededSuite(kSeedVariable, kScripts, kSampledScripts, [&left](unsigned seed) {
        const Left script = FolderScript(seed).run();
        left.temporaries += script.temporaries;
        left.conflicts += script.conflicts;
    });
    if (ran < 2 || ::testing::Test::HasFailure()) return;
    // The devices read folders holding both on the way.
    EXPECT_GT(left.temporaries, 0);
    EXPECT_GT(left.conflicts, 0);
}

}  // namespace
}  // namespace orvu::test
