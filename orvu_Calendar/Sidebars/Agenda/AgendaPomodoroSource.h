#pragma once

#include <QtCore/QObject>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"

namespace orvu {

// What the agenda reads of the pomodoro timer: the phase length setting,
// whether the running phase is a break, and its deadline while a phase runs.
struct AgendaPomodoroClock {
    PomodoroMode mode = PomodoroMode::standard;
    bool isBreak = false;
    std::optional<Date> deadline;

    bool operator==(const AgendaPomodoroClock&) const = default;
};

// Where the agenda reads the pomodoro timer from; `clockChanged` makes it
// rebuild at once (a phase started, paused or ended). Main thread only.
class AgendaPomodoroSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual AgendaPomodoroClock clock() const = 0;

Q_SIGNALS:
    void clockChanged();
};

// The source while the application runs no pomodoro timer: never a phase.
class IdlePomodoroSource : public AgendaPomodoroSource {
    Q_OBJECT
public:
    using AgendaPomodoroSource::AgendaPomodoroSource;
    AgendaPomodoroClock clock() const override { return {}; }
};

}  // namespace orvu
