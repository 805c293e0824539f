#include "orvu_Calendar/Accounts/WebAuthenticator.h"

#include <QtCore/QUrlQuery>
#include <coroutine>

#include "OrvuCore/Preferences/AppError.h"
#include "orvu_Calendar/Accounts/AuthenticationFlowError.h"
#include "orvu_Calendar/Accounts/BrowserLauncher.h"
#include "orvu_Calendar/Accounts/LoopbackRedirectListener.h"

namespace orvu {

namespace {

struct DeleteLater {
    void operator()(QObject* object) const {
        if (object) object->deleteLater();
    }
};

// The authorisation URL's `state`, when it carries exactly one that is not empty.
std::optional<QString> stateOf(const QUrl& url) {
    const QStringList values = QUrlQuery(url).allQueryItemValues(QStringLiteral("state"), QUrl::FullyDecoded);
    if (values.size() != 1 || values.front().isEmpty()) return std::nullopt;
    return values.front();
}

bool carriesState(const QUrl& callback, const QString& expected) {
    const QStringList values =
        QUrlQuery(callback).allQueryItemValues(QStringLiteral("state"), QUrl::FullyDecoded);
    return values.size() == 1 && values.front() == expected;
}

}  // namespace

struct WebAuthenticator::Attempt {
    std::unique_ptr<LoopbackRedirectListener, DeleteLater> listener;
    // Receives the queued resumption; dies with the attempt, so a resumption
    // never reaches a coroutine that is gone.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    Clock::TimerId timeoutTimer = 0;
    bool finished = false;
    QUrl callback;
    std::exception_ptr error;
    std::coroutine_handle<> waiter;
};

namespace {

struct AttemptFinished {
    bool& finished;
    std::coroutine_handle<>& waiter;
    bool await_ready() const noexcept { return finished; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { waiter = handle; }
    void await_resume() const noexcept {}
};

}  // namespace

WebAuthenticator::WebAuthenticator(BrowserLauncher& browser, Clock& clock, QObject* parent)
    : QObject(parent), m_browser(browser), m_clock(clock) {}

WebAuthenticator::~WebAuthenticator() {
    cancel();
}

bool WebAuthenticator::isWaiting() const {
    return m_pending != nullptr;
}

void WebAuthenticator::cancel() {
    if (auto pending = m_pending)
        finish(pending, std::make_exception_ptr(AuthenticationFlowError::canceled()), {});
}

void WebAuthenticator::finish(const std::shared_ptr<Attempt>& attempt, std::exception_ptr error,
                              const QUrl& callback) {
    if (attempt->finished) return;
    attempt->finished = true;
    attempt->error = std::move(error);
    attempt->callback = callback;
    if (attempt->timeoutTimer) m_clock.cancelTimer(attempt->timeoutTimer);
    attempt->timeoutTimer = 0;
    if (attempt->listener) attempt->listener->close();
    if (m_pending == attempt) m_pending.reset();
    if (const auto waiter = attempt->waiter) {
        attempt->waiter = nullptr;
        // Resumed from the event loop, never from inside the listener's or
        // the clock's callback that ended the wait.
        QMetaObject::invokeMethod(
            attempt->context.get(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }
}

QCoro::Task<QUrl> WebAuthenticator::performWebAuthentication(
    std::function<QUrl(const QUrl& redirectUri)> makeAuthorizationUrl) {
    cancel();
    const auto attempt = std::make_shared<Attempt>();
    m_pending = attempt;
    const std::weak_ptr<Attempt> weakAttempt = attempt;
    const auto startFailure = [] {
        return std::make_exception_ptr(
            AppError::authentication(QStringLiteral("Failed to start authentication session")));
    };

    attempt->listener.reset(new LoopbackRedirectListener(m_clock));
    if (!attempt->listener->listen()) {
        finish(attempt, startFailure(), {});
    } else {
        QUrl authorizationUrl;
        try {
            authorizationUrl = makeAuthorizationUrl(attempt->listener->redirectUri());
        } catch (...) {
            finish(attempt, std::current_exception(), {});
        }
        // Without a state of its own no callback could be told from a forged
        // one: such a sign-in does not start.
        const std::optional<QString> expected = attempt->finished ? std::nullopt : stateOf(authorizationUrl);
        if (!attempt->finished && !expected) finish(attempt, startFailure(), {});
        if (!attempt->finished) {
            attempt->listener->setCallbackFilter([expected = *expected](const QUrl& callback) {
                return carriesState(callback, expected);
            });
            connect(attempt->listener.get(), &LoopbackRedirectListener::callbackReceived, this,
                    [this, weakAttempt](const QUrl& callback) {
                        if (const auto current = weakAttempt.lock()) finish(current, nullptr, callback);
                    });
            attempt->timeoutTimer = m_clock.startTimer(kTimeout, false, [this, weakAttempt] {
                if (const auto current = weakAttempt.lock()) {
                    current->timeoutTimer = 0;
                    finish(current,
                           std::make_exception_ptr(AppError::authentication(
                               QStringLiteral("Sign-in timed out. Please try again."))),
                           {});
                }
            });
            if (!m_browser.openUrl(authorizationUrl)) finish(attempt, startFailure(), {});
        }
    }

    // A caller that drops the task while it waits must not be resumed later.
    struct ForgetWaiterOnExit {
        Attempt& attempt;
        ~ForgetWaiterOnExit() { attempt.waiter = nullptr; }
    } forgetWaiter{*attempt};
    AttemptFinished finished{attempt->finished, attempt->waiter};
    co_await finished;
    if (attempt->error) std::rethrow_exception(attempt->error);
    co_return attempt->callback;
}

}  // namespace orvu
