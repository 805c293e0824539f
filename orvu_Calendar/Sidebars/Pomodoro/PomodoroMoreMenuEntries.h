#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroActions.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"

namespace orvu {

struct PomodoroWidgetModel;

// What the timer's "more" menu needs to know of one panel snapshot, read
// once when the menu is built so that every entry sees the same state.
struct PomodoroMoreMenuFacts {
    enum class State { ready, running, paused, checkIn };

    State state = State::ready;
    PomodoroMode mode = PomodoroMode::standard;
    // The clock is untouched: no deadline, no block and the whole phase left.
    bool atRest = true;
    bool isBreak = false;
    // Minutes the extend entry offers; none while ready.
    std::optional<int> extendMinutes;
    bool canSkip = false;
    bool canMarkDistracted = false;
    bool hasBlock = false;
    // The block names both a task and its list.
    bool blockHasTask = false;

    bool operator==(const PomodoroMoreMenuFacts&) const = default;

    // The facts of the display state of the model's clock at its moment.
    static PomodoroMoreMenuFacts of(const PomodoroWidgetModel& model);
};

// The command an entry of the more menu runs.
enum class PomodoroMoreMenuCommand {
    extend,
    setMode,
    distracted,
    skip,
    markDone,
    showInCalendar,
    end,
    showReport
};

// One entry of the more menu: translated title, symbol name (empty for the
// length entries), whether it can be chosen and is checked, whether a
// separator comes before it, and the argument of its command (minutes of
// the extend entry, mode of a length entry).
struct PomodoroMoreMenuEntry {
    PomodoroMoreMenuCommand command = PomodoroMoreMenuCommand::showReport;
    QString title;
    QString symbol;
    bool enabled = true;
    bool checked = false;
    bool separatorBefore = false;
    int minutes = 0;
    std::optional<PomodoroMode> mode;

    bool operator==(const PomodoroMoreMenuEntry&) const = default;
};

// The more menu as a list of entries, built afresh per click from one
// snapshot: pure, any thread (titles are translated in the current locale).
//
// In order: "+N min" (only with `includesExtend` and extend minutes), the
// four lengths (enabled only on an untouched focus phase, the current mode
// checked), a separator, "I Got Distracted", "Skip Phase", "Mark Done" (a
// block with a task), "Show in Calendar" (a block), the end entry ("Done
// for Now" in check-in, else "End Block" or "End"; disabled while ready), a
// separator and "Focus Report…". Entries that do not apply are left out.
struct PomodoroMoreMenuEntries {
    static QList<PomodoroMoreMenuEntry> build(const PomodoroMoreMenuFacts& facts, bool includesExtend);
    // "5 min focus · 1 min break" and so on, from the mode's lengths.
    static QString lengthTitle(PomodoroMode mode);
    // Runs the entry's command through `actions`, with the entry's argument;
    // an empty callback does nothing.
    static void run(const PomodoroMoreMenuEntry& entry, const PomodoroActions& actions);
};

}  // namespace orvu
