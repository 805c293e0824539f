#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// A pomodoro phase that has ended and waits for the user: when it ended (its
// deadline, or the end of its focus block) and whether it was a break.
// JSON form {"endedAt": seconds since 2001-01-01 UTC, "endedBreak": bool}.
struct PomodoroCheckIn {
    Date endedAt;
    bool endedBreak = false;

    json::Value toJson() const;
    // Throws json::DecodeError for a missing or mistyped key, or an "endedAt"
    // that is not finite or lies outside Date::distantPast()..distantFuture().
    static PomodoroCheckIn fromJson(const json::Value& object, const QString& path = {});

    bool operator==(const PomodoroCheckIn&) const = default;
};

}  // namespace orvu
