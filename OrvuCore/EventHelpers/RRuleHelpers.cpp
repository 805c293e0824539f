/*
 * Edits, splits and expands the recurrence lines of a series (RRULE, RDATE and EXDATE). The
 * editing functions cut a rule into its parts, change its COUNT or UNTIL and join the rest back as
 * written. Splitting first divides and counts the listed dates, because the rule of the second
 * half needs those counts for its COUNT. Expanding reads each rule into a struct, walks its
 * periods as plain day numbers and turns a day into an instant only at the end, through the
 * calendar. No state is kept between calls.
 */
#include "OrvuCore/EventHelpers/RRuleHelpers.h"

#include "OrvuFoundation/Time/CivilDays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace orvu {

namespace {

// ---- Rule text ----------------------------------------------------------------

struct RuleText {
    QString prefix;  // "RRULE:" as written, or empty
    QStringList parts;
};

// Keeps the prefix in its original spelling, so joinRule() returns it unchanged. Empty parts are
// dropped: "FREQ=DAILY;;COUNT=3;" has two parts and comes back without the spare semicolons.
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

// Compares against the upper-cased part, so `name` itself must be in upper case.
bool partIs(const QString& part, QLatin1StringView name) {
    return part.toUpper().startsWith(name);
}

QString valueOf(const QString& part) {
    return part.mid(part.indexOf(u'=') + 1);
}

// The "=" belongs to each name; without it a prefix test would also accept longer names that begin
// the same way.
const QLatin1StringView kCount("COUNT=");
const QLatin1StringView kUntil("UNTIL=");
const QLatin1StringView kByDay("BYDAY=");
const QLatin1StringView kByMonthDay("BYMONTHDAY=");

// Removes every part named `removed`, then replaces the first part named
// `replaced` with `part`, or appends `part` when there is none.
QString withEndPart(const QString& line, QLatin1StringView removed, QLatin1StringView replaced,
                    const QString& part) {
    // A rule may carry COUNT or UNTIL but not both, so setting one has to drop the other. Setting
    // a count of 5 on "FREQ=DAILY;UNTIL=X;INTERVAL=2" gives "FREQ=DAILY;INTERVAL=2;COUNT=5"; a
    // COUNT already present would be replaced in its place.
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
    // The test comes before the addition because signed overflow is undefined in C++. With b
    // positive, max - b cannot overflow itself.
    if (b > 0 && a > std::numeric_limits<qint64>::max() - b) return std::numeric_limits<qint64>::max();
    if (b < 0 && a < std::numeric_limits<qint64>::min() - b) return std::numeric_limits<qint64>::min();
    return a + b;
}

// Written out in full and not as saturatingAdd(a, -b): negating the smallest 64-bit number would
// overflow.
qint64 saturatingSubtract(qint64 a, qint64 b) {
    if (b < 0 && a > std::numeric_limits<qint64>::max() + b) return std::numeric_limits<qint64>::max();
    if (b > 0 && a < std::numeric_limits<qint64>::min() + b) return std::numeric_limits<qint64>::min();
    return a - b;
}

// The property name ends at the first ";" or ":", whichever comes first, so "EXDATE;TZID=X:..."
// gives "EXDATE". A line with neither is returned whole.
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
    // Stored rules may lack the "RRULE:" prefix. For such a line lineName() gives its first part,
    // such as "FREQ=DAILY", so the start of the text is tested as well.
    return lineName(line) == u"RRULE" || line.toUpper().startsWith(u"FREQ=");
}

// ---- ICS dates ----------------------------------------------------------------

GregorianCalendar inZone(const GregorianCalendar& calendar, const TimeZone& zone) {
    // Works on a copy, so the caller's calendar keeps its own zone.
    GregorianCalendar copy = calendar;
    if (!(copy.timeZone() == zone)) copy.setTimeZone(zone);
    return copy;
}

