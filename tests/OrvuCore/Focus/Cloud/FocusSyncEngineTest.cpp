#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "OrvuCore/Focus/Cloud/FocusCloud.h"
#include "OrvuCore/Focus/Cloud/FocusSyncEngine.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Logging/Log.h"
#include "Support/Coro.h"
#include "Support/FakeCloudBackend.h"
#include "Support/LogCapture.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
using AccountType = FocusSyncEvent::AccountChange::Type;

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
    Device(test::FakeCloudServer& server, std::shared_ptr<ManualClock> clock, NotificationCenter* center,
           std::optional<FocusSyncEngineState> state = std::nullopt)
        : m_backend(server) {
        engine = std::make_unique<FocusSyncEngine>(
            FocusSyncEngine::Environment{std::move(clock), &m_backend, center, this, std::move(state)});
    }
    ~Device() override { engine.reset(); }

    void handleEvent(const FocusSyncEvent::Event& event) override {
        events.push_back(event);
        if (const auto* sent = std::get_if<FocusSyncEvent::SentRecordZoneChanges>(&event))
            for (const CloudRecord& record : sent->saved) tags[record.recordName()] = record.backendData();
        if (reaction) reaction(event);
    }

    std::optional<CloudRecord> recordToSave(const QString& recordName) override {
        asked.append(recordName);
        if (onAsk) onAsk(recordName);
        if (declined.contains(recordName)) return std::nullopt;
        CloudRecord record(FocusCloud::kSessionType, recordName, FocusCloud::kZoneName);
        record.setValue(QStringLiteral("focusSeconds"), qint64{1500});
        if (const auto tag = tags.find(recordName); tag != tags.end()) record.setBackendData(tag->second);
        return record;
    }

    template <typename E>
    std::vector<E> eventsOf() const {
        std::vector<E> found;
        for (const FocusSyncEvent::Event& event : events)
            if (const E* typed = std::get_if<E>(&event)) found.push_back(*typed);
        return found;
    }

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
    std::vector<FocusSyncEvent::Event> events;
    std::set<QString> declined;
    QStringList asked;
    std::map<QString, QByteArray> tags;
    std::function<void(const FocusSyncEvent::Event&)> reaction;
    std::function<void(const QString&)> onAsk;

private:
    test::FakeCloudBackend m_backend;
};

class FocusSyncEngineTest : public ::testing::Test {
protected:
    Device& open(std::optional<FocusSyncEngineState> state = std::nullopt) {
        m_device = std::make_unique<Device>(m_server, m_clock, &m_center, std::move(state));
        return *m_device;
    }
    // A started device whose zone already exists, with nothing pending.
    Device& started() {
        m_server.makeZone();
        Device& device = open();
        device.engine->start();
        return device;
    }
    // The state's last update is what the engine holds.
    void expectStateTold(const Device& device) {
        ASSERT_TRUE(device.lastState().has_value());
        EXPECT_EQ(*device.lastState(), device.engine->state());
    }

    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    test::FakeCloudServer m_server{FocusCloud::kZoneName};
    NotificationCenter m_center;
    std::unique_ptr<Device> m_device;
};

TEST_F(FocusSyncEngineTest, PendingChangesSurviveARestartInOrderAndAreSentAfterTheNextStart) {
    m_server.makeZone();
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
    m_device.reset();
    m_server.failNextRequests(0, 0);

    Device& second = open(kept);
    EXPECT_EQ(second.engine->pendingChanges(), kept.pendingChanges);
    EXPECT_EQ(second.engine->state(), kept);
    second.engine->start();
    EXPECT_TRUE(second.engine->pendingChanges().empty());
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
    const auto c = FocusPendingChange::deleteRecord("A");
    device.engine->add({a, b});
    device.engine->add({b, c, a, c});
    EXPECT_EQ(device.engine->pendingChanges(), (std::vector{a, b, c}));
    const std::size_t updates = device.eventsOf<FocusSyncEvent::StateUpdate>().size();
    device.engine->add({a, b});
    EXPECT_EQ(device.eventsOf<FocusSyncEvent::StateUpdate>().size(), updates) << "nothing changed";

    device.engine->remove(a);
    device.engine->remove(FocusPendingChange::saveRecord("never added"));
    device.engine->add({a});
    EXPECT_EQ(device.engine->pendingChanges(), (std::vector{b, c, a}));
    expectStateTold(device);
}

