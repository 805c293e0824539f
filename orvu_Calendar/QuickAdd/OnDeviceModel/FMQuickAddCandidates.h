#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/Event/GeneratedContent.h"
#include "OrvuCore/Event/GenerationID.h"
#include "OrvuCore/Event/GenerationSchema.h"
#include "orvu_Calendar/QuickAdd/OnDeviceModel/FMModelAccess.h"

namespace orvu {

// Asks the model which place and which person a short quick-add phrase names,
// as structured output. The values are the model's, unchecked: the facts
// engine matches them against the typed text before it uses any. Stateless.
class FMQuickAddCandidates {
public:
    FMQuickAddCandidates() = delete;

    // What the model fills in: two optional texts, in this order.
    struct Schema {
        struct PartiallyGenerated;

        std::optional<QString> place;
        std::optional<QString> person;

        // Properties "place" and "person", both optional text with their
        // guides; no description of its own.
        static const GenerationSchema& generationSchema();
        // Reads both as optional; throws GeneratedContentError for another kind.
        static Schema fromContent(const GeneratedContent& content);
        // Only the properties that are present.
        GeneratedContent generatedContent() const;

        bool operator==(const Schema&) const = default;
    };

    // The instructions text of every request.
    static const QString& instructions();
    // The prompt for `phrase` (as given, not trimmed) and the wanted items;
    // at least one must be wanted.
    static QString prompt(const QString& phrase, bool place, bool person);

    // None when neither is wanted or the model is unusable (no request is
    // made), when `cancellation` is already cancelled (nothing is sent), or
    // when the request fails. Otherwise the model's values, with an item that
    // was not wanted always none.
    static QCoro::Task<std::optional<Schema>> extract(FMModelAccess access, QString phrase, bool place,
                                                      bool person, CancellationToken cancellation = {});
};

// A snapshot of an answer still being generated.
struct FMQuickAddCandidates::Schema::PartiallyGenerated {
    // The content's generation identifier, or a fresh one; both properties
    // optional. Throws GeneratedContentError for another kind.
    explicit PartiallyGenerated(const GeneratedContent& content);

    GenerationID id;
    std::optional<QString> place;
    std::optional<QString> person;
};

}  // namespace orvu
