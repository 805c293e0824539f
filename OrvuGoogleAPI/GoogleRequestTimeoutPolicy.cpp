/*
 * Holds the timeout presets for Google requests and converts their kinds to and from text. An
 * endpoint name selects a preset, and googleRequestTimeoutKind reverses rawValue by trying each
 * kind, so the texts are written down once.
 */
#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"

namespace orvu {

using Kind = GoogleRequestTimeoutPolicy::Kind;

const GoogleRequestTimeoutPolicy GoogleRequestTimeoutPolicy::foreground{Kind::foreground, 20, 45};
const GoogleRequestTimeoutPolicy GoogleRequestTimeoutPolicy::syncList{Kind::syncList, 20, 60};
const GoogleRequestTimeoutPolicy GoogleRequestTimeoutPolicy::pushWatch{Kind::pushWatch, 8, 20};
const GoogleRequestTimeoutPolicy GoogleRequestTimeoutPolicy::bestEffortStop{Kind::bestEffortStop, 5, 10};
const GoogleRequestTimeoutPolicy GoogleRequestTimeoutPolicy::defaultPolicy{Kind::foreground, 20, 45};

// The numbers repeat those of the presets above, so a changed preset must be edited in both
// places.
GoogleRequestTimeoutPolicy GoogleRequestTimeoutPolicy::policyForEndpoint(const QString& endpoint) {
    if (endpoint == QLatin1String("events.watch")) return {Kind::pushWatch, 8, 20};
    if (endpoint == QLatin1String("channels.stop")) return {Kind::bestEffortStop, 5, 10};
    if (endpoint == QLatin1String("events.list") || endpoint == QLatin1String("events.changes") ||
        endpoint == QLatin1String("calendarList.list"))
        return {Kind::syncList, 20, 60};
    return {Kind::foreground, 20, 45};
}

QString rawValue(Kind kind) {
    switch (kind) {
        case Kind::foreground:
            return QStringLiteral("foreground");
        case Kind::syncList:
            return QStringLiteral("syncList");
        case Kind::pushWatch:
            return QStringLiteral("pushWatch");
        case Kind::bestEffortStop:
            return QStringLiteral("bestEffortStop");
    }
    // Reached only by a value outside the enum. Without a default case, a compiler can warn when a
    // new kind is not handled.
    return {};
}

std::optional<Kind> googleRequestTimeoutKind(const QString& text) {
    // A new kind must join this list, or its text gives nullopt.
    for (const Kind kind : {Kind::foreground, Kind::syncList, Kind::pushWatch, Kind::bestEffortStop}) {
        if (rawValue(kind) == text) return kind;
    }
    return std::nullopt;
}

}  // namespace orvu
