#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/CalendarRenderEvent.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPlanner.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaPomodoroSource.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"

namespace orvu {

class Calendar;
struct CalendarRenderData;

// Today's and tomorrow's agenda computed from one result of the agenda's
// event query: the row context, each day's chips and (trimmed) timed
// events, today's slots and the planner's plan of them, and today's events
// by id. A plain value built afresh at every refresh; it reads no store, no
// clock and no preference, and decides everything against the `now` it is
// given. Any thread.
//
//   const AgendaDayModel model = AgendaDayModel::make(inputs, calendar);
//   if (const CalendarRenderEvent* event = model.primaryEvent()) card.show(*event);
struct AgendaDayModel {
    static constexpr int kTodayLimit = 12;
    static constexpr int kTomorrowLimit = 3;

    struct Day {
        Date date;
        std::vector<CalendarRenderEvent> allDay;     // never trimmed
        std::vector<CalendarRenderEvent> locations;  // never trimmed
        std::vector<CalendarRenderEvent> timed;      // trimmed to the day's limit
        int hiddenCount = 0;

        // The day of `date` in `data` (day keys are starts of days in `calendar`).
        static Day make(Date date, int limit, const CalendarRenderData& data,
                        const GregorianCalendar& calendar, Date now);

        struct Trimmed {
            std::vector<CalendarRenderEvent> kept;
            int hiddenCount = 0;
        };
        // At most `limit` events, in list order: every event still running
        // or to come (end after `now`) first, the places left filled by the
        // last-listed ended ones.
        static Trimmed trimTimed(const std::vector<CalendarRenderEvent>& events, Date now, int limit);

        // The chips of the day: working locations, then all-day events.
        std::vector<CalendarRenderEvent> chips() const;
    };

    struct Inputs {
        std::shared_ptr<const CalendarRenderData> data;
        std::vector<std::shared_ptr<Calendar>> calendars;  // in the store snapshot's order
        Date today;                                        // start of the day shown as today
        Date now;
        TimeDisplayMode timeMode = TimeDisplayMode::system;
        QStringList accountEmails;
        AgendaPomodoroClock pomodoro;
        QHash<QString, bool> focusLinks;
    };

    AgendaContext context;
    Day today;
    Day tomorrow;
    AgendaPlan plan;
    std::vector<AgendaSlot> slots;  // one per event of today.timed, same order
    QHash<QString, CalendarRenderEvent> byID;

    static AgendaDayModel make(const Inputs& inputs, const GregorianCalendar& calendar);

    // Neither day has a chip or a timed event.
    bool isEmpty() const;
    // The event of the plan's primary slot, when today's events hold it.
    const CalendarRenderEvent* primaryEvent() const;
    // The first slot, in `slots` order, starting after now, not declined and
    // not the primary slot.
    std::optional<AgendaSlot> nextSlot() const;

    // The running focus phase of the pomodoro timer: none during a break or
    // without a deadline.
    static std::optional<FocusTimeRange> focusSession(const AgendaPomodoroClock& clock);
    // The user's own reply to the event is "declined".
    static bool isDeclined(const CalendarRenderEvent& event, const QStringList& accountEmails);
};

}  // namespace orvu
