#pragma once

#include <QtCore/QString>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

// Writes and reads instants as text with a date pattern (Unicode date field
// symbols, "yyyy-MM-dd'T'HH:mm:ssZZZZZ") in one locale and time zone, always
// in the Gregorian calendar. Made either from a fixed pattern or from a
// template skeleton that the locale turns into its preferred pattern
// ("EEEEdMMM" gives "EEEE, d MMM" in en_GB and "EEEE, MMM d" in en_US).
//
// Immutable after construction; format() and parse() may be called from many
// threads at once (calls on one object are serialised internally). Callers
// that format in a hot loop keep one object rather than building it per call.
//
//   const DateFormat day = DateFormat::fromPattern("yyyyMMdd", "en_US_POSIX", TimeZone::utc());
//   QString text = day.format(date);
class DateFormat {
public:
    // The locale's standard lengths of a date or time part (the platform's
    // date and time styles); None leaves the part out.
    enum class Style { None, Short, Medium, Long, Full };

    // A fixed pattern. An empty locale means currentLocaleIdentifier().
    // Throws std::invalid_argument for a malformed pattern (an unclosed quote,
    // an unquoted letter that names no field).
    static DateFormat fromPattern(const QString& pattern, const QString& locale, const TimeZone& zone);
    // The locale's best pattern for a skeleton ("j", "jm", "hmma", "EEEEdMMM").
    // Throws std::invalid_argument for a skeleton the generator rejects.
    static DateFormat fromTemplate(const QString& skeleton, const QString& locale, const TimeZone& zone);

    // The locale's pattern for a date style and a time style ("Feb 1, 2026,
    // 9:30 AM" for Medium and Short in en_US). Throws std::invalid_argument when
    // both are None.
    static DateFormat fromStyles(Style dateStyle, Style timeStyle, const QString& locale,
                                 const TimeZone& zone);

    // The locale's word for the day of `date` seen from the day of `now`, both
    // taken in `calendar` ("Today", "Yesterday", "Tomorrow", and in some
    // locales the day before yesterday and after tomorrow), capitalised for
    // the start of a sentence; nullopt for other days or when the locale has
    // no such word.
    static std::optional<QString> relativeDayName(Date date, Date now, const GregorianCalendar& calendar);

    // How long before or after `now` the instant `date` lies, in the largest
    // calendar unit in which they differ (years down to seconds, counted in
    // `calendar`), in the locale's abbreviated words: "6 hr. ago",
    // "in 2 days", "in 0 sec." for the same instant.
    static QString relativeTimeAbbreviated(Date date, Date now, const GregorianCalendar& calendar);

    // The locale's best pattern for a skeleton; empty when it has none.
    static QString bestPattern(const QString& skeleton, const QString& locale = QString());
    // Whether the locale writes clock times in 24-hour form: the hour field of
    // its pattern for the skeleton "j" is H or k (h and K are 12-hour forms).
    static bool hourCycleUses24Hour(const QString& locale = QString());

    const QString& pattern() const { return m_pattern; }
    const QString& locale() const { return m_locale; }
    const TimeZone& timeZone() const { return m_zone; }

    QString format(Date date) const;
    // Reads text written in this pattern, strictly: the whole text must match
    // and every field must be in range. Fields the pattern lacks take their
    // smallest value (a "yyyy-MM-dd" text gives midnight in the zone).
    // Sub-millisecond precision is not kept.
    std::optional<Date> parse(const QString& text) const;

private:
    struct Engine;
    DateFormat(QString pattern, QString locale, TimeZone zone);

    QString m_pattern;
    QString m_locale;
    TimeZone m_zone;
    std::shared_ptr<Engine> m_engine;
};

}  // namespace orvu
