#include "OrvuFoundation/Time/DateFormat.h"

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <QtCore/QHash>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "OrvuFoundation/Text/IcuText.h"

namespace orvu {

// The formatter behind one DateFormat. ICU formatters keep a working calendar,
// so every use holds the mutex.
struct DateFormat::Engine {
    std::mutex mutex;
    std::unique_ptr<icu::SimpleDateFormat> format;
};

namespace {

// The locale with the Gregorian calendar forced, whatever its default calendar.
icu::Locale gregorianLocale(const QString& locale) {
    icu::Locale result(locale.toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;
    result.setKeywordValue("calendar", "gregorian", status);
    return result;
}

std::unique_ptr<icu::TimeZone> icuZone(const TimeZone& zone) {
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(toIcu(zone.identifier())));
}

UDate toUDate(Date date) {
    // Whole milliseconds towards the past, after rounding away binary noise.
    return std::floor(std::round(date.unixSeconds() * 1e6) / 1000.0);
}

// Pattern generators are costly to build; one per locale, kept for the process.
QString bestPatternFor(const QString& skeleton, const QString& locale) {
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<icu::DateTimePatternGenerator>> generators;
    std::lock_guard lock(mutex);
    auto& generator = generators[locale];
    if (!generator) {
        UErrorCode status = U_ZERO_ERROR;
        generator.reset(icu::DateTimePatternGenerator::createInstance(gregorianLocale(locale), status));
        if (U_FAILURE(status)) generator.reset();
        if (!generator) return QString();
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
    if (U_FAILURE(status)) return QString();
    return fromIcu(pattern);
}

// ICU accepts some malformed patterns silently (an open quote, a letter that
// is no field); they are refused here so that a typo cannot format garbage.
bool isWellFormedPattern(const QString& pattern) {
    const QString fields = fromIcu(icu::UnicodeString(icu::DateFormatSymbols::getPatternUChars()));
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            if (!quoted && i + 1 < pattern.size() && pattern.at(i + 1) == u'\'') {
                ++i;  // '' is a literal quote
                continue;
            }
            quoted = !quoted;
            continue;
        }
        const bool asciiLetter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!quoted && asciiLetter && !fields.contains(c)) return false;
    }
    return !quoted;
}

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const QString& pattern, const QString& locale,
                                                  const TimeZone& zone) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), gregorianLocale(locale), status);
    if (U_FAILURE(status) || !isWellFormedPattern(pattern))
        throw std::invalid_argument("DateFormat: the pattern \"" + pattern.toStdString() + "\" is not valid");
    format->adoptTimeZone(icuZone(zone).release());
    format->setLenient(false);
    return format;
}

}  // namespace

DateFormat::DateFormat(QString pattern, QString locale, TimeZone zone)
    : m_pattern(std::move(pattern)),
      m_locale(std::move(locale)),
      m_zone(std::move(zone)),
      m_engine(std::make_shared<Engine>()) {
    m_engine->format = makeFormat(m_pattern, m_locale, m_zone);
}

DateFormat DateFormat::fromPattern(const QString& pattern, const QString& locale, const TimeZone& zone) {
    return DateFormat(pattern, locale.isEmpty() ? currentLocaleIdentifier() : locale, zone);
}

DateFormat DateFormat::fromStyles(Style dateStyle, Style timeStyle, const QString& locale,
                                  const TimeZone& zone) {
    auto icuStyle = [](Style style) {
        switch (style) {
            case Style::None:
                return icu::DateFormat::kNone;
            case Style::Short:
                return icu::DateFormat::kShort;
            case Style::Medium:
                return icu::DateFormat::kMedium;
            case Style::Long:
                return icu::DateFormat::kLong;
            case Style::Full:
                return icu::DateFormat::kFull;
        }
        return icu::DateFormat::kNone;
    };
    if (dateStyle == Style::None && timeStyle == Style::None)
        throw std::invalid_argument("DateFormat: a date style or a time style is needed");
    const QString resolvedLocale = locale.isEmpty() ? currentLocaleIdentifier() : locale;
    std::unique_ptr<icu::DateFormat> styled(icu::DateFormat::createDateTimeInstance(
        icuStyle(dateStyle), icuStyle(timeStyle), gregorianLocale(resolvedLocale)));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(styled.get());
    if (!simple) throw std::invalid_argument("DateFormat: the locale has no pattern for these styles");
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return DateFormat(fromIcu(pattern), resolvedLocale, zone);
}

