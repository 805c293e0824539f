/*
 * Builds one cell of a month grid together with the record that clicks and drags on that cell rely
 * on. The colour and calendar maps are the lookup tables that `Sources` carries into `makeDay`.
 * There the day's events and task chips are found by start of day, the focus merge tells which
 * events stand for tasks, and the drawn cell and its references are filled side by side from the
 * same lists. No state is kept between calls, so a cell depends on its arguments and the objects
 * they point to.
 */
#include "orvu_Calendar/ViewData/MonthCellBuilder.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuUI/Grid/GridMetrics.h"
#include "OrvuUI/Grid/GridMonthTime.h"
#include "orvu_Calendar/ViewData/TaskListTint.h"

namespace orvu {

namespace {

const QColor kBlue(66, 133, 244);
constexpr double kPastOpacity = 0.55;

QString uiText(const char* text) {
    return QCoreApplication::translate("MonthGrid", text);
}

// Focus blocks and task pills share this tint, so both forms of a list's tasks match. Without a
// defaults store they fall back to the same blue as events without a colour.
QColor tint(const QString& listGoogleID, const std::shared_ptr<UserDefaults>& defaults) {
    return defaults ? TaskListTint::brand(listGoogleID, *defaults) : kBlue;
}

}  // namespace

QColor MonthCellBuilder::eventColor(const CalendarRenderEvent& event,
                                    const QHash<QString, QColor>& calendarColors) {
    // An id that `fromRawValue` does not know falls through to the calendar lookup. With a map
    // from `colorMap`, an event of a hidden calendar finds no entry there and turns blue.
    if (event.colorID && !event.colorID->isEmpty())
        if (const auto color = GoogleEventColor::fromRawValue(*event.colorID)) return color->color();
    return calendarColors.value(event.calendarID, kBlue);
}

int MonthCellBuilder::weekStart(qint64 stored, const GregorianCalendar& system) {
    if (stored == 0) return system.firstWeekday();
    // The clamp works on the 64-bit value before narrowing, so a huge stored number becomes 7
    // instead of wrapping; -3 becomes 1.
    return static_cast<int>(std::clamp<qint64>(stored, 1, 7));
}

int MonthCellBuilder::maxVisibleEvents(double rowHeight) {
    const GridMetrics& metrics = GridMetrics::desktop();
    // The day number, its spacing and two fixed allowances come off the height before it is
    // divided into rows. With the 50 and 20 given in the header, a height of 165 gives 5.75, which
    // the cast cuts to 5.
    const double rows = (rowHeight - (metrics.monthDayNumberHeight + 4) - 16 - 4) / metrics.monthRowHeight;
    // NaN and both infinities end here as 1 row. Together with the cap below, this keeps the cast
    // within `int`, since converting an out-of-range double is undefined.
    if (!std::isfinite(rows) || rows < 1) return 1;
    return static_cast<int>(std::min(rows, static_cast<double>(std::numeric_limits<int>::max())));
}

QHash<QString, QColor> MonthCellBuilder::colorMap(const std::vector<std::shared_ptr<Calendar>>& calendars) {
    QHash<QString, QColor> map;
    // Visibility is tested before the id is claimed, so a hidden calendar does not block a later
    // visible one with the same id. The `contains` test is needed because `insert` would replace
    // the earlier colour.
    for (const auto& calendar : calendars)
        if (calendar && calendar->isVisible() && calendar->showEvents() &&
            !map.contains(calendar->googleID()))
            map.insert(calendar->googleID(), calendar->color());
    return map;
}

QHash<QString, std::shared_ptr<Calendar>> MonthCellBuilder::calendarMap(
    const std::vector<std::shared_ptr<Calendar>>& calendars) {
    QHash<QString, std::shared_ptr<Calendar>> map;
    // Hidden calendars stay in this map, so `makeDay` can still find the owner and access role of
    // their events.
    for (const auto& calendar : calendars)
        if (calendar && !map.contains(calendar->googleID())) map.insert(calendar->googleID(), calendar);
    return map;
}

std::pair<GridMonthDay, MonthDayRefs> MonthCellBuilder::makeDay(Date date, int column, bool isCurrentMonth,
                                                                const CellContext& context,
                                                                const Sources& sources,
                                                                const GregorianCalendar& calendar) {
    // `date` may carry a time of day, while the render data and the chips are looked up by start
    // of day, so both searches use this normalised key.
    const Date dayStart = calendar.startOfDay(date);
    const CalendarRenderData::Day* entry = nullptr;
    if (sources.data)
        if (const auto found = sources.data->days.find(dayStart); found != sources.data->days.end())
            entry = &found->second;
    // A static empty vector gives the reference below something to bind to on a day without an
    // entry, with no copy of the events on other days.
    static const std::vector<CalendarRenderEvent> kNone;
    const std::vector<CalendarRenderEvent>& monthEvents = entry ? entry->monthEvents : kNone;
    QList<TaskChip> chips;
    if (const auto found = sources.taskChips.find(dayStart); found != sources.taskChips.end())
        chips = found->second;
    QList<QString> ids;
    for (const CalendarRenderEvent& event : monthEvents) ids.append(event.id);
    std::map<QString, FocusTaskMerge::Item> focusTasks = sources.focusMerge.items(ids);
    std::optional<CalendarRenderEvent> workingLocation;
    // A day may list several working locations; the first one is taken for the badge and the
    // references.
    if (entry && !entry->locations.empty()) workingLocation = entry->locations.front();

    GridMonthDay day;
    day.date = date;
    day.isCurrentMonth = isCurrentMonth;
    day.isToday = dayStart == context.today;
    day.isSelected = calendar.isDateInSameDay(date, context.selectedDate);
    // The week number goes on the first column alone, so a row of cells shows it once.
    if (column == 0 && context.showWeekNumbers)
        day.weekNumber = calendar.component(CalendarComponent::WeekOfYear, date);
    // Only today's rows receive the running clock. Other days get a constant, so their row inputs
    // stay the same as `now` moves on.
    const Date rowNow = day.isToday ? context.now : Date::distantPast();
    const double pastOpacity = context.dimsPastEvents ? kPastOpacity : 1.0;

    MonthDayRefs refs;
    refs.date = date;
    refs.isCurrentMonth = isCurrentMonth;
    // The day's span, read once for the clock times of its timed events.
    std::optional<GridMonthTime::Day> shownDay;
    for (const CalendarRenderEvent& event : monthEvents) {
        CalendarEventTilePresentation presentation = event.tilePresentation();
        QColor brand;
        const auto item = focusTasks.find(event.id);
        // An event that carries a task takes the task's title, completion and list tint in place
        // of its calendar's colour. This must happen before `presentation` is moved into the row
        // input.
        if (item != focusTasks.end()) {
            presentation.focusTask = CalendarEventTilePresentation::FocusTask{
                item->second.displayTitle(), item->second.isCompleted, std::nullopt};
            brand = tint(item->second.listGoogleID, sources.defaults);
        } else {
            brand = eventColor(event, sources.calendarColors);
        }
        // The owner is null when no calendar has this id. The row is then not marked read-only,
        // and the edit check below gets no email and no role.
        const std::shared_ptr<Calendar> owner = sources.calendarsByGoogleID.value(event.calendarID);
        QString label = event.displayTitle;
        // The label is the title plus ", all day" or a clock time. If `GridMonthTime::date` yields
        // nothing for a timed event, the bare title remains. The day span is computed at the first
        // timed event and reused, so a day of all-day events never computes it.
        if (event.presentsAsAllDay) {
            label += uiText(", all day");
        } else if (const auto shown = GridMonthTime::date(
                       event.startDate, event.endDate, false,
                       shownDay ? *shownDay : shownDay.emplace(GridMonthTime::day(date, calendar)),
                       calendar)) {
            // The cell's own calendar reads the clock time (making the current
            // calendar for every event was most of a month row's cost).
            const DateComponents clock =
                calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, *shown);
            label += QStringLiteral(", ") + TimeFormat::clockTime(clock.hour.value_or(0),
                                                                  clock.minute.value_or(0), context.timeMode);
        }
        day.events.append(GridMonthRowInput(std::move(presentation), brand, event.presentsAsAllDay,
                                            owner && !owner->canEdit(), date, isCurrentMonth, rowNow,
                                            context.accountEmails, context.ownAddresses, label, pastOpacity));
        const std::optional<QString> email =
            owner ? std::optional<QString>(owner->accountEmail()) : std::nullopt;
        const std::optional<QString> role =
            owner ? std::optional<QString>(owner->accessRole()) : std::nullopt;
        // Both conditions must hold: the event's timing is not read-only, and its access rules
        // allow editing details for this account and role.
        if (!event.isReadOnlyTiming && event.editAccess.canEditDetails(email, role))
            refs.timingEditableIDs.insert(event.id);
    }
    for (const TaskChip& chip : chips) {
        GridTaskPillInput pill{chip.id,
                               chip.title,
                               chip.isCompleted,
                               tint(chip.listGoogleID, sources.defaults),
                               chip.placement ? std::optional<Date>(chip.placement->start) : std::nullopt,
                               chip.displayTitle()};
        day.tasks.append(std::move(pill));
    }
    if (workingLocation) {
        GridMonthWorkingLocation badge;
        badge.icon = workingLocation->workingLocationIcon.value_or(QStringLiteral("location.fill"));
        badge.color = eventColor(*workingLocation, sources.calendarColors);
        badge.id = workingLocation->id;
        day.workingLocation = badge;
    }
    // The ghost's calendar may be absent from the colour map, for example when hidden, and the
    // accent colour then stands in.
    if (context.ghost && calendar.isDateInSameDay(context.ghost->first, date))
        day.ghostColor = sources.calendarColors.value(context.ghost->second, context.accent);
    // Day starts are compared, so today is not past at any hour, and with dimming off no day is
    // marked past.
    day.isPast = context.dimsPastEvents && dayStart < context.today;

    // The events are copied because they belong to the shared render data. The locals below are
    // moved, which has to wait until the loops and the badge have read them.
    refs.events = monthEvents;
    refs.focusTasks = std::move(focusTasks);
    refs.taskChips = std::move(chips);
    refs.workingLocation = std::move(workingLocation);
    return {std::move(day), std::move(refs)};
}

}  // namespace orvu
