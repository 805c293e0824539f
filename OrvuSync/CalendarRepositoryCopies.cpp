/*
 * Finds the events that stand for another event in other calendars, names the calendars they are
 * in, and deletes block copies. Each query reads the model context afresh, and the deletions go
 * through deleteEvent one copy at a time.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"

namespace orvu {

namespace {

// A read that throws gives an empty list, so callers cannot tell it from a query without matches.
QList<std::shared_ptr<Event>> fetchEvents(ModelContext& context, const Predicate& predicate) {
    QList<std::shared_ptr<Event>> events;
    try {
        for (auto& row : context.fetch<Event>({predicate})) events.append(std::move(row));
    } catch (const std::exception&) {
        events.clear();
    }
    return events;
}

}  // namespace

// Copies are matched by source calendar and exact start and end, so look them up before the
// event's calendar or times change.
QList<std::shared_ptr<Event>> CalendarRepository::blockCopies(const Event& event) {
    return fetchEvents(*m_modelContext, Predicate::field("blockedFromCalendarID") == event.calendarID() &&
                                            Predicate::field("startDate") == event.startDate() &&
                                            Predicate::field("endDate") == event.endDate());
}

QStringList CalendarRepository::blockedCalendarNames(const Event& event) {
    QStringList names;
    for (const std::shared_ptr<Event>& copy : blockCopies(event))
        if (const std::optional<QString> name = calendarName(copy->calendarID())) names.append(*name);
    return names;
}

QStringList CalendarRepository::sharedCalendarNames(const Event& event) {
    QStringList names;
    // An empty id would match every other row that has none.
    if (event.googleEventID().isEmpty()) return names;
    const QList<std::shared_ptr<Event>> copies =
        fetchEvents(*m_modelContext, Predicate::field("googleEventID") == event.googleEventID() &&
                                         Predicate::field("calendarID") != event.calendarID());
    for (const std::shared_ptr<Event>& copy : copies)
        if (const std::optional<QString> name = calendarName(copy->calendarID())) names.append(*name);
    return names;
}

void CalendarRepository::deleteBlockCopies(const Event& event) {
    // The list is complete before the first deletion, so deleting does not disturb the loop.
    for (const std::shared_ptr<Event>& copy : blockCopies(event)) deleteEvent(copy, QStringLiteral("none"));
}

void CalendarRepository::deleteBlockCopies(const Event& event, RecurrentScope scope) {
    if (scope == RecurrentScope::thisEvent) {
        deleteBlockCopies(event);
        return;
    }
    const Date from = event.startDate();
    for (const std::shared_ptr<Event>& occurrence : seriesEvents(event)) {
        // With occurrences on Monday, Tuesday and Wednesday and Tuesday chosen, Monday is skipped;
        // Tuesday itself is included because the comparison is strict.
        if (scope == RecurrentScope::thisAndFuture && occurrence->startDate() < from) continue;
        deleteBlockCopies(*occurrence);
    }
}

}  // namespace orvu
