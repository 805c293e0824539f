#include "orvu_Calendar/AppServices/ICSParser.h"

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu::ICSParser {

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 86400;

bool isLineBreak(QChar c) {
    switch (c.unicode()) {
        case '\n':
        case '\r':
        case '\v':
        case '\f':
        case 0x85:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

// Digits only, exactly `count` of them from `from`.
std::optional<int> digits(const QString& text, qsizetype from, qsizetype count) {
    if (from + count > text.size()) return std::nullopt;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// One calendar per zone for the thread: building a calendar is not free and a
// file names few zones.
const GregorianCalendar& calendarIn(const TimeZone& zone) {
    thread_local QHash<QString, GregorianCalendar> calendars;
    auto found = calendars.find(zone.identifier());
    if (found == calendars.end()) found = calendars.insert(zone.identifier(), GregorianCalendar(zone));
    return *found;
}

// The zone a start or end key names with TZID, as written (possibly empty).
std::optional<QString> zoneNameOf(const QString& key) {
    const qsizetype at = key.lastIndexOf(QLatin1String("TZID="));
    if (at < 0) return std::nullopt;
    QString name = key.mid(at + 5);
    name = name.left(name.indexOf(QLatin1Char(';')) < 0 ? name.size() : name.indexOf(QLatin1Char(';')));
    name = name.left(name.indexOf(QLatin1Char(':')) < 0 ? name.size() : name.indexOf(QLatin1Char(':')));
    // A quoted parameter value ("TZID="Europe/Warsaw"") names the same zone.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    return name;
}

// The zone a key's times are read in: its TZID when that names a known zone.
TimeZone readingZone(const QString& key, const TimeZone& deviceZone) {
    if (const auto name = zoneNameOf(key); name && !name->isEmpty()) {
        if (auto zone = TimeZone::named(*name)) return *zone;
    }
    return deviceZone;
}

}  // namespace

void PropertyMap::set(const QString& name, const QString& value) {
    if (!values.contains(name)) names.append(name);
    values.insert(name, value);
}

void PropertyMap::append(const QString& name, const QString& continuation) {
    if (!values.contains(name)) names.append(name);
    values[name] += continuation;
}

std::optional<QString> PropertyMap::value(const QString& name) const {
    const auto found = values.constFind(name);
    if (found == values.constEnd()) return std::nullopt;
    return *found;
}

QString PropertyMap::keyStartingWith(const QString& prefix) const {
    for (const QString& name : names) {
        if (name.startsWith(prefix)) return name;
    }
    return prefix;
}

std::vector<ParsedEvent> parse(const QString& text, const TimeZone& deviceZone) {
    std::vector<ParsedEvent> events;
    std::optional<PropertyMap> block;
    std::optional<QString> lastName;
    qsizetype lineStart = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i <= length; ++i) {
        if (i < length && !isLineBreak(text[i])) continue;
        const QStringView line = QStringView(text).mid(lineStart, i - lineStart);
        lineStart = i + 1;

        if (!line.isEmpty() && (line[0] == QLatin1Char(' ') || line[0] == QLatin1Char('\t')) && lastName) {
            if (block) block->append(*lastName, line.mid(1).toString());
            continue;
        }
        if (line.startsWith(QLatin1String("BEGIN:VEVENT"))) {
            block.emplace();
            lastName.reset();
            continue;
        }
        if (line.startsWith(QLatin1String("END:VEVENT"))) {
            if (block) {
                if (auto event = parseEvent(*block, deviceZone)) events.push_back(std::move(*event));
            }
            block.reset();
            lastName.reset();
            continue;
        }
        if (!block) continue;
        // Name and value split at the first colon that follows a non-empty name.
        qsizetype nameStart = 0;
        while (nameStart < line.size() && line[nameStart] == QLatin1Char(':')) ++nameStart;
        const qsizetype colon = line.indexOf(QLatin1Char(':'), nameStart);
        if (colon < 0) continue;
        const QStringView value = line.mid(colon + 1);
        if (value.isEmpty()) continue;
        const QString name = line.mid(nameStart, colon - nameStart).toString();
        block->set(name, value.toString());
        lastName = name;
    }
    return events;
}

std::optional<ParsedEvent> parseEvent(const PropertyMap& properties, const TimeZone& deviceZone) {
    const QString startKey = properties.keyStartingWith(QStringLiteral("DTSTART"));
    const QString endKey = properties.keyStartingWith(QStringLiteral("DTEND"));
    const auto startValue = properties.value(startKey);
    if (!startValue) return std::nullopt;

    ParsedEvent event;
    event.title = unescapeText(
        properties.value(QStringLiteral("SUMMARY")).value_or(QStringLiteral("(No title)")), QLatin1Char(' '));
    event.isAllDay = startKey.contains(QLatin1String("VALUE=DATE")) &&
                     !startKey.contains(QLatin1String("VALUE=DATE-TIME"));
    event.isAllDay = event.isAllDay || startValue->trimmed().size() == 8;
    const auto start = parseDate(*startValue, event.isAllDay, readingZone(startKey, deviceZone));
    if (!start) return std::nullopt;
    event.start = *start;

    std::optional<Date> end;
    if (const auto endValue = properties.value(endKey)) {
        end = parseDate(*endValue, event.isAllDay, readingZone(endKey, deviceZone));
    } else if (const auto duration = properties.value(QStringLiteral("DURATION"))) {
        end = start->addingSeconds(double(parseDuration(*duration)));
    }
    // An unreadable end, or one before the start, would store an event that
    // ends before it begins: it lasts the default length instead.
    if (!end || *end < *start) end = start->addingSeconds(event.isAllDay ? kDay : kHour);
    if (event.isAllDay && !properties.value(endKey) && !properties.value(QStringLiteral("DURATION"))) {
        // A day in the reading zone, not 24 hours, across a daylight-saving change.
        if (auto next =
                calendarIn(readingZone(startKey, deviceZone)).adding(DateComponents{.day = 1}, *start))
            end = *next;
    }
    event.end = *end;

    if (const auto zone = zoneNameOf(startKey)) event.timeZone = *zone;
    if (const auto location = properties.value(QStringLiteral("LOCATION")))
        event.location = unescapeText(*location);
    if (const auto notes = properties.value(QStringLiteral("DESCRIPTION")))
        event.notes = unescapeText(*notes);
    return event;
}

std::optional<Date> parseDate(const QString& value, bool allDay, const TimeZone& zone) {
    const QString trimmed = value.trimmed();
    if (allDay || trimmed.size() == 8) {
        const auto year = digits(trimmed, 0, 4);
        const auto month = digits(trimmed, 4, 2);
        const auto day = digits(trimmed, 6, 2);
        if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31)
            return std::nullopt;
        const GregorianCalendar& calendar = calendarIn(zone);
        const auto date = calendar.date(DateComponents{.year = *year, .month = *month, .day = *day});
        if (!date) return std::nullopt;
        // A day that does not exist (30 February) is unreadable, not rolled over.
        const DateComponents read = calendar.components(
            CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, *date);
        if (read.month != *month || read.day != *day) return std::nullopt;
        return calendar.startOfDay(*date);
    }
    const bool utc = trimmed.endsWith(QLatin1Char('Z'));
    QString text = trimmed;
    text.remove(QLatin1Char('Z'));
    if (text.size() != 15 || text[8] != QLatin1Char('T')) return std::nullopt;
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 4, 2);
    const auto day = digits(text, 6, 2);
    const auto hour = digits(text, 9, 2);
    const auto minute = digits(text, 11, 2);
    const auto second = digits(text, 13, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    const GregorianCalendar& calendar = calendarIn(utc ? TimeZone::utc() : zone);
    const auto date = calendar.date(DateComponents{.year = *year,
                                                   .month = *month,
                                                   .day = *day,
                                                   .hour = *hour,
                                                   .minute = *minute,
                                                   .second = std::min(*second, 59)});
    if (!date) return std::nullopt;
    const DateComponents read = calendar.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, *date);
    if (read.month != *month || read.day != *day) return std::nullopt;
    return date;
}

