#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The number rules of the week page, as plain functions over the page's
// settings and measurements: which days are shown, how far a page turn goes,
// which shown day an event is on and which range the task chips cover. The
// rules the week page shares with the day page (hour height, pinch, visible
// band, scroll anchor, paste target, time column) are DayWeekPageHost's;
// the functions here that name them take the week page's settings and
// forward to it. Pure; callable from any thread.
class WeekPageModel {
public:
    // The page's stored settings, with the values used when none is stored.
    struct Settings {
        int weekViewDays = 7;
        int weekStartDay = 0;  // 0: the calendar's own first weekday
        bool keepsTimelinePosition = true;
        bool showsWorkingLocationRow = true;
        double calendarHourHeight = 60;
        int visibleHours = 0;

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    // The hour height and visible-hours setting a pinch leaves behind.
    struct Zoom {
        double calendarHourHeight = 0;
        int visibleHours = 0;

        friend bool operator==(const Zoom&, const Zoom&) = default;
    };

    // The first weekday (1 Sunday ... 7 Saturday): the calendar's own for 0,
    // else the setting clamped to 1...7.
    static int firstWeekday(int weekStartDay, const GregorianCalendar& calendar);

    // The shown days of the week page about `selectedDate`, each a start of day.
    static std::vector<Date> weekDays(Date selectedDate, const Settings& settings,
                                      const GregorianCalendar& calendar);

    // The date one swipe of `pages` pages moves to: by the span the columns
    // cover (seven days for the full and the five-day week, three for three
    // days), so that every turn shows new days. `selectedDate` itself when
    // the calendar cannot form the result.
    static Date pagedDate(Date selectedDate, int pages, const Settings& settings,
                          const GregorianCalendar& calendar);

    // The width left of the first day column: one zone column per extra zone
    // plus the local gutter.
    static double timeColumnWidth(int extraZoneCount, double localGutterWidth);

    // The hour height laid out: with a fixed number of visible hours and a
    // positive, finite space below the pinned band, the hours share that
    // space (whole points, at least 20); otherwise the stored hour height.
    static double effectiveHourHeight(const Settings& settings, double viewportHeight, double pinnedHeight);

    // The zoom a pinch of `magnification` leaves from the effective hour
    // height `hourHeight`: (1 + m) x h, clamped to [min(h, 44), max(h, 120)],
    // with fixed visible hours switched off. None for a zero or non-finite
    // magnification.
    static std::optional<Zoom> magnified(double magnification, double hourHeight, int visibleHours);

    // Whether a newly visible band of the timeline replaces the stored one:
    // when one of its ends moved by at least a quarter of the hour height
    // (and at least one point).
    static bool replacesVisibleBand(std::pair<double, double> stored, std::pair<double, double> next,
                                    double hourHeight);

    // The first shown day that the event [start, end) meets, as its start;
    // none when it meets none of `days`.
    static std::optional<Date> shownDayOf(Date start, Date end, const std::vector<Date>& days,
                                          const GregorianCalendar& calendar);

    // The vertical scroll value that puts the row of `hour` at 30 % of the
    // viewport, within [0, maximum].
    static int scrollValueForHour(int hour, double hourHeight, double viewportHeight, int maximum);

    // The instant a paste lands on: the selected slot's day plus its hour
    // when both are given and can be formed; otherwise the next whole hour
    // when `selectedDate` is today, nine hours after its start on another day,
    // and `selectedDate` itself when neither can be formed.
    static Date pasteDate(std::optional<Date> slotDay, std::optional<int> slotHour, Date selectedDate,
                          Date now, const GregorianCalendar& calendar);

    // The range the task chips of `days` are loaded for: the start of the
    // first day to the start of the day after the last. None without days.
    static std::optional<std::pair<Date, Date>> taskChipRange(const std::vector<Date>& days,
                                                              const GregorianCalendar& calendar);
};

}  // namespace orvu
