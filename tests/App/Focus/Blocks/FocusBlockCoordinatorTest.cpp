// The coordinator's evaluation over a real store, the real pomodoro service
// and a recording notification centre, on a manual clock: which triggers
// start or offer a block, how a running block follows its event, how
// overtaken and failing reads are handled, the debounce of store changes,
// the notification plan and the wake timer.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <atomic>
#include <memory>

#include "FocusBlockWorld.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/FocusLinkStore.h"
#include "Support/Coro.h"
#include "Support/RecordingNotificationCenter.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Focus/FocusBlockEndedStore.h"
#include "orvu_Calendar/Focus/FocusBlockNotificationRequest.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroSessionStore.h"
#include "orvu_Calendar/Focus/SystemFocusBlockNotificationCenter.h"

namespace orvu {
namespace {

using Trigger = FocusBlockCoordinator::Trigger;

// 2026-01-05 10:00:00 UTC, a Monday.
const Date kTen = *Date::fromIso8601(QStringLiteral("2026-01-05T10:00:00Z"));
Date in(double minutes) {
    return kTen.addingSeconds(minutes * 60);
}

// A coordinator as the application builds it (FocusBlockWorld); the clock
// starts at 10:00, and reads can be held at the reader.
class FocusBlockCoordinatorTest : public test::FocusBlockWorld {
protected:
    FocusBlockCoordinatorTest() : FocusBlockWorld(kTen) {
        m_readerJobHook = [this] {
            if (m_holdReads) m_gate.acquire();
        };
    }

    void TearDown() override {
        m_holdReads = false;
        m_gate.release(8);
        FocusBlockWorld::TearDown();
    }

    // Configures as the application does and waits for the launch evaluation.
    void configure(bool runsSessions = true) {
        FocusBlockCoordinator::Configuration configuration;
        configuration.context = m_context.get();
        configuration.connectedAccounts = [] { return QSet<QString>{kMe}; };
        configuration.runsSessions = runsSessions;
        coordinator().configure(std::move(configuration));
        settle();
    }

    // Until the evaluation in flight has been applied and the queued work of
    // this turn has run (the reader's hand-back is real thread work).
    void settle() {
        ASSERT_TRUE(test::spinUntil([&] { return !coordinator().unappliedTrigger().has_value(); },
                                    std::chrono::seconds(10)));
        QCoreApplication::sendPostedEvents();
    }
    void evaluate(Trigger trigger) {
        coordinator().evaluate(trigger);
        settle();
    }
    void advance(double seconds) {
        m_clock->advance(std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds)));
        QCoreApplication::sendPostedEvents();
    }

    std::shared_ptr<Event> block(const QString& googleID, double fromMinutes, double toMinutes,
                                 const QString& title = QStringLiteral("Deep work")) {
        return storeBlock(googleID, in(fromMinutes), in(toMinutes), title);
    }
    static QString idOf(const char* googleID) {
        return QStringLiteral("primary__") + QLatin1String(googleID);
    }

    const std::optional<FocusBlockSession>& running() { return service().clock().block; }
    QString runningID() { return running() ? running()->eventID : QString(); }

    std::atomic<bool> m_holdReads = false;
    QSemaphore m_gate;
};

class FocusBlockCoordinatorTriggerTest : public FocusBlockCoordinatorTest,
                                         public ::testing::WithParamInterface<Trigger> {};

TEST_P(FocusBlockCoordinatorTriggerTest, EveryTriggerButAStoreChangeStartsTheCurrentBlockOnAnIdleTimer) {
    configure();
    block(QStringLiteral("b1"), -5, 55);
    evaluate(GetParam());
    const bool starts = GetParam() != Trigger::mutation;
    EXPECT_EQ(runningID(), starts ? idOf("b1") : QString());
    EXPECT_EQ(service().clock().deadline.has_value(), starts);
}

