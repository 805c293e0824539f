#pragma once

#include <QtWidgets/QDialog>

class QLabel;
class QPushButton;

namespace orvu {

// The window-modal sheet shown while the browser holds the Google sign-in:
// "Waiting for sign-in…", a line that says where to finish, and Cancel. The
// dialog only reports Cancel (rejected(), also on Escape or close); the
// flow that opened it closes it when the sign-in ends. Main thread only.
class SignInWaitingDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "SignInWaitingDialog";

    static QString titleText();
    static QString detailText();

    explicit SignInWaitingDialog(QWidget* parent = nullptr);

    QPushButton* cancelButton() const { return m_cancel; }

private:
    QLabel* m_title = nullptr;
    QLabel* m_detail = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace orvu
