/*
 * Keeps the repeat choices and the rule text in step. A mode change builds the text anew through
 * regenerateRule, a day toggle builds it from the day set, and both finish in reapplyEnd, which
 * also serves the setters that change only the end. load runs the other way and reads the choices
 * out of a given text. Each mutator copies the readable state before its first write and compares
 * it at the end, so listeners hear once, after the fields agree.
 */
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"

#include "OrvuCore/EventHelpers/RRuleHelpers.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuUI/Editor/EventEditorRecurrenceRules.h"

namespace orvu {

EventEditorRecurrenceDraft::EventEditorRecurrenceDraft(const Clock& clock, GregorianCalendar calendar,
                                                       QObject* parent)
    : QObject(parent), m_calendar(std::move(calendar)) {
    const Date now = clock.now();
    m_startDate = now;
    // The calendar parameter has been moved from by now, so the member does the arithmetic.
    m_endDate = m_calendar.adding(CalendarComponent::Month, 3, now).value_or(now);
}

EventEditorRecurrenceDraft::Readable EventEditorRecurrenceDraft::readable() const {
    // The order must follow the member order of Readable. Start date, all-day flag and calendar
    // are absent, so a change to one of them emits nothing unless a readable value changes with
    // it.
    return {m_rule,    m_mode,     m_customDays, m_endType,
            m_endDate, m_endCount, m_isAdvanced, m_wasExplicitlyEdited};
}

void EventEditorRecurrenceDraft::notifyIfChanged(const Readable& before) {
    if (!(readable() == before)) Q_EMIT changed();
}

void EventEditorRecurrenceDraft::regenerateRule() {
    // Seeding custom days with the start's weekday is part of the mode
    // change, not an edit of its own.
    m_rule = EventEditorRecurrenceRules::rule(m_mode, m_startDate, m_customDays, m_calendar);
    // The new text carries no end, so without this step a mode change would lose the chosen one.
    reapplyEnd();
}

void EventEditorRecurrenceDraft::reapplyEnd() {
    m_rule = EventEditorRecurrenceRules::applyingEnd(m_rule, m_endType, m_endDate, m_endCount, m_isAllDay,
                                                     m_calendar);
}

void EventEditorRecurrenceDraft::setMode(EventEditorRecurrenceMode mode) {
    if (mode == m_mode) return;
    const Readable before = readable();
    m_mode = mode;
    m_wasExplicitlyEdited = true;
    // Cleared because the text about to be built is a simple one; toggleCustomDay would otherwise
    // keep refusing.
    m_isAdvanced = false;
    regenerateRule();
    notifyIfChanged(before);
}

void EventEditorRecurrenceDraft::setEndType(EventEditorRecurrenceEndType endType) {
    if (endType == m_endType) return;
    const Readable before = readable();
    m_endType = endType;
    // With no rule the choice is only remembered: it does not count as an edit, and setMode
    // applies it once a rule exists.
    if (!m_rule.isEmpty()) {
        m_wasExplicitlyEdited = true;
        reapplyEnd();
    }
    notifyIfChanged(before);
}

void EventEditorRecurrenceDraft::setEndDate(Date endDate) {
    if (endDate == m_endDate) return;
    const Readable before = readable();
    m_endDate = endDate;
    // Under another end kind the date is just stored, for setEndType to use later.
    if (m_endType == EventEditorRecurrenceEndType::onDate && !m_rule.isEmpty()) {
        m_wasExplicitlyEdited = true;
        reapplyEnd();
    }
    notifyIfChanged(before);
}

void EventEditorRecurrenceDraft::setEndCount(qint64 endCount) {
    if (endCount == m_endCount) return;
    const Readable before = readable();
    m_endCount = endCount;
    if (m_endType == EventEditorRecurrenceEndType::afterCount && !m_rule.isEmpty()) {
        m_wasExplicitlyEdited = true;
        reapplyEnd();
    }
    notifyIfChanged(before);
}

void EventEditorRecurrenceDraft::load(const QString& rule, Date startDate, bool isAllDay,
                                      const GregorianCalendar& calendar) {
    const Readable before = readable();
    m_calendar = calendar;
    m_startDate = startDate;
    m_isAllDay = isAllDay;
    m_rule = rule;
    m_mode = EventEditorRecurrenceRules::mode(rule, startDate, calendar);
    m_customDays = EventEditorRecurrenceRules::days(rule);
    m_isAdvanced = EventEditorRecurrenceRules::isAdvanced(rule);

    const RRuleHelpers::End end = RRuleHelpers::parseEnd(rule, calendar);
    switch (end.kind) {
        case RRuleHelpers::End::Kind::onDate:
            m_endType = EventEditorRecurrenceEndType::onDate;
            m_endDate = end.date;
            break;
        case RRuleHelpers::End::Kind::afterCount:
            m_endType = EventEditorRecurrenceEndType::afterCount;
            m_endCount = end.count;
            break;
        case RRuleHelpers::End::Kind::never:
            m_endType = EventEditorRecurrenceEndType::never;
            break;
    }
    m_wasExplicitlyEdited = false;
    notifyIfChanged(before);
}

void EventEditorRecurrenceDraft::toggleCustomDay(EventEditorWeekday day) {
    if (m_mode != EventEditorRecurrenceMode::custom || m_isAdvanced) return;
    const Readable before = readable();
    if (!m_customDays.erase(day)) m_customDays.insert(day);
    m_wasExplicitlyEdited = true;
    // regenerateRule would put the start's weekday back into an empty set, so the last day could
    // never be removed. Here {monday} minus Monday gives an empty rule while the mode stays
    // custom.
    m_rule = EventEditorRecurrenceRules::customWeeklyRule(m_customDays);
    reapplyEnd();
    notifyIfChanged(before);
}

void EventEditorRecurrenceDraft::updateStartDate(Date startDate) {
    if (startDate == m_startDate) return;
    const Readable before = readable();
    m_startDate = startDate;
    // The weekly text names the start's weekday, so a move from Monday to Tuesday turns BYDAY=MO
    // into BYDAY=TU. Custom days are the user's own picks and stay.
    if (m_wasExplicitlyEdited && m_mode == EventEditorRecurrenceMode::weekly && !m_isAdvanced &&
        !m_rule.isEmpty())
        regenerateRule();
    notifyIfChanged(before);
}

void EventEditorRecurrenceDraft::updateAllDay(bool isAllDay) {
    if (isAllDay == m_isAllDay) return;
    const Readable before = readable();
    m_isAllDay = isAllDay;
    if (m_wasExplicitlyEdited && m_endType == EventEditorRecurrenceEndType::onDate && !m_rule.isEmpty())
        reapplyEnd();
    notifyIfChanged(before);
}

void EventEditorRecurrenceDraft::updateCalendar(const GregorianCalendar& calendar) {
    const Readable before = readable();
    m_calendar = calendar;
    // An unedited rule is left as loaded; the new calendar is still kept for later rewrites.
    if (m_wasExplicitlyEdited && m_endType == EventEditorRecurrenceEndType::onDate && !m_rule.isEmpty())
        reapplyEnd();
    notifyIfChanged(before);
}

}  // namespace orvu