INSTANTIATE_TEST_SUITE_P(Triggers, FocusBlockCoordinatorTriggerTest,
                         ::testing::Values(Trigger::launch, Trigger::activation, Trigger::wake,
                                           Trigger::blockStart, Trigger::mutation));

TEST_F(FocusBlockCoordinatorTest, ConfigureStartsTheBlockThatIsOnAndItsSessionCarriesTheBlock) {
    block(QStringLiteral("b1"), -10, 50);
    configure();
    ASSERT_TRUE(running());
    EXPECT_EQ(running()->eventID, idOf("b1"));
    EXPECT_EQ(running()->start, in(-10));
    EXPECT_EQ(running()->end, in(50));
    EXPECT_EQ(running()->title, QStringLiteral("Deep work"));
    EXPECT_EQ(coordinator().lastAutoStart(), true);
}

TEST_F(FocusBlockCoordinatorTest, APlainPomodoroIsAskedOnceToSwitchWhenABlockBeginsAndTheQuestionGoesWithIt) {
    block(QStringLiteral("b1"), 10, 40);
    configure();
    service().start();
    ASSERT_TRUE(service().clock().deadline);
    QSignalSpy prompts(&service(), &PomodoroService::promptChanged);
    advance(10 * 60 + 0.3);  // the wake timer at the block's start
    settle();
    ASSERT_TRUE(service().prompt());
    EXPECT_EQ(*service().prompt(),
              PomodoroPrompt::switchToBlock(
                  {idOf("b1"), kMe, QStringLiteral("Deep work"), in(10), in(40), {}, {}}));
    evaluate(Trigger::activation);
    evaluate(Trigger::wake);
    EXPECT_EQ(prompts.count(), 1) << "the same question is not asked again";
    EXPECT_FALSE(running()) << "the plain session keeps running";

    // The plain session stops: the next evaluation clears the question.
    service().stop();
    QCoreApplication::sendPostedEvents();
    advance(0.4);
    settle();
    EXPECT_FALSE(service().prompt());
    EXPECT_EQ(prompts.count(), 2);
    EXPECT_FALSE(running()) << "a store change or a stop never starts the block";
}

TEST_F(FocusBlockCoordinatorTest, WithThePreferenceOffNothingStartsAndNothingIsOffered) {
    m_defaults->set(QString::fromLatin1(FocusBlockAutoStart::kAutoStartKey), false);
    block(QStringLiteral("b1"), -5, 30);
    configure();
    EXPECT_FALSE(running());
    evaluate(Trigger::activation);
    EXPECT_FALSE(running());
    service().start();
    evaluate(Trigger::wake);
    EXPECT_FALSE(service().prompt());
    EXPECT_FALSE(running());
    EXPECT_EQ(coordinator().lastAutoStart(), false);

    // Turning it on evaluates as a store change, which starts nothing either.
    const auto generation = coordinator().generation();
    m_defaults->set(QString::fromLatin1(FocusBlockAutoStart::kAutoStartKey), true);
    QCoreApplication::sendPostedEvents();
    advance(0.4);
    settle();
    EXPECT_EQ(coordinator().generation(), generation + 1);
    EXPECT_EQ(coordinator().lastAutoStart(), true);
    EXPECT_FALSE(service().prompt());
}

TEST_F(FocusBlockCoordinatorTest, SessionsOffReconcileAndPlanButNeverStart) {
    block(QStringLiteral("b1"), -5, 30);
    block(QStringLiteral("b2"), 60, 90);
    configure(false);
    EXPECT_FALSE(running());
    EXPECT_EQ(coordinator().wakeInstant(), in(30).addingSeconds(0.25));
    expectCentreHoldsPlan();
    EXPECT_FALSE(m_blocks.pendingIdentifiers().isEmpty());
}

