#include "OrvuCore/EventHelpers/RRuleHelpers.h"

#include <algorithm>
#include <array>
#include <limits>

namespace orvu {

namespace {

// ---- Rule text ----------------------------------------------------------------

struct RuleText {
    QString prefix;  // "RRULE:" as written, or empty
    QStringList parts;
};

RuleText splitRule(const QString& line) {
    RuleText rule;
    QString body = line;
    const qsizetype colon = line.indexOf(u':');
    if (colon >= 0 && line.left(colon).compare(QLatin1StringView("RRULE"), Qt::CaseInsensitive) == 0) {
        rule.prefix = line.left(colon + 1);
        body = line.mid(colon + 1);
    }
    rule.parts = body.split(u';', Qt::SkipEmptyParts);
    return rule;
}

QString joinRule(const RuleText& rule) {
    return rule.prefix + rule.parts.join(u';');
}

bool partIs(const QString& part, QLatin1StringView name) {
    return part.toUpper().startsWith(name);
}

QString valueOf(const QString& part) {
    return part.mid(part.indexOf(u'=') + 1);
}

const QLatin1StringView kCount("COUNT=");
const QLatin1StringView kUntil("UNTIL=");
const QLatin1StringView kByDay("BYDAY=");
const QLatin1StringView kByMonthDay("BYMONTHDAY=");

// Removes every part named `removed`, then replaces the first part named
// `replaced` with `part`, or appends `part` when there is none.
QString withEndPart(const QString& line, QLatin1StringView removed, QLatin1StringView replaced,
                    const QString& part) {
    RuleText rule = splitRule(line);
    rule.parts.removeIf([&](const QString& p) { return partIs(p, removed); });
    const auto existing = std::find_if(rule.parts.begin(), rule.parts.end(),
                                       [&](const QString& p) { return partIs(p, replaced); });
    if (existing != rule.parts.end())
        *existing = part;
    else
        rule.parts.append(part);
    return joinRule(rule);
}

// a + b and a - b, held at the 64-bit limits instead of overflowing: numbers
// read from outside text may lie anywhere in the 64-bit range.
qint64 saturatingAdd(qint64 a, qint64 b) {
    if (b > 0 && a > std::numeric_limits<qint64>::max() - b) return std::numeric_limits<qint64>::max();
    if (b < 0 && a < std::numeric_limits<qint64>::min() - b) return std::numeric_limits<qint64>::min();
    return a + b;
}

qint64 saturatingSubtract(qint64 a, qint64 b) {
    if (b < 0 && a > std::numeric_limits<qint64>::max() + b) return std::numeric_limits<qint64>::max();
    if (b > 0 && a < std::numeric_limits<qint64>::min() + b) return std::numeric_limits<qint64>::min();
    return a - b;
}

QString lineName(const QString& line) {
    qsizetype end = line.size();
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u';' || line.at(i) == u':') {
            end = i;
            break;
        }
    }
    return line.left(end).toUpper();
}

bool isRuleLine(const QString& line) {
    return lineName(line) == u"RRULE" || line.toUpper().startsWith(u"FREQ=");
}

// ---- ICS dates ----------------------------------------------------------------

GregorianCalendar inZone(const GregorianCalendar& calendar, const TimeZone& zone) {
    GregorianCalendar copy = calendar;
    if (!(copy.timeZone() == zone)) copy.setTimeZone(zone);
    return copy;
}

