#pragma once

#include "OrvuCore/GoogleWire/GoogleEventDateTime.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/InternetDateTimeReader.h"

namespace orvu {

// The three readers with which every merge turns the `start`, `end` or
// `originalStartTime` of a Google event into an instant: a "yyyy-MM-dd" day
// reader in the device's zone (an all-day day reads as its local midnight),
// then an internet date-time reader with fractional seconds, then one without.
// Made once per batch of events (the day reader is not cheap to build) and
// then only read; safe to share between threads.
//
//   const auto readers = GoogleEventDateReaders::standard(TimeZone::current());
//   Date start = parseGoogleEventDate(*googleEvent.start, readers, clock.now());
struct GoogleEventDateReaders {
    DateFormat dayFormatter;
    InternetDateTimeReader isoFormatter;
    InternetDateTimeReader fallbackISOFormatter;

    // The readers the merges use: days in `zone` (callers pass the current
    // zone), fractional seconds first.
    static GoogleEventDateReaders standard(const TimeZone& zone);

    // An internet date-time read with the first reader, then the fallback;
    // nothing when neither accepts it.
    std::optional<Date> readDateTime(const QString& text) const;
};

std::optional<Date> readInternetDateTime(const QString& text, const InternetDateTimeReader& isoFormatter,
                                         const InternetDateTimeReader& fallbackISOFormatter);

// Reads a Google event time; never fails. A present `date` is read with the
// day reader alone (`dateTime` is then not looked at); otherwise `dateTime` is
// read with the first internet reader, then the fallback. A text no reader
// accepts, or a value with neither part, gives `now` (the caller's clock).
// `timeZone` is not used.
Date parseGoogleEventDate(const GoogleEventDateTime& value, const DateFormat& dateFormatter,
                          const InternetDateTimeReader& isoFormatter,
                          const InternetDateTimeReader& fallbackISOFormatter, Date now);
Date parseGoogleEventDate(const GoogleEventDateTime& value, const GoogleEventDateReaders& readers, Date now);

}  // namespace orvu
