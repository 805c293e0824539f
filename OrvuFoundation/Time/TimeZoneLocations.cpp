#include "OrvuFoundation/Time/TimeZoneLocations.h"

#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include <memory>

namespace orvu {

QStringList canonicalTimeZoneLocations() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> ids(icu::TimeZone::createTimeZoneIDEnumeration(
        UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    QStringList result;
    if (U_FAILURE(status) || !ids) return result;
    for (const icu::UnicodeString* id = ids->snext(status); U_SUCCESS(status) && id; id = ids->snext(status))
        result.append(QString(reinterpret_cast<const QChar*>(id->getBuffer()), id->length()));
    return result;
}

std::optional<QString> canonicalTimeZoneID(const QString& identifier) {
    if (identifier.isEmpty()) return std::nullopt;
    const icu::UnicodeString id(reinterpret_cast<const char16_t*>(identifier.constData()),
                                static_cast<int32_t>(identifier.size()));
    icu::UnicodeString canonical;
    UBool isSystemID = false;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getCanonicalID(id, canonical, isSystemID, status);
    if (U_FAILURE(status) || !isSystemID || canonical.isEmpty()) return std::nullopt;
    return QString(reinterpret_cast<const QChar*>(canonical.getBuffer()), canonical.length());
}

}  // namespace orvu
