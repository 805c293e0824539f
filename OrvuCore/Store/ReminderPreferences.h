#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <optional>

namespace orvu {

class UserDefaults;

// The application's default reminders of timed events and the rules that keep
// a reminder list tidy. A reminder list holds lead times in minutes before the
// start (0 = at the start). Reads and writes the preferences store it is given.
class ReminderPreferences {
public:
    static constexpr const char* kTimedEventMinutesKey = "timedEventNotificationMinutes";
    static constexpr const char* kLegacyTimedEventMinutesKey = "notificationMinutesBefore";
    static constexpr int kMaximumReminderCount = 5;
    static constexpr qint64 kMaximumMinutesBeforeEvent = 40320;  // 28 days
    static constexpr std::array<qint64, 10> kPresetMinutes = {0, 1, 5, 10, 15, 30, 60, 120, 1440, 2880};

    // Values in 0 ... 40320, duplicates removed, largest first, at most five.
    static QList<qint64> normalized(const QList<qint64>& minutes);
    // The choices of an alert picker showing `including`: the presets and
    // that value, each once, largest first.
    static QList<qint64> alertMinuteOptions(qint64 including);
    // The stored integer list (normalised), else the legacy single value
    // (below 1: none), else one reminder 5 minutes before.
    static QList<qint64> defaultTimedAlertMinutes(const UserDefaults& defaults);
    // Stores the normalised list; the legacy key is left alone.
    static void storeDefaultTimedAlertMinutes(const QList<qint64>& minutes, UserDefaults& defaults);
    // The calendar's own lead time when present and at least 1, else the default list.
    static QList<qint64> resolvedCalendarDefaultMinutes(std::optional<qint64> calendarMinutes,
                                                        const UserDefaults& defaults);

    // The English label key of a lead time and the count its "%n" stands
    // for (absent for the fixed labels).
    struct LabelKey {
        QString key;
        std::optional<qint64> number;
        bool operator==(const LabelKey&) const = default;
    };
    static LabelKey labelKey(qint64 minutes);
    // The localised label ("1 hour before", "3 days before", ...).
    static QString label(qint64 minutes);
};

}  // namespace orvu
