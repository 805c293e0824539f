#include "orvu_Calendar/Focus/Pomodoro/PomodoroTexts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <algorithm>
#include <vector>

#include "OrvuFoundation/Time/DurationUnitsFormat.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

namespace {

// Splits a count of seconds (a length, never a clock time) into hours.
constexpr qint64 kHourSeconds = 3600;

QString tr(const char* text) {
    return QCoreApplication::translate("PomodoroTexts", text);
}

QString resolved(const QString& locale) {
    return locale.isEmpty() ? currentLocaleIdentifier() : locale;
}

// One clock field in the locale's digits, padded to `width` with its zero.
QString clockField(const QLocale& locale, qint64 value, int width) {
    QString text = locale.toString(value);
    const QString zero = locale.zeroDigit();
    while (text.size() < width * zero.size()) text.prepend(zero);
    return text;
}

// Minutes rounded up from seconds, at least one.
qint64 minutesRoundedUp(qint64 seconds) {
    if (seconds <= 0) return 1;
    return seconds / 60 + (seconds % 60 != 0 ? 1 : 0);
}

}  // namespace

QString PomodoroTexts::exactTime(qint64 seconds, const QString& localeName) {
    QLocale locale(resolved(localeName));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const bool withHours = seconds >= kHourSeconds;
    const qint64 value = std::max<qint64>(seconds, 0);
    const QString separator = QStringLiteral(":");
    if (!withHours) return locale.toString(value / 60) + separator + clockField(locale, value % 60, 2);
    return locale.toString(value / kHourSeconds) + separator +
           clockField(locale, value % kHourSeconds / 60, 2) + separator + clockField(locale, value % 60, 2);
}

QString PomodoroTexts::approximateTime(qint64 seconds, const QString& locale) {
    if (seconds < 60) return tr("<1 min");
    return QStringLiteral("~") + hoursAndMinutes(minutesRoundedUp(seconds), false, locale);
}

QString PomodoroTexts::duration(qint64 seconds, const QString& locale) {
    return hoursAndMinutes(minutesRoundedUp(seconds), true, locale);
}

std::optional<QString> PomodoroTexts::overtime(qint64 seconds) {
    if (seconds < 60) return std::nullopt;
    return tr("+%1 min over").arg(seconds / 60);
}

QString PomodoroTexts::hoursAndMinutes(qint64 minutes, bool wideUnits, const QString& locale) {
    using Unit = DurationUnitsFormat::Unit;
    const qint64 whole = std::max<qint64>(minutes, 1);
    std::vector<DurationUnitsFormat::Part> parts;
    if (whole / 60 > 0) parts.push_back({Unit::Hour, whole / 60});
    if (whole % 60 > 0) parts.push_back({Unit::Minute, whole % 60});
    return DurationUnitsFormat::format(
        parts, wideUnits ? DurationUnitsFormat::Width::Wide : DurationUnitsFormat::Width::Short,
        resolved(locale));
}

QString PomodoroTexts::minutesSeconds(qint64 seconds) {
    const qint64 value = std::max<qint64>(seconds, 0);
    return QStringLiteral("%1:%2")
        .arg(value / 60, 2, 10, QLatin1Char('0'))
        .arg(value % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace orvu
