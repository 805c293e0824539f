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

QUrl GoogleCalendarQuery::urlBelowRoot(const QByteArray& encodedApiRoot) const {
    // Room for the text when every part is copied as it stands.
    qsizetype length = encodedApiRoot.size();
    for (const QString& segment : pathSegments) length += 1 + segment.size();
    for (const auto& item : queryItems) length += 2 + item.first.size() + item.second.size();
    QByteArray text;
    text.reserve(length);
    text += encodedApiRoot;
    for (const QString& segment : pathSegments) {
        text += '/';
        appendPercentEncoded(text, segment);
    }
    char separator = '?';
    for (const auto& item : queryItems) {
        text += separator;
        appendPercentEncoded(text, item.first);
        text += '=';
        appendPercentEncoded(text, item.second);
        separator = '&';
    }
    // Every part is percent-encoded above and the root is an encoded URL:
    // the text holds nothing a tolerant parse would change.
    return QUrl::fromEncoded(text, QUrl::TolerantMode);
}

}  // namespace orvu
