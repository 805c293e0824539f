#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

namespace orvu {

// How a focus-time event declines the invitations that conflict with it.
// The raw values are Google Calendar's `autoDeclineMode` texts; the order is
// the order of allCases.
enum class FocusTimeAutoDeclineMode {
    declineNone,
    declineOnlyNewConflictingInvitations,
    declineAllConflictingInvitations,
};

namespace FocusTimeAutoDeclineModes {

inline constexpr const char* kDeclineNone = "declineNone";
inline constexpr const char* kDeclineOnlyNew = "declineOnlyNewConflictingInvitations";
inline constexpr const char* kDeclineAll = "declineAllConflictingInvitations";

inline constexpr std::array<FocusTimeAutoDeclineMode, 3> allCases = {
    FocusTimeAutoDeclineMode::declineNone,
    FocusTimeAutoDeclineMode::declineOnlyNewConflictingInvitations,
    FocusTimeAutoDeclineMode::declineAllConflictingInvitations,
};

// The mode's Google text.
QString rawValue(FocusTimeAutoDeclineMode mode);
// The mode whose Google text is exactly `raw` (case and spaces count);
// absent for any other text.
std::optional<FocusTimeAutoDeclineMode> fromRawValue(const QString& raw);

}  // namespace FocusTimeAutoDeclineModes

}  // namespace orvu
