#include "orvu_Calendar/Accounts/AccountDeletionController.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <exception>
#include <utility>

#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Accounts/AccountRemovalController.h"

namespace orvu {
namespace {

const QLoggingCategory& deletionLog() {
    return log::category("AccountDeletion");
}

}  // namespace

struct AccountDeletionRun {
    static QCoro::Task<void> run(QPointer<AccountDeletionController> self, QStringList accounts,
                                 AccountDeletionController::Revoke revoke,
                                 AccountDeletionController::Remove remove) {
        for (const QString& account : accounts) {
            std::exception_ptr revokeFailure;
            try {
                if (revoke) co_await revoke(account);
            } catch (...) {
                revokeFailure = std::current_exception();
            }
            if (revokeFailure)
                qCCritical(deletionLog()).noquote()
                    << "Google revoke failed:"
                    << log::privateValue(AccountRemovalController::describe(revokeFailure));
            if (!self) co_return;

            std::optional<QString> failure;
            if (remove) failure = co_await remove(account);
            if (!self) co_return;
            if (failure) {
                self->setErrorMessage(std::move(failure));
                self->setDeleting(false);
                co_return;
            }
        }
        self->setDidFinish(true);
        self->setDeleting(false);
    }
};

AccountDeletionController::AccountDeletionController(QObject* parent) : QObject(parent) {}

AccountDeletionController::~AccountDeletionController() = default;

void AccountDeletionController::setConfirming(bool confirming) {
    if (confirming == m_isConfirming) return;
    m_isConfirming = confirming;
    Q_EMIT isConfirmingChanged();
}

void AccountDeletionController::setDidFinish(bool finished) {
    if (finished == m_didFinish) return;
    m_didFinish = finished;
    Q_EMIT didFinishChanged();
}

void AccountDeletionController::setDeleting(bool deleting) {
    if (deleting == m_isDeleting) return;
    m_isDeleting = deleting;
    Q_EMIT isDeletingChanged();
}

void AccountDeletionController::setErrorMessage(std::optional<QString> message) {
    if (message == m_errorMessage) return;
    m_errorMessage = std::move(message);
    Q_EMIT errorMessageChanged();
}

void AccountDeletionController::requestConfirmation() {
    if (m_isDeleting) return;
    setErrorMessage(std::nullopt);
    setConfirming(true);
}

void AccountDeletionController::dismissError() {
    setErrorMessage(std::nullopt);
}

void AccountDeletionController::acknowledgeFinished() {
    setDidFinish(false);
}

QCoro::Task<void> AccountDeletionController::deleteAllData(QStringList accounts, Revoke revoke,
                                                           Remove remove) {
    if (m_isDeleting) return []() -> QCoro::Task<void> { co_return; }();
    setConfirming(false);
    setDeleting(true);
    setErrorMessage(std::nullopt);
    return AccountDeletionRun::run(QPointer(this), std::move(accounts), std::move(revoke), std::move(remove));
}

}  // namespace orvu
