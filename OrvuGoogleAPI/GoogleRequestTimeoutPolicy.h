#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// How long one HTTP attempt (`requestTimeout`) and one whole operation with
// all its retries and waits (`totalDeadline`) may take, in seconds. A plain
// value given to each Google client when it is made; withRetry and
// withHardDeadline enforce it.
//
//   const auto policy = GoogleRequestTimeoutPolicy::policyForEndpoint("events.list");
//   // policy.requestTimeout == 20, policy.totalDeadline == 60
struct GoogleRequestTimeoutPolicy {
    enum class Kind { foreground, syncList, pushWatch, bestEffortStop };

    Kind kind = Kind::foreground;
    double requestTimeout = 20;
    double totalDeadline = 45;

    friend bool operator==(const GoogleRequestTimeoutPolicy&, const GoogleRequestTimeoutPolicy&) = default;

    static const GoogleRequestTimeoutPolicy foreground;      // 20 s, 45 s
    static const GoogleRequestTimeoutPolicy syncList;        // 20 s, 60 s
    static const GoogleRequestTimeoutPolicy pushWatch;       // 8 s, 20 s
    static const GoogleRequestTimeoutPolicy bestEffortStop;  // 5 s, 10 s
    static const GoogleRequestTimeoutPolicy defaultPolicy;   // equal to foreground

    // The preset for a Calendar API method named "<resource>.<method>":
    // "events.watch" -> pushWatch, "channels.stop" -> bestEffortStop,
    // "events.list", "events.changes" (a list with a sync token) and
    // "calendarList.list" -> syncList, anything else -> foreground. Names are
    // compared exactly.
    static GoogleRequestTimeoutPolicy policyForEndpoint(const QString& endpoint);
};

// "foreground", "syncList", "pushWatch", "bestEffortStop".
QString rawValue(GoogleRequestTimeoutPolicy::Kind kind);
// Exact (case-sensitive) match of a raw value; nullopt for any other text.
std::optional<GoogleRequestTimeoutPolicy::Kind> googleRequestTimeoutKind(const QString& rawValue);

}  // namespace orvu
