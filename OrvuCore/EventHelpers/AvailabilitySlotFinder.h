#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// Proposes meeting times for people whose busy intervals are known.
//
// Walks the search window day by day inside the daily working hours, stepping
// candidate starts on a grid anchored at each day's working-hour start. A slot
// that collides with any required participant is dropped; the optional
// participants it collides with are noted. Slots are ranked fewest optional
// conflicts first, then earliest. Intervals are half-open; a busy interval
// collides with a slot when busy.start < slot.end and busy.end > slot.start.
//
// Pure: every function may run on any thread at once. Unusable options give an
// empty list, never an error.
//
// The work is bounded whatever the options: the search covers at most
// kMaxSearchDays days from `searchStart` (a later or infinite `searchEnd` is cut
// there), and at most kMaxCandidateStarts grid starts are examined, earliest
// first; starts beyond either bound are not proposed. While ranking, only the
// best `maxSuggestions` candidates are kept.
class AvailabilitySlotFinder {
public:
    AvailabilitySlotFinder() = delete;

    static constexpr double kMaxSearchDays = 366;
    static constexpr long long kMaxCandidateStarts = 50'000;

    struct Interval {
        Date start;
        Date end;
        bool operator==(const Interval&) const = default;
    };

    struct Participant {
        QString id;
        bool isRequired = false;
        std::vector<Interval> busy;  // any order, may overlap or lie outside the window
    };

    struct Options {
        double duration = 0;  // seconds
        Date searchStart;
        Date searchEnd;
        int workingHourStart = 0;  // hour of day, minute 0
        int workingHourEnd = 0;
        bool includesWeekends = false;
        double granularity = 0;  // seconds between candidate starts
        int maxSuggestions = 0;
        GregorianCalendar calendar;  // days, weekends and working hours are reckoned in it
    };

    struct Suggestion {
        Date start;
        Date end;
        QStringList conflictingParticipantIDs;  // optional participants busy then, in participant order

        bool isConflictFree() const { return conflictingParticipantIDs.isEmpty(); }
        bool operator==(const Suggestion&) const = default;
    };

    // A participant whose id and busy intervals live elsewhere (a view's
    // lane, say), for a search that copies neither; both outlive the call.
    struct ParticipantRef {
        const QString* id = nullptr;
        bool isRequired = false;
        const std::vector<Interval>* busy = nullptr;
    };

    // At most `maxSuggestions` slots, best first. A `searchStart` that is not
    // a finite instant gives an empty list.
    static std::vector<Suggestion> suggestions(const std::vector<Participant>& participants,
                                               const Options& options);
    // The same for participants held elsewhere.
    static std::vector<Suggestion> suggestionsFor(const std::vector<ParticipantRef>& participants,
                                                  const Options& options);

    // The ids of the participants (required or optional) busy at some point of
    // [start, end), in participant order; empty when start is not before end.
    static QStringList conflicts(const std::vector<Participant>& participants, Date start, Date end);
};

}  // namespace orvu
