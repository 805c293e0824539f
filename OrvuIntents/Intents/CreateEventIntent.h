#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuIntents/Entities/CalendarEntity.h"
#include "OrvuIntents/Snippets/IntentOutcome.h"

namespace orvu {

class Clock;
class IntentEventBuffer;
class NotificationCenter;

// Creates an event from a title, a start, a length and an optional calendar
// by handing it to the main window, and answers only once the window says it
// stored it.
//
// The request goes into the intent buffer with a new "intentID", then
// "orvu.showMainWindow" and "orvu.createEventFromIntent" are posted, in that
// order, so a window that exists handles it at once and one made later finds
// it in the buffer. The run then waits, on the clock, up to 30 s for
// "orvu.intentEventHandled" with that id: the new event's id gives the
// answer "Added to Orvu: <title>" with the created-event card; a failure of
// the window is thrown as that failure. When no answer comes in time the
// request is taken back out of the buffer, so nothing is created later, and
// the run fails with NotSaved.
//
// Main thread; the buffer and the center must outlive the run.
class CreateEventIntent {
public:
    static constexpr std::chrono::seconds kHandledTimeout{30};
    static constexpr int kMinimumMinutes = 5;
    static constexpr int kMaximumMinutes = 1440;

    struct Parameters {
        QString eventTitle;
        Date startDate;
        int durationMinutes = 60;
        std::optional<CalendarEntity> calendar;
    };

    struct Environment {
        IntentEventBuffer* buffer = nullptr;
        NotificationCenter* center = nullptr;
        std::shared_ptr<Clock> clock;
    };

    // Throws IntentFailure: NeedsValue "What's the event title?" (parameter
    // "title") for a blank title, InvalidArgs for a length outside 5...1440
    // minutes (both before anything is queued or posted), the window's
    // failure (NoWritableCalendar, NotSaved), or NotSaved when it did not
    // answer in time.
    static QCoro::Task<IntentOutcome> perform(Parameters parameters, Environment environment);

    // The request the window reads: "title" (trimmed), "startDate",
    // "endDate" (start plus the minutes), and "calendarID" and
    // "accountEmail" when a calendar was chosen.
    static QVariantMap request(const Parameters& parameters, const QString& title);

    // The created-event card: {"kind": "createdEvent", "title", "startDate",
    // "endDate" (ISO 8601, UTC), "day" (weekday, day and month), "timeRange"
    // (the two short clock times joined by an en dash), "calendarName" (null
    // without a calendar), "timeZone", "locale"}, in the user's locale and
    // zone, as the painted card reads it.
    static nlohmann::json snippet(const QString& title, Date start, Date end,
                                  const std::optional<QString>& calendarName);
};

}  // namespace orvu
