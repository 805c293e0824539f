#include "orvu_Calendar/Sidebars/Invitations/InvitationDateText.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TimeFormat.h"

namespace orvu {

InvitationDateText::InvitationDateText(GregorianCalendar calendar, TimeDisplayMode timeMode)
    : m_calendar(std::move(calendar)),
      m_timeMode(timeMode),
      m_day(DateFormat::fromTemplate(QStringLiteral("EEEdMMM"), m_calendar.locale(), m_calendar.timeZone())),
      m_monthDay(
          DateFormat::fromTemplate(QStringLiteral("MMMd"), m_calendar.locale(), m_calendar.timeZone())) {}

QString InvitationDateText::day(const Event& event) const {
    return m_day.format(event.startDate());
}

QString InvitationDateText::time(const Event& event) const {
    if (event.isAllDay()) return {};
    return TimeFormat::clockTime(event.startDate(), m_calendar.timeZone(), m_timeMode);
}

QString InvitationDateText::span(const std::vector<std::shared_ptr<Event>>& byStart) const {
    if (byStart.empty()) return {};
    const Date first = byStart.front()->startDate();
    const Date last = byStart.back()->startDate();
    if (m_calendar.isDateInSameDay(first, last)) return m_monthDay.format(first);
    return m_monthDay.format(first) + QStringLiteral(" \u2013 ") + m_monthDay.format(last);
}

}  // namespace orvu
