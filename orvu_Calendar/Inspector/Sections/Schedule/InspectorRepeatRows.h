#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "OrvuUI/Editor/EventEditorRecurrenceEndType.h"
#include "OrvuUI/Editor/EventEditorRecurrenceMode.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSectionContext.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

namespace orvu {

class EventEditorRecurrenceDraft;
class InspectorGridRow;
class InspectorPopup;
class InspectorValue;
class PopoverHost;

// How the inspected event repeats, under its date and time: the "Repeat"
// popup, the weekday chips of a custom rule ("Repeat on"), "Ends" and,
// by end type, the end date or the number of occurrences. Everything edits
// the editor model's recurrence draft; menus, chips and the end-date popover
// commit at once, the occurrences stepper after the controller's pause, so a
// run of clicks saves once. When the rule may not be edited (no right, a
// rule these controls cannot represent, a birthday) the rows read the rule
// instead, with "Custom rule from Google is preserved" for an unrepresented
// one. Only the "Repeat" popup is made at once; the rows that edit a rule and
// those that read one are made the first time the event repeats, so the
// inspector of an event that does not repeat builds none of them. Main
// thread only.
//
// Object names: "repeatMode", "repeatDay-<MO…SU>", "repeatEnd", "repeatEndDate",
// "repeatEndCount", "repeatSummary", "repeatAdvancedNote", "repeatEndSummary".
class InspectorRepeatRows : public QWidget {
    Q_OBJECT

public:
    explicit InspectorRepeatRows(ScheduleSectionContext context, QWidget* parent = nullptr);
    ~InspectorRepeatRows() override;

    void setTheme(const AppTheme& theme);

    // The label of a mode ("Does not repeat", "Every Day", …, "Custom...").
    static QString modeLabel(EventEditorRecurrenceMode mode);
    // "Never", the end date ("Mar 2, 2026") or "10 occurrences".
    static QString endSummary(const EventEditorRecurrenceDraft& draft);

    void openEndDatePicker();
    PopoverHost* endDatePicker() const;
    QDateEdit* endDateField() const;

private:
    // The rows that edit a rule (weekdays, end, end date, occurrences) and
    // those that read one, each made the first time they show.
    void makeRuleRows();
    void makeReadRows();
    void themeRuleRows();
    void themeReadRows();
    void refreshRuleRows(const EventEditorRecurrenceDraft& draft, bool shows);
    void connectDraft();
    void chooseMode(EventEditorRecurrenceMode mode);
    void toggleDay(int index);
    void chooseEndDay(const QDate& day);
    void countChanged(int count);
    void refresh();

    ScheduleSectionContext m_context;
    bool m_isThemed = false;
    QMetaObject::Connection m_draftConnection;

    InspectorGridRow* m_modeRow;
    InspectorPopup* m_mode;
    InspectorGridRow* m_daysRow = nullptr;
    QList<QPushButton*> m_days;
    InspectorGridRow* m_endRow = nullptr;
    InspectorPopup* m_end = nullptr;
    InspectorGridRow* m_endDateRow = nullptr;
    QPushButton* m_endDate = nullptr;
    InspectorGridRow* m_countRow = nullptr;
    QSpinBox* m_count = nullptr;
    InspectorGridRow* m_summaryRow = nullptr;
    InspectorValue* m_summary = nullptr;
    QLabel* m_advancedNote = nullptr;
    InspectorGridRow* m_endSummaryRow = nullptr;
    InspectorValue* m_endSummary = nullptr;
    QPointer<PopoverHost> m_endDatePicker;
    QPointer<QDateEdit> m_endDateField;
};

}  // namespace orvu
