#include "OrvuSync/GoogleEventDateReaders.h"

namespace orvu {

GoogleEventDateReaders GoogleEventDateReaders::standard(const TimeZone& zone) {
    return GoogleEventDateReaders{
        DateFormat::fromPattern(QStringLiteral("yyyy-MM-dd"), QStringLiteral("en_US_POSIX"), zone),
        InternetDateTimeReader::withFractionalSeconds(),
        InternetDateTimeReader::withoutFractionalSeconds(),
    };
}

std::optional<Date> readInternetDateTime(const QString& text, const InternetDateTimeReader& isoFormatter,
                                         const InternetDateTimeReader& fallbackISOFormatter) {
    if (const auto date = isoFormatter.read(text)) return date;
    return fallbackISOFormatter.read(text);
}

std::optional<Date> GoogleEventDateReaders::readDateTime(const QString& text) const {
    return readInternetDateTime(text, isoFormatter, fallbackISOFormatter);
}

Date parseGoogleEventDate(const GoogleEventDateTime& value, const DateFormat& dateFormatter,
                          const InternetDateTimeReader& isoFormatter,
                          const InternetDateTimeReader& fallbackISOFormatter, Date now) {
    if (value.date) return dateFormatter.parse(*value.date).value_or(now);
    if (value.dateTime)
        return readInternetDateTime(*value.dateTime, isoFormatter, fallbackISOFormatter).value_or(now);
    return now;
}

Date parseGoogleEventDate(const GoogleEventDateTime& value, const GoogleEventDateReaders& readers, Date now) {
    return parseGoogleEventDate(value, readers.dayFormatter, readers.isoFormatter,
                                readers.fallbackISOFormatter, now);
}

}  // namespace orvu
