#include "orvu_Calendar/Accounts/AuthTokenProvider.h"

#include "orvu_Calendar/Accounts/AuthenticationService.h"

namespace orvu {

AuthTokenProvider::AuthTokenProvider(std::shared_ptr<AuthenticationService> service)
    : m_service(std::move(service)) {}

std::shared_ptr<AuthenticationService> AuthTokenProvider::service() const {
    return m_service ? m_service : AuthenticationService::shared();
}

QCoro::Task<QString> AuthTokenProvider::accessToken(QString account) {
    const std::shared_ptr<AuthenticationService> target = service();
    auto requesting = target->accessToken(account);
    co_return co_await std::move(requesting);
}

QCoro::Task<void> AuthTokenProvider::invalidateToken(QString account) {
    service()->refreshCoordinator().invalidate(account);
    co_return;
}

}  // namespace orvu
