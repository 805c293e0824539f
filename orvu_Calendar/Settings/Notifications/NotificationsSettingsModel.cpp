#include "orvu_Calendar/Settings/Notifications/NotificationsSettingsModel.h"

#include "OrvuCore/Preferences/GoogleCalendarSettings.h"
#include "OrvuCore/Preferences/TravelTimePreferences.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Editor/CustomAlertAmount.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Notifications/ScheduledNotification.h"

namespace orvu {

namespace {

using Snapshot = NotificationPreferenceSnapshot;

QString latin(const char* key) {
    return QString::fromLatin1(key);
}

}  // namespace

const std::vector<NotificationsSettingsModel::SwitchInfo>& NotificationsSettingsModel::switches() {
    static const std::vector<SwitchInfo> table = {
        {Switch::alertsOnThisDevice, NotificationService::kAlertsEnabledKey, true,
         OnChange::rescheduleAndReconcile},
        {Switch::invitations, NotificationService::kInvitationNotificationsKey, true,
         OnChange::rescheduleAndReconcile},
        {Switch::meetingEnding, Snapshot::kMeetingEndingAlertKey, false, OnChange::reschedule},
        {Switch::conflicts, Snapshot::kConflictNotificationsKey, true, OnChange::reschedule},
        {Switch::onlyAnswered, GoogleAlignedPreference::remindOnlyRespondedEvents, false, OnChange::nothing},
        {Switch::travelTime, TravelTimePreferences::enabledDefaultsKey, true, OnChange::reschedule},
    };
    return table;
}

const NotificationsSettingsModel::SwitchInfo& NotificationsSettingsModel::info(Switch which) {
    for (const SwitchInfo& entry : switches())
        if (entry.which == which) return entry;
    return switches().front();
}

NotificationsSettingsModel::NotificationsSettingsModel(Environment environment, QObject* parent)
    : QObject(parent), m_env(std::move(environment)) {
    if (!m_env.defaults) m_env.defaults = UserDefaults::standard();
    if (!m_env.clock) m_env.clock = makeSystemClock();
    // The controls follow every writer of the pane's keys (the Google
    // settings import writes one of them too).
    connect(m_env.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        bool ours = key == latin(Snapshot::kAllDayAlertMinutesBeforeKey) ||
                    key == latin(Snapshot::kMeetingEndingMinutesKey);
        for (const SwitchInfo& entry : switches()) ours = ours || key == latin(entry.key);
        if (ours) Q_EMIT preferencesChanged();
    });
}

NotificationsSettingsModel::~NotificationsSettingsModel() {
    for (const Clock::TimerId timer : m_badgeTimers) m_env.clock->cancelTimer(timer);
}

// MARK: - Access

void NotificationsSettingsModel::load() {
    readAccess();
    // An older single value beyond four weeks reads as no alert, as the
    // stored list will say once written.
    setTimedAlertMinutes(
        ReminderPreferences::normalized(ReminderPreferences::defaultTimedAlertMinutes(*m_env.defaults)));
}

void NotificationsSettingsModel::checkNotificationService() {
    readAccess();
    ask(OnChange::reschedule);
}

void NotificationsSettingsModel::readAccess() {
    Access access = Access::unknown;
    if (m_env.hasNotificationServer)
        access = m_env.hasNotificationServer() ? Access::available : Access::noService;
    if (access == m_access) return;
    m_access = access;
    Q_EMIT accessChanged();
}

// MARK: - Timed alerts

bool NotificationsSettingsModel::canAddTimedAlert() const {
    return m_timedAlerts.size() < ReminderPreferences::kMaximumReminderCount;
}

void NotificationsSettingsModel::setTimedAlertMinutes(QList<qint64> minutes) {
    if (minutes == m_timedAlerts) return;
    m_timedAlerts = std::move(minutes);
    ReminderPreferences::storeDefaultTimedAlertMinutes(m_timedAlerts, *m_env.defaults);
    ask(OnChange::reschedule);
    Q_EMIT timedAlertsChanged();
}

