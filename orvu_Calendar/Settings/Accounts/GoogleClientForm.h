#pragma once

#include <QtCore/QProcessEnvironment>
#include <QtWidgets/QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvu {

class AuthenticationService;

// The Accounts pane's way in for an installation that has no Google client:
// the user gives the id and secret of a desktop OAuth client of their own
// (from Google's cloud console). Save is enabled only while both have
// Google's form; while a typed one has not, the form says why under the
// fields. Saving writes them into the user's own client file
// (OAuthClientSettings::saveUserGoogleClient: mode 0600, the packaged files
// and the environment untouched), reads the settings again and hands them to
// the account service, so Add Account works at once. A failure says what
// happened in plain words and changes nothing.
//
// The secret is typed into a field that never shows it and is emptied once
// saved; it is never logged or shown back. Main thread only; the service must
// outlive the form.
class GoogleClientForm : public QWidget {
    Q_OBJECT
public:
    // `environment`: where the user's client file is and what else
    // configures the clients (the process's own in the application).
    GoogleClientForm(std::shared_ptr<AuthenticationService> authentication, QProcessEnvironment environment,
                     QWidget* parent = nullptr);

    QLineEdit* clientIDField() const { return m_clientID; }
    QLineEdit* clientSecretField() const { return m_clientSecret; }
    QPushButton* saveButton() const { return m_save; }
    // Why Save is disabled for what was typed (shown only once something is), or empty.
    QLabel* hintLabel() const { return m_hint; }
    // The failure of the last save, or empty.
    QLabel* errorLabel() const { return m_error; }

    void save();

private:
    void refresh();
    void showError(const QString& message);

    std::shared_ptr<AuthenticationService> m_authentication;
    QProcessEnvironment m_environment;
    QLineEdit* m_clientID = nullptr;
    QLineEdit* m_clientSecret = nullptr;
    QPushButton* m_save = nullptr;
    QWidget* m_hintRow = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_error = nullptr;
};

}  // namespace orvu
