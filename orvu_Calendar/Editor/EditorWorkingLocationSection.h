#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "OrvuUI/Editor/EventEditorWorkingLocationType.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

class QLineEdit;
class QPushButton;

namespace orvu {

// Where a working-location event says the user works: one button per kind
// (Home, Office, Other) and the name field of the chosen kind. Each kind
// keeps its own name in the model, so switching away and back brings it
// back.
class EditorWorkingLocationSection : public QWidget {
    Q_OBJECT
public:
    EditorWorkingLocationSection(EventEditorModel& model, AppTheme theme, QWidget* parent = nullptr);

    // "working-location-" followed by the kind's raw value.
    static QString buttonName(EventEditorWorkingLocationType type);

private:
    QPushButton* makeButton(EventEditorWorkingLocationType type);
    QLineEdit* makeNameField(const char* objectName, const QString& placeholder,
                             void (EventEditorModel::*setter)(const QString&));
    void refresh();

    QPointer<EventEditorModel> m_model;
    AppTheme m_theme;
    QList<QPushButton*> m_buttons;  // in declaration order of the kinds
    QLineEdit* m_officeName = nullptr;
    QLineEdit* m_customName = nullptr;
};

}  // namespace orvu
