#include "OrvuCore/Preferences/GrantedScopes.h"

#include "OrvuFoundation/Text/TextTransforms.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace orvu {

QSet<QString> GrantedScopes::canonical(const std::optional<QString>& scopes) {
    QSet<QString> result;
    if (!scopes)
        return result;
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& piece : scopes->split(whiteSpace, Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("email"))
            result.insert(QStringLiteral("https://www.googleapis.com/auth/userinfo.email"));
        else if (piece == QLatin1String("profile"))
            result.insert(QStringLiteral("https://www.googleapis.com/auth/userinfo.profile"));
        else
            result.insert(piece);
    }
    return result;
}

QStringList GrantedScopes::missing(const QString& required, const std::optional<QString>& granted) {
    const QSet<QString> missingSet = canonical(required) - canonical(granted);
    QStringList sorted(missingSet.cbegin(), missingSet.cend());
    std::sort(sorted.begin(), sorted.end(), text::codePointLess);
    return sorted;
}

}  // namespace orvu
