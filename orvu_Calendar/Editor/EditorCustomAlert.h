#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

#include "orvu_Calendar/Editor/EventEditorModel.h"

class QComboBox;
class QLineEdit;

namespace orvu {

// "Custom alert": an amount and a unit, up to four weeks before the event.
// Made once per sheet and opened again and again, so the last amount and
// unit stay; either button closes it.
class EditorCustomAlert : public QDialog {
    Q_OBJECT
public:
    EditorCustomAlert(EventEditorModel& model, QWidget* parent = nullptr);

    // Adds the entered amount as a reminder when it reads and fits in four
    // weeks; anything else is dropped without a message. Closes in every case.
    void add();

private:
    QPointer<EventEditorModel> m_model;
    QLineEdit* m_amount;
    QComboBox* m_unit;
};

}  // namespace orvu