// The caller must have checked that `count` characters exist from `position` on. Accepts ASCII
// digits alone: a sign, a space or a digit of another script gives none.
std::optional<int> digitsAt(const QString& text, qsizetype position, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text.at(position + i);
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// `month` must be 1 to 12, since it indexes the table.
int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// Reads "yyyyMMdd" (hasTime false) or "yyyyMMdd'T'HHmmss" followed by
// `suffix` in `calendar`'s zone.
std::optional<Date> readDate(const QString& text, bool hasTime, QStringView suffix,
                             const GregorianCalendar& calendar) {
    // Checked first, because the reads below use fixed offsets. Eight date digits, "T" and six
    // time digits make 15, and 16 with the "Z" suffix.
    const qsizetype expected = hasTime ? 15 + suffix.size() : 8;
    if (text.size() != expected) return std::nullopt;
    DateComponents components;
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 4, 2);
    const auto day = digitsAt(text, 6, 2);
    // Refuses days that do not exist, such as the 30th of February, before the calendar sees them,
    // so the result does not depend on how it would treat them.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month))
        return std::nullopt;
    components.year = *year;
    components.month = *month;
    components.day = *day;
    // A date without a time means midnight in the calendar's zone.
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

// Writes the wall-clock reading of `calendar`, so the caller picks the zone through the calendar
// it passes. The year is padded to four digits and the other fields to two, as readDate() expects
// fixed positions.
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

// An instant together with the form it was written in, so that a moved value can be written back
// in the same form and zone. `zone` must be set for the zoned kind: shifted() and writeIcsValue()
// dereference it without a test.
struct IcsValue {
    enum class Kind { zoned, utc, floating, dateOnly };
    Date date;
    Kind kind = Kind::floating;
    std::optional<TimeZone> zone;  // set for zoned
};

std::optional<IcsValue> readIcsValue(const QString& text, const std::optional<TimeZone>& zone,
                                     const GregorianCalendar& calendar) {
    // The form is decided by length first, then by a closing "Z", and last by the zone. A "Z"
    // therefore wins over a TZID of the line, a bare date is read in the calendar's own zone, and
    // a time with neither counts as floating.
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

// How far a series moves, as a difference of calendar days and a difference of clock readings. The
// two may have opposite signs: from 22:00 to 01:00 on the next day is 1 day and -75600 seconds.
struct Shift {
    int days = 0;
    double seconds = 0;
};

double secondsIntoDay(Date date, const GregorianCalendar& calendar);

// `value` moved by the shift's calendar days, then by its wall-clock seconds
// on the clock of the day it lands on (a time the day skips gives the next
// existing one); elapsed seconds only where the wall time leaves that day.
IcsValue shifted(IcsValue value, const Shift& shift, const GregorianCalendar& calendar) {
    // A zoned value is moved on its own zone's clock; the others use the calendar given.
    const GregorianCalendar arithmetic =
        value.kind == IcsValue::Kind::zoned ? inZone(calendar, *value.zone) : calendar;
    if (const auto moved = arithmetic.adding(CalendarComponent::Day, shift.days, value.date))
        value.date = *moved;
    // A bare date has no clock time to move, so the seconds are dropped for it.
    if (value.kind == IcsValue::Kind::dateOnly || shift.seconds == 0) return value;
    constexpr double kWallDaySeconds = 24 * 60 * 60;  // the clock readings of one day
    // At 09:00, a shift of 1800 seconds gives the reading 34200, which is set as 9:30:00 even on a
    // day when the clocks change. At 22:00, a shift of three hours gives 90000, beyond the day's
    // 86400, so the elapsed seconds are added instead.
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
    // Without a colon there are no values to divide; the caller then copies the line to both
    // halves.
    if (colon < 0) return std::nullopt;
    DateLine cut;
    cut.head = line.left(colon);
    std::optional<TimeZone> zone;
    const QStringList params = cut.head.split(u';', Qt::SkipEmptyParts);
    // Starts at 1 because entry 0 is the property name.
    for (qsizetype i = 1; i < params.size(); ++i) {
        if (params[i].toUpper().startsWith(u"TZID=")) {
            zone = TimeZone::named(params[i].mid(5));
            break;
        }
    }
    for (const QString& value : line.mid(colon + 1).split(u',', Qt::SkipEmptyParts)) {
        const auto read = readIcsValue(value, zone, calendar);
        // Unreadable values stay in the first half exactly as written, where they also add to the
        // counts that splitRecurrence() takes. Values at or after the split move with the series,
        // so that an exception still meets the occurrence it removes.
        if (!read || read->date < split)
            cut.before.append(value);
        else
            cut.after.append(writeIcsValue(shifted(*read, shift, calendar), calendar));
    }
    return cut;
}

// Turns the weekdays of a BYDAY list by the number of days the series moves. Text before the
// two-letter code is kept, and an item without a known code is left as written.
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
        // The remainder of a negative offset is negative in C++, down to -6, so 7 is added before
        // the last remainder. "FR" (4) moved by 4 gives 15 % 7 = 1, "TU"; "MO" (0) moved by -1
        // gives 6, "SU".
        const int moved = (index + dayOffset % 7 + 7) % 7;
        result.append(item.left(item.size() - 2) + kCodes[static_cast<std::size_t>(moved)]);
    }
    return result.join(u',');
}

// Moves the days of a BYMONTHDAY list where the result stays within 1 to 31. With an offset of 3,
// 10 becomes 13, while 30 would become 33 and is kept.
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

