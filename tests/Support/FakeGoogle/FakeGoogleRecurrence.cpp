/*
 * Expands a recurring event into its single occurrences, each with an identifier, start and end.
 * The master is first read into a Series; Expander then gathers candidate wall times from the
 * start, the RDATE lines and the RRULE lines (stepped by libical), drops those named by EXDATE,
 * and returns the rest in order of time. Rules are stepped in wall time and converted to instants
 * afterwards, so a 09:00 event stays at 09:00 when the clocks change. Looking up one instance runs
 * the same expansion over a narrow window, so both ways agree on what exists.
 */
#include "Support/FakeGoogle/FakeGoogleRecurrence.h"

#include <libical/ical.h>

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::test {

namespace {

using Json = FakeGoogleRecurrence::Json;

// Steps of one rule's iteration at most, so that a rule that never matches
// cannot hold a server thread.
constexpr int kMaxIterations = 200000;

// The setting is global to the process and expansions may run on several threads, hence the single
// guarded call. With it, a malformed rule or date yields an empty value that the code below tests
// for, instead of aborting the program.
void quietLibical() {
    static std::once_flag once;
    std::call_once(once, [] { icalerror_set_errors_are_fatal(0); });
}

// Calendar and clock fields with no zone attached; months count from 1. Days of all-day events
// leave the clock fields at 0. Impossible fields make date() invalid, which make() checks.
struct WallTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    QDate date() const { return QDate(year, month, day); }
};

// Tries the name, then the fallback, then settles for UTC, so it always returns a zone. Empty and
// unknown names are passed over alike.
TimeZone zoneNamed(const std::string& name, const std::string& fallback) {
    for (const std::string& candidate : {name, fallback})
        if (!candidate.empty())
            if (auto zone = TimeZone::named(QString::fromStdString(candidate))) return *zone;
    return TimeZone::utc();
}

// Converts between instants and wall times of one zone.
class ZoneClock {
public:
    explicit ZoneClock(TimeZone zone) : m_zone(zone), m_calendar(zone, QStringLiteral("en_US_POSIX")) {}

    WallTime wallTime(Date instant) const {
        const DateComponents c = m_calendar.components(
            CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day |
                CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Second,
            instant);
        return {c.year.value_or(0), c.month.value_or(0),  c.day.value_or(0),
                c.hour.value_or(0), c.minute.value_or(0), c.second.value_or(0)};
    }
    // The offset is that of the given day: 09:00 in America/Los_Angeles is 17:00 UTC on 2026-01-05
    // but 16:00 UTC on 2026-07-06. Nothing comes back when the calendar cannot resolve the fields.
    std::optional<Date> instant(const WallTime& wall) const {
        DateComponents c;
        c.year = wall.year;
        c.month = wall.month;
        c.day = wall.day;
        c.hour = wall.hour;
        c.minute = wall.minute;
        c.second = wall.second;
        return m_calendar.date(c);
    }
    // "2026-01-05T09:00:00-08:00": the instant in this zone's offset.
    std::string text(Date instant) const {
        // The offset is asked for this instant, not taken from the start of the series, so summer
        // and winter occurrences show different offsets.
        const int offset = m_zone.secondsFromGMT(instant);
        const auto unix = static_cast<qint64>(std::llround(instant.unixSeconds()));
        return QDateTime::fromSecsSinceEpoch(unix, Qt::OffsetFromUTC, offset)
            .toString(Qt::ISODate)
            .toStdString();
    }

private:
    TimeZone m_zone;
    GregorianCalendar m_calendar;
};

// The tail of a timed instance's identifier. FakeGoogleRecurrence::instance() parses the same
// pattern back, so change both together.
std::string utcStamp(Date instant) {
    const auto unix = static_cast<qint64>(std::llround(instant.unixSeconds()));
    return QDateTime::fromSecsSinceEpoch(unix, Qt::UTC)
        .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
        .toStdString();
}

std::string dateText(const QDate& date) {
    return date.toString(Qt::ISODate).toStdString();
}

std::optional<QDate> parseDate(const std::string& text) {
    const QDate date = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
    if (!date.isValid()) return std::nullopt;
    return date;
}

// A recurring master read into what expansion needs.
struct Series {
    std::string masterID;
    bool allDay = false;
    std::optional<std::string> timeZoneName;  // "start.timeZone" as given
    // The rule is stepped in zone; calendarZone turns all-day dates into instants. For an all-day
    // series the two are the same.
    TimeZone zone = TimeZone::utc();
    TimeZone calendarZone = TimeZone::utc();
    WallTime start;
    Date startInstant;
    // Seconds are used for timed series and days for all-day ones; the other value keeps its
    // default.
    double durationSeconds = 0;
    qint64 durationDays = 1;
    std::vector<std::string> recurrence;
};

// Nothing comes back for an event that is not a recurring master or whose start cannot be read. A
// missing or unreadable end is tolerated: a timed series then has length 0 and an all-day one
// lasts one day.
std::optional<Series> readSeries(const Json& master, const std::string& calendarZone) {
    if (!FakeGoogleRecurrence::isRecurringMaster(master)) return std::nullopt;
    const Json& start = master["start"];
    const Json end = master.value("end", Json::object());
    if (!start.is_object()) return std::nullopt;
    Series series;
    series.masterID = master.value("id", "");
    series.calendarZone = zoneNamed(calendarZone, "");
    for (const auto& line : master["recurrence"])
        if (line.is_string()) series.recurrence.push_back(line.get<std::string>());
    if (start.contains("date") && start["date"].is_string()) {
        const auto day = parseDate(start["date"]);
        if (!day) return std::nullopt;
        series.allDay = true;
        series.zone = series.calendarZone;
        series.start = {day->year(), day->month(), day->day(), 0, 0, 0};
        // The end date is exclusive: from 2026-01-05 to 2026-01-07 makes 2 days. An end on or
        // before the start still counts as 1.
        if (const auto endDay =
                end.contains("date") && end["date"].is_string() ? parseDate(end["date"]) : std::nullopt)
            series.durationDays = std::max<qint64>(day->daysTo(*endDay), 1);
        const auto midnight = ZoneClock(series.zone).instant(series.start);
        if (!midnight) return std::nullopt;
        series.startInstant = *midnight;
        return series;
    }
    if (!start.contains("dateTime") || !start["dateTime"].is_string()) return std::nullopt;
    const auto instant = FakeGoogle::parseRfc3339(start["dateTime"]);
    if (!instant) return std::nullopt;
    // Kept exactly as given, because make() repeats it in each instance.
    if (start.contains("timeZone") && start["timeZone"].is_string())
        series.timeZoneName = start["timeZone"].get<std::string>();
    series.zone = zoneNamed(series.timeZoneName.value_or(""), calendarZone);
    series.startInstant = *instant;
    // The clock reading that the rule repeats is that of the series' zone, not of the offset in
    // the text: "2026-01-05T17:00:00Z" with America/Los_Angeles repeats at 09:00.
    series.start = ZoneClock(series.zone).wallTime(*instant);
    if (end.contains("dateTime") && end["dateTime"].is_string())
        if (const auto endInstant = FakeGoogle::parseRfc3339(end["dateTime"]))
            series.durationSeconds = std::max(0.0, endInstant->unixSeconds() - instant->unixSeconds());
    return series;
}

// Without a zone libical steps plain calendar fields and does no conversion of its own. The start
// and UNTIL must both have this form, or their comparison would mix zones.
icaltimetype floating(const WallTime& wall, bool isDate) {
    icaltimetype time = icaltime_null_time();
    time.year = wall.year;
    time.month = wall.month;
    time.day = wall.day;
    if (!isDate) {
        time.hour = wall.hour;
        time.minute = wall.minute;
        time.second = wall.second;
    }
    time.is_date = isDate ? 1 : 0;
    time.zone = nullptr;
    return time;
}

WallTime wallOf(const icaltimetype& time) {
    return {time.year,
            time.month,
            time.day,
            time.is_date ? 0 : time.hour,
            time.is_date ? 0 : time.minute,
            time.is_date ? 0 : time.second};
}

// The wall time in the series' zone of one EXDATE/RDATE value: a date
// ("20260105"), UTC ("20260105T170000Z"), a wall time of `valueZone`, or a
// floating wall time read in the series' zone. With `sameKind`, nothing for
// a value of another type than the series' start: a date-time excludes no
// occurrence of a series of dates, nor a date one of a series of times.
std::optional<WallTime> valueWallTime(const std::string& value, const std::optional<TimeZone>& valueZone,
                                      const Series& series, bool sameKind) {
    const icaltimetype parsed = icaltime_from_string(value.c_str());
    if (icaltime_is_null_time(parsed) || !icaltime_is_valid_time(parsed)) return std::nullopt;
    if (sameKind && bool(parsed.is_date) != series.allDay) return std::nullopt;
    WallTime wall = wallOf(parsed);
    // A date has no zone to convert from. As an RDATE in a timed series it therefore means
    // midnight in the series' zone.
    if (parsed.is_date) return wall;
    std::optional<Date> instant;
    // A trailing Z outranks the line's TZID. Converting to the series' zone gives exclusions the
    // same key as the rule's occurrences: "20260105T170000Z" becomes 09:00 in America/Los_Angeles.
    if (icaltime_is_utc(parsed))
        instant = ZoneClock(TimeZone::utc()).instant(wall);
    else if (valueZone)
        instant = ZoneClock(*valueZone).instant(wall);
    else
        return wall;
    if (!instant) return std::nullopt;
    return ZoneClock(series.zone).wallTime(*instant);
}

// The wall times an "EXDATE..." or "RDATE..." line names (with `sameKind`,
// those of the series' own type).
std::vector<WallTime> lineValues(const std::string& line, const Series& series, bool sameKind) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) return {};
    std::optional<TimeZone> valueZone;
    const std::string head = line.substr(0, colon);
    // The name runs to the next semicolon or the end of the head. In
    // "EXDATE;TZID=Europe/Paris;VALUE=DATE-TIME" the marker is at 6 and the next semicolon at 24,
    // so 24 - 6 - 6 = 12 characters are taken. Without a second semicolon the count is huge and
    // substr stops at the end.
    if (const auto tzid = head.find(";TZID="); tzid != std::string::npos) {
        const std::string name = head.substr(tzid + 6, head.find(';', tzid + 1) - tzid - 6);
        valueZone = TimeZone::named(QString::fromStdString(name));
        // An unknown zone drops the whole line; its values are not read in some other zone.
        if (!valueZone) return {};
    }
    std::vector<WallTime> values;
    std::size_t begin = colon + 1;
    while (begin <= line.size()) {
        // For the last value find() gives npos, which min() turns into the line's length; begin
        // then moves one past that and ends the loop.
        const std::size_t end = std::min(line.find(',', begin), line.size());
        std::string value = line.substr(begin, end - begin);
        // Only the start of a period is used, so such an occurrence gets the length of the series.
        if (const auto slash = value.find('/'); slash != std::string::npos) value.resize(slash);  // a PERIOD
        if (const auto wall = valueWallTime(value, valueZone, series, sameKind)) values.push_back(*wall);
        begin = end + 1;
    }
    return values;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

