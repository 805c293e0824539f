#include <gtest/gtest.h>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Focus/FocusBlockAutoStart.h"

namespace orvu {
namespace {

using AutoStart = FocusBlockAutoStart;
using Trigger = AutoStart::Trigger;
using Decision = AutoStart::Decision;

const Date kTen = Date::fromIso8601(QStringLiteral("2026-05-04T10:00:00Z")).value();

Date at(int minutesAfterTen) {
    return kTen.addingSeconds(minutesAfterTen * 60.0);
}

FocusBlockSnapshot block(const char* id, int fromMinute, int toMinute) {
    FocusBlockSnapshot snapshot;
    snapshot.eventID = QString::fromLatin1(id);
    snapshot.title = QStringLiteral("Write");
    snapshot.start = at(fromMinute);
    snapshot.end = at(toMinute);
    return snapshot;
}

std::optional<QString> idOf(const std::optional<FocusBlockSnapshot>& snapshot) {
    if (!snapshot) return std::nullopt;
    return snapshot->eventID;
}

TEST(FocusBlockAutoStart, ABlockIsOnFromItsStartUntilJustBeforeItsEndAndTiesGoToTheFirstEventID) {
    const std::vector<FocusBlockSnapshot> blocks = {
        block("b", 0, 50),
        block("a", 0, 30),
        block("c", 50, 80),
        block("d", 120, 150),
    };
    const struct {
        int minute;
        std::optional<QString> current, next;
        std::optional<Date> wake;
    } cases[] = {
        {-10, std::nullopt, QStringLiteral("a"), at(0)},
        {0, QStringLiteral("a"), QStringLiteral("c"), at(30)},  // a start is current, not next
        {30, QStringLiteral("b"), QStringLiteral("c"), at(50)},
        {50, QStringLiteral("c"), QStringLiteral("d"),
         at(80)},  // back to back: the later block at the boundary
        {90, std::nullopt, QStringLiteral("d"), at(120)},
        {150, std::nullopt, std::nullopt, std::nullopt},  // at its end a block is over
    };
    for (const auto& c : cases) {
        EXPECT_EQ(idOf(AutoStart::currentBlock(at(c.minute), blocks)), c.current) << c.minute;
        EXPECT_EQ(idOf(AutoStart::nextBlock(at(c.minute), blocks)), c.next) << c.minute;
        EXPECT_EQ(AutoStart::nextWake(at(c.minute), blocks), c.wake) << c.minute;
    }
    EXPECT_FALSE(AutoStart::currentBlock(kTen, {}));
    EXPECT_FALSE(AutoStart::nextWake(kTen, {}));
}

TEST(FocusBlockAutoStart, TheTriggerRawValuesAreStable) {
    EXPECT_EQ(int(Trigger::blockStart), 0);
    EXPECT_EQ(int(Trigger::launch), 1);
    EXPECT_EQ(int(Trigger::activation), 2);
    EXPECT_EQ(int(Trigger::wake), 3);
    EXPECT_EQ(int(Trigger::mutation), 4);
}

// Every combination of trigger, stored preference, block on or not, block
// ended or not and timer occupancy. Only a boundary, launch, activation or
// wake with the preference not off and a fresh block on acts, and only on a
// timer without a block session: an idle one starts, a plain one asks.
TEST(FocusBlockAutoStart, TheDecisionTableOverEveryTriggerPreferenceBlockAndOccupancy) {
    const Trigger triggers[] = {Trigger::blockStart, Trigger::launch, Trigger::activation, Trigger::wake,
                                Trigger::mutation};
    const struct {
        const char* name;
        std::optional<QVariant> stored;
        bool on;
    } preferences[] = {
        {"on", QVariant(true), true},
        {"off", QVariant(false), false},
        {"missing", std::nullopt, true},
        {"not a boolean", QVariant(QStringLiteral("no")), true},
    };
    const PomodoroOccupancy occupancies[] = {PomodoroOccupancy::block(QStringLiteral("x")),
                                             PomodoroOccupancy::blockCheckIn(QStringLiteral("x")),
                                             PomodoroOccupancy::idle(), PomodoroOccupancy::free()};
    const FocusBlockSnapshot on = block("on", 0, 50);
    int starts = 0, asks = 0;
    for (const Trigger trigger : triggers)
        for (const auto& preference : preferences) {
            const auto defaults = UserDefaults::inMemory();
            if (preference.stored)
                defaults->set(QString::fromLatin1(AutoStart::kAutoStartKey), *preference.stored);
            const bool autoStart = AutoStart::autoStartEnabled(*defaults);
            ASSERT_EQ(autoStart, preference.on) << preference.name;
            for (const auto& current :
                 {std::optional<FocusBlockSnapshot>(on), std::optional<FocusBlockSnapshot>()})
                for (const bool ended : {false, true})
                    for (const auto& occupancy : occupancies) {
                        const bool acts = trigger != Trigger::mutation && preference.on && current && !ended;
                        Decision expected = Decision::none();
                        if (acts && occupancy.kind == PomodoroOccupancy::Kind::idle)
                            expected = {Decision::Kind::start, on};
                        if (acts && occupancy.kind == PomodoroOccupancy::Kind::free)
                            expected = {Decision::Kind::askSwitch, on};
                        const Decision decision =
                            AutoStart::decide(trigger, autoStart, current, ended, occupancy);
                        EXPECT_EQ(decision, expected)
                            << int(trigger) << " " << preference.name << " current " << bool(current)
                            << " ended " << ended << " occupancy " << int(occupancy.kind);
                        starts += decision.kind == Decision::Kind::start;
                        asks += decision.kind == Decision::Kind::askSwitch;
                    }
        }
    // Four triggers times three preferences that read as on.
    EXPECT_EQ(starts, 12);
    EXPECT_EQ(asks, 12);
}

TEST(FocusBlockAutoStart, OccupancyFollowsTheClocksStandingTowardsBlocks) {
    using Status = PomodoroClock::BlockStatus;
    const struct {
        Status status;
        PomodoroOccupancy occupancy;
    } cases[] = {
        {{Status::Kind::inBlock, QStringLiteral("b"), false}, PomodoroOccupancy::block(QStringLiteral("b"))},
        {{Status::Kind::blockEnded, QStringLiteral("b"), false},
         PomodoroOccupancy::blockCheckIn(QStringLiteral("b"))},
        {{Status::Kind::noBlock, {}, true}, PomodoroOccupancy::free()},
        {{Status::Kind::noBlock, {}, false}, PomodoroOccupancy::idle()},
    };
    for (const auto& c : cases) EXPECT_EQ(PomodoroOccupancy::of(c.status), c.occupancy) << int(c.status.kind);

    // Through real clocks: a paused plain pomodoro is free, a fresh one idle.
    PomodoroClock clock;
    EXPECT_EQ(PomodoroOccupancy::of(clock.blockStatus()), PomodoroOccupancy::idle());
    clock.start(kTen);
    clock.pause(at(1));
    EXPECT_EQ(PomodoroOccupancy::of(clock.blockStatus()), PomodoroOccupancy::free());
}

TEST(FocusBlockAutoStart, ASwitchQuestionStaysOnlyWhileItsBlockIsOnAndAPlainPomodoroRuns) {
    const FocusBlockSnapshot asked = block("asked", 0, 50);
    const auto question = std::optional(PomodoroPrompt::switchToBlock(asked));
    const struct {
        const char* name;
        std::optional<PomodoroPrompt> prompt;
        std::optional<FocusBlockSnapshot> current;
        PomodoroOccupancy occupancy;
        bool clears;
    } cases[] = {
        {"still on, still free", question, asked, PomodoroOccupancy::free(), false},
        {"the free session stopped", question, asked, PomodoroOccupancy::idle(), true},
        {"the block ended", question, std::nullopt, PomodoroOccupancy::free(), true},
        {"another block is on", question, block("other", 0, 50), PomodoroOccupancy::free(), true},
        {"the block session started", question, asked, PomodoroOccupancy::block(QStringLiteral("asked")),
         true},
        {"no prompt", std::nullopt, std::nullopt, PomodoroOccupancy::idle(), false},
        {"a note is left alone", PomodoroPrompt::note(QStringLiteral("Block moved")), std::nullopt,
         PomodoroOccupancy::idle(), false},
        {"a free-rest offer is left alone", PomodoroPrompt::freeRest(QStringLiteral("asked"), at(20), at(50)),
         std::nullopt, PomodoroOccupancy::idle(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoStart::clearsPrompt(c.prompt, c.current, c.occupancy), c.clears) << c.name;
}

// A 60-minute block 10:00-11:00 finished early.
TEST(FocusBlockAutoStart, FinishingABlockEarlyOffersItsRestFromTenMinutesInWhenTenMinutesOrMoreRemain) {
    const QString id = QStringLiteral("block");
    const Date start = at(0), end = at(60);
    const auto offer = [&](Date from) { return std::optional(PomodoroPrompt::freeRest(id, from, end)); };
    const struct {
        const char* name;
        Date finished;
        std::optional<PomodoroPrompt> prompt;
    } cases[] = {
        {"+5", at(5), offer(at(10))},
        {"+20", at(20), offer(at(20))},
        {"+20:30 rounds up", at(20).addingSeconds(30), offer(at(21))},
        {"+50 leaves exactly ten", at(50), offer(at(50))},
        {"+50:01 leaves under ten", at(50).addingSeconds(1), std::nullopt},
        {"+55", at(55), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoStart::freeRest(id, start, end, c.finished), c.prompt) << c.name;
}

}  // namespace
}  // namespace orvu
