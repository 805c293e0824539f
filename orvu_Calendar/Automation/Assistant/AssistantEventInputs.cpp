/*
 * Checks assistant input and converts it into the texts and guest records an event stores. The
 * functions keep no state, and a rejected input leaves as an AssistantEventError, not as a partial
 * result. The rule conversion first refuses what it can't express, then builds FREQ, INTERVAL and
 * BYDAY in that order and lets RRuleHelpers add the end. The guest conversion settles on one
 * address among a person's handles and checks it before building the record.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantEventInputs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <set>

#include "OrvuCore/EventHelpers/RRuleHelpers.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Text/UnicodeCategories.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"

namespace orvu {

namespace {

// Being noreturn, it lets the checks below end without a return or break, as in the minutely and
// hourly branch, so `frequency` is set whenever the switch is left.
[[noreturn]] void refuseRule() {
    throw AssistantEventError(AssistantEventError::Case::unsupportedRecurrence);
}

// Both ends are included: 1 and 1000 pass, while 0, negative numbers and 1001 don't.
bool inRecurrenceRange(qint64 number) {
    return number >= 1 && number <= AssistantEventInputs::kMaxRecurrenceNumber;
}

// One address, as Google takes a guest: an at sign, and nothing that would
// make the text a list, a display-name form or a header injection.
bool isUsableAddress(const QString& address) {
    if (!address.contains(u'@')) return false;
    for (const QChar c : address) {
        if (text::isLayoutControl(c.unicode()) || c == u',' || c == u'<' || c == u'>') return false;
    }
    return true;
}

}  // namespace

QString AssistantEventInputs::validatedEventTitle(const QString& title) {
    const QString trimmed = text::trimmed(title);
    if (trimmed.isEmpty()) throw AssistantEventError(AssistantEventError::Case::emptyTitle);
    return trimmed;
}

QString AssistantEventInputs::recurrenceRuleLine(const AssistantRecurrenceRule& rule, Date startDate,
                                                 bool isAllDay, const GregorianCalendar& calendar) {
    using Frequency = AssistantRecurrenceRule::Frequency;
    // These lists are refused, not ignored: dropping one would store a series that repeats at
    // other times than the caller asked for.
    if (!rule.months.isEmpty() || !rule.daysOfTheYear.isEmpty() || !rule.daysOfTheMonth.isEmpty() ||
        !rule.weeks.isEmpty() || !rule.hours.isEmpty() || !rule.minutes.isEmpty() ||
        !rule.seconds.isEmpty() || !rule.setPositions.isEmpty())
        refuseRule();
    if (!inRecurrenceRange(rule.interval)) refuseRule();
    QString frequency;
    switch (rule.frequency) {
        case Frequency::daily:
            frequency = QStringLiteral("DAILY");
            break;
        case Frequency::weekly:
            frequency = QStringLiteral("WEEKLY");
            break;
        case Frequency::monthly:
            frequency = QStringLiteral("MONTHLY");
            break;
        case Frequency::yearly:
            frequency = QStringLiteral("YEARLY");
            break;
        case Frequency::minutely:
        case Frequency::hourly:
            refuseRule();
    }
    QStringList parts{QStringLiteral("FREQ=") + frequency};
    // A missing INTERVAL already means 1 in an RRULE, so only larger values are written: a weekly
    // rule with interval 2 starts "FREQ=WEEKLY;INTERVAL=2".
    if (rule.interval > 1) parts << QStringLiteral("INTERVAL=%1").arg(rule.interval);
    if (!rule.weekdays.isEmpty()) {
        if (rule.frequency != Frequency::weekly) refuseRule();
        // The set removes repeats and fixes the order, so Wednesday, Monday, Wednesday becomes
        // "BYDAY=MO,WE".
        EventEditorWeekdaySet days;
        for (const auto& weekday : rule.weekdays) {
            if (weekday.ordinal) refuseRule();
            days.insert(weekday.day);
        }
        QStringList codes;
        for (const EventEditorWeekday day : days) codes << EventEditorWeekdays::rawValue(day);
        parts << QStringLiteral("BYDAY=") + codes.join(u',');
    } else if (rule.frequency == Frequency::weekly) {
        // The weekday depends on the zone of `calendar`: an instant late on Sunday in UTC can
        // already be Monday there.
        parts << QStringLiteral("BYDAY=") +
                     EventEditorWeekdays::rawValue(EventEditorWeekdays::from(startDate, calendar));
    }
    const QString line = QStringLiteral("RRULE:") + parts.join(u';');
    switch (rule.end.kind) {
        case AssistantRecurrenceRule::End::Kind::never:
            return line;
        case AssistantRecurrenceRule::End::Kind::afterOccurrences:
            if (!inRecurrenceRange(rule.end.occurrences)) refuseRule();
            return RRuleHelpers::setCount(line, rule.end.occurrences);
        case AssistantRecurrenceRule::End::Kind::afterDate: {
            if (isAllDay) return RRuleHelpers::setUntil(line, rule.end.date, true, calendar);
            // UNTIL is an instant for a timed series, so the end's day is stretched to its last
            // second. With an end given as midnight, an occurrence at 15:00 that day would
            // otherwise be cut off. If that time of day can't be formed, the given instant is used
            // as it is.
            const Date lastSecond =
                calendar.dateBySettingHour(23, 59, 59, rule.end.date).value_or(rule.end.date);
            return RRuleHelpers::setUntil(line, lastSecond, false, calendar);
        }
    }
    return line;
}

EventAttendee AssistantEventInputs::eventAttendee(const AssistantPerson& person, bool isAttendanceOptional) {
    using Kind = AssistantPerson::Handle::Kind;
    std::optional<QString> email;
    QList<AssistantPerson::Handle> handles;
    if (person.handle) handles << *person.handle;
    handles << person.aliases;
    for (const auto& handle : handles) {
        if (handle.kind != Kind::emailAddress) continue;
        email = text::trimmed(handle.value);
        // Stops at the first e-mail handle whatever its value, so a bad main address is reported
        // and not silently replaced by an alias.
        break;
    }
    const std::optional<QString> name = person.formattedName();
    if (!email || !isUsableAddress(*email)) {
        const QString shown =
            name && !name->isEmpty() ? *name : QCoreApplication::translate("OrvuAutomation", "this guest");
        throw AssistantEventError::attendeeNeedsEmail(shown);
    }
    std::optional<QString> displayName;
    if (name && !name->isEmpty() && *name != *email) displayName = name;
    return EventAttendee(*email, std::nullopt, displayName, QStringLiteral("needsAction"), std::nullopt,
                         isAttendanceOptional ? std::optional<bool>(true) : std::nullopt, std::nullopt,
                         std::nullopt);
}

}  // namespace orvu
