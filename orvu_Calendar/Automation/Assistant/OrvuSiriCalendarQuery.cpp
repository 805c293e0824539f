#include "orvu_Calendar/Automation/Assistant/OrvuSiriCalendarQuery.h"

#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {

namespace {

QList<OrvuSiriCalendarEntity> entitiesOf(const std::vector<std::shared_ptr<Calendar>>& calendars,
                                         const std::function<bool(const Calendar&)>& keep) {
    QList<OrvuSiriCalendarEntity> entities;
    for (const auto& calendar : calendars)
        if (keep(*calendar)) entities << OrvuSiriCalendarEntity::from(*calendar);
    return entities;
}

}  // namespace

QList<OrvuSiriCalendarEntity> OrvuSiriCalendarQuery::entities(const QStringList& ids, ModelContext& context) {
    if (ids.isEmpty()) return {};
    QList<Value> values;
    for (const QString& id : ids) values << Value(id);
    return entitiesOf(context.fetch<Calendar>(FetchDescriptor{Predicate::field("id").in(values)}),
                      [](const Calendar&) { return true; });
}

QList<OrvuSiriCalendarEntity> OrvuSiriCalendarQuery::entitiesMatching(const QString& text,
                                                                      ModelContext& context) {
    if (text.isEmpty()) return {};
    return entitiesOf(context.fetch<Calendar>(
                          FetchDescriptor{Predicate::field("name").contains(text, Qt::CaseInsensitive)}),
                      [](const Calendar&) { return true; });
}

QList<OrvuSiriCalendarEntity> OrvuSiriCalendarQuery::suggestedEntities(ModelContext& context) {
    return entitiesOf(context.fetch<Calendar>(),
                      [](const Calendar& calendar) { return calendar.isVisible() && calendar.canEdit(); });
}

}  // namespace orvu
