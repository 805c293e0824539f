/*
 * Maps each pomodoro mode to a focus length in seconds; a value outside the four modes gets the
 * standard 1500.
 */
#include "orvu_Calendar/Sidebars/Agenda/AgendaPomodoroSource.h"

namespace orvu {

double AgendaPomodoroClock::focusSeconds(Mode mode) {
    switch (mode) {
        case Mode::quick:
            return 300;
        case Mode::brief:
            return 900;
        case Mode::standard:
            return 1500;
        case Mode::extended:
            return 2700;
    }
    return 1500;
}

}  // namespace orvu
