/*
 * Copies ICU's canonical location zones into a Qt string list, which is empty when ICU cannot list
 * them.
 */
#include "OrvuFoundation/Time/TimeZoneLocations.h"

#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include <memory>

namespace orvu {

QStringList canonicalTimeZoneLocations() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> ids(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    QStringList result;
    if (U_FAILURE(status) || !ids) return result;
    // ICU owns each string it hands out, so the text is copied at once; null ends the list.
    for (const icu::UnicodeString* id = ids->snext(status); U_SUCCESS(status) && id; id = ids->snext(status))
        result.append(QString(reinterpret_cast<const QChar*>(id->getBuffer()), id->length()));
    return result;
}

}  // namespace orvu