TEST_F(FocusSyncEngineTest, ADeclinedSaveIsDroppedAndTheRestOfItsBatchIsSent) {
    Device& device = started();
    device.declined = {"GONE"};
    // Building one record, the delegate removes another change of the batch.
    device.onAsk = [&](const QString& name) {
        if (name == "A") device.engine->remove(FocusPendingChange::deleteRecord("OLD"));
    };
    device.engine->add(saves({"A", "GONE", "B"}));
    device.engine->add({FocusPendingChange::deleteRecord("OLD")});
    m_server.apply({CloudRecord(FocusCloud::kSessionType, "OLD", FocusCloud::kZoneName)}, {});
    test::run(device.engine->sendChanges());
    EXPECT_EQ(device.asked, (QStringList{"A", "GONE", "B"}));
    EXPECT_TRUE(device.engine->pendingChanges().empty());
    EXPECT_FALSE(m_server.records().contains("GONE"));
    EXPECT_TRUE(m_server.records().contains("OLD")) << "a removed deletion is not sent";
    ASSERT_EQ(device.eventsOf<FocusSyncEvent::SentRecordZoneChanges>().size(), 1u);
    EXPECT_EQ(device.eventsOf<FocusSyncEvent::SentRecordZoneChanges>()[0].saved.size(), 2);

    // A batch of only declined saves makes no request.
    device.declined = {"X", "Y"};
    device.engine->add(saves({"X", "Y"}));
    const int sends = m_server.sends();
    test::run(device.engine->sendChanges());
    EXPECT_EQ(m_server.sends(), sends);
    EXPECT_TRUE(device.engine->pendingChanges().empty());
    expectStateTold(device);
}

TEST_F(FocusSyncEngineTest, AddsAreSentInOneRequestTwoSecondsAfterTheLastOfThem) {
    Device& device = started();
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        device.engine->add(saves({name}));
        m_clock->advance(1s);
    }
    EXPECT_EQ(m_server.sends(), 0);
    m_clock->advance(999ms);
    EXPECT_EQ(m_server.sends(), 0);
    m_clock->advance(1ms);
    EXPECT_EQ(m_server.sends(), 1);
    EXPECT_EQ(m_server.records().size(), 5u);
    m_clock->advance(1h);
    EXPECT_EQ(m_server.sends(), 1);
}

TEST_F(FocusSyncEngineTest, SendChangesSendsAtOnceInBatchesOfTwoHundredInOrder) {
    Device& device = started();
    QStringList names;
    for (int i = 0; i < 450; ++i) names.append(QStringLiteral("S%1").arg(i, 3, 10, QChar(u'0')));
    device.engine->add(saves(names));
    device.engine->add({FocusPendingChange::deleteRecord("S449")});
    test::run(device.engine->sendChanges());
    // Three requests of saves; the deletion of a record saved in the third
    // would lose its order there, so it goes in a fourth.
    EXPECT_EQ(m_server.sends(), 4);
    EXPECT_EQ(device.asked, names);
    std::vector<qsizetype> sizes;
    for (const auto& sent : device.eventsOf<FocusSyncEvent::SentRecordZoneChanges>())
        sizes.push_back(sent.saved.size() + sent.deleted.size());
    EXPECT_EQ(sizes, (std::vector<qsizetype>{200, 200, 50, 1}));
    EXPECT_FALSE(m_server.records().contains("S449"));
    EXPECT_EQ(m_server.records().size(), 449u);
    EXPECT_TRUE(device.engine->pendingChanges().empty());
}

