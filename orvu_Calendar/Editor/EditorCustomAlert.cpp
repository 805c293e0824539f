/*
 * Asks for an amount and a unit and adds the resulting minutes to the model as a reminder. The
 * text is not checked while it is typed; CustomAlertAmount judges it once, when "Add" is pressed.
 * Since the fields are filled in the constructor and not reset by add, a reopened dialog shows
 * what was entered last.
 */
#include "orvu_Calendar/Editor/EditorCustomAlert.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/Store/ReminderIntervalUnit.h"
#include "orvu_Calendar/Editor/CustomAlertAmount.h"

namespace orvu {

EditorCustomAlert::EditorCustomAlert(EventEditorModel& model, QWidget* parent)
    : QDialog(parent), m_model(&model), m_amount(new QLineEdit(this)), m_unit(new QComboBox(this)) {
    setObjectName(QStringLiteral("custom-alert"));
    setWindowTitle(tr("Custom alert"));
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Custom alert"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    auto* message = new QLabel(tr("Choose any time up to four weeks before the event."), this);
    message->setObjectName(QStringLiteral("custom-alert-message"));
    message->setWordWrap(true);
    column->addWidget(message);
    m_amount->setObjectName(QStringLiteral("custom-alert-amount"));
    m_amount->setPlaceholderText(tr("Amount"));
    m_amount->setText(QStringLiteral("10"));
    column->addWidget(m_amount);
    m_unit->setObjectName(QStringLiteral("custom-alert-unit"));
    m_unit->setAccessibleName(tr("Unit"));
    // The raw value travels as item data, so add can recover the unit without reading the
    // translated title.
    for (const ReminderIntervalUnit& unit : ReminderIntervalUnit::allCases())
        m_unit->addItem(unit.title(), unit.rawValue());
    column->addWidget(m_unit);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* addButton = buttons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    addButton->setObjectName(QStringLiteral("custom-alert-add"));
    addButton->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("custom-alert-cancel"));
    column->addWidget(buttons);
    // Connected to the button itself, not to the box's accepted signal; add calls accept, so the
    // dialog closes once per click.
    connect(addButton, &QPushButton::clicked, this, &EditorCustomAlert::add);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the unit back from the item data and adds the reminder only if the model is alive and both
// unit and amount are valid. 672 hours make 40320 minutes, exactly the limit, and are added; 673
// hours make 40380 and are not.
void EditorCustomAlert::add() {
    const auto unit = ReminderIntervalUnit::fromRawValue(m_unit->currentData().toString());
    if (m_model && unit)
        if (const auto minutes = CustomAlertAmount::minutes(m_amount->text(), *unit))
            m_model->addReminder(*minutes);
    accept();
}

}  // namespace orvu
