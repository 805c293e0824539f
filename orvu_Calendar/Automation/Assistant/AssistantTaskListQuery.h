#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "orvu_Calendar/Automation/Assistant/AssistantTaskListEntity.h"

namespace orvu {

class ModelContext;

// Finds stored task lists for the assistant, in store order, uncapped.
// Read-only; on the thread of `context`, after the caller waited for the
// store; store errors pass through.
struct AssistantTaskListQuery {
    AssistantTaskListQuery() = delete;

    static QList<AssistantTaskListEntity> entities(const QStringList& ids, ModelContext& context);
    // Lists whose title contains `text`, letter case folded (a plain
    // substring); an empty text finds nothing.
    static QList<AssistantTaskListEntity> entitiesMatching(const QString& text, ModelContext& context);
    // Every stored list.
    static QList<AssistantTaskListEntity> suggestedEntities(ModelContext& context);
};

}  // namespace orvu
