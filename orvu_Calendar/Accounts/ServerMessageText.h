#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu {

// What of an identity or meeting server's answer may go into an error
// message or a log line: the body as UTF-8 with every control character
// (line breaks and tabs included) turned into a space, runs of white space
// collapsed, trimmed, every occurrence of a secret the caller names (a token,
// code, verifier or client secret it sent) replaced by "<redacted>", and cut
// to at most kMaxCharacters characters (the last one "…" when cut). Pure and
// thread-safe.
//
//   throw AppError::authentication("Microsoft token request failed: " +
//                                  serverMessageText(response.body, {refreshToken}));
inline constexpr qsizetype kServerMessageMaxCharacters = 300;

QString serverMessageText(const QByteArray& body, const QStringList& secrets = {});

}  // namespace orvu