TEST_F(FocusBlockCoordinatorTest, AnEndedBlockIsNeverStartedAlsoUnderItsNewGoogleID) {
    const Date now = m_clock->now();
    block(QStringLiteral("g1"), -5, 30);
    FocusBlockEndedStore(m_defaults).record(idOf("g1"), in(-5), in(30), now);
    auto local = block(QStringLiteral("orvu-temp-ABC"), 30, 60);
    FocusBlockEndedStore(m_defaults).record(idOf("orvu-temp-ABC"), in(30), in(60), now);
    configure();
    EXPECT_FALSE(running());

    adoptGoogleID(*local, QStringLiteral("g2"));
    advance(30 * 60 + 0.25);  // the wake timer at the second block's start
    settle();
    EXPECT_FALSE(running());
    evaluate(Trigger::activation);
    EXPECT_FALSE(running());
}

TEST_F(FocusBlockCoordinatorTest, ARunningLocalBlockFollowsItsSyncedEventAndStopsWhenTheEventGoes) {
    auto local = block(QStringLiteral("orvu-temp-ABC"), -5, 55);
    configure();
    ASSERT_EQ(runningID(), idOf("orvu-temp-ABC"));

    adoptGoogleID(*local, QStringLiteral("g1"));
    evaluate(Trigger::mutation);
    EXPECT_EQ(runningID(), idOf("g1"));
    EXPECT_TRUE(service().clock().deadline);
    EXPECT_FALSE(service().prompt());

    // An event with a Google id is matched by id only: the same window under
    // another id is not it.
    m_context->remove(local);
    m_context->save();
    block(QStringLiteral("g9"), -5, 55);
    evaluate(Trigger::mutation);
    EXPECT_FALSE(running());
    ASSERT_TRUE(service().prompt());
    EXPECT_EQ(service().prompt()->kind(), PomodoroPrompt::Kind::note);
    EXPECT_EQ(*service().prompt(), PomodoroPrompt::note(QStringLiteral("Block removed")));
}

TEST_F(FocusBlockCoordinatorTest, APendingCheckInIsNotReconciled) {
    FocusBlockSnapshot gone{idOf("gone"), kMe, QStringLiteral("Deep work"), in(-30), in(30), {}, {}};
    PomodoroClock clock;
    clock.block = FocusBlockSession::make(gone, gone.title, PomodoroMode::standard);
    clock.isBreak = true;
    clock.frozenRemaining = 300;
    clock.checkIn = PomodoroCheckIn{in(-5), false};
    PomodoroSessionStore(m_defaults).save(clock);
    configure();
    ASSERT_TRUE(service().clock().checkIn);
    ASSERT_TRUE(running()) << "the block's event is gone, but the check-in waits for the user";
    EXPECT_EQ(runningID(), idOf("gone"));
    EXPECT_FALSE(service().prompt());
}

TEST_F(FocusBlockCoordinatorTest, AResultOvertakenByANewerOneIsDroppedAndTheLaunchIsStillDecided) {
    block(QStringLiteral("b1"), -5, 30);
    block(QStringLiteral("b2"), 60, 90);
    m_holdReads = true;
    FocusBlockCoordinator::Configuration configuration;
    configuration.context = m_context.get();
    configuration.connectedAccounts = [] { return QSet<QString>{kMe}; };
    coordinator().configure(std::move(configuration));
    coordinator().scheduleEvaluation(Trigger::mutation);
    advance(0.4);
    EXPECT_EQ(coordinator().generation(), 2);
    EXPECT_EQ(coordinator().unappliedTrigger(), Trigger::launch) << "a store change never weakens a launch";

    m_recording.clearCalls();
    m_gate.release(2);
    m_holdReads = false;
    settle();
    EXPECT_EQ(runningID(), idOf("b1"));
    // One apply: the plan (b1's end, b2's start and end) was added once.
    int adds = 0;
    for (const auto& call : m_recording.calls())
        if (call.kind == test::RecordingNotificationCenter::Call::Kind::add) ++adds;
    EXPECT_EQ(adds, 3);
    expectCentreHoldsPlan();
}

