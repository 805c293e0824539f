#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

namespace orvu {

// The texts in which the pomodoro timer writes a number of seconds. Pure
// functions of their arguments, callable from any thread. An empty locale
// means currentLocaleIdentifier(); fixed words ("<1 min", "+5 min over") are
// looked up in the application's string table.
namespace PomodoroTexts {

// The remaining time as a clock: "24:59" below an hour, "1:00:00" from an
// hour on (decided before negative seconds are clamped at 0, so -3 gives
// "0:00"); the locale's digits, no leading zero on the first field.
QString exactTime(qint64 seconds, const QString& locale = QString());

// The remaining time in whole minutes rounded up, "~" before hours and
// minutes in short unit words ("~25 min", "~1 hr, 40 min"); "<1 min" below a
// minute.
QString approximateTime(qint64 seconds, const QString& locale = QString());

// A length rounded up to whole minutes (one minute at 0 and below) in wide
// unit words, without "~": "25 minutes", "1 hour, 5 minutes". Also the spoken
// form of a remaining time.
QString duration(qint64 seconds, const QString& locale = QString());

// "+5 min over" with the whole minutes of a check-in's overtime; nullopt
// below a minute.
std::optional<QString> overtime(qint64 seconds);

// A whole number of minutes in hours and minutes, zero units left out
// ("45 min", "1 hr", "1 hr, 30 min" in en_US with short words); one minute
// and more. Wide words spell the units out.
QString hoursAndMinutes(qint64 minutes, bool wideUnits, const QString& locale = QString());

// "MM:SS" with the minutes not carried into hours: "59:59" for 3599,
// "100:00" for 6000, "00:00" for 0 and below. The tray and automation show it.
QString minutesSeconds(qint64 seconds);

}  // namespace PomodoroTexts

}  // namespace orvu
