#pragma once

// Observations as the timer builds them, and a recorder driven at offsets
// from one start instant, for the recorder's tests.

#include <QtCore/QList>
#include <optional>

#include "OrvuCore/Focus/FocusSessionRecorder.h"

namespace orvu::test {

inline constexpr const char* kRecorderDeviceID = "5B1F1C9E-3D1A-4C1B-9A57-2E1D7B0C4F10";
inline constexpr const char* kRecorderPlatform = "linux";

inline FocusObservation runningFocus(Date deadline, std::optional<FocusObservation::Block> block = {}) {
    return FocusObservation{.isRunning = true, .deadline = deadline, .block = std::move(block)};
}

inline FocusObservation runningBreak(Date deadline, std::optional<FocusObservation::Block> block = {}) {
    return FocusObservation{
        .isRunning = true, .isBreak = true, .deadline = deadline, .block = std::move(block)};
}

inline FocusObservation pausedPhase(bool isBreak, std::optional<FocusObservation::Block> block = {}) {
    return FocusObservation{.isBreak = isBreak, .isPaused = true, .block = std::move(block)};
}

inline FocusObservation checkInAfterFocus(std::optional<FocusObservation::Block> block = {}) {
    return FocusObservation{.checkInEndedBreak = false, .block = std::move(block)};
}

// Stopped, not ready and no check-in after focus: here a check-in after a break.
inline FocusObservation otherStopped(std::optional<FocusObservation::Block> block = {}) {
    return FocusObservation{.checkInEndedBreak = true, .block = std::move(block)};
}

inline FocusObservation readyTimer() {
    return FocusObservation{.isReady = true};
}

inline FocusObservation::Block focusBlock(const QString& eventID, Date end) {
    return FocusObservation::Block{.eventID = eventID,
                                   .end = end,
                                   .taskGoogleID = QStringLiteral("task-") + eventID,
                                   .taskListGoogleID = QStringLiteral("list-") + eventID,
                                   .calendarID = QStringLiteral("calendar-") + eventID};
}

// A recorder whose inputs are given in seconds after `start`.
struct RecorderDriver {
    Date start;
    FocusSessionRecorder recorder;

    Date at(double seconds) const { return start.addingSeconds(seconds); }
    QList<FocusSessionRecord> observe(double seconds, const FocusObservation& observation) {
        return recorder.observe(observation, kRecorderDeviceID, kRecorderPlatform, at(seconds));
    }
    // A focus phase of `length` seconds starting at `seconds`.
    QList<FocusSessionRecord> focus(double seconds, double length,
                                    std::optional<FocusObservation::Block> block = {}) {
        return observe(seconds, runningFocus(at(seconds + length), std::move(block)));
    }
    QList<FocusSessionRecord> rest(double seconds, double length,
                                   std::optional<FocusObservation::Block> block = {}) {
        return observe(seconds, runningBreak(at(seconds + length), std::move(block)));
    }
};

}  // namespace orvu::test
