#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>

namespace orvu {

// How a Google client obtains an account's OAuth access token. The
// application implements it; this module never holds refresh tokens and never
// talks to the token endpoint. Clients send the token as
// "Authorization: Bearer <token>".
//
// Called on the client's thread; an implementation may throw (AppError or
// CancelledError) from accessToken. invalidateToken never throws.
class TokenProvider {
public:
    virtual ~TokenProvider() = default;

    // The current access token of `account` (an e-mail address).
    virtual QCoro::Task<QString> accessToken(QString account) = 0;

    // Google rejected the account's current token (HTTP 401): the next
    // accessToken call should bring a fresh one. Does nothing by default.
    virtual QCoro::Task<void> invalidateToken(QString account);
};

}  // namespace orvu
