#include "OrvuSync/GoogleEventDateReaders.h"

namespace orvu {

GoogleEventDateReaders GoogleEventDateReaders::standard(const TimeZone& zone) {
    return GoogleEventDateReaders{
        DateFormat::fromPattern(QStringLiteral("yyyy-MM-dd"), QStringLiteral("en_US_POSIX"), zone),
        InternetDateTimeReader::withFractionalSeconds(),
        InternetDateTimeReader::withoutFractionalSeconds(),
    };
}

Date parseGoogleEventDate(const GoogleEventDateTime& value, const DateFormat& dateFormatter,
                          const InternetDateTimeReader& isoFormatter,
                          const InternetDateTimeReader& fallbackISOFormatter, Date now) {
    if (value.date) return dateFormatter.parse(*value.date).value_or(now);
    if (value.dateTime) {
        if (const auto date = isoFormatter.read(*value.dateTime)) return *date;
        return fallbackISOFormatter.read(*value.dateTime).value_or(now);
    }
    return now;
}

Date parseGoogleEventDate(const GoogleEventDateTime& value, const GoogleEventDateReaders& readers, Date now) {
    return parseGoogleEventDate(value, readers.dayFormatter, readers.isoFormatter,
                                readers.fallbackISOFormatter, now);
}

}  // namespace orvu
