#include "OrvuWidgetsExtensionDirect/Views/FocusCountdown.h"

#include <algorithm>
#include <cmath>

namespace orvu {
namespace {

// Elapsed time, not clock time: the countdown shows a duration.
constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kSecondsPerHour = 3'600;

}  // namespace

qint64 FocusCountdown::remainingSeconds(Date from, Date endsAt, Date now) {
    const double length = std::max(0.0, endsAt.secondsSince(from));
    const double left = std::clamp(endsAt.secondsSince(now), 0.0, length);
    if (!std::isfinite(left)) return 0;
    return static_cast<qint64>(std::ceil(left));
}

QString FocusCountdown::text(qint64 seconds) {
    const qint64 left = std::max<qint64>(seconds, 0);
    const qint64 hours = left / kSecondsPerHour;
    const qint64 minutes = left % kSecondsPerHour / kSecondsPerMinute;
    const qint64 rest = left % kSecondsPerMinute;
    const QString secondsText = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
    if (hours == 0) return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
}

}  // namespace orvu
