#pragma once

#include <QtCore/QLoggingCategory>
#include <QtCore/QString>
#include <exception>

namespace orvu::writes {

// The log of the repository's write side.
const QLoggingCategory& log();

// A title or name between straight double quotes, as the user messages show it.
QString quoted(const QString& text);

// What a failure says to the user: an AppError's message, another error's text.
QString description(std::exception_ptr error);

}  // namespace orvu::writes
