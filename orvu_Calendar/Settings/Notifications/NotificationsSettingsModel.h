#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Store/ReminderIntervalUnit.h"
#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

class NotificationService;
class UserDefaults;

// What the notifications settings pane edits: this computer's default alerts
// for timed events (a working copy of "timedEventNotificationMinutes"), the
// all-day alert, the meeting-ending nudge and six switches, all in the user
// defaults, and whether the desktop can show notifications at all.
//
// A preference reads as its control's default while never written and is
// written only through a setter, and only when the value changes. Each
// change that alters the plan asks the notification service for a
// reschedule at once (it coalesces them); "alertsEnabledOnThisDevice" and
// "invitationNotifications" also ask it to rebuild the invitation alerts.
// "remindOnlyRespondedEvents" asks for nothing: the next reschedule reads it.
//
// The working list starts empty and takes the stored list on each load();
// every change of it (an equal list is no change) is written whole through
// ReminderPreferences, so the first load moves an older single value, or
// the built-in five minutes, into the list key. A removal deletes without
// re-sorting; every other edit normalises.
//
// There is no notification permission on this desktop: alerts can be shown
// while a notification server answers on the session bus. The pane reads
// that on load() and on checkNotificationService(), never in between.
//
// Main thread only.
class NotificationsSettingsModel : public QObject {
    Q_OBJECT
public:
    // The meeting-ending picker's minutes (the all-day picker offers
    // kAllDayAlertPresets).
    static constexpr qint64 kMeetingEndingOptions[] = {1, 2, 3, 5, 10};
    // What the pickers show while their key was never written.
    static constexpr qint64 kAllDayAlertDefault = 0;
    static constexpr qint64 kMeetingEndingDefault = 3;
    // How long the note under "Clear Notification Badge" stays.
    static constexpr std::chrono::seconds kBadgeNoteDuration{2};

    enum class Switch {
        alertsOnThisDevice,  // "alertsEnabledOnThisDevice", missing: on
        invitations,         // "invitationNotifications", missing: on
        meetingEnding,       // "meetingEndingAlert", missing: off
        conflicts,           // "conflictNotifications", missing: on
        onlyAnswered,        // "remindOnlyRespondedEvents", missing: off
        travelTime,          // "travelTimeEnabled", missing: on
    };
    // What a change of a preference asks of the notification service.
    enum class OnChange { nothing, reschedule, rescheduleAndReconcile };

    struct SwitchInfo {
        Switch which;
        const char* key;
        bool missingValue;
        OnChange onChange;
    };
    static const std::vector<SwitchInfo>& switches();
    static const SwitchInfo& info(Switch which);

    // Whether the desktop can show the alerts: not read yet, a server
    // answers, or none does.
    enum class Access { unknown, available, noService };

    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        // The two seconds of the badge note (absent: the system clock).
        std::shared_ptr<Clock> clock;
        // Reschedules and clears the badge (absent: changes are only stored).
        std::shared_ptr<NotificationService> service;
        // Whether a notification server answers now (absent: never known,
        // so the pane says nothing about it).
        std::function<bool()> hasNotificationServer;
    };

    explicit NotificationsSettingsModel(Environment environment, QObject* parent = nullptr);
    ~NotificationsSettingsModel() override;

    // The pane came on screen: reads the access and takes the stored list.
    void load();
    Access access() const { return m_access; }
    // Reads the access again and asks for a reschedule (a server that has
    // started meanwhile gets the plan).
    void checkNotificationService();

    // The working list of default timed alerts, minutes before the start.
    const QList<qint64>& timedAlertMinutes() const { return m_timedAlerts; }
    bool canAddTimedAlert() const;
    void addTimedAlert(qint64 minutes);
    // The row showing `minutes` now shows `replacement`; one row per value.
    void replaceTimedAlert(qint64 minutes, qint64 replacement);
    void removeTimedAlert(qint64 minutes);

    // The custom alert dialog's amount and unit; they stay as entered.
    QString customAmount() const { return m_customAmount; }
    void setCustomAmount(const QString& amount) { m_customAmount = amount; }
    ReminderIntervalUnit customUnit() const { return m_customUnit; }
    void setCustomUnit(ReminderIntervalUnit unit) { m_customUnit = unit; }
    // Adds the amount in its unit when it reads as a whole number ("+"
    // allowed, no blanks) of 0 to 40,320 minutes; anything else changes
    // nothing. Returns whether it was a usable amount.
    bool addCustomTimedAlert();

    bool isOn(Switch which) const;
    void setOn(Switch which, bool on);
    qint64 allDayAlertMinutes() const;
    void setAllDayAlertMinutes(qint64 minutes);
    qint64 meetingEndingMinutes() const;
    void setMeetingEndingMinutes(qint64 minutes);

    // Clears the launcher badge, leaving every notification alone, and
    // shows the note for two seconds; each click times its own two seconds
    // and the first to end hides the note.
    void clearNotificationBadge();
    bool isBadgeNoteShown() const { return m_badgeNoteShown; }
    // Without a notification service there is no badge to clear.
    bool canClearBadge() const { return m_env.service != nullptr; }

Q_SIGNALS:
    void accessChanged();
    void timedAlertsChanged();
    // A preference of the pane changed, whoever wrote it.
    void preferencesChanged();
    void badgeNoteChanged();

private:
    void setTimedAlertMinutes(QList<qint64> minutes);
    void setInteger(const char* key, qint64 fallback, qint64 value, OnChange onChange);
    qint64 integer(const char* key, qint64 fallback) const;
    void ask(OnChange onChange);
    void readAccess();
    void setBadgeNoteShown(bool shown);

    Environment m_env;
    Access m_access = Access::unknown;
    QList<qint64> m_timedAlerts;
    QString m_customAmount = QStringLiteral("10");
    ReminderIntervalUnit m_customUnit = ReminderIntervalUnit::minutes;
    bool m_badgeNoteShown = false;
    std::vector<Clock::TimerId> m_badgeTimers;
};

}  // namespace orvu
