#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"

namespace orvu {

// What the on-device model is asked when it names focus blocks: the prompt
// text (the numbered blocks, the events around each, the open tasks and the
// recent focus titles, cut to a budget), and the two context rules the
// rule-based titles share: which events surround a block, and the window of
// dates they are read from. The fixed wording is English and dates and times
// are written in "en_GB" whatever the user's language; every length counts
// user-perceived characters. Pure functions; any thread.
//
//   const QString prompt = FocusTitlePrompt::build(slots, events, tasks, recent, budget, calendar);
struct FocusTitlePrompt {
    // The events around one block.
    struct Surroundings {
        // The last event ending at or before the block's start, on its day.
        std::optional<FocusTimeCandidate> before;
        // Up to two events starting at or after its end: the same day's
        // first, then the next morning's (before noon).
        std::vector<FocusTimeCandidate> after;
    };

    // The prompt for `slots` (in block order; numbered from 1). Only the
    // context lines under the blocks give way to `budget`: headers, the tasks
    // (the first 15) and the recent titles (the first 5) always stay.
    static QString build(const std::vector<FocusTimeSlot>& slots,
                         const std::vector<FocusTimeCandidate>& events, const QStringList& tasks,
                         const QStringList& recentTitles, int budget, const GregorianCalendar& calendar);

    // The surroundings of `slot` among `candidates`, by the days of
    // `calendar`; all-day, declined and untitled candidates never count.
    static Surroundings surroundings(const FocusTimeSlot& slot,
                                     const std::vector<FocusTimeCandidate>& candidates,
                                     const GregorianCalendar& calendar);

    // From the start of the first block's day to the start of the day after
    // the last block's day plus one (so the next morning is inside); none
    // for no slots.
    static std::optional<FocusTimeRange> contextRange(const std::vector<FocusTimeSlot>& slots,
                                                      const GregorianCalendar& calendar);

    // `title` on one line (line breaks become single spaces, the ends
    // trimmed of spaces and tabs), at most 80 characters; none when nothing
    // is left.
    static std::optional<QString> cleanTitle(const QString& title);
};

}  // namespace orvu
