#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// One reading of the focus timer, built by the timer from its clock state and
// handed to FocusSessionRecorder::observe. A plain value; never persisted.
struct FocusObservation {
    // The focus block (a calendar event) the timer runs for.
    struct Block {
        QString eventID;
        Date end;  // the block's scheduled end
        std::optional<QString> taskGoogleID;
        std::optional<QString> taskListGoogleID;
        std::optional<QString> calendarID;

        bool operator==(const Block&) const = default;
    };

    bool isRunning = false;  // a phase counts down
    bool isBreak = false;    // the current phase is a break
    bool isPaused = false;
    std::optional<Date> deadline;  // end of the running phase
    // A check-in is pending: true after a break ended, false after a focus
    // phase ended; absent when none is pending.
    std::optional<bool> checkInEndedBreak;
    std::optional<Block> block;
    // Idle: not running, not paused, no check-in, not in a break, no block.
    bool isReady = false;

    bool operator==(const FocusObservation&) const = default;
};

// Turns the timer's observations into focus-session records: when a session
// starts and ends, its focus and break seconds, pauses, breaks, distractions,
// finished tasks, whether it ended early, and its block, task and calendar.
//
// A plain value with no clock, no I/O and no references: every input carries
// its instant, and the caller keeps the recorder between calls and persists
// it (toJson) so an open session survives a relaunch. Time is counted as the
// difference of instants, so a change of the wall clock's offset (a
// daylight-saving jump) changes nothing; time past a phase's deadline is never
// counted. Counted stretches are whole seconds by FocusSeconds::whole.
//
// Its seven states (state()) and what each kind of observation does to them
// follow from observe(); a session starts only with a running focus phase and
// ends at a requested boundary, on entering or leaving a focus block, when the
// timer becomes ready, or (outside a block) when a focus phase starts with no
// focus phase open and no check-in after focus pending.
//
// Not thread-safe; one owner mutates it from one thread.
//
//   FocusSessionRecorder recorder;
//   QList<FocusSessionRecord> toSave = recorder.observe(observation, deviceID, "linux", now);
class FocusSessionRecorder {
public:
    // The timed stretch being counted.
    struct Segment {
        bool isBreak = false;
        Date start;
        Date deadline;

        bool operator==(const Segment&) const = default;
    };

    enum class State {
        Idle,             // no session open
        Focusing,         // a focus segment is open
        FocusPaused,      // no segment, a focus phase still open
        AwaitingCheckIn,  // a focus phase ran to its deadline, the timer waits for the user
        BetweenPhases,    // no segment, nothing open, no check-in pending
        OnBreak,          // a break segment is open
        BreakPaused,      // no segment, a break still open, no focus phase open
    };

    // Seconds before a deadline from which a phase counts as having run out.
    static constexpr double kDueToleranceSeconds = 0.5;
    // A block session ending more than this before its block's end ended early.
    static constexpr double kBlockEndToleranceSeconds = 1.0;

    FocusSessionRecorder() = default;

    // The open session as last counted (without the open segment).
    const std::optional<FocusSessionRecord>& draft() const { return m_draft; }
    const std::optional<Segment>& segment() const { return m_segment; }
    bool phaseOpen() const { return m_phaseOpen; }
    bool breakOpen() const { return m_breakOpen; }
    bool awaitingFocusCheckIn() const { return m_awaitingFocusCheckIn; }
    // A task was completed during the open session: it is not marked ended early.
    bool finishedCleanly() const { return m_finishedCleanly; }
    bool boundaryRequested() const { return m_boundaryRequested; }
    const std::optional<Date>& blockEnd() const { return m_blockEnd; }
    State state() const;

    // The next observation finishes the open session first (the timer asks
    // this just before it starts a focus block session).
    void requestBoundary() { m_boundaryRequested = true; }

    // Advances the state machine. Returns at most one finished record, first,
    // then at most one snapshot of the session open afterwards; the two have
    // different names. The device fields are used only when a session starts.
    QList<FocusSessionRecord> observe(const FocusObservation& observation, const QString& deviceID,
                                      const QString& devicePlatform, Date now);
    // The open session as of `at`, the open segment counted up to the earlier
    // of its deadline and `at`; nullopt when idle. Changes nothing.
    std::optional<FocusSessionRecord> current(Date at) const;
    // Counts a distraction while a focus phase is open (running or paused);
    // the snapshot, or empty when nothing was counted.
    QList<FocusSessionRecord> markDistracted(Date now);
    // Counts a finished task in the open session, which from then on is not
    // marked ended early; the snapshot, or empty when idle.
    QList<FocusSessionRecord> taskCompleted(Date now);

    // {"draft", "segment": {"isBreak", "start", "deadline"}, "phaseOpen",
    // "breakOpen", "awaitingFocusCheckIn", "finishedCleanly",
    // "boundaryRequested", "blockEnd"}; the optional ones only when present,
    // dates as seconds since 2001 (a non-finite instant makes json::encode
    // throw json::EncodeError).
    json::Value toJson() const;
    // Throws json::DecodeError when a flag or a segment key is missing or of
    // the wrong type, the draft does not decode, or a segment, block end or
    // open-session flag appears without a draft (no state the recorder makes).
    static FocusSessionRecorder fromJson(const json::Value& object);

    bool operator==(const FocusSessionRecorder&) const = default;

private:
    // Counts the open segment into the draft and closes it.
    void closeSegment(Date now, bool paused, bool awaitingCheckIn);
    // Ends the open session (a draft exists) and returns to idle.
    FocusSessionRecord finish(Date now);
    void startSession(const QString& deviceID, const QString& devicePlatform, Date now);
    void openSegment(bool isBreak, Date now, Date deadline);
    bool isDue(Date now) const;
    void appendSnapshot(QList<FocusSessionRecord>& result, Date now) const;

    std::optional<FocusSessionRecord> m_draft;
    std::optional<Segment> m_segment;
    bool m_phaseOpen = false;
    bool m_breakOpen = false;
    bool m_awaitingFocusCheckIn = false;
    bool m_finishedCleanly = false;
    bool m_boundaryRequested = false;
    std::optional<Date> m_blockEnd;
};

}  // namespace orvu