std::optional<QString> DateFormat::relativeDayName(Date date, Date now, const GregorianCalendar& calendar) {
    static constexpr UDateDirection kDirections[] = {UDAT_DIRECTION_LAST_2, UDAT_DIRECTION_LAST,
                                                     UDAT_DIRECTION_THIS, UDAT_DIRECTION_NEXT,
                                                     UDAT_DIRECTION_NEXT_2};
    const int days = calendar.dayDifference(now, date);
    if (days < -2 || days > 2) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::RelativeDateTimeFormatter formatter(gregorianLocale(calendar.locale()), nullptr,
                                                   UDAT_STYLE_LONG,
                                                   UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
    if (U_FAILURE(status)) return std::nullopt;
    icu::UnicodeString text;
    formatter.format(kDirections[days + 2], UDAT_ABSOLUTE_DAY, text, status);
    if (U_FAILURE(status) || text.isEmpty()) return std::nullopt;
    return fromIcu(text);
}

QString DateFormat::relativeTimeAbbreviated(Date date, Date now, const GregorianCalendar& calendar) {
    struct Step {
        CalendarComponent component;
        URelativeDateTimeUnit unit;
    };
    static constexpr Step kSteps[] = {{CalendarComponent::Year, UDAT_REL_UNIT_YEAR},
                                      {CalendarComponent::Month, UDAT_REL_UNIT_MONTH},
                                      {CalendarComponent::WeekOfYear, UDAT_REL_UNIT_WEEK},
                                      {CalendarComponent::Day, UDAT_REL_UNIT_DAY},
                                      {CalendarComponent::Hour, UDAT_REL_UNIT_HOUR},
                                      {CalendarComponent::Minute, UDAT_REL_UNIT_MINUTE},
                                      {CalendarComponent::Second, UDAT_REL_UNIT_SECOND}};
    int offset = 0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Step& step : kSteps) {
        const int difference = calendar.difference(step.component, now, date).value_or(0);
        if (difference != 0) {
            offset = difference;
            unit = step.unit;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::RelativeDateTimeFormatter formatter(gregorianLocale(calendar.locale()), nullptr,
                                                   UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status)) return QString();
    icu::UnicodeString text;
    formatter.formatNumeric(double(offset), unit, text, status);
    if (U_FAILURE(status)) return QString();
    return fromIcu(text);
}

DateFormat DateFormat::fromTemplate(const QString& skeleton, const QString& locale, const TimeZone& zone) {
    const QString resolvedLocale = locale.isEmpty() ? currentLocaleIdentifier() : locale;
    const QString pattern = bestPatternFor(skeleton, resolvedLocale);
    if (pattern.isEmpty())
        throw std::invalid_argument("DateFormat: no pattern for the template \"" + skeleton.toStdString() +
                                    "\"");
    return DateFormat(pattern, resolvedLocale, zone);
}

QString DateFormat::bestPattern(const QString& skeleton, const QString& locale) {
    return bestPatternFor(skeleton, locale.isEmpty() ? currentLocaleIdentifier() : locale);
}

bool DateFormat::hourCycleUses24Hour(const QString& locale) {
    const QString pattern = bestPattern(QStringLiteral("j"), locale);
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == u'\'') quoted = !quoted;
        if (quoted) continue;
        if (c == u'H' || c == u'k') return true;
        if (c == u'h' || c == u'K') return false;
    }
    return true;
}

QString DateFormat::format(Date date) const {
    icu::UnicodeString text;
    std::lock_guard lock(m_engine->mutex);
    m_engine->format->format(toUDate(date), text);
    return fromIcu(text);
}

std::optional<Date> DateFormat::parse(const QString& text) const {
    const icu::UnicodeString input = toIcu(text);
    auto parseWith = [&](const icu::SimpleDateFormat& format) -> std::optional<Date> {
        icu::ParsePosition position(0);
        const UDate result = format.parse(input, position);
        if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
        return Date::fromUnixSeconds(result / 1000.0);
    };

    std::unique_ptr<icu::SimpleDateFormat> fallback;
    {
        std::lock_guard lock(m_engine->mutex);
        if (auto date = parseWith(*m_engine->format)) return date;
        fallback.reset(m_engine->format->clone());
    }
    // A strict calendar also refuses a wall-clock time that the zone skips
    // (a day whose midnight a daylight-saving change jumps over). The fields
    // are valid when the same text reads in GMT; the time then moves forward
    // by the length of the gap, as when building a date from its fields.
    fallback->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    if (!parseWith(*fallback)) return std::nullopt;
    fallback->adoptTimeZone(icuZone(m_zone).release());
    fallback->setCalendarLenient(true);
    return parseWith(*fallback);
}

}  // namespace orvu
