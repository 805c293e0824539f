/*
 * Builds the week page's column dates by stepping calendar days from an anchor, which is the
 * date's own day for three columns and the start of its week otherwise. Paging moves by matching
 * spans, and today's column is found by comparing days, not instants.
 */
#include "orvu_Calendar/MainWindow/WeekDayList.h"

#include "OrvuCore/Preferences/CalendarDates.h"

namespace orvu {

namespace {

constexpr int kMonday = 2;
constexpr int kFriday = 6;

}  // namespace

std::vector<Date> WeekDayList::days(Date date, int dayCount, int firstWeekday,
                                    const GregorianCalendar& calendar) {
    std::vector<Date> days;
    if (dayCount == 3) {
        const Date start = calendar.startOfDay(date);
        for (int offset = 0; offset < 3; ++offset)
            if (auto day = calendar.adding(CalendarComponent::Day, offset, start)) days.push_back(*day);
        return days;
    }
    const Date start = CalendarDates::startOfWeek(calendar, date, firstWeekday);
    for (int offset = 0; offset < 7; ++offset) {
        const auto day = calendar.adding(CalendarComponent::Day, offset, start);
        if (!day) continue;
        // Filtered by weekday, not by offset: a week starting on Sunday keeps offsets 1 to 5, one
        // starting on Saturday keeps 2 to 6.
        if (dayCount == 5) {
            const int weekday = calendar.component(CalendarComponent::Weekday, *day);
            if (weekday < kMonday || weekday > kFriday) continue;
        }
        days.push_back(*day);
    }
    return days;
}

int WeekDayList::pageSpanDays(int dayCount) {
    return dayCount == 3 ? 3 : 7;
}

Date WeekDayList::pagedDate(Date date, int pages, int dayCount, const GregorianCalendar& calendar) {
    // Negative pages go back: -2 pages of the five-day view are -2 * 7 = -14 days, which keeps the
    // weekday.
    return calendar.adding(CalendarComponent::Day, pages * pageSpanDays(dayCount), date).value_or(date);
}

std::optional<int> WeekDayList::todayIndex(const std::vector<Date>& days, Date now,
                                           const GregorianCalendar& calendar) {
    for (std::size_t i = 0; i < days.size(); ++i)
        if (calendar.isDateInSameDay(days[i], now)) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace orvu
