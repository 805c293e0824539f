#pragma once

#include <QtCore/QVariantMap>
#include <optional>

#include "OrvuDesktop/Bus/BusArguments.h"
#include "OrvuDesktop/Bus/BusError.h"
#include "OrvuDesktop/Bus/BusInterfaceSpec.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The outcome of converting one call's a{sv}: the typed arguments, or the
// error that refuses the call.
struct BusConversion {
    BusArguments arguments;
    // "confirmed": true was given (only methods that ask for confirmation take the key).
    bool confirmed = false;
    std::optional<BusError> error;
    // The key the error is about, as its path ("startDate",
    // "recurrence.interval", "attendees[1].handles"); empty without an error.
    QString errorKey;
};

// Checks and converts the a{sv} of a call to `method` against its table,
// before any work; a pure function of its arguments (`now` bounds the dates).
// - A key the table does not name, a value of another type than the key's
//   kind, an out-of-range value, a missing required key and two keys of an
//   exclusive group are InvalidArgs whose message starts with the key in
//   quotation marks ("attendees[1].handles" inside forms).
// - Texts are trimmed; a blank text is absent. Only a boolean is a flag.
//   Dates are ISO 8601 with a zone, within a hundred calendar years of `now`.
//   Integers take any D-Bus integer type; a finite double is truncated towards
//   zero.
// - Texts hold at most 1,024 characters (sentences 2,000, search texts 1,000,
//   notes 8 KiB of UTF-8) and no control character, line breaks in notes
//   excepted; bidirectional overrides and isolates and the line and paragraph
//   separators count as control characters (text::isLayoutControl). A guest's
//   name holds no "<", ">" or ",".
// - Refusals the user should read are app errors: a repeat-rule number outside
//   1 to 1,000, a repeat rule Orvu cannot store ("UnsupportedRecurrence"); a
//   guest's address with a control character, a comma or an angle bracket
//   ("AttendeeNeedsEmail", naming the guest); choices the table refuses.
// Absent keys with a default get it.
BusConversion convertBusArguments(const BusMethodSpec& method, const QVariantMap& arguments, Date now);

}  // namespace orvu
