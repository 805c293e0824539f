#pragma once

#include <QtWidgets/QWidget>
#include <array>
#include <map>

#include "orvu_Calendar/Settings/Calendars/CalendarsSettingsModel.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace orvu {

class AdditionalTimeZonesRows;
class Clock;
class CalendarSettingsFilterModel;
class CalendarSettingsListModel;
class CalendarSettingsListView;
class SettingsAdvanced;
class SettingsForm;
class SettingsSection;

// The "Calendars" pane of the settings window: the defaults of new events
// (target calendar, length, Google Meet), the shape of the calendar views
// (days of the week view, first weekday, clock), the four switches of every
// calendar grouped by account with a filter, and in its "Advanced" group the
// extra time zones (with a note while Google's zone is not the desktop's),
// the timeline options, invitation and declined-event visibility and the
// import of the account's Google Calendar settings.
//
// It shows what CalendarsSettingsModel reads and hands it every choice the
// user makes; controls are set without writing, so opening the pane writes
// nothing, and a stored value no option stands for shows no selection
// (the event length: "60 minutes") and stays stored. Main thread only.
class CalendarsSettingsTab : public QWidget {
    Q_OBJECT
public:
    using Environment = CalendarsSettingsModel::Environment;
    static constexpr const char* kAdvancedPane = "calendars";

    explicit CalendarsSettingsTab(Environment environment, std::shared_ptr<Clock> clock = nullptr,
                                  QWidget* parent = nullptr);
    ~CalendarsSettingsTab() override;

    CalendarsSettingsModel& model() const { return *m_model; }
    SettingsForm* form() const { return m_form; }

    // "New events created in": the picker, hidden (and the "No editable
    // calendars" text shown) while no calendar is both editable and visible.
    QComboBox* defaultCalendarPicker() const { return m_defaultCalendar; }
    QLabel* noEditableCalendarsText() const { return m_noEditable; }
    QComboBox* durationPicker() const { return m_duration; }
    QCheckBox* addMeetSwitch() const { return m_addMeet; }
    // The segments of "Week view days" (3, 5, 7), "Week starts on" (0, 1, 2)
    // and "Clock" (in TimeDisplayMode order).
    QAbstractButton* weekViewDaysSegment(qint64 days) const;
    QAbstractButton* weekStartSegment(qint64 day) const;
    QAbstractButton* clockSegment(TimeDisplayMode mode) const;

    QLineEdit* filterField() const { return m_filter; }
    CalendarSettingsListView* calendarList() const { return m_list; }
    CalendarSettingsListModel* calendarListModel() const { return m_listModel; }
    CalendarSettingsFilterModel* calendarFilter() const { return m_filterModel; }
    QLabel* noCalendarsText() const { return m_noCalendars; }
    // Shown above the list while the calendars could not be read.
    QLabel* readNotice() const { return m_readNotice; }

    SettingsAdvanced* advanced() const { return m_advanced; }
    AdditionalTimeZonesRows* timeZoneRows() const { return m_zones; }
    QLabel* timeZoneNote() const { return m_zoneNote; }
    QComboBox* visibleHoursPicker() const { return m_visibleHours; }
    // The switches of the "Advanced" group by their key.
    QCheckBox* preferenceSwitch(const char* key) const;
    QPushButton* importButton() const { return m_import; }
    QProgressBar* importProgress() const { return m_importProgress; }
    QLabel* importErrorText() const { return m_importError; }

protected:
    // The model follows the store and the clock only while shown; the zone
    // note is drawn again on every showing.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QCheckBox* addSwitch(SettingsSection* section, QWidget* label, const char* key);
    void refreshPreferences();
    void refreshDefaultCalendars();
    void refreshCalendarList();
    void refreshTimeZoneNote();
    void refreshImport();

    CalendarsSettingsModel* m_model = nullptr;
    SettingsForm* m_form = nullptr;
    QComboBox* m_defaultCalendar = nullptr;
    QLabel* m_noEditable = nullptr;
    QComboBox* m_duration = nullptr;
    QCheckBox* m_addMeet = nullptr;
    std::array<QAbstractButton*, 3> m_weekDays{};
    std::array<QAbstractButton*, 3> m_weekStart{};
    std::array<QAbstractButton*, 3> m_clock{};
    QLineEdit* m_filter = nullptr;
    CalendarSettingsListModel* m_listModel = nullptr;
    CalendarSettingsFilterModel* m_filterModel = nullptr;
    CalendarSettingsListView* m_list = nullptr;
    QLabel* m_noCalendars = nullptr;
    QWidget* m_readNoticeRow = nullptr;
    QLabel* m_readNotice = nullptr;
    SettingsAdvanced* m_advanced = nullptr;
    AdditionalTimeZonesRows* m_zones = nullptr;
    SettingsSection* m_zonesSection = nullptr;
    SettingsSection* m_googleSection = nullptr;
    QLabel* m_zoneNote = nullptr;
    QComboBox* m_visibleHours = nullptr;
    std::map<QString, QCheckBox*> m_switches;
    QPushButton* m_import = nullptr;
    QProgressBar* m_importProgress = nullptr;
    QLabel* m_importError = nullptr;
    NotificationCenter::Token m_zoneChanged;
};

}  // namespace orvu
