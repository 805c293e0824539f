#include "orvu_Calendar/Focus/FocusBlockEndedStore.h"
#include "tests/App/Focus/Pomodoro/PomodoroServiceFixture.h"

namespace orvu::test {
namespace {

// A block of the service under test, with the focus-block runtime's
// extension hook noted and answered as told.
class PomodoroServiceBlockTest : public PomodoroServiceTest {
protected:
    void SetUp() override {
        PomodoroServiceTest::SetUp();
        launch();
        m_service->setExtendBlockEvent([this](const FocusBlockSession& session, Date newEnd) {
            m_asked.push_back(newEnd);
            EXPECT_EQ(session.eventID, QStringLiteral("block1"));
            return m_grants;
        });
        m_service->setBlockWindowDidClose([this] { ++m_closed; });
    }

    std::vector<Date> m_asked;
    bool m_grants = true;
    int m_closed = 0;
};

// 10:00 to 10:40: focus 25, break 5, focus 10.
const FocusBlockSession kBlock = PomodoroServiceTest::block(kTen, {25, 5, 10});

TEST_F(PomodoroServiceBlockTest, ExtendingPastTheBlocksEndAsksForTheNextWholeMinute) {
    // The running last phase ends with the block at 10:40:00.
    m_clock->setNow(at(10, 31));
    m_service->startBlock(kBlock, at(10, 31));
    ASSERT_EQ(m_service->clock().deadline, at(10, 40));
    EXPECT_TRUE(m_service->extend(5));
    EXPECT_EQ(m_asked, std::vector<Date>{at(10, 45)});
    EXPECT_EQ(m_service->clock().block->end, at(10, 45));
    EXPECT_EQ(m_service->clock().deadline, at(10, 45));
    EXPECT_EQ(m_alerts.scheduled.back().secondsFromNow, 14 * 60);

    // The check-in of a block that ended at 10:40, extended at 10:41:10,
    // asks for 10:47:00 (10:46:10 rounded up).
    m_service->stop();
    m_asked.clear();
    m_clock->setNow(at(10, 31));
    m_service->startBlock(kBlock, at(10, 31));
    advance(9 * 60);
    ASSERT_TRUE(m_service->clock().checkIn.has_value());
    advance(70);
    EXPECT_TRUE(m_service->extend(5));
    EXPECT_EQ(m_asked, std::vector<Date>{at(10, 47)});
    EXPECT_EQ(m_service->clock().deadline, at(10, 46, 10)) << "the phase runs its five minutes";
    EXPECT_EQ(m_service->clock().block->end, at(10, 47));
}

// The runtime may report the moved event while it answers.
TEST_F(PomodoroServiceBlockTest, AnExtensionWhoseEventChangeIsReportedDuringTheAskStillAddsItsMinutesOnce) {
    m_clock->setNow(at(10, 31));
    m_service->startBlock(kBlock, at(10, 31));
    m_service->setExtendBlockEvent([this](const FocusBlockSession& session, Date newEnd) {
        FocusBlockSnapshot moved = snapshotOf(session);
        moved.end = newEnd;
        m_service->blockEventDidChange(moved, m_clock->now());
        return true;
    });
    EXPECT_TRUE(m_service->extend(5));
    EXPECT_EQ(m_service->clock().deadline, at(10, 45));
    EXPECT_EQ(m_service->clock().block->end, at(10, 45));
    EXPECT_EQ(storedClock(), m_service->clock());
}

TEST_F(PomodoroServiceBlockTest, AnExtensionInsideTheBlockOrOfAPauseNeverAsks) {
    m_service->startBlock(kBlock, kTen);  // phase 0 to 10:25
    EXPECT_TRUE(m_service->extend(5));
    EXPECT_EQ(m_service->clock().deadline, at(10, 30));
    m_service->pause();
    EXPECT_TRUE(m_service->extend(60));
    EXPECT_EQ(m_service->clock().frozenRemaining, 1800 + 3600);
    EXPECT_TRUE(m_asked.empty());
}

TEST_F(PomodoroServiceBlockTest, ARefusedExtensionKeepsTheDeadlineAndPublishesNothing) {
    m_clock->setNow(at(10, 31));
    m_service->startBlock(kBlock, at(10, 31));
    const PomodoroClock before = m_service->clock();
    for (const bool hooked : {true, false}) {
        m_grants = false;
        if (!hooked) m_service->setExtendBlockEvent({});
        const auto spies = spyOnEveryProperty();
        m_publishes = 0;
        m_alerts.clear();
        EXPECT_FALSE(m_service->extend(5));
        EXPECT_EQ(m_service->clock(), before);
        EXPECT_EQ(storedClock(), before);
        EXPECT_EQ(m_publishes, 0);
        EXPECT_TRUE(announced(spies).isEmpty()) << announced(spies).join(u',').toStdString();
        EXPECT_TRUE(m_alerts.scheduled.empty());
        EXPECT_EQ(m_alerts.removals, 0);
    }
}

TEST_F(PomodoroServiceBlockTest, StoppingRecordsTheBlockAndClosesItsWindowOnlyFromItsEndOn) {
    for (const auto& [secondsBeforeEnd, closes] : {std::pair{1.0, false}, std::pair{0.0, true}}) {
        m_closed = 0;
        m_clock->setNow(at(10, 31));
        m_service->startBlock(kBlock, at(10, 31));
        m_service->pause();  // a paused block stays a block up to its end
        m_clock->setNow(kBlock.end.addingSeconds(-secondsBeforeEnd));
        m_service->stop();
        EXPECT_EQ(m_closed, closes ? 1 : 0) << secondsBeforeEnd;
        EXPECT_TRUE(FocusBlockEndedStore(m_defaults).contains(snapshotOf(kBlock)));
        EXPECT_EQ(m_service->clock(), PomodoroClock());
    }
}

struct ChangeCase {
    const char* name;
    std::function<std::optional<FocusBlockSnapshot>()> event;
    bool publishes;
    bool running;
    std::optional<Date> deadline;
    QString note;
};

TEST_F(PomodoroServiceBlockTest, AChangeOfTheBlocksEventIsFollowedOrStopsWithANote) {
    const std::vector<ChangeCase> cases{
        {"unchanged", [] { return snapshotOf(kBlock); }, false, true, at(10, 25), {}},
        {"retitled",
         [] {
             FocusBlockSnapshot event = snapshotOf(kBlock);
             event.title = QStringLiteral("Other");
             return event;
         },
         false,
         true,
         at(10, 25),
         {}},
        {"shortened",
         [] {
             FocusBlockSnapshot event = snapshotOf(kBlock);
             event.end = at(10, 20);
             return event;
         },
         true,
         true,
         at(10, 20),
         {}},
        {"removed", [] { return std::optional<FocusBlockSnapshot>(); }, true, false, std::nullopt,
         QStringLiteral("Block removed")},
        {"moved",
         [] {
             FocusBlockSnapshot event = snapshotOf(kBlock);
             event.start = at(11, 0);
             event.end = at(11, 40);
             return event;
         },
         true, false, std::nullopt, QStringLiteral("Block moved")},
    };
    for (const ChangeCase& c : cases) {
        m_service->stop();
        m_clock->setNow(at(10, 5));
        m_service->startBlock(kBlock, at(10, 5));
        m_publishes = 0;
        m_alerts.clear();
        m_service->blockEventDidChange(c.event(), at(10, 5));
        EXPECT_EQ(m_publishes > 0, c.publishes) << c.name;
        EXPECT_EQ(m_service->isRunning(), c.running) << c.name;
        EXPECT_EQ(m_service->clock().deadline, c.deadline) << c.name;
        EXPECT_EQ(m_service->timer() != 0, c.running) << c.name;
        if (c.note.isEmpty()) {
            EXPECT_EQ(m_service->prompt(), std::nullopt) << c.name;
        } else {
            EXPECT_EQ(m_service->prompt(), PomodoroPrompt::note(c.note)) << c.name;
            EXPECT_EQ(m_service->clock(), PomodoroClock()) << c.name;
            EXPECT_EQ(m_alerts.removals, 1) << c.name;
        }
        if (QLatin1String(c.name) == QLatin1String("shortened")) {
            ASSERT_EQ(m_alerts.scheduled.size(), 1u);
            EXPECT_EQ(m_alerts.scheduled[0].secondsFromNow, 15 * 60) << "rescheduled for the new end";
        }
    }
}

TEST_F(PomodoroServiceBlockTest, ANoteLastsTenSecondsAndALaterNoteOutlivesTheFirstsExpiry) {
    m_service->startBlock(kBlock, kTen);
    m_service->blockEventDidChange(std::nullopt, kTen);
    advance(9.9);
    EXPECT_EQ(m_service->prompt(), PomodoroPrompt::note(QStringLiteral("Block removed")));
    advance(0.1);
    EXPECT_EQ(m_service->prompt(), std::nullopt);

    m_service->showNote(QStringLiteral("first"));
    advance(5);
    m_service->showNote(QStringLiteral("second"));
    advance(5);
    EXPECT_EQ(m_service->prompt(), PomodoroPrompt::note(QStringLiteral("second")));
    advance(5);
    EXPECT_EQ(m_service->prompt(), std::nullopt);

    // A prompt that replaced the note is not cleared by the note's expiry.
    m_service->showNote(QStringLiteral("third"));
    const PomodoroPrompt freeRest =
        PomodoroPrompt::freeRest(QStringLiteral("block1"), at(10, 20), at(10, 40));
    m_service->setPrompt(freeRest);
    advance(10);
    EXPECT_EQ(m_service->prompt(), freeRest);
}

TEST_F(PomodoroServiceBlockTest, StartingABlockClearsTheSwitchPromptAndEndsTheSessionBeingRecorded) {
    m_service->start();  // a free focus phase
    advance(120);
    const QString freeSession = m_log->recorder().draft()->recordName;
    m_service->setPrompt(PomodoroPrompt::switchToBlock(snapshotOf(kBlock)));

    m_service->startBlock(kBlock, m_clock->now());
    EXPECT_EQ(m_service->prompt(), std::nullopt);
    ASSERT_TRUE(m_log->recorder().draft().has_value());
    EXPECT_NE(m_log->recorder().draft()->recordName, freeSession);
    const auto rows = storedSessions();
    ASSERT_EQ(rows.count(freeSession), 1u);
    EXPECT_EQ(rows.at(freeSession).focusSeconds, 120);
    EXPECT_EQ(m_service->clock().block->phaseIndex, 0);
    EXPECT_EQ(m_service->clock().deadline, at(10, 25));
}

TEST_F(PomodoroServiceBlockTest, ABlockRunsItsPhasesOneAfterAnotherWithAnAlertForEach) {
    m_service->startBlock(kBlock, kTen);
    advance(25 * 60);
    EXPECT_TRUE(m_service->isRunning());
    EXPECT_TRUE(m_service->isBreak());
    EXPECT_EQ(m_service->clock().deadline, at(10, 30));
    advance(5 * 60);
    EXPECT_FALSE(m_service->isBreak());
    EXPECT_EQ(m_service->clock().deadline, at(10, 40));
    EXPECT_EQ(m_alerts.scheduled.size(), 3u);

    // With the runtime's own block-end notifications the last phase has no alert.
    m_alerts.clear();
    m_service->stop();
    m_service->setExternalBlockEndAlerts(true);
    m_clock->setNow(at(10, 31));
    m_service->startBlock(kBlock, at(10, 31));
    EXPECT_TRUE(m_alerts.scheduled.empty());
    advance(9 * 60);
    EXPECT_TRUE(m_service->clock().checkIn.has_value());
    EXPECT_TRUE(m_alerts.posted.empty());
}

}  // namespace
}  // namespace orvu::test
