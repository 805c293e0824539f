#pragma once

#include <QtCore/QLoggingCategory>
#include <QtCore/QString>
#include <exception>
#include <memory>

#include "OrvuPersistence/ModelContext.h"

namespace orvu::writes {

// The log of the repository's write side.
const QLoggingCategory& log();

// A title or name between straight double quotes, as the user messages show it.
QString quoted(const QString& text);

// What a failure says to the user: an AppError's message, another error's text.
QString description(std::exception_ptr error);

// The first stored record that matches, or none; a failed read counts as none.
template <typename T>
std::shared_ptr<T> firstStored(ModelContext& context, const Predicate& predicate) {
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = predicate;
        descriptor.fetchLimit = 1;
        const auto rows = context.fetch<T>(descriptor);
        return rows.empty() ? nullptr : rows.front();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace orvu::writes