TEST_F(FocusBlockCoordinatorTest, ABlockStartedBeforeTheWindowWhileTheReadRanIsReadAgain) {
    configure();
    block(QStringLiteral("b1"), -30, 30);
    m_holdReads = true;
    coordinator().evaluate(Trigger::mutation);
    const auto generation = coordinator().generation();
    const FocusBlockSnapshot snapshot{idOf("b1"), kMe, QStringLiteral("Deep work"), in(-30), in(30), {}, {}};
    service().startBlock(FocusBlockSession::make(snapshot, snapshot.title, PomodoroMode::standard),
                         m_clock->now());
    m_holdReads = false;
    m_gate.release(1);
    settle();
    EXPECT_EQ(coordinator().generation(), generation + 1) << "read again from the block's start";
    EXPECT_EQ(runningID(), idOf("b1"));
    expectCentreHoldsPlan();
}

TEST_F(FocusBlockCoordinatorTest, AFailingReadAppliesAsNoBlocks) {
    block(QStringLiteral("b1"), -5, 30);
    block(QStringLiteral("b2"), 60, 90);
    configure();
    ASSERT_EQ(runningID(), idOf("b1"));
    ASSERT_EQ(m_blocks.pendingIdentifiers().size(), 3);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_folder.filePath(QStringLiteral("store.sqlite")).toUtf8().constData(), &db),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE Event RENAME TO EventGone", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    evaluate(Trigger::activation);
    EXPECT_FALSE(running());
    EXPECT_EQ(service().prompt(), PomodoroPrompt::note(QStringLiteral("Block removed")));
    EXPECT_TRUE(m_blocks.pendingIdentifiers().isEmpty());
    EXPECT_EQ(coordinator().wakeInstant(), m_clock->now().addingSeconds(6 * 3600 + 0.25));
}

TEST_F(FocusBlockCoordinatorTest, TenStoreChangesInFourTenthsOfASecondGiveOneEvaluation) {
    configure();
    const auto generation = coordinator().generation();
    for (int i = 0; i < 10; ++i) {
        m_center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
        QCoreApplication::sendPostedEvents();
        advance(0.04);
    }
    EXPECT_EQ(coordinator().generation(), generation);
    advance(0.35);
    EXPECT_EQ(coordinator().generation(), generation) << "0.39 s after the last change";
    advance(0.01);
    EXPECT_EQ(coordinator().generation(), generation + 1);
    settle();
    advance(5);
    EXPECT_EQ(coordinator().generation(), generation + 1);
}

TEST_F(FocusBlockCoordinatorTest, ABurstKeepsItsStrongestTrigger) {
    configure();
    block(QStringLiteral("b1"), -5, 30);
    coordinator().scheduleEvaluation(Trigger::mutation);
    coordinator().scheduleEvaluation(Trigger::wake);
    coordinator().scheduleEvaluation(Trigger::mutation);
    advance(0.4);
    settle();
    EXPECT_EQ(runningID(), idOf("b1"));
}

TEST_F(FocusBlockCoordinatorTest, AfterEachEvaluationTheCentreHoldsExactlyThePlan) {
    m_recording.add([] {
        NotificationRequest other;
        other.identifier = QStringLiteral("orvu-event-e1-0");
        other.title = QStringLiteral("Standup");
        other.trigger = NotificationTrigger::after(600);
        return other;
    }());
    auto first = block(QStringLiteral("b1"), 30, 90);
    block(QStringLiteral("b2"), 120, 150, QStringLiteral("Writing"));
    configure();
    QStringList pending = m_blocks.pendingIdentifiers();
    pending.sort();
    EXPECT_EQ(pending, QStringList({QStringLiteral("orvu-focus-block-end-primary__b1"),
                                    QStringLiteral("orvu-focus-block-end-primary__b2"),
                                    QStringLiteral("orvu-focus-block-start-primary__b1"),
                                    QStringLiteral("orvu-focus-block-start-primary__b2")}));
    expectCentreHoldsPlan();

    first->setStartDate(in(40));
    first->setTitle(QStringLiteral("Reading"));
    m_context->save();
    m_center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
    QCoreApplication::sendPostedEvents();
    advance(0.4);
    settle();
    expectCentreHoldsPlan();
    EXPECT_TRUE(m_recording.pendingRequest(QStringLiteral("orvu-focus-block-start-primary__b1"))
                    ->title.startsWith(QStringLiteral("Focus: Reading · until ")));

    m_context->remove(first);
    m_context->save();
    evaluate(Trigger::mutation);
    expectCentreHoldsPlan();
    EXPECT_TRUE(m_recording.pendingRequest(QStringLiteral("orvu-event-e1-0"))) << "other requests stay";
}