// Builds the rule for the second half of a split series. The end is adjusted in any case; the
// weekday and month-day patterns change only if the series moves to another day, so a change of
// time alone leaves them as they are.
QString followingRule(const QString& line, qint64 occurrencesBefore, const Shift& shift,
                      const GregorianCalendar& calendar) {
    RuleText rule = splitRule(line);
    for (QString& part : rule.parts) {
        if (partIs(part, kCount)) {
            // COUNT=10 with 4 occurrences before the split leaves COUNT=6. The floor of 1 keeps
            // the split occurrence itself, even if more occurrences are reported than the rule
            // allows.
            if (const auto count = RRuleHelpers::wholeNumber(valueOf(part)))
                part = kCount +
                       QString::number(std::max<qint64>(1, saturatingSubtract(*count, occurrencesBefore)));
        } else if (partIs(part, kUntil)) {
            // The end moves along with the series; left in place, it could cut off the last
            // occurrence after a move to a later time. A value that cannot be read stays as
            // written.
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

// The reading of the clock, not the time elapsed since midnight: 09:00 gives 32400 on days with a
// clock change too.
double secondsIntoDay(Date date, const GregorianCalendar& calendar) {
    const auto c = calendar.components(
        CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Second, date);
    return c.hour.value_or(0) * 3600.0 + c.minute.value_or(0) * 60.0 + c.second.value_or(0);
}

}  // namespace

QString RRuleHelpers::setUntil(const QString& rule, Date end, bool isAllDay,
                               const GregorianCalendar& calendar) {
    // An all-day series ends on a bare date in the calendar's zone, a timed one on a UTC instant
    // with "Z". These are the two forms parseEnd() reads back.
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

// Returns the first end it can read. A COUNT of zero or less, or an unreadable value, does not
// stop the search; a rule with no usable end counts as endless.
RRuleHelpers::End RRuleHelpers::parseEnd(const QString& rule, const GregorianCalendar& calendar) {
    for (const QString& part : splitRule(rule).parts) {
        if (partIs(part, kCount)) {
            if (const auto count = RRuleHelpers::wholeNumber(valueOf(part)); count && *count > 0)
                return End::afterCount(*count);
        } else if (partIs(part, kUntil)) {
            const QString value = valueOf(part);
            // A bare date becomes the midnight that begins the day in the calendar's zone. A
            // longer value must carry the "Z", because readDate() compares the suffix and the
            // total length.
            const auto until = value.size() == 8
                                   ? readDate(value, false, {}, calendar)
                                   : readDate(value, true, u"Z", inZone(calendar, TimeZone::utc()));
            if (until) return End::onDate(*until);
        }
    }
    return End::never();
}

// Checks every character itself because toLongLong() would let surrounding white space pass. "+5"
// gives 5; an empty text, a lone sign and a number beyond 64 bits give none.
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
        // Parameters may stand between the name and the colon, so only the text before the first
        // ";" is compared: "EXDATE;TZID=X:..." is recognised as it is.
        const QString name = trimmed.left(colon).section(u';', 0, 0).toUpper();
        if (name == u"RRULE" || name == u"RDATE" || name == u"EXDATE") return trimmed;
    }
    if (trimmed.toUpper().startsWith(u"FREQ=")) return QStringLiteral("RRULE:") + trimmed;
    // Text of an unknown kind is returned trimmed but otherwise unchanged; the caller decides what
    // to do with it.
    return trimmed;
}

RRuleHelpers::SeriesSplit RRuleHelpers::splitRecurrence(const QStringList& lines, Date splitOccurrence,
                                                        std::optional<Date> newStart,
                                                        qint64 priorInstanceCount, bool isAllDay,
                                                        const GregorianCalendar& calendar) {
    // Without a new start the shift below comes out as zero, and the second half keeps its days
    // and times.
    const Date effectiveStart = newStart.value_or(splitOccurrence);
    Shift shift;
    // Both ends are taken back to the start of their day so that calendar days are counted, not
    // blocks of 24 hours: 22:00 to 01:00 the next day is 1 day although just three hours pass.
    shift.days = calendar
                     .difference(CalendarComponent::Day, calendar.startOfDay(splitOccurrence),
                                 calendar.startOfDay(effectiveStart))
                     .value_or(0);
    shift.seconds = secondsIntoDay(effectiveStart, calendar) - secondsIntoDay(splitOccurrence, calendar);

    // Holds one entry per line, empty where the line was not cut, so that the second loop can find
    // its entry by the same index.
    std::vector<std::optional<DateLine>> dateLines;
    dateLines.reserve(static_cast<std::size_t>(lines.size()));
    qint64 exceptionsBefore = 0;
    qint64 extraDatesBefore = 0;
    // Goes over all lines before a rule is rewritten, because an EXDATE or RDATE line may stand
    // after the RRULE whose COUNT depends on it.
    for (const QString& line : lines) {
        const QString name = lineName(line);
        std::optional<DateLine> cut;
        if (name == u"EXDATE" || name == u"RDATE") cut = cutDateLine(line, splitOccurrence, shift, calendar);
        if (cut) (name == u"EXDATE" ? exceptionsBefore : extraDatesBefore) += cut->before.size();
        dateLines.push_back(std::move(cut));
    }
    // COUNT includes occurrences removed by EXDATE but not dates added by RDATE, so the instances
    // seen before the split are corrected for both. With 8 instances, 2 exceptions and 1 extra
    // date the rule has used 8 + 2 - 1 = 9, and COUNT=20 leaves 11.
    const qint64 occurrencesBefore = std::max<qint64>(
        0, saturatingSubtract(saturatingAdd(priorInstanceCount, exceptionsBefore), extraDatesBefore));

    SeriesSplit split;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (const auto& cut = dateLines[static_cast<std::size_t>(i)]) {
            // A half without values is left out altogether; a head with nothing after its colon
            // would not be a valid line.
            if (!cut->before.isEmpty()) split.previous.append(cut->head + u':' + cut->before.join(u','));
            if (!cut->after.isEmpty()) split.following.append(cut->head + u':' + cut->after.join(u','));
        } else if (isRuleLine(line)) {
            // UNTIL is inclusive, so the first half ends one second before the split; for an
            // all-day split at midnight that falls on the day before. Setting UNTIL also removes a
            // COUNT, which would otherwise count past the split.
            split.previous.append(setUntil(line, splitOccurrence.addingSeconds(-1), isAllDay, calendar));
            split.following.append(followingRule(line, occurrencesBefore, shift, calendar));
        } else {
            split.previous.append(line);
            split.following.append(line);
        }
    }
    return split;
}

