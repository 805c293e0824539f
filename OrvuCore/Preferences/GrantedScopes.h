#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace orvu {

// Comparison of OAuth scope lists (white-space separated, as Google's token
// response gives them). The short names "email" and "profile" stand for
// Google's user-info scopes.
class GrantedScopes {
public:
    static QSet<QString> canonical(const std::optional<QString>& scopes);
    // The required scopes that are not granted, sorted ascending by code point.
    static QStringList missing(const QString& required, const std::optional<QString>& granted);
};

}  // namespace orvu
