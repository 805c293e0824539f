#include "orvu_Calendar/AppServices/ICSParser.h"

#include <libical/ical.h>

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <cstdlib>
#include <memory>
#include <utility>

#include "OrvuCore/EventHelpers/RRuleHelpers.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/AppServices/Ics/ICSTextPreparation.h"

namespace orvu::ICSParser {

namespace {

constexpr double kHour = 3600;

const QLoggingCategory& icsLog() {
    return log::category("ICS");
}

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// One calendar per zone for the thread: building a calendar is not free and a
// file names few zones.
const GregorianCalendar& calendarIn(const TimeZone& zone) {
    thread_local QHash<QString, GregorianCalendar> calendars;
    auto found = calendars.find(zone.identifier());
    if (found == calendars.end()) found = calendars.insert(zone.identifier(), GregorianCalendar(zone));
    return *found;
}

const TimeZone& utcZone() {
    static const TimeZone zone = TimeZone::utc();
    return zone;
}

QString text(const char* value) {
    return value ? QString::fromUtf8(value) : QString();
}

std::optional<QString> nonEmpty(const char* value) {
    if (!value || !*value) return std::nullopt;
    return QString::fromUtf8(value);
}

std::optional<QString> tzidOf(icalproperty* property) {
    icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    if (!parameter) return std::nullopt;
    QString name = text(icalparameter_get_tzid(parameter));
    // A quoted parameter value ("TZID="Europe/Warsaw"") names the same zone.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    return name;
}

// How the times of one property are read.
struct Reading {
    TimeZone zone;                     // a known zone, or the device's
    icaltimezone* fileZone = nullptr;  // the file's VTIMEZONE, which reads the times when set
    std::optional<QString> ianaZone;   // the IANA zone the TZID stands for
};

// The IANA zone a TZID stands for: itself, the zone of a Windows name, or the
// IANA name at the end of a prefixed one ("/mozilla.org/20050126_1/Europe/Berlin").
std::optional<QString> ianaZoneOf(const QString& name) {
    if (auto iana = TimeZone::ianaIdentifier(name)) return iana;
    if (!name.startsWith(QLatin1Char('/'))) return std::nullopt;
    for (qsizetype slash = name.indexOf(QLatin1Char('/'), 1); slash > 0;
         slash = name.indexOf(QLatin1Char('/'), slash + 1))
        if (auto iana = TimeZone::ianaIdentifier(name.mid(slash + 1))) return iana;
    return std::nullopt;
}

// At most this many starts of a series are compared when a zone is matched
// to the file's own.
constexpr size_t kMaxComparedStarts = 500;

// The zones a series in a zone of the file's own may become, in the order
// they are tried after the device's: UTC and the whole-hour offsets, then
// every regional zone.
const QStringList& candidateZones() {
    static const QStringList zones = [] {
        QStringList list{QStringLiteral("UTC")};
        for (int hours = -14; hours <= 12; ++hours)
            if (hours != 0)
                list << QStringLiteral("Etc/GMT%1%2")
                            .arg(QLatin1Char(hours < 0 ? '-' : '+'))
                            .arg(std::abs(hours));
        return list + TimeZone::knownIdentifiers();
    }();
    return zones;
}

// The local starts of a series: its first, those its rules give and its
// extra dates, at most kMaxComparedStarts.
std::vector<icaltimetype> seriesStarts(icaltimetype first, const std::vector<icalrecurrencetype>& rules,
                                       const std::vector<icaltimetype>& dates) {
    first.zone = nullptr;
    std::vector<icaltimetype> starts{first};
    for (const icalrecurrencetype& rule : rules) {
        icalrecur_iterator* iterator = icalrecur_iterator_new(rule, first);
        if (!iterator) continue;
        for (icaltimetype next = icalrecur_iterator_next(iterator);
             !icaltime_is_null_time(next) && starts.size() < kMaxComparedStarts;
             next = icalrecur_iterator_next(iterator))
            starts.push_back(next);
        icalrecur_iterator_free(iterator);
    }
    for (icaltimetype date : dates) {
        if (starts.size() >= kMaxComparedStarts) break;
        date.zone = nullptr;
        starts.push_back(date);
    }
    return starts;
}

// Whether `candidate` is `fileZone`'s offset from UTC at each of the starts.
bool offsetsMatch(const TimeZone& candidate, icaltimezone* fileZone,
                  const std::vector<icaltimetype>& starts) {
    for (const icaltimetype& local : starts) {
        const time_t at = icaltime_as_timet_with_zone(local, fileZone);
        icaltimetype utc = icaltime_from_timet_with_zone(at, 0, icaltimezone_get_utc_timezone());
        int isDaylight = 0;
        const int fileOffset = icaltimezone_get_utc_offset_of_utc_time(fileZone, &utc, &isDaylight);
        if (candidate.secondsFromGMT(Date::fromUnixSeconds(double(at))) != fileOffset) return false;
    }
    return true;
}

class BlockReader {
public:
    BlockReader(icalcomponent* calendar, const TimeZone& deviceZone)
        : m_calendar(calendar), m_deviceZone(deviceZone) {}

