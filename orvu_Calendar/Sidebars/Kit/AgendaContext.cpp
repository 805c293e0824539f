/*
 * Works out the colours, clock texts and time column width that agenda rows share, from the values
 * held in the context and the arguments alone.
 */
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"

#include <cmath>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/GoogleEventColor.h"

namespace orvu {

namespace {

// A date that is not finite gives an empty text, so a range with an endless end reads "23:00–".
QString clockTimeOrEmpty(Date date, TimeDisplayMode mode) {
    if (!std::isfinite(date.secondsSinceReferenceDate())) return {};
    return TimeFormat::clockTime(date, mode);
}

}  // namespace

QColor AgendaContext::color(const QString& calendarID, const std::optional<QString>& colorID) const {
    if (colorID) {
        const auto eventColor = GoogleEventColor::fromRawValue(*colorID);
        // An unknown colour id, or the one that stands for the calendar's own colour, falls
        // through to the calendar lookup.
        if (eventColor && eventColor->value() != GoogleEventColor::calendar) return eventColor->color();
    }
    const auto found = calendarColors.constFind(calendarID);
    if (found != calendarColors.constEnd() && found->isValid()) return *found;
    return systemBlue();
}

QString AgendaContext::timeRange(Date start, Date end) const {
    return clockTimeOrEmpty(start, timeMode) + QChar(0x2013) + clockTimeOrEmpty(end, timeMode);
}

QColor AgendaContext::systemBlue() {
    return QColor::fromRgbF(0.0f, 0.478f, 1.0f);
}

QColor focusAccentColor() {
    return QColor::fromRgbF(1.0f, 0.62f, 0.04f);
}

double agendaTimeColumnWidth(TimeDisplayMode mode, AppTextScale textScale) {
    const double base =
        TimeDisplayModes::resolved(mode) == TimeDisplayModes::ResolvedMode::twelveHour ? 64.0 : 38.0;
    return std::round(base * AppTextScales::multiplier(textScale));
}

}  // namespace orvu
