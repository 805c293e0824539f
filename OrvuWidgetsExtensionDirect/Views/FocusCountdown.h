#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The running session's countdown: the time left over the interval from
// the entry's date to the later of that date and the session's end, read
// at the live time. Pure.
struct FocusCountdown {
    // Whole seconds left at `now` (a part second counts as a whole one, so
    // the text reads 0:00 exactly from `endsAt` on), never below 0 and never
    // above the interval's length (a clock set back before `from`).
    static qint64 remainingSeconds(Date from, Date endsAt, Date now);
    // "M:SS" below an hour, "H:MM:SS" from an hour on; negative counts as 0.
    static QString text(qint64 seconds);
};

}  // namespace orvu
