#pragma once

#include "OrvuPersistence/ModelContext.h"

namespace orvu {

// Runs `work`; when it throws, drops every unsaved change of the context and
// rethrows the error unchanged, so nothing of the failed work is written by
// a later save.
template <typename Work>
auto rollingBackOnFailure(ModelContext& context, Work&& work) -> decltype(work()) {
    try {
        return work();
    } catch (...) {
        context.rollback();
        throw;
    }
}

}  // namespace orvu
