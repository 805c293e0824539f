// Seeded random sequences of what the timer and the user do to the recorder:
// observations of every kind with fresh, extended, shortened, stale or missing
// deadlines, in and out of focus blocks, boundaries, distractions and finished
// tasks, at irregular whole-second steps. After every step the recorder must
// keep its contract: no finished session's name comes back, a record never
// counts more focus and break than its span, a session's counts never go
// down, the result is at most one finished record then one snapshot, and the
// persisted state reads back equal.
//
// A run tries a fixed sample of kSeeds; ORVU_SOAK=1 (./scripts/soak) runs all
// of them, or as many as ORVU_SOAK_SHARD_SECONDS allows (at least one).
// ORVU_FOCUS_RECORDER_SEED=<seed> runs one alone.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <cstdio>
#include <map>
#include <random>

#include "OrvuCore/Focus/FocusSessionRecorder.h"
#include "RecorderDriver.h"
#include "Support/SeededSuite.h"

namespace orvu::test {
namespace {

// The full range of seeds, from which an ordinary run samples 200. With 120 steps a sequence, that
// is up to 24,000 steps.
constexpr int kSeeds = 10'000;
constexpr int kSampledSeeds = 200;
constexpr int kStepsPerSequence = 120;
constexpr const char* kSeedVariable = "ORVU_FOCUS_RECORDER_SEED";

// Drives one recorder through one random sequence. Each step moves the clock, performs one action
// and checks the outcome against what earlier steps left in the sets and maps below. The generator
// is the sole source of randomness, so a failing seed can be replayed alone.
class Sequence {
public:
    explicit Sequence(unsigned seed) : m_random(seed) {}

    void run() {
        // Stops at the first step that fails, because later steps would build on a broken state
        // and bury the cause. The test is needed since a failed ASSERT in check returns from check
        // alone, not from this loop.
        for (int step = 0; step < kStepsPerSequence && !::testing::Test::HasFailure(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            // The clock never goes back, but it may stand still, so two actions can share an
            // instant. Pairs such as 299 and 300 or 1499 and 1500 land just before and on a round
            // duration.
            m_now = m_now.addingSeconds(pick({0, 1, 5, 60, 299, 300, 600, 1499, 1500, 1800, 4000}));
            act();
        }
    }

private:
    // The choices must not be empty, or the upper bound of the distribution would wrap round.
    double pick(std::initializer_list<double> choices) {
        std::uniform_int_distribution<size_t> index(0, choices.size() - 1);
        return *(choices.begin() + index(m_random));
    }
    bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(m_random) < percent; }

    // The block is kept in m_block between calls, so successive observations mostly agree on it.
    // One call in ten draws again from none, b1 and b2, and the end may already be 60 s in the
    // past.
    std::optional<FocusObservation::Block> block() {
        // Mostly the block the timer runs for (or none), now and then another.
        if (chance(10)) {
            const int choice = std::uniform_int_distribution<int>(0, 2)(m_random);
            m_block = choice == 0 ? std::nullopt
                                  : std::optional(focusBlock(choice == 1 ? "b1" : "b2",
                                                             m_now.addingSeconds(pick({-60, 600, 3600}))));
        }
        return m_block;
    }

    // About 3 in 100 are missing. The rest lie from 30 s ago to 1500 s ahead of the moved clock,
    // so from one observation to the next a deadline may seem extended, shortened or already past.
    std::optional<Date> deadline() {
        if (chance(3)) return std::nullopt;
        return m_now.addingSeconds(pick({-30, 0, 60, 300, 1200, 1500}));
    }

    FocusObservation observation() {
        switch (std::uniform_int_distribution<int>(0, 5)(m_random)) {
            case 0: {
                // The empty Date is a placeholder that the next line always replaces, possibly
                // with no deadline at all.
                FocusObservation o = runningFocus(Date(), block());
                o.deadline = deadline();
                return o;
            }
            case 1: {
                FocusObservation o = runningBreak(Date(), block());
                o.deadline = deadline();
                return o;
            }
            case 2:
                return pausedPhase(chance(50), block());
            case 3:
                return checkInAfterFocus(block());
            case 4: {
                FocusObservation o = otherStopped(block());
                if (chance(50)) o.checkInEndedBreak.reset();
                o.isBreak = chance(50);
                return o;
            }
            default:
                // A ready timer has no block, and forgetting it here means later observations
                // start without one until block() draws again.
                m_block.reset();
                return readyTimer();
        }
    }

    void act() {
        const int what = std::uniform_int_distribution<int>(0, 99)(m_random);
        // A copy, not a reference: the action below may replace or close the draft, and check
        // needs the session as it stood before.
        const std::optional<FocusSessionRecord> draftBefore = m_recorder.draft();
        QList<FocusSessionRecord> result;
        bool mayFinish = false;
        // Out of 100 draws, 5 ask for a boundary, 5 mark a distraction, 4 finish a task and 86
        // observe. Asking for a boundary returns no records, so its result stays empty.
        if (what < 5) {
            m_recorder.requestBoundary();
        } else if (what < 10) {
            result = m_recorder.markDistracted(m_now);
        } else if (what < 14) {
            result = m_recorder.taskCompleted(m_now);
        } else {
            result = m_recorder.observe(observation(), kRecorderDeviceID, kRecorderPlatform, m_now);
            // Marks the one action allowed to close a session; check rejects a finished record
            // after any other.
            mayFinish = true;
        }
        check(draftBefore, result, mayFinish);
    }

