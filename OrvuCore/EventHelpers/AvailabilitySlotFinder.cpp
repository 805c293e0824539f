#include "OrvuCore/EventHelpers/AvailabilitySlotFinder.h"

#include <algorithm>
#include <cmath>

namespace orvu {

namespace {

using Interval = AvailabilitySlotFinder::Interval;

bool collides(const Interval& busy, Date start, Date end) {
    return busy.start < end && busy.end > start;
}

// A participant's busy intervals sorted by start with the running maximum of
// their ends, so a collision test is one binary search: some interval with
// start < end has an end > start exactly when the largest such end does.
class BusyIndex {
public:
    explicit BusyIndex(const std::vector<Interval>& busy) {
        std::vector<Interval> usable;
        usable.reserve(busy.size());
        for (const auto& interval : busy) {
            // An interval with a NaN bound never collides with anything.
            if (!std::isnan(interval.start.secondsSinceReferenceDate()) &&
                !std::isnan(interval.end.secondsSinceReferenceDate()))
                usable.push_back(interval);
        }
        std::sort(usable.begin(), usable.end(),
                  [](const Interval& a, const Interval& b) { return a.start < b.start; });
        m_starts.reserve(usable.size());
        m_maxEnds.reserve(usable.size());
        for (const auto& interval : usable) {
            m_starts.push_back(interval.start);
            m_maxEnds.push_back(m_maxEnds.empty() ? interval.end : std::max(m_maxEnds.back(), interval.end));
        }
    }

    bool collides(Date start, Date end) const {
        const auto firstNotBefore = std::lower_bound(m_starts.begin(), m_starts.end(), end);
        if (firstNotBefore == m_starts.begin()) return false;
        return m_maxEnds[static_cast<std::size_t>(firstNotBefore - m_starts.begin()) - 1] > start;
    }

private:
    std::vector<Date> m_starts;
    std::vector<Date> m_maxEnds;
};

// The best `limit` candidates seen so far: fewer optional conflicts first,
// then earlier start, then earlier arrival.
class BestCandidates {
public:
    explicit BestCandidates(std::size_t limit) : m_limit(limit) {}

    // Whether no later candidate (candidates arrive in time order) can be
    // kept: `limit` conflict-free ones are held.
    bool isFinal() const {
        return m_kept.size() == m_limit && m_kept.front().suggestion.conflictingParticipantIDs.isEmpty();
    }

    void offer(AvailabilitySlotFinder::Suggestion suggestion) {
        Candidate candidate{std::move(suggestion), m_arrivals++};
        if (m_kept.size() == m_limit) {
            if (!better(candidate, m_kept.front())) return;
            std::pop_heap(m_kept.begin(), m_kept.end(), better);
            m_kept.pop_back();
        }
        m_kept.push_back(std::move(candidate));
        std::push_heap(m_kept.begin(), m_kept.end(), better);
    }

    std::vector<AvailabilitySlotFinder::Suggestion> takeRanked() {
        std::sort_heap(m_kept.begin(), m_kept.end(), better);
        std::vector<AvailabilitySlotFinder::Suggestion> ranked;
        ranked.reserve(m_kept.size());
        for (auto& candidate : m_kept) ranked.push_back(std::move(candidate.suggestion));
        return ranked;
    }

private:
    struct Candidate {
        AvailabilitySlotFinder::Suggestion suggestion;
        std::size_t arrival;
    };
    // A heap ordered by `better` keeps the worst kept candidate at the front.
    static bool better(const Candidate& a, const Candidate& b) {
        const auto aConflicts = a.suggestion.conflictingParticipantIDs.size();
        const auto bConflicts = b.suggestion.conflictingParticipantIDs.size();
        if (aConflicts != bConflicts) return aConflicts < bConflicts;
        if (a.suggestion.start != b.suggestion.start) return a.suggestion.start < b.suggestion.start;
        return a.arrival < b.arrival;
    }

