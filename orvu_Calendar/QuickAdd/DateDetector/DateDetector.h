#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

// A date a detector found in a sentence: where (UTF-16 offsets into the
// sentence as given), the instant it names when it names one, and the length
// of a range it read ("9-10", "from 3 to 5"), 0 when it read none.
struct DetectedDate {
    int location = 0;
    int length = 0;
    std::optional<Date> date;
    double durationSeconds = 0;
    // Whether the match names a time of day ("at 9", "15h", "9-10am"), not
    // only a day. A match with a time is written with a marker the parser's
    // explicit-time test recognises.
    bool hasTime = false;

    bool operator==(const DetectedDate&) const = default;
};

// Finds the earliest date or time written in a sentence. Relative words
// ("tomorrow", "next friday") count from `reference`; wall times are read in
// `zone` (a time the clocks skip becomes the next one that exists).
// Implementations are immutable after construction and safe to share between
// threads.
class DateDetector {
public:
    virtual ~DateDetector() = default;
    virtual std::optional<DetectedDate> firstMatch(const QString& sentence, Date reference,
                                                   const TimeZone& zone) const = 0;
};

// Finds nothing: a parse without a detector reads only the keyword and
// relative-offset forms.
class NullDateDetector final : public DateDetector {
public:
    std::optional<DetectedDate> firstMatch(const QString&, Date, const TimeZone&) const override { return std::nullopt; }
};

}  // namespace orvu
