/*
 * Turns three kinds of request (ids, a title text, a moment) into store fetches, and the fetched
 * events into assistant entities. Each method builds a descriptor and passes the rows to
 * entitiesOf, which pairs them with one list of calendars and keeps their order. The sort set in a
 * descriptor is therefore the order the caller gets.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantEventQuery.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {

namespace {

QList<Value> boundValues(const QStringList& texts) {
    QList<Value> values;
    values.reserve(texts.size());
    for (const QString& text : texts) values << Value(text);
    return values;
}

// The calendars are read once for all the events.
QList<AssistantEventEntity> entitiesOf(const std::vector<std::shared_ptr<Event>>& events,
                                       ModelContext& context) {
    QList<AssistantEventEntity> entities;
    // With no events the calendars are not read at all.
    if (events.empty()) return entities;
    const auto calendars = context.fetch<Calendar>();
    entities.reserve(static_cast<qsizetype>(events.size()));
    for (const auto& event : events) entities << AssistantEventEntity::from(*event, calendars);
    return entities;
}

}  // namespace

QList<AssistantEventEntity> AssistantEventQuery::entities(const QStringList& ids, ModelContext& context) {
    // Without ids there is nothing to look up, so the store is not asked.
    if (ids.isEmpty()) return {};
    return entitiesOf(context.fetch<Event>(FetchDescriptor{Predicate::field("id").in(boundValues(ids))}),
                      context);
}

QList<AssistantEventEntity> AssistantEventQuery::entitiesMatching(const QString& text,
                                                                  ModelContext& context) {
    if (text.isEmpty()) return {};
    // Read through the start index: rows come earliest first, equal starts in
    // store order, and the read stops at the 30th match.
    FetchDescriptor descriptor{Predicate::field("title").contains(text, Qt::CaseInsensitive)};
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    descriptor.fetchLimit = kMatchLimit;
    descriptor.indexedBy = {QStringLiteral("startDate")};
    return entitiesOf(context.fetch<Event>(descriptor), context);
}

QList<AssistantEventEntity> AssistantEventQuery::suggestedEntities(Date now, ModelContext& context) {
    // The end is compared, not the start, so an event under way still counts: at 10:00 one from
    // 9:00 to 11:00 is in, while one that ended at exactly 10:00 is out.
    FetchDescriptor descriptor{Predicate::field("endDate") > Value(now)};
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    descriptor.fetchLimit = kSuggestionLimit;
    return entitiesOf(context.fetch<Event>(descriptor), context);
}

}  // namespace orvu
