#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSectionContext.h"

class QDateEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvu {

class InspectorGridRow;
class InspectorPopup;
class InspectorRemoveButton;
class InspectorSection;
class PopoverHost;
class TaskTimeRows;

// The form of a new event turned into a Google task, in place of the event
// sections: the due day ("Add a date", or the day with its picker and
// "Remove date") with the task's local time and length while it has one, the
// task list, and the notes. Everything stays in the editor model until the
// draft is saved; nothing here commits. Removing the date keeps the day and
// time in the model, so adding it again brings them back. Main thread only.
//
// Object names: "taskAddDate", "taskDueButton", "taskRemoveDate",
// "taskList", "taskNotes"; the time rows as TaskTimeRows names them.
class InspectorTaskSections : public QWidget {
    Q_OBJECT

public:
    explicit InspectorTaskSections(ScheduleSectionContext context, QWidget* parent = nullptr);
    ~InspectorTaskSections() override;

    void setTheme(const AppTheme& theme);
    TaskTimeRows* timeRows() const { return m_time; }

    void openDuePicker();
    PopoverHost* duePicker() const;
    QDateEdit* duePickerField() const;

private:
    void chooseDueDay(const QDate& day);
    void refresh();
    void refreshLists();

    ScheduleSectionContext m_context;
    InspectorSection* m_dueSection;
    InspectorSection* m_listSection;
    InspectorSection* m_notesSection;
    InspectorGridRow* m_dueRow;
    QPushButton* m_addDate;
    QWidget* m_dueButtons;
    QPushButton* m_dueButton;
    InspectorRemoveButton* m_removeDate;
    TaskTimeRows* m_time;
    InspectorGridRow* m_listRow;
    InspectorPopup* m_list;
    QPlainTextEdit* m_notes;
    QPointer<PopoverHost> m_duePicker;
    QPointer<QDateEdit> m_dueField;
};

}  // namespace orvu
