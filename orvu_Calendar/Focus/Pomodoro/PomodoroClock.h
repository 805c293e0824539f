#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

#include "OrvuCore/Focus/FocusSessionRecorder.h"
#include "OrvuCore/WidgetContract/WidgetFocusPayload.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/FocusBlockSnapshot.h"
#include "orvu_Calendar/Focus/FocusBlockSession.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroCheckIn.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"

namespace orvu {

// The pomodoro timer's whole state as one value: the preset, whether the
// phase is focus or a break, the seconds left, and whether it counts down
// (deadline), is paused (pausedAt) or waits for a check-in after it ended,
// optionally inside a calendar focus block whose phases it then follows.
//
// Every operation is a plain change of the value that takes the moment as an
// argument; the clock never reads the system time, starts timers or posts
// anything. The service owns the live clock on the GUI thread and saves it
// after every change. States: running (deadline), paused (no deadline,
// pausedAt), check-in (no deadline, checkIn, no pausedAt), ready (none).
//
// Time is never counted: a running phase ends at its absolute `deadline`,
// and a phase's length is elapsed seconds added to a Date (never clock times
// of a day), so a phase across a clock change keeps its real length.
//
//   PomodoroClock clock;
//   clock.start(now);           // deadline now + 1500 s
//   clock.remaining(later);     // ceil(deadline - later - 1 ms), at least 0
//   if (clock.remaining(now) == 0) clock.finishPhase(now);
//
// The focus-block operations (attach, skipBlockPhase, settleEndedPausedBlock,
// reconcileBlock, blockStatus and the two projections) are in
// PomodoroClockBlocks.cpp.
struct PomodoroClock {
    // A phase that ended this long ago is over for good: finishing or settling
    // it gives a ready focus phase without block.
    static constexpr double kCheckInExpirySeconds = 1800;
    // The most minutes extend() adds and reset() keeps; counts come from
    // D-Bus and the command line.
    static constexpr qint64 kMaxMinutes = 1440;
    // The largest |frozenRemaining| a stored clock may hold.
    static constexpr qint64 kMaxStoredFrozenSeconds = 1'000'000'000;

    PomodoroMode mode = PomodoroMode::standard;
    // The current phase is a break; during a check-in, the phase that comes next.
    bool isBreak = false;
    // Whole seconds left while not counting down (ready, paused, or the full
    // length of the next phase during a check-in); untouched while running.
    qint64 frozenRemaining = 1500;
    std::optional<Date> deadline;  // present exactly while running
    std::optional<PomodoroCheckIn> checkIn;
    std::optional<Date> pausedAt;
    std::optional<FocusBlockSession> block;

    // Queries.
    bool isRunning() const { return deadline.has_value(); }
    // Neither running nor paused (a clock in check-in is idle).
    bool isIdle() const { return !deadline && !pausedAt; }
    // No deadline, no block, and frozenRemaining the full length of the phase.
    bool isAtRest() const;
    // Standard focus at rest without check-in or pause: the clock a fresh
    // timer has (a clock paused at its full length is kept, not forgotten).
    bool isDefault() const;
    // Whole seconds left at `now`: frozenRemaining (at least 0) when not
    // running, else ceil(deadline - now - 0.001 s), 0 when not positive.
    qint64 remaining(Date now) const;
    // The end the current phase would have after extend(minutes, now): with a
    // check-in now + minutes, else while running deadline + minutes, else
    // none; none too for a count extend() refuses.
    std::optional<Date> extendedEnd(qint64 minutes, Date now) const;
    // The length of a phase of the clock's mode.
    qint64 phaseLength(bool breakPhase) const;