std::optional<int> digitsAt(const QString& text, qsizetype position, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text.at(position + i);
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// Reads "yyyyMMdd" (hasTime false) or "yyyyMMdd'T'HHmmss" followed by
// `suffix` in `calendar`'s zone.
std::optional<Date> readDate(const QString& text, bool hasTime, QStringView suffix,
                             const GregorianCalendar& calendar) {
    const qsizetype expected = hasTime ? 15 + suffix.size() : 8;
    if (text.size() != expected) return std::nullopt;
    DateComponents components;
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 4, 2);
    const auto day = digitsAt(text, 6, 2);
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month))
        return std::nullopt;
    components.year = *year;
    components.month = *month;
    components.day = *day;
    components.hour = 0;
    components.minute = 0;
    components.second = 0;
    if (hasTime) {
        if (text.at(8) != u'T' || QStringView(text).mid(15) != suffix) return std::nullopt;
        const auto hour = digitsAt(text, 9, 2);
        const auto minute = digitsAt(text, 11, 2);
        const auto second = digitsAt(text, 13, 2);
        if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
        components.hour = *hour;
        components.minute = *minute;
        components.second = *second;
    }
    return calendar.date(components);
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString writeDate(Date date, bool hasTime, QStringView suffix, const GregorianCalendar& calendar) {
    const auto c = calendar.components(CalendarComponent::Year | CalendarComponent::Month |
                                           CalendarComponent::Day | CalendarComponent::Hour |
                                           CalendarComponent::Minute | CalendarComponent::Second,
                                       date);
    QString text = QStringLiteral("%1").arg(c.year.value_or(0), 4, 10, QLatin1Char('0')) +
                   twoDigits(c.month.value_or(0)) + twoDigits(c.day.value_or(0));
    if (hasTime) {
        text += u'T' + twoDigits(c.hour.value_or(0)) + twoDigits(c.minute.value_or(0)) +
                twoDigits(c.second.value_or(0)) + suffix;
    }
    return text;
}

QString utcText(Date date, const GregorianCalendar& calendar) {
    return writeDate(date, true, u"Z", inZone(calendar, TimeZone::utc()));
}

struct IcsValue {
    enum class Kind { zoned, utc, floating, dateOnly };
    Date date;
    Kind kind = Kind::floating;
    std::optional<TimeZone> zone;  // set for zoned
};

std::optional<IcsValue> readIcsValue(const QString& text, const std::optional<TimeZone>& zone,
                                     const GregorianCalendar& calendar) {
    if (text.size() == 8) {
        const auto date = readDate(text, false, {}, calendar);
        if (!date) return std::nullopt;
        return IcsValue{*date, IcsValue::Kind::dateOnly, std::nullopt};
    }
    if (text.endsWith(u'Z')) {
        const auto date = readDate(text, true, u"Z", inZone(calendar, TimeZone::utc()));
        if (!date) return std::nullopt;
        return IcsValue{*date, IcsValue::Kind::utc, std::nullopt};
    }
    const auto date = readDate(text, true, {}, zone ? inZone(calendar, *zone) : calendar);
    if (!date) return std::nullopt;
    return zone ? IcsValue{*date, IcsValue::Kind::zoned, zone}
                : IcsValue{*date, IcsValue::Kind::floating, std::nullopt};
}

QString writeIcsValue(const IcsValue& value, const GregorianCalendar& calendar) {
    switch (value.kind) {
        case IcsValue::Kind::utc:
            return utcText(value.date, calendar);
        case IcsValue::Kind::floating:
            return writeDate(value.date, true, {}, calendar);
        case IcsValue::Kind::dateOnly:
            return writeDate(value.date, false, {}, calendar);
        case IcsValue::Kind::zoned:
            return writeDate(value.date, true, {}, inZone(calendar, *value.zone));
    }
    return {};
}

struct Shift {
    int days = 0;
    double seconds = 0;
};

double secondsIntoDay(Date date, const GregorianCalendar& calendar);

// `value` moved by the shift's calendar days, then by its wall-clock seconds
// on the clock of the day it lands on (a time the day skips gives the next
// existing one); elapsed seconds only where the wall time leaves that day.
IcsValue shifted(IcsValue value, const Shift& shift, const GregorianCalendar& calendar) {
    const GregorianCalendar arithmetic =
        value.kind == IcsValue::Kind::zoned ? inZone(calendar, *value.zone) : calendar;
    if (const auto moved = arithmetic.adding(CalendarComponent::Day, shift.days, value.date))
        value.date = *moved;
    if (value.kind == IcsValue::Kind::dateOnly || shift.seconds == 0) return value;
    constexpr double kWallDaySeconds = 24 * 60 * 60;  // the clock readings of one day
    const double wall = secondsIntoDay(value.date, arithmetic) + shift.seconds;
    std::optional<Date> onTheClock;
    if (wall >= 0 && wall < kWallDaySeconds) {
        const int seconds = static_cast<int>(wall);
        onTheClock =
            arithmetic.dateBySettingHour(seconds / 3600, seconds / 60 % 60, seconds % 60, value.date);
    }
    value.date = onTheClock.value_or(value.date.addingSeconds(shift.seconds));
    return value;
}