qint64 parseDuration(const QString& value) {
    QString text = value.toUpper();
    text.remove(QLatin1Char('P'));
    text.remove(QLatin1Char('T'));
    qint64 total = 0;
    QString number;
    for (const QChar c : text) {
        if (c.isDigit()) {
            number.append(c);
            continue;
        }
        bool ok = false;
        const qint64 amount = number.isEmpty() ? 0 : number.toLongLong(&ok);
        // Far beyond any event's length; keeps the products inside 64 bits.
        const qint64 n = ok ? std::min<qint64>(amount, 1'000'000'000) : 0;
        switch (c.unicode()) {
            case 'W':
                total += n * 7 * 86400;
                break;
            case 'D':
                total += n * 86400;
                break;
            case 'H':
                total += n * 3600;
                break;
            case 'M':
                total += n * 60;
                break;
            case 'S':
                total += n;
                break;
            default:
                break;
        }
        number.clear();
    }
    return total;
}

QString unescapeText(const QString& value, QChar newline) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        const QChar next = value[i + 1];
        switch (next.unicode()) {
            case '\\':
            case ';':
            case ',':
                out.append(next);
                ++i;
                break;
            case 'n':
            case 'N':
                out.append(newline);
                ++i;
                break;
            default:
                out.append(c);
                break;
        }
    }
    return out;
}

}  // namespace orvu::ICSParser
