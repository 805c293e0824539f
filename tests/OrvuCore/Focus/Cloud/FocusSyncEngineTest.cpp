/*
 * Drives a FocusSyncEngine against a fake cloud server on a clock moved by hand, so that delays,
 * back-offs and fetch intervals pass without waiting. A Device stands between the two: the engine
 * asks it for records and tells it events, and the tests read those events, the server's request
 * counts and the engine's pending list. Holding the server's answers leaves a request in flight
 * while the list changes, and releasing them lets it finish. The single tests each fix one rule of
 * the engine; the seeded scripts at the end mix all kinds of steps and check general rules after
 * each one. Both rest on the same contract: a state told last is enough to restart from.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSyncEngine.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Logging/Log.h"
#include "Support/Coro.h"
#include "Support/FakeCloudBackend.h"
#include "Support/LogCapture.h"
#include "Support/SeededSuite.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using AccountType = FocusSyncEvent::AccountChange::Type;

// Order and repeats are kept as given, so the result serves both as input to add() and as the
// exact list expected from pendingChanges().
std::vector<FocusPendingChange> saves(const QStringList& names) {
    std::vector<FocusPendingChange> changes;
    for (const QString& name : names) changes.push_back(FocusPendingChange::saveRecord(name));
    return changes;
}

// Plays the sync's side of one device: builds the records the engine asks
// for on the tags the backend last confirmed (so a second save updates),
// declines the names it is told to, keeps every event and runs an optional
// reaction inside each, as the sync would.
class Device : public FocusSyncEngine::Delegate {
public:
    // The engine is built in the body, after the members, because it takes the address of
    // m_backend and of the device itself.
    Device(test::FakeCloudServer& server, std::shared_ptr<ManualClock> clock, NotificationCenter* center,
           std::optional<FocusSyncEngineState> state = std::nullopt)
        : m_clock(std::move(clock)), m_center(center), m_backend(server) {
        reopen(std::move(state));
    }
    // Members are destroyed in reverse order of declaration, which would take m_backend away
    // before the engine that points to it. Resetting the engine here lets it go while the backend,
    // the clock and the callbacks still exist.
    ~Device() override { engine.reset(); }

    // A new engine in place of the old one, as at the next launch.
    void reopen(std::optional<FocusSyncEngineState> state) {
        // make_unique would build the new engine before the assignment destroyed the old one, so
        // for a moment two engines would share this backend and delegate. The reset rules that
        // out.
        engine.reset();
        engine = std::make_unique<FocusSyncEngine>(
            FocusSyncEngine::Environment{m_clock, &m_backend, m_center, this, std::move(state)});
    }

    // The event is stored and its tags are noted before the reaction runs, so a reaction that adds
    // changes or reads the device sees this event as already handled.
    void handleEvent(const FocusSyncEvent::Event& event) override {
        events.push_back(event);
        // Each confirmed save replaces the tag kept under its name. recordToSave() puts that tag
        // on the next record of the same name, which the server then takes as an update and not as
        // a conflict.
        if (const auto* sent = std::get_if<FocusSyncEvent::SentRecordZoneChanges>(&event))
            for (const CloudRecord& record : sent->saved) tags[record.recordName()] = record.backendData();
        if (reaction) reaction(event);
    }

    std::optional<CloudRecord> recordToSave(const QString& recordName) override {
        // Noted before the decline check, so the list also holds names that got no record.
        asked.append(recordName);
        // Runs before a record is built and may change the engine's list, even remove the very
        // change being asked for.
        if (onAsk) onAsk(recordName);
        if (declined.contains(recordName)) return std::nullopt;
        CloudRecord record(FocusCloud::kSessionType, recordName, FocusCloud::kZoneName);
        record.setValue(QStringLiteral("focusSeconds"), qint64{1500});
        if (const auto tag = tags.find(recordName); tag != tags.end()) record.setBackendData(tag->second);
        return record;
    }

    // Returns copies in the order told, so a result taken earlier does not grow with later events
    // and has to be fetched again.
    template <typename E>
    std::vector<E> eventsOf() const {
        std::vector<E> found;
        for (const FocusSyncEvent::Event& event : events)
            if (const E* typed = std::get_if<E>(&event)) found.push_back(*typed);
        return found;
    }

    // Empty until the first StateUpdate has been told.
    std::optional<FocusSyncEngineState> lastState() const {
        const auto updates = eventsOf<FocusSyncEvent::StateUpdate>();
        if (updates.empty()) return std::nullopt;
        return updates.back().state;
    }

    std::vector<AccountType> accountChanges() const {
        std::vector<AccountType> types;
        for (const auto& change : eventsOf<FocusSyncEvent::AccountChange>()) types.push_back(change.type);
        return types;
    }

    std::unique_ptr<FocusSyncEngine> engine;
    // Every event in the order told; tests clear it to look at one step alone.
    std::vector<FocusSyncEvent::Event> events;
    // Names for which recordToSave() gives no record, which makes the engine drop the change.
    std::set<QString> declined;
    // Names in the order the engine asked, with repeats, so a record built twice shows up twice.
    QStringList asked;
    std::map<QString, QByteArray> tags;
    // Runs inside handleEvent() and may call back into the engine, as the tests of added-again
    // changes do.
    std::function<void(const FocusSyncEvent::Event&)> reaction;
    std::function<void(const QString&)> onAsk;

private:
    std::shared_ptr<ManualClock> m_clock;
    // May be null, as for a device that needs no wake notifications.
    NotificationCenter* m_center;
    test::FakeCloudBackend m_backend;
};

class FocusSyncEngineTest : public ::testing::Test {
protected:
    // The new device is built before the old one is destroyed, so a test that needs the old engine
    // gone first resets m_device itself. A reference from an earlier call is dead after the next
    // one.
    Device& open(std::optional<FocusSyncEngineState> state = std::nullopt) {
        m_device = std::make_unique<Device>(m_server, m_clock, &m_center, std::move(state));
        return *m_device;
    }
    // A started device whose zone already exists, with nothing pending.
    Device& started() {
        // With the zone in place, record saves need no saveZone() before them. The returned device
        // has already told what start() brought, such as the signIn, so tests that count from zero
        // clear its events.
        m_server.makeZone();
        Device& device = open();
        device.engine->start();
        return device;
    }
    // The state's last update is what the engine holds.
    void expectStateTold(const Device& device) {
        // An assertion and not an expectation, because the next line reads the optional.
        ASSERT_TRUE(device.lastState().has_value());
        EXPECT_EQ(*device.lastState(), device.engine->state());
    }

    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    test::FakeCloudServer m_server{FocusCloud::kZoneName};
    NotificationCenter m_center;
    // Declared last and so destroyed first, while the server and the notification center it uses
    // still exist.
    std::unique_ptr<Device> m_device;
};

TEST_F(FocusSyncEngineTest, PendingChangesSurviveARestartInOrderAndAreSentAfterTheNextStart) {
    m_server.makeZone();
    // Far more failures than the few requests made before the restart, so nothing gets through and
    // all four changes have to be carried over.
    m_server.failNextRequests(1000, FocusCloudCode::networkUnavailable);
    Device& first = open();
    first.engine->start();
    first.engine->add({FocusPendingChange::saveZone(), FocusPendingChange::saveRecord("A"),
                       FocusPendingChange::deleteRecord("B"), FocusPendingChange::saveRecord("C")});
    test::run(first.engine->sendChanges());
    EXPECT_EQ(first.engine->pendingChanges().size(), 4u);
    expectStateTold(first);

    // The state as the state file carries it.
    const FocusSyncEngineState kept =
        FocusSyncEngineState::fromJson(json::parse(json::encode(first.lastState()->toJson())));
    // The first engine must be gone before the second starts, or both would send the same changes.
    m_device.reset();
    // Ends the run of failures, so that the second device meets a working server.
    m_server.failNextRequests(0, 0);

    Device& second = open(kept);
    // Checked before start(): the list comes back from the state alone, without a request.
    EXPECT_EQ(second.engine->pendingChanges(), kept.pendingChanges);
    EXPECT_EQ(second.engine->state(), kept);
    second.engine->start();
    EXPECT_TRUE(second.engine->pendingChanges().empty());
    // Only saves need a record from the delegate. The deletion of B goes by its name, and the
    // server not holding B does not keep it pending.
    EXPECT_EQ(second.asked, (QStringList{"A", "C"}));
    EXPECT_EQ(m_server.records().size(), 2u);
    EXPECT_TRUE(m_server.records().contains("A"));
    EXPECT_TRUE(m_server.records().contains("C"));
    expectStateTold(second);
}

TEST_F(FocusSyncEngineTest, AnEqualChangeKeepsItsPlaceAndARemovedOneComesBackLast) {
    Device& device = open();
    const auto a = FocusPendingChange::saveRecord("A");
    const auto b = FocusPendingChange::saveRecord("B");
    // Kind and name together make a change, so saving A and deleting A are two entries.
    const auto c = FocusPendingChange::deleteRecord("A");
    device.engine->add({a, b});
    // With a, b pending, this adds only c: b is there already, c is new and goes last, a is there,
    // and the second c equals the one just added. The list becomes a, b, c.
    device.engine->add({b, c, a, c});
    EXPECT_EQ(device.engine->pendingChanges(), (std::vector{a, b, c}));
    // Adding only equal changes must not tell a new state either, which would make the owner store
    // it for nothing.
    const std::size_t updates = device.eventsOf<FocusSyncEvent::StateUpdate>().size();
    device.engine->add({a, b});
    EXPECT_EQ(device.eventsOf<FocusSyncEvent::StateUpdate>().size(), updates) << "nothing changed";

    // Removing a leaves b, c and frees its place, so adding it again puts it behind them: b, c, a.
    // Removing a change that was not pending leaves the list alone.
    device.engine->remove(a);
    device.engine->remove(FocusPendingChange::saveRecord("never added"));
    device.engine->add({a});
    EXPECT_EQ(device.engine->pendingChanges(), (std::vector{b, c, a}));
    expectStateTold(device);
}

TEST_F(FocusSyncEngineTest, ADeclinedSaveIsDroppedAndTheRestOfItsBatchIsSent) {
    Device& device = started();
    device.declined = {"GONE"};
    // Building records, the delegate removes another change of the batch,
    // and the very save it builds.
    device.onAsk = [&](const QString& name) {
        // Both removals happen while the batch is being built, after the engine has chosen its
        // changes. It therefore has to look at the list again before the request leaves.
        if (name == "A") device.engine->remove(FocusPendingChange::deleteRecord("OLD"));
        if (name == "B") device.engine->remove(FocusPendingChange::saveRecord("B"));
    };
    device.engine->add(saves({"A", "GONE", "B"}));
    device.engine->add({FocusPendingChange::deleteRecord("OLD")});
    // Puts OLD on the server, since only a record that exists can show that its deletion was not
    // sent.
    m_server.apply({CloudRecord(FocusCloud::kSessionType, "OLD", FocusCloud::kZoneName)}, {});
    test::run(device.engine->sendChanges());
    // Three records are asked for but one save is sent: GONE is declined, and B is removed while
    // it is built.
    EXPECT_EQ(device.asked, (QStringList{"A", "GONE", "B"}));
    EXPECT_TRUE(device.engine->pendingChanges().empty());
    EXPECT_FALSE(m_server.records().contains("GONE"));
    EXPECT_TRUE(m_server.records().contains("OLD")) << "a removed deletion is not sent";
    EXPECT_FALSE(m_server.records().contains("B")) << "a save removed while built is not sent";
    ASSERT_EQ(device.eventsOf<FocusSyncEvent::SentRecordZoneChanges>().size(), 1u);
    EXPECT_EQ(device.eventsOf<FocusSyncEvent::SentRecordZoneChanges>()[0].saved.size(), 1);

    // A batch of only declined saves makes no request.
    device.declined = {"X", "Y"};
    device.engine->add(saves({"X", "Y"}));
    // The count before is compared with the count after, because the first part of the test has
    // already made a request.
    const int sends = m_server.sends();
    test::run(device.engine->sendChanges());
    EXPECT_EQ(m_server.sends(), sends);
    EXPECT_TRUE(device.engine->pendingChanges().empty());
    expectStateTold(device);
}

TEST_F(FocusSyncEngineTest, AddsAreSentInOneRequestTwoSecondsAfterTheLastOfThem) {
    Device& device = started();
    // The adds fall at 0, 1, 2, 3 and 4 seconds and the loop ends at 5. Each add starts the two
    // seconds anew, so the send is due at 6 seconds; counted from the first add it would have gone
    // at 2.
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        device.engine->add(saves({name}));
        m_clock->advance(1s);
    }
    EXPECT_EQ(m_server.sends(), 0);
    // Now at 5.999 seconds; the next millisecond reaches the due time exactly.
    m_clock->advance(999ms);
    EXPECT_EQ(m_server.sends(), 0);
    m_clock->advance(1ms);
    EXPECT_EQ(m_server.sends(), 1);
    EXPECT_EQ(m_server.records().size(), 5u);
    // Nothing is pending any more, so time alone must not bring another send.
    m_clock->advance(1h);
    EXPECT_EQ(m_server.sends(), 1);
}

TEST_F(FocusSyncEngineTest, SendChangesSendsAtOnceInBatchesOfTwoHundredInOrder) {
    Device& device = started();
    QStringList names;
    // Padded to three digits, S000 to S449, so that the names sort in the order they are added.
    for (int i = 0; i < 450; ++i) names.append(QStringLiteral("S%1").arg(i, 3, 10, QChar(u'0')));
    device.engine->add(saves(names));
    // The save of the same name stands earlier in the list and has to reach the server first, or
    // the record would survive its own deletion.
    device.engine->add({FocusPendingChange::deleteRecord("S449")});
    test::run(device.engine->sendChanges());
    // Three requests of saves; the deletion of a record saved in the third
    // would lose its order there, so it goes in a fourth.
    EXPECT_EQ(m_server.sends(), 4);
    // Each record is built once and in list order, also across the borders between batches.
    EXPECT_EQ(device.asked, names);
    std::vector<qsizetype> sizes;
    for (const auto& sent : device.eventsOf<FocusSyncEvent::SentRecordZoneChanges>())
        sizes.push_back(sent.saved.size() + sent.deleted.size());
    // 450 saves make 200, 200 and 50. The third batch has room for the deletion, but it holds the
    // save of S449, so the deletion follows as a request of 1.
    EXPECT_EQ(sizes, (std::vector<qsizetype>{200, 200, 50, 1}));
    EXPECT_FALSE(m_server.records().contains("S449"));
    EXPECT_EQ(m_server.records().size(), 449u);
    EXPECT_TRUE(device.engine->pendingChanges().empty());
}

TEST_F(FocusSyncEngineTest, TheZoneIsSavedBeforeTheRecordsAndAFailedZoneSaveHoldsThemBack) {
    Device& device = open();
    // The record is added ahead of its zone on purpose: the engine has to bring the zone forward
    // itself and cannot rely on the order of the list.
    device.engine->add({FocusPendingChange::saveRecord("A"), FocusPendingChange::saveZone()});
    // The start's fetch fails, then its send's zone save.
    m_server.failNextRequests(2, FocusCloudCode::zoneBusy);
    device.engine->start();
    // A refused zone save counts as a request too, while sends() counts only requests that carry
    // records.
    EXPECT_EQ(m_server.zoneSaves(), 1);
    EXPECT_EQ(m_server.sends(), 0) << "no record goes before its zone";
    // The record is not even built while its zone is waiting, so no content goes stale during the
    // back-off.
    EXPECT_TRUE(device.asked.isEmpty());
    EXPECT_EQ(device.engine->currentBackOff(), FocusSyncEngine::kFirstBackOff);

    // One retry saves the zone and then the record, without a further wait between them.
    m_clock->advance(FocusSyncEngine::kFirstBackOff);
    EXPECT_TRUE(m_server.zoneExists());
    EXPECT_TRUE(m_server.records().contains("A"));
    EXPECT_TRUE(device.engine->pendingChanges().empty());
    EXPECT_EQ(device.engine->currentBackOff(), Clock::Duration::zero());
    expectStateTold(device);
}

TEST_F(FocusSyncEngineTest, TransientFailuresBackOffDoublingToFifteenMinutesAndASuccessResetsIt) {
    Device& device = started();
    // Each case arms one failure per call of fail(), so the loop below decides retry by retry
    // whether the next attempt fails.
    struct Case {
        const char* what;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"one record refused with quotaExceeded",
         [&] { m_server.failNextSave("A", FocusCloudCode::quotaExceeded); }},
        {"the whole request refused as rate limited",
         [&] { m_server.failNextRequests(1, FocusCloudCode::requestRateLimited); }},
    };
    // The wait doubles from 30 to 480 seconds. Doubling once more would give 960, above the limit
    // of 15 minutes, so it stays at 900 from there on.
    const std::chrono::seconds expected[] = {30s, 60s, 120s, 240s, 480s, 900s, 900s};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fail();
        device.engine->add(saves({"A"}));
        test::run(device.engine->sendChanges());
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            // An assertion, because a wrong back-off would put every later advance of this case at
            // the wrong time.
            ASSERT_EQ(device.engine->currentBackOff(), expected[i]) << i;
            EXPECT_EQ(device.engine->pendingChanges(), saves({"A"}))
                << "a transient failure keeps the change";
            const int sends = m_server.sends();
            // Stops one second short of the retry to show that it does not come early. The last
            // second then brings exactly one send.
            m_clock->advance(expected[i] - 1s);
            EXPECT_EQ(m_server.sends(), sends) << i;
            // Armed just before the retry, so no fetch on the way takes it.
            if (i + 1 < std::size(expected)) c.fail();
            m_clock->advance(1s);
            EXPECT_EQ(m_server.sends(), sends + 1) << i;
        }
        // The second case uses the same device, so the first has to end with an empty list and no
        // back-off.
        EXPECT_TRUE(device.engine->pendingChanges().empty());
        EXPECT_EQ(device.engine->currentBackOff(), Clock::Duration::zero());
        EXPECT_TRUE(m_server.records().contains("A"));
        expectStateTold(device);

        // After the success the next failure starts over.
        c.fail();
        device.engine->add(saves({"A"}));
        test::run(device.engine->sendChanges());
        EXPECT_EQ(device.engine->currentBackOff(), FocusSyncEngine::kFirstBackOff);
        m_clock->advance(FocusSyncEngine::kFirstBackOff);
        EXPECT_TRUE(device.engine->pendingChanges().empty());
    }
}

TEST_F(FocusSyncEngineTest, AddsWaitForADueRetryAndSendChangesGoesAtOnce) {
    Device& device = started();
    m_server.failNextSave("A", FocusCloudCode::quotaExceeded);
    device.engine->add(saves({"A"}));
    test::run(device.engine->sendChanges());
    // On its own, B would go after the send delay of two seconds. With A's retry due in 30
    // seconds, B waits for it and both go in one request, the second of this test.
    device.engine->add(saves({"B"}));
    m_clock->advance(FocusSyncEngine::kFirstBackOff - 1s);
    EXPECT_EQ(m_server.sends(), 1) << "the send delay does not cut the back-off short";
    m_clock->advance(1s);
    EXPECT_EQ(m_server.sends(), 2);
    EXPECT_TRUE(device.engine->pendingChanges().empty());

    m_server.failNextSave("C", FocusCloudCode::networkFailure);
    device.engine->add(saves({"C"}));
    test::run(device.engine->sendChanges());
    EXPECT_EQ(device.engine->currentBackOff(), FocusSyncEngine::kFirstBackOff);
    // An explicit send does not wait for the back-off. This is the fourth request, and its success
    // also has to cancel the retry still due from the third.
    test::run(device.engine->sendChanges());
    EXPECT_EQ(m_server.sends(), 4);
    EXPECT_TRUE(m_server.records().contains("C"));
    EXPECT_EQ(device.engine->currentBackOff(), Clock::Duration::zero());
    m_clock->advance(1h);
    EXPECT_EQ(m_server.sends(), 4) << "the retry that was due is gone";

    // Nothing is due once the changes that failed are removed.
    m_server.failNextSave("D", FocusCloudCode::quotaExceeded);
    device.engine->add(saves({"D"}));
    test::run(device.engine->sendChanges());
    EXPECT_EQ(device.engine->currentBackOff(), FocusSyncEngine::kFirstBackOff);
    // D was the only reason for the back-off. With it removed, the wait goes back to zero and the
    // count stays at the five requests made so far.
    device.engine->remove(FocusPendingChange::saveRecord("D"));
    EXPECT_EQ(device.engine->currentBackOff(), Clock::Duration::zero());
    m_clock->advance(1h);
    EXPECT_EQ(m_server.sends(), 5);
}

TEST_F(FocusSyncEngineTest, OtherFailuresLeaveTheListAndReachTheDelegateOnceWithTheirCodes) {
    Device& device = started();
    // The server holds "CONFLICT" already, so its save is refused with the
    // server's copy.
    m_server.apply({CloudRecord(FocusCloud::kSessionType, "CONFLICT", FocusCloud::kZoneName)}, {});
    const std::map<QString, int> codes = {
        {"CONFLICT", FocusCloudCode::serverRecordChanged},
        {"GONE", FocusCloudCode::unknownItem},
        {"NO-ZONE", FocusCloudCode::zoneNotFound},
        {"DENIED", 10},
    };
    // CONFLICT needs no armed failure: the server holds the record, and the device has no tag for
    // it, so its save looks like that of a new record.
    for (const auto& [name, code] : codes)
        if (name != "CONFLICT") m_server.failNextSave(name, code);
    device.engine->add(saves({"CONFLICT", "GONE", "NO-ZONE", "DENIED"}));
    test::run(device.engine->sendChanges());
    EXPECT_TRUE(device.engine->pendingChanges().empty());
    EXPECT_EQ(device.engine->currentBackOff(), Clock::Duration::zero());
    // Long enough for any back-off to run out, so a retry set by mistake would show in the count
    // of sends below.
    m_clock->advance(1h);

    const auto sent = device.eventsOf<FocusSyncEvent::SentRecordZoneChanges>();
    // One request gives one event that carries all four failures, so none of them is told twice.
    ASSERT_EQ(sent.size(), 1u);
    std::map<QString, int> told;
    for (const FocusCloudBackend::Failure& failure : sent[0].failedSaves) {
        told[failure.recordName] = failure.code;
        // Only a conflict comes with the server's record, which the delegate needs to save over
        // it.
        EXPECT_EQ(failure.serverRecord.has_value(), failure.code == FocusCloudCode::serverRecordChanged);
    }
    EXPECT_EQ(told, codes);
    EXPECT_EQ(m_server.sends(), 1);
    expectStateTold(device);
}

TEST_F(FocusSyncEngineTest, TheDelegateDecidesWhatIsSentAgainAfterAFailure) {
    Device& device = started();
    m_server.failNextSave("A", FocusCloudCode::zoneNotFound);
    // Plays the sync's answer to a lost zone: make the zone again, then save the record again.
    // Changes added from inside the event must survive, although the engine is just then taking
    // the refused save off its list.
    device.reaction = [&](const FocusSyncEvent::Event& event) {
        if (const auto* sent = std::get_if<FocusSyncEvent::SentRecordZoneChanges>(&event))
            for (const auto& failure : sent->failedSaves)
                if (failure.code == FocusCloudCode::zoneNotFound)
                    device.engine->add({FocusPendingChange::saveZone(), FocusPendingChange::saveRecord("A")});
    };
    device.engine->add(saves({"A"}));
    test::run(device.engine->sendChanges());
    // Added again inside the event: the new zone save goes at once, the
    // record, already tried by this send, after the send delay.
    EXPECT_EQ(m_server.zoneSaves(), 1);
    // A is not tried twice by one sendChanges(), so a refusal that repeats cannot turn into a loop
    // without pause.
    EXPECT_EQ(device.engine->pendingChanges(), saves({"A"}));
    EXPECT_EQ(m_server.sends(), 1);
    m_clock->advance(FocusSyncEngine::kSendDelay);
    EXPECT_EQ(m_server.sends(), 2);
    EXPECT_TRUE(m_server.records().contains("A"));
    EXPECT_TRUE(device.engine->pendingChanges().empty());
}

TEST_F(FocusSyncEngineTest, AWholeRequestRefusedForGoodIsToldAsEveryChangeFailing) {
    Device& device = started();
    device.engine->add({FocusPendingChange::saveRecord("A"), FocusPendingChange::deleteRecord("B")});
    // The code belongs to the request as a whole. The engine has to spread it over the save and
    // the deletion, each in its own list of failures, so that the delegate can answer them one by
    // one.
    m_server.failNextRequests(1, 10);
    test::run(device.engine->sendChanges());
    // Unlike a request refused as rate limited, this one is not tried again, so both changes leave
    // the list.
    EXPECT_TRUE(device.engine->pendingChanges().empty());
    const auto sent = device.eventsOf<FocusSyncEvent::SentRecordZoneChanges>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].saved.isEmpty());
    EXPECT_TRUE(sent[0].deleted.isEmpty());
    ASSERT_EQ(sent[0].failedSaves.size(), 1);
    EXPECT_EQ(sent[0].failedSaves[0].recordName, "A");
    EXPECT_EQ(sent[0].failedSaves[0].code, 10);
    ASSERT_EQ(sent[0].failedDeletes.size(), 1);
    EXPECT_EQ(sent[0].failedDeletes[0].recordName, "B");
    EXPECT_EQ(sent[0].failedDeletes[0].code, 10);
}

TEST_F(FocusSyncEngineTest, WithoutAnAccountNothingIsSentOrFetchedAndTheListIsKept) {
    NoAccountBackend none;
    Device device(m_server, m_clock, &m_center);  // its delegate side only; its own engine stays idle
    // Declared after the device and so destroyed before it, which keeps the delegate valid for as
    // long as the engine lives.
    FocusSyncEngine engine({m_clock, &none, &m_center, &device, std::nullopt});
    engine.add({FocusPendingChange::saveZone(), FocusPendingChange::saveRecord("A")});
    engine.start();
    test::run(engine.sendChanges());
    test::run(engine.fetchChanges());
    // The wake and the hour of clock time cover the triggers that come from outside, beside the
    // direct calls above.
    m_center.post(QString::fromLatin1(WallClockTimer::kSystemDidWake));
    m_clock->advance(1h);
    EXPECT_EQ(engine.pendingChanges(),
              (std::vector{FocusPendingChange::saveZone(), FocusPendingChange::saveRecord("A")}));
    EXPECT_TRUE(device.asked.isEmpty());
    EXPECT_TRUE(device.eventsOf<FocusSyncEvent::SentRecordZoneChanges>().empty());
    EXPECT_TRUE(device.eventsOf<FocusSyncEvent::FetchedRecordZoneChanges>().empty());
    EXPECT_TRUE(device.accountChanges().empty()) << "never signed in";
    // Having no account is not a failure, so no retry is set up.
    EXPECT_EQ(engine.currentBackOff(), Clock::Duration::zero());
}

TEST_F(FocusSyncEngineTest, SignedOutOnlyTheAccountIsAskedAndSigningInSendsWhatWaited) {
    m_server.makeZone();
    m_server.signOut();
    Device& device = open();
    device.engine->add(saves({"A"}));
    device.engine->start();
    test::run(device.engine->sendChanges());
    test::run(device.engine->fetchChanges());
    // Signed out, the backend's change is not followed by a fetch; the same goes for the interval
    // within the hour below.
    Q_EMIT m_server.changed();
    m_clock->advance(1h);
    EXPECT_EQ(m_server.requests(), 1) << "the account question alone";
    EXPECT_EQ(device.engine->pendingChanges(), saves({"A"}));

    // Signing in sets off the fetch and the send by itself, without a call to the engine and
    // without the send delay. It is told as signIn, since no account was known before.
    m_server.switchAccount(m_server.accountID());  // signs in again
    EXPECT_EQ(device.accountChanges(), std::vector{AccountType::signIn});
    EXPECT_EQ(m_server.fetches(), 1);
    EXPECT_EQ(m_server.sends(), 1);
    EXPECT_TRUE(device.engine->pendingChanges().empty());
}

TEST_F(FocusSyncEngineTest, AChangeAddedAgainWhileItsSendIsInFlightStaysPending) {
    Device& device = started();
    // One copy of the list for each answer, taken inside the event, because the list has changed
    // again by the time the sends are over.
    std::vector<std::vector<FocusPendingChange>> pendingAtAnswers;
    device.reaction = [&](const FocusSyncEvent::Event& event) {
        if (std::holds_alternative<FocusSyncEvent::SentRecordZoneChanges>(event))
            pendingAtAnswers.push_back(device.engine->pendingChanges());
    };
    device.engine->add(saves({"A", "B", "C"}));
    m_server.hold();
    // A QCoro task runs at once up to its first suspension, so the request with A, B and C is on
    // its way when this line returns.
    QCoro::Task<void> sending = device.engine->sendChanges();
    ASSERT_FALSE(sending.isReady());
    // The list goes from A, B, C to A, B, C, D, then A, C, D without B, then A, D without C, and
    // ends as A, D, C. Adding A again leaves its place alone but marks it to be sent once more.
    device.engine->add(saves({"A", "D"}));
    device.engine->remove(FocusPendingChange::saveRecord("B"));
    device.engine->remove(FocusPendingChange::saveRecord("C"));
    device.engine->add(saves({"C"}));
    // A second send joins: it builds no request while one is in flight.
    QCoro::Task<void> joining = device.engine->sendChanges();
    EXPECT_EQ(device.asked, (QStringList{"A", "B", "C"}));
    EXPECT_FALSE(joining.isReady());
    m_server.release();
    // The first send goes on with D but leaves out A and C, which it has already tried. The joined
    // send takes those two, which gives the order of names checked below.
    test::run(std::move(sending));
    test::run(std::move(joining));

    // A and C went through but were added again meanwhile, so they stay;
    // B, removed, does not come back. D goes next; the joined send then
    // sends what stayed.
    ASSERT_GE(pendingAtAnswers.size(), 1u);
    EXPECT_EQ(pendingAtAnswers[0], saves({"A", "D", "C"}));
    EXPECT_EQ(device.asked, (QStringList{"A", "B", "C", "D", "A", "C"}));
    EXPECT_TRUE(device.engine->pendingChanges().empty());
    // B is on the server as well: its request had left before the change was removed, and a
    // removal does not undo it.
    for (const char* name : {"A", "B", "C", "D"}) EXPECT_TRUE(m_server.records().contains(name));
    expectStateTold(device);
}

TEST_F(FocusSyncEngineTest, AChangeAddedAgainDuringItsSendIsSentAfterTheSendDelay) {
    Device& device = started();
    device.engine->add(saves({"A"}));
    m_server.hold();
    QCoro::Task<void> sending = device.engine->sendChanges();
    // The content may have changed after the record was built, so the answer to the request in
    // flight must not clear this newer change.
    device.engine->add(saves({"A"}));
    m_server.release();
    test::run(std::move(sending));
    EXPECT_EQ(device.engine->pendingChanges(), saves({"A"}));
    EXPECT_EQ(m_server.sends(), 1);
    // The first send does not pick A up again, so the change added meanwhile needs the send delay
    // of its own.
    m_clock->advance(FocusSyncEngine::kSendDelay);
    EXPECT_EQ(m_server.sends(), 2);
    EXPECT_TRUE(device.engine->pendingChanges().empty());
}

TEST_F(FocusSyncEngineTest, EachFetchTriggerCausesOneFetch) {
    struct Case {
        const char* what;
        std::function<void(Device&)> trigger;
        // Counts all requests, the account question included. That is why the account change has
        // 2: the question and then the fetch.
        int requests;
    };
    const Case cases[] = {
        {"the backend's change", [&](Device&) { Q_EMIT m_server.changed(); }, 1},
        {"the machine's wake",
         [&](Device&) { m_center.post(QString::fromLatin1(WallClockTimer::kSystemDidWake)); }, 1},
        {"the interval", [&](Device&) { m_clock->advance(FocusSyncEngine::kFetchInterval); }, 1},
        {"the backend's account change (the account first)",
         [&](Device&) { Q_EMIT m_server.accountChanged(); }, 2},
        {"fetchChanges", [&](Device& device) { test::run(device.engine->fetchChanges()); }, 1},
    };
    Device& device = open();
    EXPECT_EQ(m_server.fetches(), 0);
    device.engine->start();
    EXPECT_EQ(m_server.fetches(), 1) << "start";
    EXPECT_EQ(m_server.requests(), 2) << "the account, then the fetch";
    // A second start must neither fetch again nor connect the triggers twice, which would make
    // each of them count double below.
    device.engine->start();
    EXPECT_EQ(m_server.fetches(), 1) << "a second start";

    for (const Case& c : cases) {
        // The counts are read after this advance, so a fetch that the interval brings on the way
        // is not taken for the trigger's.
        m_clock->advance(FocusSyncEngine::kFetchInterval / 2);
        const int before = m_server.fetches();
        const int requests = m_server.requests();
        c.trigger(device);
        EXPECT_EQ(m_server.fetches(), before + 1) << c.what;
        EXPECT_EQ(m_server.requests(), requests + c.requests) << c.what;
        m_clock->advance(FocusSyncEngine::kFetchInterval / 2 - 1s);
    }
}

TEST_F(FocusSyncEngineTest, AWakePostedFromAnotherThreadFetchesOnTheEnginesThread) {
    started();
    const int before = m_server.fetches();
    // The thread is joined before the count is read, so the post is complete at that point. The
    // fetch still has to come later, on the thread that owns the engine.
    std::thread([this] { m_center.post(QString::fromLatin1(WallClockTimer::kSystemDidWake)); }).join();
    EXPECT_EQ(m_server.fetches(), before) << "not on the posting thread";
    ASSERT_TRUE(test::spinUntil([&] { return m_server.fetches() == before + 1; }));
}

TEST_F(FocusSyncEngineTest, TriggersDuringAFetchCollapseIntoOneMoreFetch) {
    Device& device = started();
    const int before = m_server.fetches();
    m_server.hold();
    QCoro::Task<void> first = device.engine->fetchChanges();
    // Three triggers arrive while the first fetch is held: this change, the wake and the second
    // call. One further fetch covers them all, because it begins after the last of them; hence 2
    // and not 4.
    Q_EMIT m_server.changed();
    m_center.post(QString::fromLatin1(WallClockTimer::kSystemDidWake));
    QCoro::Task<void> last = device.engine->fetchChanges();
    m_server.release();
    test::run(std::move(first));
    test::run(std::move(last));
    EXPECT_EQ(m_server.fetches(), before + 2);
}

TEST_F(FocusSyncEngineTest, FetchedChangesReachTheDelegateAndTheTokenIsKeptAfterThem) {
    m_server.makeZone();
    Device& reader = open();
    reader.engine->start();
    // A second device on the same server and clock. The null center leaves it without wake
    // notifications.
    Device writer(m_server, m_clock, nullptr);
    writer.engine->add(saves({"A", "B"}));
    // The reader hears the backend's change after the writer's send.
    writer.engine->start();
    test::run(writer.engine->sendChanges());

    const auto fetched = reader.eventsOf<FocusSyncEvent::FetchedRecordZoneChanges>();
    ASSERT_EQ(fetched.size(), 1u);
    QStringList names;
    for (const CloudRecord& record : fetched[0].modified) names.append(record.recordName());
    EXPECT_EQ(names, (QStringList{"A", "B"}));
    // The value set in recordToSave() has made the way through the server to the other device.
    EXPECT_EQ(fetched[0].modified[0].integer(QStringLiteral("focusSeconds")), 1500);
    ASSERT_TRUE(reader.engine->state().changeToken.has_value());
    expectStateTold(reader);
    // The state that holds the new token is told after the changes.
    EXPECT_TRUE(std::holds_alternative<FocusSyncEvent::StateUpdate>(reader.events.back()));

    writer.engine->add({FocusPendingChange::deleteRecord("A")});
    test::run(writer.engine->sendChanges());
    const auto later = reader.eventsOf<FocusSyncEvent::FetchedRecordZoneChanges>();
    ASSERT_EQ(later.size(), 2u);
    EXPECT_TRUE(later[1].modified.isEmpty()) << "only what changed since the token";
    EXPECT_EQ(later[1].deleted, QStringList{"A"});

    // A fetch that finds nothing tells nothing.
    const std::size_t events = reader.events.size();
    // Not even a state is told, so fetches that find nothing cause no writing.
    test::run(reader.engine->fetchChanges());
    EXPECT_EQ(reader.events.size(), events);
}

TEST_F(FocusSyncEngineTest, ZoneDeletionsAreToldWithTheirReasonBeforeTheRecordChanges) {
    for (const QString& reason : {QStringLiteral("encryptedDataReset"), QStringLiteral("userDeletedZone")}) {
        SCOPED_TRACE(reason.toStdString());
        Device& device = started();
        // Drops what start() told, so that the events checked below count from index 0.
        device.events.clear();
        // A record, the zone's deletion and a record of the zone made again
        // reach one fetch together; the deletion covers the first record.
        m_server.hold();
        m_server.apply({CloudRecord(FocusCloud::kSessionType, "A", FocusCloud::kZoneName)}, {});
        m_server.deleteZone(reason);
        m_server.makeZone();
        m_server.apply({CloudRecord(FocusCloud::kSessionType, "B", FocusCloud::kZoneName)}, {});
        m_server.release();
        // No task of the engine is at hand to wait for, so the test spins until the events of the
        // released fetch have come.
        ASSERT_TRUE(test::spinUntil([&] { return device.events.size() >= 3; }));

        ASSERT_EQ(device.events.size(), 3u);
        // The deletion is told first. Told after the records, it would make the delegate throw
        // away B, which belongs to the new zone.
        const auto* deletions = std::get_if<FocusSyncEvent::FetchedDatabaseChanges>(&device.events[0]);
        ASSERT_NE(deletions, nullptr);
        ASSERT_EQ(deletions->deletions.size(), 1);
        EXPECT_EQ(deletions->deletions[0].zoneName, FocusCloud::kZoneName);
        EXPECT_EQ(deletions->deletions[0].reason, reason);
        const auto* records = std::get_if<FocusSyncEvent::FetchedRecordZoneChanges>(&device.events[1]);
        ASSERT_NE(records, nullptr);
        // A shows up neither as modified nor as deleted, as it went with the old zone.
        ASSERT_EQ(records->modified.size(), 1);
        EXPECT_EQ(records->modified[0].recordName(), QStringLiteral("B"));
        EXPECT_TRUE(records->deleted.isEmpty());
        EXPECT_TRUE(std::holds_alternative<FocusSyncEvent::StateUpdate>(device.events[2]));
        expectStateTold(device);
        // The next reason starts with a new engine that holds no state from this one.
        m_device.reset();
    }
}

TEST_F(FocusSyncEngineTest, AccountChangesAreToldAsSignInSignOutAndSwitchThenTheState) {
    Device& device = started();
    // The token belongs to the account it was fetched from.
    std::vector<bool> tokenAtChange;
    // Set after started(), so the first signIn is not recorded. The sign-out, the sign-in and the
    // switch make the three entries checked at the end.
    device.reaction = [&](const FocusSyncEvent::Event& event) {
        if (std::holds_alternative<FocusSyncEvent::AccountChange>(event))
            tokenAtChange.push_back(device.engine->state().changeToken.has_value());
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<AccountType> told;
    };
    // The steps build on each other. ACCOUNT-1 after a sign-out is told as signIn, since no
    // account is known then, while ACCOUNT-2 replaces a known one and is told as switchAccounts.
    const Step steps[] = {
        {"start", [] {}, {AccountType::signIn}},
        {"the same account again", [&] { Q_EMIT m_server.accountChanged(); }, {}},
        {"sign-out", [&] { m_server.signOut(); }, {AccountType::signOut}},
        {"sign-out told twice", [&] { m_server.signOut(); }, {}},
        {"sign-in", [&] { m_server.switchAccount("ACCOUNT-1"); }, {AccountType::signIn}},
        {"another account", [&] { m_server.switchAccount("ACCOUNT-2"); }, {AccountType::switchAccounts}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(device.accountChanges(), step.told);
        if (!step.told.empty()) {
            expectStateTold(device);
            // The state has to follow right behind the account change, so that the stored state
            // names the account the delegate has just been told about.
            const auto at = std::find_if(device.events.begin(), device.events.end(), [](const auto& event) {
                return std::holds_alternative<FocusSyncEvent::AccountChange>(event);
            });
            ASSERT_NE(at + 1, device.events.end());
            EXPECT_TRUE(std::holds_alternative<FocusSyncEvent::StateUpdate>(*(at + 1)));
        }
        device.events.clear();
    }
    // The old token is already gone when the delegate hears of the change, so no fetch made in
    // answer can use it with the wrong account.
    EXPECT_EQ(tokenAtChange, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(device.engine->state().account, FocusSyncEngineState::accountFingerprint("ACCOUNT-2"));
    // The state keeps only a fingerprint of the account, enough to notice a switch without writing
    // the ID itself to the file.
    EXPECT_FALSE(json::encode(device.engine->state().toJson()).contains("ACCOUNT"));
}

TEST_F(FocusSyncEngineTest, AnAccountSwitchWhileClosedIsToldAtTheNextStart) {
    struct Case {
        const char* what;
        QString accountAtRestart;
        std::vector<AccountType> told;
    };
    const Case cases[] = {
        {"same account", "ACCOUNT-A", {}},
        {"another account", "ACCOUNT-B", {AccountType::switchAccounts}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_server.switchAccount("ACCOUNT-A");
        Device& first = started();
        EXPECT_EQ(first.accountChanges(), std::vector{AccountType::signIn});
        const FocusSyncEngineState kept = *first.lastState();
        // The engine must be gone before the account changes, or it would hear of the switch while
        // running and the restart would have nothing to find out.
        m_device.reset();

        m_server.switchAccount(c.accountAtRestart);
        // A switch leaves the account empty, so the zone has to be made again.
        m_server.makeZone();
        // The kept state carries the fingerprint of the first account. start() compares it with
        // the present one: equal tells nothing, different tells switchAccounts.
        Device& second = open(kept);
        second.engine->start();
        EXPECT_EQ(second.accountChanges(), c.told);
        EXPECT_EQ(second.engine->state().account,
                  FocusSyncEngineState::accountFingerprint(c.accountAtRestart));
        m_device.reset();
    }
}

TEST_F(FocusSyncEngineTest, TheLogCarriesCountsAndCodesButNoNamesOrIds) {
    const bool showed = log::showsPrivateValues();
    // With private values shown, a name that the log would otherwise mask appears in the captured
    // text, so the check below finds any that are logged at all.
    log::setShowsPrivateValuesForTesting(true);
    test::LogCapture log;
    m_server.switchAccount("SECRET-ACCOUNT");
    Device& device = started();
    // One refusal for good and one that is tried again, so both paths write to the log. With the
    // third save going through, the line reads 1 saved and 2 failed.
    m_server.failNextSave("SECRET-NAME-1", 10);
    m_server.failNextSave("SECRET-NAME-2", FocusCloudCode::quotaExceeded);
    device.engine->add(saves({"SECRET-NAME-1", "SECRET-NAME-2", "SECRET-NAME-3"}));
    test::run(device.engine->sendChanges());
    m_server.failNextRequests(1, FocusCloudCode::networkFailure);
    test::run(device.engine->fetchChanges());
    m_server.switchAccount("SECRET-OTHER");
    // Put back before the checks, so that the setting does not leak into other tests.
    log::setShowsPrivateValuesForTesting(showed);
    EXPECT_TRUE(log.text().contains(u"sent 1 saves, 0 deletes, 2 failed")) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(u"fetch failed: 4")) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(u"SECRET")) << log.text().toStdString();
}

TEST_F(FocusSyncEngineTest, AnEngineGoneWhileARequestIsHeldLeavesItsCallersAndTheDelegateAlone) {
    Device& device = started();
    device.engine->add(saves({"A"}));
    m_server.hold();
    QCoro::Task<void> sending = device.engine->sendChanges();
    // The request is still held, so its answer cannot end the wait. Destroying the engine has to
    // release the caller by itself.
    device.engine.reset();
    test::run(std::move(sending));  // returns once the engine is gone
    const std::size_t events = device.events.size();
    // The held save still reaches the server, but its answer finds no engine. The hour afterwards
    // shows that no timer of the engine is left either.
    m_server.release();
    ASSERT_TRUE(test::spinUntil([&] { return m_server.records().contains("A"); }));
    m_clock->advance(1h);
    EXPECT_EQ(device.events.size(), events);
}

// Seeded scripts of what a device's sync and its backend do to one engine:
// additions and removals of saves and deletions, declined records, sends,
// refusals of every class (of one record or a whole request), held answers
// with changes made meanwhile, sign-outs and sign-ins, wakes, restarts from
// the last told state, and time passing. The delegate answers refusals as
// the sync does (a conflict or a missing record is saved again, a missing
// zone is made first). After every step: no change is pending twice, the
// last told state is the engine's, the back-off is one of its steps, no
// pending change left the list without being told, removed or declined, and
// no request went out while signed out. At the end, with the faults over,
// everything is sent and the backend holds what the events said it does.
//
// A run tries a fixed sample of kScriptSeeds; ORVU_SOAK=1 runs all of them,
// or as many as ORVU_SOAK_SHARD_SECONDS allows (at least one).
// ORVU_FOCUS_ENGINE_SEED=<seed> runs one alone.
constexpr int kScriptSeeds = 20'000;
// With 20'000 seeds, a normal run covers one script in a hundred.
constexpr int kSampledScripts = 200;
constexpr const char* kScriptSeedVariable = "ORVU_FOCUS_ENGINE_SEED";

// Keeps a model beside the engine, filled from the callbacks. react() and onAsk note why a change
// may have left the list, and check() compares those notes with the list before and after each
// step. Over the whole run, m_onServer gathers what the events say the server holds, for finish()
// to compare.
class EngineScript {
public:
    explicit EngineScript(unsigned seed) : m_random(seed) {}

    void run() {
        m_server.makeZone();
        m_device.reaction = [this](const FocusSyncEvent::Event& event) { react(event); };
        m_device.onAsk = [this](const QString& name) {
            m_declinedAsked.insert(name);
            if (m_removeWhileBuilding && pick(4) == 0) removeSome();
        };
        m_device.engine->start();
        // Gives the first check something to compare with, whatever start() told.
        m_told = m_device.engine->state();
        for (int step = 0; step < 60 && !::testing::Test::HasFailure(); ++step) {
            SCOPED_TRACE(step);
            // The loop variable hides the method of the same name, so this-> is needed.
            this->step();
        }
        finish();
    }

private:
    // Every choice comes from here, so a seed replays its script as long as the order of the calls
    // stays the same. One more pick() anywhere changes what each seed does from that point on.
    // Gives 0 to count - 1, so count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    // Just eight names, R0 to R7, so that saves, deletions and failures often meet on the same
    // record. finish() goes through the same eight.
    QString someName() { return QStringLiteral("R%1").arg(pick(8)); }

    FocusPendingChange someChange() {
        // One in six is the zone, two are deletions and three are saves.
        switch (pick(6)) {
            case 0:
                return FocusPendingChange::saveZone();
            case 1:
            case 2:
                return FocusPendingChange::deleteRecord(someName());
            default:
                return FocusPendingChange::saveRecord(someName());
        }
    }

    int someCode() {
        // The first two codes keep a save pending for a retry; the others take it off the list and
        // reach react().
        const int codes[] = {FocusCloudCode::quotaExceeded,       FocusCloudCode::networkFailure,
                             FocusCloudCode::serverRecordChanged, FocusCloudCode::unknownItem,
                             FocusCloudCode::zoneNotFound,        10};
        return codes[pick(std::size(codes))];
    }

    void removeSome() {
        if (m_device.engine->pendingChanges().empty()) return;
        const auto& pending = m_device.engine->pendingChanges();
        // A copy, since remove() changes the list that the change is picked from.
        const FocusPendingChange change =
            pending[static_cast<std::size_t>(pick(static_cast<int>(pending.size())))];
        m_removed.push_back(change);
        m_device.engine->remove(change);
    }

    void react(const FocusSyncEvent::Event& event) {
        if (const auto* update = std::get_if<FocusSyncEvent::StateUpdate>(&event)) m_told = update->state;
        // Tags belong to the account that gave them. After a sign-out or a switch they would make
        // new records look like updates; a signIn follows a state without an account, where they
        // are already cleared.
        if (const auto* change = std::get_if<FocusSyncEvent::AccountChange>(&event);
            change && change->type != AccountType::signIn)
            m_device.tags.clear();
        const auto* sent = std::get_if<FocusSyncEvent::SentRecordZoneChanges>(&event);
        if (!sent) return;
        for (const CloudRecord& record : sent->saved) {
            m_toldAway.insert(keyOf(FocusPendingChange::saveRecord(record.recordName())));
            m_onServer[record.recordName()] = true;
        }
        for (const QString& name : sent->deleted) {
            m_toldAway.insert(keyOf(FocusPendingChange::deleteRecord(name)));
            m_onServer[name] = false;
        }
        // A deletion refused for good is not added again, and m_onServer stays as it is because
        // the record is still there. A transient failure is not noted, so check() complains if
        // such a change leaves the list.
        for (const FocusCloudBackend::Failure& failure : sent->failedDeletes)
            if (FocusCloudCode::classify(failure.code) != FocusCloudCode::Class::transient)
                m_toldAway.insert(keyOf(FocusPendingChange::deleteRecord(failure.recordName)));
        for (const FocusCloudBackend::Failure& failure : sent->failedSaves) {
            const auto save = FocusPendingChange::saveRecord(failure.recordName);
            switch (FocusCloudCode::classify(failure.code)) {
                case FocusCloudCode::Class::transient:
                    break;
                case FocusCloudCode::Class::conflict:
                    m_toldAway.insert(keyOf(save));
                    // Taking over the server's tag lets the next save update the server's copy.
                    // Without it the same conflict would come back.
                    if (failure.serverRecord)
                        m_device.tags[failure.recordName] = failure.serverRecord->backendData();
                    m_device.engine->add({save});
                    break;
                case FocusCloudCode::Class::missingZone:
                    m_toldAway.insert(keyOf(save));
                    // The record is gone together with its zone, so its old tag must not go with
                    // the new save. The zone is added too, for the engine to make first.
                    m_device.tags.erase(failure.recordName);
                    m_device.engine->add({FocusPendingChange::saveZone(), save});
                    break;
                case FocusCloudCode::Class::missingRecord:
                    m_toldAway.insert(keyOf(save));
                    m_device.tags.erase(failure.recordName);
                    m_device.engine->add({save});
                    break;
                case FocusCloudCode::Class::other:
                    m_toldAway.insert(keyOf(save));
                    break;
            }
        }
    }

    // Gives a key for the sets. The kind comes first, so saving R3 and deleting R3 have different
    // keys.
    static QString keyOf(const FocusPendingChange& change) {
        return QString::number(static_cast<int>(change.kind)) + u':' + change.recordName;
    }

    // The account comes back empty; the engine sends what waited at once.
    void signIn() {
        // Cleared before the switch: the engine sends inside that call, and react() already enters
        // the new saves. Clearing afterwards would wipe them out.
        m_onServer.clear();
        m_signedOut = false;
        m_server.switchAccount(m_server.accountID());
    }

    void step() {
        const std::vector<FocusPendingChange> before = m_device.engine->pendingChanges();
        const int zoneSaves = m_server.zoneSaves();
        // Adds up three counts and leaves out requests(), which includes the account question that
        // is allowed while signed out.
        const int requests = m_server.fetches() + m_server.sends() + m_server.zoneSaves();
        // These notes explain the changes of a single step. Left over from an earlier one, they
        // would excuse a change lost in this one.
        m_toldAway.clear();
        m_removed.clear();
        m_declinedAsked.clear();
        m_removeWhileBuilding = pick(3) == 0;
        m_device.declined.clear();
        if (pick(3) == 0) m_device.declined.insert(someName());

        switch (pick(14)) {
            case 0:
            case 1:
            case 2: {
                std::vector<FocusPendingChange> changes;
                // Counts down to 0 inclusive, so it adds one to four changes; pick(4) giving 2
                // makes three.
                for (int i = pick(4); i >= 0; --i) changes.push_back(someChange());
                m_device.engine->add(changes);
                break;
            }
            case 3:
                removeSome();
                break;
            case 4:
            case 5:
                test::run(m_device.engine->sendChanges());
                break;
            case 6:
                // Stays armed until that name is saved, which may be several steps later, and so
                // also hits retries and sends after a restart.
                m_server.failNextSave(someName(), someCode());
                break;
            case 7:
                m_server.failNextRequests(1 + pick(2),
                                          pick(2) == 0 ? FocusCloudCode::requestRateLimited : 10);
                break;
            case 8: {
                // Chosen around the engine's limits: below the send delay of 2 seconds, exactly on
                // it, past the first back-off of 30 seconds and past the longest of 15 minutes.
                const std::chrono::milliseconds steps[] = {500ms, 2s, 10s, 45s, 5min, 20min};
                m_clock->advance(steps[pick(std::size(steps))]);
                break;
            }
            case 9:
                if (!m_server.isHeld()) {
                    // Answers wait while more changes come, then arrive.
                    m_server.hold();
                    QCoro::Task<void> sending = m_device.engine->sendChanges();
                    std::vector<FocusPendingChange> changes;
                    for (int i = pick(3); i >= 0; --i) changes.push_back(someChange());
                    m_device.engine->add(changes);
                    if (pick(2) == 0) removeSome();
                    if (pick(2) == 0) Q_EMIT m_server.changed();
                    m_server.release();
                    test::run(std::move(sending));
                    // Also waits for a fetch that the change above may have set off, so that
                    // nothing is under way when check() runs.
                    test::run(m_device.engine->fetchChanges());
                }
                break;
            case 10:
                // Signing in happens on the next turn of this case but signing out only on one in
                // three, so the script does not spend most of its steps signed out.
                if (m_signedOut) {
                    signIn();
                } else if (pick(3) == 0) {
                    m_server.signOut();
                    m_signedOut = true;
                }
                break;
            case 11:
                m_center.post(QString::fromLatin1(WallClockTimer::kSystemDidWake));
                break;
            case 12:
                // The next launch starts from the state last told.
                m_device.reopen(FocusSyncEngineState::fromJson(json::parse(json::encode(m_told.toJson()))));
                EXPECT_EQ(m_device.engine->pendingChanges(), m_told.pendingChanges);
                m_device.engine->start();
                break;
            case 13:
                Q_EMIT m_server.changed();
                break;
        }
        check(before, zoneSaves, requests);
    }

    void check(const std::vector<FocusPendingChange>& before, int zoneSaves, int requests) {
        const std::vector<FocusPendingChange>& pending = m_device.engine->pendingChanges();
        // Serves twice: it finds entries that are pending twice, and below it tells which changes
        // of the step before are still there.
        QSet<QString> keys;
        for (const FocusPendingChange& change : pending) {
            EXPECT_FALSE(keys.contains(keyOf(change))) << "pending twice: " << keyOf(change).toStdString();
            keys.insert(keyOf(change));
        }
        EXPECT_EQ(m_told, m_device.engine->state()) << "the last told state is the engine's";

        const Clock::Duration backOff = m_device.engine->currentBackOff();
        bool stepOfBackOff = backOff == Clock::Duration::zero();
        // Goes through 30, 60, 120, 240 and 480 seconds and ends as 960 passes the limit. The
        // limit of 900 is no doubling of 30, so it is checked separately.
        for (Clock::Duration at = FocusSyncEngine::kFirstBackOff; at <= FocusSyncEngine::kMaxBackOff; at *= 2)
            stepOfBackOff = stepOfBackOff || backOff == at;
        stepOfBackOff = stepOfBackOff || backOff == FocusSyncEngine::kMaxBackOff;
        EXPECT_TRUE(stepOfBackOff) << std::chrono::duration_cast<std::chrono::seconds>(backOff).count();

        // A change that is gone needs one of four reasons. One that left and was added again
        // counts as still pending.
        for (const FocusPendingChange& change : before) {
            if (keys.contains(keyOf(change))) continue;
            const QString key = keyOf(change);
            const bool removed = std::find(m_removed.begin(), m_removed.end(), change) != m_removed.end();
            // Both conditions are needed: the name was on the declined list in this step, and the
            // engine really asked for it.
            const bool declined = change.kind == FocusPendingChange::Kind::saveRecord &&
                                  m_declinedAsked.contains(change.recordName) &&
                                  m_device.declined.contains(change.recordName);
            // react() notes nothing for a saved zone, so a rise in the server's count of zone
            // saves stands for it.
            const bool zoneMade =
                change.kind == FocusPendingChange::Kind::saveZone && m_server.zoneSaves() > zoneSaves;
            EXPECT_TRUE(removed || declined || zoneMade || m_toldAway.contains(key))
                << "a change left untold: " << key.toStdString();
        }
        // Holds for the step that signs out as well, as the count was taken at its beginning.
        if (m_signedOut) {
            EXPECT_EQ(m_server.fetches() + m_server.sends() + m_server.zoneSaves(), requests)
                << "a request while signed out";
        }
    }

    void finish() {
        if (::testing::Test::HasFailure()) return;
        if (m_server.isHeld()) m_server.release();
        if (m_signedOut) signIn();
        // From here on nothing is removed or declined, so the list can become empty only by
        // sending or by a refusal told to react().
        m_device.onAsk = nullptr;
        m_device.declined.clear();
        // Each round passes the longest back-off, so a waiting retry is due, and then sends what
        // react() has added. Failures still armed are used up on the way; the limit of 100 makes a
        // list that does not empty fail the test and not hang it.
        for (int round = 0; round < 100 && !m_device.engine->pendingChanges().empty(); ++round) {
            m_clock->advance(FocusSyncEngine::kMaxBackOff);
            test::run(m_device.engine->sendChanges());
        }
        EXPECT_TRUE(m_device.engine->pendingChanges().empty());
        EXPECT_EQ(m_device.engine->currentBackOff(), Clock::Duration::zero());
        for (int i = 0; i < 8; ++i) {
            const QString name = QStringLiteral("R%1").arg(i);
            const auto told = m_onServer.find(name);
            // A name with no entry was not saved since the last sign-in, and one marked false was
            // deleted; the server must hold neither.
            EXPECT_EQ(m_server.records().contains(name), told != m_onServer.end() && told->second)
                << name.toStdString();
        }
    }

    std::mt19937 m_random;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    test::FakeCloudServer m_server{FocusCloud::kZoneName};
    NotificationCenter m_center;
    // Declared after the server, the clock and the center, which its constructor needs and which
    // have to outlive its engine.
    Device m_device{m_server, m_clock, &m_center};
    FocusSyncEngineState m_told;
    // By record name: true after a confirmed save, false after a confirmed deletion. Filled from
    // events alone, so it is independent of what the server really holds.
    std::map<QString, bool> m_onServer;
    // Keys of the changes that events of this step reported as done or refused for good.
    QSet<QString> m_toldAway;
    std::vector<FocusPendingChange> m_removed;
    QSet<QString> m_declinedAsked;
    bool m_removeWhileBuilding = false;
    bool m_signedOut = false;
};

TEST(FocusSyncEngineScripts, SeededScriptsLoseNoChangeAndEndWithEverythingSent) {
    test::runSeededSuite(kScriptSeedVariable, kScriptSeeds, kSampledScripts,
                   [](unsigned seed) { EngineScript(seed).run(); });
}

}  // namespace
}  // namespace orvu
