#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/Store/ReminderIntervalUnit.h"

namespace orvu {

// The amount typed into the editor's "Custom alert" and what it adds. Pure;
// any thread.
//
//   CustomAlertAmount::minutes("2", ReminderIntervalUnit::hours)   // 120
//   CustomAlertAmount::minutes(" 5", ReminderIntervalUnit::minutes) // nothing
class CustomAlertAmount {
public:
    CustomAlertAmount() = delete;

    // The text as a signed 64-bit decimal count: an optional "+" or "-" and
    // one or more ASCII digits, nothing else (no blanks, separators or other
    // scripts' digits); nothing when it does not read or does not fit.
    static std::optional<qint64> count(const QString& text);

    // The minutes the alert adds: the count times the unit's minutes, when
    // that product fits in 64 bits and lies in 0 ... 40320 (four weeks);
    // nothing otherwise, and the alert then adds nothing.
    static std::optional<qint64> minutes(const QString& text, ReminderIntervalUnit unit);
};

}  // namespace orvu