// ---- Split ----------------------------------------------------------------------

struct DateLine {
    QString head;
    QStringList before;
    QStringList after;
};

std::optional<DateLine> cutDateLine(const QString& line, Date split, const Shift& shift,
                                    const GregorianCalendar& calendar) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) return std::nullopt;
    DateLine cut;
    cut.head = line.left(colon);
    std::optional<TimeZone> zone;
    const QStringList params = cut.head.split(u';', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < params.size(); ++i) {
        if (params[i].toUpper().startsWith(u"TZID=")) {
            zone = TimeZone::named(params[i].mid(5));
            break;
        }
    }
    for (const QString& value : line.mid(colon + 1).split(u',', Qt::SkipEmptyParts)) {
        const auto read = readIcsValue(value, zone, calendar);
        if (!read || read->date < split)
            cut.before.append(value);
        else
            cut.after.append(writeIcsValue(shifted(*read, shift, calendar), calendar));
    }
    return cut;
}

QString shiftedByDay(const QString& items, int dayOffset) {
    static const std::array<QString, 7> kCodes = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
    QStringList result;
    for (const QString& item : items.split(u',', Qt::SkipEmptyParts)) {
        const QString code = item.right(2).toUpper();
        const auto found = item.size() >= 2 ? std::find(kCodes.begin(), kCodes.end(), code) : kCodes.end();
        if (found == kCodes.end()) {
            result.append(item);
            continue;
        }
        const int index = static_cast<int>(found - kCodes.begin());
        const int moved = (index + dayOffset % 7 + 7) % 7;
        result.append(item.left(item.size() - 2) + kCodes[static_cast<std::size_t>(moved)]);
    }
    return result.join(u',');
}

QString shiftedByMonthDay(const QString& items, int dayOffset) {
    QStringList result;
    for (const QString& item : items.split(u',', Qt::SkipEmptyParts)) {
        const auto day = RRuleHelpers::wholeNumber(item);
        // Compared before adding, so a day at the 64-bit limits stays as written.
        if (day && *day >= 1 - qint64{dayOffset} && *day <= 31 - qint64{dayOffset})
            result.append(QString::number(*day + dayOffset));
        else
            result.append(item);
    }
    return result.join(u',');
}

QString followingRule(const QString& line, qint64 occurrencesBefore, const Shift& shift,
                      const GregorianCalendar& calendar) {
    RuleText rule = splitRule(line);
    for (QString& part : rule.parts) {
        if (partIs(part, kCount)) {
            if (const auto count = RRuleHelpers::wholeNumber(valueOf(part)))
                part = kCount +
                       QString::number(std::max<qint64>(1, saturatingSubtract(*count, occurrencesBefore)));
        } else if (partIs(part, kUntil)) {
            if (const auto until = readIcsValue(valueOf(part), std::nullopt, calendar))
                part = kUntil + writeIcsValue(shifted(*until, shift, calendar), calendar);
        } else if (shift.days != 0 && partIs(part, kByDay)) {
            part = kByDay + shiftedByDay(valueOf(part), shift.days);
        } else if (shift.days != 0 && partIs(part, kByMonthDay)) {
            part = kByMonthDay + shiftedByMonthDay(valueOf(part), shift.days);
        }
    }
    return joinRule(rule);
}

double secondsIntoDay(Date date, const GregorianCalendar& calendar) {
    const auto c = calendar.components(
        CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Second, date);
    return c.hour.value_or(0) * 3600.0 + c.minute.value_or(0) * 60.0 + c.second.value_or(0);
}

}  // namespace

QString RRuleHelpers::setUntil(const QString& rule, Date end, bool isAllDay,
                               const GregorianCalendar& calendar) {
    const QString value = isAllDay ? writeDate(end, false, {}, calendar) : utcText(end, calendar);
    return withEndPart(rule, kCount, kUntil, kUntil + value);
}

QString RRuleHelpers::setCount(const QString& rule, qint64 count) {
    return withEndPart(rule, kUntil, kCount, kCount + QString::number(count));
}

