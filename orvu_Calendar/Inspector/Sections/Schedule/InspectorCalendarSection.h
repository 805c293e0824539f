#pragma once

#include <memory>

#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSectionContext.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace orvu {

class Calendar;
class InspectorGridRow;
class InspectorPopup;
class InspectorSwatchTitle;
class InspectorValue;

// The "Calendar" section of the event inspector: the calendar (for a new
// focus-time, out-of-office or working-location item, its status calendar, or
// a warning when no calendar can hold it), "Show as", "Routine",
// "Visibility" and, for events that came from Gmail, "Open in editor…".
// Choices commit at once; the routine mark is a preference and commits
// nothing. Main thread only.
//
// Object names: "statusCalendarWarning", "statusCalendar", "calendarPopup",
// "calendarText", "showAsPopup", "showAsValue", "routineToggle",
// "visibilityPopup", "visibilityValue".
class InspectorCalendarSection : public InspectorSection {
    Q_OBJECT

public:
    // `openInEditor` is the form's "Open in editor…" button; the section
    // places it and shows it for events that came from Gmail.
    InspectorCalendarSection(ScheduleSectionContext context, QWidget* openInEditor, QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);

    // The name shown for the event's calendar: the pending one's, else the
    // shown one's, else the stored event's calendar identifier.
    QString calendarDisplayName() const;
    // A calendar's colour, blue without one.
    static QColor calendarColor(const std::shared_ptr<Calendar>& calendar);

private:
    bool isStatusDraft() const;
    bool canChangeCalendar() const;
    void chooseCalendar(const QString& googleID);
    void toggleRoutine();
    void refresh();
    void refreshStatusCalendar();
    void refreshEventCalendar();
    void refreshOptions();

    ScheduleSectionContext m_context;

    QLabel* m_statusWarning;
    InspectorGridRow* m_statusRow;
    InspectorPopup* m_status;
    InspectorGridRow* m_calendarRow;
    InspectorPopup* m_calendar;
    InspectorSwatchTitle* m_calendarText;
    InspectorGridRow* m_showAsRow;
    InspectorPopup* m_showAs;
    InspectorGridRow* m_showAsValueRow;
    InspectorValue* m_showAsValue;
    InspectorGridRow* m_routineRow;
    QCheckBox* m_routine;
    InspectorGridRow* m_visibilityRow;
    InspectorPopup* m_visibility;
    InspectorGridRow* m_visibilityValueRow;
    InspectorValue* m_visibilityValue;
    QWidget* m_openInEditor;
};

}  // namespace orvu
