/*
 * Turns a repeat choice into RRULE text and reads such text back into a choice. Writing takes two
 * steps: rule gives the pattern without an end, then applyingEnd sets the end through
 * RRuleHelpers. For reading, components splits the text into keys and values, isAdvanced tests
 * them against what the control can show, and mode consults isAdvanced before it compares FREQ and
 * BYDAY with the start. days takes its weekdays straight from the text.
 */
#include "OrvuUI/Editor/EventEditorRecurrenceRules.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <algorithm>

#include "OrvuCore/EventHelpers/RRuleHelpers.h"

namespace orvu {
namespace {

// Shared by the weekly and custom modes, so a custom set that holds just the start's weekday gives
// the same text as weekly, and mode reads it back as weekly.
const QString kWeeklyPrefix = QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=");

// Splits a piece once at its first "=" whose left side is not empty; empty
// sides are dropped, so only a piece with a key and a value gives two parts.
QStringList splitKeyValue(const QString& piece) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (piece.at(i) != u'=') continue;
        if (i == start) {
            // Steps over a leading "=", so "=FREQ=DAILY" still gives "FREQ" and "DAILY".
            start = i + 1;
            continue;
        }
        QStringList parts{piece.mid(start, i - start)};
        const QString rest = piece.mid(i + 1);
        if (!rest.isEmpty()) parts.append(rest);
        return parts;
    }
    // No usable "=" was found: "FREQ" gives one part and "==" gives none, and components ignores
    // both.
    const QString whole = piece.mid(start);
    return whole.isEmpty() ? QStringList{} : QStringList{whole};
}

bool isDayCode(const QString& item) {
    return EventEditorWeekdays::fromRawValue(item).has_value();
}

}  // namespace

QString EventEditorRecurrenceRules::weekdayCode(Date date, const GregorianCalendar& calendar) {
    return EventEditorWeekdays::rawValue(EventEditorWeekdays::from(date, calendar));
}

QString EventEditorRecurrenceRules::rule(EventEditorRecurrenceMode mode, Date startDate,
                                         EventEditorWeekdaySet& customDays,
                                         const GregorianCalendar& calendar) {
    switch (mode) {
        case EventEditorRecurrenceMode::never:
            return {};
        case EventEditorRecurrenceMode::daily:
            return QStringLiteral("RRULE:FREQ=DAILY");
        case EventEditorRecurrenceMode::weekly:
            return kWeeklyPrefix + weekdayCode(startDate, calendar);
        case EventEditorRecurrenceMode::monthly:
            return QStringLiteral("RRULE:FREQ=MONTHLY");
        case EventEditorRecurrenceMode::yearly:
            return QStringLiteral("RRULE:FREQ=YEARLY");
        case EventEditorRecurrenceMode::custom:
            // Written into the caller's set so that the selected days match the rule returned
            // here.
            if (customDays.empty()) customDays = {EventEditorWeekdays::from(startDate, calendar)};
            return customWeeklyRule(customDays);
    }
    return {};
}

QString EventEditorRecurrenceRules::customWeeklyRule(const EventEditorWeekdaySet& days) {
    if (days.empty()) return {};
    QStringList codes;
    // The set iterates in enum order, so the order of selection does not matter: Friday then
    // Monday gives BYDAY=MO,FR.
    for (EventEditorWeekday day : days) codes.append(EventEditorWeekdays::rawValue(day));
    return kWeeklyPrefix + codes.join(u',');
}

QString EventEditorRecurrenceRules::applyingEnd(const QString& rule, EventEditorRecurrenceEndType endType,
                                                Date endDate, qint64 endCount, bool isAllDay,
                                                const GregorianCalendar& calendar) {
    // An end alone is not a rule, so empty text returns before a helper could add COUNT or UNTIL
    // to it.
    if (rule.isEmpty()) return rule;
    switch (endType) {
        case EventEditorRecurrenceEndType::never:
            return RRuleHelpers::removeEnd(rule);
        case EventEditorRecurrenceEndType::afterCount:
            // A count of 0 is written as 1; the caller's own number is not changed.
            return RRuleHelpers::setCount(rule, std::max<qint64>(endCount, 1));
        case EventEditorRecurrenceEndType::onDate:
            if (isAllDay) return RRuleHelpers::setUntil(rule, endDate, true, calendar);
            // UNTIL is inclusive, so the last second of the day keeps an 18:00 event on the end
            // date in the series, where midnight at its start would cut it off.
            return RRuleHelpers::setUntil(
                rule, calendar.dateBySettingHour(23, 59, 59, endDate).value_or(endDate), false, calendar);
    }
    return rule;
}

QHash<QString, QString> EventEditorRecurrenceRules::components(const QString& rule) {
    QString body = rule;
    const qsizetype colon = rule.indexOf(u':');
    // "rrule:FREQ=DAILY" and "FREQ=DAILY" read alike. Another prefix stays in the first key:
    // "EXRULE:FREQ=DAILY" gives the key "EXRULE:FREQ", so FREQ is missing and isAdvanced returns
    // true.
    if (colon >= 0 && rule.left(colon).toUpper() == QStringLiteral("RRULE")) body = rule.mid(colon + 1);

    QHash<QString, QString> result;
    for (const QString& piece : body.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = splitKeyValue(piece);
        // Keys lose their case but values keep it, so "freq=weekly" is stored as FREQ with
        // "weekly", which isAdvanced does not accept as a simple frequency.
        if (parts.size() == 2) result.insert(parts.at(0).toUpper(), parts.at(1));
    }
    return result;
}

