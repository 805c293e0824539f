#pragma once

#include <QtCore/QUrl>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "orvu_Calendar/Accounts/BrowserLauncher.h"

namespace orvu::test {

// A BrowserLauncher for sign-in tests: openUrl() hands the URL to a worker
// thread that GETs it and follows 302 answers, to the app's loopback redirect
// too, as a browser tab would. Plain http on 127.0.0.1 only (the fake
// servers and the loopback listener). The loopback redirect is recognised by
// the `redirect_uri` query item of the opened URL; what the browser does when
// it gets there is the mode:
//   Follow          GET the redirect as the server sent it;
//   Stop            never call back (the user closed the tab);
//   Deny            call back with error=access_denied and the same state, no code;
//   TamperState     call back with the state changed;
//   DropState       call back without any state;
//   RepeatState     call back with the state given twice (a forged second one first);
//   Post            POST to the redirect instead of GET;
//   OtherPathFirst  GET another path of the listener first, then the redirect;
//   CallBackTwice   GET the redirect, then the same redirect again;
//   TamperThenFollow GET the redirect with a changed state, then as sent.
// Every request the browser made is recorded with the answer it got (a
// request whose connection failed has status 0).
//
//   ScriptedBrowser browser(ScriptedBrowser::Mode::Deny);
//   WebAuthenticator authenticator(browser, clock);
//   ... run the sign-in ...; browser.waitUntilIdle();
class ScriptedBrowser : public BrowserLauncher {
public:
    enum class Mode {
        Follow,
        Stop,
        Deny,
        TamperState,
        DropState,
        RepeatState,
        Post,
        OtherPathFirst,
        CallBackTwice,
        TamperThenFollow
    };

    struct Visit {
        std::string method;
        QUrl url;
        int status = 0;  // 0: no connection
        std::string body;
        std::string location;
    };

    explicit ScriptedBrowser(Mode mode = Mode::Follow);
    ~ScriptedBrowser() override;
    ScriptedBrowser(const ScriptedBrowser&) = delete;
    ScriptedBrowser& operator=(const ScriptedBrowser&) = delete;

    void setMode(Mode mode);
    // openUrl() answers false (the browser could not be started) and does nothing.
    void setFailsToOpen(bool fails);

    bool openUrl(const QUrl& url) override;

    // Blocks until every opened URL has been walked (real time, bounded).
    bool waitUntilIdle();
    std::vector<QUrl> openedUrls() const;
    std::vector<Visit> visits() const;
    // The visits to the loopback redirect's host and port.
    std::vector<Visit> callbackVisits() const;

private:
    void walk(QUrl url, Mode mode);
    Visit request(const std::string& method, const QUrl& url);
    void record(const Visit& visit, bool toCallback);

    mutable std::mutex m_mutex;
    Mode m_mode;
    bool m_failsToOpen = false;
    std::vector<QUrl> m_opened;
    std::vector<Visit> m_visits;
    std::vector<Visit> m_callbackVisits;
    std::vector<std::thread> m_workers;
    int m_running = 0;
};

}  // namespace orvu::test
