#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace orvu {

class UserDefaults;

// Where the Google services live: one origin (scheme, host and optional port)
// per service. Paths below an origin ("/calendar/v3", "/tasks/v1", ...) are
// fixed by the clients. Defaults are Google's public hosts; the settings keys
// below override them (tests point them at a fake server on 127.0.0.1).
//
//   const auto hosts = GoogleServiceHosts::fromDefaults(*UserDefaults::standard());
//   QUrl url = hosts.calendar;  // https://www.googleapis.com
struct GoogleServiceHosts {
    static constexpr const char* kCalendarKey = "google.host.calendar";
    static constexpr const char* kTasksKey = "google.host.tasks";
    static constexpr const char* kPeopleKey = "google.host.people";
    static constexpr const char* kDirectoryKey = "google.host.directory";

    QUrl calendar{QStringLiteral("https://www.googleapis.com")};  // Calendar v3 and free/busy
    QUrl tasks{QStringLiteral("https://tasks.googleapis.com")};
    QUrl people{QStringLiteral("https://people.googleapis.com")};
    QUrl directory{QStringLiteral("https://admin.googleapis.com")};

    // Reads the four keys. A value that is not an http(s) origin without
    // path, query, fragment or user info keeps the default for that service.
    static GoogleServiceHosts fromDefaults(const UserDefaults& defaults);
    // Whether `text` is such an origin.
    static bool isOrigin(const QString& text);
};

}  // namespace orvu
