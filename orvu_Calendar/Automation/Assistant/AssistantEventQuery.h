#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventEntity.h"

namespace orvu {

class ModelContext;

// Finds stored events for the assistant. Read-only; runs on the thread of
// `context` (the main context), after the caller waited for the store. Store
// errors pass through unchanged. Every value reaches the store bound.
struct AssistantEventQuery {
    AssistantEventQuery() = delete;

    static constexpr int kMatchLimit = 30;
    static constexpr int kSuggestionLimit = 20;

    // The events whose `id` is one of `ids`, each once, in store order.
    static QList<AssistantEventEntity> entities(const QStringList& ids, ModelContext& context);
    // At most 30 events whose title contains `text` (letter case folded,
    // accents kept: "cafe" does not find "Café"; a plain substring, never a
    // pattern), earliest start first, ties in store order. An empty text
    // finds nothing.
    static QList<AssistantEventEntity> entitiesMatching(const QString& text, ModelContext& context);
    // At most 20 events that end after `now`, earliest start first.
    static QList<AssistantEventEntity> suggestedEntities(Date now, ModelContext& context);
};

}  // namespace orvu
