#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace orvu::text {

// Base64 in the standard alphabet ("A-Z", "a-z", "0-9", "+", "/") with "="
// padding kept and no line breaks, as the platform writes it. Pure and safe
// from any thread.
QString base64Encode(const QByteArray& bytes);
// Strict: the length must be a multiple of four, every character in the
// alphabet, and "=" only as one or two final padding characters. White space,
// the URL-safe alphabet or missing padding give nullopt.
std::optional<QByteArray> base64Decode(const QString& text);

}  // namespace orvu::text
