#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <optional>
#include <utility>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

// One Google Calendar v3 request as a plain value: the API method it calls
// ("events.list", "calendars.insert", ...), the HTTP verb, the path below the
// API root as separate segments, the query items in the order they are sent,
// and an optional JSON body (as a value, or as its text when the caller wrote
// it as text). The calendar client sends copies of it; the caller's value is
// never changed.
//
//   GoogleCalendarQuery query{"events.get", "GET", {"calendars", calendarID, "events", eventID}};
//   QUrl url = query.url(origin);  // <origin>/calendar/v3/calendars/<id>/events/<id>
struct GoogleCalendarQuery {
    explicit GoogleCalendarQuery(QString apiMethod = QString(), QByteArray httpMethod = "GET",
                                 QStringList pathSegments = QStringList())
        : apiMethod(std::move(apiMethod)),
          httpMethod(std::move(httpMethod)),
          pathSegments(std::move(pathSegments)) {}

    QString apiMethod;
    QByteArray httpMethod;
    // Each segment is percent-encoded on its own, so an identifier holding
    // "/", "?", "#" or "%" stays one segment.
    QStringList pathSegments;
    QList<QPair<QString, QString>> queryItems;
    std::optional<json::Value> body;
    // The body's JSON text, sent when there is no `body`.
    std::optional<QByteArray> bodyText;

    GoogleCalendarQuery& addQueryItem(const QString& name, const QString& value);
    bool hasQueryItem(const QString& name) const;
    std::optional<QString> queryItem(const QString& name) const;

    // Throws AppError::api 0 naming the API method when a segment is empty,
    // "." or "..": URL normalisation would turn such a segment into a step
    // to another resource ("events/.." is the calendar itself).
    void checkPathSegments() const;

    // The absolute URL below `origin` (scheme, host and port of the Calendar
    // host): "<origin>/calendar/v3/<segments>?<items>", every segment, key
    // and value percent-encoded (only A-Z a-z 0-9 "-" "." "_" "~" stay as
    // they are).
    QUrl url(const QUrl& origin) const;
    // "<origin>/calendar/v3" as encoded text.
    static QByteArray encodedApiRoot(const QUrl& origin);

    // The API root of one origin, made once: it serves every query of the
    // origin through urlBelowRoot(), which gives url(origin) without parsing
    // the origin again.
    struct ApiRoot {
        QUrl origin;      // the scheme and authority of the root
        QByteArray path;  // its encoded path, "/calendar/v3"
    };
    static ApiRoot apiRoot(const QUrl& origin);
    QUrl urlBelowRoot(const ApiRoot& root) const;
};

}  // namespace orvu
