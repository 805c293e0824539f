#pragma once

#include <optional>
#include <vector>

#include "OrvuCore/Event/EventDraft.h"
#include "OrvuCore/Event/ParsedSpan.h"

namespace orvu {

// What quick add publishes about a typed sentence: the draft recognised so
// far, the stretches of text that gave rise to its parts, and whether the
// producer has finished with this input. Observers are told only when a new
// value differs by == from the one it replaces, so equality compares every
// field (spans in order). A plain value.
struct PartialDraft {
    PartialDraft(std::optional<EventDraft> draft, std::vector<ParsedSpan> spans, bool isFinal)
        : draft(std::move(draft)), spans(std::move(spans)), isFinal(isFinal) {}

    // No draft, no spans, not final: what an empty sentence parses to and
    // where a fresh quick-add service starts. Built once, on first use.
    static const PartialDraft& empty();

    bool operator==(const PartialDraft&) const = default;

    std::optional<EventDraft> draft;  // absent when nothing was recognised
    std::vector<ParsedSpan> spans;
    bool isFinal;
};

}  // namespace orvu