    // Tells the records apart by name: one that bears the open draft's name is a snapshot, and any
    // other must be the session that was open before the action. An observation may close one
    // session and open the next, which gives the finished record and then the new snapshot.
    void check(const std::optional<FocusSessionRecord>& draftBefore, const QList<FocusSessionRecord>& result,
               bool mayFinish) {
        const std::optional<FocusSessionRecord>& draft = m_recorder.draft();
        ASSERT_LE(result.size(), 2);
        qsizetype finished = 0;
        for (qsizetype i = 0; i < result.size(); ++i) {
            const FocusSessionRecord& record = result[i];
            const bool isSnapshot = draft && record.recordName == draft->recordName;
            if (isSnapshot) {
                EXPECT_EQ(i, result.size() - 1) << "the snapshot comes last";
                EXPECT_EQ(record, *m_recorder.current(m_now));
            } else {
                ++finished;
                EXPECT_TRUE(mayFinish) << "only an observation finishes a session";
                EXPECT_EQ(i, 0) << "a finished record comes first";
                // Fatal, because the next line reads through the optional.
                ASSERT_TRUE(draftBefore);
                EXPECT_EQ(record.recordName, draftBefore->recordName);
                EXPECT_FALSE(m_finishedNames.contains(record.recordName)) << "finished twice";
                m_finishedNames.insert(record.recordName);
            }
            EXPECT_EQ(record.modifiedAt, m_now);
            EXPECT_LE(record.startDate, record.endDate);
            // Time may be left uncounted but not counted twice. Over a span of 1500 s, 1200 of
            // focus and 300 of break is the most that fits with that focus; one more second of
            // either fails.
            EXPECT_LE(double(record.focusSeconds + record.breakSeconds),
                      record.endDate.secondsSince(record.startDate))
                << "focus " << record.focusSeconds << " and break " << record.breakSeconds
                << " over a span of " << record.endDate.secondsSince(record.startDate);
            EXPECT_EQ(record.deviceID, kRecorderDeviceID);
            EXPECT_EQ(record.devicePlatform, kRecorderPlatform);
            EXPECT_FALSE(record.isTombstone);
            expectCountsGrow(record);
        }
        EXPECT_LE(finished, 1);
        if (draft) {
            EXPECT_FALSE(m_finishedNames.contains(draft->recordName)) << "a finished session is open again";
            // Distractions and finished tasks may return nothing while a session is open, but an
            // observation may not.
            EXPECT_FALSE(result.isEmpty() && mayFinish)
                << "an observation with a session open gives its snapshot";
        } else {
            // A leftover here would be carried into the next session, so with no draft each of
            // these has to be clear.
            EXPECT_FALSE(m_recorder.segment() || m_recorder.blockEnd() || m_recorder.phaseOpen() ||
                         m_recorder.breakOpen() || m_recorder.awaitingFocusCheckIn() ||
                         m_recorder.finishedCleanly())
                << "session state left behind with no session open";
        }
        // The round trip goes through encoded bytes and runs after each step, so states in the
        // middle of a session are covered too. On failure the saved text is printed.
        const QByteArray saved = json::encode(m_recorder.toJson());
        EXPECT_EQ(FocusSessionRecorder::fromJson(json::parse(saved)), m_recorder) << saved.constData();
    }

    // What a session has counted stays counted.
    void expectCountsGrow(const FocusSessionRecord& record) {
        const auto last = m_lastSeen.find(record.recordName);
        if (last != m_lastSeen.end()) {
            const FocusSessionRecord& earlier = last->second;
            EXPECT_EQ(record.startDate, earlier.startDate);
            EXPECT_GE(record.endDate, earlier.endDate);
            EXPECT_GE(record.focusSeconds, earlier.focusSeconds);
            EXPECT_GE(record.breakSeconds, earlier.breakSeconds);
            EXPECT_GE(record.breakCount, earlier.breakCount);
            EXPECT_GE(record.pauseCount, earlier.pauseCount);
            EXPECT_GE(record.manualInterruptions, earlier.manualInterruptions);
            EXPECT_GE(record.tasksCompleted, earlier.tasksCompleted);
            EXPECT_GE(record.endedEarly, earlier.endedEarly);
        }
        m_lastSeen[record.recordName] = record;
    }

    std::mt19937 m_random;
    Date m_now = Date(800'000'000);
    std::optional<FocusObservation::Block> m_block;
    FocusSessionRecorder m_recorder;
    // Names are gathered over the whole sequence, so a session that reopens many steps later is
    // still caught.
    QSet<QString> m_finishedNames;
    std::map<QString, FocusSessionRecord> m_lastSeen;
};

TEST(FocusSessionRecorderSequences, SeededSequencesKeepTheRecordersContract) {
    // Each seed gets a new Sequence, and with it a new recorder, clock and history, so the outcome
    // does not depend on which seeds ran before.
    runSeededSuite(kSeedVariable, kSeeds, kSampledSeeds, [](unsigned seed) { Sequence(seed).run(); });
}

}  // namespace
}  // namespace orvu::test