    Reading readingOf(icalproperty* property) const {
        const auto name = tzidOf(property);
        if (!name || name->isEmpty()) return {m_deviceZone, nullptr, std::nullopt};
        // A file names few zones, over and over: each is looked up once.
        auto found = m_readings.constFind(*name);
        if (found == m_readings.constEnd()) found = m_readings.insert(*name, lookUp(*name));
        return *found;
    }

    // The instant of a DATE or DATE-TIME value; nothing for a day or time
    // that does not exist (30 February is unreadable, not rolled over).
    static std::optional<Date> instant(const icaltimetype& time, const Reading& reading) {
        if (icaltime_is_null_time(time)) return std::nullopt;
        const bool utc = !time.is_date && icaltime_is_utc(time);
        const TimeZone& zone = utc || (reading.fileZone && !time.is_date) ? utcZone() : reading.zone;
        const GregorianCalendar& calendar = calendarIn(zone);
        DateComponents wanted{.year = time.year, .month = time.month, .day = time.day};
        if (!time.is_date) {
            wanted.hour = time.hour;
            wanted.minute = time.minute;
            wanted.second = std::min(time.second, 59);
        }
        if (wanted.month < 1 || wanted.month > 12 || wanted.day < 1 || wanted.day > 31) return std::nullopt;
        const auto date = calendar.date(wanted);
        if (!date) return std::nullopt;
        const DateComponents read = calendar.components(
            CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, *date);
        if (read.month != wanted.month || read.day != wanted.day) return std::nullopt;
        if (time.is_date) return calendar.startOfDay(*date);
        if (!utc && reading.fileZone) {
            icaltimetype local = time;
            local.zone = nullptr;
            return Date::fromUnixSeconds(double(icaltime_as_timet_with_zone(local, reading.fileZone)));
        }
        return date;
    }

    std::optional<Date> instant(icalproperty* property, const icaltimetype& time) const {
        return instant(time, readingOf(property));
    }

    // The IANA zone whose offsets over the series are those of its start's
    // reading: the device's when it reads the series, the one that matches the
    // file's own zone at every start compared, UTC for times in UTC.
    std::optional<QString> seriesZone(const icaltimetype& start, const Reading& reading,
                                      const std::vector<icalrecurrencetype>& rules,
                                      const std::vector<icaltimetype>& dates) const {
        if (icaltime_is_utc(start)) return QStringLiteral("UTC");
        if (!reading.fileZone) return TimeZone::ianaIdentifier(reading.zone.identifier());
        const std::vector<icaltimetype> starts = seriesStarts(start, rules, dates);
        // A file's series mostly share a zone: the last match is tried first.
        QString& last = m_lastMatches[reading.fileZone];
        QStringList tried{last, m_deviceZone.identifier()};
        for (const QString& name : tried + candidateZones()) {
            if (name.isEmpty() || !TimeZone::ianaIdentifier(name)) continue;
            const auto zone = TimeZone::named(name);
            if (zone && offsetsMatch(*zone, reading.fileZone, starts)) {
                last = name;
                return name;
            }
        }
        return std::nullopt;
    }

private:
    Reading lookUp(const QString& name) const {
        const std::optional<QString> iana = ianaZoneOf(name);
        // The database's rules for its own names; the file's for any other
        // name it defines, and the database's for the zone that name stands for.
        if (iana == name)
            if (auto zone = TimeZone::named(name)) return {*zone, nullptr, iana};
        if (m_calendar) {
            const QByteArray bytes = name.toUtf8();
            if (icaltimezone* fileZone = icalcomponent_get_timezone(m_calendar, bytes.constData()))
                return {m_deviceZone, fileZone, iana};
        }
        if (iana)
            if (auto zone = TimeZone::named(*iana)) return {*zone, nullptr, iana};
        if (auto zone = TimeZone::named(name)) return {*zone, nullptr, std::nullopt};
        return {m_deviceZone, nullptr, std::nullopt};
    }

