#include "OrvuGoogleAPI/GoogleCalendarQuery.h"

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

QUrl GoogleCalendarQuery::url(const QUrl& origin) const {
    QByteArray text = origin.toEncoded(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                                       QUrl::StripTrailingSlash);
    text += "/calendar/v3";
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
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

}  // namespace orvu
