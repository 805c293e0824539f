/*
 * Converts the record of an ended phase to and from the JSON object that PomodoroClock nests under
 * its "checkIn" key.
 */
#include "orvu_Calendar/Focus/Pomodoro/PomodoroCheckIn.h"

#include "orvu_Calendar/Focus/FocusBlockSession.h"

namespace orvu {

json::Value PomodoroCheckIn::toJson() const {
    json::Value object = json::Value::object();
    object["endedAt"] = json::fromDate(endedAt);
    object["endedBreak"] = endedBreak;
    return object;
}

PomodoroCheckIn PomodoroCheckIn::fromJson(const json::Value& object, const QString& path) {
    // Tested before the keys are read; `path` is passed on so that an error can name the place
    // inside the stored clock.
    if (!object.is_object()) throw json::DecodeError(path, QStringLiteral("expected an object"));
    return PomodoroCheckIn{.endedAt = FocusBlockSession::requiredStoredDate(object, "endedAt", path),
                           .endedBreak = json::requiredBool(object, "endedBreak", path)};
}

}  // namespace orvu
