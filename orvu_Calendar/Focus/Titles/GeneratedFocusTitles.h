#pragma once

#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuCore/Event/GeneratedContent.h"
#include "OrvuCore/Event/GenerationSchema.h"

namespace orvu {

// One block's entry in the model's answer: the block number (from 1, as the
// prompt numbers the blocks), a title and the reason for it.
struct GeneratedFocusTitle {
    int block = 0;
    QString title;
    QString reason;

    bool operator==(const GeneratedFocusTitle&) const = default;

    // The entry's shape, "block", "title" and "reason", all required.
    static const GenerationSchema& generationSchema();
    // Throws GeneratedContentError for a missing property or one of another
    // kind (a block number must be a JSON integer).
    static GeneratedFocusTitle fromContent(const GeneratedContent& content);
    GeneratedContent generatedContent() const;

    // An entry still being written: whatever has arrived.
    struct PartiallyGenerated {
        GenerationID id;
        std::optional<int> block;
        std::optional<QString> title;
        std::optional<QString> reason;

        explicit PartiallyGenerated(const GeneratedContent& content);
    };
};

// What the model is asked to produce when it names focus blocks: one entry
// for every block. Read strictly: one unreadable entry makes the whole answer
// unreadable. Plain values.
//
//   const GeneratedContent answer = co_await session.respond(prompt,
//   GeneratedFocusTitles::generationSchema(), token); const GeneratedFocusTitles titles =
//   GeneratedFocusTitles::fromContent(answer);
struct GeneratedFocusTitles {
    std::vector<GeneratedFocusTitle> blocks;

    bool operator==(const GeneratedFocusTitles&) const = default;

    static const GenerationSchema& generationSchema();
    // Throws GeneratedContentError unless "blocks" is a list of readable
    // entries.
    static GeneratedFocusTitles fromContent(const GeneratedContent& content);
    GeneratedContent generatedContent() const;

    struct PartiallyGenerated {
        GenerationID id;
        std::optional<std::vector<GeneratedFocusTitle::PartiallyGenerated>> blocks;

        explicit PartiallyGenerated(const GeneratedContent& content);
    };
};

}  // namespace orvu
