#include "orvu_Calendar/Automation/Assistant/OrvuSiriTaskListQuery.h"

#include <QtCore/QSet>

#include "OrvuCore/Store/TaskList.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {

QList<OrvuSiriTaskListEntity> OrvuSiriTaskListQuery::entities(const QStringList& ids, ModelContext& context) {
    const QSet<QString> wanted(ids.begin(), ids.end());
    QList<OrvuSiriTaskListEntity> entities;
    for (const auto& list : context.fetch<TaskList>())
        if (wanted.contains(list->id())) entities << OrvuSiriTaskListEntity::from(*list);
    return entities;
}

QList<OrvuSiriTaskListEntity> OrvuSiriTaskListQuery::entitiesMatching(const QString& text,
                                                                      ModelContext& context) {
    QList<OrvuSiriTaskListEntity> entities;
    if (text.isEmpty()) return entities;
    for (const auto& list : context.fetch<TaskList>())
        if (list->title().contains(text, Qt::CaseInsensitive))
            entities << OrvuSiriTaskListEntity::from(*list);
    return entities;
}

QList<OrvuSiriTaskListEntity> OrvuSiriTaskListQuery::suggestedEntities(ModelContext& context) {
    QList<OrvuSiriTaskListEntity> entities;
    for (const auto& list : context.fetch<TaskList>()) entities << OrvuSiriTaskListEntity::from(*list);
    return entities;
}

}  // namespace orvu
