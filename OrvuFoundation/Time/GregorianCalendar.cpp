#include "OrvuFoundation/Time/GregorianCalendar.h"

#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "OrvuFoundation/Text/IcuText.h"

namespace orvu {

// The calendar prepared once per configuration; never changed after it is
// built, so concurrent callers may clone it.
struct GregorianCalendar::Engine {
    std::unique_ptr<icu::GregorianCalendar> prototype;
    icu::Locale locale;
};

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kSecondsPerDay = 86400.0;

// An instant split into whole milliseconds (what ICU works in) and the rest.
struct SplitInstant {
    UDate milliseconds;
    double remainderSeconds;  // in [0, 0.001)
};

SplitInstant split(Date date) {
    const double unixSeconds = date.unixSeconds();
    const double milliseconds = std::floor(unixSeconds * kMillisecondsPerSecond);
    return {milliseconds, std::max(0.0, unixSeconds - milliseconds / kMillisecondsPerSecond)};
}

Date toDate(UDate milliseconds, double remainderSeconds = 0.0) {
    return Date::fromUnixSeconds(milliseconds / kMillisecondsPerSecond + remainderSeconds);
}

int clampWeekday(int value) {
    return std::clamp(value, 1, 7);
}

std::optional<UCalendarDateFields> fieldFor(CalendarComponent component) {
    switch (component) {
        case CalendarComponent::Era:
            return UCAL_ERA;
        case CalendarComponent::Year:
            return UCAL_YEAR;
        case CalendarComponent::Month:
            return UCAL_MONTH;
        case CalendarComponent::Day:
            return UCAL_DATE;
        case CalendarComponent::Hour:
            return UCAL_HOUR_OF_DAY;
        case CalendarComponent::Minute:
            return UCAL_MINUTE;
        case CalendarComponent::Second:
            return UCAL_SECOND;
        case CalendarComponent::Weekday:
            return UCAL_DAY_OF_WEEK;
        case CalendarComponent::WeekdayOrdinal:
            return UCAL_DAY_OF_WEEK_IN_MONTH;
        case CalendarComponent::WeekOfMonth:
            return UCAL_WEEK_OF_MONTH;
        case CalendarComponent::WeekOfYear:
            return UCAL_WEEK_OF_YEAR;
        case CalendarComponent::YearForWeekOfYear:
            return UCAL_YEAR_WOY;
        case CalendarComponent::DayOfYear:
            return UCAL_DAY_OF_YEAR;
        case CalendarComponent::Nanosecond:
            return std::nullopt;
    }
    return std::nullopt;
}

constexpr CalendarComponent kAllComponents[] = {
    CalendarComponent::Era,
    CalendarComponent::Year,
    CalendarComponent::Month,
    CalendarComponent::Day,
    CalendarComponent::Hour,
    CalendarComponent::Minute,
    CalendarComponent::Second,
    CalendarComponent::Nanosecond,
    CalendarComponent::Weekday,
    CalendarComponent::WeekdayOrdinal,
    CalendarComponent::WeekOfMonth,
    CalendarComponent::WeekOfYear,
    CalendarComponent::YearForWeekOfYear,
    CalendarComponent::DayOfYear,
};

// Our field value from ICU's (months are 0-based there).
int fromIcuValue(CalendarComponent component, int32_t value) {
    return component == CalendarComponent::Month ? value + 1 : value;
}

int32_t toIcuValue(CalendarComponent component, int value) {
    return component == CalendarComponent::Month ? value - 1 : value;
}

QStringList symbolList(const icu::UnicodeString* symbols, int32_t count, int32_t first) {
    QStringList list;
    for (int32_t i = first; i < count; ++i) list.append(fromIcu(symbols[i]));
    return list;
}

}  // namespace

