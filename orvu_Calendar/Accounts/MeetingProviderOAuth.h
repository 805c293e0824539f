#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "orvu_Calendar/Accounts/MeetingProviderSession.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionPolling.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionRefresh.h"

namespace orvu {

class MeetingProviderSessionStore;

// What a meeting provider's OAuth client (Zoom, Microsoft) is built on: the
// network, the clock, the keyring sessions, the registry of refreshes in
// flight, and the browser for hosted sign-ins.
struct MeetingOAuthServices {
    std::shared_ptr<HttpTransport> transport;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<const MeetingProviderSessionStore> sessions;
    std::shared_ptr<MeetingProviderSessionRefresh> refreshes;
    OpenInBrowser openInBrowser;
};

namespace meetingsession {

// A stored access token is refreshed first when it expires within this.
inline constexpr std::chrono::seconds kRefreshLeeway{30};

// `base` with `fields` (formEncoded) as its query. AppError::authentication
// "Failed to construct <provider> authorization URL" when that gives no
// valid absolute address.
QUrl authorizationPage(const QUrl& base, const QList<QPair<QString, QString>>& fields,
                       const QString& provider);

// A GET of `url` carrying the access token as its bearer.
HttpRequest bearerGet(const QUrl& url, const QString& accessToken);

// Sends the request and returns the body of a 2xx answer. Any other status is
// AppError::authentication "<failure>: <body>" with the body made fit for a
// message (serverText; `secrets` redacted; "unknown" when it is not UTF-8).
// Transport errors pass through.
QCoro::Task<QByteArray> sendExpectingSuccess(std::shared_ptr<HttpTransport> transport, HttpRequest request,
                                             QString failure, QStringList secrets);

// The JSON object of a provider's answer; json::DecodeError for anything else.
json::Value answerObject(const QByteArray& body);

// A hosted sign-in poll with the services' network, clock and browser; the
// caller sets the poll request.
HostedAuthorizationPoll hostedPoll(const MeetingOAuthServices& services, const QUrl& authorizationURL,
                                   const QString& provider, CancellationToken cancellation);

// The display name trimmed, when there is one that is not blank.
std::optional<QString> trimmedName(const std::optional<QString>& name);

// Logs, without any secret, that a refreshed session of `provider` could not
// be stored for the account.
void logUnsavedRefresh(const QString& provider, const QString& account);

// How one provider keeps an account's session valid: where the session is
// read and written, and how it is renewed at the provider.
template <class Session>
struct SessionUpkeep {
    MeetingProviderSessionRefresh::Key key;
    QString provider;             // label for the log ("Zoom", "Microsoft")
    QString notConnectedMessage;  // the error when the account has no session
    std::shared_ptr<Clock> clock;
    std::shared_ptr<MeetingProviderSessionRefresh> refreshes;
    std::function<QCoro::Task<std::optional<Session>>()> load;
    std::function<QCoro::Task<void>(Session)> save;
    // Refreshes at the provider and returns the session to store.
    std::function<QCoro::Task<Session>(Session)> renew;
};

// The account's access token, renewed first when it expires within
// kRefreshLeeway. At most one renewal runs per key; callers arriving while
// it runs get its token or its error. A renewal whose save fails still
// returns the new token (logged once, secret-free); a failed renewal leaves
// the stored session as it was.
template <class Session>
QCoro::Task<QString> validAccessToken(SessionUpkeep<Session> upkeep) {
    using Refresh = MeetingProviderSessionRefresh;
    if (auto running = upkeep.refreshes->join(upkeep.key)) {
        Refresh::Waiter waiter = *running;
        const QString token = co_await waiter;
        co_return token;
    }
    auto loading = upkeep.load();
    const std::optional<Session> session = co_await std::move(loading);
    if (!session) throw AppError::authentication(upkeep.notConnectedMessage);
    const Date refreshBy = upkeep.clock->now().addingSeconds(kRefreshLeeway.count());
    if (session->expiresAt > refreshBy) co_return session->accessToken;
    if (auto running = upkeep.refreshes->join(upkeep.key)) {
        Refresh::Waiter waiter = *running;
        const QString token = co_await waiter;
        co_return token;
    }
    Refresh::Flight flight = upkeep.refreshes->begin(upkeep.key);
    try {
        auto renewing = upkeep.renew(*session);
        const Session renewed = co_await std::move(renewing);
        try {
            auto saving = upkeep.save(renewed);
            co_await std::move(saving);
        } catch (const std::exception&) {
            // The new token is good for this call; the next one refreshes
            // again with the stored refresh token and reports what that gives.
            logUnsavedRefresh(upkeep.provider, upkeep.key.account);
        }
        flight.succeed(renewed.accessToken);
        co_return renewed.accessToken;
    } catch (...) {
        flight.fail(std::current_exception());
        throw;
    }
}

}  // namespace meetingsession
}  // namespace orvu
