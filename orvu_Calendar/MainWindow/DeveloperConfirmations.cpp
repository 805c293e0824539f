/*
 * Keeps two warning dialogs in step with two boolean flags on the controller. A flag turning true
 * opens its dialog, and turning false closes it; a dialog that finishes writes false back and, if
 * confirmed, starts its test. Control therefore runs in a loop from controller to dialog and back,
 * which the close handling has to tolerate.
 */
#include "orvu_Calendar/MainWindow/DeveloperConfirmations.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QPushButton>

#include "orvu_Calendar/Diagnostics/DeveloperMenuController.h"

namespace orvu {
namespace {

QString uiText(const char* text) {
    return QCoreApplication::translate("DeveloperConfirmations", text);
}

// A window-modal question whose `confirm` button (of `role`) runs `onConfirm`
// and whose closing, by any button, runs `onClosed`.
QMessageBox* makeQuestion(QWidget* window, const QString& objectName, const QString& title,
                          const QString& text, const QString& confirm, QMessageBox::ButtonRole role,
                          std::function<void()> onConfirm, std::function<void()> onClosed) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::NoButton, window);
    box->setObjectName(objectName);
    box->setInformativeText(text);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* confirmButton = box->addButton(confirm, role);
    QPushButton* cancel = box->addButton(uiText("Cancel"), QMessageBox::RejectRole);
    // Return must not trigger a destructive action, so Cancel is the default for the crash
    // question, while the hang question defaults to its confirm button.
    box->setDefaultButton(role == QMessageBox::DestructiveRole ? cancel : confirmButton);
    box->setEscapeButton(cancel);
    QObject::connect(box, &QMessageBox::finished, box, [box, confirmButton, onConfirm, onClosed] {
        // Read the answer first: onClosed clears the flag, which can lead back to close() on this
        // same box and change its clicked button. The flag is cleared before onConfirm because a
        // test that ends the process would never return to do it.
        const bool confirmed = box->clickedButton() == confirmButton;
        onClosed();
        if (confirmed) onConfirm();
    });
    // open() returns at once, so the caller stores the pointer before any answer arrives through
    // finished.
    box->open();
    return box;
}

}  // namespace

// The name is filled in after the lookup, so a translation has to keep %1.
QString DeveloperConfirmations::crashMessage() {
    return uiText("The app will intentionally terminate so %1 can validate crash handling and symbolication.")
        .arg(DeveloperMenuController::crashServiceName());
}

QString DeveloperConfirmations::hangMessage() {
    return uiText(
               "The app will intentionally stop responding for three seconds so %1 can validate app-hang "
               "reporting.")
        .arg(DeveloperMenuController::crashServiceName());
}

DeveloperConfirmations::DeveloperConfirmations(DeveloperMenuController& controller, QWidget* window,
                                               QObject* parent)
    : QObject(parent), m_controller(controller), m_window(window) {
    connect(&controller, &DeveloperMenuController::confirmsDiagnosticsTestCrashChanged, this,
            &DeveloperConfirmations::followCrash);
    connect(&controller, &DeveloperMenuController::confirmsObservabilityTestHangChanged, this,
            &DeveloperConfirmations::followHang);
    // The signals report changes only; these calls pick up a flag that is already true.
    followCrash(controller.confirmsDiagnosticsTestCrash());
    followHang(controller.confirmsObservabilityTestHang());
}

DeveloperConfirmations::~DeveloperConfirmations() {
    // The boxes are children of the window, not of this object, so they would outlive it. If the
    // window went first, the QPointer is null and delete does nothing.
    delete m_crash.data();
    delete m_hang.data();
}

void DeveloperConfirmations::followCrash(bool on) {
    if (!on) {
        if (m_crash) m_crash->close();
        return;
    }
    // A repeated true keeps the open dialog; a second one would replace the pointer and leave the
    // first untracked.
    if (m_crash) return;
    DeveloperMenuController* controller = &m_controller;
    m_crash = makeQuestion(
        m_window, QStringLiteral("developerTestCrashConfirmation"), uiText("Trigger diagnostics test crash?"),
        crashMessage(), uiText("Crash Now"), QMessageBox::DestructiveRole,
        [controller] { controller->triggerDiagnosticsTestCrash(); },
        [controller] { controller->setConfirmsDiagnosticsTestCrash(false); });
}

void DeveloperConfirmations::followHang(bool on) {
    if (!on) {
        if (m_hang) m_hang->close();
        return;
    }
    if (m_hang) return;
    DeveloperMenuController* controller = &m_controller;
    m_hang = makeQuestion(
        m_window, QStringLiteral("developerTestHangConfirmation"), uiText("Trigger diagnostics test hang?"),
        hangMessage(), uiText("Freeze for 3 Seconds"), QMessageBox::AcceptRole,
        [controller] { controller->triggerObservabilityTestHang(); },
        [controller] { controller->setConfirmsObservabilityTestHang(false); });
}

}  // namespace orvu
