#pragma once

#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The stretch of one day a timeline column shows: from the wall-clock hour
// `startHour`:00 to `startHour` + `visibleHours` o'clock (at most the next
// midnight), both found through the calendar, so a day with a clock change
// keeps its hours where the clock puts them. Vertical positions are
// proportional to real time between the two instants, and every hour the
// day has gets a mark at the instant it begins. A plain value: any thread.
struct WidgetHourWindow {
    // One hour line: the hour of the day it names (24 for the next
    // midnight) and the instant that hour begins.
    struct Mark {
        int hour = 0;
        Date instant;

        bool operator==(const Mark&) const = default;
    };

    Date start;
    Date end;
    int startHour = 0;
    int visibleHours = 0;
    // In time order. An hour the day skips (a clock moved forward) has no
    // mark; the next mark is where the clock resumes.
    std::vector<Mark> marks;

    // The window on the day holding `day`. nullopt when there is nothing to
    // show: `visibleHours` below 1, `startHour` outside 0...23, or a calendar
    // that cannot form the ends.
    static std::optional<WidgetHourWindow> make(Date day, int startHour, int visibleHours,
                                                const GregorianCalendar& calendar);

    double seconds() const { return end.secondsSinceReferenceDate() - start.secondsSinceReferenceDate(); }
    // How far down a grid `height` points tall `instant` lies, from the
    // window's start; not clamped (before the start is negative).
    double offset(Date instant, double height) const;
    // Start and end included.
    bool contains(Date instant) const { return start <= instant && instant <= end; }
};

}  // namespace orvu
