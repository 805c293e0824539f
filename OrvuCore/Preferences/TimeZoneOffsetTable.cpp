#include "OrvuCore/Preferences/TimeZoneOffsetTable.h"

#include <cstdlib>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZoneLabel.h"

namespace orvu {

namespace {

constexpr auto kDayFields = CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day;

// -1, 0 or 1 as the calendar date of `a` is before, equal to or after `b`.
int compareDays(const DateComponents& a, const DateComponents& b) {
    const auto key = [](const DateComponents& c) {
        return std::make_tuple(c.year.value_or(0), c.month.value_or(0), c.day.value_or(0));
    };
    if (key(a) == key(b)) return 0;
    return key(a) < key(b) ? -1 : 1;
}

}  // namespace

QString TimeZoneOffsetTable::offsetText(int difference) {
    const int hours = difference / 3600;
    const int remainder = std::abs(difference % 3600);
    if (remainder < 60) return QString::asprintf("%+dh", hours);
    return QString::asprintf("%c%dh%02dm", difference < 0 ? '-' : '+', std::abs(hours), remainder / 60);
}

TimeZoneOffsetTable::TimeZoneOffsetTable(Date date, const TimeZone& primary,
                                         const std::optional<QString>& secondaryID) {
    m_primaryAbbreviation = TimeZoneLabel::shortName(primary, date);
    if (!secondaryID || secondaryID->isEmpty()) return;
    const std::optional<TimeZone> secondary = TimeZone::named(*secondaryID);
    if (!secondary || *secondary == primary) return;

    const GregorianCalendar local = GregorianCalendar::current();
    const GregorianCalendar there(*secondary);
    const Date dayStart = local.startOfDay(date);
    // Each row is a wall-clock hour of the day: on a day whose clock changes
    // the row of an hour the day skips shows the next existing time.
    for (int hour = 0; hour < 24; ++hour) {
        const std::optional<Date> wall = local.dateBySettingHour(hour, 0, 0, dayStart);
        if (!wall) continue;
        const Date instant = *wall;
        const int compared =
            compareDays(there.components(kDayFields, instant), local.components(kDayFields, instant));
        const QString mark = compared == 0  ? QString()
                             : compared > 0 ? QStringLiteral("⁺¹")
                                            : QStringLiteral("⁻¹");
        m_secondaryLabels[static_cast<size_t>(hour)] =
            QString::asprintf("%02d:00", there.component(CalendarComponent::Hour, instant)) + mark;
    }

    m_secondaryAbbreviation = TimeZoneLabel::shortName(*secondary, date);
    m_offsetDescription = offsetText(secondary->secondsFromGMT(date) - primary.secondsFromGMT(date));
    m_secondaryIdentifier = *secondaryID;
    m_isActive = true;
}

const std::vector<TimeZoneOffsetTable::Region>& TimeZoneOffsetTable::commonTimeZones() {
    static const std::vector<Region> regions = [] {
        const std::array<const char*, 2> rows[] = {
            {"Americas", "America/New_York"},
            {"Americas", "America/Chicago"},
            {"Americas", "America/Denver"},
            {"Americas", "America/Los_Angeles"},
            {"Americas", "America/Toronto"},
            {"Americas", "America/Vancouver"},
            {"Americas", "America/Sao_Paulo"},
            {"Americas", "America/Mexico_City"},
            {"Europe", "Europe/London"},
            {"Europe", "Europe/Paris"},
            {"Europe", "Europe/Berlin"},
            {"Europe", "Europe/Warsaw"},
            {"Europe", "Europe/Amsterdam"},
            {"Europe", "Europe/Madrid"},
            {"Europe", "Europe/Rome"},
            {"Europe", "Europe/Stockholm"},
            {"Europe", "Europe/Zurich"},
            {"Europe", "Europe/Helsinki"},
            {"Europe", "Europe/Athens"},
            {"Europe", "Europe/Bucharest"},
            {"Europe", "Europe/Moscow"},
            {"Europe", "Europe/Istanbul"},
            {"Asia & Pacific", "Asia/Dubai"},
            {"Asia & Pacific", "Asia/Kolkata"},
            {"Asia & Pacific", "Asia/Singapore"},
            {"Asia & Pacific", "Asia/Shanghai"},
            {"Asia & Pacific", "Asia/Tokyo"},
            {"Asia & Pacific", "Asia/Seoul"},
            {"Asia & Pacific", "Australia/Sydney"},
            {"Asia & Pacific", "Pacific/Auckland"},
        };
        std::vector<Region> built;
        for (const auto& row : rows) {
            const QString region = QString::fromUtf8(row[0]);
            if (built.empty() || built.back().name != region) built.push_back(Region{region, {}});
            built.back().zones.push_back(Zone{QString::fromUtf8(row[1])});
        }
        return built;
    }();
    return regions;
}

}  // namespace orvu