namespace {

// ---- Occurrences ----------------------------------------------------------------

// Days are counted as civil days (CivilDays.h), so stepping a rule never adds
// seconds to an instant.
qint64 civilDay(qint64 year, int month, int day) { return daysFromCivil(year, month, day); }

CivilDate civilDate(qint64 days) { return civilFromDays(days); }

// 0 Monday ... 6 Sunday.
int weekdayOf(qint64 day) {
    // Day 0 is a Thursday, hence the 3. The added 7 keeps days before it from giving a negative
    // result: day -1 gives (-1 + 7 + 3) % 7 = 2, a Wednesday.
    return int(((day % 7) + 7 + 3) % 7);
}

// The position in the table is the result, so its order must match that of weekdayOf().
std::optional<int> weekdayCode(const QString& code) {
    static const std::array<QLatin1StringView, 7> kCodes = {
        QLatin1StringView("MO"), QLatin1StringView("TU"), QLatin1StringView("WE"), QLatin1StringView("TH"),
        QLatin1StringView("FR"), QLatin1StringView("SA"), QLatin1StringView("SU")};
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        if (code.compare(kCodes[i], Qt::CaseInsensitive) == 0) return int(i);
    return std::nullopt;
}

// The calendar's zone decides which day an instant belongs to; the same instant can give
// neighbouring day numbers in two zones.
qint64 dayOf(Date date, const GregorianCalendar& calendar) {
    const auto c = calendar.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, date);
    return civilDay(c.year.value_or(1970), c.month.value_or(1), c.day.value_or(1));
}

// One BYDAY entry. "-1FR" has ordinal -1 and weekday 4, the last Friday of the month.
struct WeekdayRule {
    int ordinal = 0;  // 0: every such weekday of the period
    int weekday = 0;
};

// A rule in checked form. An empty list sets no limit of its own, and the defaults stand for parts
// the rule leaves out: every period, with weeks beginning on Monday.
struct OccurrenceRule {
    enum class Frequency { daily, weekly, monthly, yearly };
    Frequency frequency = Frequency::daily;
    qint64 interval = 1;
    RRuleHelpers::End end;
    QList<WeekdayRule> byDay;
    QList<int> byMonthDay;
    QList<int> byMonth;
    int weekStart = 0;
};

// An interval this large leaves no second occurrence before the year 9999;
// holding it here keeps the day arithmetic far from the 64-bit limits.
constexpr qint64 kLargestInterval = 10'000'000;

// One bad item refuses the whole list, as does a list with no items: an empty result would
// otherwise read as "no limit".
std::optional<QList<int>> numbers(const QString& list, int lowest, int highest, bool allowsNegative) {
    QList<int> values;
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        const auto value = RRuleHelpers::wholeNumber(item);
        if (!value) return std::nullopt;
        const qint64 magnitude = *value < 0 ? -*value : *value;
        if ((*value < 0 && !allowsNegative) || magnitude < lowest || magnitude > highest) return std::nullopt;
        values.append(int(*value));
    }
    if (values.isEmpty()) return std::nullopt;
    return values;
}

