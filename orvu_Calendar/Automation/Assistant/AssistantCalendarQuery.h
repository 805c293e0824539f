#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "orvu_Calendar/Automation/Assistant/AssistantCalendarEntity.h"

namespace orvu {

class ModelContext;

// Finds stored calendars for the assistant, in store order, uncapped.
// Read-only; on the thread of `context`, after the caller waited for the
// store; store errors pass through.
struct AssistantCalendarQuery {
    AssistantCalendarQuery() = delete;

    // The calendars whose `id` is one of `ids`, each once; hidden and
    // read-only ones included.
    static QList<AssistantCalendarEntity> entities(const QStringList& ids, ModelContext& context);
    // The calendars whose name contains `text`, letter case folded and
    // accents kept; an empty text finds nothing.
    static QList<AssistantCalendarEntity> entitiesMatching(const QString& text, ModelContext& context);
    // The visible calendars the user can add events to.
    static QList<AssistantCalendarEntity> suggestedEntities(ModelContext& context);
};

}  // namespace orvu
