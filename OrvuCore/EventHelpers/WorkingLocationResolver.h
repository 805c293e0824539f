#pragma once

#include <optional>
#include <vector>

#include "OrvuCore/EventHelpers/WorkingLocationCandidate.h"

namespace orvu {

// Chooses the one working location a day shows among its working-location
// events, and tells whether a day's location continues the previous day's.
// Pure; callable from any thread.
class WorkingLocationResolver {
public:
    WorkingLocationResolver() = delete;

    // A candidate recurs when it belongs to a series or carries rules itself.
    template <WorkingLocationCandidateLike T>
    static bool countsAsRecurring(const T& candidate) {
        const auto& c = working_location_detail::deref(candidate);
        const std::optional<QString> series = c.recurringEventID();
        return (series && !series->isEmpty()) || c.isRecurring();
    }

    // True when `a` is preferred over `b`: a one-off change beats a series,
    // then the later modification wins, then the smaller identifier.
    template <WorkingLocationCandidateLike T>
    static bool isPreferred(const T& a, const T& b) {
        const bool aRecurs = countsAsRecurring(a);
        const bool bRecurs = countsAsRecurring(b);
        if (aRecurs != bRecurs) return !aRecurs;
        const Date aModified = working_location_detail::deref(a).lastModified();
        const Date bModified = working_location_detail::deref(b).lastModified();
        if (aModified != bModified) return aModified > bModified;
        return working_location_detail::deref(a).id() < working_location_detail::deref(b).id();
    }

    // The primary candidate of one day's working-location events (any order);
    // none for an empty list. Candidates that tie on every rule keep list order.
    template <WorkingLocationCandidateLike T>
    static std::optional<T> primary(const std::vector<T>& candidates) {
        if (candidates.empty()) return std::nullopt;
        std::size_t best = 0;
        for (std::size_t i = 1; i < candidates.size(); ++i) {
            if (isPreferred(candidates[i], candidates[best])) best = i;
        }
        return candidates[best];
    }

    // True only when a previous candidate exists with the same working-location
    // type (two absent types are equal) and exactly the same display title.
    template <WorkingLocationCandidateLike T>
    static bool continuesPreviousDay(const T& current, const std::optional<T>& previous) {
        if (!previous) return false;
        const auto& now = working_location_detail::deref(current);
        const auto& before = working_location_detail::deref(*previous);
        return before.workingLocationType() == now.workingLocationType() &&
               before.displayTitle() == now.displayTitle();
    }
};

}  // namespace orvu
