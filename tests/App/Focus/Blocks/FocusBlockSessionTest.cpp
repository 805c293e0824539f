#include <gtest/gtest.h>

#include <limits>

#include "orvu_Calendar/Focus/FocusBlockSession.h"

namespace orvu {
namespace {

const Date kStart(800'000'000);

QList<int> minutesOf(const QList<BlockPhase>& phases) {
    QList<int> minutes;
    for (const BlockPhase& phase : phases) minutes.append(phase.minutes);
    return minutes;
}

TEST(FocusBlockSession, PhasesPairFocusAndBreakAndTheLastFocusTakesTheRest) {
    const struct {
        qint64 minutes;
        PomodoroMode mode;
        QList<int> phases;
    } cases[] = {
        {60, PomodoroMode::standard, {25, 5, 30}},
        {40, PomodoroMode::standard, {25, 5, 10}},
        {39, PomodoroMode::standard, {39}},
        {120, PomodoroMode::standard, {25, 5, 25, 5, 25, 5, 30}},
        {16, PomodoroMode::quick, {5, 1, 10}},
        {15, PomodoroMode::quick, {15}},
        {28, PomodoroMode::shortMode, {15, 3, 10}},
        {70, PomodoroMode::extended, {45, 15, 10}},
        {1, PomodoroMode::standard, {1}},
        {0, PomodoroMode::standard, {1}},
        {-30, PomodoroMode::standard, {1}},
        {std::numeric_limits<qint64>::min(), PomodoroMode::standard, {1}},
    };
    for (const auto& c : cases) {
        const QList<BlockPhase> phases = FocusBlockSession::makePhases(c.minutes, c.mode);
        EXPECT_EQ(minutesOf(phases), c.phases) << c.minutes;
        for (qsizetype i = 0; i < phases.size(); ++i)
            EXPECT_EQ(phases[i].isBreak, i % 2 == 1) << c.minutes << " phase " << i;
    }
}

// A window of weeks (a mistaken event) is cut as one week, and its last focus
// phase still runs to the block's end.
TEST(FocusBlockSession, AHugeWindowIsCutAsAWeekAndItsLastPhaseRunsToTheEnd) {
    for (qint64 minutes :
         {FocusBlockSession::kMaxCutMinutes, qint64(60 * 24 * 365), std::numeric_limits<qint64>::max()}) {
        const QList<BlockPhase> phases = FocusBlockSession::makePhases(minutes, PomodoroMode::standard);
        qint64 total = 0;
        for (const BlockPhase& phase : phases) total += phase.minutes;
        EXPECT_EQ(total, FocusBlockSession::kMaxCutMinutes) << minutes;
        EXPECT_FALSE(phases.last().isBreak);
    }
    FocusBlockSession session = FocusBlockSession::make(
        FocusBlockSnapshot{.eventID = QStringLiteral("e"), .start = kStart, .end = kStart.addingSeconds(1e8)},
        QStringLiteral("T"), PomodoroMode::quick);
    EXPECT_EQ(session.phases.size(), 2 * ((FocusBlockSession::kMaxCutMinutes - 10) / 6) + 1);
    EXPECT_EQ(session.phase(kStart.addingSeconds(9e7)).end, session.end);
}

TEST(FocusBlockSession, MakingASessionCopiesTheBlockAndCutsItsWholeMinutes) {
    const FocusBlockSnapshot block{.eventID = QStringLiteral("orvu-temp-1"),
                                   .accountEmail = QStringLiteral("ada@example.com"),
                                   .title = QStringLiteral("Event title"),
                                   .start = kStart,
                                   .end = kStart.addingSeconds(60 * 60 + 59),
                                   .taskGoogleID = QStringLiteral("t"),
                                   .taskListGoogleID = QStringLiteral("l")};
    const FocusBlockSession session =
        FocusBlockSession::make(block, QStringLiteral("Task title"), PomodoroMode::standard);
    EXPECT_EQ(session, (FocusBlockSession{.eventID = block.eventID,
                                          .title = QStringLiteral("Task title"),
                                          .taskGoogleID = block.taskGoogleID,
                                          .taskListGoogleID = block.taskListGoogleID,
                                          .accountEmail = block.accountEmail,
                                          .start = block.start,
                                          .end = block.end,
                                          .phases = {{false, 25}, {true, 5}, {false, 30}},
                                          .phaseIndex = 0}));
    // Under a minute, or ending before it starts: one focus minute.
    for (double length : {59.0, 0.0, -3600.0}) {
        FocusBlockSnapshot odd = block;
        odd.end = kStart.addingSeconds(length);
        EXPECT_EQ(FocusBlockSession::make(odd, odd.title, PomodoroMode::standard).phases,
                  (QList<BlockPhase>{{false, 1}}))
            << length;
    }
}

TEST(FocusBlockSession, PhaseLookupsWalkFromTheStartAndStopAtTheEnd) {
    FocusBlockSession session{.eventID = QStringLiteral("e"),
                              .title = QStringLiteral("T"),
                              .start = kStart,
                              .end = kStart.addingSeconds(3600),
                              .phases = {{false, 25}, {true, 5}, {false, 30}}};
    const struct {
        double offset;
        int index;
        double end;
    } cases[] = {
        {-600, 0, 1500}, {0, 0, 1500},    {1499.9, 0, 1500}, {1500, 1, 1800},
        {1799, 1, 1800}, {1800, 2, 3600}, {3600, 2, 3600},   {99'999, 2, 3600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(session.phase(kStart.addingSeconds(c.offset)),
                  (FocusBlockSession::PhaseAt{c.index, kStart.addingSeconds(c.end)}))
            << c.offset;

    EXPECT_EQ(session.phaseEnd(0, kStart.addingSeconds(100)), kStart.addingSeconds(1600));
    EXPECT_EQ(session.phaseEnd(1, kStart.addingSeconds(3500)), kStart.addingSeconds(3600));
    EXPECT_EQ(session.phaseEnd(2, kStart), kStart.addingSeconds(3600));
    EXPECT_EQ(session.phaseEnd(7, kStart), kStart.addingSeconds(3600));

    // A shortened block cuts the phase it now ends in.
    session.end = kStart.addingSeconds(1200);
    EXPECT_EQ(session.phase(kStart), (FocusBlockSession::PhaseAt{0, kStart.addingSeconds(1200)}));
    EXPECT_EQ(session.phase(kStart.addingSeconds(1300)),
              (FocusBlockSession::PhaseAt{2, kStart.addingSeconds(1200)}));
    EXPECT_EQ(session.phaseEnd(0, kStart), kStart.addingSeconds(1200));

    session.phases.clear();
    EXPECT_EQ(session.phase(kStart), (FocusBlockSession::PhaseAt{-1, session.end}));
}

TEST(FocusBlockSession, RoundsCountFocusPhasesAndABreakKeepsTheRoundBeforeIt) {
    FocusBlockSession session;
    session.phases = {{false, 25}, {true, 5}, {false, 25}, {true, 5}, {false, 30}};
    const int rounds[] = {1, 1, 2, 2, 3};
    for (int i = 0; i < 5; ++i) {
        session.phaseIndex = i;
        EXPECT_EQ(session.currentRound(), rounds[i]) << i;
        EXPECT_EQ(session.roundCount(), 3);
    }
    session.phases = {{true, 5}};
    session.phaseIndex = 0;
    EXPECT_EQ(session.roundCount(), 1);
    EXPECT_EQ(session.currentRound(), 0);
}

TEST(FocusBlockSession, JsonLeavesOutAbsentTextsAndReadsBackEqual) {
    const FocusBlockSession bare{.eventID = QStringLiteral("e"),
                                 .title = QStringLiteral("T"),
                                 .start = Date(10.5),
                                 .end = Date(3010.5),
                                 .phases = {{false, 50}},
                                 .phaseIndex = 0};
    EXPECT_EQ(json::encode(bare.toJson()),
              QByteArray(R"({"eventID":"e","title":"T","start":10.5,"end":3010.5,)"
                         R"("phases":[{"isBreak":false,"minutes":50}],"phaseIndex":0})"));
    FocusBlockSession full = bare;
    full.taskGoogleID = QStringLiteral("t");
    full.taskListGoogleID = QStringLiteral("l");
    full.accountEmail = QStringLiteral("a@b");
    full.phases = {{false, 25}, {true, 5}, {false, 20}};
    full.phaseIndex = 2;
    for (const FocusBlockSession& session : {bare, full})
        EXPECT_EQ(FocusBlockSession::fromJson(json::parse(json::encode(session.toJson()))), session);
}

}  // namespace
}  // namespace orvu
