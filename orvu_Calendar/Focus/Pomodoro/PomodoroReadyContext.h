#pragma once

#include <QtCore/QString>
#include <optional>
#include <variant>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNextEvent.h"

namespace orvu {

// The line a ready timer shows about the next event: whether the mode's
// focus length fits before it. A plain value, derived on demand.
//
//   auto context = PomodoroReadyContext::make(nextEvent, PomodoroMode::standard, now);
//   if (context) label->setText(context->text(calendar));
class PomodoroReadyContext {
public:
    // The next event starts two hours or more from now.
    struct FreeUntil {
        Date start;
        bool operator==(const FreeUntil&) const = default;
    };
    // Under two hours away, and the mode's focus fits before it (or no preset
    // focus length does); freeMinutes are the whole minutes until it.
    struct Free {
        PomodoroNextEvent event;
        int freeMinutes = 0;
        bool operator==(const Free&) const = default;
    };
    // The mode's focus does not fit; minutes is the longest preset that does.
    struct Fits {
        int minutes = 0;
        PomodoroNextEvent event;
        bool operator==(const Fits&) const = default;
    };
    using Value = std::variant<FreeUntil, Free, Fits>;

    explicit PomodoroReadyContext(Value value) : m_value(std::move(value)) {}

    // nullopt without an event, when it starts within the current minute or
    // has begun, or when its start is not a finite date. Minutes are real elapsed minutes, not wall-clock
    // ones, so a clock change between now and the event does not stretch them.
    static std::optional<PomodoroReadyContext> make(const std::optional<PomodoroNextEvent>& nextEvent,
                                                    PomodoroMode mode, Date now);

    const Value& value() const { return m_value; }

    // "Free until 14:00", "Standup at 10:30 · 45 min free" or "Fits 15 min
    // before Standup", with clock times of the calendar's zone and locale.
    QString text(const GregorianCalendar& calendar, TimeDisplayMode timeMode) const;

    bool operator==(const PomodoroReadyContext&) const = default;

private:
    Value m_value;
};

}  // namespace orvu