    icalcomponent* m_calendar;
    const TimeZone& m_deviceZone;
    mutable QHash<QString, Reading> m_readings;
    mutable QHash<icaltimezone*, QString> m_lastMatches;
};

// A value as the file writes it, with how its times are read. It keeps no
// part of its file's tree (the zone libical attaches to a time in a zone is
// the file's, freed with it): the reading stands for that zone.
struct Moment {
    Moment(icaltimetype value, Reading how) : time(value), reading(std::move(how)) {
        if (!icaltime_is_utc(time)) time.zone = nullptr;
    }
    icaltimetype time;
    Reading reading;
};

QString dateLine(const char* name, int year, int month, int day) {
    return QStringLiteral("%1;VALUE=DATE:%2%3%4")
        .arg(QLatin1String(name))
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

QString utcLine(const char* name, Date instant) {
    const DateComponents utc = calendarIn(utcZone()).components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day |
            CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Second,
        instant);
    return QStringLiteral("%1:%2%3%4T%5%6%7Z")
        .arg(QLatin1String(name))
        .arg(*utc.year, 4, 10, QLatin1Char('0'))
        .arg(*utc.month, 2, 10, QLatin1Char('0'))
        .arg(*utc.day, 2, 10, QLatin1Char('0'))
        .arg(*utc.hour, 2, 10, QLatin1Char('0'))
        .arg(*utc.minute, 2, 10, QLatin1Char('0'))
        .arg(*utc.second, 2, 10, QLatin1Char('0'));
}

// An RDATE, EXDATE or RECURRENCE-ID value as a line of Google's recurrence
// list, in the value type of the series' DTSTART (RFC 5545 takes no other):
// for a series of dates, a date: the day the value names where it is
// written (its date as written; for a time in UTC, the day of that instant
// where the series is read); for a series of times, the instant in UTC: a
// date stands for the series' start time on that day. Nothing for a value
// that names no real day or time.
std::optional<QString> recurrenceDateLine(const char* name, const Moment& value, const Moment& seriesStart) {
    const auto at = BlockReader::instant(value.time, value.reading);
    if (!at) return std::nullopt;
    if (seriesStart.time.is_date) {
        if (!value.time.is_date && icaltime_is_utc(value.time)) {
            const DateComponents day =
                calendarIn(seriesStart.reading.zone)
                    .components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day,
                                *at);
            return dateLine(name, *day.year, *day.month, *day.day);
        }
        return dateLine(name, value.time.year, value.time.month, value.time.day);
    }
    if (!value.time.is_date) return utcLine(name, *at);
    icaltimetype onThatDay = seriesStart.time;
    onThatDay.year = value.time.year;
    onThatDay.month = value.time.month;
    onThatDay.day = value.time.day;
    const auto start = BlockReader::instant(onThatDay, seriesStart.reading);
    if (!start) return std::nullopt;
    return utcLine(name, *start);
}

// The value of a recurrence line, after its name and parameters.
QString lineValue(const QString& line) {
    return line.section(QLatin1Char(':'), 1);
}

// An instant as a libical time in UTC.
icaltimetype utcTimeOf(Date instant) {
    return icaltime_from_timet_with_zone(time_t(instant.unixSeconds()), 0, icaltimezone_get_utc_timezone());
}

// A rule's UNTIL in the form RFC 5545 gives it for the series' DTSTART, with
// the same last occurrence as the file's value: a date for a series of dates
// (the day a time names where the series is read, the date a floating time
// writes); an instant in UTC for a series of times (a floating time is the
// series' local time, a date bounds its whole day where the series is read).
// Nothing for a value that names no real day or time.
std::optional<icaltimetype> untilFor(icaltimetype until, const Moment& start) {
    if (start.time.is_date) {
        if (until.is_date)
            return BlockReader::instant(until, start.reading) ? std::optional(until) : std::nullopt;
        icaltimetype day = until;
        if (icaltime_is_utc(until)) {
            const auto at = BlockReader::instant(until, start.reading);
            if (!at) return std::nullopt;
            const DateComponents read =
                calendarIn(start.reading.zone)
                    .components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day,
                                *at);
            day.year = *read.year;
            day.month = *read.month;
            day.day = *read.day;
        }
        day.is_date = 1;
        day.hour = day.minute = day.second = 0;
        day.zone = nullptr;
        return BlockReader::instant(day, start.reading) ? std::optional(day) : std::nullopt;
    }
    if (icaltime_is_utc(until))
        return BlockReader::instant(until, start.reading) ? std::optional(until) : std::nullopt;
    // A series that starts in UTC has its local times in UTC too.
    const Reading reading =
        icaltime_is_utc(start.time) ? Reading{utcZone(), nullptr, QStringLiteral("UTC")} : start.reading;
    until.zone = nullptr;
    if (!until.is_date) {
        const auto at = BlockReader::instant(until, reading);
        return at ? std::optional(utcTimeOf(*at)) : std::nullopt;
    }
    if (!BlockReader::instant(until, reading)) return std::nullopt;
    icaltimetype nextDay = until;
    nextDay.is_date = 0;
    nextDay.hour = nextDay.minute = nextDay.second = 0;
    icaltime_adjust(&nextDay, 1, 0, 0, 0);
    const auto dayAfter = BlockReader::instant(nextDay, reading);
    return dayAfter ? std::optional(utcTimeOf(dayAfter->addingSeconds(-1))) : std::nullopt;
}

