/*
 * Fetches the calendars marked for the menu bar, then their events from now to the end of
 * tomorrow, and copies them into a snapshot of values. The calendars come first because their IDs
 * limit the event query and their looks colour the panel rows. One pass over the events picks the
 * headline event, and a second turns each event into a panel row. Three stopwatches time the
 * calendar fetch, the event fetch and the building.
 */
#include "orvu_Calendar/MenuBar/MenuBarScheduleSnapshot.h"

#include <QtCore/QHash>
#include <chrono>
#include <utility>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventQueries.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Grids/CalendarRenderData.h"

namespace orvu {

namespace {

constexpr qint64 kPageSize = 500;

// Whole milliseconds of a measured stretch, for the diagnostics.
class Stopwatch {
public:
    Stopwatch() : m_start(std::chrono::steady_clock::now()) {}
    int elapsedMs() const {
        return int(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start)
                .count());
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

// What a panel row borrows from its calendar, kept by the calendar's ID.
struct CalendarLook {
    QString colorHex;
    QString accountEmail;
};

}  // namespace

// Leaves out the three measured durations, which vary between loads of the same schedule. The load
// time does count, so equal events loaded at different moments compare as different.
bool MenuBarScheduleSnapshot::sameSchedule(const MenuBarScheduleSnapshot& other) const {
    return event == other.event && hasAllDayEventToday == other.hasAllDayEventToday &&
           candidateCount == other.candidateCount && loadedAt == other.loadedAt &&
           panelEvents == other.panelEvents;
}

MenuBarScheduleSnapshot buildMenuBarScheduleSnapshot(const std::shared_ptr<ModelContainer>& container,
                                                     Date now, const GregorianCalendar& calendar) {
    MenuBarScheduleSnapshot snapshot;
    snapshot.loadedAt = now;
    // Declared before the fetched objects, so it is destroyed after them on return. The function
    // only reads, hence no autosave.
    const std::unique_ptr<ModelContext> context = container->makeContext();
    context->setAutosaveEnabled(false);

    const Stopwatch calendarWatch;
    FetchDescriptor calendarQuery;
    calendarQuery.predicate = Predicate::field(QStringLiteral("showInMenuBar")) == true &&
                              Predicate::field(QStringLiteral("isVisible")) == true &&
                              Predicate::field(QStringLiteral("showEvents")) == true;
    const std::vector<std::shared_ptr<Calendar>> calendars = context->fetch<Calendar>(calendarQuery);
    snapshot.calendarFetchDurationMs = calendarWatch.elapsedMs();

    QList<Value> calendarIDs;
    QHash<QString, CalendarLook> looks;
    for (const auto& shown : calendars) {
        calendarIDs.append(Value(shown->googleID()));
        // When two calendars share an ID, the first keeps its look. The ID then stands twice in
        // the list, which does not change the `in` test.
        if (!looks.contains(shown->googleID()))
            looks.insert(shown->googleID(), {shown->colorHex(), shown->accountEmail()});
    }
    // With no calendar to show, the snapshot carries just its load time and the calendar timing.
    if (calendarIDs.isEmpty()) return snapshot;

    // For a now of Tuesday 15:00 these are Tuesday, Wednesday and Thursday at 00:00. The calendar
    // adds the days because a day with a clock change does not last 24 hours.
    const Date dayStart = calendar.startOfDay(now);
    const std::optional<Date> nextDayStart = calendar.adding(CalendarComponent::Day, 1, dayStart);
    const std::optional<Date> windowEnd = calendar.adding(CalendarComponent::Day, 2, dayStart);
    if (!nextDayStart || !windowEnd) return snapshot;

    const Stopwatch eventWatch;
    using P = Predicate;
    // An event without a type is admitted explicitly, so the result does not depend on how null
    // compares. Both time bounds are strict: an event ending exactly now, or starting at the
    // window's end, is out.
    const Predicate fixed = (P::field(QStringLiteral("eventType")).isNull() ||
                             P::field(QStringLiteral("eventType")) != QStringLiteral("workingLocation")) &&
                            P::field(QStringLiteral("endDate")) > now &&
                            P::field(QStringLiteral("startDate")) < *windowEnd &&
                            P::field(QStringLiteral("calendarID")).in(calendarIDs);
    const std::vector<std::shared_ptr<Event>> events =
        BlockedEventFilter::filter(fetchEventsByStartDate(*context, kPageSize, [&](Date cursor) {
            // Inclusive, so events that start exactly at the cursor still match.
            return fixed && P::field(QStringLiteral("startDate")) >= cursor;
        }));
    snapshot.eventFetchDurationMs = eventWatch.elapsedMs();

    const Stopwatch buildWatch;
    // Both point into `events`, which owns the objects until the function returns. The first match
    // in list order stays, and a running event wins over an upcoming one.
    const Event* running = nullptr;
    const Event* next = nullptr;
    for (const auto& event : events) {
        if (event->isAllDay()) continue;
        ++snapshot.candidateCount;
        if (!running && event->startDate() <= now && event->endDate() > now) running = event.get();
        if (!next && event->startDate() > now) next = event.get();
    }
    if (const Event* chosen = running ? running : next) {
        snapshot.event = MenuBarEventSnapshot{chosen->displayTitle(), chosen->startDate(), chosen->endDate()};
    } else {
        // Looked for only when no timed event was chosen, so the flag stays at its default
        // otherwise. An all-day event starting at tomorrow's midnight does not count as today's.
        for (const auto& event : events) {
            if (event->isAllDay() && event->startDate() < *nextDayStart && event->endDate() > dayStart) {
                snapshot.hasAllDayEventToday = true;
                break;
            }
        }
    }

    // Rows include the all-day events, which the candidate count leaves out.
    snapshot.panelEvents.reserve(events.size());
    for (const auto& event : events) {
        MenuBarPanelEventSnapshot row;
        row.id = event->id();
        row.title = event->displayTitle();
        row.startDate = event->startDate();
        row.endDate = event->endDate();
        row.isAllDay = event->isAllDay();
        row.location = event->location();
        row.conferenceLink = event->effectiveConferenceLink();
        // The description is copied only for a row without a conference link.
        if (!row.conferenceLink) row.eventDescription = event->eventDescription();
        if (const auto look = looks.constFind(event->calendarID()); look != looks.constEnd()) {
            row.calendarColorHex = look->colorHex;
            row.accountEmail = look->accountEmail;
        }
        snapshot.panelEvents.push_back(std::move(row));
    }
    snapshot.snapshotBuildDurationMs = buildWatch.elapsedMs();
    return snapshot;
}

}  // namespace orvu
