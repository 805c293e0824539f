/*
 * Builds the refusal's message once, in the constructor, so what() can hand out a pointer that
 * lives as long as the exception.
 */
#include "OrvuGoogleAPI/OrganizerCopyRejection.h"

namespace orvu {

// errorDescription() reads m_statusCode, so that member must stay declared before m_what.
OrganizerCopyRejection::OrganizerCopyRejection(int statusCode)
    : m_statusCode(statusCode), m_what(errorDescription().toUtf8()) {}

QString OrganizerCopyRejection::errorDescription() const {
    return QStringLiteral(
               "The organizer's calendar didn't accept the change (%1). Only the organizer can edit "
               "this event.")
        .arg(m_statusCode);
}

}  // namespace orvu
