#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Lifetime.h"
#include "orvu_Calendar/Settings/SettingsForm.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orvu {

class AccountDeletionController;
class AccountRemovalController;
class AuthenticationService;
class CalendarRepository;
class GoogleClientForm;
class MeetingProviderBusy;
class NotificationCenter;
class SettingsAdvanced;
class SettingsSection;
class UserDefaults;

// The settings window's Accounts pane: the connected Google accounts with
// "Add Account" (while no Google client is configured, the form that takes
// one of the user's own first), the other own addresses of each account, the Zoom and
// Microsoft Teams connections per Google account (each section only when
// its OAuth client id is configured), the collapsible "Advanced" group
// ("settingsAdvancedExpanded.accounts", closed by default) with the data and
// sync sections, and "Delete Account and Data…" while an account is
// connected.
//
// The pane keeps no account data: it shows what the account service holds
// and rebuilds its account sections whenever the service's list changes. It
// owns one AccountRemovalController and one AccountDeletionController and
// presents their confirmations and results as window-modal message boxes;
// closing a confirmation in any way other than its destructive button
// cancels it. A removal signs the account out, deletes its local data
// through the repository, then forgets its rooms, asks for a notification
// reschedule, refreshes the tray and posts "orvu.refreshCalendar". "Delete
// Account and Data" takes the account list at the moment it is confirmed and
// revokes and removes those accounts one after another; a revocation that
// fails is only logged. While a removal or a deletion runs, no other one
// starts and "Delete Account and Data…" is disabled.
//
// Main thread only. Removals and deletions run to their end when the pane
// closes; they touch the pane's controllers only while those exist.
class AccountsSettingsTab : public SettingsForm {
    Q_OBJECT
public:
    static constexpr const char* kAdvancedPane = "accounts";

    struct Environment {
        std::shared_ptr<UserDefaults> defaults;
        // The data and sync sections (absent: the group is empty).
        std::function<QWidget*(QWidget* parent)> makeDataAndSyncSections;
        // The connected accounts (absent: none). "Add Account" is disabled
        // while the service has no Google client configured.
        std::shared_ptr<AuthenticationService> authentication;
        // The OAuth client ids of the two meeting providers; each section
        // shows only when its id is not empty.
        QString zoomClientID;
        QString microsoftClientID;
        // The repository whose store holds the accounts' calendars (null
        // while no store is open: a removal then keeps the data and says so).
        std::function<std::shared_ptr<CalendarRepository>()> repository;
        // After an account's data is gone: its room directory is forgotten,
        // the notifications are planned again (with invitations) and the
        // tray reads the store again. Each may be absent.
        std::function<void(const QString& account)> forgetRooms;
        std::function<void()> requestNotificationReschedule;
        std::function<void()> refreshTray;
        // Where "orvu.refreshCalendar" is posted (absent: nowhere); it outlives
        // every removal.
        NotificationCenter* notifications = nullptr;
        // The privacy policy's address; the success alert offers "Request
        // deletion of data stored on our servers" only for an https address.
        QUrl privacyPolicy;
        std::function<bool(const QUrl&)> openUrl;  // absent: QDesktopServices
        // Where the user's own Google client is kept and what else
        // configures the clients (GoogleClientForm).
        QProcessEnvironment clientEnvironment = QProcessEnvironment::systemEnvironment();
    };

    explicit AccountsSettingsTab(Environment environment, QWidget* parent = nullptr);
    ~AccountsSettingsTab() override;

    SettingsAdvanced* advanced() const { return m_advanced; }
    AccountRemovalController& removal() const { return *m_removal; }
    AccountDeletionController& deletion() const { return *m_deletion; }
    MeetingProviderBusy& meetingProviderBusy() const { return *m_providerBusy; }

    // The sections shown now (null when absent).
    SettingsSection* googleSection() const { return m_googleSection; }
    SettingsSection* zoomSection() const { return m_zoomSection; }
    SettingsSection* microsoftSection() const { return m_microsoftSection; }
    SettingsSection* deletionSection() const { return m_deletionSection; }
    // The form for a Google client of the user's own: shown only outside demo
    // mode while no Google client is configured (null otherwise).
    GoogleClientForm* googleClientForm() const { return m_googleClientForm; }
    // One per account, in account order.
    QList<QWidget*> aliasSections() const;
    QAbstractButton* addAccountButton() const { return m_addAccount; }
    QPushButton* deleteAllButton() const { return m_deleteAll; }
    // The row of an account in the Google section (null when none).
    QWidget* accountRow(const QString& account) const { return m_accountRows.value(account); }

