#pragma once

// What the seeded sequence tests share: a network that can go away, the count
// of requests a fake holds on purpose, and the comparison of the store with
// Google over the ranges the store says it covers.

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarSyncCheckpointSnapshot.h"
#include "OrvuSync/SyncActor.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleRecurrence.h"
#include "Support/SoakLog.h"
#include "Support/SwitchableTransport.h"
#include "Support/SyncDriver.h"
#include "Support/TestHttpServer.h"

namespace orvu::test {

// The seeds of one shard are shard * seedsPerShard onwards. A run tries a
// fixed sample of them, `sampled` spread evenly over the shard and the same
// every run, and stops at the first that fails, naming it. ORVU_SOAK=1 runs
// every seed of the shard and goes on past a failing one (./scripts/soak).
// `onlyVariable`=n in the environment runs that one seed instead, in the
// first shard only.
//
// For the soak: ORVU_SOAK_LOG names a file that gets a line for each seed as
// it starts and as it ends ("ORVU_SYNC_SEED=17 passed") and one as the shard
// ends ("ORVU_SYNC_SEED shard=3 ran=12"), and ORVU_SOAK_SHARD_SECONDS is the
// shard's share of the time: no seed after its first starts once the shard
// has run that long. A shard that never writes its closing line (a crash, a
// run of one seed) ran none for the soak, which fails it.
inline bool soakRun() {
    return qgetenv("ORVU_SOAK") == "1";
}

inline int failedPartsSoFar() {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
        if (result->GetTestPartResult(i).failed()) ++failed;
    return failed;
}

inline void runSeedShard(int shard, int seedsPerShard, int sampled, const char* onlyVariable,
                         const std::function<void(unsigned)>& run) {
    if (const QByteArray only = qgetenv(onlyVariable); !only.isEmpty()) {
        if (shard == 0) run(only.toUInt());
        return;
    }
    const bool soak = soakRun();
    const int count = soak ? seedsPerShard : std::clamp(sampled, 1, seedsPerShard);
    const QByteArray share = qgetenv("ORVU_SOAK_SHARD_SECONDS");
    const std::time_t shardStart = std::time(nullptr);
    int ran = 0;
    for (int i = 0; i < count; ++i) {
        if (ran > 0 && !share.isEmpty() && std::time(nullptr) - shardStart >= share.toLongLong()) break;
        ++ran;
        const unsigned seed = static_cast<unsigned>(shard * seedsPerShard + i * (seedsPerShard / count));
        noteSoakSeed(onlyVariable, seed, "started");
        const int failedBefore = failedPartsSoFar();
        run(seed);
        const bool failed = failedPartsSoFar() > failedBefore;
        noteSoakSeed(onlyVariable, seed, failed ? "failed" : "passed");
        if (failed) {
            ADD_FAILURE() << "failing seed: " << seed << " (rerun it alone with " << onlyVariable << "="
                          << seed << ")";
            if (!soak) return;
        }
    }
    if (soak) noteSoakShard(onlyVariable, shard, ran);
}

// Google's faults by kind, 0 to kGoogleFaultKinds - 1: the refusals of a
// sync token (kinds below kSyncTokenFaultKinds, met only by a list of
// changes), then the ones any request may meet: rate limits, server errors,
// a hang and a reset.
constexpr int kGoogleFaultKinds = 10;
constexpr int kSyncTokenFaultKinds = 2;
inline Reply googleFault(int kind) {
    switch (kind) {
        case 0:
            return FakeGoogle::googleError(410, "fullSyncRequired",
                                           "Sync token is no longer valid, a full sync is required.");
        case 1:
            return FakeGoogle::googleError(400, "invalid", "Invalid sync token value.");
        case 2:
            return FakeGoogle::rateLimitError(FakeGoogle::RateLimit::RateLimitExceeded);
        case 3:
            return FakeGoogle::rateLimitError(FakeGoogle::RateLimit::UserRateLimitExceeded);
        case 4:
            return FakeGoogle::rateLimitError(FakeGoogle::RateLimit::QuotaExceeded);
        case 5:
            return FakeGoogle::googleError(429, "rateLimitExceeded", "Rate Limit Exceeded");
        case 6:
            return FakeGoogle::googleError(500, "backendError", "Backend Error");
        case 7:
            return FakeGoogle::googleError(503, "backendError", "Service Unavailable");
        case 8:
            return Reply::hang();
        default:
            return Reply::reset();
    }
}

// The requests a fake holds without answering (`hangsPlayed` of them so far)
// that the client has not given up on yet: a SyncDriver's heldRequests. A
// hung request the client gave up on reaches the server's count a moment
// later; until then it is not in flight either.
inline int heldHungRequests(int hangsPlayed, const TestHttpServer& server,
                            const CountingTransport& transport) {
    if (hangsPlayed - server.clientClosedCount() > transport.inFlight())
        server.waitForClientClosed(hangsPlayed - transport.inFlight(), std::chrono::seconds(5));
    return hangsPlayed - server.clientClosedCount();
}

// A driver for a world whose fault script hangs some requests on purpose
// (`faults.hangsPlayed` of them, counted under `faults.mutex`): those do not
// keep the work from being quiet.
template <typename Faults>
std::unique_ptr<SyncDriver> sequenceDriver(std::shared_ptr<ManualClock> clock,
                                           std::shared_ptr<CountingTransport> transport,
                                           const SyncActor& actor, Faults& faults,
                                           const TestHttpServer& server) {
    auto made = std::make_unique<SyncDriver>(std::move(clock), transport, actor);
    made->heldRequests = [&faults, &server, transport] {
        int hung = 0;
        {
            std::lock_guard lock(faults.mutex);
            hung = faults.hangsPlayed;
        }
        return heldHungRequests(hung, server, *transport);
    };
    return made;
}

// Another device's change of one occurrence of `master`: its exception,
// titled "X<number>".
inline nlohmann::ordered_json occurrenceException(const nlohmann::ordered_json& master,
                                                  const FakeGoogleRecurrence::Instance& instance,
                                                  int number) {
    return {{"id", instance.id},
            {"recurringEventId", master["id"]},
            {"originalStartTime", instance.originalStartTime},
            {"summary", "X" + std::to_string(number)},
            {"start", instance.start},
            {"end", instance.end}};
}

// Expects the store's rows of every calendar `account` shows to equal what
// Google lists (visible timed events, by title and start) over the range the
// calendar's checkpoint says the store covers, and no sync token without its
// range. Rows whose id `skip` names are left out on both sides. `drive` runs
// a task to its end: drive(QCoro::Task<T>) -> T.
template <typename Drive>
void expectStoreEqualsGoogleOverCoveredRanges(Drive&& drive, CalendarRepository& repository,
                                              const QString& account, GoogleCalendarService& google,
                                              const std::vector<std::shared_ptr<Event>>& rows,
                                              const std::function<bool(const QString&)>& skip) {
    constexpr double kDay = 86400.0;
    const QStringList shown = drive(repository.syncActor().calendarIDs(account));
    for (const QString& calendarID : shown) {
        const CalendarSyncCheckpointSnapshot snapshot =
            drive(repository.syncActor().checkpointSnapshot(calendarID, account));
        if (snapshot.committedSyncToken) {
            EXPECT_TRUE(snapshot.rangeStart && snapshot.rangeEnd) << "a token without its window";
        }
        if (!snapshot.rangeStart || !snapshot.rangeEnd) continue;
        const GoogleEventsResponse truth = drive(google.fetchEvents(
            calendarID, snapshot.rangeStart->addingSeconds(-kDay), snapshot.rangeEnd->addingSeconds(kDay)));
        std::map<std::string, std::string> expected;
        for (const GoogleEvent& event : truth.items.value_or(QList<GoogleEvent>{})) {
            if (event.status == QStringLiteral("cancelled") || !event.start || !event.start->dateTime)
                continue;
            const Date start = *Date::fromIso8601(*event.start->dateTime);
            if (!snapshot.covers(start)) continue;
            const QString id = Event::compoundID(calendarID, event.id);
            if (skip(id)) continue;
            expected[id.toStdString()] = event.resolvedTitle().toStdString() + " @" +
                                         std::to_string(qint64(start.secondsSinceReferenceDate()));
        }
        std::map<std::string, std::string> stored;
        for (const auto& row : rows) {
            if (row->calendarID() != calendarID || skip(row->id())) continue;
            if (!snapshot.covers(row->startDate())) continue;
            stored[row->id().toStdString()] =
                row->title().toStdString() + " @" +
                std::to_string(qint64(row->startDate().secondsSinceReferenceDate()));
        }
        EXPECT_EQ(stored, expected) << "calendar " << calendarID.toStdString() << " of "
                                    << account.toStdString() << " range "
                                    << qint64(snapshot.rangeStart->secondsSinceReferenceDate()) << " .. "
                                    << qint64(snapshot.rangeEnd->secondsSinceReferenceDate());
    }
}

}  // namespace orvu::test
