#pragma once

#include <QtCore/QString>

#include <map>
#include <optional>

namespace orvu {

// An account's Google calendar settings, typed. A field is absent when Google
// did not send it or its text does not read; a flag is true only for "true".
struct GoogleCalendarSettings {
    std::optional<qint64> weekStart;
    std::optional<bool> format24HourTime;
    std::optional<qint64> defaultEventLength;
    std::optional<bool> showDeclinedEvents;
    std::optional<bool> hideWeekends;
    std::optional<bool> hideInvitations;
    std::optional<QString> timezone;
    std::optional<bool> autoAddHangouts;
    std::optional<bool> remindOnRespondedEventsOnly;

    GoogleCalendarSettings() = default;
    // Setting id -> value text; unknown ids are ignored.
    explicit GoogleCalendarSettings(const std::map<QString, QString>& rawValues);

    bool operator==(const GoogleCalendarSettings&) const = default;
};

// The preference keys that mirror Google settings or record the seeding.
struct GoogleAlignedPreference {
    static constexpr const char* addMeetToNewEvents = "addMeetToNewEvents";
    static constexpr const char* remindOnlyRespondedEvents = "remindOnlyRespondedEvents";
    static constexpr const char* showPendingInvitations = "showPendingInvitations";
    static constexpr const char* seededFromAccount = "googleSettingsSeededFromAccount";
    static constexpr const char* sourceTimezone = "googleCalendarTimezone";
};

}  // namespace orvu
