#pragma once

#include <QtCore/QFlags>
#include <optional>

namespace orvu {

// The fields of a calendar date, numbered as the platform's Gregorian calendar
// numbers them: months 1 to 12, weekdays 1 (Sunday) to 7 (Saturday), era 1 for
// AD and 0 for BC.
enum class CalendarComponent : unsigned {
    Era = 1u << 0,
    Year = 1u << 1,
    Month = 1u << 2,
    Day = 1u << 3,
    Hour = 1u << 4,
    Minute = 1u << 5,
    Second = 1u << 6,
    Nanosecond = 1u << 7,
    Weekday = 1u << 8,
    WeekdayOrdinal = 1u << 9,  // the n-th such weekday of the month
    WeekOfMonth = 1u << 10,
    WeekOfYear = 1u << 11,
    YearForWeekOfYear = 1u << 12,
    DayOfYear = 1u << 13,
};
Q_DECLARE_FLAGS(CalendarComponents, CalendarComponent)
Q_DECLARE_OPERATORS_FOR_FLAGS(CalendarComponents)

// A set of calendar fields, each present or absent. A plain value; which
// fields are present depends on what the caller asked for or filled in.
struct DateComponents {
    std::optional<int> era;
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    std::optional<int> hour;
    std::optional<int> minute;
    std::optional<int> second;
    std::optional<int> nanosecond;
    std::optional<int> weekday;
    std::optional<int> weekdayOrdinal;
    std::optional<int> weekOfMonth;
    std::optional<int> weekOfYear;
    std::optional<int> yearForWeekOfYear;
    std::optional<int> dayOfYear;

    std::optional<int> value(CalendarComponent component) const { return slot(*this, component); }
    void setValue(CalendarComponent component, std::optional<int> value) { slot(*this, component) = value; }

    bool operator==(const DateComponents&) const = default;

private:
    template <typename Self>
    static auto slot(Self& self, CalendarComponent component) -> decltype((self.era)) {
        switch (component) {
            case CalendarComponent::Era:
                return self.era;
            case CalendarComponent::Year:
                return self.year;
            case CalendarComponent::Month:
                return self.month;
            case CalendarComponent::Day:
                return self.day;
            case CalendarComponent::Hour:
                return self.hour;
            case CalendarComponent::Minute:
                return self.minute;
            case CalendarComponent::Second:
                return self.second;
            case CalendarComponent::Nanosecond:
                return self.nanosecond;
            case CalendarComponent::Weekday:
                return self.weekday;
            case CalendarComponent::WeekdayOrdinal:
                return self.weekdayOrdinal;
            case CalendarComponent::WeekOfMonth:
                return self.weekOfMonth;
            case CalendarComponent::WeekOfYear:
                return self.weekOfYear;
            case CalendarComponent::YearForWeekOfYear:
                return self.yearForWeekOfYear;
            case CalendarComponent::DayOfYear:
                return self.dayOfYear;
        }
        return self.era;  // unreachable for a single named component
    }
};

}  // namespace orvu