// Reads a rule completely or not at all. A part it does not know gives none, since leaving that
// part out would produce occurrences the rule does not have; occurrenceStarts() passes the refusal
// on to its caller.
std::optional<OccurrenceRule> readOccurrenceRule(const QString& line, const GregorianCalendar& calendar) {
    OccurrenceRule rule;
    bool hasFrequency = false;
    for (const QString& part : splitRule(line).parts) {
        const qsizetype equals = part.indexOf(u'=');
        if (equals < 0) return std::nullopt;
        const QString name = part.left(equals).toUpper();
        const QString value = part.mid(equals + 1);
        if (name == u"FREQ") {
            const QString frequency = value.toUpper();
            if (frequency == u"DAILY")
                rule.frequency = OccurrenceRule::Frequency::daily;
            else if (frequency == u"WEEKLY")
                rule.frequency = OccurrenceRule::Frequency::weekly;
            else if (frequency == u"MONTHLY")
                rule.frequency = OccurrenceRule::Frequency::monthly;
            else if (frequency == u"YEARLY")
                rule.frequency = OccurrenceRule::Frequency::yearly;
            else
                return std::nullopt;
            hasFrequency = true;
        } else if (name == u"INTERVAL") {
            const auto interval = RRuleHelpers::wholeNumber(value);
            if (!interval || *interval < 1) return std::nullopt;
            rule.interval = std::min(*interval, kLargestInterval);
        } else if (name == u"COUNT" || name == u"UNTIL") {
            // Read below through parseEnd, as every reader of a rule's end does.
        } else if (name == u"BYDAY") {
            for (const QString& item : value.split(u',', Qt::SkipEmptyParts)) {
                if (item.size() < 2) return std::nullopt;
                const auto weekday = weekdayCode(item.right(2));
                if (!weekday) return std::nullopt;
                WeekdayRule entry{0, *weekday};
                const QString ordinal = item.left(item.size() - 2);
                if (!ordinal.isEmpty()) {
                    const auto n = RRuleHelpers::wholeNumber(ordinal);
                    // Zero would mean "every such weekday" further on, so it is refused when
                    // written out.
                    if (!n || *n == 0 || *n > 53 || *n < -53) return std::nullopt;
                    entry.ordinal = int(*n);
                }
                rule.byDay.append(entry);
            }
            if (rule.byDay.isEmpty()) return std::nullopt;
        } else if (name == u"BYMONTHDAY") {
            const auto days = numbers(value, 1, 31, true);
            if (!days) return std::nullopt;
            rule.byMonthDay = *days;
        } else if (name == u"BYMONTH") {
            const auto months = numbers(value, 1, 12, false);
            if (!months) return std::nullopt;
            rule.byMonth = *months;
        } else if (name == u"WKST") {
            const auto weekday = weekdayCode(value);
            if (!weekday) return std::nullopt;
            rule.weekStart = *weekday;
        } else {
            return std::nullopt;
        }
    }
    if (!hasFrequency) return std::nullopt;
    const bool ordinals = std::any_of(rule.byDay.cbegin(), rule.byDay.cend(),
                                      [](const WeekdayRule& entry) { return entry.ordinal != 0; });
    // An ordinal counts within a month or a year; a year-wide ordinal is not followed.
    if (ordinals && (rule.frequency == OccurrenceRule::Frequency::daily ||
                     rule.frequency == OccurrenceRule::Frequency::weekly ||
                     (rule.frequency == OccurrenceRule::Frequency::yearly && rule.byMonth.isEmpty())))
        return std::nullopt;
    rule.end = RRuleHelpers::parseEnd(line, calendar);
    return rule;
}

