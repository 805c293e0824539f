#pragma once

#include <QtCore/QList>

#include "orvu_Calendar/Inspector/Form/InspectorSection.h"
#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSectionContext.h"

class QLineEdit;
class QPushButton;

namespace orvu {

// Where a working-location event says the user works: three equal chips
// (Home, Office, Other) and the name field of the chosen kind ("Office name
// (optional)" or "Location name"). A chip goes through the controller's
// chooseWorkingLocationType (which marks the location as chosen and commits
// at once); each kind keeps its own name in the model, so switching away and
// back brings it back. Names save after the typing pause, on Return and when
// the field loses the focus. No input while the item may not be edited.
// Main thread only.
//
// Object names: "workingLocation-<homeOffice|officeLocation|customLocation>",
// "officeName", "locationName".
class InspectorWorkingLocationSection : public InspectorSection {
    Q_OBJECT

public:
    explicit InspectorWorkingLocationSection(ScheduleSectionContext context, QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);

private:
    QLineEdit* makeNameField(const char* objectName, const QString& placeholder,
                             void (EventEditorModel::*setter)(const QString&));
    void refresh();

    ScheduleSectionContext m_context;
    QList<QPushButton*> m_chips;  // in declaration order of the kinds
    QLineEdit* m_officeName;
    QLineEdit* m_locationName;
};

}  // namespace orvu
