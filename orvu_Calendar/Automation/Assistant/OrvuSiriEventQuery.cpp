#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventQuery.h"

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
QList<OrvuSiriEventEntity> entitiesOf(const std::vector<std::shared_ptr<Event>>& events,
                                      ModelContext& context) {
    QList<OrvuSiriEventEntity> entities;
    if (events.empty()) return entities;
    const auto calendars = context.fetch<Calendar>();
    entities.reserve(static_cast<qsizetype>(events.size()));
    for (const auto& event : events) entities << OrvuSiriEventEntity::from(*event, calendars);
    return entities;
}

}  // namespace

QList<OrvuSiriEventEntity> OrvuSiriEventQuery::entities(const QStringList& ids, ModelContext& context) {
    if (ids.isEmpty()) return {};
    return entitiesOf(context.fetch<Event>(FetchDescriptor{Predicate::field("id").in(boundValues(ids))}),
                      context);
}

QList<OrvuSiriEventEntity> OrvuSiriEventQuery::entitiesMatching(const QString& text, ModelContext& context) {
    if (text.isEmpty()) return {};
    // Read through the start index: rows come earliest first, equal starts in
    // store order, and the read stops at the 30th match.
    FetchDescriptor descriptor{Predicate::field("title").contains(text, Qt::CaseInsensitive)};
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    descriptor.fetchLimit = kMatchLimit;
    descriptor.indexedBy = {QStringLiteral("startDate")};
    return entitiesOf(context.fetch<Event>(descriptor), context);
}

QList<OrvuSiriEventEntity> OrvuSiriEventQuery::suggestedEntities(Date now, ModelContext& context) {
    FetchDescriptor descriptor{Predicate::field("endDate") > Value(now)};
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    descriptor.fetchLimit = kSuggestionLimit;
    return entitiesOf(context.fetch<Event>(descriptor), context);
}

}  // namespace orvu