    std::size_t m_limit;
    std::size_t m_arrivals = 0;
    std::vector<Candidate> m_kept;
};

// The first instant of the calendar day after the one that starts at `day`.
// Where a day begins after midnight (a daylight-saving change at 00:00), one
// calendar day later than the day's first instant is not the next day's first
// instant, so the sum is taken back to the start of its day.
Date startOfNextDay(const GregorianCalendar& calendar, Date day) {
    const auto oneDayLater = calendar.adding(CalendarComponent::Day, 1, day);
    const Date later = oneDayLater && *oneDayLater > day ? *oneDayLater : day.addingSeconds(86400);
    const Date start = calendar.startOfDay(later);
    return start > day ? start : later;
}

}  // namespace

std::vector<AvailabilitySlotFinder::Suggestion> AvailabilitySlotFinder::suggestions(
    const std::vector<Participant>& participants, const Options& options) {
    std::vector<ParticipantRef> refs;
    refs.reserve(participants.size());
    for (const auto& participant : participants)
        refs.push_back({&participant.id, participant.isRequired, &participant.busy});
    return suggestionsFor(refs, options);
}

std::vector<AvailabilitySlotFinder::Suggestion> AvailabilitySlotFinder::suggestionsFor(
    const std::vector<ParticipantRef>& participants, const Options& options) {
    if (!(options.duration > 0) || !(options.granularity > 0) || options.maxSuggestions < 1 ||
        !(options.searchStart < options.searchEnd) || options.workingHourStart >= options.workingHourEnd ||
        !std::isfinite(options.searchStart.secondsSinceReferenceDate()))
        return {};
    const Date searchEnd =
        std::min(options.searchEnd, options.searchStart.addingSeconds(kMaxSearchDays * 86400));

    std::vector<BusyIndex> required;
    std::vector<std::pair<const QString*, BusyIndex>> optional;
    for (const auto& participant : participants) {
        if (participant.isRequired)
            required.emplace_back(*participant.busy);
        else
            optional.emplace_back(participant.id, BusyIndex(*participant.busy));
    }

    const GregorianCalendar& calendar = options.calendar;
    BestCandidates best(static_cast<std::size_t>(options.maxSuggestions));
    long long startsLeft = kMaxCandidateStarts;
    Date day = calendar.startOfDay(options.searchStart);
    const Date lastDay = calendar.startOfDay(searchEnd);
    // One more than the days of the longest window, whatever the calendar answers.
    for (int daysLeft = static_cast<int>(kMaxSearchDays) + 2;
         day <= lastDay && daysLeft > 0 && startsLeft > 0; --daysLeft, day = startOfNextDay(calendar, day)) {
        if (!options.includesWeekends && calendar.isDateInWeekend(day)) continue;
        const auto windowStart = calendar.dateBySettingHour(options.workingHourStart, 0, 0, day);
        const auto windowEnd =
            windowStart ? calendar.dateBySettingHour(options.workingHourEnd, 0, 0, day) : std::nullopt;
        if (!windowStart || !windowEnd) continue;
        const Date effectiveStart = std::max(*windowStart, options.searchStart);
        const Date effectiveEnd = searchEnd < *windowEnd ? searchEnd : *windowEnd;
        if (!(effectiveStart < effectiveEnd)) continue;
        const double offset = effectiveStart.secondsSince(*windowStart);
        Date cursor =
            offset > 0
                ? windowStart->addingSeconds(options.granularity * std::ceil(offset / options.granularity))
                : *windowStart;
        for (; startsLeft > 0; --startsLeft) {
            const Date slotEnd = cursor.addingSeconds(options.duration);
            if (!(slotEnd <= effectiveEnd)) break;
            const bool blocked = std::any_of(required.begin(), required.end(), [&](const BusyIndex& busy) {
                return busy.collides(cursor, slotEnd);
            });
            if (!blocked) {
                Suggestion suggestion{cursor, slotEnd, {}};
                for (const auto& [id, busy] : optional) {
                    if (busy.collides(cursor, slotEnd)) suggestion.conflictingParticipantIDs.append(*id);
                }
                best.offer(std::move(suggestion));
                if (best.isFinal()) return best.takeRanked();
            }
            const Date next = cursor.addingSeconds(options.granularity);
            if (!(next > cursor)) break;  // a step too small to move the cursor
            cursor = next;
        }
    }
    return best.takeRanked();
}

QStringList AvailabilitySlotFinder::conflicts(const std::vector<Participant>& participants, Date start,
                                              Date end) {
    QStringList ids;
    if (!(start < end)) return ids;
    for (const auto& participant : participants) {
        if (std::any_of(participant.busy.begin(), participant.busy.end(),
                        [&](const Interval& busy) { return collides(busy, start, end); }))
            ids.append(participant.id);
    }
    return ids;
}

}  // namespace orvu
