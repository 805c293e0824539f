/*
 * Drives one sign-in at a time from the click to its result. connectAccount() sets the running
 * flag, opens the waiting dialog and starts the coroutine run(); cancel() only asks the
 * authentication service to stop, and the result still arrives through the coroutine and finish().
 * finish() resets the state, closes the dialog, starts a sync or shows a warning, and emits the
 * signal last.
 */
#include "orvu_Calendar/Sidebars/AccountConnectFlow.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMessageBox>

#include "OrvuFoundation/Logging/Log.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/SignInUnavailableError.h"
#include "orvu_Calendar/Sidebars/SignInWaitingDialog.h"

namespace orvu {

AccountConnectFlow::AccountConnectFlow(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_dependencies(std::move(dependencies)) {}

AccountConnectFlow::~AccountConnectFlow() {
    if (m_running && m_dependencies.authentication) m_dependencies.authentication->cancelSignIn();
    // The dialog is not a child of this object, so it has to be deleted here; the guarded pointer
    // is already null if the dialog went earlier, and deleting null does nothing.
    delete m_dialog.data();
}

void AccountConnectFlow::connectAccount() {
    if (m_running) {
        if (m_dialog) {
            m_dialog->raise();
            m_dialog->activateWindow();
        }
        return;
    }
    if (!m_dependencies.authentication) {
        qCWarning(log::category("Accounts")) << "Connecting a Google account: no authentication service";
        finish(Outcome::failed,
               SignInUnavailableError::description(SignInUnavailableError::Case::notConfigured));
        return;
    }
    m_running = true;
    QWidget* window = m_dependencies.window ? m_dependencies.window() : nullptr;
    m_dialog = new SignInWaitingDialog(window);
    connect(m_dialog, &QDialog::rejected, this, &AccountConnectFlow::cancel);
    m_dialog->open();
    run(QPointer<AccountConnectFlow>(this), m_dependencies.authentication);
}

void AccountConnectFlow::cancel() {
    if (m_running && m_dependencies.authentication) m_dependencies.authentication->cancelSignIn();
}

// Static, so that the coroutine holds a guarded pointer and its own reference to the service
// instead of a bare this that could dangle across the co_await.
QCoro::Task<void> AccountConnectFlow::run(QPointer<AccountConnectFlow> self,
                                          std::shared_ptr<AuthenticationService> authentication) {
    Outcome outcome = Outcome::connected;
    QString message;
    try {
        auto signingIn = signInToGoogle(std::move(authentication));
        co_await std::move(signingIn);
    } catch (...) {
        // No explanation for the exception means the sign-in was cancelled, which ends without a
        // message or a warning.
        const std::optional<QString> explanation = signInFailureExplanation(std::current_exception());
        outcome = explanation ? Outcome::failed : Outcome::canceled;
        message = explanation.value_or(QString());
    }
    if (!self) co_return;
    self->finish(outcome, message);
}

void AccountConnectFlow::finish(Outcome outcome, const QString& message) {
    // Cleared first, so that a slot on finished() can call connectAccount() again at once.
    m_running = false;
    if (m_dialog) {
        // From here on a late rejected signal of the old dialog cannot cancel a sign-in started
        // since. The dialog is deleted later because one of its own handlers may still be on the
        // stack.
        m_dialog->disconnect(this);
        m_dialog->done(QDialog::Accepted);
        m_dialog->deleteLater();
        m_dialog.clear();
    }
    switch (outcome) {
        case Outcome::connected:
            startFirstSync();
            break;
        case Outcome::canceled:
            break;
        case Outcome::failed: {
            qCWarning(log::category("Accounts")) << "Connecting a Google account failed";
            QWidget* window = m_dependencies.window ? m_dependencies.window() : nullptr;
            auto* box =
                new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("Sidebars", kFailureTitle),
                                message, QMessageBox::Ok, window);
            box->setObjectName(QStringLiteral("AccountConnectFailure"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::WindowModal);
            box->open();
            break;
        }
    }
    Q_EMIT finished(outcome, message);
}

void AccountConnectFlow::startFirstSync() {
    SyncManager* sync = m_dependencies.syncManager;
    if (!sync) return;
    if (!sync->isLooping()) {
        sync->startSyncLoop(true);
        return;
    }
    auto cycle = sync->forceSync();  // runs on its own; the loop keeps its schedule
}

}  // namespace orvu
