#pragma once

#include "OrvuCore/EventHelpers/ColorScheme.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class Event;
class GregorianCalendar;

// The dimming of events that are over: an event is dimmed only in the column
// of the current day, once its end is at or before now. Pure and safe from
// any thread.
class EventTemporalAppearance {
public:
    EventTemporalAppearance() = delete;

    static constexpr double weekAndDayPastOpacity = 0.55;
    static constexpr double kMonthPastOpacity = 0.55;
    // Preference key of the Boolean choice to dim past events; views treat a
    // missing value as on.
    static constexpr const char* dimsPastEventsKey = "dimPastEvents";

    // How far a timed grid of several days fades the columns of the days
    // before today: 0.55 in the light scheme; less in the dark one, where the
    // text of a tile faded as far would fall below 3:1 against its fill.
    static constexpr double kLightPastDayOpacity = 0.55;
    static constexpr double kDarkPastDayOpacity = 0.85;
    static double pastDayOpacity(ColorScheme scheme);

    // kMonthPastOpacity when dimming is on, else 1.
    static double monthPastOpacity(bool dimsPastEvents);
    // The displayed day is the day of `now` in `calendar`.
    static bool isLive(Date displayedDay, Date now, const GregorianCalendar& calendar);
    // `pastOpacity` for an event ended at or before `now` shown in the column
    // of the current day; 1 otherwise.
    static double opacity(Date endDate, Date displayedDay, Date now, const GregorianCalendar& calendar,
                          double pastOpacity);
    static double opacity(const Event& event, Date displayedDay, Date now, const GregorianCalendar& calendar,
                          double pastOpacity);
};

}  // namespace orvu