// The days of one month that the rule's BYMONTHDAY and BYDAY pick, in order;
// the series' own day of the month when it names neither.
std::vector<qint64> monthDays(qint64 year, int month, const OccurrenceRule& rule, int seriesMonthDay) {
    // BYMONTHDAY and BYDAY are each resolved to day numbers of this month first and combined
    // afterwards.
    const int length = daysInMonth(int(year), month);
    const qint64 first = civilDay(year, month, 1);
    std::vector<int> byMonthDay;
    for (const int value : rule.byMonthDay) {
        // Negative days count from the end: in a month of 30 days, -1 gives 30, and -31 gives 0,
        // which the range check drops.
        const int day = value > 0 ? value : length + value + 1;
        if (day >= 1 && day <= length) byMonthDay.push_back(day);
    }
    std::vector<int> byDay;
    for (const WeekdayRule& entry : rule.byDay) {
        std::vector<int> matching;
        for (int day = 1; day <= length; ++day)
            if (weekdayOf(first + day - 1) == entry.weekday) matching.push_back(day);
        if (entry.ordinal == 0) {
            byDay.insert(byDay.end(), matching.begin(), matching.end());
        } else {
            // With four matching days, ordinal -1 gives index 3, the last one, while ordinal 5
            // gives index 4, which is out of range: such a month has no occurrence from this
            // entry.
            const qsizetype index =
                entry.ordinal > 0 ? entry.ordinal - 1 : qsizetype(matching.size()) + entry.ordinal;
            if (index >= 0 && index < qsizetype(matching.size()))
                byDay.push_back(matching[std::size_t(index)]);
        }
    }
    std::vector<int> days;
    // With both lists a day must be in each of them: "BYDAY=FR;BYMONTHDAY=13" picks a Friday the
    // 13th and nothing else.
    if (!rule.byMonthDay.isEmpty() && !rule.byDay.isEmpty()) {
        for (const int day : byMonthDay)
            if (std::find(byDay.begin(), byDay.end(), day) != byDay.end()) days.push_back(day);
    } else if (!rule.byMonthDay.isEmpty()) {
        days = byMonthDay;
    } else if (!rule.byDay.isEmpty()) {
        days = byDay;
    } else if (seriesMonthDay <= length) {
        days.push_back(seriesMonthDay);
    }
    // Different entries can name the same day, such as 30 and -1 in a month of 30 days. A repeat
    // left in would be counted twice towards a COUNT.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::vector<qint64> result;
    result.reserve(days.size());
    for (const int day : days) result.push_back(first + day - 1);
    return result;
}

bool picksMonth(const OccurrenceRule& rule, int month) {
    return rule.byMonth.isEmpty() || rule.byMonth.contains(month);
}

// A daily rule's BYDAY and BYMONTHDAY narrow its days.
bool keepsDailyDay(const OccurrenceRule& rule, qint64 day) {
    // Negative month days are resolved as in monthDays(), against the length of the month that
    // this day lies in.
    const CivilDate date = civilDate(day);
    if (!picksMonth(rule, date.month)) return false;
    if (!rule.byDay.isEmpty() &&
        std::none_of(rule.byDay.cbegin(), rule.byDay.cend(),
                     [&](const WeekdayRule& entry) { return entry.weekday == weekdayOf(day); }))
        return false;
    if (!rule.byMonthDay.isEmpty()) {
        const int length = daysInMonth(int(date.year), date.month);
        return std::any_of(rule.byMonthDay.cbegin(), rule.byMonthDay.cend(),
                           [&](int value) { return (value > 0 ? value : length + value + 1) == date.day; });
    }
    return true;
}

// The rule's candidate days of its `period`-th period after the series'
// start, in order, with the first day of that period.
struct Period {
    qint64 firstDay = 0;
    std::vector<qint64> days;
};

// Periods are numbered from the one that holds the series' start, and `firstDay` grows with the
// number. It is set even if no day is picked, because occurrenceStarts() needs it to see that a
// walk has passed its window.
Period periodDays(const OccurrenceRule& rule, qint64 period, qint64 startDay) {
    const CivilDate start = civilDate(startDay);
    Period result;
    switch (rule.frequency) {
        case OccurrenceRule::Frequency::daily: {
            result.firstDay = startDay + period * rule.interval;
            if (keepsDailyDay(rule, result.firstDay)) result.days.push_back(result.firstDay);
            break;
        }
        case OccurrenceRule::Frequency::weekly: {
            // Goes back to the week's first day as WKST sets it: a start on Wednesday (2) with
            // weeks from Sunday (6) goes back (2 - 6 + 7) % 7 = 3 days. With an interval above 1
            // this decides which weeks are skipped.
            const qint64 weekOfStart = startDay - (weekdayOf(startDay) - rule.weekStart + 7) % 7;
            result.firstDay = weekOfStart + 7 * period * rule.interval;
            for (int offset = 0; offset < 7; ++offset) {
                const qint64 day = result.firstDay + offset;
                const int weekday = weekdayOf(day);
                const bool picked =
                    rule.byDay.isEmpty()
                        ? weekday == weekdayOf(startDay)
                        : std::any_of(rule.byDay.cbegin(), rule.byDay.cend(),
                                      [&](const WeekdayRule& entry) { return entry.weekday == weekday; });
                if (picked && picksMonth(rule, civilDate(day).month)) result.days.push_back(day);
            }
            std::sort(result.days.begin(), result.days.end());
            break;
        }
        case OccurrenceRule::Frequency::monthly: {
            // Counting months from year 0 makes the year change plain arithmetic: November plus 3
            // is 10 + 3 = 13 months into the year, so the next year's month index 1, February.
            const qint64 index = start.year * 12 + (start.month - 1) + period * rule.interval;
            const qint64 year = index / 12;
            const int month = int(index % 12) + 1;
            result.firstDay = civilDay(year, month, 1);
            if (picksMonth(rule, month)) result.days = monthDays(year, month, rule, start.day);
            break;
        }
        case OccurrenceRule::Frequency::yearly: {
            const qint64 year = start.year + period * rule.interval;
            result.firstDay = civilDay(year, 1, 1);
            QList<int> months = rule.byMonth;
            // Without BYMONTH, a bare yearly rule stays in its start month, but one with BYDAY or
            // BYMONTHDAY covers all twelve: "FREQ=YEARLY;BYMONTHDAY=1" falls on the first of each
            // month.
            if (months.isEmpty()) {
                if (rule.byDay.isEmpty() && rule.byMonthDay.isEmpty())
                    months = {start.month};
                else
                    months = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
            }
            // BYMONTH may list its months in any order, yet the days must come out ascending,
            // because occurrenceStarts() ends a rule at the first day past its end.
            std::sort(months.begin(), months.end());
            months.erase(std::unique(months.begin(), months.end()), months.end());
            for (const int month : months) {
                const auto days = monthDays(year, month, rule, start.day);
                result.days.insert(result.days.end(), days.begin(), days.end());
            }
            break;
        }
    }
    return result;
}

