#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <chrono>
#include <functional>
#include <memory>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

class BrowserLauncher;

// Runs the browser part of an OAuth sign-in: it binds a one-shot loopback
// listener (LoopbackRedirectListener) on 127.0.0.1, lets the caller build the
// authorisation URL around the redirect "http://127.0.0.1:<port>/oauth2redirect",
// opens that URL in the browser and waits for the redirect back.
//
//   WebAuthenticator authenticator(browser, clock);
//   auto waiting = authenticator.performWebAuthentication(
//       [&](const QUrl& redirectUri) { return buildAuthorizationUrl(redirectUri, state, challenge); });
//   const QUrl callback = co_await std::move(waiting);   // then check code / error
//
// The result is the full callback URL (the caller reads `code` or `error`).
// The authorisation URL must carry exactly one non-empty `state`; only a
// callback with exactly one `state` equal to it ends the wait; a callback
// with a missing, repeated or different `state` gets an error page and the
// wait goes on (a stray or forged request cannot end or hijack the sign-in).
//
// Errors:
//   - the port cannot be bound, the browser cannot be opened, or the
//     authorisation URL has no single non-empty `state` (the browser is not
//     opened): AppError::authentication "Failed to start authentication session";
//   - a newer performWebAuthentication() or cancel():
//     AuthenticationFlowError::canceled;
//   - 10 minutes on the clock without the callback:
//     AppError::authentication "Sign-in timed out. Please try again.";
//   - an exception of the URL builder passes through.
// On every outcome the port is closed before the caller resumes. At most one
// sign-in waits at a time. Main thread only; the browser and the clock must
// outlive the authenticator, which cancels a waiting sign-in when destroyed.
class WebAuthenticator : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::minutes kTimeout{10};

    WebAuthenticator(BrowserLauncher& browser, Clock& clock, QObject* parent = nullptr);
    ~WebAuthenticator() override;

    QCoro::Task<QUrl> performWebAuthentication(
        std::function<QUrl(const QUrl& redirectUri)> makeAuthorizationUrl);

    // Ends a waiting sign-in with AuthenticationFlowError::canceled; does
    // nothing when none waits.
    void cancel();

    bool isWaiting() const;

private:
    struct Attempt;
    void finish(const std::shared_ptr<Attempt>& attempt, std::exception_ptr error, const QUrl& callback);

    BrowserLauncher& m_browser;
    Clock& m_clock;
    std::shared_ptr<Attempt> m_pending;
};

}  // namespace orvu
