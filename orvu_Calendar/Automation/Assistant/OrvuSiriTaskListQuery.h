#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "orvu_Calendar/Automation/Assistant/OrvuSiriTaskListEntity.h"

namespace orvu {

class ModelContext;

// Finds stored task lists for the assistant, in store order, uncapped.
// Read-only; on the thread of `context`, after the caller waited for the
// store; store errors pass through.
struct OrvuSiriTaskListQuery {
    OrvuSiriTaskListQuery() = delete;

    static QList<OrvuSiriTaskListEntity> entities(const QStringList& ids, ModelContext& context);
    // Lists whose title contains `text`, letter case folded (a plain
    // substring); an empty text finds nothing.
    static QList<OrvuSiriTaskListEntity> entitiesMatching(const QString& text, ModelContext& context);
    // Every stored list.
    static QList<OrvuSiriTaskListEntity> suggestedEntities(ModelContext& context);
};

}  // namespace orvu