// The first period that can hold a day at or after `day` (a rule without a
// COUNT need not walk the periods before it).
qint64 firstPeriodReaching(const OccurrenceRule& rule, qint64 startDay, qint64 day) {
    if (day <= startDay) return 0;
    const CivilDate start = civilDate(startDay);
    const CivilDate target = civilDate(day);
    qint64 units = 0;
    switch (rule.frequency) {
        case OccurrenceRule::Frequency::daily:
            units = day - startDay;
            break;
        case OccurrenceRule::Frequency::weekly:
            units = (day - startDay) / 7;
            break;
        case OccurrenceRule::Frequency::monthly:
            units = (target.year - start.year) * 12 + (target.month - start.month);
            break;
        case OccurrenceRule::Frequency::yearly:
            units = target.year - start.year;
            break;
    }
    // Steps one period back, as rounding down and periods that begin before the start day make the
    // estimate inexact. With a weekly interval of 2 and a target 30 days on, 30 / 7 = 4 and 4 / 2
    // - 1 = 1. Starting too early costs one extra period; starting too late would lose
    // occurrences.
    return std::max<qint64>(0, units / rule.interval - 1);
}

// Values of EXDATE or RDATE lines, kept apart because they match differently: an instant stands
// for one moment, a bare date for a whole day.
struct DateValues {
    std::vector<Date> instants;
    std::vector<qint64> days;  // date-only values
};

DateValues readDateValues(const QString& line, const GregorianCalendar& calendar) {
    DateValues values;
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) return values;
    std::optional<TimeZone> zone;
    const QStringList params = line.left(colon).split(u';', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < params.size(); ++i)
        if (params[i].toUpper().startsWith(u"TZID=")) zone = TimeZone::named(params[i].mid(5));
    for (const QString& text : line.mid(colon + 1).split(u',', Qt::SkipEmptyParts)) {
        const auto value = readIcsValue(text.trimmed(), zone, calendar);
        // A single unreadable date is skipped, unlike an unreadable rule, which stops the whole
        // expansion.
        if (!value) continue;
        if (value->kind == IcsValue::Kind::dateOnly)
            values.days.push_back(dayOf(value->date, calendar));
        else
            values.instants.push_back(value->date);
    }
    return values;
}

// Instants are held as floating-point seconds, so values within half a second of each other count
// as the same occurrence.
bool sameInstant(Date a, Date b) {
    return std::abs(a.secondsSinceReferenceDate() - b.secondsSinceReferenceDate()) < 0.5;
}

}  // namespace

