#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventValues.h"

#include <QtCore/QCoreApplication>

namespace orvu {

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("OrvuAutomation", text);
}

}  // namespace

QString OrvuSiriEventValues::rawValue(OrvuSiriEventStatus status) {
    switch (status) {
        case OrvuSiriEventStatus::confirmed:
            return QStringLiteral("confirmed");
        case OrvuSiriEventStatus::tentative:
            return QStringLiteral("tentative");
        case OrvuSiriEventStatus::cancelled:
            return QStringLiteral("cancelled");
    }
    return {};
}

QString OrvuSiriEventValues::displayName(OrvuSiriEventStatus status) {
    switch (status) {
        case OrvuSiriEventStatus::confirmed:
            return translated("Confirmed");
        case OrvuSiriEventStatus::tentative:
            return translated("Tentative");
        case OrvuSiriEventStatus::cancelled:
            return translated("Cancelled");
    }
    return {};
}

std::optional<OrvuSiriEventStatus> OrvuSiriEventValues::eventStatus(const QString& raw) {
    for (const auto status :
         {OrvuSiriEventStatus::confirmed, OrvuSiriEventStatus::tentative, OrvuSiriEventStatus::cancelled})
        if (raw == rawValue(status)) return status;
    return std::nullopt;
}

QString OrvuSiriEventValues::rawValue(OrvuSiriAttendeeStatus status) {
    switch (status) {
        case OrvuSiriAttendeeStatus::accepted:
            return QStringLiteral("accepted");
        case OrvuSiriAttendeeStatus::declined:
            return QStringLiteral("declined");
        case OrvuSiriAttendeeStatus::tentative:
            return QStringLiteral("tentative");
    }
    return {};
}

QString OrvuSiriEventValues::displayName(OrvuSiriAttendeeStatus status) {
    switch (status) {
        case OrvuSiriAttendeeStatus::accepted:
            return translated("Accepted");
        case OrvuSiriAttendeeStatus::declined:
            return translated("Declined");
        case OrvuSiriAttendeeStatus::tentative:
            return translated("Tentative");
    }
    return {};
}

std::optional<OrvuSiriAttendeeStatus> OrvuSiriEventValues::attendeeStatus(const QString& raw) {
    for (const auto status : {OrvuSiriAttendeeStatus::accepted, OrvuSiriAttendeeStatus::declined,
                              OrvuSiriAttendeeStatus::tentative})
        if (raw == rawValue(status)) return status;
    return std::nullopt;
}

QString OrvuSiriEventValues::rawValue(OrvuSiriAttendeeType) {
    return QStringLiteral("unknown");
}

QString OrvuSiriEventValues::displayName(OrvuSiriAttendeeType) {
    return translated("Unknown");
}

std::optional<OrvuSiriAttendeeType> OrvuSiriEventValues::attendeeType(const QString& raw) {
    if (raw == QLatin1String("unknown")) return OrvuSiriAttendeeType::unknown;
    return std::nullopt;
}

}  // namespace orvu
