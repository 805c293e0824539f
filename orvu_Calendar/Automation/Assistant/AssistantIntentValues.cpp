/*
 * Gives the intents' enumerations their raw words and their translated names, and reads the raw
 * words back. The two texts of an answer differ on purpose: a raw word is data passed between
 * callers, a display name is a label for a person. Reading takes raw words only, so a label never
 * comes back as a case.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantIntentValues.h"

#include <QtCore/QCoreApplication>

namespace orvu {

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("OrvuAutomation", text);
}

}  // namespace

QString AssistantIntentValues::rawValue(OrvuRSVPResponse response) {
    switch (response) {
        case OrvuRSVPResponse::accepted:
            return QStringLiteral("accepted");
        case OrvuRSVPResponse::declined:
            return QStringLiteral("declined");
        case OrvuRSVPResponse::tentative:
            return QStringLiteral("tentative");
    }
    return {};
}

// The labels are phrased as actions: tentative has the raw word "tentative" but shows as "Maybe".
QString AssistantIntentValues::displayName(OrvuRSVPResponse response) {
    switch (response) {
        case OrvuRSVPResponse::accepted:
            return translated("Accept");
        case OrvuRSVPResponse::declined:
            return translated("Decline");
        case OrvuRSVPResponse::tentative:
            return translated("Maybe");
    }
    return {};
}

std::optional<OrvuRSVPResponse> AssistantIntentValues::rsvpResponse(const QString& raw) {
    for (const auto response :
         {OrvuRSVPResponse::accepted, OrvuRSVPResponse::declined, OrvuRSVPResponse::tentative})
        if (raw == rawValue(response)) return response;
    return std::nullopt;
}

// Every value other than calendars takes the second branch, so a third case would silently be
// written as "taskLists".
QString AssistantIntentValues::rawValue(OrvuListKind kind) {
    return kind == OrvuListKind::calendars ? QStringLiteral("calendars") : QStringLiteral("taskLists");
}

QString AssistantIntentValues::displayName(OrvuListKind kind) {
    return kind == OrvuListKind::calendars ? translated("Calendars") : translated("Task lists");
}

// The words are repeated here instead of going through rawValue, so both places must change
// together.
std::optional<OrvuListKind> AssistantIntentValues::listKind(const QString& raw) {
    if (raw == QLatin1String("calendars")) return OrvuListKind::calendars;
    if (raw == QLatin1String("taskLists")) return OrvuListKind::taskLists;
    return std::nullopt;
}

}  // namespace orvu
