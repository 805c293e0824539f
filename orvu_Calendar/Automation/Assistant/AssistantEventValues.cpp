/*
 * Maps the status and type enumerations to two kinds of text: fixed raw words, which can be read
 * back, and translated display names, which cannot. The overloads are told apart by the
 * enumeration's type alone, so "tentative" is a word of both status tables without a clash. The
 * readers for the two statuses go through rawValue, so that each word is spelled in one place.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantEventValues.h"

#include <QtCore/QCoreApplication>

namespace orvu {

namespace {

// Looks the English text up when called, so a language change shows at the next call; without a
// translation Qt gives the English text back.
QString translated(const char* text) {
    return QCoreApplication::translate("OrvuAutomation", text);
}

}  // namespace

QString AssistantEventValues::rawValue(AssistantEventStatus status) {
    switch (status) {
        case AssistantEventStatus::confirmed:
            return QStringLiteral("confirmed");
        case AssistantEventStatus::tentative:
            return QStringLiteral("tentative");
        case AssistantEventStatus::cancelled:
            return QStringLiteral("cancelled");
    }
    // Reached only by a number cast to the enumeration that names no case; the switch has no
    // default, which lets a compiler warn when a new case is not handled.
    return {};
}

QString AssistantEventValues::displayName(AssistantEventStatus status) {
    switch (status) {
        case AssistantEventStatus::confirmed:
            return translated("Confirmed");
        case AssistantEventStatus::tentative:
            return translated("Tentative");
        case AssistantEventStatus::cancelled:
            return translated("Cancelled");
    }
    return {};
}

std::optional<AssistantEventStatus> AssistantEventValues::eventStatus(const QString& raw) {
    // A case must stand in this list too, or its word would be written but never read back. The
    // comparison is exact: "cancelled" matches the third case, "Cancelled" none.
    for (const auto status :
         {AssistantEventStatus::confirmed, AssistantEventStatus::tentative, AssistantEventStatus::cancelled})
        if (raw == rawValue(status)) return status;
    return std::nullopt;
}

QString AssistantEventValues::rawValue(AssistantAttendeeStatus status) {
    switch (status) {
        case AssistantAttendeeStatus::accepted:
            return QStringLiteral("accepted");
        case AssistantAttendeeStatus::declined:
            return QStringLiteral("declined");
        case AssistantAttendeeStatus::tentative:
            return QStringLiteral("tentative");
    }
    return {};
}

QString AssistantEventValues::displayName(AssistantAttendeeStatus status) {
    switch (status) {
        case AssistantAttendeeStatus::accepted:
            return translated("Accepted");
        case AssistantAttendeeStatus::declined:
            return translated("Declined");
        case AssistantAttendeeStatus::tentative:
            return translated("Tentative");
    }
    return {};
}

std::optional<AssistantAttendeeStatus> AssistantEventValues::attendeeStatus(const QString& raw) {
    // As for the event status, each case is listed by hand and compared by its raw word.
    for (const auto status : {AssistantAttendeeStatus::accepted, AssistantAttendeeStatus::declined,
                              AssistantAttendeeStatus::tentative})
        if (raw == rawValue(status)) return status;
    return std::nullopt;
}

// The parameter stays unnamed because the enumeration has a single case; a second one would need a
// switch here, in displayName and in attendeeType.
QString AssistantEventValues::rawValue(AssistantAttendeeType) {
    return QStringLiteral("unknown");
}

QString AssistantEventValues::displayName(AssistantAttendeeType) {
    return translated("Unknown");
}

std::optional<AssistantAttendeeType> AssistantEventValues::attendeeType(const QString& raw) {
    if (raw == QLatin1String("unknown")) return AssistantAttendeeType::unknown;
    return std::nullopt;
}

}  // namespace orvu
