/*
 * Answers the assistant's questions about task lists by fetching all of them and filtering in
 * memory. Each method walks the fetched rows once and keeps their order, so the order of the ids
 * asked for has no effect.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantTaskListQuery.h"

#include <QtCore/QSet>

#include "OrvuCore/Store/TaskList.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {

QList<AssistantTaskListEntity> AssistantTaskListQuery::entities(const QStringList& ids,
                                                                ModelContext& context) {
    // The set makes repeated ids count once; an id that no stored list has simply adds nothing.
    const QSet<QString> wanted(ids.begin(), ids.end());
    QList<AssistantTaskListEntity> entities;
    for (const auto& list : context.fetch<TaskList>())
        if (wanted.contains(list->id())) entities << AssistantTaskListEntity::from(*list);
    return entities;
}

QList<AssistantTaskListEntity> AssistantTaskListQuery::entitiesMatching(const QString& text,
                                                                        ModelContext& context) {
    QList<AssistantTaskListEntity> entities;
    // An empty text is contained in every title, so without this line the loop would return all
    // lists.
    if (text.isEmpty()) return entities;
    for (const auto& list : context.fetch<TaskList>())
        if (list->title().contains(text, Qt::CaseInsensitive))
            entities << AssistantTaskListEntity::from(*list);
    return entities;
}

QList<AssistantTaskListEntity> AssistantTaskListQuery::suggestedEntities(ModelContext& context) {
    QList<AssistantTaskListEntity> entities;
    for (const auto& list : context.fetch<TaskList>()) entities << AssistantTaskListEntity::from(*list);
    return entities;
}

}  // namespace orvu