namespace {

// What a calendar is built from; engines and week rules are shared between
// calendars of one configuration.
using EngineKey = std::tuple<QString, QString, int, int>;  // zone, locale, first weekday, minimum days

struct WeekRules {
    int firstWeekday = 1;
    int minimumDaysInFirstWeek = 1;
};

// Calendars are made often (every view, every formatted day), and building an
// ICU calendar loads its zone and locale data each time. A built engine is
// never changed, so calendars of one configuration share it; a zone's rules
// never change while the program runs, so an engine keyed by zone identifier
// stays right after the system's zone changes (the key names the zone itself,
// not "the system's"). Bounded, as zones and locales may come from outside data.
template <typename Key, typename Value>
class SharedCache {
public:
    std::optional<Value> find(const Key& key) {
        std::lock_guard lock(m_mutex);
        const auto it = m_values.find(key);
        if (it == m_values.end()) return std::nullopt;
        return it->second;
    }

    void insert(const Key& key, Value value) {
        std::lock_guard lock(m_mutex);
        if (m_values.size() >= kCapacity) m_values.clear();
        m_values.emplace(key, std::move(value));
    }

private:
    static constexpr size_t kCapacity = 512;
    std::mutex m_mutex;
    std::map<Key, Value> m_values;
};

SharedCache<QString, WeekRules>& weekRulesCache() {
    static SharedCache<QString, WeekRules> cache;
    return cache;
}

}  // namespace

GregorianCalendar::GregorianCalendar(TimeZone zone, const QString& locale)
    : m_zone(std::move(zone)), m_locale(locale.isEmpty() ? currentLocaleIdentifier() : locale) {
    std::optional<WeekRules> rules = weekRulesCache().find(m_locale);
    if (!rules) {
        rules = WeekRules{};
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale icuLocale(m_locale.toUtf8().constData());
        icu::GregorianCalendar localeCalendar(icuLocale, status);
        if (U_SUCCESS(status)) {
            rules->firstWeekday = clampWeekday(localeCalendar.getFirstDayOfWeek(status));
            rules->minimumDaysInFirstWeek = std::clamp<int>(localeCalendar.getMinimalDaysInFirstWeek(), 1, 7);
        }
        weekRulesCache().insert(m_locale, *rules);
    }
    m_firstWeekday = rules->firstWeekday;
    m_minimumDaysInFirstWeek = rules->minimumDaysInFirstWeek;
    rebuildEngine();
}

GregorianCalendar GregorianCalendar::current() {
    return GregorianCalendar(TimeZone::current(), currentLocaleIdentifier());
}

void GregorianCalendar::rebuildEngine() {
    static SharedCache<EngineKey, std::shared_ptr<const Engine>> engines;
    const EngineKey key{m_zone.identifier(), m_locale, m_firstWeekday, m_minimumDaysInFirstWeek};
    if (auto shared = engines.find(key)) {
        m_engine = std::move(*shared);
        return;
    }
    auto engine = std::make_shared<Engine>();
    engine->locale = icu::Locale(m_locale.toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(toIcu(m_zone.identifier())));
    engine->prototype = std::make_unique<icu::GregorianCalendar>(zone.release(), engine->locale, status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        engine->prototype = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(),
                                                                     icu::Locale::getRoot(), status);
    }
    engine->prototype->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(m_firstWeekday));
    engine->prototype->setMinimalDaysInFirstWeek(static_cast<uint8_t>(m_minimumDaysInFirstWeek));
    engine->prototype->setLenient(true);
    engine->prototype->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    engine->prototype->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
    engines.insert(key, engine);
    m_engine = std::move(engine);
}

void GregorianCalendar::setTimeZone(TimeZone zone) {
    m_zone = std::move(zone);
    rebuildEngine();
}

void GregorianCalendar::setLocale(const QString& locale) {
    *this = GregorianCalendar(m_zone, locale);
}

void GregorianCalendar::setFirstWeekday(int weekday) {
    m_firstWeekday = clampWeekday(weekday);
    rebuildEngine();
}

void GregorianCalendar::setMinimumDaysInFirstWeek(int days) {
    m_minimumDaysInFirstWeek = std::clamp(days, 1, 7);
    rebuildEngine();
}

bool GregorianCalendar::operator==(const GregorianCalendar& other) const {
    return m_zone == other.m_zone && m_locale == other.m_locale && m_firstWeekday == other.m_firstWeekday &&
           m_minimumDaysInFirstWeek == other.m_minimumDaysInFirstWeek;
}