TEST_F(FocusSyncEngineTest, TheZoneIsSavedBeforeTheRecordsAndAFailedZoneSaveHoldsThemBack) {
    Device& device = open();
    device.engine->add({FocusPendingChange::saveRecord("A"), FocusPendingChange::saveZone()});
    // The start's fetch fails, then its send's zone save.
    m_server.failNextRequests(2, FocusCloudCode::zoneBusy);
    device.engine->start();
    EXPECT_EQ(m_server.zoneSaves(), 1);
    EXPECT_EQ(m_server.sends(), 0) << "no record goes before its zone";
    EXPECT_TRUE(device.asked.isEmpty());
    EXPECT_EQ(device.engine->currentBackOff(), FocusSyncEngine::kFirstBackOff);

    m_clock->advance(FocusSyncEngine::kFirstBackOff);
    EXPECT_TRUE(m_server.zoneExists());
    EXPECT_TRUE(m_server.records().contains("A"));
    EXPECT_TRUE(device.engine->pendingChanges().empty());
    EXPECT_EQ(device.engine->currentBackOff(), Clock::Duration::zero());
    expectStateTold(device);
}

TEST_F(FocusSyncEngineTest, TransientFailuresBackOffDoublingToFifteenMinutesAndASuccessResetsIt) {
    Device& device = started();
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
    const std::chrono::seconds expected[] = {30s, 60s, 120s, 240s, 480s, 900s, 900s};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fail();
        device.engine->add(saves({"A"}));
        test::run(device.engine->sendChanges());
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            ASSERT_EQ(device.engine->currentBackOff(), expected[i]) << i;
            EXPECT_EQ(device.engine->pendingChanges(), saves({"A"}))
                << "a transient failure keeps the change";
            const int sends = m_server.sends();
            m_clock->advance(expected[i] - 1s);
            EXPECT_EQ(m_server.sends(), sends) << i;
            // Armed just before the retry, so no fetch on the way takes it.
            if (i + 1 < std::size(expected)) c.fail();
            m_clock->advance(1s);
            EXPECT_EQ(m_server.sends(), sends + 1) << i;
        }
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
    test::run(device.engine->sendChanges());
    EXPECT_EQ(m_server.sends(), 4);
    EXPECT_TRUE(m_server.records().contains("C"));
    EXPECT_EQ(device.engine->currentBackOff(), Clock::Duration::zero());
    m_clock->advance(1h);
    EXPECT_EQ(m_server.sends(), 4) << "the retry that was due is gone";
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
    for (const auto& [name, code] : codes)
        if (name != "CONFLICT") m_server.failNextSave(name, code);
    device.engine->add(saves({"CONFLICT", "GONE", "NO-ZONE", "DENIED"}));
    test::run(device.engine->sendChanges());
    EXPECT_TRUE(device.engine->pendingChanges().empty());
    EXPECT_EQ(device.engine->currentBackOff(), Clock::Duration::zero());
    m_clock->advance(1h);

    const auto sent = device.eventsOf<FocusSyncEvent::SentRecordZoneChanges>();
    ASSERT_EQ(sent.size(), 1u);
    std::map<QString, int> told;
    for (const FocusCloudBackend::Failure& failure : sent[0].failedSaves) {
        told[failure.recordName] = failure.code;
        EXPECT_EQ(failure.serverRecord.has_value(), failure.code == FocusCloudCode::serverRecordChanged);
    }
    EXPECT_EQ(told, codes);
    EXPECT_EQ(m_server.sends(), 1);
    expectStateTold(device);
}

TEST_F(FocusSyncEngineTest, TheDelegateDecidesWhatIsSentAgainAfterAFailure) {
    Device& device = started();
    m_server.failNextSave("A", FocusCloudCode::zoneNotFound);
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
    m_server.failNextRequests(1, 10);
    test::run(device.engine->sendChanges());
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
    FocusSyncEngine engine({m_clock, &none, &m_center, &device, std::nullopt});
    engine.add({FocusPendingChange::saveZone(), FocusPendingChange::saveRecord("A")});
    engine.start();
    test::run(engine.sendChanges());
    test::run(engine.fetchChanges());
    m_center.post(QString::fromLatin1(WallClockTimer::kSystemDidWake));
    m_clock->advance(1h);
    EXPECT_EQ(engine.pendingChanges(),
              (std::vector{FocusPendingChange::saveZone(), FocusPendingChange::saveRecord("A")}));
    EXPECT_TRUE(device.asked.isEmpty());
    EXPECT_TRUE(device.eventsOf<FocusSyncEvent::SentRecordZoneChanges>().empty());
    EXPECT_TRUE(device.eventsOf<FocusSyncEvent::FetchedRecordZoneChanges>().empty());
    EXPECT_TRUE(device.accountChanges().empty()) << "never signed in";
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
    Q_EMIT m_server.changed();
    m_clock->advance(1h);
    EXPECT_EQ(m_server.requests(), 1) << "the account question alone";
    EXPECT_EQ(device.engine->pendingChanges(), saves({"A"}));

    m_server.switchAccount(m_server.accountID());  // signs in again
    EXPECT_EQ(device.accountChanges(), std::vector{AccountType::signIn});
    EXPECT_EQ(m_server.fetches(), 1);
    EXPECT_EQ(m_server.sends(), 1);
    EXPECT_TRUE(device.engine->pendingChanges().empty());
}