// The rule as Google takes it, when libical read it and every number in it
// is one a rule can hold, its UNTIL in the form `start` calls for.
std::optional<QString> ruleLine(icalrecurrencetype rule, const Moment& start) {
    if (rule.freq == ICAL_NO_RECURRENCE || rule.interval < 1 || rule.count < 0) return std::nullopt;
    if (!icaltime_is_null_time(rule.until)) {
        const auto until = untilFor(rule.until, start);
        if (!until) return std::nullopt;
        rule.until = *until;
    }
    char* written = icalrecurrencetype_as_string_r(&rule);
    if (!written) return std::nullopt;
    const QString line = RRuleHelpers::ensuringRRulePrefix(QString::fromUtf8(written));
    icalmemory_free_buffer(written);
    for (const QString& part : line.mid(6).split(QLatin1Char(';'))) {
        const QString key = part.section(QLatin1Char('='), 0, 0);
        if ((key == QLatin1String("COUNT") || key == QLatin1String("INTERVAL")) &&
            !RRuleHelpers::wholeNumber(part.section(QLatin1Char('='), 1)))
            return std::nullopt;
    }
    return line;
}

QString responseOf(icalproperty* property) {
    icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_PARTSTAT_PARAMETER);
    switch (parameter ? icalparameter_get_partstat(parameter) : ICAL_PARTSTAT_NEEDSACTION) {
        case ICAL_PARTSTAT_ACCEPTED:
            return QStringLiteral("accepted");
        case ICAL_PARTSTAT_DECLINED:
            return QStringLiteral("declined");
        case ICAL_PARTSTAT_TENTATIVE:
            return QStringLiteral("tentative");
        default:
            return QStringLiteral("needsAction");
    }
}

// The guest a mail-address ATTENDEE or ORGANIZER names.
std::optional<ICSParsedGuest> guestOf(icalproperty* property, const char* address) {
    const QString value = text(address).trimmed();
    if (!value.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) return std::nullopt;
    const QString email = value.mid(7).trimmed();
    if (email.isEmpty() || !email.contains(QLatin1Char('@')) || email.contains(QLatin1Char(' ')))
        return std::nullopt;
    ICSParsedGuest guest;
    guest.email = email;
    if (icalparameter* cn = icalproperty_get_first_parameter(property, ICAL_CN_PARAMETER))
        guest.name = nonEmpty(icalparameter_get_cn(cn));
    guest.responseStatus = responseOf(property);
    if (icalparameter* role = icalproperty_get_first_parameter(property, ICAL_ROLE_PARAMETER))
        guest.isOptional = icalparameter_get_role(role) == ICAL_ROLE_OPTPARTICIPANT;
    return guest;
}

// The property a libical error line stands for, as its message names it.
bool isCountedError(icalproperty* error) {
    static const QRegularExpression counted(
        QStringLiteral("\\b(RRULE|RDATE|EXDATE|TRIGGER|ATTENDEE|ORGANIZER)\\b"));
    return counted.match(text(icalproperty_get_xlicerror(error))).hasMatch();
}

