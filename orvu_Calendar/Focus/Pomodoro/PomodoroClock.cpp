/*
 * Holds the clock's state changes, time arithmetic and JSON form. start() turns frozenRemaining
 * into an absolute deadline, pause() turns the deadline back into frozenRemaining, and remaining()
 * reads whichever of the two applies. When a phase is over, finishPhase() first lets the block
 * walk on to a later phase and otherwise opens a check-in with the next phase already loaded:
 * start() then begins that phase, while extend() goes back to the one that ended.
 */
#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"

#include <algorithm>
#include <cmath>

namespace orvu {

namespace {

// Differences of Dates are read at microsecond precision first, so that the
// rounding noise of a double near today's reference seconds (about 0.1 us)
// never tips a whole second either way.
qint64 microseconds(double seconds) {
    // NaN would pass through the clamp, and llround has no defined result for it. Bounded to 1e12
    // s, the product is at most 1e18 and fits a qint64.
    if (std::isnan(seconds)) return 0;
    return std::llround(std::clamp(seconds, -1e12, 1e12) * 1e6);
}

}  // namespace

qint64 PomodoroClock::wholeSecondsUp(double seconds) {
    const qint64 us = microseconds(seconds);
    // 1.2 s is 1'200'000 us and gives 2. Integer division cuts toward zero, which is already the
    // ceiling of a negative value: -1.5 s gives -1.
    return us > 0 ? (us + 999'999) / 1'000'000 : -((-us) / 1'000'000);
}

qint64 PomodoroClock::wholeSecondsDown(double seconds) {
    return std::max<qint64>(microseconds(seconds) / 1'000'000, 0);
}

bool PomodoroClock::isAtRest() const {
    return !deadline && !block && frozenRemaining == phaseLength(isBreak);
}

bool PomodoroClock::isDefault() const {
    return mode == PomodoroMode::standard && !isBreak && isAtRest() && !checkIn && !pausedAt;
}

qint64 PomodoroClock::phaseLength(bool breakPhase) const {
    return PomodoroModes::phaseSeconds(mode, breakPhase);
}

qint64 PomodoroClock::remaining(Date now) const {
    // The millisecond taken off lets a timer that fires slightly early read 0: with 0.0008 s left,
    // us is -200. A full 10 s gives 9'999'000 us and still reads 10.
    if (!deadline) return std::max<qint64>(frozenRemaining, 0);
    // ceil(deadline - now - 1 ms), 0 when not positive.
    const qint64 us = microseconds(deadline->secondsSince(now)) - 1000;
    return us > 0 ? (us + 999'999) / 1'000'000 : 0;
}

std::optional<Date> PomodoroClock::extendedEnd(qint64 minutes, Date now) const {
    if (minutes < 1 || minutes > kMaxMinutes) return std::nullopt;
    const double seconds = double(minutes * 60);
    if (checkIn) return now.addingSeconds(seconds);
    if (deadline) return deadline->addingSeconds(seconds);
    return std::nullopt;
}

std::optional<Date> PomodoroClock::start(Date now) {
    if (deadline) return deadline;
    qint64 seconds = std::max<qint64>(frozenRemaining, 0);
    // With 1500 s frozen and 600.2 s to the block's end the phase runs 601 s. A block already over
    // gives 0 or less, so the start is refused before a pending check-in is cleared.
    if (block) seconds = std::min(seconds, wholeSecondsUp(block->end.secondsSince(now)));
    if (seconds < 1) return std::nullopt;
    deadline = now.addingSeconds(double(seconds));
    checkIn.reset();
    pausedAt.reset();
    return deadline;
}

void PomodoroClock::pause(Date now) {
    // Must come before the deadline is cleared, or remaining() would return the old frozen value.
    frozenRemaining = remaining(now);
    deadline.reset();
    pausedAt = now;
}

void PomodoroClock::finishPhase(Date now) {
    if (!deadline) return;
    // Even when this returns false it may have moved the block to a later phase and set isBreak,
    // so the check-in below describes the phase reached.
    if (block && advanceBlockPhases(*deadline, now)) return;
    const Date endedAt = block ? block->end : *deadline;
    // Recorded before isBreak flips: a 25/5 focus that ends gives endedBreak false, then isBreak
    // true and 300 s frozen for the coming break.
    checkIn = PomodoroCheckIn{.endedAt = endedAt, .endedBreak = isBreak};
    isBreak = !isBreak;
    deadline.reset();
    frozenRemaining = phaseLength(isBreak);
    pausedAt.reset();
    if (now.secondsSince(endedAt) >= kCheckInExpirySeconds) becomeReadyFocus();
}

bool PomodoroClock::extend(qint64 minutes, Date now) {
    if (minutes < 1 || minutes > kMaxMinutes) return false;
    const qint64 seconds = minutes * 60;
    if (checkIn) {
        // finishPhase() has already flipped isBreak to the next phase; this restores the ended
        // one.
        isBreak = checkIn->endedBreak;
        checkIn.reset();
        pausedAt.reset();
        frozenRemaining = seconds;
        deadline = now.addingSeconds(double(seconds));
        return true;
    }
    if (deadline) {
        const Date extended = deadline->addingSeconds(double(seconds));
        // A later date would be refused when the saved clock is decoded.
        if (extended > Date::distantFuture()) return false;
        deadline = extended;
        return true;
    }
    // A fresh phase is not extended, and a paused one never grows past what a
    // stored clock may hold.
    if (isAtRest() || frozenRemaining > kMaxStoredFrozenSeconds - seconds) return false;
    frozenRemaining += seconds;
    return true;
}

bool PomodoroClock::reset(std::optional<qint64> minutes) {
    if (!isIdle()) return false;
    becomeReadyFocus();
    if (minutes) {
        // Clamped before the multiplication so that a huge count cannot overflow. In 25/5, 0 gives
        // 60 s, 10 gives 600 s and 40 is cut to 1500 s.
        const qint64 kept = std::clamp<qint64>(*minutes, 1, kMaxMinutes) * 60;
        frozenRemaining = std::min<qint64>(kept, PomodoroModes::focusSeconds(mode));
    }
    return true;
}

void PomodoroClock::becomeReadyFocus() {
    isBreak = false;
    deadline.reset();
    frozenRemaining = PomodoroModes::focusSeconds(mode);
    checkIn.reset();
    pausedAt.reset();
    block.reset();
}

json::Value PomodoroClock::toJson() const {
    json::Value object = json::Value::object();
    object["mode"] = json::fromString(PomodoroModes::rawValue(mode));
    object["isBreak"] = isBreak;
    object["frozenRemaining"] = frozenRemaining;
    json::putIfPresent(object, "deadline", deadline);
    if (checkIn) object["checkIn"] = checkIn->toJson();
    json::putIfPresent(object, "pausedAt", pausedAt);
    if (block) object["block"] = block->toJson();
    return object;
}

QByteArray PomodoroClock::encode() const {
    return json::encode(toJson());
}

PomodoroClock PomodoroClock::fromJson(const json::Value& object) {
    if (!object.is_object()) throw json::DecodeError(QString(), QStringLiteral("expected an object"));
    PomodoroClock clock;
    const QString raw = json::requiredString(object, "mode");
    const std::optional<PomodoroMode> mode = PomodoroModes::fromRawValue(raw);
    if (!mode) throw json::DecodeError(QStringLiteral("mode"), QStringLiteral("an unknown mode"));
    clock.mode = *mode;
    clock.isBreak = json::requiredBool(object, "isBreak");
    clock.frozenRemaining = json::requiredInteger(object, "frozenRemaining");
    // Compared on both sides because negating the smallest qint64 for an absolute value would
    // overflow.
    if (clock.frozenRemaining > kMaxStoredFrozenSeconds || clock.frozenRemaining < -kMaxStoredFrozenSeconds)
        throw json::DecodeError(QStringLiteral("frozenRemaining"), QStringLiteral("out of range"));
    clock.deadline = FocusBlockSession::optionalStoredDate(object, "deadline");
    if (const json::Value* checkIn = json::optionalObject(object, "checkIn"))
        clock.checkIn = PomodoroCheckIn::fromJson(*checkIn, QStringLiteral("checkIn"));
    clock.pausedAt = FocusBlockSession::optionalStoredDate(object, "pausedAt");
    if (const json::Value* block = json::optionalObject(object, "block"))
        clock.block = FocusBlockSession::fromJson(*block, QStringLiteral("block"));
    return clock;
}

std::optional<PomodoroClock> PomodoroClock::decode(const QByteArray& utf8) {
    try {
        return fromJson(json::parse(utf8));
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

}  // namespace orvu
