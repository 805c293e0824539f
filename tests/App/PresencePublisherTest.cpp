/*
 * Drives a presence publisher from a desktop and a clock that the test controls, and checks the
 * leases that reach a recording sink. The source answers idle requests before returning, so a
 * changed flag or an advanced clock shows its effect at once, without an event loop. Source, sink
 * and publisher share one clock, which makes idle times, tick times and lease times agree to the
 * second. Timelines count from the moment the sink is built, so it has to exist before the clock
 * moves.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "OrvuDesktop/SessionPresenceSource.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/App/PresencePublisher.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

// A desktop whose flags and last input the test sets; the idle time follows the clock.
class FakeSource : public SessionPresenceSource {
public:
    explicit FakeSource(std::shared_ptr<ManualClock> clock) : m_clock(std::move(clock)) {
        // Counts the moment of construction as input, so the user starts out present. It reads the
        // member because the parameter has already been moved from.
        lastInput = m_clock->now();
    }
    State state() const override { return flags; }
    // Counts the request even when no idle time is offered. With input at 340 s and the clock at
    // 360 s the reply is 20000 ms.
    void requestIdleTime(IdleTimeReply reply) override {
        ++idleRequests;
        if (!offersIdleTime) return reply(std::nullopt);
        reply(std::chrono::milliseconds(qint64(m_clock->now().secondsSince(lastInput) * 1000)));
    }
    // Emits even when the value stays the same, which lets a test ask for a re-evaluation without
    // changing the state.
    void set(bool State::*flag, bool value) {
        flags.*flag = value;
        Q_EMIT stateChanged();
    }
    // Emits nothing, so the publisher learns of the input only at its next tick or state change.
    void input() { lastInput = m_clock->now(); }

    State flags;
    Date lastInput;
    bool offersIdleTime = true;
    int idleRequests = 0;

private:
    std::shared_ptr<ManualClock> m_clock;
};

// Each lease with the clock's seconds since the test began.
class RecordingSink : public PresenceSink {
public:
    explicit RecordingSink(std::shared_ptr<ManualClock> clock)
        : m_clock(std::move(clock)), m_start(m_clock->now()) {}
    void publishPresence(const PresenceLease& lease) override { leases.push_back(lease); }
    // Kept apart from the queued leases, so a final lease never shows in timeline().
    void publishPresenceNow(const PresenceLease& lease, std::chrono::milliseconds timeout) override {
        finals.push_back(lease);
        finalTimeout = timeout;
    }
    // "+<seconds> active" / "+<seconds> away" for every queued lease.
    QStringList timeline() const {
        QStringList out;
        for (const auto& l : leases)
            out << QStringLiteral("+%1 %2")
                       .arg(l.updatedAt.secondsSince(m_start))
                       .arg(l.isActive ? "active" : "away");
        return out;
    }
    std::vector<PresenceLease> leases;
    std::vector<PresenceLease> finals;
    std::chrono::milliseconds finalTimeout{0};

private:
    // Must stay declared before m_start, whose initialiser reads the clock through this member.
    std::shared_ptr<ManualClock> m_clock;
    Date m_start;
};

// The publisher is declared last and so destroyed first, while the source and sink it was given
// still exist.
class PresencePublisherTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    FakeSource m_source{m_clock};
    RecordingSink m_sink{m_clock};
    PresencePublisher m_publisher{"device-1", m_source, m_sink, m_clock};
};

TEST_F(PresencePublisherTest, StartPublishesAnActiveLeaseOfEightMinutes) {
    m_publisher.start();
    ASSERT_EQ(m_sink.leases.size(), 1u);
    const Date now = m_clock->now();
    EXPECT_EQ(m_sink.leases[0], (PresenceLease{"device-1", "linux", true, now.addingSeconds(480), now}));
}

TEST_F(PresencePublisherTest, LockIsAwayAtOnceAndUnlockWithRecentInputActiveAtOnce) {
    m_publisher.start();
    m_clock->advance(10s);
    m_source.set(&SessionPresenceSource::State::screenLocked, true);
    m_clock->advance(5s);
    m_source.input();
    m_source.set(&SessionPresenceSource::State::screenLocked, false);
    EXPECT_EQ(m_sink.timeline(), (QStringList{"+0 active", "+10 away", "+15 active"}));
    const auto& away = m_sink.leases[1];
    EXPECT_EQ(away.activeUntil, away.updatedAt) << "an away lease ends when written";
}

// Each flag gets a fresh source, sink and publisher, so no flag set earlier can account for the
// away lease. The two leases are the one from start() and the one for the flag.
TEST_F(PresencePublisherTest, EachAwayFlagCountsAsAway) {
    using S = SessionPresenceSource::State;
    for (bool S::*flag : {&S::screenLocked, &S::screensAsleep, &S::systemAsleep, &S::sessionInactive}) {
        FakeSource source(m_clock);
        RecordingSink sink(m_clock);
        PresencePublisher publisher("device-1", source, sink, m_clock);
        publisher.start();
        source.set(flag, true);
        ASSERT_EQ(sink.leases.size(), 2u);
        EXPECT_FALSE(sink.leases.back().isActive);
    }
}

// At 180 s the user is idle for less than 300 s, so the lease is renewed; at 300 s the limit is
// reached. The input at 340 s emits nothing, so the return waits for the tick at 360 s.
TEST_F(PresencePublisherTest, IdleForFiveMinutesIsAwayAtTheNextTickAndInputBringsItBack) {
    m_publisher.start();
    m_clock->advance(300s);  // ticks every 30 s; the one at 300 s sees 300 s without input
    m_clock->advance(40s);
    m_source.input();
    m_clock->advance(20s);  // next tick at 360 s
    EXPECT_EQ(m_sink.timeline(), (QStringList{"+0 active", "+180 active", "+300 away", "+360 active"}));
}

// Fourteen steps of 30 s make 420 s, with renewals at 180 s and 360 s. The lock at 420 s is
// published without waiting for 540 s, and neither the 30 minutes after it nor a second away flag
// adds a lease.
TEST_F(PresencePublisherTest, ActiveLeaseIsRenewedNoEarlierThanThreeMinutesAndAwayIsNotRepublished) {
    m_publisher.start();
    for (int i = 0; i < 14; ++i) {  // seven minutes of steady input
        m_clock->advance(30s);
        m_source.input();
    }
    m_source.set(&SessionPresenceSource::State::screenLocked, true);
    m_clock->advance(30min);
    m_source.set(&SessionPresenceSource::State::screensAsleep, true);
    EXPECT_EQ(m_sink.timeline(), (QStringList{"+0 active", "+180 active", "+360 active", "+420 away"}));
}

TEST_F(PresencePublisherTest, WithoutAnIdleTimeTheUserIsPresentWhileUnlocked) {
    m_source.offersIdleTime = false;
    m_publisher.start();
    m_clock->advance(1h);
    EXPECT_TRUE(m_sink.leases.back().isActive);
    // One lease from start() and 3600 / 180 = 20 renewals.
    EXPECT_EQ(m_sink.leases.size(), 21u) << "renewed every 180 s for an hour";
    m_source.set(&SessionPresenceSource::State::screenLocked, true);
    EXPECT_FALSE(m_sink.leases.back().isActive);
}

TEST_F(PresencePublisherTest, TwoStartsInstallOneTimerAndOneObserver) {
    m_publisher.start();
    m_publisher.start();
    EXPECT_EQ(m_clock->pendingTimerCount(), 1u);
    // Drops the requests made by the two starts. The two signals that follow must then cause one
    // request each; a second observer would make it four.
    m_source.idleRequests = 0;
    m_source.set(&SessionPresenceSource::State::systemAsleep, false);  // same value: one re-evaluation
    Q_EMIT m_source.stateChanged();
    EXPECT_EQ(m_source.idleRequests, 2);
    EXPECT_EQ(m_sink.leases.size(), 1u);
}

// The final lease is active until the moment it is written, so it has run out at once, and no
// timer is left to publish an active one after it.
TEST_F(PresencePublisherTest, QuittingWritesAnAwayLeaseEndingNowAndStopsTheTick) {
    m_publisher.start();
    m_clock->advance(45s);
    m_publisher.publishFinalLease();
    ASSERT_EQ(m_sink.finals.size(), 1u);
    const Date now = m_clock->now();
    EXPECT_EQ(m_sink.finals[0], (PresenceLease{"device-1", "linux", false, now, now}));
    EXPECT_EQ(m_sink.finalTimeout, 1500ms);
    EXPECT_EQ(m_clock->pendingTimerCount(), 0u);
}

}  // namespace
}  // namespace orvu