// One VEVENT, before the copies of an event are told apart and changed
// occurrences are matched to their series.
struct Block {
    ICSParsedEvent event;
    // DTSTART as written: the kind and zone of the series' recurrence dates.
    Moment start;
    // The occurrence of its series it changes (RECURRENCE-ID), as written.
    std::optional<Moment> changes;
    // The EXDATE line that takes that occurrence out of its series.
    QString exclusion;
    bool cancelled = false;
    // A series whose zone matches none Google knows: not imported.
    bool zoneRefused = false;
};

std::optional<Block> readBlock(icalcomponent* component, const BlockReader& reader) {
    icalproperty* startProperty = icalcomponent_get_first_property(component, ICAL_DTSTART_PROPERTY);
    if (!startProperty) return std::nullopt;
    const icaltimetype startTime = icalproperty_get_dtstart(startProperty);
    const Reading startReading = reader.readingOf(startProperty);
    const auto start = reader.instant(startTime, startReading);
    if (!start) return std::nullopt;

    Block block{ICSParsedEvent{}, Moment{startTime, startReading}};
    ICSParsedEvent& event = block.event;
    event.start = *start;
    event.isAllDay = startTime.is_date;
    event.title = QStringLiteral("(No title)");
    event.timeZone = startReading.ianaZone;
    std::vector<icalrecurrencetype> rules;
    std::vector<icaltimetype> extraDates;

    std::optional<Date> end;
    bool hasEnd = false;
    std::vector<icalproperty*> alarmsFrom;
    QList<ICSParsedGuest>& guests = event.guests;
    std::optional<ICSParsedGuest> organizer;
    for (icalproperty* property = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); property;
         property = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(property)) {
            case ICAL_SUMMARY_PROPERTY:
                if (auto title = nonEmpty(icalproperty_get_summary(property)))
                    event.title = title->replace(QLatin1Char('\n'), QLatin1Char(' '));
                break;
            case ICAL_LOCATION_PROPERTY:
                if (auto location = nonEmpty(icalproperty_get_location(property))) event.location = location;
                break;
            case ICAL_DESCRIPTION_PROPERTY:
                if (auto notes = nonEmpty(icalproperty_get_description(property))) event.notes = notes;
                break;
            case ICAL_UID_PROPERTY:
                event.uid = text(icalproperty_get_uid(property));
                break;
            case ICAL_SEQUENCE_PROPERTY:
                event.sequence = icalproperty_get_sequence(property);
                break;
            case ICAL_DTSTAMP_PROPERTY:
            case ICAL_LASTMODIFIED_PROPERTY: {
                const icaltimetype time = icalproperty_isa(property) == ICAL_DTSTAMP_PROPERTY
                                              ? icalproperty_get_dtstamp(property)
                                              : icalproperty_get_lastmodified(property);
                if (const auto at = reader.instant(property, time);
                    at && (!event.stamp || *event.stamp < *at))
                    event.stamp = at;
                break;
            }
            case ICAL_STATUS_PROPERTY:
                block.cancelled = icalproperty_get_status(property) == ICAL_STATUS_CANCELLED;
                break;
            case ICAL_DTEND_PROPERTY:
                hasEnd = true;
                end = reader.instant(property, icalproperty_get_dtend(property));
                break;
            case ICAL_DURATION_PROPERTY: {
                if (hasEnd) break;
                hasEnd = true;
                icaldurationtype duration = icalproperty_get_duration(property);
                if (icaldurationtype_is_bad_duration(duration)) break;
                // Days and weeks are calendar days of the start's zone; the
                // rest is elapsed time. The sign is ignored.
                const int days = int(duration.weeks) * 7 + int(duration.days);
                std::optional<Date> from = *start;
                if (days > 0)
                    from = startReading.fileZone
                               ? reader.instant(
                                     icaltime_add(startTime, icaldurationtype{.days = unsigned(days)}),
                                     startReading)
                               : calendarIn(startReading.zone).adding(DateComponents{.day = days}, *start);
                if (from)
                    end = from->addingSeconds(double(duration.hours) * 3600 + double(duration.minutes) * 60 +
                                              double(duration.seconds));
                break;
            }
            case ICAL_RRULE_PROPERTY:
                if (const auto line = ruleLine(icalproperty_get_rrule(property), block.start)) {
                    event.recurrence.append(*line);
                    rules.push_back(icalproperty_get_rrule(property));
                } else {
                    ++event.leftOutLines;
                }
                break;
            case ICAL_EXDATE_PROPERTY: {
                const Moment value{icalproperty_get_exdate(property), reader.readingOf(property)};
                if (const auto line = recurrenceDateLine("EXDATE", value, block.start))
                    event.recurrence.append(*line);
                else
                    ++event.leftOutLines;
                break;
            }
            case ICAL_RDATE_PROPERTY: {
                const icaldatetimeperiodtype value = icalproperty_get_rdate(property);
                const auto line =
                    icaltime_is_null_time(value.time)
                        ? std::nullopt
                        : recurrenceDateLine("RDATE", {value.time, reader.readingOf(property)}, block.start);
                if (line) {
                    event.recurrence.append(*line);
                    extraDates.push_back(value.time);
                } else {
                    ++event.leftOutLines;
                }
                break;
            }
            case ICAL_RECURRENCEID_PROPERTY: {
                const icaltimetype time = icalproperty_get_recurrenceid(property);
                const Reading reading = reader.readingOf(property);
                if (BlockReader::instant(time, reading)) block.changes = Moment{time, reading};
                break;
            }
            case ICAL_ATTENDEE_PROPERTY:
                if (auto guest = guestOf(property, icalproperty_get_attendee(property)))
                    guests.append(*guest);
                else
                    ++event.leftOutLines;
                break;
            case ICAL_ORGANIZER_PROPERTY:
                organizer = guestOf(property, icalproperty_get_organizer(property));
                if (!organizer) ++event.leftOutLines;
                break;
            case ICAL_XLICERROR_PROPERTY:
                if (isCountedError(property)) ++event.leftOutLines;
                break;
            default:
                break;
        }
    }

    // An unreadable end, or one before the start, would store an event that
    // ends before it begins: it lasts the default length instead.
    if (!end || *end < *start) {
        if (event.isAllDay) end = calendarIn(startReading.zone).adding(DateComponents{.day = 1}, *start);
        if (!end || *end < *start) end = start->addingSeconds(event.isAllDay ? 24 * kHour : kHour);
    }
    event.end = *end;

    // Google expands a series in the zone it names, which must be one of its
    // own: a series read in any other zone takes the IANA zone with the
    // same offsets at its starts, or is not imported.
    if (!block.changes && !event.isAllDay && !event.recurrence.isEmpty() && !event.timeZone) {
        event.timeZone = reader.seriesZone(startTime, startReading, rules, extraDates);
        block.zoneRefused = !event.timeZone;
    }

    if (organizer) {
        bool listed = false;
        for (ICSParsedGuest& guest : guests) {
            if (guest.email.compare(organizer->email, Qt::CaseInsensitive) != 0) continue;
            guest.isOrganizer = true;
            listed = true;
        }
        if (!listed) {
            organizer->isOrganizer = true;
            guests.prepend(*organizer);
        }
    }

    QList<int> reminders;
    bool anyAlarm = false;
    for (icalcomponent* alarm = icalcomponent_get_first_component(component, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(component, ICAL_VALARM_COMPONENT)) {
        anyAlarm = true;
        for (icalproperty* error = icalcomponent_get_first_property(alarm, ICAL_XLICERROR_PROPERTY); error;
             error = icalcomponent_get_next_property(alarm, ICAL_XLICERROR_PROPERTY))
            if (isCountedError(error)) ++event.leftOutLines;
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger) {
            if (!icalcomponent_get_first_property(alarm, ICAL_XLICERROR_PROPERTY)) ++event.leftOutLines;
            continue;
        }
        const icaltriggertype value = icalproperty_get_trigger(trigger);
        std::optional<double> secondsBefore;
        if (!icaltime_is_null_time(value.time)) {
            if (const auto at = reader.instant(trigger, value.time)) secondsBefore = start->secondsSince(*at);
        } else if (!icaldurationtype_is_bad_duration(value.duration)) {
            icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
            const bool fromEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END;
            const double offset = double(icaldurationtype_as_int(value.duration));
            secondsBefore = -offset - (fromEnd ? event.end.secondsSince(event.start) : 0.0);
        }
        const bool usable = secondsBefore && *secondsBefore >= 0 &&
                            *secondsBefore <= double(kMaxReminderMinutes) * 60 &&
                            reminders.size() < kMaxReminders;
        if (!usable) {
            ++event.leftOutLines;
            continue;
        }
        reminders.append(int(*secondsBefore / 60));
    }
    if (anyAlarm && !reminders.isEmpty()) event.reminderMinutes = reminders;
    return block;
}

