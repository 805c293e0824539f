#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/AccountRateLimiter.h"
#include "OrvuGoogleAPI/BearerTokenScope.h"
#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"
#include "OrvuGoogleAPI/TokenProvider.h"

namespace orvu {

// The request path of the Google clients that speak HTTP themselves (Tasks,
// Directory, free/busy) for one account. A URL outside the token scope is
// refused with AppError::api 0 before the token is asked for. One call is a
// retry loop (the default retry presets within the timeout policy's total
// deadline) around attempts that each end when the total deadline's
// remaining time runs out, or when the connection stays idle for the
// policy's request timeout (the transport's idle limit), and do, in order:
// ask the token provider, wait for the account's rate-limiter permit, send
// the request with "Authorization: Bearer <token>", and let the client's
// answer check turn the response into a body or an error. When the loop ends
// in AppError::api 401, the token is invalidated and the request is sent once
// more with a fresh token, outside the loop and without the deadline (the
// request's own idle limit still applies); its outcome is final.
//
// A request marked NotAfterSending (a non-idempotent POST) is retried only
// when Google cannot have acted on it: a 429, a failure before the request
// went out (token, permit, no network, unknown host). Once it may have
// reached Google (a timed-out attempt, a lost connection, a 5xx) its failure
// is final. Google acts on such a request as it receives it and may answer
// later than the request timeout, so its answer is awaited for all the time
// the total deadline leaves: a caller told it failed while Google made what
// it asked for would make it again.
//
// Holds only constants; copies share the same collaborators. Calls run on
// the clock's (and the transport's) thread. An attempt that its deadline or
// the caller abandoned keeps nothing of the requester alive but what it owns.
//
//   GoogleRestRequester requester(account, tokens, transport, policy, clock, limiter);
//   QByteArray body = co_await requester.send(request, GoogleRestRequester::Replay::Retryable,
//                                             checkAnswer, cancellation);
class GoogleRestRequester {
public:
    // Whether a request may be sent again after it may have reached Google.
    enum class Replay { Retryable, NotAfterSending };

    // Turns a response into the answer body, or throws the client's error for it.
    using AnswerCheck = std::function<QByteArray(const HttpResponse&)>;

    // Where the client's collaborators come from; every absent one has a
    // process default (the system clock, the client's shared limiter, the
    // service origin from the standard settings).
    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<AccountRateLimiter> limiter;
        std::optional<QUrl> origin;
        // The access token goes only over https to Google's API domain. Test
        // configurations that serve the API from a loopback host over plain
        // http switch this on; it admits that loopback origin and nothing else.
        bool allowsLoopbackHttp = false;

        // Which URLs may receive the token, for a client whose service lives at `origin`.
        BearerTokenScope tokenScopeFor(const QUrl& origin) const;
        // Each collaborator as given, or its process default.
        std::shared_ptr<Clock> clockOrSystem() const;
        std::shared_ptr<AccountRateLimiter> limiterOr(std::shared_ptr<AccountRateLimiter> shared) const;
        // The given origin, or the service's host from the standard settings.
        QUrl originOr(QUrl GoogleServiceHosts::*host) const;
    };

    // A request before it is authorised: method, URL, optional JSON body.
    struct Request {
        QByteArray method = "GET";
        QUrl url;
        std::optional<QByteArray> jsonBody;
    };

    GoogleRestRequester(QString account, std::shared_ptr<TokenProvider> tokenProvider,
                        std::shared_ptr<HttpTransport> transport, GoogleRequestTimeoutPolicy timeoutPolicy,
                        std::shared_ptr<Clock> clock, std::shared_ptr<AccountRateLimiter> limiter,
                        BearerTokenScope tokenScope);

    const QString& account() const { return m_shared->account; }
    const GoogleRequestTimeoutPolicy& timeoutPolicy() const { return m_shared->timeoutPolicy; }

    // One request with retries, deadlines and one re-authorisation. Throws
    // what the answer check throws, the transport's error, the token
    // provider's error, AppError::network timed-out for a deadline, or
    // CancelledError.
    QCoro::Task<QByteArray> send(Request request, Replay replay, AnswerCheck check,
                                 CancellationToken cancellation = {}) const;

    // `origin` (scheme, host, port; any path kept, a trailing "/" dropped)
    // followed by `encodedPath` and, when there are items, "?" and the items
    // in order as name=value, each percent-encoded except letters, digits and
    // "-._~".
    static QUrl url(const QUrl& origin, const QString& encodedPath,
                    const QList<QPair<QString, QString>>& queryItems = {});
    // An identifier as one path segment: every character but ASCII letters,
    // digits and "-._~" percent-encoded as UTF-8 bytes. An empty identifier,
    // and "." and "..", which URL normalisation would turn into path steps,
    // are refused with AppError::api 0 before anything is sent.
    static QString pathSegment(const QString& identifier);

private:
    struct Shared {
        QString account;
        std::shared_ptr<TokenProvider> tokenProvider;
        std::shared_ptr<HttpTransport> transport;
        GoogleRequestTimeoutPolicy timeoutPolicy;
        std::shared_ptr<Clock> clock;
        std::shared_ptr<AccountRateLimiter> limiter;
        BearerTokenScope tokenScope;
    };
    struct AttemptProgress {
        bool sent = false;
    };

    static QCoro::Task<QByteArray> sendWithRetries(std::shared_ptr<const Shared> shared, Request request,
                                                   Replay replay, AnswerCheck check,
                                                   CancellationToken cancellation);
    static QCoro::Task<QByteArray> guardedAttempt(std::shared_ptr<const Shared> shared, Request request,
                                                  Replay replay, AnswerCheck check, Clock::Duration start,
                                                  CancellationToken cancellation);
    // `idleLimit`: how long, in seconds, the connection may stay idle; the
    // policy's request timeout when absent.
    static QCoro::Task<QByteArray> performAttempt(std::shared_ptr<const Shared> shared, Request request,
                                                  AnswerCheck check,
                                                  std::shared_ptr<AttemptProgress> progress,
                                                  CancellationToken cancellation,
                                                  std::optional<double> idleLimit = std::nullopt);

    std::shared_ptr<const Shared> m_shared;
};

}  // namespace orvu
