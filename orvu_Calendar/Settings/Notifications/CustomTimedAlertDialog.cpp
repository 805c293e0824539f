#include "orvu_Calendar/Settings/Notifications/CustomTimedAlertDialog.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/Settings/Notifications/NotificationsSettingsModel.h"

namespace orvu {

CustomTimedAlertDialog::CustomTimedAlertDialog(NotificationsSettingsModel& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setObjectName(QStringLiteral("custom-timed-alert"));
    setWindowTitle(tr("Custom alert"));
    setWindowModality(Qt::WindowModal);
    // A window of its own: it takes the settings' text face and size itself.
    setFont(AppTypography::standard().font(13, QFont::Normal));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 14);
    column->setSpacing(10);

    auto* title = new QLabel(tr("Custom alert"), this);
    title->setFont(AppTypography::standard().font(13, QFont::DemiBold));
    column->addWidget(title);
    auto* message = new QLabel(tr("Choose any time up to four weeks before the event."), this);
    message->setWordWrap(true);
    column->addWidget(message);

    auto* fields = new QFormLayout;
    m_amount = new QLineEdit(this);
    m_amount->setAccessibleName(tr("Amount"));
    m_amount->setPlaceholderText(tr("Amount"));
    fields->addRow(tr("Amount"), m_amount);
    m_unit = new QComboBox(this);
    m_unit->setAccessibleName(tr("Unit"));
    for (const ReminderIntervalUnit& unit : ReminderIntervalUnit::allCases())
        m_unit->addItem(unit.title(), unit.rawValue());
    fields->addRow(tr("Unit"), m_unit);
    column->addLayout(fields);

    auto* buttons = new QDialogButtonBox(this);
    m_add = buttons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    m_add->setDefault(true);
    m_cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    column->addWidget(buttons);

    connect(m_amount, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_model.setCustomAmount(text); });
    connect(m_unit, &QComboBox::activated, this, [this](int index) {
        if (const auto unit = ReminderIntervalUnit::fromRawValue(m_unit->itemData(index).toString()))
            m_model.setCustomUnit(*unit);
    });
    connect(m_add, &QPushButton::clicked, this, &CustomTimedAlertDialog::add);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CustomTimedAlertDialog::showEvent(QShowEvent* event) {
    m_amount->setText(m_model.customAmount());
    m_unit->setCurrentIndex(m_unit->findData(m_model.customUnit().rawValue()));
    QDialog::showEvent(event);
}

void CustomTimedAlertDialog::add() {
    m_model.addCustomTimedAlert();
    accept();
}

}  // namespace orvu
