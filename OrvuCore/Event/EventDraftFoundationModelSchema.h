#pragma once

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuCore/Event/GeneratedContent.h"
#include "OrvuCore/Event/GenerationID.h"
#include "OrvuCore/Event/GenerationSchema.h"

namespace orvu {

// The ten fields of an EventDraft as the structured answer asked of the
// on-device language model: the generation schema whose property
// descriptions instruct the model, and the conversions to and from its
// generated content. A draft converts to this form and back without loss.
// A plain value; safe to hand between threads.
struct EventDraft::FoundationModelSchema {
    struct PartiallyGenerated;

    explicit FoundationModelSchema(const EventDraft& draft);
    // Reads the properties in schema order; throws the content's
    // GeneratedContentError at the first required property that is missing or
    // of another kind. A missing location or calendar hint reads as absent.
    explicit FoundationModelSchema(const GeneratedContent& content);

    // The schema offered to the model: ten properties in field order, only
    // `location` and `calendarHint` optional, no value guides.
    static const GenerationSchema& generationSchema();

    EventDraft eventDraft() const;
    // The properties in schema order; an absent location or calendar hint is
    // left out, never written as null. No generation identifier.
    GeneratedContent generatedContent() const;
    // As instructions or prompt text the value is its generated content's JSON.
    QString instructionsText() const;
    QString promptText() const;

    bool operator==(const FoundationModelSchema&) const = default;

    QString title;
    QString startISO;
    QString endISO;
    bool isAllDay;
    std::optional<QString> location;
    QStringList attendeeEmails;
    QStringList attendeeNames;
    QStringList attendeeRelations;
    std::optional<QString> calendarHint;
    bool requestsMeet;
};

// A snapshot of an answer that is still streaming: every field absent until
// the model has produced it. Identified by the answer's generation identifier.
struct EventDraft::FoundationModelSchema::PartiallyGenerated {
    // Takes the content's identifier, or a fresh one when it has none; reads
    // every property as optional. Throws the content's GeneratedContentError
    // when a property is present but of another kind.
    explicit PartiallyGenerated(const GeneratedContent& content);

    bool operator==(const PartiallyGenerated&) const = default;

    GenerationID id;
    std::optional<QString> title;
    std::optional<QString> startISO;
    std::optional<QString> endISO;
    std::optional<bool> isAllDay;
    std::optional<QString> location;
    std::optional<QStringList> attendeeEmails;
    std::optional<QStringList> attendeeNames;
    std::optional<QStringList> attendeeRelations;
    std::optional<QString> calendarHint;
    std::optional<bool> requestsMeet;
};

}  // namespace orvu
