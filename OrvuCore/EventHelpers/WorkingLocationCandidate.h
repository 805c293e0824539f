#pragma once

#include <QtCore/QString>
#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The working-location view of an event: the six read-only properties through
// which a day's primary working location is chosen. A type may derive from this
// interface, or simply offer the same six const members: the resolver accepts
// either (and pointers to either).
class WorkingLocationCandidate {
public:
    virtual ~WorkingLocationCandidate() = default;

    virtual QString id() const = 0;                                  // stable identifier; last tie-break
    virtual Date lastModified() const = 0;                           // last change of the event
    virtual std::optional<QString> recurringEventID() const = 0;     // the series it is an instance of
    virtual bool isRecurring() const = 0;                            // the event itself carries rules
    virtual std::optional<QString> workingLocationType() const = 0;  // home, office or custom, as stored
    virtual QString displayTitle() const = 0;                        // the location title shown
};

namespace working_location_detail {

template <typename T>
const auto& deref(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        return *value;
    } else if constexpr (requires { value.operator->(); }) {
        return *value;
    } else {
        return value;
    }
}

}  // namespace working_location_detail

// A type (or pointer to a type) that answers the six properties.
template <typename T>
concept WorkingLocationCandidateLike = requires(const T& candidate) {
    { working_location_detail::deref(candidate).id() } -> std::convertible_to<QString>;
    { working_location_detail::deref(candidate).lastModified() } -> std::convertible_to<Date>;
    {
        working_location_detail::deref(candidate).recurringEventID()
        } -> std::convertible_to<std::optional<QString>>;
    { working_location_detail::deref(candidate).isRecurring() } -> std::convertible_to<bool>;
    {
        working_location_detail::deref(candidate).workingLocationType()
        } -> std::convertible_to<std::optional<QString>>;
    { working_location_detail::deref(candidate).displayTitle() } -> std::convertible_to<QString>;
};

}  // namespace orvu
