#include "orvu_Calendar/ViewData/MenuBarScheduleSnapshot.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>
#include <chrono>
#include <utility>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventQueries.h"
#include "OrvuCore/Event/LocalSeriesOccurrences.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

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

struct CalendarLook {
    QString colorHex;
    QString accountEmail;
};

// A stored event, or a local occurrence of a series: the event's fields at
// the occurrence's id and times.
struct ScheduledEvent {
    const Event* event = nullptr;
    QString id;
    Date start;
    Date end;
};

bool isWorkingLocation(const Event& event) {
    return event.eventType() == QStringLiteral("workingLocation");
}

}  // namespace

bool MenuBarScheduleSnapshot::sameSchedule(const MenuBarScheduleSnapshot& other) const {
    return event == other.event && hasAllDayEventToday == other.hasAllDayEventToday &&
           candidateCount == other.candidateCount && loadedAt == other.loadedAt &&
           panelEvents == other.panelEvents;
}

MenuBarScheduleSnapshot buildMenuBarScheduleSnapshot(const std::shared_ptr<ModelContainer>& container,
                                                     Date now, const GregorianCalendar& calendar) {
    MenuBarScheduleSnapshot snapshot;
    snapshot.loadedAt = now;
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
        if (!looks.contains(shown->googleID()))
            looks.insert(shown->googleID(), {shown->colorHex(), shown->accountEmail()});
    }
    if (calendarIDs.isEmpty()) return snapshot;

    const Date dayStart = calendar.startOfDay(now);
    const std::optional<Date> nextDayStart = calendar.adding(CalendarComponent::Day, 1, dayStart);
    const std::optional<Date> windowEnd = calendar.adding(CalendarComponent::Day, 2, dayStart);
    if (!nextDayStart || !windowEnd) return snapshot;

    const Stopwatch eventWatch;
    using P = Predicate;
    const Predicate fixed = (P::field(QStringLiteral("eventType")).isNull() ||
                             P::field(QStringLiteral("eventType")) != QStringLiteral("workingLocation")) &&
                            P::field(QStringLiteral("endDate")) > now &&
                            P::field(QStringLiteral("startDate")) < *windowEnd &&
                            P::field(QStringLiteral("calendarID")).in(calendarIDs);
    const std::vector<std::shared_ptr<Event>> events =
        BlockedEventFilter::filter(fetchEventsByStartDate(*context, kPageSize, [&](Date cursor) {
            return fixed && P::field(QStringLiteral("startDate")) >= cursor;
        }));
    // Series that Google has not expanded yet show their later occurrences
    // from their own rule.
    QSet<QString> shownIDs;
    for (const Value& id : calendarIDs) shownIDs.insert(id.toText());
    const auto occurrences = LocalSeriesOccurrences::within(*context, shownIDs, now, *windowEnd, calendar);
    std::vector<ScheduledEvent> scheduled;
    scheduled.reserve(events.size() + occurrences.size());
    for (const auto& event : events)
        scheduled.push_back({event.get(), event->id(), event->startDate(), event->endDate()});
    for (const auto& occurrence : occurrences)
        if (!isWorkingLocation(*occurrence.master) && !occurrence.master->blockedFromCalendarID())
            scheduled.push_back({occurrence.master.get(), occurrence.id, occurrence.start, occurrence.end});
    if (scheduled.size() > events.size())
        std::stable_sort(scheduled.begin(), scheduled.end(),
                         [](const ScheduledEvent& a, const ScheduledEvent& b) { return a.start < b.start; });
    snapshot.eventFetchDurationMs = eventWatch.elapsedMs();

    const Stopwatch buildWatch;
    const ScheduledEvent* running = nullptr;
    const ScheduledEvent* next = nullptr;
    for (const ScheduledEvent& item : scheduled) {
        if (item.event->isAllDay()) continue;
        ++snapshot.candidateCount;
        if (!running && item.start <= now && item.end > now) running = &item;
        if (!next && item.start > now) next = &item;
    }
    if (const ScheduledEvent* chosen = running ? running : next) {
        snapshot.event = MenuBarEventSnapshot{chosen->event->displayTitle(), chosen->start, chosen->end};
    } else {
        for (const ScheduledEvent& item : scheduled) {
            if (item.event->isAllDay() && item.start < *nextDayStart && item.end > dayStart) {
                snapshot.hasAllDayEventToday = true;
                break;
            }
        }
    }

    snapshot.panelEvents.reserve(scheduled.size());
    for (const ScheduledEvent& item : scheduled) {
        const Event* event = item.event;
        MenuBarPanelEventSnapshot row;
        row.id = item.id;
        row.title = event->displayTitle();
        row.startDate = item.start;
        row.endDate = item.end;
        row.isAllDay = event->isAllDay();
        row.location = event->location();
        row.conferenceLink = event->effectiveConferenceLink();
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