TEST_F(FocusSyncEngineTest, AChangeAddedAgainWhileItsSendIsInFlightStaysPending) {
    Device& device = started();
    std::vector<std::vector<FocusPendingChange>> pendingAtAnswers;
    device.reaction = [&](const FocusSyncEvent::Event& event) {
        if (std::holds_alternative<FocusSyncEvent::SentRecordZoneChanges>(event))
            pendingAtAnswers.push_back(device.engine->pendingChanges());
    };
    device.engine->add(saves({"A", "B", "C"}));
    m_server.hold();
    QCoro::Task<void> sending = device.engine->sendChanges();
    ASSERT_FALSE(sending.isReady());
    device.engine->add(saves({"A", "D"}));
    device.engine->remove(FocusPendingChange::saveRecord("B"));
    device.engine->remove(FocusPendingChange::saveRecord("C"));
    device.engine->add(saves({"C"}));
    // A second send joins: it builds no request while one is in flight.
    QCoro::Task<void> joining = device.engine->sendChanges();
    EXPECT_EQ(device.asked, (QStringList{"A", "B", "C"}));
    EXPECT_FALSE(joining.isReady());
    m_server.release();
    test::run(std::move(sending));
    test::run(std::move(joining));

    // A and C went through but were added again meanwhile, so they stay;
    // B, removed, does not come back. D goes next; the joined send then
    // sends what stayed.
    ASSERT_GE(pendingAtAnswers.size(), 1u);
    EXPECT_EQ(pendingAtAnswers[0], saves({"A", "D", "C"}));
    EXPECT_EQ(device.asked, (QStringList{"A", "B", "C", "D", "A", "C"}));
    EXPECT_TRUE(device.engine->pendingChanges().empty());
    for (const char* name : {"A", "B", "C", "D"}) EXPECT_TRUE(m_server.records().contains(name));
    expectStateTold(device);
}

TEST_F(FocusSyncEngineTest, AChangeAddedAgainDuringItsSendIsSentAfterTheSendDelay) {
    Device& device = started();
    device.engine->add(saves({"A"}));
    m_server.hold();
    QCoro::Task<void> sending = device.engine->sendChanges();
    device.engine->add(saves({"A"}));
    m_server.release();
    test::run(std::move(sending));
    EXPECT_EQ(device.engine->pendingChanges(), saves({"A"}));
    EXPECT_EQ(m_server.sends(), 1);
    m_clock->advance(FocusSyncEngine::kSendDelay);
    EXPECT_EQ(m_server.sends(), 2);
    EXPECT_TRUE(device.engine->pendingChanges().empty());
}

