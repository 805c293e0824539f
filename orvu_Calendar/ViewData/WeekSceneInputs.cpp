/*
 * Turns the render data of a run of days into the inputs of the timed grid, the all-day row, the
 * location row and the month row. calendarLooks() first reduces the calendars to a colour and a
 * read-only flag per id, and build() then goes through the days once, filling one record per row
 * for each. The methods after it add the sizes known at layout time to copies of those lists, so
 * one build can serve several widths and heights.
 */
#include "orvu_Calendar/ViewData/WeekSceneInputs.h"

#include "OrvuCore/Store/Calendar.h"
#include "OrvuUI/Grid/GridMonthBuilder.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

WeekSceneInputs::CalendarLooks WeekSceneInputs::calendarLooks(
    const std::vector<std::shared_ptr<Calendar>>& calendars) {
    CalendarLooks looks;
    for (const auto& calendar : calendars) {
        if (!calendar) continue;
        const CalendarLook look{calendar->color(), !calendar->canEdit()};
        // Google ids and stored ids share one map, and the first calendar to claim a key keeps it;
        // a later calendar with the same id changes nothing.
        if (!calendar->googleID().isEmpty() && !looks.contains(calendar->googleID()))
            looks.insert(calendar->googleID(), look);
        if (!looks.contains(calendar->id())) looks.insert(calendar->id(), look);
    }
    return looks;
}

WeekSceneInputs WeekSceneInputs::build(const RenderSource& source, const GregorianCalendar& calendar) {
    WeekSceneInputs result;
    result.accountEmails = source.accountEmails;
    result.ownAddresses = OrvuTileStateResolver::ownAddresses(source.accountEmails);
    result.now = source.now;
    result.selectedDate = source.selectedDate;

    const auto lookOf = [&](const CalendarRenderEvent& event) {
        // An event of an unknown calendar gets the fallback colour and counts as not read-only.
        const auto found = source.calendars.constFind(event.calendarID);
        return found == source.calendars.constEnd() ? CalendarLook{source.fallbackColor, false} : *found;
    };

    // Days are compared with this value by equality, so source.days must hold starts of days in
    // the same calendar; a day given as noon would never count as today.
    const Date today = calendar.startOfDay(source.now);
    const Date monthStart = calendar.startOfDay(source.month);
    const int shownMonth = calendar.component(CalendarComponent::Month, monthStart);
    const int shownYear = calendar.component(CalendarComponent::Year, monthStart);
    // Stands in for a day whose entry is null or beyond the list. It is declared outside the loop
    // because entry refers to it.
    const CalendarRenderData::Day empty;

    std::optional<GridLocationDay> previousLocation;
    for (qsizetype index = 0; index < source.days.size(); ++index) {
        const Date dayStart = source.days[index];
        const CalendarRenderData::Day& entry =
            index < source.entries.size() && source.entries[index] ? *source.entries[index] : empty;
        result.days.append(dayStart);
        if (dayStart == today) result.showsToday = true;

        GridTimedDay timed;
        timed.day = dayStart;
        for (const auto& item : entry.columns) {
            const CalendarRenderEvent& event = item.item;
            // A label prepared with the render data is reused; only an event without one has its
            // label built here.
            const auto label = entry.labels.constFind(event.id);
            timed.events.append(
                GridEventInput{event.tilePresentation(), lookOf(event).color,
                               label == entry.labels.constEnd()
                                   ? CalendarRenderData::accessibilityLabel(event, source.timeMode).second
                                   : *label,
                               std::nullopt});
        }
        // The first out-of-office event alone decides the tint of the day's column.
        if (!entry.outOfOffice.empty()) timed.outOfOfficeTint = lookOf(entry.outOfOffice.front()).color;

        GridAllDayDay allDay;
        allDay.day = dayStart;
        for (const CalendarRenderEvent& event : entry.allDay) {
            const CalendarLook look = lookOf(event);
            allDay.events.append(GridPillInput{event.tilePresentation(), look.color, false, look.isReadOnly,
                                               dayStart, source.accountEmails, result.ownAddresses,
                                               std::nullopt});
        }

        GridMonthDay month;
        month.date = dayStart;
        // The year is compared as well, so that January 2026 is not taken for part of a shown
        // January 2025.
        month.isCurrentMonth = calendar.component(CalendarComponent::Month, dayStart) == shownMonth &&
                               calendar.component(CalendarComponent::Year, dayStart) == shownYear;
        month.isToday = dayStart == today;
        // selectedDate may carry a time of day, so this asks for the same day instead of comparing
        // instants.
        month.isSelected = calendar.isDateInSameDay(dayStart, source.selectedDate);
        month.isPast = dayStart < today;
        // monthDays grows at the end of each pass, so it is empty for the first day only, and just
        // that day carries the week number.
        if (result.monthDays.isEmpty())
            month.weekNumber = calendar.component(CalendarComponent::WeekOfYear, dayStart);
        for (const CalendarRenderEvent& event : entry.monthEvents) {
            const CalendarLook look = lookOf(event);
            // Fading applies to timed events in today's cell. With now at 10:00, an event that
            // ended at 10:00 is faded and one ending at 10:01 is not; events of earlier days keep
            // opacity 1.0 here.
            const bool isAllDay = event.presentsAsAllDay;
            // Past events of today are faded in its cell.
            const double pastOpacity = month.isToday && !isAllDay && event.calendarSpanEndDate <= source.now
                                           ? GridMonthBuilder::kPastOpacity
                                           : 1.0;
            month.events.append(GridMonthRowInput(event.tilePresentation(), look.color, isAllDay,
                                                  look.isReadOnly, dayStart, month.isCurrentMonth, source.now,
                                                  source.accountEmails, result.ownAddresses, std::nullopt,
                                                  pastOpacity));
        }

        GridLocationDay location;
        location.day = dayStart;
        location.color = source.fallbackColor;
        // The front entry is taken as it comes, with no choice made here, so the order of
        // entry.locations decides which location shows.
        if (!entry.locations.empty()) {
            const CalendarRenderEvent& event = entry.locations.front();
            const QColor calendarColor = lookOf(event).color;
            location.title = event.workingLocationDisplayTitle.value_or(event.displayTitle);
            location.icon = event.workingLocationIcon;
            location.color = event.eventColor().value_or(calendarColor);
            // An invalid or fully transparent event colour would leave the chip invisible, so the
            // calendar's colour replaces it.
            if (!location.color.isValid() || location.color.alpha() == 0) location.color = calendarColor;
            if (location.icon)
                month.workingLocation = GridMonthWorkingLocation{*location.icon, location.color, event.id};
        }
        // A run needs a title on both days and the same title and icon. An empty day has no title,
        // so the day after it starts a new chip.
        location.continuesPreviousDay = location.title && previousLocation && previousLocation->title &&
                                        previousLocation->title == location.title &&
                                        previousLocation->icon == location.icon;
        // Copied before location is moved into the result below; the next day compares against
        // this copy.
        previousLocation = location;

        // The lookup needs the exact key, so taskChips must be keyed by the same day starts as
        // source.days.
        if (const auto chips = source.taskChips.find(dayStart); chips != source.taskChips.end()) {
            for (const TaskChip& chip : chips->second) {
                // A per-list tint callback, when set, takes precedence over the single taskTint.
                const QColor tint =
                    source.taskListTint ? source.taskListTint(chip.listGoogleID) : source.taskTint;
                // A chip with a placement goes to the timed grid alone; one without goes to both
                // the all-day row and the month cell.
                if (chip.placement) {
                    timed.tasks.append(GridTaskInput{chip.id, chip.displayTitle(), chip.isCompleted, tint,
                                                     chip.placement->start, chip.placement->end});
                } else {
                    GridTaskPillInput pill{chip.id, chip.displayTitle(), chip.isCompleted,
                                           tint,    std::nullopt,        std::nullopt};
                    // The month cell takes a copy first, since the next line moves the pill away.
                    month.tasks.append(pill);
                    allDay.tasks.append(std::move(pill));
                }
            }
        }

        // Each list gains one record per pass, so the same index means the same day in all four.
        result.timedDays.append(std::move(timed));
        result.allDayDays.append(std::move(allDay));
        result.locationDays.append(std::move(location));
        result.monthDays.append(std::move(month));
    }
    return result;
}