// The VEVENTs of a parsed file with the calendar each belongs to, in file
// order.
void collectEvents(icalcomponent* component, icalcomponent* calendar,
                   std::vector<std::pair<icalcomponent*, icalcomponent*>>& out) {
    switch (icalcomponent_isa(component)) {
        case ICAL_VEVENT_COMPONENT:
            out.emplace_back(component, calendar);
            return;
        case ICAL_VCALENDAR_COMPONENT:
            calendar = component;
            break;
        case ICAL_XROOT_COMPONENT:
            break;
        default:
            return;
    }
    for (icalcomponent* child = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); child;
         child = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        collectEvents(child, calendar, out);
}

// Whether `copy`, which comes later in the file than `kept`, is the newer
// copy of the same event: a higher SEQUENCE, then a later DTSTAMP or
// LAST-MODIFIED; between copies alike the later one.
bool supersedes(const ICSParsedEvent& copy, const ICSParsedEvent& kept) {
    if (copy.sequence != kept.sequence) return copy.sequence > kept.sequence;
    if (copy.stamp != kept.stamp) return copy.stamp && (!kept.stamp || *kept.stamp < *copy.stamp);
    return true;
}

// Keeps the newest copy of each event and matches every changed occurrence
// to its series (RFC 5545 UID, SEQUENCE and RECURRENCE-ID): of the blocks
// of one UID without RECURRENCE-ID one is the event, and of those of one
// UID and occurrence one is the change. A change takes its occurrence out of
// its series (an EXDATE of the series' kind) and, unless cancelled, stays
// an event of its own; one whose series is not among the blocks is a
// single event, or nothing when cancelled (both counted). A cancelled event
// goes with every change of it, and a series refused for its zone with its
// changes. The events left, in the blocks' order, go into `result`.
void matchCopiesAndOccurrences(std::vector<Block>& blocks, ICSParseResult& result) {
    std::vector<bool> kept(blocks.size(), true);
    const auto keepNewer = [&](QHash<QString, qsizetype>& newest, const QString& key, qsizetype index) {
        const auto found = newest.find(key);
        if (found == newest.end()) {
            newest.insert(key, index);
            return;
        }
        ++result.olderCopies;
        if (supersedes(blocks[size_t(index)].event, blocks[size_t(*found)].event)) {
            kept[size_t(*found)] = false;
            *found = index;
        } else {
            kept[size_t(index)] = false;
        }
    };

    QHash<QString, qsizetype> events;
    for (qsizetype i = 0; i < qsizetype(blocks.size()); ++i)
        if (!blocks[size_t(i)].changes && !blocks[size_t(i)].event.uid.isEmpty())
            keepNewer(events, blocks[size_t(i)].event.uid, i);

    QSet<QString> goneSeries;
    for (const qsizetype i : std::as_const(events)) {
        const Block& block = blocks[size_t(i)];
        if (block.cancelled) {
            ++result.cancelledEvents;
            goneSeries.insert(block.event.uid);
        } else if (block.zoneRefused) {
            goneSeries.insert(block.event.uid);
        }
    }

    QHash<QString, qsizetype> changes;
    for (qsizetype i = 0; i < qsizetype(blocks.size()); ++i) {
        Block& block = blocks[size_t(i)];
        if (!block.changes) continue;
        const auto master = events.constFind(block.event.uid);
        const Block* series =
            master != events.constEnd() && !blocks[size_t(*master)].event.recurrence.isEmpty()
                ? &blocks[size_t(*master)]
                : nullptr;
        // Without its series the occurrence is read in its own kind.
        const auto line =
            recurrenceDateLine("EXDATE", *block.changes, series ? series->start : *block.changes);
        if (!line) {
            block.changes.reset();
            continue;
        }
        block.exclusion = *line;
        block.event.changedOccurrence = lineValue(*line);
        block.event.recurrence.clear();
        keepNewer(changes, block.event.uid + QLatin1Char('\n') + *line, i);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        Block& change = blocks[i];
        if (!change.changes || !kept[i]) continue;
        const auto master = events.constFind(change.event.uid);
        Block* series = master != events.constEnd() && !blocks[size_t(*master)].event.recurrence.isEmpty()
                            ? &blocks[size_t(*master)]
                            : nullptr;
        if (series && !series->event.recurrence.contains(change.exclusion))
            series->event.recurrence.append(change.exclusion);
        if (!series) ++(change.cancelled ? result.cancellationsWithoutSeries : result.changesWithoutSeries);
        if (change.cancelled || (series && goneSeries.contains(change.event.uid))) kept[i] = false;
    }

    result.events.reserve(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        Block& block = blocks[i];
        if (!kept[i]) continue;
        if (!block.changes && block.cancelled) {
            // A cancelled event without a UID has no copy to tell apart.
            if (block.event.uid.isEmpty()) ++result.cancelledEvents;
            continue;
        }
        if (block.zoneRefused) {
            result.seriesWithUnknownZone.push_back({block.event.title, block.event.start});
            continue;
        }
        result.events.push_back(std::move(block.event));
    }
}