    // The message box shown now of each flow (null while none is).
    QMessageBox* removalConfirmation() const { return m_removalConfirmation; }
    QMessageBox* removalFailure() const { return m_removalFailure; }
    // The notice of a removal that Google could not be told of.
    QMessageBox* removalNotice() const { return m_removalNotice; }
    QMessageBox* deletionConfirmation() const { return m_deletionConfirmation; }
    QMessageBox* deletionFailure() const { return m_deletionFailure; }
    QMessageBox* deletionSuccess() const { return m_deletionSuccess; }
    // The success alert's "Request deletion of data stored on our servers" (null when absent).
    QAbstractButton* requestServerDeletionButton() const { return m_requestServerDeletion; }

    // "Add Account": the browser sign-in. A failure changes nothing; but for
    // a cancelled sign-in it is said in the Google section, in the words the
    // sidebar's Connect uses (signInFailureExplanation), until the next one starts.
    QCoro::Task<void> addAccount();
    // Why the last Add Account ended without an account (hidden while none).
    QLabel* addAccountFailureText() const { return m_addAccountFailureText; }
    // The confirmed removal of `account`; nothing while a removal or a deletion runs.
    QCoro::Task<void> removeAccount(QString account);
    // The confirmed deletion of `accounts` (the list when it was confirmed);
    // nothing while a removal or a deletion runs.
    QCoro::Task<void> deleteAccounts(QStringList accounts);

    // The confirmation texts.
    static QString removalConfirmationMessage(const QString& account);
    static QString deletionConfirmationMessage();
    static QString deletionSuccessMessage();

private:
    static QCoro::Task<void> runAddAccount(AccountsSettingsTab* pane, Lifetime::Watch alive,
                                           std::shared_ptr<AuthenticationService> service);
    void showAddAccountFailure(const std::optional<QString>& explanation);
    QStringList accounts() const;
    void rebuildAccountSections();
    void updateBusyState();
    SettingsSection* makeGoogleSection(QHash<QString, QWidget*>& reusable);
    SettingsSection* makeProviderSection(const QString& title, const QString& logo, bool zoom);

    void presentRemovalConfirmation();
    void presentRemovalFailure();
    void presentRemovalNotice();
    void presentDeletionConfirmation();
    void presentDeletionFailure();
    void presentDeletionSuccess();
    QMessageBox* makeAlert(const QString& title, const QString& message);

    Environment m_env;
    AccountRemovalController* m_removal = nullptr;
    AccountDeletionController* m_deletion = nullptr;
    // The Google account whose Zoom or Microsoft connection runs, one per provider.
    MeetingProviderBusy* m_providerBusy = nullptr;

    QVBoxLayout* m_accountColumn = nullptr;
    SettingsSection* m_googleSection = nullptr;
    QList<QWidget*> m_aliasSections;
    SettingsSection* m_zoomSection = nullptr;
    SettingsSection* m_microsoftSection = nullptr;
    SettingsSection* m_deletionSection = nullptr;
    GoogleClientForm* m_googleClientForm = nullptr;
    QAbstractButton* m_addAccount = nullptr;
    QWidget* m_addAccountFailureRow = nullptr;
    QLabel* m_addAccountFailureText = nullptr;
    std::optional<QString> m_addAccountFailure;
    QPushButton* m_deleteAll = nullptr;
    QHash<QString, QWidget*> m_accountRows;
    QMetaObject::Connection m_trashGuard;
    SettingsAdvanced* m_advanced = nullptr;

    QPointer<QMessageBox> m_removalConfirmation;
    QPointer<QMessageBox> m_removalFailure;
    QPointer<QMessageBox> m_removalNotice;
    QPointer<QMessageBox> m_deletionConfirmation;
    QPointer<QMessageBox> m_deletionFailure;
    QPointer<QMessageBox> m_deletionSuccess;
    QPointer<QAbstractButton> m_requestServerDeletion;
    // Ends before the removal and deletion controllers (children, deleted
    // after the members) go; a deletion still running asks no removal of them.
    Lifetime m_lifetime;
};

}  // namespace orvu
