#include "OrvuCore/Preferences/TimeFormat.h"

#include <QtCore/QHash>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

namespace {

bool usesTwelveHourForm(TimeDisplayMode mode) {
    return TimeDisplayModes::resolved(mode) == TimeDisplayModes::ResolvedMode::twelveHour;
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

// The text of a clock time in a template's form: one formatter per template,
// rebuilt only when the current locale or zone changes, and the text of each
// clock time made once with it (the grids ask for the same few times on
// every build).
QString clockText(const char* skeleton, int hour, int minute) {
    struct Cached {
        QString locale;
        QString zone;
        std::optional<DateFormat> format;
        QHash<std::pair<int, int>, QString> texts;
    };
    static std::mutex mutex;
    static std::map<std::string, Cached> cache;
    const QString locale = currentLocaleIdentifier();
    const TimeZone current = TimeZone::current();
    const QString zone = current.identifier();
    const std::pair<int, int> time{hour, minute};
    std::optional<DateFormat> format;
    {
        std::lock_guard lock(mutex);
        Cached& entry = cache[skeleton];
        if (!entry.format || entry.locale != locale || entry.zone != zone) {
            entry.format = DateFormat::fromTemplate(QString::fromLatin1(skeleton), locale, current);
            entry.locale = locale;
            entry.zone = zone;
            entry.texts.clear();
        }
        if (const auto found = entry.texts.constFind(time); found != entry.texts.constEnd()) return *found;
        format = entry.format;
    }
    const QString text = format->format(referenceDay(hour, minute, Date()));
    std::lock_guard lock(mutex);
    Cached& entry = cache[skeleton];
    if (entry.locale == locale && entry.zone == zone) entry.texts.insert(time, text);
    return text;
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
    if (usesTwelveHourForm(mode)) return clockText("hmma", hour, minute);
    return QString::asprintf("%d:%02d", hour, minute);
}

QString TimeFormat::clockHour(int hour, TimeDisplayMode mode) {
    if (usesTwelveHourForm(mode)) return clockText("ha", hour, 0);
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