namespace {

std::unique_ptr<icu::Calendar> workingCopy(const icu::GregorianCalendar& prototype) {
    return std::unique_ptr<icu::Calendar>(prototype.clone());
}

// Midnight (or the first existing time after it) of a civil day.
std::optional<UDate> startOfCivilDay(icu::Calendar& calendar, int32_t era, int32_t year, int32_t month,
                                     int32_t day) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.clear();
    calendar.setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    calendar.set(UCAL_ERA, era);
    calendar.set(year, month, day, 0, 0, 0);
    const UDate result = calendar.getTime(status);
    calendar.setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
    if (U_FAILURE(status)) return std::nullopt;
    return result;
}

struct CivilDay {
    int32_t era, year, month, day;
};

std::optional<CivilDay> civilDayAt(icu::Calendar& calendar, UDate instant) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(instant, status);
    CivilDay civil{calendar.get(UCAL_ERA, status), calendar.get(UCAL_YEAR, status),
                   calendar.get(UCAL_MONTH, status), calendar.get(UCAL_DATE, status)};
    if (U_FAILURE(status)) return std::nullopt;
    return civil;
}

// The civil day `days` after `civil` (noon is used so no DST change can move it).
std::optional<CivilDay> addCivil(icu::Calendar& calendar, CivilDay civil, UCalendarDateFields field,
                                 int32_t amount) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.clear();
    calendar.set(UCAL_ERA, civil.era);
    calendar.set(civil.year, civil.month, civil.day, 12, 0, 0);
    calendar.add(field, amount, status);
    CivilDay result{calendar.get(UCAL_ERA, status), calendar.get(UCAL_YEAR, status),
                    calendar.get(UCAL_MONTH, status), calendar.get(UCAL_DATE, status)};
    if (U_FAILURE(status)) return std::nullopt;
    return result;
}

}  // namespace

DateComponents GregorianCalendar::components(CalendarComponents which, Date date) const {
    DateComponents result;
    auto calendar = workingCopy(*m_engine->prototype);
    const SplitInstant instant = split(date);
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(instant.milliseconds, status);
    for (CalendarComponent component : kAllComponents) {
        if (!which.testFlag(component)) continue;
        if (component == CalendarComponent::Nanosecond) {
            const double nanoseconds =
                calendar->get(UCAL_MILLISECOND, status) * 1e6 + std::round(instant.remainderSeconds * 1e9);
            result.nanosecond = static_cast<int>(std::min(nanoseconds, 999999999.0));
            continue;
        }
        const UCalendarDateFields field = *fieldFor(component);
        result.setValue(component, fromIcuValue(component, calendar->get(field, status)));
    }
    if (U_FAILURE(status)) return DateComponents{};
    return result;
}

int GregorianCalendar::component(CalendarComponent which, Date date) const {
    return components(which, date).value(which).value_or(0);
}

std::optional<Date> GregorianCalendar::date(const DateComponents& components) const {
    auto calendar = workingCopy(*m_engine->prototype);
    calendar->clear();
    // Week-based fields first, so that day-based ones (set later, so newer)
    // win when both are given, as on the platform.
    static constexpr CalendarComponent kOrder[] = {
        CalendarComponent::Era,        CalendarComponent::YearForWeekOfYear,
        CalendarComponent::WeekOfYear, CalendarComponent::WeekOfMonth,
        CalendarComponent::Weekday,    CalendarComponent::WeekdayOrdinal,
        CalendarComponent::Year,       CalendarComponent::DayOfYear,
        CalendarComponent::Month,      CalendarComponent::Day,
        CalendarComponent::Hour,       CalendarComponent::Minute,
        CalendarComponent::Second,
    };
    bool any = false;
    for (CalendarComponent component : kOrder) {
        const auto value = components.value(component);
        if (!value) continue;
        calendar->set(*fieldFor(component), toIcuValue(component, *value));
        any = true;
    }
    // A week given without a weekday means the week's first day.
    if ((components.weekOfYear || components.weekOfMonth) && !components.weekday && !components.day)
        calendar->set(UCAL_DAY_OF_WEEK, m_firstWeekday);
    double remainder = 0.0;
    if (components.nanosecond) {
        const int nanoseconds = *components.nanosecond;
        const int milliseconds = nanoseconds / 1000000;
        calendar->set(UCAL_MILLISECOND, milliseconds);
        remainder = (nanoseconds - milliseconds * 1000000) / 1e9;
        any = true;
    }
    if (!any) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const UDate result = calendar->getTime(status);
    if (U_FAILURE(status) || !std::isfinite(result)) return std::nullopt;
    return toDate(result, remainder);
}

