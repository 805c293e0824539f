/*
 * Builds the all-day row and the working-location row from rendered events, task chips and the
 * calendar list. allDay() walks the shown days and looks up each pill's calendar for its colour
 * and edit rights, while locationDays() picks one location per day and compares it with the day
 * before. Both go by position: the event, task and location lists are matched to the days by
 * index, and a list that ends early leaves the remaining days without its items.
 */
#include "orvu_Calendar/ViewData/WeekBandInputs.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/EventHelpers/WorkingLocationResolver.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu::WeekBandInputs {

namespace {

// The resolver's view of a rendered working-location event.
struct LocationCandidate {
    // Not owned: the event must outlive the candidate, which is why candidates are only made from
    // lists and locals that stay in place during the resolver call.
    const CalendarRenderEvent* event;
    QString id() const { return event->id; }
    Date lastModified() const { return event->lastModified; }
    std::optional<QString> recurringEventID() const { return event->recurringEventID; }
    bool isRecurring() const { return event->isRecurring; }
    std::optional<QString> workingLocationType() const { return event->workingLocationType; }
    QString displayTitle() const { return event->workingLocationDisplayTitle.value_or(event->displayTitle); }
};

}  // namespace

std::shared_ptr<Calendar> calendarOf(const QString& calendarID,
                                     const std::vector<std::shared_ptr<Calendar>>& calendars) {
    // The first pass covers the whole list before stored ids are tried, so a Google id match in
    // the last calendar beats a stored id match in the first. Calendars without a Google id are
    // skipped here, or an empty calendarID would match them.
    for (const auto& calendar : calendars)
        if (calendar && !calendar->googleID().isEmpty() && calendar->googleID() == calendarID)
            return calendar;
    for (const auto& calendar : calendars)
        if (calendar && calendar->id() == calendarID) return calendar;
    return nullptr;
}

QColor calendarColor(const QString& calendarID, const std::vector<std::shared_ptr<Calendar>>& calendars) {
    const auto calendar = calendarOf(calendarID, calendars);
    // The default QColor is invalid, so an unknown calendar and one without a valid colour both
    // end at the fallback.
    const QColor color = calendar ? calendar->color() : QColor();
    return color.isValid() ? color : kFallbackColor;
}

QColor pillColor(const CalendarRenderEvent& event, const std::vector<std::shared_ptr<Calendar>>& calendars) {
    const GoogleEventColor google = GoogleEventColor::from(event.colorID);
    // GoogleEventColor::calendar stands for "use the calendar's colour"; any other value is the
    // event's own colour and wins.
    if (!(google == GoogleEventColor(GoogleEventColor::calendar))) return google.color();
    return calendarColor(event.calendarID, calendars);
}

bool canMoveEvent(const CalendarRenderEvent& event, const std::vector<std::shared_ptr<Calendar>>& calendars) {
    // Fixed timing refuses the move before any calendar is looked up, whatever the user's role.
    if (event.isReadOnlyTiming) return false;
    const auto calendar = calendarOf(event.calendarID, calendars);
    return event.editAccess.canEditDetails(calendar ? std::optional(calendar->accountEmail()) : std::nullopt,
                                           calendar ? std::optional(calendar->accessRole()) : std::nullopt);
}

WeekAllDayData allDay(const AllDaySource& source, const GregorianCalendar& calendar) {
    WeekAllDayData data;
    data.inputs.timeColumnWidth = source.timeColumnWidth;
    // Worked out once and shared by every pill of the row.
    const QSet<QString> own = OrvuTileStateResolver::ownAddresses(source.accountEmails);
    const QString untitled = QCoreApplication::translate("Grids", "(No title)");
    for (qsizetype i = 0; i < source.days.size(); ++i) {
        GridAllDayDay day;
        day.day = source.days[i];
        if (i < source.allDayByDay.size()) {
            for (const CalendarRenderEvent& event : source.allDayByDay[i]) {
                // An unknown calendar does not mark the pill as read-only; whether it can be moved
                // is decided separately by canMoveEvent().
                const auto known = calendarOf(event.calendarID, source.calendars);
                day.events.append(GridPillInput{event.tilePresentation(), pillColor(event, source.calendars),
                                                false, known && !known->canEdit(), day.day,
                                                source.accountEmails, own,
                                                event.displayTitle + QStringLiteral(", all day")});
                // Ids form a set, so an event shown on three days is entered once.
                if (canMoveEvent(event, source.calendars)) data.editableEventIDs.insert(event.id);
            }
        }
        if (i < source.tasksByDay.size()) {
            for (const TaskChip& chip : source.tasksByDay[i]) {
                // Without a tint callback the colour is invalid and gives way to the fallback blue
                // below.
                const QColor tint = source.taskTint ? source.taskTint(chip) : QColor();
                day.tasks.append(GridTaskPillInput{chip.id, chip.title.isEmpty() ? untitled : chip.title,
                                                   chip.isCompleted, tint.isValid() ? tint : kFallbackColor,
                                                   std::nullopt, std::nullopt});
            }
        }
        // The ghost's start may carry a time of day, so it is matched by calendar day rather than
        // by equality.
        if (source.ghost && calendar.isDateInSameDay(source.ghost->start, day.day)) {
            const auto known = calendarOf(source.ghost->calendarID, source.calendars);
            day.ghostColor = known && known->color().isValid() ? known->color() : source.accent;
        }
        data.inputs.days.append(std::move(day));
    }
    return data;
}

std::optional<CalendarRenderEvent> primaryLocation(const QList<CalendarRenderEvent>& events) {
    std::vector<LocationCandidate> candidates;
    candidates.reserve(events.size());
    for (const CalendarRenderEvent& event : events) candidates.push_back(LocationCandidate{&event});
    const auto primary = WorkingLocationResolver::primary(candidates);
    // The winner is returned as a copy, because the candidate only points into the caller's list.
    if (!primary) return std::nullopt;
    return *primary->event;
}

QList<GridLocationDay> locationDays(const QList<Date>& days,
                                    const QList<QList<CalendarRenderEvent>>& locationsByDay,
                                    const std::vector<std::shared_ptr<Calendar>>& calendars) {
    QList<GridLocationDay> result;
    std::optional<CalendarRenderEvent> previous;
    for (qsizetype i = 0; i < days.size(); ++i) {
        GridLocationDay location;
        location.day = days[i];
        location.color = kFallbackColor;
        const std::optional<CalendarRenderEvent> primary =
            i < locationsByDay.size() ? primaryLocation(locationsByDay[i]) : std::nullopt;
        if (primary) {
            location.id = primary->id;
            location.title = primary->workingLocationDisplayTitle.value_or(primary->displayTitle);
            location.icon = primary->workingLocationIcon ? primary->workingLocationIcon : primary->titleIcon;
            location.color = pillColor(*primary, calendars);
            // The first column never continues anything, as no earlier day was read. The
            // candidates point into the two optionals, which both live through the call.
            location.continuesPreviousDay =
                i > 0 && WorkingLocationResolver::continuesPreviousDay(
                             LocationCandidate{&*primary},
                             previous ? std::optional(LocationCandidate{&*previous}) : std::nullopt);
        }
        // Set on days without a location too, so a gap ends a run: with the same office on Monday
        // and Wednesday and nothing on Tuesday, Wednesday starts a new chip.
        previous = primary;
        result.append(std::move(location));
    }
    return result;
}

}  // namespace orvu::WeekBandInputs
