#pragma once

// Shared pieces of the meeting-provider tests: a rig of fakes, keyring,
// clock and transport; a stand-in for the user's browser; a runner that
// moves the manual clock whenever the code under test sleeps; a log capture.

#include <gtest/gtest.h>
#include <httplib.h>

#include <QtCore/QLoggingCategory>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "Support/Coro.h"
#include "Support/FakeOAuth/FakeMicrosoft.h"
#include "Support/FakeOAuth/FakeZoom.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionRefresh.h"
#include "orvu_Calendar/Accounts/MeetingProviderSessionStore.h"
#include "orvu_Calendar/Accounts/MicrosoftOAuthSettings.h"
#include "orvu_Calendar/Accounts/ZoomOAuthSettings.h"

namespace orvu::test {

// A GET of `url` as a browser sends it, following redirects when asked;
// returns the status and, for a redirect not followed, its Location.
struct BrowserAnswer {
    int status = 0;
    std::string location;
};

inline BrowserAnswer browserGet(const QUrl& url, bool followRedirects) {
    httplib::Client client(url.host().toStdString(), url.port());
    client.set_follow_location(followRedirects);
    const std::string target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString();
    const httplib::Result result = client.Get(target.empty() ? "/" : target);
    if (!result) return {};
    return {result->status, result->get_header_value("Location")};
}

// A browser that loads the authorisation page and follows the redirects to
// the broker's page, as the user approving the sign-in.
inline bool approveInBrowser(const QUrl& url) {
    return browserGet(url, true).status == 200;
}

// The loopback redirect the stand-in browser below hands to the sign-in.
inline const QUrl kLoopbackRedirect(QStringLiteral("http://127.0.0.1:43117/oauth2redirect"));

// The loopback sign-in as the browser completes it: the page redirects to
// the loopback address, whose callback is what the listener would return.
inline QCoro::Task<QUrl> browserOnLoopback(std::function<QUrl(const QUrl&)> authorizationURL) {
    const BrowserAnswer answer = browserGet(authorizationURL(kLoopbackRedirect), false);
    co_return QUrl(QString::fromStdString(answer.location));
}

// Zoom settings whose every address is the fake's, the bearer admitted to
// its loopback origin only.
inline ZoomOAuthSettings fakeZoomSettings(const FakeZoom& zoom) {
    ZoomOAuthSettings settings;
    settings.clientID = QString::fromLatin1(FakeZoom::kClientID);
    settings.authorizeURL = zoom.url(FakeZoom::kAuthorizePath);
    settings.redirectURI = zoom.url(FakeZoom::kCallbackPath).toString();
    settings.resultURL = zoom.url(FakeZoom::kResultPath);
    settings.currentUserURL = zoom.url(FakeZoom::kCurrentUserPath);
    settings.apiBaseURL = zoom.url(FakeZoom::kApiRoot);
    settings.bearerScope = BearerTokenScope{QStringLiteral("127.0.0.1"), zoom.server().port(), true};
    return settings;
}

// Microsoft settings for the loopback sign-in against the fake.
inline MicrosoftOAuthSettings fakeMicrosoftSettings(const FakeMicrosoft& microsoft) {
    MicrosoftOAuthSettings settings;
    settings.clientID = QString::fromLatin1(FakeMicrosoft::kClientID);
    settings.authorizeURL = microsoft.url(FakeMicrosoft::kAuthorizePath);
    settings.tokenURL = microsoft.url(FakeMicrosoft::kTokenPath);
    settings.graphMeURL = microsoft.url(FakeMicrosoft::kMePath);
    settings.graphBaseURL = microsoft.url(FakeMicrosoft::kGraphRoot);
    return settings;
}

// The authorise request carried an S256 challenge and a 256-bit state (both
// 43 base64url characters).
inline void expectS256AndState(const FakeOAuthProvider::Authorization& authorization) {
    EXPECT_EQ(authorization.challengeMethod, "S256");
    EXPECT_EQ(authorization.challenge.size(), 43u);
    EXPECT_EQ(authorization.state.size(), 43u);
}

// Runs `task` to its end, moving the manual clock to the next deadline
// whenever nothing but a sleep on it is left to wait for.
template <typename T>
T runAdvancing(QCoro::Task<T> task, ManualClock& clock) {
    auto state = std::make_shared<detail::RunState<T>>();
    auto driver = detail::drive<T>(std::move(task), state);
    while (!state->done) {
        spinUntil([&] { return state->done || clock.pendingSleepCount() > 0; });
        if (!state->done && !clock.advanceToNextDeadline()) break;
    }
    if (!state->done) throw std::runtime_error("runAdvancing: the coroutine did not finish");
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) return std::move(*state->value);
}

// The error a call ended with, as E; fails the test when it ended otherwise.
template <typename E, typename F>
E errorOf(F&& call) {
    try {
        call();
    } catch (const E& error) {
        return error;
    }
    ADD_FAILURE() << "expected the call to fail";
    throw std::runtime_error("no failure");
}

// Collects every log line of the process, all categories and levels on.
class MeetingLogCapture {
public:
    MeetingLogCapture() {
        current() = this;
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        m_previous = qInstallMessageHandler(&MeetingLogCapture::handle);
    }
    ~MeetingLogCapture() {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        current() = nullptr;
    }
    MeetingLogCapture(const MeetingLogCapture&) = delete;
    MeetingLogCapture& operator=(const MeetingLogCapture&) = delete;

    std::string text;

private:
    static MeetingLogCapture*& current() {
        static MeetingLogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (MeetingLogCapture* capture = current())
            capture->text +=
                std::string(context.category ? context.category : "") + ": " + message.toStdString() + "\n";
    }

    QtMessageHandler m_previous = nullptr;
};

// The keyring, clock and transport every meeting-provider test uses.
struct MeetingRig {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<InMemoryKeychain> keychain = makeInMemoryKeychain();
    std::shared_ptr<const KeychainManager> keychainManager = std::make_shared<KeychainManager>(keychain);
    std::shared_ptr<const MeetingProviderSessionStore> sessions =
        std::make_shared<MeetingProviderSessionStore>(keychainManager);
    std::shared_ptr<MeetingProviderSessionRefresh> refreshes =
        std::make_shared<MeetingProviderSessionRefresh>();
    // Idle timeouts on the real clock: the manual one moves only for the polls.
    std::shared_ptr<HttpTransport> transport = makeNetworkTransport();

    std::optional<std::string> storedItem(const QString& key) const {
        const std::optional<QByteArray> item =
            keychain->peek(QString::fromLatin1(KeychainManager::kService), key);
        if (!item) return std::nullopt;
        return item->toStdString();
    }
};

}  // namespace orvu::test