bool EventEditorRecurrenceRules::isAdvanced(const QString& rule) {
    if (rule.isEmpty()) return false;
    const QHash<QString, QString> parts = components(rule);
    const auto freq = parts.constFind(QStringLiteral("FREQ"));
    if (freq == parts.constEnd()) return true;
    const auto interval = parts.constFind(QStringLiteral("INTERVAL"));
    // Compared as text: an interval of 1 is the default and adds nothing to show, while other
    // spellings, even "01", count as advanced.
    if (interval != parts.constEnd() && *interval != QStringLiteral("1")) return true;

    // This is a list of accepted keys, so an unknown one makes the rule advanced instead of being
    // ignored and lost when the rule is rebuilt.
    QSet<QString> allowed{QStringLiteral("COUNT"), QStringLiteral("UNTIL"), QStringLiteral("WKST"),
                          QStringLiteral("INTERVAL"), QStringLiteral("FREQ")};
    if (*freq == QStringLiteral("WEEKLY")) {
        // BYDAY is accepted for weekly rules only; FREQ=MONTHLY;BYDAY=MO falls through to the key
        // check below and is advanced.
        allowed.insert(QStringLiteral("BYDAY"));
        const auto byDay = parts.constFind(QStringLiteral("BYDAY"));
        if (byDay != parts.constEnd()) {
            for (const QString& item : byDay->split(u',', Qt::SkipEmptyParts)) {
                // An item such as "1MO" carries a position that the weekday buttons cannot hold.
                if (!isDayCode(item)) return true;
            }
        }
    } else if (*freq != QStringLiteral("DAILY") && *freq != QStringLiteral("MONTHLY") &&
               *freq != QStringLiteral("YEARLY")) {
        return true;
    }
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        if (!allowed.contains(it.key())) return true;
    }
    return false;
}

EventEditorWeekdaySet EventEditorRecurrenceRules::days(const QString& rule) {
    const qsizetype at = rule.indexOf(QStringLiteral("BYDAY="), 0, Qt::CaseInsensitive);
    if (at < 0) return {};
    // The 6 skips the length of "BYDAY=", and the first piece ends at the next semicolon, so later
    // parts are not read as days.
    const QStringList pieces = rule.mid(at + 6).split(u';', Qt::SkipEmptyParts);
    if (pieces.isEmpty()) return {};
    EventEditorWeekdaySet result;
    for (const QString& item : pieces.first().split(u',', Qt::SkipEmptyParts)) {
        if (const auto day = EventEditorWeekdays::fromRawValue(item)) result.insert(*day);
    }
    return result;
}

EventEditorRecurrenceMode EventEditorRecurrenceRules::mode(const QString& rule, Date startDate,
                                                           const GregorianCalendar& calendar) {
    using Mode = EventEditorRecurrenceMode;
    if (rule.isEmpty()) return Mode::never;
    // Must come first: the checks below do not look at keys such as BYSETPOS and would show
    // FREQ=DAILY;BYSETPOS=1 as plain daily.
    if (isAdvanced(rule)) return Mode::custom;
    const QHash<QString, QString> parts = components(rule);
    const auto freq = parts.constFind(QStringLiteral("FREQ"));
    if (freq == parts.constEnd()) return Mode::custom;
    const auto interval = RRuleHelpers::wholeNumber(parts.value(QStringLiteral("INTERVAL")));
    if (interval && *interval >= 2) return Mode::custom;

    const bool hasByDay = parts.contains(QStringLiteral("BYDAY"));
    if (*freq == QStringLiteral("DAILY")) return hasByDay ? Mode::custom : Mode::daily;
    if (*freq == QStringLiteral("WEEKLY")) {
        // Without BYDAY a weekly rule repeats on the start's own weekday, which is what the weekly
        // mode means.
        if (!hasByDay) return Mode::weekly;
        const EventEditorWeekdaySet named = days(rule);
        // The size test also guards the dereference of begin on an empty set. BYDAY=MO is weekly
        // for a Monday start but custom for a Tuesday start, and BYDAY=MO,WE is custom for both.
        if (named.size() == 1 && *named.begin() == EventEditorWeekdays::from(startDate, calendar))
            return Mode::weekly;
        return Mode::custom;
    }
    if (*freq == QStringLiteral("MONTHLY"))
        return parts.contains(QStringLiteral("BYMONTHDAY")) || hasByDay ? Mode::custom : Mode::monthly;
    if (*freq == QStringLiteral("YEARLY"))
        return parts.contains(QStringLiteral("BYMONTH")) || hasByDay ? Mode::custom : Mode::yearly;
    return Mode::custom;
}

}  // namespace orvu
