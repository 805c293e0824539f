#pragma once

#include <QtCore/QString>

#include <exception>

namespace orvu {

// The short log form of any error: its domain, "#" and its code in decimal,
// never its message. `AppError` logs as "OrvuCore.AppError#<case position>"
// (a refusal adds its reason in parentheses: "OrvuCore.AppError#1 (events.list
// refused: ...)"),
// transport failures under "OrvuFoundation.HttpTransportError" with their
// URL-loading code, keychain failures under "OrvuFoundation.KeychainError"
// with their kind; any other exception under its type name with code 0.
QString logSummary(const std::exception& error);
QString logSummary(std::exception_ptr error);

}  // namespace orvu
