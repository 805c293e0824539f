#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <string>
#include <vector>

#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

// Warsaw wall times for the planning tests, and ranges shown as wall times so
// that a failure names them.
namespace orvu::test::planning {

inline const QTimeZone kWarsawZone{QByteArrayLiteral("Europe/Warsaw")};
constexpr const char* kFirst = "+02:00";   // summer time, before the autumn change
constexpr const char* kSecond = "+01:00";  // standard time, after it

// "hh:mm" or "hh:mm:ss" on Tuesday 16 March 2027 (CET) in Warsaw, or a full
// Warsaw wall time "yyyy-MM-ddThh:mm[:ss]". A wall time that the autumn change
// repeats names its occurrence by its offset ("+02:00" first, "+01:00" second).
inline Date warsaw(const char* text, const char* offset = nullptr) {
    std::string wall = text;
    if (wall.size() <= 8) wall = "2027-03-16T" + wall;
    if (wall.size() == 16) wall += ":00";
    if (offset) return *Date::fromIso8601(QString::fromStdString(wall + offset));
    const QDateTime local = QDateTime::fromString(QString::fromStdString(wall), Qt::ISODate);
    return Date::fromQDateTime(QDateTime(local.date(), local.time(), kWarsawZone));
}

inline std::string wallTime(Date date) {
    return date.toQDateTime()
        .toTimeZone(kWarsawZone)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t"))
        .toStdString();
}

// A busy event of the calendar "work".
inline FocusTimeCandidate candidate(const char* start, const char* end, const char* title = "Busy") {
    return FocusTimeCandidate{QString::fromUtf8(title), warsaw(start), warsaw(end), false,
                              QStringLiteral("work"),   std::nullopt,  false};
}

inline std::vector<std::string> spans(const std::vector<FocusTimeRange>& ranges) {
    std::vector<std::string> out;
    for (const auto& range : ranges) out.push_back(wallTime(range.lower) + " - " + wallTime(range.upper));
    return out;
}

}  // namespace orvu::test::planning
