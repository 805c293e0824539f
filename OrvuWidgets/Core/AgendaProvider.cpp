/*
 * Turns the exported events file and the appearance file into agenda entries. A snapshot loads
 * events cut to its window; a timeline loads them uncut and lays out dates from now to the next
 * midnight, with one event list shared by its entries. Both load through loadAgendaEvents, so they
 * get the same calendar and all-day filters and the same order. The placeholder skips the files
 * and uses sample events. The environment must hold a clock before a request is made.
 */
#include "OrvuWidgets/Core/AgendaProvider.h"

#include <algorithm>

#include "OrvuCore/Preferences/CalendarDates.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuIntents/Loaders/WidgetAppearanceLoader.h"
#include "OrvuIntents/Loaders/WidgetEventsLoader.h"
#include "OrvuWidgets/Core/AgendaSampleEvents.h"
#include "OrvuWidgets/Core/EventsOnDay.h"

namespace orvu {
namespace {

// Elapsed time, not a clock hour: how long a timeline lasts when the
// calendar cannot name the next midnight.
constexpr double kReloadFallbackSeconds = 3'600;
constexpr int kEntryStepMinutes = 30;

// A half-open span: an event that starts at `end` or finishes at `start` lies outside it.
struct Window {
    Date start;
    Date end;
};

}  // namespace

AgendaProvider::AgendaProvider(Kind kind, Environment environment)
    : m_kind(kind), m_environment(std::move(environment)) {}

QString AgendaProvider::directory() const {
    return m_environment.directory.isEmpty() ? XdgPaths::appGroupDir() : m_environment.directory;
}

WidgetAppearanceSnapshot AgendaProvider::appearance() const {
    return WidgetAppearanceLoader::load(directory());
}

AgendaEntry AgendaProvider::placeholder() const {
    const Date now = m_environment.clock->now();
    return AgendaEntry{now, sampleAgendaEvents(now), AgendaConfiguration{},
                       WidgetAppearanceSnapshot::fallback(), WidgetDataState::available(now)};
}

AgendaEntry AgendaProvider::snapshot(const AgendaConfiguration& configuration) const {
    const Date now = m_environment.clock->now();
    LoadedWidgetEvents loaded = loadAgendaEvents(configuration, m_kind == Kind::monthAgenda, now, true);
    // Only the event list is moved out of `loaded`; its state is still read for the last field.
    return AgendaEntry{now, std::make_shared<const std::vector<WidgetEvent>>(std::move(loaded.events)),
                       configuration, appearance(), loaded.state};
}

AgendaTimeline AgendaProvider::timeline(const AgendaConfiguration& configuration) const {
    const LoadedWidgetEvents loaded =
        loadAgendaEvents(configuration, m_kind == Kind::monthAgenda, m_environment.clock->now(), false);
    const WidgetAppearanceSnapshot snapshotAppearance = appearance();
    // The clock is read again after both files, so the first entry is not dated before the reads.
    // The date given to the load above has no effect, as clipping is off.
    return makeAgendaTimeline(loaded, snapshotAppearance, configuration, m_environment.clock->now());
}

LoadedWidgetEvents AgendaProvider::loadAgendaEvents(const AgendaConfiguration& configuration, bool monthGrid,
                                                    Date date, bool clipped) const {
    LoadedWidgetEvents loaded;
    const WidgetLoadResult<std::vector<WidgetEvent>> result = WidgetEventsLoader::loadResult(directory());
    if (!result.isAvailable()) return loaded;
    // Set before the window is formed, so a window that fails still returns an available state,
    // unlike a missing file.
    loaded.state = WidgetDataState::available(*result.exportedAt());

    std::optional<Window> window;
    if (clipped) {
        const GregorianCalendar& calendar = m_environment.calendar;
        if (monthGrid) {
            // The grid's first day depends on the stored week start, so the month case needs the
            // appearance file here too.
            const int firstWeekday = CalendarDates::resolvedFirstWeekday(appearance().weekStartDay, calendar);
            const std::vector<Date> grid = CalendarDates::monthGridDates(calendar, date, firstWeekday);
            if (!grid.empty()) {
                if (const std::optional<Date> end = startOfDayAfter(calendar, grid.back(), 1))
                    window = Window{grid.front(), *end};
            }
        } else {
            // At 15:00 on 5 March, two days give a window from the start of 5 March to the start
            // of 7 March.
            const int days = configuration.dateRange == AgendaDateRange::todayOnly ? 1 : 2;
            if (const std::optional<Date> end = startOfDayAfter(calendar, date, days))
                window = Window{calendar.startOfDay(date), *end};
        }
        if (!window) return loaded;
    }

    for (const WidgetEvent& event : *result.value()) {
        // An event from 23:00 to midnight is left out of a window starting at that midnight; one
        // running past it is kept.
        if (window && !(event.startDate < window->end && event.endDate > window->start)) continue;
        if (!configuration.selects(event.calendarID)) continue;
        if (!configuration.showAllDayEvents && event.isAllDay) continue;
        loaded.events.push_back(event);
    }
    sortByStart(loaded.events);
    return loaded;
}

AgendaTimeline AgendaProvider::makeAgendaTimeline(const LoadedWidgetEvents& loaded,
                                                  const WidgetAppearanceSnapshot& appearance,
                                                  const AgendaConfiguration& configuration, Date now) const {
    const GregorianCalendar& calendar = m_environment.calendar;
    const Date reload = startOfDayAfter(calendar, now, 1).value_or(now.addingSeconds(kReloadFallbackSeconds));

    std::vector<Date> dates{now, reload};
    // Steps count from now, not from the clock's half hours: from 22:10 they are 22:40, 23:10 and
    // 23:40, ahead of a reload at 00:00.
    for (std::optional<Date> step = calendar.adding(CalendarComponent::Minute, kEntryStepMinutes, now);
         step && *step < reload; step = calendar.adding(CalendarComponent::Minute, kEntryStepMinutes, *step))
        dates.push_back(*step);
    for (const WidgetEvent& event : loaded.events) {
        if (event.isAllDay) continue;
        // An event already running adds just its end; one still to come adds both instants.
        if (event.startDate > now) dates.push_back(event.startDate);
        if (event.endDate > now) dates.push_back(event.endDate);
    }
    // The events may lie on other days, so their dates outside now to reload are dropped here.
    // Sorting must come before unique, which removes only neighbouring equals, such as one event
    // ending when another starts.
    std::erase_if(dates, [&](Date date) { return date < now || date > reload; });
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    // The reload instant sorts last, so the cut drops it and it has to be put back: 120 dates
    // become the 95 earliest plus the reload, 96 in all.
    if (dates.size() > AgendaTimeline::kMaximumEntries) {
        dates.resize(AgendaTimeline::kMaximumEntries - 1);
        dates.push_back(reload);
    }
    if (dates.empty()) dates.push_back(now);

    const auto events = std::make_shared<const std::vector<WidgetEvent>>(loaded.events);
    AgendaTimeline timeline;
    timeline.reloadAfter = reload;
    timeline.entries.reserve(dates.size());
    for (const Date date : dates)
        timeline.entries.push_back(AgendaEntry{date, events, configuration, appearance, loaded.state});
    return timeline;
}

}  // namespace orvu