QString RRuleHelpers::removeEnd(const QString& rule) {
    RuleText parsed = splitRule(rule);
    parsed.parts.removeIf([](const QString& p) { return partIs(p, kUntil) || partIs(p, kCount); });
    return joinRule(parsed);
}

RRuleHelpers::End RRuleHelpers::parseEnd(const QString& rule, const GregorianCalendar& calendar) {
    for (const QString& part : splitRule(rule).parts) {
        if (partIs(part, kCount)) {
            if (const auto count = RRuleHelpers::wholeNumber(valueOf(part)); count && *count > 0)
                return End::afterCount(*count);
        } else if (partIs(part, kUntil)) {
            const QString value = valueOf(part);
            const auto until = value.size() == 8
                                   ? readDate(value, false, {}, calendar)
                                   : readDate(value, true, u"Z", inZone(calendar, TimeZone::utc()));
            if (until) return End::onDate(*until);
        }
    }
    return End::never();
}

std::optional<qint64> RRuleHelpers::wholeNumber(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) ++i;
    if (i == text.size()) return std::nullopt;
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text.at(j) < u'0' || text.at(j) > u'9') return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

QString RRuleHelpers::ensuringRRulePrefix(const QString& line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    const auto isSpace = [](QChar c) { return c.isSpace(); };
    while (begin < end && isSpace(line.at(begin))) ++begin;
    while (end > begin && isSpace(line.at(end - 1))) --end;
    const QString trimmed = line.mid(begin, end - begin);
    if (trimmed.isEmpty()) return trimmed;
    const qsizetype colon = trimmed.indexOf(u':');
    if (colon >= 0) {
        const QString name = trimmed.left(colon).section(u';', 0, 0).toUpper();
        if (name == u"RRULE" || name == u"RDATE" || name == u"EXDATE") return trimmed;
    }
    if (trimmed.toUpper().startsWith(u"FREQ=")) return QStringLiteral("RRULE:") + trimmed;
    return trimmed;
}

RRuleHelpers::SeriesSplit RRuleHelpers::splitRecurrence(const QStringList& lines, Date splitOccurrence,
                                                        std::optional<Date> newStart,
                                                        qint64 priorInstanceCount, bool isAllDay,
                                                        const GregorianCalendar& calendar) {
    const Date effectiveStart = newStart.value_or(splitOccurrence);
    Shift shift;
    shift.days = calendar
                     .difference(CalendarComponent::Day, calendar.startOfDay(splitOccurrence),
                                 calendar.startOfDay(effectiveStart))
                     .value_or(0);
    shift.seconds = secondsIntoDay(effectiveStart, calendar) - secondsIntoDay(splitOccurrence, calendar);

    std::vector<std::optional<DateLine>> dateLines;
    dateLines.reserve(static_cast<std::size_t>(lines.size()));
    qint64 exceptionsBefore = 0;
    qint64 extraDatesBefore = 0;
    for (const QString& line : lines) {
        const QString name = lineName(line);
        std::optional<DateLine> cut;
        if (name == u"EXDATE" || name == u"RDATE") cut = cutDateLine(line, splitOccurrence, shift, calendar);
        if (cut) (name == u"EXDATE" ? exceptionsBefore : extraDatesBefore) += cut->before.size();
        dateLines.push_back(std::move(cut));
    }
    const qint64 occurrencesBefore = std::max<qint64>(
        0, saturatingSubtract(saturatingAdd(priorInstanceCount, exceptionsBefore), extraDatesBefore));

    SeriesSplit split;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (const auto& cut = dateLines[static_cast<std::size_t>(i)]) {
            if (!cut->before.isEmpty()) split.previous.append(cut->head + u':' + cut->before.join(u','));
            if (!cut->after.isEmpty()) split.following.append(cut->head + u':' + cut->after.join(u','));
        } else if (isRuleLine(line)) {
            split.previous.append(setUntil(line, splitOccurrence.addingSeconds(-1), isAllDay, calendar));
            split.following.append(followingRule(line, occurrencesBefore, shift, calendar));
        } else {
            split.previous.append(line);
            split.following.append(line);
        }
    }
    return split;
}

}  // namespace orvu
