/*
 * Turns calendar events and tasks into per-day inputs for the week's grids: timed columns, all-day
 * pills, the location row and month cells. One build starts from stored events, filters and sorts
 * them once, then deals them out to the days they meet; the other takes entries already split by
 * day and looks calendars up in the table that calendarLooks makes. Both append to the four day
 * lists once per day, so the same index means the same day in all of them. The short methods at
 * the end add sizes to those lists and hand copies to the grid builders, so a resize needs no new
 * build.
 */
#include "orvu_Calendar/Grids/WeekSceneInputs.h"

#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuUI/Grid/GridMonthBuilder.h"
#include "OrvuUI/Tiles/CalendarEventTilePresentation.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

namespace {

// What an event's calendar decides for its rows.
struct StoredLook {
    QColor color;
    // The defaults match what an event without a known calendar gets: shown and editable.
    bool isVisible = true;
    bool isReadOnly = false;
};

// The event's own calendar pointer wins. Without one, the list is searched by the event's calendar
// ID, which may match either a calendar's id or its googleID. If that fails too, the event stays
// visible and editable in the fallback color, so a missing calendar does not hide it.
StoredLook lookOf(const Event& event, const std::vector<std::shared_ptr<Calendar>>& calendars,
                  const QColor& fallback) {
    std::shared_ptr<Calendar> owner = event.calendar();
    if (!owner) {
        const QString id = event.calendarID();
        const auto found = std::find_if(calendars.begin(), calendars.end(), [&](const auto& calendar) {
            return calendar && (calendar->id() == id || calendar->googleID() == id);
        });
        if (found != calendars.end()) owner = *found;
    }
    if (!owner) return {fallback, true, false};
    return {owner->color(), owner->isVisible(), !owner->canEdit()};
}

// The start of the day after `dayStart`; a day that cannot be stepped ends a
// whole day of seconds later.
Date nextDay(Date dayStart, const GregorianCalendar& calendar) {
    // Stepping by a calendar day matters where clocks change: on a 23-hour day, adding 86,400
    // seconds to 00:00 would land at 01:00 of the next day and pull that hour's events into the
    // wrong column.
    return calendar.adding(CalendarComponent::Day, 1, dayStart).value_or(dayStart.addingSeconds(86'400));
}

bool meets(Date start, Date end, Date dayStart, Date dayEnd) {
    // An instant event still belongs to the day it happens on.
    if (!(start < end)) return dayStart <= start && start < dayEnd;
    // Both ends are exclusive: an event from 22:00 to 00:00 belongs to the first day and not to
    // the one that begins as it ends, while one from 22:00 to 00:30 belongs to both.
    return start < dayEnd && dayStart < end;
}

// The due day of a task (00:00 UTC of that day) as the start of the same
// calendar day in `calendar`.
std::optional<Date> dueDay(Date due, const GregorianCalendar& calendar) {
    // The date is read in UTC and rebuilt from its parts, because the instant itself can fall on
    // another local day: 00:00 UTC on 10 March is still the evening of 9 March in New York, yet
    // the task must show on the 10th.
    const GregorianCalendar utc(TimeZone::utc());
    DateComponents parts;
    parts.year = utc.component(CalendarComponent::Year, due);
    parts.month = utc.component(CalendarComponent::Month, due);
    parts.day = utc.component(CalendarComponent::Day, due);
    const std::optional<Date> day = calendar.date(parts);
    if (!day) return std::nullopt;
    return calendar.startOfDay(*day);
}

// Longer spans first among equal starts, then by title, so a week's pills
// keep one order from day to day.
bool pillBefore(const Event& a, const Event& b) {
    if (a.startDate() != b.startDate()) return a.startDate() < b.startDate();
    // The operands are swapped so that the later end sorts first: of two events starting at 09:00,
    // the one ending at 12:00 precedes the one ending at 10:00.
    if (a.calendarSpanEndDate() != b.calendarSpanEndDate())
        return b.calendarSpanEndDate() < a.calendarSpanEndDate();
    return a.displayTitle() < b.displayTitle();
}

}  // namespace

// Builds from stored events. The days may be any instants, since each is moved to the start of its
// day in `calendar`, and the results hold those starts.
WeekSceneInputs WeekSceneInputs::build(const Source& source, const GregorianCalendar& calendar) {
    WeekSceneInputs result;
    result.accountEmails = source.accountEmails;
    result.ownAddresses = OrvuTileStateResolver::ownAddresses(source.accountEmails);
    result.now = source.now;
    result.selectedDate = source.selectedDate;

    // Every event of a shown calendar that meets the days, read once.
    struct Shown {
        // Borrowed from the shared pointer in source.events, so it is valid while `source` is,
        // which covers this call; nothing in the result keeps it.
        const Event* event;
        Date start;
        Date end;
        StoredLook look;
        bool isAllDay;
        std::optional<CalendarEventTilePresentation> presentation;  // none for a working location
    };
    std::vector<Shown> events;
    // With no days there is no span to test against, and front() and back() must not be called on
    // an empty list.
    if (!source.days.isEmpty()) {
        const Date first = calendar.startOfDay(source.days.front());
        const Date last = nextDay(calendar.startOfDay(source.days.back()), calendar);
        for (const auto& event : source.events) {
            if (!event) continue;
            const Date start = event->startDate();
            const Date end = event->calendarSpanEndDate();
            // This first cut uses the whole span of days, so the calendar lookup and the
            // presentation are spared for events outside it. The loop over days repeats the test
            // for each single day.
            if (!meets(start, end, std::min(first, last), std::max(first, last))) continue;
            const StoredLook look = lookOf(*event, source.calendars, source.fallbackColor);
            if (!look.isVisible) continue;
            std::optional<CalendarEventTilePresentation> presentation;
            // Made once here and copied into each day's inputs, so an event spanning five days is
            // not prepared five times. Its absence later marks the event as a working location.
            if (!event->isWorkingLocation()) presentation.emplace(*event, false);
            events.push_back(
                {event.get(), start, end, look, event->presentsAsAllDay(), std::move(presentation)});
        }
    }
    // The per-day lists take their order from this one sort, and so does the choice of the first
    // location of a day. Being stable, it leaves events that tie on start, end and title in source
    // order.
    std::stable_sort(events.begin(), events.end(),
                     [](const Shown& a, const Shown& b) { return pillBefore(*a.event, *b.event); });

    const Date today = calendar.startOfDay(source.now);
    const Date monthStart = calendar.startOfDay(source.month);
    // Month and year are both kept, as the month number alone would also match the same month of
    // another year.
    const int shownMonth = calendar.component(CalendarComponent::Month, monthStart);
    const int shownYear = calendar.component(CalendarComponent::Year, monthStart);

    std::optional<GridLocationDay> previousLocation;
    for (const Date day : source.days) {
        const Date dayStart = calendar.startOfDay(day);
        const Date dayEnd = nextDay(dayStart, calendar);
        result.days.append(dayStart);
        // One matching day is enough; timed() passes this on to decide whether the now indicator
        // is drawn.
        if (dayStart == today) result.showsToday = true;

        GridTimedDay timed;
        timed.day = dayStart;
        GridAllDayDay allDay;
        allDay.day = dayStart;
        GridLocationDay location;
        location.day = dayStart;
        location.color = source.fallbackColor;
        GridMonthDay month;
        month.date = dayStart;
        month.isCurrentMonth = calendar.component(CalendarComponent::Month, dayStart) == shownMonth &&
                               calendar.component(CalendarComponent::Year, dayStart) == shownYear;
        month.isToday = dayStart == today;
        month.isSelected = calendar.isDateInSameDay(dayStart, source.selectedDate);
        month.isPast = dayStart < today;
        // monthDays is filled at the end of each pass, so it is empty during the first one alone:
        // the first day carries the week number and the others leave it unset.
        if (result.monthDays.isEmpty())
            month.weekNumber = calendar.component(CalendarComponent::WeekOfYear, dayStart);
        QList<GridMonthRowInput> monthTimed;

        for (const Shown& shown : events) {
            if (!meets(shown.start, shown.end, dayStart, dayEnd)) continue;
            const Event& event = *shown.event;
            const StoredLook& look = shown.look;

            if (!shown.presentation) {
                // The order of the sort decides which is first: a location running Monday to
                // Wednesday holds Tuesday's row against another that starts on Tuesday, because it
                // started earlier. The title is always set just below, so it serves as the mark
                // that the row is taken.
                if (location.title) continue;  // the first location of a day holds its row
                location.title = event.workingLocationDisplayTitle().value_or(event.displayTitle());
                location.icon = event.workingLocationIcon();
                location.color = event.eventColor().value_or(look.color);
                // An event color that is invalid or fully transparent would leave the chip unseen,
                // so the calendar's color takes its place.
                if (!location.color.isValid() || location.color.alpha() == 0) location.color = look.color;
                // The month cell shows a location by its icon, so one without an icon appears in
                // the location row but not in the cell.
                if (location.icon)
                    month.workingLocation =
                        GridMonthWorkingLocation{*location.icon, location.color, event.id()};
                continue;
            }

            const CalendarEventTilePresentation& presentation = *shown.presentation;
            const bool isAllDay = shown.isAllDay;
            if (isAllDay) {
                allDay.events.append(GridPillInput{presentation, look.color, false, look.isReadOnly, dayStart,
                                                   source.accountEmails, result.ownAddresses, std::nullopt});
                // The tint comes from all-day events alone, and the first in sort order keeps it
                // when several overlap.
                if (event.isOutOfOffice() && !timed.outOfOfficeTint) timed.outOfOfficeTint = look.color;
            } else {
                timed.events.append(GridEventInput{presentation, look.color, std::nullopt, std::nullopt});
            }
            // Past events of today are faded in its cell.
            const double pastOpacity =
                month.isToday && !isAllDay && shown.end <= source.now ? GridMonthBuilder::kPastOpacity : 1.0;
            // An end equal to now already counts as past: at 15:00 an event from 14:00 to 15:00 is
            // faded and one ending at 15:30 is not. All-day rows and rows of other days keep full
            // opacity here.
            GridMonthRowInput row(presentation, look.color, isAllDay, look.isReadOnly, dayStart,
                                  month.isCurrentMonth, source.now, source.accountEmails, result.ownAddresses,
                                  std::nullopt, pastOpacity);
            (isAllDay ? month.events : monthTimed).append(std::move(row));
        }
        // Timed rows were held back in their own list so that they follow all the all-day rows,
        // with the sort order kept inside both groups.
        month.events.append(monthTimed);

        for (const auto& task : source.tasks) {
            if (!task || task->isDeleted() || task->isHidden() || !task->due()) continue;
            // A due date that cannot be turned into a day gives no value, which differs from any
            // day start, so such a task is left out.
            if (dueDay(*task->due(), calendar) != dayStart) continue;
            GridTaskPillInput pill{task->id(),      task->title(), task->isCompleted(),
                                   source.taskTint, std::nullopt,  std::nullopt};
            // The copy has to come first, since the next line moves the pill away.
            month.tasks.append(pill);
            allDay.tasks.append(std::move(pill));
        }
        for (const TaskBlock& block : source.taskBlocks) {
            // A block that crosses midnight is added to both days with its full start and end, not
            // cut at the day's edge.
            if (!block.task || !meets(block.start, block.end, dayStart, dayEnd)) continue;
            timed.tasks.append(GridTaskInput{block.task->id(), block.task->title(), block.task->isCompleted(),
                                             source.taskTint, block.start, block.end});
        }

        // Title and icon decide, not the event's identity, so two separate events with the same
        // look join up. For Home, Home, Office the flags are false, true, false.
        location.continuesPreviousDay = location.title && previousLocation && previousLocation->title &&
                                        previousLocation->title == location.title &&
                                        previousLocation->icon == location.icon;
        // Must be copied before the row is moved into the result. A day without a location is
        // stored as well and breaks the run: in Home, none, Home the last day does not continue.
        previousLocation = location;

        result.timedDays.append(std::move(timed));
        result.allDayDays.append(std::move(allDay));
        result.locationDays.append(std::move(location));
        result.monthDays.append(std::move(month));
    }
    return result;
}

// Files each calendar's look under its googleID, if it has one, and its id, so an event can name
// either. Where two calendars share a key, the earlier one keeps it. Visibility is not part of a
// look, and the build that reads this table does not filter by it.
WeekSceneInputs::CalendarLooks WeekSceneInputs::calendarLooks(
    const std::vector<std::shared_ptr<Calendar>>& calendars) {
    CalendarLooks looks;
    for (const auto& calendar : calendars) {
        if (!calendar) continue;
        const CalendarLook look{calendar->color(), !calendar->canEdit()};
        if (!calendar->googleID().isEmpty() && !looks.contains(calendar->googleID()))
            looks.insert(calendar->googleID(), look);
        if (!looks.contains(calendar->id())) looks.insert(calendar->id(), look);
    }
    return looks;
}

// Builds from entries already split by day. The days are used as given, without moving them to the
// start of the day, so they must already be day starts in `calendar` for the tests against today
// and the task chip lookup to match.
WeekSceneInputs WeekSceneInputs::build(const RenderSource& source, const GregorianCalendar& calendar) {
    WeekSceneInputs result;
    result.accountEmails = source.accountEmails;
    result.ownAddresses = OrvuTileStateResolver::ownAddresses(source.accountEmails);
    result.now = source.now;
    result.selectedDate = source.selectedDate;

    const auto lookOf = [&](const CalendarRenderEvent& event) {
        const auto found = source.calendars.constFind(event.calendarID);
        return found == source.calendars.constEnd() ? CalendarLook{source.fallbackColor, false} : *found;
    };

    const Date today = calendar.startOfDay(source.now);
    const Date monthStart = calendar.startOfDay(source.month);
    const int shownMonth = calendar.component(CalendarComponent::Month, monthStart);
    const int shownYear = calendar.component(CalendarComponent::Year, monthStart);
    // Stands in for a day whose entry is null or beyond the end of the list, so that day still
    // gets its rows and task chips. It lives outside the loop because `entry` refers to it.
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
            const auto label = entry.labels.constFind(event.id);
            timed.events.append(GridEventInput{
                event.tilePresentation(), lookOf(event).color,
                label == entry.labels.constEnd() ? std::nullopt : std::optional<QString>(*label),
                std::nullopt});
        }
        // The entry's own order picks the tint here, as it does for the location below; nothing is
        // sorted in this build.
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
        month.isCurrentMonth = calendar.component(CalendarComponent::Month, dayStart) == shownMonth &&
                               calendar.component(CalendarComponent::Year, dayStart) == shownYear;
        month.isToday = dayStart == today;
        month.isSelected = calendar.isDateInSameDay(dayStart, source.selectedDate);
        month.isPast = dayStart < today;
        if (result.monthDays.isEmpty())
            month.weekNumber = calendar.component(CalendarComponent::WeekOfYear, dayStart);
        // The rows keep the entry's order, with no regrouping into all-day and timed.
        for (const CalendarRenderEvent& event : entry.monthEvents) {
            const CalendarLook look = lookOf(event);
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
        if (!entry.locations.empty()) {
            const CalendarRenderEvent& event = entry.locations.front();
            const QColor calendarColor = lookOf(event).color;
            location.title = event.workingLocationDisplayTitle.value_or(event.displayTitle);
            location.icon = event.workingLocationIcon;
            location.color = event.eventColor().value_or(calendarColor);
            if (!location.color.isValid() || location.color.alpha() == 0) location.color = calendarColor;
            if (location.icon)
                month.workingLocation = GridMonthWorkingLocation{*location.icon, location.color, event.id};
        }
        location.continuesPreviousDay = location.title && previousLocation && previousLocation->title &&
                                        previousLocation->title == location.title &&
                                        previousLocation->icon == location.icon;
        previousLocation = location;

        // The lookup is by the exact day start; a day without chips simply adds no tasks.
        if (const auto chips = source.taskChips.find(dayStart); chips != source.taskChips.end()) {
            for (const TaskChip& chip : chips->second) {
                // A chip goes to one place: with a placement it becomes a block in the timed grid,
                // otherwise a pill in both the all-day area and the month cell.
                if (chip.placement) {
                    timed.tasks.append(GridTaskInput{chip.id, chip.displayTitle(), chip.isCompleted,
                                                     source.taskTint, chip.placement->start,
                                                     chip.placement->end});
                } else {
                    GridTaskPillInput pill{chip.id,         chip.displayTitle(), chip.isCompleted,
                                           source.taskTint, std::nullopt,        std::nullopt};
                    month.tasks.append(pill);
                    allDay.tasks.append(std::move(pill));
                }
            }
        }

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
    // When today is not among the days, no column exists for the indicator to sit in.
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

GridMonthWeekInputs WeekSceneInputs::monthRow(double width, double rowHeight,
                                              const GridMetrics& metrics) const {
    // The event limit is worked out from the same row height that is passed along, so the two
    // cannot disagree after a resize.
    return GridMonthWeekInputs{monthDays, width, rowHeight,
                               GridMonthBuilder::maxVisibleEvents(rowHeight, metrics)};
}

}  // namespace orvu