Date GregorianCalendar::startOfDay(Date date) const {
    auto calendar = workingCopy(*m_engine->prototype);
    const auto civil = civilDayAt(*calendar, split(date).milliseconds);
    if (!civil) return date;
    const auto start = startOfCivilDay(*calendar, civil->era, civil->year, civil->month, civil->day);
    return start ? toDate(*start) : date;
}

std::optional<Date> GregorianCalendar::adding(CalendarComponent unit, int value, Date date) const {
    if (unit == CalendarComponent::Nanosecond) return date.addingSeconds(value / 1e9);
    UCalendarDateFields field = UCAL_DATE;
    switch (unit) {
        case CalendarComponent::Era:
            return std::nullopt;
        case CalendarComponent::Weekday:
        case CalendarComponent::DayOfYear:
        case CalendarComponent::Day:
            field = UCAL_DATE;
            break;
        case CalendarComponent::WeekdayOrdinal:
        case CalendarComponent::WeekOfMonth:
        case CalendarComponent::WeekOfYear:
            field = UCAL_WEEK_OF_YEAR;
            break;
        default:
            field = *fieldFor(unit);
            break;
    }
    auto calendar = workingCopy(*m_engine->prototype);
    const SplitInstant instant = split(date);
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(instant.milliseconds, status);
    calendar->add(field, value, status);
    const UDate result = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return toDate(result, instant.remainderSeconds);
}

std::optional<Date> GregorianCalendar::adding(const DateComponents& components, Date date) const {
    static constexpr CalendarComponent kOrder[] = {
        CalendarComponent::Year,        CalendarComponent::YearForWeekOfYear,
        CalendarComponent::Month,       CalendarComponent::WeekOfYear,
        CalendarComponent::WeekOfMonth, CalendarComponent::WeekdayOrdinal,
        CalendarComponent::Day,         CalendarComponent::Weekday,
        CalendarComponent::DayOfYear,   CalendarComponent::Hour,
        CalendarComponent::Minute,      CalendarComponent::Second,
        CalendarComponent::Nanosecond,
    };
    if (components.era && *components.era != 0) return std::nullopt;
    std::optional<Date> result = date;
    for (CalendarComponent component : kOrder) {
        const auto value = components.value(component);
        if (!value || *value == 0) continue;
        result = adding(component, *value, *result);
        if (!result) return std::nullopt;
    }
    return result;
}

std::optional<Date> GregorianCalendar::dateBySettingHour(int hour, int minute, int second, Date date) const {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    auto calendar = workingCopy(*m_engine->prototype);
    const auto civil = civilDayAt(*calendar, split(date).milliseconds);
    if (!civil) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar->clear();
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    calendar->set(UCAL_ERA, civil->era);
    calendar->set(civil->year, civil->month, civil->day, hour, minute, second);
    const UDate result = calendar->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return toDate(result);
}