class Expander {
public:
    Expander(Series series)
        : m_series(std::move(series)), m_zone(m_series.zone), m_calendarZone(m_series.calendarZone) {}

    std::vector<FakeGoogleRecurrence::Instance> run(std::optional<Date> windowStart,
                                                    std::optional<Date> windowEnd, std::size_t limit) {
        quietLibical();
        std::set<std::string> excluded;
        // The start is an occurrence even if the rule would not produce it: a series starting on a
        // Monday with BYDAY=TU still has that Monday, unless an EXDATE removes it.
        std::vector<WallTime> candidates{m_series.start};
        for (const std::string& line : m_series.recurrence) {
            // An exclusion matches an occurrence of its own value type
            // only (RFC 5545 3.8.5.1: the recurrence set is the instances
            // minus the EXDATE values).
            if (startsWith(line, "EXDATE"))
                for (const WallTime& wall : lineValues(line, m_series, true)) excluded.insert(key(wall));
            else if (startsWith(line, "RDATE"))
                for (const WallTime& wall : lineValues(line, m_series, false)) candidates.push_back(wall);
        }
        // Rules wait for a second pass because the number of exclusions must be known, wherever
        // their lines stand. With a limit of 3 and 2 exclusions, expandRule() is given 5 and keeps
        // up to 6, so enough remain after the exclusions are removed.
        for (const std::string& line : m_series.recurrence)
            if (startsWith(line, "RRULE:"))
                expandRule(line.substr(6), windowStart, windowEnd, limit + excluded.size(), candidates);

        // Sorts by start and merges duplicates: emplace() keeps the first entry for an instant, so
        // a start that the rule or an RDATE yields again appears once.
        std::map<double, FakeGoogleRecurrence::Instance> ordered;
        for (const WallTime& wall : candidates) {
            if (excluded.count(key(wall))) continue;
            auto instance = make(wall);
            if (!instance || !meets(*instance, windowStart, windowEnd)) continue;
            ordered.emplace(instance->startInstant.unixSeconds(), std::move(*instance));
        }
        std::vector<FakeGoogleRecurrence::Instance> instances;
        for (auto& [at, instance] : ordered) {
            // The limit is applied after sorting, so the earliest occurrences in the window are
            // the ones returned, whichever line they came from.
            if (instances.size() >= limit) break;
            instances.push_back(std::move(instance));
        }
        return instances;
    }

private:
    // Occurrences are the same when their wall times are (timed) or their
    // days are (all-day).
    std::string key(const WallTime& wall) const {
        char text[32];
        if (m_series.allDay)
            std::snprintf(text, sizeof text, "%04d%02d%02d", wall.year, wall.month, wall.day);
        else
            std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", wall.year, wall.month, wall.day,
                          wall.hour, wall.minute, wall.second);
        return text;
    }

    void expandRule(const std::string& text, std::optional<Date> windowStart, std::optional<Date> windowEnd,
                    std::size_t limit, std::vector<WallTime>& out) const {
        icalrecurrencetype rule = icalrecurrencetype_from_string(text.c_str());
        // An unreadable rule adds nothing; the start and the RDATE values still count.
        if (rule.freq == ICAL_NO_RECURRENCE) return;
        // Occurrences are stepped as floating times, so UNTIL must become one too.
        // "20260131T170000Z" turns into 09:00 on 31 January in America/Los_Angeles, and an
        // occurrence at exactly that time is still included. For all-day series only the day is
        // kept.
        if (!icaltime_is_null_time(rule.until) && !rule.until.is_date && icaltime_is_utc(rule.until)) {
            // UNTIL in UTC bounds the series in its own zone's wall time.
            if (const auto until = ZoneClock(TimeZone::utc()).instant(wallOf(rule.until)))
                rule.until = floating(m_zone.wallTime(*until), m_series.allDay);
        } else if (!icaltime_is_null_time(rule.until)) {
            rule.until.zone = nullptr;
            if (m_series.allDay) rule.until.is_date = 1;
        }
        // Iteration begins at the start of the series, not of the window, because COUNT and
        // INTERVAL are reckoned from there. Occurrences before the window use up steps of
        // kMaxIterations but do not count as kept.
        icalrecur_iterator* iterator =
            icalrecur_iterator_new(rule, floating(m_series.start, m_series.allDay));
        if (!iterator) return;
        std::size_t kept = 0;
        for (int step = 0; step < kMaxIterations && kept < limit + 1; ++step) {
            const icaltimetype next = icalrecur_iterator_next(iterator);
            if (icaltime_is_null_time(next)) break;
            const WallTime wall = wallOf(next);
            const auto instance = make(wall);
            if (!instance) continue;
            // The iterator moves forward in time, so nothing after this can fall in the window. An
            // occurrence before the window is merely skipped.
            if (windowEnd && instance->startInstant >= *windowEnd) break;
            if (!meets(*instance, windowStart, windowEnd)) continue;
            out.push_back(wall);
            ++kept;
        }
        icalrecur_iterator_free(iterator);
    }

    std::optional<FakeGoogleRecurrence::Instance> make(const WallTime& wall) const {
        FakeGoogleRecurrence::Instance instance;
        if (m_series.allDay) {
            const QDate day = wall.date();
            if (!day.isValid()) return std::nullopt;
            const auto start = m_calendarZone.instant(wall);
            // Calendar days are added, not multiples of 86400 seconds, so the end stays at
            // midnight even when a day has 23 or 25 hours.
            const QDate endDay = day.addDays(m_series.durationDays);
            const auto end = m_calendarZone.instant({endDay.year(), endDay.month(), endDay.day(), 0, 0, 0});
            if (!start || !end) return std::nullopt;
            instance.id = m_series.masterID + "_" + day.toString(QStringLiteral("yyyyMMdd")).toStdString();
            instance.start = {{"date", dateText(day)}};
            instance.end = {{"date", dateText(endDay)}};
            instance.startInstant = *start;
            instance.endInstant = *end;
        } else {
            const auto start = m_zone.instant(wall);
            if (!start) return std::nullopt;
            // Timed events keep their elapsed length, and the end text gets an offset of its own,
            // which differs from the start's if the clocks change in between.
            const Date end = start->addingSeconds(m_series.durationSeconds);
            // The stamp is in UTC while the start is in the series' zone: master "abc" at 09:00 on
            // 2026-01-05 in America/Los_Angeles gives "abc_20260105T170000Z".
            instance.id = m_series.masterID + "_" + utcStamp(*start);
            instance.start = {{"dateTime", m_zone.text(*start)}};
            instance.end = {{"dateTime", m_zone.text(end)}};
            if (m_series.timeZoneName) {
                instance.start["timeZone"] = *m_series.timeZoneName;
                instance.end["timeZone"] = *m_series.timeZoneName;
            }
            instance.startInstant = *start;
            instance.endInstant = end;
        }
        // Copied last, so that it includes the time zone name when there is one.
        instance.originalStartTime = instance.start;
        return instance;
    }

    // Both edges are exclusive for events with a length. For a window from 10:00 to 11:00, one
    // from 09:00 to 10:00 and one from 11:00 to 12:00 are out, but an event of no length at 10:00
    // is in. A missing bound leaves that side open.
    static bool meets(const FakeGoogleRecurrence::Instance& instance, std::optional<Date> windowStart,
                      std::optional<Date> windowEnd) {
        if (windowEnd && instance.startInstant >= *windowEnd) return false;
        if (!windowStart) return true;
        if (instance.endInstant > *windowStart) return true;
        return instance.endInstant == instance.startInstant && instance.startInstant >= *windowStart;
    }

    Series m_series;
    ZoneClock m_zone;
    ZoneClock m_calendarZone;
};

}  // namespace

