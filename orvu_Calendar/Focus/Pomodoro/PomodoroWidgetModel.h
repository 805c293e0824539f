#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>
#include <vector>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroActions.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroClock.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroDisplayState.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNextEvent.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroPrimaryAction.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroReadyContext.h"

namespace orvu {

// What every view of the timer panel draws from: a clock, the moment it is
// drawn for, and what the host knows around it. A plain value, copied
// freely; every member function derives from the display state of `clock` at
// `now` and changes nothing. The self-ticking views copy it with only `now`
// replaced (at()).
//
// Texts are localized once when built; clock times are the time alone, short
// style, in `calendar`'s zone and locale; unit words follow that locale.
// Equality compares every field but `actions` (callbacks have no identity):
// two models that draw the same compare equal.
//
//   PomodoroWidgetModel model{clock, now};
//   model.calendar = calendar;
//   button->setText(model.primaryAction().title);
struct PomodoroWidgetModel {
    // One coloured stretch of the phase bar.
    struct Segment {
        qint64 seconds = 0;
        QColor color;
        bool operator==(const Segment&) const = default;
    };
    // The phase bar: its segments and the seconds of its full width. The
    // scale can exceed the segments' sum: the rest is the part of the current
    // phase already spent.
    struct Bar {
        std::vector<Segment> segments;
        qint64 scale = 1;
        bool operator==(const Bar&) const = default;
    };
    // A label under the bar at a position from 0 to 1 along the scale.
    struct BarMark {
        QString label;
        double position = 0;
        bool operator==(const BarMark&) const = default;
    };

    PomodoroClock clock;
    Date now;
    std::optional<PomodoroNextEvent> nextEvent;
    PomodoroActions actions;
    bool showsExactTime = false;  // the stored "pomodoroShowsExactTime"
    // The event that extending the running focus block would run into.
    std::optional<PomodoroNextEvent> extensionConflict;
    bool reduceMotion = false;  // carried for the views; nothing here reads it
    GregorianCalendar calendar = GregorianCalendar::current();
    // The user's clock form ("timeFormat"), in which times of day are written.
    TimeDisplayMode timeMode = TimeDisplayMode::system;
    // The theme's secondary foreground, used for paused and later stretches.
    QColor secondaryColor = QColor(142, 142, 147);

    // The two phase colours: focus orange sRGB (1.0, 0.62, 0.04), break green
    // (0.19, 0.82, 0.35), opaque.
    static QColor focusColor();
    static QColor breakColor();
    // Text on a phase fill: near-black (0.08, 0.08, 0.09) or white by WCAG 2
    // contrast of the phase colour (the break colour when `tint` equals it,
    // else the focus colour). Both phase colours give near-black.
    static QColor labelColor(const QColor& tint);

    PomodoroDisplayState displayState() const { return PomodoroDisplayState::of(clock, now); }
    // This model at another moment.
    PomodoroWidgetModel at(Date moment) const;

    // The break flag: isBreak of ready, running and paused, endedBreak of a
    // check-in. The tint, symbol and name follow it.
    bool isBreakPhase() const { return displayState().breakFlag(); }
    QColor phaseTint() const;
    QString phaseSymbol() const;  // "cup.and.saucer.fill" or "moon.fill"
    QString phaseName() const;    // "Break" or "Focus"
    // The block's title verbatim outside a check-in; "Break over" or "Focus
    // done" in a check-in; else phaseName().
    QString headerTitle() const;
    // The remaining time, exact or rounded by showsExactTime, while running
    // or paused.
    std::optional<QString> timeText() const;
    // "24:59 left" while running or paused, "3:10 over" in a check-in, empty
    // when ready.
    QString exactTimeHint() const;
    std::optional<int> extendMinutes() const { return displayState().extendMinutes(); }
    // "Ends at 11:00 — Standup next", with a block and a conflict only.
    std::optional<QString> extensionConflictText() const;
    // Running or paused, and not in a block's last phase.
    bool canSkip() const;
    // Running or paused in a focus phase.
    bool canMarkDistracted() const;
    // No block, or a block with a task.
    bool offersDoneForNow() const;
    // Remaining over the larger of the phase's length and the remaining
    // seconds while running or paused, else 0. The phase's length is the
    // block phase's planned minutes in a block, else the mode's.
    double phaseProgress() const;
    std::optional<PomodoroReadyContext> readyContext() const;
    PomodoroPrimaryAction primaryAction() const;
    // Running or paused only: the rest of this phase, then the next phase (or
    // the block's later phases up to its end).
    std::optional<Bar> barSegments() const;
    std::vector<BarMark> barMarks() const;
    // The line under the time: "Until 15:25 · then 5-min break", "Until
    // 11:00 · round 2 of 3", "Paused · 5 minutes ago", ...; none when ready
    // or in a check-in.
    std::optional<QString> subtitle() const;
    QString checkInQuestion() const;
    // The self-ticking title line, upper-cased in the calendar's locale:
    // "READY", "FOCUS · 24:59", "PAUSED · ~10 MIN", "FOCUS DONE · +5 MIN OVER".
    QString clockTitle() const;
    // The accessible description of the whole timer.
    QString spokenDescription() const;
    // The block's running focus round and its number of rounds; none without
    // a block.
    std::optional<int> currentRound() const;
    std::optional<int> roundCount() const;

    bool operator==(const PomodoroWidgetModel& other) const;

private:
    QString timeOfDay(Date date) const;
    bool blockHasTask() const;
    qint64 currentPhaseSeconds(const PomodoroDisplayState& state) const;
    Segment firstSegment(const PomodoroDisplayState& state, qint64 remaining) const;
};

}  // namespace orvu
