#include "orvu_Calendar/Automation/Assistant/AssistantCalendarQuery.h"

#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {

namespace {

QList<AssistantCalendarEntity> entitiesOf(const std::vector<std::shared_ptr<Calendar>>& calendars,
                                          const std::function<bool(const Calendar&)>& keep) {
    QList<AssistantCalendarEntity> entities;
    for (const auto& calendar : calendars)
        if (keep(*calendar)) entities << AssistantCalendarEntity::from(*calendar);
    return entities;
}

}  // namespace

QList<AssistantCalendarEntity> AssistantCalendarQuery::entities(const QStringList& ids,
                                                                ModelContext& context) {
    if (ids.isEmpty()) return {};
    QList<Value> values;
    for (const QString& id : ids) values << Value(id);
    return entitiesOf(context.fetch<Calendar>(FetchDescriptor{Predicate::field("id").in(values)}),
                      [](const Calendar&) { return true; });
}

QList<AssistantCalendarEntity> AssistantCalendarQuery::entitiesMatching(const QString& text,
                                                                        ModelContext& context) {
    if (text.isEmpty()) return {};
    return entitiesOf(context.fetch<Calendar>(
                          FetchDescriptor{Predicate::field("name").contains(text, Qt::CaseInsensitive)}),
                      [](const Calendar&) { return true; });
}

QList<AssistantCalendarEntity> AssistantCalendarQuery::suggestedEntities(ModelContext& context) {
    return entitiesOf(context.fetch<Calendar>(),
                      [](const Calendar& calendar) { return calendar.isVisible() && calendar.canEdit(); });
}

}  // namespace orvu