TEST_F(FocusSyncEngineTest, EachFetchTriggerCausesOneFetch) {
    struct Case {
        const char* what;
        std::function<void(Device&)> trigger;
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
    device.engine->start();
    EXPECT_EQ(m_server.fetches(), 1) << "a second start";

    for (const Case& c : cases) {
        m_clock->advance(FocusSyncEngine::kFetchInterval / 2);
        const int before = m_server.fetches();
        const int requests = m_server.requests();
        c.trigger(device);
        EXPECT_EQ(m_server.fetches(), before + 1) << c.what;
        EXPECT_EQ(m_server.requests(), requests + c.requests) << c.what;
        m_clock->advance(FocusSyncEngine::kFetchInterval / 2 - 1s);
    }
}

TEST_F(FocusSyncEngineTest, TriggersDuringAFetchCollapseIntoOneMoreFetch) {
    Device& device = started();
    const int before = m_server.fetches();
    m_server.hold();
    QCoro::Task<void> first = device.engine->fetchChanges();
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
    test::run(reader.engine->fetchChanges());
    EXPECT_EQ(reader.events.size(), events);
}

TEST_F(FocusSyncEngineTest, ZoneDeletionsAreToldWithTheirReasonBeforeTheRecordChanges) {
    for (const QString& reason : {QStringLiteral("encryptedDataReset"), QStringLiteral("userDeletedZone")}) {
        SCOPED_TRACE(reason.toStdString());
        Device& device = started();
        device.events.clear();
        // A record and the zone's deletion reach one fetch together.
        m_server.hold();
        m_server.apply({CloudRecord(FocusCloud::kSessionType, "A", FocusCloud::kZoneName)}, {});
        m_server.deleteZone(reason);
        m_server.release();
        ASSERT_TRUE(test::spinUntil([&] { return device.events.size() >= 3; }));

        ASSERT_EQ(device.events.size(), 3u);
        const auto* deletions = std::get_if<FocusSyncEvent::FetchedDatabaseChanges>(&device.events[0]);
        ASSERT_NE(deletions, nullptr);
        ASSERT_EQ(deletions->deletions.size(), 1);
        EXPECT_EQ(deletions->deletions[0].zoneName, FocusCloud::kZoneName);
        EXPECT_EQ(deletions->deletions[0].reason, reason);
        const auto* records = std::get_if<FocusSyncEvent::FetchedRecordZoneChanges>(&device.events[1]);
        ASSERT_NE(records, nullptr);
        EXPECT_EQ(records->deleted, QStringList{"A"});
        EXPECT_TRUE(std::holds_alternative<FocusSyncEvent::StateUpdate>(device.events[2]));
        expectStateTold(device);
        m_device.reset();
    }
}

TEST_F(FocusSyncEngineTest, AccountChangesAreToldAsSignInSignOutAndSwitchThenTheState) {
    Device& device = started();
    // The token belongs to the account it was fetched from.
    std::vector<bool> tokenAtChange;
    device.reaction = [&](const FocusSyncEvent::Event& event) {
        if (std::holds_alternative<FocusSyncEvent::AccountChange>(event))
            tokenAtChange.push_back(device.engine->state().changeToken.has_value());
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<AccountType> told;
    };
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
            const auto at = std::find_if(device.events.begin(), device.events.end(), [](const auto& event) {
                return std::holds_alternative<FocusSyncEvent::AccountChange>(event);
            });
            ASSERT_NE(at + 1, device.events.end());
            EXPECT_TRUE(std::holds_alternative<FocusSyncEvent::StateUpdate>(*(at + 1)));
        }
        device.events.clear();
    }
    EXPECT_EQ(tokenAtChange, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(device.engine->state().account, FocusSyncEngineState::accountFingerprint("ACCOUNT-2"));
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
        m_device.reset();

        m_server.switchAccount(c.accountAtRestart);
        m_server.makeZone();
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
    log::setShowsPrivateValuesForTesting(true);
    test::LogCapture log;
    m_server.switchAccount("SECRET-ACCOUNT");
    Device& device = started();
    m_server.failNextSave("SECRET-NAME-1", 10);
    m_server.failNextSave("SECRET-NAME-2", FocusCloudCode::quotaExceeded);
    device.engine->add(saves({"SECRET-NAME-1", "SECRET-NAME-2", "SECRET-NAME-3"}));
    test::run(device.engine->sendChanges());
    m_server.failNextRequests(1, FocusCloudCode::networkFailure);
    test::run(device.engine->fetchChanges());
    m_server.switchAccount("SECRET-OTHER");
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
    device.engine.reset();
    test::run(std::move(sending));  // returns once the engine is gone
    const std::size_t events = device.events.size();
    m_server.release();
    ASSERT_TRUE(test::spinUntil([&] { return m_server.records().contains("A"); }));
    m_clock->advance(1h);
    EXPECT_EQ(device.events.size(), events);
}

}  // namespace
}  // namespace orvu