std::optional<GregorianCalendar::DateInterval> GregorianCalendar::dateInterval(CalendarComponent unit,
                                                                               Date date) const {
    const SplitInstant instant = split(date);
    const double seconds = std::floor(date.unixSeconds());
    switch (unit) {
        case CalendarComponent::Second:
            return DateInterval{Date::fromUnixSeconds(seconds), 1.0};
        case CalendarComponent::Minute:
            return DateInterval{Date::fromUnixSeconds(std::floor(seconds / 60.0) * 60.0), 60.0};
        case CalendarComponent::Hour: {
            const double local = seconds + m_zone.secondsFromGMT(date);
            const double intoHour = local - std::floor(local / 3600.0) * 3600.0;
            return DateInterval{Date::fromUnixSeconds(seconds - intoHour), 3600.0};
        }
        case CalendarComponent::Day:
        case CalendarComponent::WeekOfYear:
        case CalendarComponent::WeekOfMonth:
        case CalendarComponent::Month:
        case CalendarComponent::Year:
            break;
        default:
            return std::nullopt;
    }

    auto calendar = workingCopy(*m_engine->prototype);
    auto civil = civilDayAt(*calendar, instant.milliseconds);
    if (!civil) return std::nullopt;
    UCalendarDateFields step = UCAL_DATE;
    int32_t amount = 1;
    if (unit == CalendarComponent::WeekOfYear || unit == CalendarComponent::WeekOfMonth) {
        UErrorCode status = U_ZERO_ERROR;
        calendar->setTime(instant.milliseconds, status);
        const int weekday = calendar->get(UCAL_DAY_OF_WEEK, status);
        if (U_FAILURE(status)) return std::nullopt;
        civil = addCivil(*calendar, *civil, UCAL_DATE, -((weekday - m_firstWeekday + 7) % 7));
        amount = 7;
    } else if (unit == CalendarComponent::Month) {
        civil->day = 1;
        step = UCAL_MONTH;
    } else if (unit == CalendarComponent::Year) {
        civil->day = 1;
        civil->month = UCAL_JANUARY;
        step = UCAL_YEAR;
    }
    if (!civil) return std::nullopt;
    const auto next = addCivil(*calendar, *civil, step, amount);
    if (!next) return std::nullopt;
    const auto start = startOfCivilDay(*calendar, civil->era, civil->year, civil->month, civil->day);
    const auto end = startOfCivilDay(*calendar, next->era, next->year, next->month, next->day);
    if (!start || !end) return std::nullopt;
    return DateInterval{toDate(*start), (*end - *start) / kMillisecondsPerSecond};
}

std::optional<GregorianCalendar::Range> GregorianCalendar::range(CalendarComponent smaller,
                                                                 CalendarComponent larger, Date date) const {
    using C = CalendarComponent;
    auto actualRange = [&](UCalendarDateFields field) -> std::optional<Range> {
        auto calendar = workingCopy(*m_engine->prototype);
        UErrorCode status = U_ZERO_ERROR;
        calendar->setTime(split(date).milliseconds, status);
        const int32_t minimum = calendar->getActualMinimum(field, status);
        const int32_t maximum = calendar->getActualMaximum(field, status);
        if (U_FAILURE(status)) return std::nullopt;
        return Range{minimum, maximum + 1};
    };
    const bool inWeek = larger == C::WeekOfYear || larger == C::WeekOfMonth;
    if (smaller == C::Day && larger == C::Month) return actualRange(UCAL_DATE);
    if ((smaller == C::Day || smaller == C::DayOfYear) && larger == C::Year)
        return actualRange(UCAL_DAY_OF_YEAR);
    if (smaller == C::WeekOfYear && (larger == C::YearForWeekOfYear || larger == C::Year))
        return actualRange(UCAL_WEEK_OF_YEAR);
    if (smaller == C::WeekOfMonth && larger == C::Month) return actualRange(UCAL_WEEK_OF_MONTH);
    if (smaller == C::Month && larger == C::Year) return Range{1, 13};
    if ((smaller == C::Weekday || smaller == C::Day) && inWeek) return Range{1, 8};
    if (smaller == C::Hour && larger == C::Day) return Range{0, 24};
    if ((smaller == C::Minute && larger == C::Hour) || (smaller == C::Second && larger == C::Minute))
        return Range{0, 60};
    return std::nullopt;
}

