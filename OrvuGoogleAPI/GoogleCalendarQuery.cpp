#include "OrvuGoogleAPI/GoogleCalendarQuery.h"

#include "OrvuCore/Preferences/AppError.h"

namespace orvu {

GoogleCalendarQuery& GoogleCalendarQuery::addQueryItem(const QString& name, const QString& value) {
    queryItems.append({name, value});
    return *this;
}

bool GoogleCalendarQuery::hasQueryItem(const QString& name) const {
    return queryItem(name).has_value();
}

std::optional<QString> GoogleCalendarQuery::queryItem(const QString& name) const {
    for (const auto& item : queryItems) {
        if (item.first == name) return item.second;
    }
    return std::nullopt;
}

void GoogleCalendarQuery::checkPathSegments() const {
    for (const QString& segment : pathSegments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            throw AppError::api(0, apiMethod +
                                       QStringLiteral(" called with an identifier that cannot be a "
                                                      "path segment: \"") +
                                       segment + u'"');
    }
}

QUrl GoogleCalendarQuery::url(const QUrl& origin) const {
    return urlBelowRoot(encodedApiRoot(origin));
}

QByteArray GoogleCalendarQuery::encodedApiRoot(const QUrl& origin) {
    return origin.toEncoded(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                            QUrl::StripTrailingSlash) +
           "/calendar/v3";
}

QUrl GoogleCalendarQuery::urlBelowRoot(const QByteArray& encodedApiRoot) const {
    QByteArray text = encodedApiRoot;
    for (const QString& segment : pathSegments) {
        text += '/';
        text += QUrl::toPercentEncoding(segment);
    }
    char separator = '?';
    for (const auto& item : queryItems) {
        text += separator;
        text += QUrl::toPercentEncoding(item.first);
        text += '=';
        text += QUrl::toPercentEncoding(item.second);
        separator = '&';
    }
    // Every part is percent-encoded above and the root is an encoded URL:
    // the text holds nothing a tolerant parse would change.
    return QUrl::fromEncoded(text, QUrl::TolerantMode);
}

}  // namespace orvu