void NotificationsSettingsModel::addTimedAlert(qint64 minutes) {
    QList<qint64> list = m_timedAlerts;
    list.append(minutes);
    setTimedAlertMinutes(ReminderPreferences::normalized(list));
}

void NotificationsSettingsModel::replaceTimedAlert(qint64 minutes, qint64 replacement) {
    QList<qint64> list;
    for (const qint64 value : m_timedAlerts)
        if (value != minutes) list.append(value);
    list.append(replacement);
    setTimedAlertMinutes(ReminderPreferences::normalized(list));
}

void NotificationsSettingsModel::removeTimedAlert(qint64 minutes) {
    QList<qint64> list = m_timedAlerts;
    list.removeAll(minutes);
    setTimedAlertMinutes(std::move(list));
}

bool NotificationsSettingsModel::addCustomTimedAlert() {
    const std::optional<qint64> minutes = CustomAlertAmount::minutes(m_customAmount, m_customUnit);
    if (!minutes) return false;
    addTimedAlert(*minutes);
    return true;
}

// MARK: - Preferences

bool NotificationsSettingsModel::isOn(Switch which) const {
    const SwitchInfo& entry = info(which);
    const QString key = latin(entry.key);
    return m_env.defaults->object(key).isValid() ? m_env.defaults->boolValue(key) : entry.missingValue;
}

void NotificationsSettingsModel::setOn(Switch which, bool on) {
    if (on == isOn(which)) return;
    const SwitchInfo& entry = info(which);
    m_env.defaults->set(latin(entry.key), on);
    ask(entry.onChange);
}

qint64 NotificationsSettingsModel::integer(const char* key, qint64 fallback) const {
    return m_env.defaults->integer(latin(key)).value_or(fallback);
}

void NotificationsSettingsModel::setInteger(const char* key, qint64 fallback, qint64 value,
                                            OnChange onChange) {
    if (value == integer(key, fallback)) return;
    m_env.defaults->set(latin(key), value);
    ask(onChange);
}

qint64 NotificationsSettingsModel::allDayAlertMinutes() const {
    return integer(Snapshot::kAllDayAlertMinutesBeforeKey, kAllDayAlertDefault);
}

void NotificationsSettingsModel::setAllDayAlertMinutes(qint64 minutes) {
    setInteger(Snapshot::kAllDayAlertMinutesBeforeKey, kAllDayAlertDefault, minutes, OnChange::reschedule);
}

qint64 NotificationsSettingsModel::meetingEndingMinutes() const {
    return integer(Snapshot::kMeetingEndingMinutesKey, kMeetingEndingDefault);
}

void NotificationsSettingsModel::setMeetingEndingMinutes(qint64 minutes) {
    setInteger(Snapshot::kMeetingEndingMinutesKey, kMeetingEndingDefault, minutes, OnChange::reschedule);
}

void NotificationsSettingsModel::ask(OnChange onChange) {
    if (onChange == OnChange::nothing || !m_env.service) return;
    m_env.service->requestReschedule(onChange == OnChange::rescheduleAndReconcile);
}

// MARK: - Badge

void NotificationsSettingsModel::clearNotificationBadge() {
    if (m_env.service) m_env.service->clearBadge();
    setBadgeNoteShown(true);
    // Each click's timer removes only itself from the list when it fires.
    auto id = std::make_shared<Clock::TimerId>(0);
    *id = m_env.clock->startTimer(kBadgeNoteDuration, false, [this, id] {
        std::erase(m_badgeTimers, *id);
        setBadgeNoteShown(false);
    });
    m_badgeTimers.push_back(*id);
}

void NotificationsSettingsModel::setBadgeNoteShown(bool shown) {
    if (shown == m_badgeNoteShown) return;
    m_badgeNoteShown = shown;
    Q_EMIT badgeNoteChanged();
}

}  // namespace orvu