// The zones (VTIMEZONE) `calendar` defines, in a calendar of their own
// that outlives the file's tree; none when it defines none.
icalcomponent* zonesOf(icalcomponent* calendar) {
    if (!calendar) return nullptr;
    icalcomponent* zones = nullptr;
    for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); zone;
         zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        if (!zones) zones = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
        icalcomponent_add_component(zones, icalcomponent_new_clone(zone));
    }
    return zones;
}

}  // namespace

struct Reader::State {
    explicit State(const TimeZone& zone) : deviceZone(zone) {}
    TimeZone deviceZone;
    // The blocks of every text read, in order, and the zones their times
    // are read by.
    std::vector<Block> blocks;
    std::vector<std::unique_ptr<icalcomponent, ComponentFree>> zones;
    ICSParseResult result;
};

Reader::Reader(const TimeZone& deviceZone) : m_state(std::make_unique<State>(deviceZone)) {}

Reader::~Reader() = default;

void Reader::add(const QString& text) {
    ICSParseResult& result = m_state->result;
    const auto prepared = ICSTextPreparation::prepare(text, kMaxPropertyBytes);
    if (!prepared) {
        qCWarning(icsLog()) << "Calendar file refused: a property is longer than" << kMaxPropertyBytes
                            << "bytes";
        result.refusal = ICSParseResult::Refusal::propertyTooLarge;
        return;
    }
    result.cutShort = result.cutShort || prepared->leftOutUnfinishedBlock;
    if (prepared->text.isEmpty()) return;
    const std::unique_ptr<icalcomponent, ComponentFree> root(
        icalparser_parse_string(prepared->text.constData()));
    if (!root) return;

    std::vector<std::pair<icalcomponent*, icalcomponent*>> components;
    collectEvents(root.get(), nullptr, components);

    std::vector<Block>& blocks = m_state->blocks;
    const size_t first = blocks.size();
    std::optional<BlockReader> reader;
    icalcomponent* readerCalendar = nullptr;
    for (const auto& [component, calendar] : components) {
        if (blocks.size() - first == size_t(kMaxEvents)) {
            result.tooManyEvents = true;
            qCWarning(icsLog()) << "Calendar file holds more than" << kMaxEvents
                                << "events; the first are read";
            break;
        }
        if (!reader || readerCalendar != calendar) {
            icalcomponent* zones = zonesOf(calendar);
            if (zones) m_state->zones.emplace_back(zones);
            reader.emplace(zones, m_state->deviceZone);
            readerCalendar = calendar;
        }
        if (auto block = readBlock(component, *reader)) blocks.push_back(std::move(*block));
    }
}

ICSParseResult Reader::finish() {
    ICSParseResult result = std::exchange(m_state->result, {});
    matchCopiesAndOccurrences(m_state->blocks, result);
    std::vector<Block>().swap(m_state->blocks);
    m_state->zones.clear();
    if (!result.seriesWithUnknownZone.empty())
        qCWarning(icsLog()) << result.seriesWithUnknownZone.size()
                            << "repeating events left out: their zone matches none of the database's";
    if (result.olderCopies > 0)
        qCInfo(icsLog()) << result.olderCopies << "older copies of events left out for their latest copy";
    if (result.changesWithoutSeries + result.cancellationsWithoutSeries > 0)
        qCInfo(icsLog()) << result.changesWithoutSeries << "changed and" << result.cancellationsWithoutSeries
                         << "cancelled occurrences of repeating events the files do not hold";
    return result;
}

ICSParseResult read(const QString& text, const TimeZone& deviceZone) {
    Reader reader(deviceZone);
    reader.add(text);
    return reader.finish();
}

std::vector<ParsedEvent> parse(const QString& text, const TimeZone& deviceZone) {
    return read(text, deviceZone).events;
}

}  // namespace orvu::ICSParser
