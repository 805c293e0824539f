#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/FocusBlockSnapshot.h"
#include "orvu_Calendar/Focus/BlockPhase.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"

namespace orvu {

// A calendar focus block run as a pomodoro session: the block's identity and
// window, the phases it is cut into and the phase the timer is in. A plain
// value; the pomodoro clock carries it and moves `phaseIndex`.
//
// Phases are elapsed time inside the block's absolute window [start, end]:
// phase i begins where phase i - 1 ended (phase 0 at `start`), a phase that is
// not the last ends at the earlier of its begin + minutes x 60 s and `end`,
// the last ends at `end`. Minutes of a phase are real minutes, never clock
// times of a day, so a block across a clock change keeps its real length.
//
//   FocusBlockSession session = FocusBlockSession::make(snapshot, title, PomodoroMode::standard);
//   auto [index, phaseEnd] = session.phase(now);
struct FocusBlockSession {
    QString eventID;  // a Google event id, or "orvu-temp-..." until Google knows it
    QString title;
    std::optional<QString> taskGoogleID;
    std::optional<QString> taskListGoogleID;
    std::optional<QString> accountEmail;
    Date start;
    Date end;
    QList<BlockPhase> phases;  // never empty in a session that was made or decoded
    int phaseIndex = 0;

    struct PhaseAt {
        int index = -1;
        Date end;
        bool operator==(const PhaseAt&) const = default;
    };

    // The block of `minutes` cut by the mode's focus and break minutes: pairs
    // of focus and break while at least focus + break + 10 minutes are left,
    // then one last focus phase of the rest. A length below 1 counts as 1, so
    // there is always at least one phase and the last is always focus; a
    // length above kMaxCutMinutes is cut as kMaxCutMinutes (the last phase
    // runs to the block's end whatever its minutes say).
    static QList<BlockPhase> makePhases(qint64 minutes, PomodoroMode mode);
    // A week of minutes: a few thousand phases at most (quick cuts 5 + 1).
    static constexpr qint64 kMaxCutMinutes = 7 * 24 * 60;
    // A session of the block at phase 0: ids, account, window and task copied
    // from the snapshot, `title` as given, phases cut from the block's length
    // in whole minutes (truncated) under `mode`.
    static FocusBlockSession make(const FocusBlockSnapshot& block, const QString& title, PomodoroMode mode);

    // When phase `index` ends if it begins at `phaseStart`: `end` for the last
    // index or beyond, else the earlier of phaseStart + its minutes and `end`.
    Date phaseEnd(int index, Date phaseStart) const;
    // The phase running at `moment` with its end (see above); a moment at or
    // after every earlier phase gives the last phase with `end`; without
    // phases index -1 with `end`.
    PhaseAt phase(Date moment) const;
    bool isLastPhase() const { return phaseIndex >= phases.size() - 1; }

    // The focus phases among the first phaseIndex + 1 phases, and among all
    // phases (at least 1).
    int currentRound() const;
    int roundCount() const;

    // Keys "eventID", "title", "taskGoogleID", "taskListGoogleID",
    // "accountEmail", "start", "end", "phases", "phaseIndex" in that order; the
    // optional texts are left out when absent; dates as seconds since
    // 2001-01-01 UTC.
    json::Value toJson() const;
    // Throws json::DecodeError for a missing or mistyped required key, a date
    // that is not finite or lies outside Date::distantPast()..distantFuture(),
    // an empty "phases" or a "phaseIndex" that names no phase.
    static FocusBlockSession fromJson(const json::Value& object, const QString& path = {});

    // The dates a stored clock accepts: a number of seconds since 2001-01-01
    // UTC that is finite and lies within Date::distantPast()..distantFuture(),
    // so that sums of seconds on it stay exact. Missing or null: nullopt
    // (optional) or DecodeError (required); anything else bad: DecodeError.
    static std::optional<Date> optionalStoredDate(const json::Value& object, const char* key,
                                                  const QString& path = {});
    static Date requiredStoredDate(const json::Value& object, const char* key, const QString& path = {});

    bool operator==(const FocusBlockSession&) const = default;
};

}  // namespace orvu
