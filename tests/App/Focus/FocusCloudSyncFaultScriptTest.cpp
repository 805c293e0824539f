// Seeded scripts of what two computers and their server do: sessions
// recorded, changed and cleared on either device (also before a launch
// has started its sync), refused saves and failed
// requests of every class, answers held while the devices go on, restarts,
// account switches, zone deletions of both reasons, leases and time going by.
// Every script ends with both devices relaunched and syncing until quiet;
// then both stores hold the same live sessions, and none that a clearing (or
// a zone the user deleted) took since the last account switch is live.
//
// A run tries a fixed sample of kScripts; ORVU_SOAK=1 (./scripts/soak)
// runs all of them. ORVU_FOCUS_SYNC_SEED=<n> runs one script alone.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <random>
#include <set>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "Support/FocusSyncDevices.h"
#include "Support/SeededSuite.h"
#include "orvu_Calendar/Focus/FocusCloudSync.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

constexpr int kScripts = 500;
constexpr int kSampledScripts = 60;
constexpr int kStepsPerScript = 40;
constexpr const char* kSeedVariable = "ORVU_FOCUS_SYNC_SEED";

class FaultScript {
public:
    explicit FaultScript(unsigned seed) : m_seed(seed), m_random(seed) {}

    void run() {
        SCOPED_TRACE(testing::Message() << kSeedVariable << "=" << m_seed);
        ASSERT_TRUE(m_folder.isValid());
        FocusSyncDevice a(m_folder.filePath("a"), m_world.backend(0), m_clock);
        FocusSyncDevice b(m_folder.filePath("b"), m_world.backend(1), m_clock);
        m_devices = {&a, &b};
        a.start();
        b.start();
        for (int step = 0; step < kStepsPerScript; ++step) this->step();

        if (m_world.server().isHeld()) m_world.server().release();
        m_world.server().failNextRequests(0, 0);
        syncQuietly(m_world, {&a, &b}, *m_clock, 8);
        // A launch queues what was never confirmed, also a save dropped by a
        // refusal of an unexpected code.
        a.restart();
        b.restart();
        syncQuietly(m_world, {&a, &b}, *m_clock, 8);

        const auto liveA = a.live();
        const auto liveB = b.live();
        QStringList namesA, namesB;
        for (const auto& [name, record] : liveA) namesA.append(name);
        for (const auto& [name, record] : liveB) namesB.append(name);
        EXPECT_EQ(namesA.join(u' ').toStdString(), namesB.join(u' ').toStdString())
            << "steps: " << m_steps.join(u' ').toStdString();
        for (const auto& [name, record] : liveA) {
            const auto other = liveB.find(name);
            if (other == liveB.end()) continue;
            EXPECT_EQ(record.focusSeconds, other->second.focusSeconds) << name.toStdString();
            EXPECT_EQ(record.modifiedAt, other->second.modifiedAt) << name.toStdString();
        }
        for (const QString& name : m_cleared) {
            EXPECT_FALSE(liveA.contains(name)) << "cleared but live on A: " << name.toStdString();
            EXPECT_FALSE(liveB.contains(name)) << "cleared but live on B: " << name.toStdString();
        }
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "steps: " << m_steps.join(u' ').toStdString();
        }
        m_devices.clear();
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    FocusSyncDevice& device() { return *m_devices[static_cast<std::size_t>(pick(2))]; }
    FakeCloudServer& server() { return m_world.server(); }

    void recordNew(FocusSyncDevice& on) {
        const QString name = QStringLiteral("%1-%2").arg(&on == m_devices[0] ? "A" : "B").arg(++m_sequence);
        on.record(name, m_clock->now().addingSeconds(-1500), 300 + pick(1500));
    }
    void change(FocusSyncDevice& on) {
        const std::vector<FocusSessionRecord> own = on.ownLive();
        if (own.empty()) return recordNew(on);
        FocusSessionRecord record = own[static_cast<std::size_t>(pick(static_cast<int>(own.size())))];
        record.focusSeconds += 1 + pick(60);
        record.modifiedAt = m_clock->now();
        on.write(record);
    }
    void clear(FocusSyncDevice& on) {
        const QStringList names = on.clear();
        m_steps.append(QStringLiteral("(clear %1)").arg(names.join(u',')));
        for (const QString& name : names) m_cleared.insert(name);
    }
    QString someName() {
        if (m_sequence == 0 || pick(5) == 0) return FocusCloud::presenceRecordName(device().id());
        return QStringLiteral("%1-%2").arg(pick(2) ? "A" : "B").arg(1 + pick(m_sequence));
    }
    void localChange(FocusSyncDevice& on) {
        switch (pick(3)) {
            case 0:
                recordNew(on);
                break;
            case 1:
                change(on);
                break;
            default:
                clear(on);
                break;
        }
    }

    void step() {
        FocusSyncDevice& on = device();
        const int what = pick(14);
        m_steps.append(QStringLiteral("%1%2").arg(&on == m_devices[0] ? "A" : "B").arg(what));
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
            case 6: {
                const int codes[] = {14, 26, 11, 25, 3, 10};
                server().failNextSave(someName(), codes[pick(6)]);
                break;
            }
            case 7: {
                const int codes[] = {4, 6, 7, 25, 23};
                server().failNextRequests(1 + pick(3), codes[pick(5)]);
                break;
            }
            case 8: {
                // An answer held while the device goes on.
                server().hold();
                QCoro::Task<void> sending = on.sync().engine()->sendChanges();
                localChange(pick(2) ? on : device());
                server().release();
                test::run(std::move(sending));
                break;
            }
            case 9:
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
            case 10:
                if (pick(3) == 0) {
                    if (pick(2)) server().signOut();
                    server().switchAccount(QStringLiteral("ACCOUNT-%1").arg(++m_accounts + 1));
                    m_steps.append(QStringLiteral("(switch)"));
                    // What another account holds is not what this one cleared.
                    m_cleared.clear();
                } else {
                    const bool reset = pick(2) == 0;
                    m_steps.append(reset ? QStringLiteral("(reset)") : QStringLiteral("(deleted)"));
                    if (!reset) {
                        // Every session live on a device that has fetched
                        // from this account goes with the zone. One that has
                        // not (a first fetch sees the zone as it is, not its
                        // history) never hears of it and sends its own again.
                        for (FocusSyncDevice* d : m_devices) {
                            const FocusSyncEngine* engine = d->sync().engine();
                            if (!engine || !engine->state().changeToken) continue;
                            for (const auto& [name, record] : d->live()) m_cleared.insert(name);
                        }
                    }
                    server().deleteZone(reset ? FocusCloudSync::kEncryptedDataReset
                                              : QStringLiteral("userDeletedZone"));
                }
                break;
            case 11:
                on.sync().publishPresence(
                    PresenceLease::active(on.id(), QStringLiteral("linux"), m_clock->now()));
                break;
            case 12:
                m_clock->advance(std::chrono::seconds(pick(400)));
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
    FakeFocusSyncWorld m_world;
    std::vector<FocusSyncDevice*> m_devices;
    std::set<QString> m_cleared;
    QStringList m_steps;
    int m_sequence = 0;
    int m_accounts = 0;
};

TEST(FocusCloudSyncFaultScripts, SeededScriptsConvergeWithNoClearedSessionLive) {
    runSeededSuite(kSeedVariable, kScripts, kSampledScripts, [](unsigned seed) { FaultScript(seed).run(); });
}

}  // namespace
}  // namespace orvu::test
