#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// An answer to an invitation; the raw value is the response word Google and
// the respond operation use.
enum class OrvuRSVPResponse { accepted, declined, tentative };
// What the list intent lists.
enum class OrvuListKind { calendars, taskLists };

// Raw values and display names (translated in the "OrvuAutomation" context)
// of the intents' enumerations; a raw value outside a table gives no case.
struct AssistantIntentValues {
    AssistantIntentValues() = delete;

    static QString rawValue(OrvuRSVPResponse response);
    static QString displayName(OrvuRSVPResponse response);  // "Accept", "Decline", "Maybe"
    static std::optional<OrvuRSVPResponse> rsvpResponse(const QString& raw);

    static QString rawValue(OrvuListKind kind);
    static QString displayName(OrvuListKind kind);
    static std::optional<OrvuListKind> listKind(const QString& raw);
};

// What an intent answers: the value a shortcut passes on (JSON text) and the
// sentence the assistant says, when it says one.
struct AssistantIntentOutcome {
    QString value;
    std::optional<QString> dialog;
};

}  // namespace orvu
