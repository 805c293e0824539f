#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventQuery.h"

#include <algorithm>

#include "OrvuCore/Event/Event.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {

namespace {

QList<Value> boundValues(const QStringList& texts) {
    QList<Value> values;
    values.reserve(texts.size());
    for (const QString& text : texts) values << Value(text);
    return values;
}

QList<OrvuSiriEventEntity> entitiesOf(const std::vector<std::shared_ptr<Event>>& events) {
    QList<OrvuSiriEventEntity> entities;
    entities.reserve(static_cast<qsizetype>(events.size()));
    for (const auto& event : events) entities << OrvuSiriEventEntity::from(*event);
    return entities;
}

}  // namespace

QList<OrvuSiriEventEntity> OrvuSiriEventQuery::entities(const QStringList& ids, ModelContext& context) {
    if (ids.isEmpty()) return {};
    return entitiesOf(context.fetch<Event>(FetchDescriptor{Predicate::field("id").in(boundValues(ids))}));
}

QList<OrvuSiriEventEntity> OrvuSiriEventQuery::entitiesMatching(const QString& text, ModelContext& context) {
    if (text.isEmpty()) return {};
    // The matches' ids and starts in store order, then a stable sort by
    // start keeps the store's order among equal starts.
    struct Match {
        QString id;
        double start;
    };
    std::vector<Match> matches;
    context.fetchValues<Event>(
        FetchDescriptor{Predicate::field("title").contains(text, Qt::CaseInsensitive)},
        {QStringLiteral("id"), QStringLiteral("startDate")}, [&](const std::vector<Value>& row) {
            matches.push_back({row[0].toText(), row[1].toDate().secondsSinceReferenceDate()});
        });
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match& a, const Match& b) { return a.start < b.start; });
    if (matches.size() > static_cast<size_t>(kMatchLimit)) matches.resize(kMatchLimit);
    QStringList ids;
    for (const Match& match : matches) ids << match.id;
    auto events = context.fetch<Event>(FetchDescriptor{Predicate::field("id").in(boundValues(ids))});
    QList<OrvuSiriEventEntity> entities;
    for (const QString& id : ids) {
        const auto found =
            std::find_if(events.begin(), events.end(),
                         [&](const std::shared_ptr<Event>& event) { return event->id() == id; });
        if (found != events.end()) entities << OrvuSiriEventEntity::from(**found);
    }
    return entities;
}

QList<OrvuSiriEventEntity> OrvuSiriEventQuery::suggestedEntities(Date now, ModelContext& context) {
    FetchDescriptor descriptor{Predicate::field("endDate") > Value(now)};
    descriptor.sortBy = {SortDescriptor::forward(QStringLiteral("startDate"))};
    descriptor.fetchLimit = kSuggestionLimit;
    return entitiesOf(context.fetch<Event>(descriptor));
}

}  // namespace orvu
