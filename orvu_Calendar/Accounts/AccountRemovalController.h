#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <exception>
#include <functional>
#include <optional>

#include "OrvuFoundation/Async/Lifetime.h"
#include "orvu_Calendar/Accounts/GoogleAccessRevocation.h"

namespace orvu {

// The state of removing one connected account from the Accounts settings:
// which account waits for the user's confirmation, which one is being
// removed, the failure message of the last removal and its notice (a
// removal that went through without Google being told); and the removal
// itself, through the steps the settings give it.
//
//   AccountRemovalController removal(steps);
//   removal.requestRemoval(account);        // shows the confirmation
//   co_await removal.removeAccount(account); // its confirm button
//   if (removal.errorMessage()) showAlert(*removal.errorMessage());
//
// Main thread only. Each field's signal fires only when its value really
// changes. A running removal keeps its steps alive and touches the
// controller only while it exists, so the settings may close meanwhile.
class AccountRemovalController : public QObject {
    Q_OBJECT
public:
    // What removing an account does, in this order; a step that throws stops
    // the removal with its message.
    struct Steps {
        // Signs the account out: push, meeting links, keychain tokens, the
        // revocation of its Google access, sessions and the account lists
        // (AuthenticationService::removeAccount); answers what Google was told.
        std::function<QCoro::Task<GoogleAccessRevocation>(QString account)> signOut;
        // Deletes the account's calendars, events and tasks from the store.
        std::function<QCoro::Task<void>(QString account)> deleteLocalData;
        // After both: forget the account's room directory, reschedule the
        // notifications, refresh the calendar. Must not throw. May be empty.
        std::function<void(const QString& account)> finished;
    };

    explicit AccountRemovalController(Steps steps = {}, QObject* parent = nullptr);
    ~AccountRemovalController() override;

    const std::optional<QString>& pendingAccountEmail() const { return m_pendingAccountEmail; }
    const std::optional<QString>& removingAccountEmail() const { return m_removingAccountEmail; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    // Set when the last removal went through but Google could not be told
    // to end Orvu's access (googleNotToldMessage).
    const std::optional<QString>& noticeMessage() const { return m_noticeMessage; }
    void setPendingAccountEmail(std::optional<QString> account);
    void setRemovingAccountEmail(std::optional<QString> account);
    void setErrorMessage(std::optional<QString> message);
    void setNoticeMessage(std::optional<QString> message);

    // The user asks to remove `account`: ignored while a removal runs;
    // otherwise clears the last failure and waits for the confirmation.
    void requestRemoval(const QString& account);
    // The confirmation's Cancel.
    void cancelPending();
    // The failure alert was dismissed.
    void dismissError();
    // The notice was dismissed.
    void dismissNotice();

    // Removes the account: ignored while a removal runs. Clears the pending
    // account, the last failure and notice, marks the account as being
    // removed, runs the steps and ends the mark; a failed step leaves its
    // message in errorMessage() ("Orvu couldn’t sign out …" when signing out
    // failed and nothing was removed, "Orvu signed out …, but its local
    // calendar data could not be removed." when the store failed); a removal
    // that went through without Google being told leaves
    // googleNotToldMessage() in noticeMessage(). Never throws.
    QCoro::Task<void> removeAccount(QString account);
    // removeAccount() as one account of "delete all data": answers the
    // removal's failure message, or nothing when it went through, and
    // clears the message and the notice here (the deletion shows the
    // failure instead, and logs a revocation that failed).
    QCoro::Task<std::optional<QString>> removeAccountTakingError(QString account);

    // What a failure says of itself, for the log: an AppError's description,
    // another error's text.
    static QString describe(std::exception_ptr error);
    // The failure texts, also for the settings' own checks.
    static QString signOutFailureMessage(const QString& account, const QString& description);
    static QString localDataFailureMessage(const QString& account, const QString& description);
    static QString googleNotToldMessage(const QString& account);

Q_SIGNALS:
    void pendingAccountEmailChanged();
    void removingAccountEmailChanged();
    void errorMessageChanged();
    void noticeMessageChanged();

private:
    Steps m_steps;
    std::optional<QString> m_pendingAccountEmail;
    std::optional<QString> m_removingAccountEmail;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_noticeMessage;
    // What a running removal checks before it touches the controller. Last,
    // so it ends first.
    Lifetime m_lifetime;
};

}  // namespace orvu
