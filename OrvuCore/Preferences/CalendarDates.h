#pragma once

#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The first-day-of-week preference under "weekStartDay" (0 when unset).
// `sunday` and `monday` are their weekday numbers.
enum class WeekStartDay { system = 0, sunday = 1, monday = 2 };

// Calendar arithmetic shared by every view that lays out weeks and months.
// All results are in the given calendar's time zone; weekdays are numbered
// 1 (Sunday) to 7 (Saturday). Pure; callable from any thread.
class CalendarDates {
public:
    static constexpr const char* weekStartDayKey = "weekStartDay";

    static std::optional<WeekStartDay> weekStartDay(qint64 rawValue);
    // 0 gives the current calendar's first weekday; other values are clamped to 1...7.
    static int resolvedFirstWeekday(qint64 stored);
    // The same with `calendar`'s first weekday (its locale's) for 0.
    static int resolvedFirstWeekday(qint64 stored, const GregorianCalendar& calendar);

    // The first instant of the date's month; the date itself when it cannot be built.
    static Date startOfMonth(const GregorianCalendar& calendar, Date date);
    // The first instant of the following month (an exclusive end).
    static Date endOfMonth(const GregorianCalendar& calendar, Date date);
    // The start of every day of the date's month, in order.
    static std::vector<Date> daysInMonth(const GregorianCalendar& calendar, Date date);
    // The rows of a Sunday-first month layout without trailing rows.
    static int numberOfWeeksInMonth(const GregorianCalendar& calendar, Date date);
    static Date startOfWeek(const GregorianCalendar& calendar, Date date, int firstWeekday = 2);
    // The 42 days of a six-week month grid whose rows begin on `firstWeekday`.
    static std::vector<Date> monthGridDates(const GregorianCalendar& calendar, Date date,
                                            int firstWeekday = 2);
    // The calendar's weekday symbols rotated to begin with `firstWeekday`.
    static QStringList shortWeekdaySymbols(const GregorianCalendar& calendar, int firstWeekday);
    static QStringList veryShortWeekdaySymbols(const GregorianCalendar& calendar, int firstWeekday);
    static QStringList rotatedWeekdaySymbols(const QStringList& symbols, int firstWeekday);

    // In the user's current calendar; `now` comes from the injected clock.
    static bool isToday(Date date, Date now);
    static bool isSameMonth(Date a, Date b);
    static bool isSameDay(Date a, Date b);
};

}  // namespace orvu
