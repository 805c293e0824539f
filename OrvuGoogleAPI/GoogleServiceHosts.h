#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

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

    // Reads the four keys. A value that is not an https origin without
    // path, query, fragment or user info keeps the default for that service
    // and is logged once with the reason (app.quillet.orvu.GoogleServiceHosts).
    // Plain http is taken only for a loopback address (the fakes tests
    // serve on 127.0.0.1); any other http host would be refused the
    // account's token at every call.
    static GoogleServiceHosts fromDefaults(const UserDefaults& defaults);
    // Why `text` is not such an origin, or nothing when it is one.
    static std::optional<QString> refusal(const QString& text);
    // Whether `text` is such an origin.
    static bool isOrigin(const QString& text);
};

}  // namespace orvu
