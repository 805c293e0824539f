#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/GoogleReminders.h"
#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One entry of the account's Google calendar list, or the answer of a
// single-calendar request (create, rename, list-entry update), which may lack
// the list-only keys. Built only by decoding.
struct GoogleCalendar {
    QString id;
    QString summary;                         // the calendar's own title
    std::optional<QString> summaryOverride;  // the account's own title for it
    std::optional<QString> dataOwner;
    std::optional<QString> backgroundColor;  // as Google sends it, not validated
    std::optional<QString> foregroundColor;
    std::optional<QString> colorId;
    QString accessRole = QStringLiteral("reader");  // "reader" when Google sent none
    std::optional<bool> primary;
    std::optional<bool> selected;
    std::optional<bool> hidden;
    // The reminders the account has for the calendar's events that use the
    // calendar's defaults; Google leaves the key out when there are none.
    std::optional<QList<GoogleReminderOverride>> defaultReminders;

    // Fails without "id" or "summary", or on any value of the wrong JSON type.
    static GoogleCalendar decode(const json::Value& value, const wire::WirePath& path = {});

    // The name to show: the trimmed override when it is not blank, else
    // `summary` unchanged (which may be empty).
    QString displayName() const;

    // The lead times of the popup entries of `defaultReminders`, in Google's
    // order; empty when there are none (other methods reach the user from
    // Google itself).
    QList<qint64> defaultPopupReminderMinutes() const;

    // Whether the calendar's events are shown by default: always for the
    // primary calendar, else when selected and not hidden.
    bool defaultShowEvents() const;
};

}  // namespace orvu
