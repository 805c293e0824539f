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
    return urlBelowRoot(apiRoot(origin));
}

namespace {

QByteArray encodedOrigin(const QUrl& origin) {
    return origin.toEncoded(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                            QUrl::StripTrailingSlash);
}

constexpr char kApiPath[] = "/calendar/v3";

}  // namespace

QByteArray GoogleCalendarQuery::encodedApiRoot(const QUrl& origin) {
    return encodedOrigin(origin) + kApiPath;
}

GoogleCalendarQuery::ApiRoot GoogleCalendarQuery::apiRoot(const QUrl& origin) {
    return ApiRoot{QUrl::fromEncoded(encodedOrigin(origin), QUrl::TolerantMode), QByteArray(kApiPath)};
}

namespace {

// Appends `part` percent-encoded as QUrl::toPercentEncoding encodes it: every
// character but the unreserved ones (letters, digits, "-._~"), which most
// ids and names consist of and are then copied as they stand.
void appendPercentEncoded(QByteArray& text, const QString& part) {
    const auto unreserved = [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'-' || c == u'.' || c == u'_' || c == u'~';
    };
    const qsizetype start = text.size();
    text.resize(start + part.size());
    char* out = text.data() + start;
    for (const QChar c : part) {
        if (!unreserved(c.unicode())) {
            text.truncate(start);
            text += QUrl::toPercentEncoding(part);
            return;
        }
        *out++ = static_cast<char>(c.unicode());
    }
}

}  // namespace

QUrl GoogleCalendarQuery::urlBelowRoot(const ApiRoot& root) const {
    // Room for the text when every part is copied as it stands.
    qsizetype pathLength = root.path.size();
    for (const QString& segment : pathSegments) pathLength += 1 + segment.size();
    QByteArray path;
    path.reserve(pathLength);
    path += root.path;
    for (const QString& segment : pathSegments) {
        path += '/';
        appendPercentEncoded(path, segment);
    }
    // The origin is parsed once; the path and query, whose every part is
    // percent-encoded above, are set on a copy of it as they stand: the URL
    // that parsing the whole text would give.
    QUrl url = root.origin;
    url.setPath(QString::fromLatin1(path), QUrl::TolerantMode);
    if (!queryItems.isEmpty()) {
        QByteArray query;
        char separator = 0;
        for (const auto& item : queryItems) {
            if (separator) query += separator;
            appendPercentEncoded(query, item.first);
            query += '=';
            appendPercentEncoded(query, item.second);
            separator = '&';
        }
        url.setQuery(QString::fromLatin1(query), QUrl::TolerantMode);
    }
    return url;
}

}  // namespace orvu
