#include "orvu_Calendar/Focus/Pomodoro/PomodoroReadyContext.h"

#include <QtCore/QCoreApplication>
#include <array>
#include <cmath>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroTexts.h"

namespace orvu {

namespace {

constexpr double kFreeUntilMinutes = 120;
constexpr std::array<int, 4> kFitMinuteOptions = {5, 15, 25, 45};

QString tr(const char* text) {
    return QCoreApplication::translate("PomodoroReadyContext", text);
}

}  // namespace

std::optional<PomodoroReadyContext> PomodoroReadyContext::make(
    const std::optional<PomodoroNextEvent>& nextEvent, PomodoroMode mode, Date now) {
    if (!nextEvent) return std::nullopt;
    const double minutes = std::trunc(nextEvent->startDate.secondsSince(now) / 60.0);
    if (!std::isfinite(minutes) || !(minutes > 0)) return std::nullopt;
    if (minutes >= kFreeUntilMinutes) return PomodoroReadyContext(FreeUntil{nextEvent->startDate});
    const int whole = static_cast<int>(minutes);
    if (whole >= PomodoroModes::focusMinutes(mode)) return PomodoroReadyContext(Free{*nextEvent, whole});
    std::optional<int> longest;
    for (const int option : kFitMinuteOptions)
        if (option <= whole) longest = option;
    if (!longest) return PomodoroReadyContext(Free{*nextEvent, whole});
    return PomodoroReadyContext(Fits{*longest, *nextEvent});
}

QString PomodoroReadyContext::text(const GregorianCalendar& calendar, TimeDisplayMode timeMode) const {
    const auto time = [&](Date date) { return TimeFormat::clockTime(date, calendar.timeZone(), timeMode); };
    if (const auto* until = std::get_if<FreeUntil>(&m_value))
        return tr("Free until %1").arg(time(until->start));
    if (const auto* free = std::get_if<Free>(&m_value))
        return tr("%1 at %2 · %3 free")
            .arg(free->event.title, time(free->event.startDate),
                 PomodoroTexts::hoursAndMinutes(free->freeMinutes, false, calendar.locale()));
    const auto& fits = std::get<Fits>(m_value);
    return tr("Fits %1 min before %2").arg(fits.minutes).arg(fits.event.title);
}

}  // namespace orvu
