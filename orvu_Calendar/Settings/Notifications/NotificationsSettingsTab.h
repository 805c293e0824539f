#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <map>

#include "orvu_Calendar/Settings/Notifications/NotificationsSettingsModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace orvu {

class CustomTimedAlertDialog;
class SettingsSection;

// The "Notifications" pane of the settings window: whether the desktop can
// show alerts (a section only while no notification server answers), the
// switch for alerts on this computer, the default alerts of timed events
// (one picker per alert, at most five, largest first, and the "Add alert"
// menu of presets and "Custom…"), the all-day alert, the meeting-ending
// nudge, four switches, and the button that clears the app icon's badge.
//
// It shows what NotificationsSettingsModel reads and hands it every change
// the user makes; controls are set without writing. Each time the pane
// comes on screen the model loads (which stores the default list once, see
// the model). Main thread only.
class NotificationsSettingsTab : public QWidget {
    Q_OBJECT
public:
    using Environment = NotificationsSettingsModel::Environment;
    using Switch = NotificationsSettingsModel::Switch;

    explicit NotificationsSettingsTab(Environment environment, QWidget* parent = nullptr);
    ~NotificationsSettingsTab() override;

    NotificationsSettingsModel& model() const { return *m_model; }

    // The section that says no notification service is running, and its
    // "Check Again" button.
    SettingsSection* serviceSection() const { return m_serviceSection; }
    QPushButton* checkServiceButton() const { return m_checkService; }
    // One picker per default alert, top to bottom, and its remove button.
    QList<QComboBox*> alertPickers() const;
    QToolButton* removeButton(int row) const;
    // "No alerts for timed events", shown while the list is empty.
    QLabel* noAlertsText() const { return m_noAlerts; }
    // "Add alert" and its menu (presets, a separator, "Custom…").
    QToolButton* addAlertButton() const { return m_addAlert; }
    QMenu* addAlertMenu() const { return m_addMenu; }
    CustomTimedAlertDialog* customAlertDialog() const { return m_customDialog; }
    QComboBox* allDayPicker() const { return m_allDay; }
    QComboBox* meetingEndingPicker() const { return m_meetingMinutes; }
    QCheckBox* switchFor(Switch which) const;
    QPushButton* clearBadgeButton() const { return m_clearBadge; }
    QLabel* badgeNote() const { return m_badgeNote; }

    // Whether `widget` is shown in the pane (its rows and sections shown),
    // whether the pane itself is on screen or not.
    bool isShownInPane(const QWidget* widget) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildAlerts();
    void refreshPreferences();
    void refreshAccess();

    NotificationsSettingsModel* m_model = nullptr;
    SettingsSection* m_serviceSection = nullptr;
    QPushButton* m_checkService = nullptr;
    SettingsSection* m_alertsSection = nullptr;
    QVBoxLayout* m_alertRows = nullptr;
    QWidget* m_alertContent = nullptr;
    QList<QComboBox*> m_pickers;
    QList<QToolButton*> m_removeButtons;
    QLabel* m_noAlerts = nullptr;
    QToolButton* m_addAlert = nullptr;
    QMenu* m_addMenu = nullptr;
    CustomTimedAlertDialog* m_customDialog = nullptr;
    QComboBox* m_allDay = nullptr;
    SettingsSection* m_meetingSection = nullptr;
    QComboBox* m_meetingMinutes = nullptr;
    std::map<Switch, QCheckBox*> m_switches;
    QPushButton* m_clearBadge = nullptr;
    QLabel* m_badgeNote = nullptr;
};

}  // namespace orvu
