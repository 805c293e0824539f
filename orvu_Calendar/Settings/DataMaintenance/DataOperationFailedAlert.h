#pragma once

#include <QtCore/QString>

class QMessageBox;
class QWidget;

namespace orvu {

// The critical alert "Data Operation Failed" with the controller's `message`,
// window-modal to `parent` (application-modal without one), opened without a
// nested event loop and deleted when closed. Returns the alert.
QMessageBox* showDataOperationFailedAlert(QWidget* parent, const QString& message);

}  // namespace orvu
