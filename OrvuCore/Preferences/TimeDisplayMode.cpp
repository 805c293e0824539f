#include "OrvuCore/Preferences/TimeDisplayMode.h"

#include "OrvuFoundation/Time/DateFormat.h"

namespace orvu {

QString TimeDisplayModes::rawValue(TimeDisplayMode mode) {
    switch (mode) {
    case TimeDisplayMode::system: return QStringLiteral("system");
    case TimeDisplayMode::twelveHour: return QStringLiteral("12h");
    case TimeDisplayMode::twentyFourHour: return QStringLiteral("24h");
    }
    return {};
}

std::optional<TimeDisplayMode> TimeDisplayModes::fromRawValue(const QString& raw) {
    for (TimeDisplayMode mode : allCases) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

TimeDisplayMode TimeDisplayModes::current(const UserDefaults& defaults) {
    const std::optional<QString> stored = defaults.string(QString::fromLatin1(storageKey));
    if (stored == QStringLiteral("12h"))
        return TimeDisplayMode::twelveHour;
    if (stored == QStringLiteral("24h"))
        return TimeDisplayMode::twentyFourHour;
    return TimeDisplayMode::system;
}

bool TimeDisplayModes::localeUsesTwelveHourClock() {
    return DateFormat::bestPattern(QStringLiteral("j")).contains(QLatin1Char('a'));
}

TimeDisplayModes::ResolvedMode TimeDisplayModes::resolved(TimeDisplayMode mode) {
    switch (mode) {
    case TimeDisplayMode::twelveHour: return ResolvedMode::twelveHour;
    case TimeDisplayMode::twentyFourHour: return ResolvedMode::twentyFourHour;
    case TimeDisplayMode::system: break;
    }
    return localeUsesTwelveHourClock() ? ResolvedMode::twelveHour : ResolvedMode::twentyFourHour;
}

TimeDisplayMode TimeDisplayModes::explicitMode(TimeDisplayMode mode) {
    return resolved(mode) == ResolvedMode::twelveHour ? TimeDisplayMode::twelveHour : TimeDisplayMode::twentyFourHour;
}

}  // namespace orvu
