#include "orvu_Calendar/Settings/DataMaintenance/DataOperationFailedAlert.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace orvu {

QMessageBox* showDataOperationFailedAlert(QWidget* parent, const QString& message) {
    auto* alert = new QMessageBox(parent);
    alert->setObjectName(QStringLiteral("dataOperationFailedAlert"));
    alert->setIcon(QMessageBox::Critical);
    alert->setTextFormat(Qt::PlainText);
    alert->setText(QCoreApplication::translate("DataMaintenance", "Data Operation Failed"));
    alert->setInformativeText(message);
    alert->setStandardButtons(QMessageBox::Ok);
    alert->button(QMessageBox::Ok)->setText(QCoreApplication::translate("DataMaintenance", "OK"));
    alert->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->open();
    return alert;
}

}  // namespace orvu
