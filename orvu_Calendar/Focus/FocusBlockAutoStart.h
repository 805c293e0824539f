#pragma once

#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/FocusBlockSnapshot.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"
#include "orvu_Calendar/Focus/PomodoroPrompt.h"

namespace orvu {

class UserDefaults;

// What the pomodoro timer is busy with, as the focus-block rules see it.
struct PomodoroOccupancy {
    enum class Kind {
        block,         // a block session runs, no check-in pending
        blockCheckIn,  // a block session waits for its check-in
        idle,          // no block, nothing counts down, not paused
        free,          // no block, a plain pomodoro runs or is paused
    };
    Kind kind = Kind::idle;
    QString eventID;  // the block's event for block and blockCheckIn, else empty

    static PomodoroOccupancy block(QString eventID) { return {Kind::block, std::move(eventID)}; }
    static PomodoroOccupancy blockCheckIn(QString eventID) {
        return {Kind::blockCheckIn, std::move(eventID)};
    }
    static PomodoroOccupancy idle() { return {Kind::idle, {}}; }
    static PomodoroOccupancy free() { return {Kind::free, {}}; }
    // From the clock's standing towards blocks: inBlock is block, blockEnded
    // blockCheckIn, noBlock free when it runs or is paused, else idle.
    static PomodoroOccupancy of(const PomodoroClock::BlockStatus& status);

    bool operator==(const PomodoroOccupancy&) const = default;
};

// The rules that tie calendar focus blocks to the pomodoro timer: which block
// is on, when the coordinator must look again, whether a block that is on
// starts the timer by itself, asks to switch a running plain session to it,
// or leaves the timer alone, and what an early finish offers back to the
// calendar. Pure functions over the values passed in; callable from any
// thread (the coordinator calls them on the GUI thread).
//
//   const auto current = FocusBlockAutoStart::currentBlock(now, blocks);
//   auto decision = FocusBlockAutoStart::decide(trigger, FocusBlockAutoStart::autoStartEnabled(defaults),
//                                               current, current && ended.contains(*current), occupancy);
class FocusBlockAutoStart {
public:
    FocusBlockAutoStart() = delete;

    // What caused an evaluation; the raw values are stable.
    enum class Trigger { blockStart = 0, launch = 1, activation = 2, wake = 3, mutation = 4 };

    struct Decision {
        enum class Kind { start, askSwitch, none };
        Kind kind = Kind::none;
        std::optional<FocusBlockSnapshot> block;  // present for start and askSwitch

        static Decision none() { return {}; }
        bool operator==(const Decision&) const = default;
    };

    // The preference "focus.startPomodoroAutomatically": a stored boolean, true
    // when missing or of another type.
    static constexpr const char* kAutoStartKey = "focus.startPomodoroAutomatically";
    static bool autoStartEnabled(const UserDefaults& defaults);

    // Blocks are ordered by start, then by event id; the first in that order
    // wins wherever one must be chosen. A block is on from its start
    // (inclusive) to its end (exclusive).
    static std::optional<FocusBlockSnapshot> currentBlock(Date at,
                                                          const std::vector<FocusBlockSnapshot>& blocks);
    // The first block starting strictly after `after`.
    static std::optional<FocusBlockSnapshot> nextBlock(Date after,
                                                       const std::vector<FocusBlockSnapshot>& blocks);
    // The earlier of the next block's start and the current block's end.
    static std::optional<Date> nextWake(Date at, const std::vector<FocusBlockSnapshot>& blocks);

    // Whether the block that is on starts the timer, asks to switch, or
    // nothing happens. A change of data (mutation) never starts or offers a
    // block; a block in the ended-block store (isEnded) is never started or
    // offered again.
    static Decision decide(Trigger trigger, bool autoStart, const std::optional<FocusBlockSnapshot>& current,
                           bool isEnded, const PomodoroOccupancy& occupancy);

    // Prompt upkeep, run before each decision: whether the pending prompt must
    // be cleared. Only a switch question is, unless its block is still on and
    // a plain pomodoro still runs; other prompts are left alone.
    static bool clearsPrompt(const std::optional<PomodoroPrompt>& prompt,
                             const std::optional<FocusBlockSnapshot>& current,
                             const PomodoroOccupancy& occupancy);

    // The offer after a block finished early at `now`: its rest from the later
    // of start + 10 minutes and `now` rounded up to the whole minute, until
    // the block's end; nullopt when less than ten minutes would be freed.
    static std::optional<PomodoroPrompt> freeRest(const QString& eventID, Date blockStart, Date blockEnd,
                                                  Date now);
};

}  // namespace orvu
