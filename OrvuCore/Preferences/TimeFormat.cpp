#include "OrvuCore/Preferences/TimeFormat.h"

#include <mutex>

#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

namespace {

bool usesTwelveHourForm(TimeDisplayMode mode) {
    return TimeDisplayModes::resolved(mode) == TimeDisplayModes::ResolvedMode::twelveHour;
}

// One formatter per template, rebuilt only when the current locale or zone
// changes.
QString formatWithTemplate(const char* skeleton, Date date) {
    struct Cached {
        QString locale;
        QString zone;
        std::optional<DateFormat> format;
    };
    static std::mutex mutex;
    static std::map<std::string, Cached> cache;
    const QString locale = currentLocaleIdentifier();
    const TimeZone zone = TimeZone::current();
    std::optional<DateFormat> format;
    {
        std::lock_guard lock(mutex);
        Cached& entry = cache[skeleton];
        if (!entry.format || entry.locale != locale || entry.zone != zone.identifier()) {
            entry.format = DateFormat::fromTemplate(QString::fromLatin1(skeleton), locale, zone);
            entry.locale = locale;
            entry.zone = zone.identifier();
        }
        format = entry.format;
    }
    return format->format(date);
}

// 1 January 2001 at the given time in the current calendar.
Date referenceDay(int hour, int minute, Date fallback) {
    DateComponents parts;
    parts.year = 2001;
    parts.month = 1;
    parts.day = 1;
    parts.hour = hour;
    parts.minute = minute;
    return GregorianCalendar::current().date(parts).value_or(fallback);
}

}  // namespace

QString TimeFormat::clockTime(Date date, TimeDisplayMode mode) {
    const GregorianCalendar calendar = GregorianCalendar::current();
    return clockTime(calendar.component(CalendarComponent::Hour, date),
                     calendar.component(CalendarComponent::Minute, date), mode);
}

QString TimeFormat::clockTime(Date date, const TimeZone& zone, TimeDisplayMode mode) {
    const GregorianCalendar calendar(zone);
    return clockTime(calendar.component(CalendarComponent::Hour, date),
                     calendar.component(CalendarComponent::Minute, date), mode);
}

QString TimeFormat::clockTime(int hour, int minute, TimeDisplayMode mode) {
    if (usesTwelveHourForm(mode)) return formatWithTemplate("hmma", referenceDay(hour, minute, Date()));
    return QString::asprintf("%d:%02d", hour, minute);
}

QString TimeFormat::clockHour(int hour, TimeDisplayMode mode) {
    if (usesTwelveHourForm(mode)) return formatWithTemplate("ha", referenceDay(hour, 0, Date()));
    return QString::asprintf("%02d:00", hour);
}

QString TimeFormat::fieldPattern(TimeDisplayMode mode) {
    return usesTwelveHourForm(mode) ? QStringLiteral("h:mm AP") : QStringLiteral("HH:mm");
}

QString TimeFormat::templateFields(TimeDisplayMode mode) {
    switch (mode) {
        case TimeDisplayMode::system:
            return QStringLiteral("jm");
        case TimeDisplayMode::twelveHour:
            return QStringLiteral("hma");
        case TimeDisplayMode::twentyFourHour:
            return QStringLiteral("Hm");
    }
    return QStringLiteral("jm");
}

}  // namespace orvu