GridTimedInputs WeekSceneInputs::timed(double width, double gutterWidth, double hourHeight) const {
    GridTimedInputs inputs;
    inputs.days = timedDays;
    inputs.width = width;
    inputs.gutterWidth = gutterWidth;
    inputs.hourHeight = hourHeight;
    inputs.now = now;
    inputs.accountEmails = accountEmails;
    inputs.selectedDate = selectedDate;
    // The now line is asked for only when build() met today among the days.
    inputs.showsNowIndicator = showsToday;
    return inputs;
}

GridAllDayInputs WeekSceneInputs::allDay(double width, double timeColumnWidth) const {
    return GridAllDayInputs{allDayDays, width, timeColumnWidth};
}

GridHeaderBuilder::WeekInputs WeekSceneInputs::header(double width, double gutterWidth,
                                                      std::optional<QString> weekLabel) const {
    return GridHeaderBuilder::WeekInputs{days, selectedDate, now, width, gutterWidth, std::move(weekLabel)};
}

// The number of visible events follows from the row height and metrics, so it is worked out again
// for each layout instead of being stored by build().
GridMonthWeekInputs WeekSceneInputs::monthRow(double width, double rowHeight,
                                              const GridMetrics& metrics) const {
    return GridMonthWeekInputs{monthDays, width, rowHeight,
                               GridMonthBuilder::maxVisibleEvents(rowHeight, metrics)};
}

}  // namespace orvu
