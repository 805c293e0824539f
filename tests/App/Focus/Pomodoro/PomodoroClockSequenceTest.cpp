// Random sequences of the operations the timer service runs on its clock,
// at moments that move forward, jump and sometimes go back, with blocks that
// start, move, shrink and vanish. After every step the clock must still read
// back equal from its stored document, never show negative seconds, and never
// run past the end of the block it carries.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "Support/SeededSuite.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"

namespace orvu {
namespace {

constexpr const char* kSeedVariable = "ORVU_POMODORO_CLOCK_SEED";
constexpr int kSequences = 10'000;
constexpr int kSampledSequences = 200;
constexpr int kSteps = 60;

class ClockSequence {
public:
    explicit ClockSequence(unsigned seed) : m_random(seed), m_now(Date(800'000'000)) {}

    void run() {
        for (int step = 0; step < kSteps && !::testing::Test::HasFailure(); ++step) {
            const PomodoroClock before = m_clock;
            const char* name = apply();
            check(before, name, step);
        }
    }

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    bool chance(int percent) { return pick(100) < percent; }

    // Moments on whole seconds and block edges on whole minutes, as the
    // calendar gives them; the service's "now" moves on between commands.
    void passTime() {
        switch (pick(6)) {
            case 0:
                break;
            case 1:
                m_now = m_now.addingSeconds(pick(5));
                break;
            case 2:
                m_now = m_now.addingSeconds(pick(600));
                break;
            case 3:
                if (m_clock.deadline) m_now = *m_clock.deadline;
                break;
            case 4:
                m_now = m_now.addingSeconds(pick(4000));
                break;
            default:
                m_now = m_now.addingSeconds(chance(50) ? -pick(120) : 7200);  // the wall clock jumps
                break;
        }
    }

    FocusBlockSession randomBlock() {
        const Date start = m_now.addingSeconds(60.0 * (pick(90) - 60));
        const qint64 minutes = pick(5) == 0 ? pick(3) : 10 + pick(170);
        FocusBlockSnapshot snapshot{.eventID = QStringLiteral("block-%1").arg(pick(3)),
                                    .accountEmail = QStringLiteral("ada@example.com"),
                                    .title = QStringLiteral("Focus"),
                                    .start = start,
                                    .end = start.addingSeconds(60.0 * minutes)};
        if (chance(30)) snapshot.taskGoogleID = QStringLiteral("task");
        return FocusBlockSession::make(snapshot, snapshot.title, PomodoroModes::all[size_t(pick(4))]);
    }

    qint64 randomMinutes() {
        const qint64 counts[] = {0,
                                 -1,
                                 1,
                                 5,
                                 15,
                                 1440,
                                 1441,
                                 std::numeric_limits<qint64>::max(),
                                 std::numeric_limits<qint64>::min()};
        return counts[pick(int(std::size(counts)))];
    }

    const char* apply() {
        passTime();
        switch (pick(12)) {
            case 0: {
                const std::optional<Date> deadline = m_clock.start(m_now);
                if (!deadline) m_expectUnchanged = true;
                return "start";
            }
            case 1:
                if (m_clock.isRunning()) m_clock.pause(m_now);
                return "pause";
            case 2:
                if (m_clock.isRunning() && m_clock.remaining(m_now) == 0) m_clock.finishPhase(m_now);
                return "finish";
            case 3: {
                // As the service couples it: a block first grows to hold the
                // longer phase (rounded up to the minute), or nothing happens.
                const qint64 minutes = randomMinutes();
                const std::optional<Date> end = m_clock.extendedEnd(minutes, m_now);
                if (m_clock.block && end && *end > m_clock.block->end) {
                    const double overMinutes = std::ceil(end->secondsSince(m_clock.block->start) / 60.0);
                    m_clock.block->end = m_clock.block->start.addingSeconds(overMinutes * 60.0);
                }
                const PomodoroClock grown = m_clock;
                if (!m_clock.extend(minutes, m_now)) {
                    EXPECT_EQ(m_clock, grown) << "a refused extend changed the clock";
                }
                return "extend";
            }
            case 4:
                if (!m_clock.reset(chance(50) ? std::optional<qint64>(randomMinutes()) : std::nullopt))
                    m_expectUnchanged = true;
                return "reset";
            case 5:
                m_clock.attach(randomBlock(), m_now);
                return "attach";
            case 6:
                m_clock.skipBlockPhase(m_now);
                return "skip";
            case 7:
                if (!m_clock.settleEndedPausedBlock(m_now)) m_expectUnchanged = true;
                return "settle";
            case 8: {
                if (!m_clock.block) return "reconcile";
                std::optional<FocusBlockSnapshot> snapshot =
                    FocusBlockSnapshot{.eventID = m_clock.block->eventID,
                                       .accountEmail = QStringLiteral("ada@example.com"),
                                       .title = m_clock.block->title,
                                       .start = m_clock.block->start,
                                       .end = m_clock.block->end};
                switch (pick(5)) {
                    case 0:
                        snapshot.reset();
                        break;
                    case 1:
                        snapshot->end = snapshot->end.addingSeconds(60.0 * (pick(60) - 30));
                        break;
                    case 2:
                        snapshot->start = m_now.addingSeconds(60.0 * (1 + pick(30)));
                        snapshot->end = snapshot->start.addingSeconds(3000);
                        break;
                    case 3:
                        snapshot->eventID = QStringLiteral("google-%1").arg(pick(3));
                        break;
                    default:
                        break;
                }
                if (m_clock.reconcileBlock(snapshot, m_now) == PomodoroClock::BlockChange::unchanged)
                    m_expectUnchanged = true;
                return "reconcile";
            }
            case 9:
                if (m_clock.isIdle()) m_clock.mode = PomodoroModes::all[size_t(pick(4))];
                return "mode";
            case 10:
                // Restart: the service reads the stored clock back.
                if (const auto back = PomodoroClock::decode(m_clock.encode())) m_clock = *back;
                return "restart";
            default:
                return "wait";
        }
    }

    void check(const PomodoroClock& before, const char* name, int step) {
        const std::string where = std::string(name) + " at step " + std::to_string(step);
        if (m_expectUnchanged) {
            EXPECT_EQ(m_clock, before) << where << ": a refusal changed the clock";
        }
        m_expectUnchanged = false;

        const QByteArray bytes = m_clock.encode();
        EXPECT_EQ(PomodoroClock::decode(bytes), m_clock) << where << ": " << bytes.toStdString();
        EXPECT_GE(m_clock.remaining(m_now), 0) << where;
        EXPECT_GE(m_clock.remaining(m_now.addingSeconds(-3600)), 0) << where;
        if (m_clock.block && m_clock.deadline) {
            EXPECT_LE(*m_clock.deadline, m_clock.block->end) << where << ": " << bytes.toStdString();
        }
        if (m_clock.block) {
            EXPECT_GE(m_clock.block->phaseIndex, 0) << where;
            EXPECT_LT(m_clock.block->phaseIndex, m_clock.block->phases.size()) << where;
        }
        EXPECT_FALSE(m_clock.deadline && m_clock.pausedAt) << where;
        EXPECT_FALSE(m_clock.deadline && m_clock.checkIn) << where;
    }

    std::mt19937 m_random;
    Date m_now;
    PomodoroClock m_clock;
    bool m_expectUnchanged = false;
};

TEST(PomodoroClockSequences, SeededSequencesRoundTripAndStayInsideTheirBlocks) {
    test::runSeededSuite(kSeedVariable, kSequences, kSampledSequences,
                         [](unsigned seed) { ClockSequence(seed).run(); });
}

}  // namespace
}  // namespace orvu
