#pragma once

#include <QtWidgets/QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace orvu {

class NotificationsSettingsModel;

// "Custom alert" of the notifications pane: an amount and a unit, up to
// four weeks before the event. What is typed stays in the model for the
// next opening, "Add" included; "Add" adds a usable amount and drops any
// other without a word, and either button closes the dialog. Main thread
// only; the model outlives the dialog.
class CustomTimedAlertDialog : public QDialog {
    Q_OBJECT
public:
    explicit CustomTimedAlertDialog(NotificationsSettingsModel& model, QWidget* parent = nullptr);

    QLineEdit* amountField() const { return m_amount; }
    QComboBox* unitPicker() const { return m_unit; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    // Shows the model's amount and unit.
    void showEvent(QShowEvent* event) override;

private:
    void add();

    NotificationsSettingsModel& m_model;
    QLineEdit* m_amount = nullptr;
    QComboBox* m_unit = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace orvu