std::optional<int> GregorianCalendar::ordinality(CalendarComponent smaller, CalendarComponent larger,
                                                 Date date) const {
    using C = CalendarComponent;
    const DateComponents parts =
        components(C::Day | C::DayOfYear | C::Weekday | C::WeekdayOrdinal | C::Month | C::WeekOfYear |
                       C::WeekOfMonth | C::Hour | C::Minute | C::Second,
                   date);
    const bool inWeek = larger == C::WeekOfYear || larger == C::WeekOfMonth;
    if ((smaller == C::Day || smaller == C::Weekday) && inWeek)
        return (*parts.weekday - m_firstWeekday + 7) % 7 + 1;
    if (smaller == C::Day && larger == C::Month) return parts.day;
    if ((smaller == C::Day || smaller == C::DayOfYear) && larger == C::Year) return parts.dayOfYear;
    if (smaller == C::Weekday && larger == C::Month) return parts.weekdayOrdinal;
    if (smaller == C::Month && larger == C::Year) return parts.month;
    if (smaller == C::WeekOfYear && (larger == C::YearForWeekOfYear || larger == C::Year))
        return parts.weekOfYear;
    if (smaller == C::WeekOfMonth && larger == C::Month) return parts.weekOfMonth;
    if (smaller == C::Hour && larger == C::Day) return *parts.hour + 1;
    if (smaller == C::Minute && larger == C::Hour) return *parts.minute + 1;
    if (smaller == C::Second && larger == C::Minute) return *parts.second + 1;
    return std::nullopt;
}

bool GregorianCalendar::isDateInSameDay(Date a, Date b) const {
    const auto which =
        CalendarComponent::Era | CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day;
    return components(which, a) == components(which, b);
}

bool GregorianCalendar::isDateInWeekend(Date date) const {
    auto calendar = workingCopy(*m_engine->prototype);
    UErrorCode status = U_ZERO_ERROR;
    const bool weekend = calendar->isWeekend(split(date).milliseconds, status);
    return U_SUCCESS(status) && weekend;
}

std::optional<int> GregorianCalendar::difference(CalendarComponent unit, Date from, Date to) const {
    if (unit == CalendarComponent::Era || unit == CalendarComponent::Nanosecond ||
        unit == CalendarComponent::WeekdayOrdinal)
        return std::nullopt;
    UCalendarDateFields field = *fieldFor(unit);
    if (unit == CalendarComponent::Weekday || unit == CalendarComponent::DayOfYear) field = UCAL_DATE;
    if (unit == CalendarComponent::WeekOfMonth) field = UCAL_WEEK_OF_YEAR;
    auto calendar = workingCopy(*m_engine->prototype);
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(split(from).milliseconds, status);
    const int32_t count = calendar->fieldDifference(split(to).milliseconds, field, status);
    if (U_FAILURE(status)) return std::nullopt;
    return count;
}

int GregorianCalendar::dayDifference(Date from, Date to) const {
    const auto days = difference(CalendarComponent::Day, startOfDay(from), startOfDay(to));
    if (days) return *days;
    return static_cast<int>(std::lround(to.secondsSince(from) / kSecondsPerDay));
}

namespace {

// ICU's width and context selectors for a symbol list.
std::pair<icu::DateFormatSymbols::DtWidthType, icu::DateFormatSymbols::DtContextType> icuSymbolKind(
    GregorianCalendar::SymbolWidth width, GregorianCalendar::SymbolContext context) {
    using Width = GregorianCalendar::SymbolWidth;
    const auto icuWidth = width == Width::Full    ? icu::DateFormatSymbols::WIDE
                          : width == Width::Short ? icu::DateFormatSymbols::ABBREVIATED
                                                  : icu::DateFormatSymbols::NARROW;
    const auto icuContext = context == GregorianCalendar::SymbolContext::Format
                                ? icu::DateFormatSymbols::FORMAT
                                : icu::DateFormatSymbols::STANDALONE;
    return {icuWidth, icuContext};
}

}  // namespace

QStringList GregorianCalendar::weekdaySymbols(SymbolWidth width, SymbolContext context) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(m_engine->locale, "gregorian", status);
    if (U_FAILURE(status)) return {};
    const auto [icuWidth, icuContext] = icuSymbolKind(width, context);
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count, icuContext, icuWidth);
    return symbolList(names, count, 1);  // ICU's list starts with an empty entry
}

QStringList GregorianCalendar::monthSymbols(SymbolWidth width, SymbolContext context) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(m_engine->locale, "gregorian", status);
    if (U_FAILURE(status)) return {};
    const auto [icuWidth, icuContext] = icuSymbolKind(width, context);
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getMonths(count, icuContext, icuWidth);
    return symbolList(names, std::min<int32_t>(count, 12), 0);
}

}  // namespace orvu
