/*
 * Provides the blank draft as one shared, thread-safely initialised static.
 */
#include "OrvuCore/Event/PartialDraft.h"

namespace orvu {

const PartialDraft& PartialDraft::empty() {
    static const PartialDraft value(std::nullopt, {}, false);
    return value;
}

}  // namespace orvu