std::optional<std::vector<Date>> RRuleHelpers::occurrenceStarts(const QStringList& lines, Date seriesStart,
                                                                bool isAllDay, Date from, Date to,
                                                                const GregorianCalendar& calendar) {
    std::vector<OccurrenceRule> rules;
    DateValues extra;
    DateValues excluded;
    for (const QString& raw : lines) {
        const QString line = ensuringRRulePrefix(raw);
        if (line.isEmpty()) continue;
        const QString name = lineName(line);
        if (isRuleLine(line)) {
            auto rule = readOccurrenceRule(line, calendar);
            // None means that the lines cannot be followed, which differs from an empty list: that
            // one says the window holds no occurrence.
            if (!rule) return std::nullopt;
            rules.push_back(std::move(*rule));
        } else if (name == u"EXDATE" || name == u"RDATE") {
            DateValues values = readDateValues(line, calendar);
            DateValues& target = name == u"EXDATE" ? excluded : extra;
            target.instants.insert(target.instants.end(), values.instants.begin(), values.instants.end());
            target.days.insert(target.days.end(), values.days.begin(), values.days.end());
        } else {
            return std::nullopt;
        }
    }

    std::vector<Date> starts;
    // Tested after the lines are read, so lines that cannot be followed give none even for an
    // empty window.
    if (!(from < to)) return starts;
    // The start's clock reading is taken once and set on each later day, which keeps a 09:00
    // series at 09:00 across clock changes.
    const auto wall = calendar.components(
        CalendarComponent::Hour | CalendarComponent::Minute | CalendarComponent::Second, seriesStart);
    const auto onDay = [&](qint64 day) -> std::optional<Date> {
        const CivilDate date = civilDate(day);
        if (date.year < 1 || date.year > 9999) return std::nullopt;
        DateComponents components;
        components.year = int(date.year);
        components.month = date.month;
        components.day = date.day;
        components.hour = isAllDay ? 0 : wall.hour.value_or(0);
        components.minute = isAllDay ? 0 : wall.minute.value_or(0);
        components.second = isAllDay ? 0 : wall.second.value_or(0);
        return calendar.date(components);
    };
    const auto take = [&](Date start) {
        // The window includes `from` and excludes `to`, so adjoining windows do not report an
        // occurrence twice.
        if (from <= start && start < to) starts.push_back(start);
    };

    // The start is an occurrence even if the rule's own pattern would not pick its day. An
    // exception can still remove it below.
    take(seriesStart);
    const qint64 startDay = dayOf(seriesStart, calendar);
    // A day before `fromDay` ends before the window opens; one after `toDay` starts after it.
    const qint64 fromDay = dayOf(from, calendar) - 1;
    // The day is added as a margin: it keeps the walk from stopping before the exact test against
    // `to` has been made.
    const qint64 toDay = dayOf(to, calendar) + 1;
    for (const OccurrenceRule& rule : rules) {
        const bool counts = rule.end.kind == End::Kind::afterCount;
        qint64 taken = 1;  // the series' own first occurrence
        bool ended = false;
        // A rule with a COUNT has to walk from its first period, because the occurrences before
        // the window use up the count.
        for (qint64 period = counts ? 0 : firstPeriodReaching(rule, startDay, fromDay); !ended; ++period) {
            const Period candidates = periodDays(rule, period, startDay);
            if (candidates.firstDay > toDay) break;
            for (const qint64 day : candidates.days) {
                // The first period may begin before the series does, and the start itself has been
                // taken above.
                if (day <= startDay) continue;
                // With COUNT=3 the start is number 1 and two further days are taken; the next
                // candidate finds `taken` at 3 and ends the rule.
                if (counts && taken >= rule.end.count) {
                    ended = true;
                    break;
                }
                if (day < fromDay) {
                    // Counted but not turned into an instant, which spares a calendar call for
                    // each day before the window.
                    ++taken;
                    continue;
                }
                const auto start = onDay(day);
                // Days come in ascending order, so the first one beyond UNTIL, the window or the
                // year range ends the whole rule. UNTIL itself is still included.
                if (!start || (rule.end.kind == End::Kind::onDate && rule.end.date < *start) ||
                    !(*start < to)) {
                    ended = true;
                    break;
                }
                ++taken;
                take(*start);
            }
        }
    }
    // Extra dates are added outside the rule loop: they use up no COUNT and are not bound by
    // UNTIL. Bare dates take the series' clock time through onDay().
    for (const Date instant : extra.instants) take(instant);
    for (const qint64 day : extra.days)
        if (const auto start = onDay(day)) take(*start);

    // std::unique compares neighbours alone, so the sort has to come first. Duplicates arise when
    // an extra date or a second rule meets an occurrence already taken.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end(), sameInstant), starts.end());
    // Exceptions are applied last, so they remove an occurrence whether it came from the start, a
    // rule or an extra date.
    std::erase_if(starts, [&](Date start) {
        if (std::any_of(excluded.instants.cbegin(), excluded.instants.cend(),
                        [&](Date value) { return sameInstant(value, start); }))
            return true;
        // A bare date in EXDATE removes whatever starts on that day in the calendar's zone, at any
        // time of day.
        const qint64 day = dayOf(start, calendar);
        return std::find(excluded.days.cbegin(), excluded.days.cend(), day) != excluded.days.cend();
    });
    return starts;
}

}  // namespace orvu