// An event with "recurringEventId" belongs to another series and is not expanded, even if it
// carries a recurrence of its own.
bool FakeGoogleRecurrence::isRecurringMaster(const Json& event) {
    return event.is_object() && event.contains("recurrence") && event["recurrence"].is_array() &&
           !event["recurrence"].empty() && !event.contains("recurringEventId");
}

std::vector<FakeGoogleRecurrence::Instance> FakeGoogleRecurrence::expand(const Json& master,
                                                                         const std::string& calendarZone,
                                                                         std::optional<Date> windowStart,
                                                                         std::optional<Date> windowEnd,
                                                                         std::size_t limit) {
    // With no window end, an endless rule is stopped by the limit or by kMaxIterations.
    auto series = readSeries(master, calendarZone);
    if (!series) return {};
    return Expander(std::move(*series)).run(windowStart, windowEnd, limit);
}

std::optional<FakeGoogleRecurrence::Instance> FakeGoogleRecurrence::instance(const Json& master,
                                                                             const std::string& calendarZone,
                                                                             const std::string& instanceID) {
    // The whole master identifier is compared, so underscores inside it do no harm. What follows
    // is the stamp: 8 characters for a day, otherwise a UTC date and time.
    const std::string prefix = master.value("id", "") + "_";
    if (instanceID.size() <= prefix.size() || instanceID.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const std::string stamp = instanceID.substr(prefix.size());
    std::optional<Date> around;
    if (stamp.size() == 8) {
        const QDate day = QDate::fromString(QString::fromStdString(stamp), QStringLiteral("yyyyMMdd"));
        if (!day.isValid()) return std::nullopt;
        around =
            ZoneClock(zoneNamed(calendarZone, "")).instant({day.year(), day.month(), day.day(), 0, 0, 0});
    } else {
        const QDateTime at =
            QDateTime::fromString(QString::fromStdString(stamp), QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        if (!at.isValid()) return std::nullopt;
        // The Z in the pattern is quoted text, so the parsed value counts as local time.
        // Rebuilding it from its date and time in UTC keeps the machine's own zone out of the
        // result.
        around = Date::fromUnixSeconds(
            static_cast<double>(QDateTime(at.date(), at.time(), Qt::UTC).toSecsSinceEpoch()));
    }
    if (!around) return std::nullopt;
    // Any instance that starts within a day of that instant; the identifier picks the one.
    for (auto& instance : expand(master, calendarZone, around->addingSeconds(-86400.0 * 2),
                                 around->addingSeconds(86400.0 * 2), 64))
        if (instance.id == instanceID) return instance;
    return std::nullopt;
}

// "dateTime" wins when both are present. A plain date means midnight in the calendar's zone:
// 2026-01-05 in America/Los_Angeles is 08:00 UTC.
std::optional<Date> FakeGoogleRecurrence::instantOf(const Json& time, const std::string& calendarZone) {
    if (!time.is_object()) return std::nullopt;
    if (time.contains("dateTime") && time["dateTime"].is_string())
        return FakeGoogle::parseRfc3339(time["dateTime"]);
    if (time.contains("date") && time["date"].is_string()) {
        const auto day = parseDate(time["date"]);
        if (!day) return std::nullopt;
        return ZoneClock(zoneNamed(calendarZone, ""))
            .instant({day->year(), day->month(), day->day(), 0, 0, 0});
    }
    return std::nullopt;
}

}  // namespace orvu::test
