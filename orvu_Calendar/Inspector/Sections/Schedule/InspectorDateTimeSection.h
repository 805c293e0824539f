#pragma once

#include <QtCore/QPointer>
#include <utility>

#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSectionContext.h"

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;

namespace orvu {

class EditorRowButton;
class EventTimeZoneField;
class InspectorGridRow;
class InspectorRepeatRows;
class InspectorValue;
class PopoverHost;

// When the inspected event happens: a summary of its times and dates that,
// while the times may change, opens a popover of date pickers; below it the
// all-day row (for out of office "Add time"), the time-zone rows and the
// repeat rows. A birthday shows the summary alone. The start goes through the
// controller (which keeps the length), the end pickers write the end as
// picked; closing the popover, toggling all-day and adding out-of-office
// times commit at once, the zone operations commit by themselves. The pickers
// show the wall-clock time of the event's zone. Main thread only.
//
// Object names: "dateTimeSummary", "summaryTimeRange", "summaryDuration",
// "summaryDate", "allDayToggle", "allDayValue", "addOutOfOfficeTime",
// "timeZoneField", "startZoneField", "endZoneField", "timeZoneValue",
// "startZoneValue", "endZoneValue"; in the popover "pickerDate",
// "pickerStarts", "pickerEnds".
class InspectorDateTimeSection : public InspectorSection {
    Q_OBJECT

public:
    explicit InspectorDateTimeSection(ScheduleSectionContext context, QWidget* parent = nullptr);
    ~InspectorDateTimeSection() override;

    void setTheme(const AppTheme& theme);

    // The event's times may change here (not from Gmail, not a fixed birthday).
    bool canEditTimes() const;
    bool showsAsAllDay() const;
    // The zones of start and end: the one zone of a single-zone event, else each its own.
    std::pair<QString, QString> timeZoneIdentifiers() const;
    // The zones the summary reads the dates in (the device's for all-day).
    std::pair<TimeZone, TimeZone> summaryTimeZones() const;
    // Start and end zones are edited apart although they are equal (kept in
    // the form state, so it lasts as long as the form).
    bool splitsTimeZones() const;

    QString summaryDateText() const;
    QString summaryTimeRangeText() const;
    QString summaryDurationText() const;

    void openPicker();
    PopoverHost* picker() const;

private:
    void refresh();
    void refreshSummary();
    void refreshRows();
    void refreshPickers();
    void zonesMayHaveChanged();
    void connectDraft();
    QDateTimeEdit* addPicker(const QString& title, const char* objectName, bool dateOnly, QWidget* content);

    void setSplitsTimeZones(bool splits);

    ScheduleSectionContext m_context;
    QMetaObject::Connection m_draftConnection;
    bool m_zonesWereEqual = true;

    EditorRowButton* m_summary;
    QLabel* m_timeRange;
    QLabel* m_duration;
    QLabel* m_date;
    InspectorGridRow* m_allDayRow;
    QCheckBox* m_allDay;
    InspectorGridRow* m_allDayValueRow;
    InspectorGridRow* m_addTimeRow;
    QPushButton* m_addTime;
    InspectorGridRow* m_zoneRow;
    EventTimeZoneField* m_zone;
    InspectorGridRow* m_startZoneRow;
    EventTimeZoneField* m_startZone;
    InspectorGridRow* m_endZoneRow;
    EventTimeZoneField* m_endZone;
    InspectorGridRow* m_zoneValueRow;
    InspectorValue* m_zoneValue;
    InspectorGridRow* m_startZoneValueRow;
    InspectorValue* m_startZoneValue;
    InspectorGridRow* m_endZoneValueRow;
    InspectorValue* m_endZoneValue;
    InspectorRepeatRows* m_repeat;

    QPointer<PopoverHost> m_picker;
    QPointer<QDateTimeEdit> m_pickerDate;
    QPointer<QDateTimeEdit> m_pickerStarts;
    QPointer<QDateTimeEdit> m_pickerEnds;
};

}  // namespace orvu
