#include "orvu_Calendar/Accounts/AccountRemovalController.h"

#include <exception>
#include <utility>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"

namespace orvu {
namespace {

// The steps run to their end although the controller goes meanwhile (they
// hold what they use themselves); only the controller's own state waits for
// the watch.
QCoro::Task<void> runRemoval(AccountRemovalController* self, Lifetime::Watch alive,
                             AccountRemovalController::Steps steps, QString account) {
    const auto stop = [self, &alive](QString message) {
        if (!alive) return;
        self->setErrorMessage(std::move(message));
        self->setRemovingAccountEmail(std::nullopt);
    };
    std::exception_ptr failure;
    GoogleAccessRevocation revocation = GoogleAccessRevocation::revoked;
    try {
        if (steps.signOut) revocation = co_await steps.signOut(account);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qCWarning(log::category("AccountRemoval")).noquote()
            << "Signing out failed:" << log::privateValue(AccountRemovalController::describe(failure));
        stop(AccountRemovalController::signOutFailureMessage(account, AppError::userSentence(failure)));
        co_return;
    }
    try {
        if (steps.deleteLocalData) co_await steps.deleteLocalData(account);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qCWarning(log::category("AccountRemoval")).noquote()
            << "Removing local data failed:"
            << log::privateValue(AccountRemovalController::describe(failure));
        stop(AccountRemovalController::localDataFailureMessage(account, AppError::userSentence(failure)));
        co_return;
    }
    if (steps.finished) steps.finished(account);
    if (!alive) co_return;
    if (revocation == GoogleAccessRevocation::notTold)
        self->setNoticeMessage(AccountRemovalController::googleNotToldMessage(account));
    self->setRemovingAccountEmail(std::nullopt);
}

QCoro::Task<std::optional<QString>> takeError(AccountRemovalController* self, Lifetime::Watch alive,
                                              QCoro::Task<void> removal) {
    co_await std::move(removal);
    if (!alive) co_return std::nullopt;
    std::optional<QString> message = self->errorMessage();
    self->dismissError();
    self->dismissNotice();
    co_return message;
}

}  // namespace

AccountRemovalController::AccountRemovalController(Steps steps, QObject* parent)
    : QObject(parent), m_steps(std::move(steps)) {}

AccountRemovalController::~AccountRemovalController() = default;

void AccountRemovalController::setPendingAccountEmail(std::optional<QString> account) {
    if (account == m_pendingAccountEmail) return;
    m_pendingAccountEmail = std::move(account);
    Q_EMIT pendingAccountEmailChanged();
}

void AccountRemovalController::setRemovingAccountEmail(std::optional<QString> account) {
    if (account == m_removingAccountEmail) return;
    m_removingAccountEmail = std::move(account);
    Q_EMIT removingAccountEmailChanged();
}

void AccountRemovalController::setErrorMessage(std::optional<QString> message) {
    if (message == m_errorMessage) return;
    m_errorMessage = std::move(message);
    Q_EMIT errorMessageChanged();
}

void AccountRemovalController::setNoticeMessage(std::optional<QString> message) {
    if (message == m_noticeMessage) return;
    m_noticeMessage = std::move(message);
    Q_EMIT noticeMessageChanged();
}

void AccountRemovalController::requestRemoval(const QString& account) {
    if (m_removingAccountEmail) return;
    setErrorMessage(std::nullopt);
    setPendingAccountEmail(account);
}

void AccountRemovalController::cancelPending() {
    setPendingAccountEmail(std::nullopt);
}

void AccountRemovalController::dismissError() {
    setErrorMessage(std::nullopt);
}

void AccountRemovalController::dismissNotice() {
    setNoticeMessage(std::nullopt);
}

QCoro::Task<void> AccountRemovalController::removeAccount(QString account) {
    if (m_removingAccountEmail) return []() -> QCoro::Task<void> { co_return; }();
    setPendingAccountEmail(std::nullopt);
    setRemovingAccountEmail(account);
    setErrorMessage(std::nullopt);
    setNoticeMessage(std::nullopt);
    return runRemoval(this, m_lifetime.watch(), m_steps, std::move(account));
}

QCoro::Task<std::optional<QString>> AccountRemovalController::removeAccountTakingError(QString account) {
    return takeError(this, m_lifetime.watch(), removeAccount(std::move(account)));
}

QString AccountRemovalController::describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.errorDescription();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return localized("OrvuAccounts", QStringLiteral("An unknown error occurred."));
    }
}

QString AccountRemovalController::signOutFailureMessage(const QString& account, const QString& description) {
    return localized("OrvuAccounts",
                     QStringLiteral("Orvu couldn’t sign out %1. Its local calendar data was not "
                                    "removed. %2"))
        .arg(account, description);
}

QString AccountRemovalController::localDataFailureMessage(const QString& account,
                                                          const QString& description) {
    return localized("OrvuAccounts", QStringLiteral("Orvu signed out %1, but its local "
                                                    "calendar data could not be removed. %2"))
        .arg(account, description);
}

QString AccountRemovalController::googleNotToldMessage(const QString& account) {
    return localized("OrvuAccounts",
                     QStringLiteral("Orvu removed %1 from this computer, but couldn’t tell Google to "
                                    "end its access to the account. You can remove Orvu’s access in "
                                    "your Google Account’s security settings."))
        .arg(account);
}

}  // namespace orvu
