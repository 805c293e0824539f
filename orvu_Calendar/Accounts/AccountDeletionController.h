#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

namespace orvu {

// "Delete all data" of the Accounts settings: for each connected account in
// turn, revokes Orvu's Google access, then removes the account, stopping at
// the first removal that fails. A failed revoke is logged (its text private)
// and never stops the deletion. After a stop the accounts before the failing
// one are removed, the failing one is revoked and otherwise as its removal
// left it, the rest untouched; a new deletion works on the accounts the
// settings then list.
//
//   AccountDeletionController deletion;
//   deletion.requestConfirmation();                        // the delete button
//   co_await deletion.deleteAllData(auth->accounts(), revoke, remove);
//   if (deletion.didFinish()) showDone(); else if (deletion.errorMessage()) showAlert(...);
//
// Main thread only. Each field's signal fires only when its value really
// changes. A running deletion keeps its operations alive and stops quietly
// at its next step when the controller is destroyed.
class AccountDeletionController : public QObject {
    Q_OBJECT
public:
    // Revokes one account's Google access (AuthenticationService::revokeGoogleAccess); may throw.
    using Revoke = std::function<QCoro::Task<void>(QString account)>;
    // Removes one account; answers its user-facing failure message, or
    // nothing when it went through (AccountRemovalController::removeAccountTakingError).
    using Remove = std::function<QCoro::Task<std::optional<QString>>(QString account)>;

    explicit AccountDeletionController(QObject* parent = nullptr);
    ~AccountDeletionController() override;

    bool isConfirming() const { return m_isConfirming; }
    // Set once the deletion went through every account, until the success
    // alert is dismissed (acknowledgeFinished).
    bool didFinish() const { return m_didFinish; }
    bool isDeleting() const { return m_isDeleting; }
    // The message of the removal that stopped the deletion.
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    // The confirmation's shown state (it closes itself through this).
    void setConfirming(bool confirming);

    // Shows the confirmation, clearing an old failure; nothing while a deletion runs.
    void requestConfirmation();
    void dismissError();
    // The success alert was dismissed: didFinish() is false again.
    void acknowledgeFinished();

    // Ignored (returns at once) while a deletion runs. Closes the
    // confirmation, then revokes and removes each account in order, one at
    // a time. An empty list finishes at once. Never throws.
    QCoro::Task<void> deleteAllData(QStringList accounts, Revoke revoke, Remove remove);

Q_SIGNALS:
    void isConfirmingChanged();
    void didFinishChanged();
    void isDeletingChanged();
    void errorMessageChanged();

private:
    friend struct AccountDeletionRun;
    void setDidFinish(bool finished);
    void setDeleting(bool deleting);
    void setErrorMessage(std::optional<QString> message);

    bool m_isConfirming = false;
    bool m_didFinish = false;
    bool m_isDeleting = false;
    std::optional<QString> m_errorMessage;
};

}  // namespace orvu