// A block's start notification writes its end in the clock form of
// "timeFormat", and again in the other form once the preference changes; a
// generated title that already says "Focus" is not prefixed twice.
TEST_F(FocusBlockCoordinatorTest, TheStartNotificationFollowsTheClockPreferenceWithOnePrefix) {
    setCurrentLocaleForTesting(QStringLiteral("en_US"));
    m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("24h"));
    block(QStringLiteral("b1"), 30, 465, QStringLiteral("Focus: Lunch"));  // ends at 17:45 UTC
    configure();
    const auto title = [&] {
        return m_recording.pendingRequest(QStringLiteral("orvu-focus-block-start-primary__b1"))->title;
    };
    EXPECT_EQ(title(), QStringLiteral("Focus: Lunch \u00B7 until 17:45"));

    m_defaults->set(QStringLiteral("timeFormat"), QStringLiteral("12h"));
    QCoreApplication::sendPostedEvents();
    advance(0.4);
    settle();
    EXPECT_EQ(title(), QStringLiteral("Focus: Lunch \u00B7 until 5:45\u202FPM"));
    expectCentreHoldsPlan();
    setCurrentLocaleForTesting(std::nullopt);
}

// ---- the wake timer ----

TEST_F(FocusBlockCoordinatorTest, TheWakeTimerFiresAQuarterSecondAfterABoundary) {
    block(QStringLiteral("b1"), 30, 60);
    configure();
    EXPECT_EQ(coordinator().wakeInstant(), in(30).addingSeconds(0.25));
    const auto generation = coordinator().generation();
    advance(30 * 60 + 0.24);
    EXPECT_EQ(coordinator().generation(), generation);
    EXPECT_FALSE(running());
    advance(0.01);
    settle();
    EXPECT_EQ(coordinator().generation(), generation + 1);
    EXPECT_EQ(runningID(), idOf("b1"));
    EXPECT_EQ(coordinator().wakeInstant(), in(60).addingSeconds(0.25)) << "next: the block's end";
}

TEST_F(FocusBlockCoordinatorTest, TheWakeTimerNeverWaitsLongerThanSixHours) {
    block(QStringLiteral("far"), 10 * 60, 11 * 60);
    configure();
    EXPECT_EQ(coordinator().wakeInstant(), in(6 * 60).addingSeconds(0.25));
    advance(6 * 3600 + 0.25);
    settle();
    EXPECT_EQ(coordinator().wakeInstant(), in(10 * 60).addingSeconds(0.25));
}

TEST_F(FocusBlockCoordinatorTest, AResumeAfterASuspendAcrossABoundaryEvaluatesAtOnce) {
    block(QStringLiteral("b1"), 30, 90);
    configure();
    const auto generation = coordinator().generation();
    m_clock->setNow(in(45));  // suspended: the wall clock moved, monotonic time did not
    m_center.post(QString::fromLatin1(WallClockTimer::kSystemDidWake));
    QCoreApplication::sendPostedEvents();
    settle();
    EXPECT_GT(coordinator().generation(), generation);
    EXPECT_EQ(runningID(), idOf("b1"));
    EXPECT_EQ(coordinator().wakeInstant(), in(90).addingSeconds(0.25));
    expectCentreHoldsPlan();
}

}  // namespace
}  // namespace orvu