    // Mutations.
    // Starts or resumes counting down (a running clock keeps its deadline and
    // returns it). The phase runs frozenRemaining seconds, cut at the block's
    // end rounded up to a whole second; none and no change when nothing is left.
    std::optional<Date> start(Date now);
    // frozenRemaining = the seconds left at now; no deadline; pausedAt = now.
    void pause(Date now);
    // Ends the running phase (the caller decides it is over): a block moves on
    // to its next phase when one is still ahead, else a check-in opens at the
    // deadline (the block's end with a block); 1800 s or more after that
    // moment the clock becomes the ready focus phase without block.
    void finishPhase(Date now);
    // The block part of finishPhase: walks the phases after the one ending at
    // `phaseEnd`, each beginning where the last ended, and runs the first one
    // that ends after `now` (true). Otherwise leaves the block in the phase it
    // reached, isBreak that phase's, the deadline untouched, and returns false.
    bool advanceBlockPhases(Date phaseEnd, Date now);
    // Adds minutes to the running or paused phase, or reopens the ended phase
    // of a check-in for `minutes` from now. False, changing nothing, for a
    // count outside 1...kMaxMinutes, a ready phase at rest, or a length a
    // stored clock could not hold. The block's end is the caller's to move.
    bool extend(qint64 minutes, Date now);
    // Back to a ready focus phase of the mode without block, only when idle
    // (false otherwise). With a count, the phase is min(max(minutes, 1), the
    // mode's focus minutes) long: 0, negative and any huge count are safe.
    bool reset(std::optional<qint64> minutes = std::nullopt);
    // The ready focus phase of the mode: no break, deadline, check-in, pause
    // or block; whatever the state (the service's stop and resets).
    void becomeReadyFocus();

    // Focus-block operations (PomodoroClockBlocks.cpp).
    enum class BlockChange { unchanged, updated, removed, moved };
    struct BlockStatus {
        enum class Kind { inBlock, blockEnded, noBlock };
        Kind kind = Kind::noBlock;
        QString eventID;      // inBlock, blockEnded
        bool active = false;  // noBlock: running or paused
        bool operator==(const BlockStatus&) const = default;
    };
    // Attaches the block and runs the phase it is in at now (its end as
    // deadline, frozenRemaining the whole seconds to it). The mode stays. A
    // block without phases is refused: false, nothing changes.
    bool attach(const FocusBlockSession& session, Date now);
    // A user's skip: the next phase of the block begins now. Nothing without a
    // block or in its last phase.
    void skipBlockPhase(Date now);
    // A block that ended while the clock stood still (paused or ready, no
    // check-in): at or after its end, a check-in {block end, focus} with a
    // break next, or the ready focus phase without block 1800 s or more
    // after the end. True when the clock changed.
    bool settleEndedPausedBlock(Date now);
    // Brings the block in line with its event's snapshot (none: the event is
    // gone). Gone: removed; moved to a future start: moved (both leave the
    // ready focus phase without block); same id, start and end: unchanged;
    // else the block takes the new id and window and a running deadline is
    // cut to the new end (the last phase runs to it): updated.
    BlockChange reconcileBlock(const std::optional<FocusBlockSnapshot>& snapshot, Date now);
    BlockStatus blockStatus() const;
    // The focus log's view of the clock; calendarID is that of the block's event.
    FocusObservation observation(const std::optional<QString>& calendarID) const;
    // The running part of the focus widget; none while ready or in check-in.
    std::optional<WidgetFocusPayload::Running> widgetRunning(Date now) const;
    // Whether the system Focus should stay on: a session record is open and
    // no check-in is pending.
    bool holdsFocus(bool recordOpen) const;

    // JSON: keys "mode" (raw value), "isBreak", "frozenRemaining", then
    // "deadline", "checkIn", "pausedAt", "block" only when present; dates as
    // seconds since 2001-01-01 UTC. encode() writes it compact, with the slash
    // of a mode escaped ("25\/5"); it throws json::EncodeError for a date
    // that is not finite.
    json::Value toJson() const;
    QByteArray encode() const;
    // Throws json::DecodeError: a missing or mistyped "mode", "isBreak" or
    // "frozenRemaining", an unknown mode, |frozenRemaining| above
    // kMaxStoredFrozenSeconds, a mistyped optional field, a date that is not
    // finite or outside distantPast..distantFuture, or a bad block. A missing
    // key and null both read as absent; unknown keys are ignored; the plain
    // and the escaped slash both read.
    static PomodoroClock fromJson(const json::Value& object);
    // decode() of text: nullopt for malformed JSON or any of the above.
    static std::optional<PomodoroClock> decode(const QByteArray& utf8);

    bool operator==(const PomodoroClock&) const = default;

    // Seconds between two Dates as whole seconds, rounded up or cut (at least
    // 0), read at microsecond precision so double noise never tips them.
    static qint64 wholeSecondsUp(double seconds);
    static qint64 wholeSecondsDown(double seconds);
};

}  // namespace orvu
