// The pomodoro clock's focus-block operations and its two projections.
#include <algorithm>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"

namespace orvu {

// Phase ends are real minutes after the phase's begin inside the block's
// absolute window (FocusBlockSession), so cursor + minutes x 60 s is right.
bool PomodoroClock::advanceBlockPhases(Date phaseEnd, Date now) {
    if (!block || block->phaseIndex < 0) return false;
    // The walk runs on a copy, which replaces the block on both ways out, so the phase reached is
    // kept even when none is still ahead.
    FocusBlockSession session = *block;
    Date cursor = phaseEnd;
    const int last = int(session.phases.size()) - 1;
    // Several phases may have passed unseen. If a focus ended at 10:25, a 5-minute break and a
    // 25-minute focus follow and it is 10:32, the break's end at 10:30 is skipped and the focus
    // runs to 10:55 with 1380 s left. The walk also stops once the cursor reaches the block's end.
    while (session.phaseIndex < last && cursor < session.end) {
        session.phaseIndex += 1;
        const int i = session.phaseIndex;
        cursor = session.phaseEnd(i, cursor);
        if (cursor > now) {
            // Read before the move below empties the session's phases.
            isBreak = session.phases[i].isBreak;
            block = std::move(session);
            deadline = cursor;
            frozenRemaining = wholeSecondsDown(cursor.secondsSince(now));
            checkIn.reset();
            pausedAt.reset();
            return true;
        }
    }
    // The bounds matter for a block without phases, where `last` is -1 and the loop never ran.
    if (session.phaseIndex >= 0 && session.phaseIndex <= last)
        isBreak = session.phases[session.phaseIndex].isBreak;
    block = std::move(session);
    return false;
}

bool PomodoroClock::attach(const FocusBlockSession& session, Date now) {
    if (session.phases.isEmpty()) return false;
    // Picks the phase by the time of day, so attaching in the middle of a block joins the phase
    // under way and replaces whatever the clock was doing.
    const FocusBlockSession::PhaseAt at = session.phase(now);
    FocusBlockSession attached = session;
    attached.phaseIndex = at.index;
    isBreak = attached.phases[at.index].isBreak;
    block = std::move(attached);
    deadline = at.end;
    frozenRemaining = wholeSecondsDown(at.end.secondsSince(now));
    checkIn.reset();
    pausedAt.reset();
    return true;
}

void PomodoroClock::skipBlockPhase(Date now) {
    if (!block || block->isLastPhase()) return;
    // A negative index, which advanceBlockPhases() refuses to walk from, leads to the first phase
    // here.
    const int i = std::max(block->phaseIndex + 1, 0);
    block->phaseIndex = i;
    // Measured from now instead of from the old deadline. Later phases move along, since
    // finishPhase() begins each where the previous deadline fell.
    const Date end = block->phaseEnd(i, now);
    isBreak = block->phases[i].isBreak;
    deadline = end;
    frozenRemaining = wholeSecondsDown(end.secondsSince(now));
    checkIn.reset();
    pausedAt.reset();
}

bool PomodoroClock::settleEndedPausedBlock(Date now) {
    // The check-in set below makes a repeated call return false, so the same block end is settled
    // once.
    if (!block || deadline || checkIn) return false;
    if (now < block->end) return false;
    const Date end = block->end;
    isBreak = true;
    frozenRemaining = PomodoroModes::breakSeconds(mode);
    pausedAt.reset();
    // Keeps the block, so blockStatus() reports blockEnded until the check-in is resolved or
    // expires.
    checkIn = PomodoroCheckIn{.endedAt = end, .endedBreak = false};
    if (now.secondsSince(end) >= kCheckInExpirySeconds) becomeReadyFocus();
    return true;
}

PomodoroClock::BlockChange PomodoroClock::reconcileBlock(const std::optional<FocusBlockSnapshot>& snapshot,
                                                         Date now) {
    if (!block) return BlockChange::unchanged;
    if (!snapshot) {
        becomeReadyFocus();
        return BlockChange::removed;
    }
    // Comes before the future-start test, so an unchanged block is kept even if its start is still
    // ahead.
    if (snapshot->start == block->start && snapshot->end == block->end && snapshot->eventID == block->eventID)
        return BlockChange::unchanged;
    if (snapshot->start > now) {
        becomeReadyFocus();
        return BlockChange::moved;
    }
    // Phases and phaseIndex stay as they are; the id and window change.
    block->eventID = snapshot->eventID;
    block->start = snapshot->start;
    block->end = snapshot->end;
    // A deadline of 10:25 becomes 10:20 when the block now ends at 10:20, but stays when it ends
    // at 10:40, unless this is the last phase, which then stretches to 10:40.
    if (deadline) deadline = block->isLastPhase() ? snapshot->end : std::min(snapshot->end, *deadline);
    return BlockChange::updated;
}

PomodoroClock::BlockStatus PomodoroClock::blockStatus() const {
    if (block)
        return {.kind = checkIn ? BlockStatus::Kind::blockEnded : BlockStatus::Kind::inBlock,
                .eventID = block->eventID};
    return {.kind = BlockStatus::Kind::noBlock, .active = deadline.has_value() || pausedAt.has_value()};
}

FocusObservation PomodoroClock::observation(const std::optional<QString>& calendarID) const {
    FocusObservation observed;
    observed.isRunning = deadline.has_value();
    observed.isBreak = isBreak;
    observed.isPaused = pausedAt.has_value();
    observed.deadline = deadline;
    // Left unset without a check-in, which keeps "no check-in" apart from "a focus ended".
    if (checkIn) observed.checkInEndedBreak = checkIn->endedBreak;
    if (block)
        observed.block = FocusObservation::Block{.eventID = block->eventID,
                                                 .end = block->end,
                                                 .taskGoogleID = block->taskGoogleID,
                                                 .taskListGoogleID = block->taskListGoogleID,
                                                 .calendarID = calendarID};
    // Stricter than isIdle(): a break waiting to start or a block standing still does not count as
    // ready, while a focus shortened by reset() does.
    observed.isReady = !deadline && !pausedAt && !checkIn && !block && !isBreak;
    return observed;
}

std::optional<WidgetFocusPayload::Running> PomodoroClock::widgetRunning(Date now) const {
    if (!deadline && !pausedAt) return std::nullopt;
    WidgetFocusPayload::Running running;
    if (block) running.title = block->title;
    running.isBreak = isBreak;
    // The guard above leaves a pause as the only case without a deadline; endsAt is then empty and
    // remainingSeconds holds the frozen value.
    running.isPaused = !deadline;
    running.endsAt = deadline;
    running.remainingSeconds = remaining(now);
    return running;
}

bool PomodoroClock::holdsFocus(bool recordOpen) const {
    // A paused session still holds the Focus; an ended phase releases it even while the record
    // stays open.
    return recordOpen && !checkIn;
}

}  // namespace orvu
