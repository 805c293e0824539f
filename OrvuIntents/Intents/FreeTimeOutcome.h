#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuGoogleAPI/GoogleRestRequester.h"
#include "OrvuIntents/Snippets/IntentOutcome.h"
#include "OrvuIntents/Snippets/SnippetFormat.h"

namespace orvu {

class Clock;
class HttpTransport;

// The whole answer of "Show My Availability": the free slots of the
// connected accounts' exported calendars over some days, inside weekday work
// hours and at least a given length, or a status message saying why there
// are none. Made by make(), which never fails.
//
// Reads the Google sign-in from IntentAuthRegistry (an empty registry, as in
// orvu-cli, answers with the sign-in message and sends nothing), the
// calendars snapshot, and asks Google's free/busy service about every
// signed-in account's calendars (holiday calendars left out). An account
// address of a calendar matches a signed-in account ignoring letter case.
//
// Main thread; the request runs on the clock's and the transport's thread.
struct FreeTimeOutcome {
    struct Parameters {
        int durationMinutes = 30;
        std::optional<Date> startDate;  // the first day; today when absent
        int daysAhead = 7;
        int workStart = 9;
        int workEnd = 17;
    };

    // What the run reads and sends with.
    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<HttpTransport> session;
        // The free/busy client's limiter and origin; its clock defaults to `clock`.
        GoogleRestRequester::Environment google;
        // The snapshot folder; empty: the app-group folder.
        QString snapshotDirectory;
    };

    struct Slot {
        Date start;
        Date end;
        bool operator==(const Slot&) const = default;
    };

    enum class Kind { message, slots };

    Kind kind = Kind::message;
    IntentDialog dialog;
    // message: the status text and its symbol.
    QString statusText;
    QString systemImage;
    // slots: every free slot in time order, the effective work hours, the
    // moment they were computed at and the format of their texts.
    std::vector<Slot> slots;
    int workStartHour = 0;
    int workEndHour = 0;
    Date computedAt;
    std::optional<SnippetFormat> format;

    static QCoro::Task<FreeTimeOutcome> make(Parameters parameters, Environment environment);

    // A sign-in problem: the dialog's text, and the status text from
    // `detail` or else from the dialog.
    static FreeTimeOutcome accountProblem(const char* dialog, const char* detail = nullptr);
    // Slots were found (`slots` not empty, in time order).
    static FreeTimeOutcome found(std::vector<Slot> slots, int workStartHour, int workEndHour, Date now,
                                 const SnippetFormat& format);

    // The answer for the bus and orvu-cli: a message gives the status
    // snippet; slots give {"kind": "freeSlots", "workStartHour",
    // "workEndHour", "now" (when they were computed), "slots": [{"start",
    // "end"}] (ISO 8601, UTC), "showsActions" false, and the format's
    // "timeMode", "timeZone", "locale"}, as the painted card reads it, and
    // the same slot list as the value.
    IntentOutcome toIntentOutcome() const;
};

}  // namespace orvu
