#pragma once

#include <memory>

#include "OrvuGoogleAPI/TokenProvider.h"

namespace orvu {

class AuthenticationService;

// The TokenProvider every Google client and the repository hold: tokens come
// from AuthenticationService::accessToken, a rejected token is reported to
// the service's refresh coordinator so the next request forces a refresh.
// Without a service given, it uses AuthenticationService::shared(), made on
// first use. Copies are interchangeable; main thread only.
class AuthTokenProvider : public TokenProvider {
public:
    AuthTokenProvider() = default;
    explicit AuthTokenProvider(std::shared_ptr<AuthenticationService> service);

    QCoro::Task<QString> accessToken(QString account) override;
    QCoro::Task<void> invalidateToken(QString account) override;

private:
    std::shared_ptr<AuthenticationService> service() const;
    std::shared_ptr<AuthenticationService> m_service;
};

}  // namespace orvu
