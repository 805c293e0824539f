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

}  // namespace

std::vector<AvailabilitySlotFinder::Suggestion> AvailabilitySlotFinder::suggestions(
    const std::vector<Participant>& participants, const Options& options) {
    if (!(options.duration > 0) || !(options.granularity > 0) || options.maxSuggestions < 1 ||
        !(options.searchStart < options.searchEnd) || options.workingHourStart >= options.workingHourEnd)
        return {};

    std::vector<BusyIndex> required;
    std::vector<std::pair<const QString*, BusyIndex>> optional;
    for (const auto& participant : participants) {
        if (participant.isRequired)
            required.emplace_back(participant.busy);
        else
            optional.emplace_back(&participant.id, BusyIndex(participant.busy));
    }

    const GregorianCalendar& calendar = options.calendar;
    std::vector<Suggestion> candidates;
    Date day = calendar.startOfDay(options.searchStart);
    const Date lastDay = calendar.startOfDay(options.searchEnd);
    while (day <= lastDay) {
        const bool skipped = !options.includesWeekends && calendar.isDateInWeekend(day);
        const auto windowStart =
            skipped ? std::nullopt : calendar.dateBySettingHour(options.workingHourStart, 0, 0, day);
        const auto windowEnd =
            windowStart ? calendar.dateBySettingHour(options.workingHourEnd, 0, 0, day) : std::nullopt;
        if (windowStart && windowEnd) {
            const Date effectiveStart = std::max(*windowStart, options.searchStart);
            const Date effectiveEnd = options.searchEnd < *windowEnd ? options.searchEnd : *windowEnd;
            if (effectiveStart < effectiveEnd) {
                const double offset = effectiveStart.secondsSince(*windowStart);
                Date cursor = offset > 0 ? windowStart->addingSeconds(options.granularity *
                                                                      std::ceil(offset / options.granularity))
                                         : *windowStart;
                while (true) {
                    const Date slotEnd = cursor.addingSeconds(options.duration);
                    if (!(slotEnd <= effectiveEnd)) break;
                    const bool blocked =
                        std::any_of(required.begin(), required.end(),
                                    [&](const BusyIndex& busy) { return busy.collides(cursor, slotEnd); });
                    if (!blocked) {
                        Suggestion suggestion{cursor, slotEnd, {}};
                        for (const auto& [id, busy] : optional) {
                            if (busy.collides(cursor, slotEnd))
                                suggestion.conflictingParticipantIDs.append(*id);
                        }
                        candidates.push_back(std::move(suggestion));
                    }
                    const Date next = cursor.addingSeconds(options.granularity);
                    if (!(next > cursor)) break;  // a step too small to move the cursor
                    cursor = next;
                }
            }
        }
        const auto nextDay = calendar.adding(CalendarComponent::Day, 1, day);
        day = nextDay && *nextDay > day ? *nextDay : day.addingSeconds(86400);
    }

    std::stable_sort(candidates.begin(), candidates.end(), [](const Suggestion& a, const Suggestion& b) {
        if (a.conflictingParticipantIDs.size() != b.conflictingParticipantIDs.size())
            return a.conflictingParticipantIDs.size() < b.conflictingParticipantIDs.size();
        return a.start < b.start;
    });
    if (candidates.size() > static_cast<std::size_t>(options.maxSuggestions))
        candidates.resize(static_cast<std::size_t>(options.maxSuggestions));
    return candidates;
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
