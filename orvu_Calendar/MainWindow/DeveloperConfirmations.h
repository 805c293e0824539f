#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>

class QWidget;

namespace orvu {

class DeveloperMenuController;

// The main window's two developer confirmations: "Trigger diagnostics test
// crash?" while the controller's confirmsDiagnosticsTestCrash is true, and
// "Trigger diagnostics test hang?" while confirmsObservabilityTestHang is.
// Each is window-modal over `window`; its confirm button runs the test, and
// closing it by either button writes false back. A request withdrawn while
// its dialog shows closes the dialog. Main thread only.
class DeveloperConfirmations : public QObject {
    Q_OBJECT
public:
    DeveloperConfirmations(DeveloperMenuController& controller, QWidget* window, QObject* parent = nullptr);
    ~DeveloperConfirmations() override;

    QMessageBox* crashDialog() const { return m_crash; }
    QMessageBox* hangDialog() const { return m_hang; }

    static QString crashMessage();
    static QString hangMessage();

private:
    void followCrash(bool on);
    void followHang(bool on);

    DeveloperMenuController& m_controller;
    QPointer<QWidget> m_window;
    QPointer<QMessageBox> m_crash;
    QPointer<QMessageBox> m_hang;
};

}  // namespace orvu
