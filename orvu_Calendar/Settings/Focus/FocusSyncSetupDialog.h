#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtWidgets/QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "orvu_Calendar/Focus/Folder/FocusFolderSetup.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace orvu {

class Keychain;
class UserDefaults;

// The sheet that sets up the focus sync over a synced folder: the user picks
// the folder, then starts a new sync there (the setup code is shown once, on
// the sheet's second page, and kept nowhere) or joins the sync another
// computer started by typing its setup code. Only a set-up that succeeded
// stores the folder under FocusFolderSetup::kFolderDefaultsKey; a wrong code,
// a folder without a sync or a keyring that refuses the key shows why and
// stores nothing. The folder is named by its last part only. Main thread only.
class FocusSyncSetupDialog : public QDialog {
    Q_OBJECT
public:
    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        std::shared_ptr<Keychain> keychain;
        // Asks for a folder (empty: cancelled); absent: a folder dialog.
        std::function<QString(QWidget* parent)> chooseFolder;
    };

    explicit FocusSyncSetupDialog(Environment environment, QWidget* parent = nullptr);
    ~FocusSyncSetupDialog() override;

    QString folder() const { return m_folder; }
    // Takes `folder` as the chosen one (what "Choose Folder…" does with the answer).
    void setFolder(const QString& folder);
    void chooseFolder();
    // Starts the chosen set-up; nothing while one runs or without a folder.
    void submit();
    bool isBusy() const { return m_busy; }
    // The setup code shown; empty before a new sync was started.
    QString shownSetupCode() const;

    QPushButton* chooseButton() const { return m_choose; }
    QLabel* folderText() const { return m_folderText; }
    QRadioButton* createChoice() const { return m_create; }
    QRadioButton* joinChoice() const { return m_join; }
    QLineEdit* codeField() const { return m_code; }
    QPushButton* continueButton() const { return m_continue; }
    QLabel* errorText() const { return m_error; }
    QLabel* startOverWarning() const { return m_startOver; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* doneButton() const { return m_done; }

Q_SIGNALS:
    // The folder is now stored: a new sync was started or one joined.
    void setUp();

protected:
    bool event(QEvent* event) override;

private:
    // At least as tall as its wrapped texts need at its width, growing when a
    // note or an error appears.
    void fitHeight();
    void refreshControls();
    void showError(const QString& text);
    void created(const std::optional<FocusFolderSetup::Created>& result);
    void joined(FocusFolderSetup::JoinResult result);
    static QCoro::Task<void> runCreate(QPointer<FocusSyncSetupDialog> dialog,
                                       std::shared_ptr<FocusFolderSetup> setup, QString folder);
    static QCoro::Task<void> runJoin(QPointer<FocusSyncSetupDialog> dialog,
                                     std::shared_ptr<FocusFolderSetup> setup, QString folder, QString code);

    Environment m_env;
    std::shared_ptr<FocusFolderSetup> m_setup;
    QString m_folder;
    bool m_busy = false;
    bool m_folderHasSync = false;

    QStackedWidget* m_pages = nullptr;
    QPushButton* m_choose = nullptr;
    QLabel* m_folderText = nullptr;
    QRadioButton* m_create = nullptr;
    QRadioButton* m_join = nullptr;
    QLineEdit* m_code = nullptr;
    QLabel* m_error = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_continue = nullptr;
    QLabel* m_shownCode = nullptr;
    QString m_setupCode;
    QLabel* m_startOver = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_done = nullptr;
};

}  // namespace orvu
