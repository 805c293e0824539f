#pragma once

#include <QtCore/QUrl>
#include <mutex>
#include <set>
#include <string>

#include "Support/TestHttpServer.h"

namespace orvu {
class UserDefaults;
}

namespace orvu::test {

// A fake of Google's HTTP APIs on 127.0.0.1, shared by the fakes of each API.
// It owns the server, the bearer tokens it accepts and Google's error bodies;
// each API adds its routes and its state in a class of its own constructed on
// it (FakeGoogleCalendar, FakeGoogleTasks, ...):
//
//   FakeGoogle google;
//   FakeGoogleCalendar calendar(google);          // installs the Calendar v3 routes
//   google.pointHostsAt(*defaults);               // clients now talk to the fake
//   google.server().route("GET", FakeGoogleCalendar::kEventsPath)
//       .enqueue(FakeGoogle::googleError(503, "backendError", "Backend Error"));
//
// Routes added with authorizedRoute() answer Google's 401 to a request whose
// "Authorization" header is not "Bearer <an accepted token>"; one-off replies
// queued on a route are played as they are, without that check. Thread-safe:
// handlers run on the server's threads; API fakes guard their own state with
// mutex().
class FakeGoogle {
public:
    static constexpr const char* kDefaultToken = "test-access-token";

    FakeGoogle();
    FakeGoogle(const FakeGoogle&) = delete;
    FakeGoogle& operator=(const FakeGoogle&) = delete;

    TestHttpServer& server() { return m_server; }
    // http://127.0.0.1:<port>, the origin every API host points at.
    QUrl origin() const;
    // Sets the "google.host.*" keys of `defaults` to origin().
    void pointHostsAt(UserDefaults& defaults) const;

    // The tokens a request may carry. At first only kDefaultToken.
    void acceptToken(const std::string& token);
    void revokeToken(const std::string& token);
    bool isAuthorized(const RecordedRequest& request) const;

    // A route whose handler sees only requests with an accepted bearer token.
    TestHttpServer::Route& authorizedRoute(const std::string& method, const std::string& pathPattern,
                                           RequestHandler handler);

    // Google's JSON error answer:
    // {"error":{"code":status,"message":message,
    //           "errors":[{"domain":"global","reason":reason,"message":message}],"status":<canonical>}}
    static Reply googleError(int status, const std::string& reason, const std::string& message);
    // The answer to a missing, unknown or expired token.
    static Reply unauthorized();

    // Guards the state of the API fakes built on this server.
    std::recursive_mutex& mutex() { return m_stateMutex; }

private:
    TestHttpServer m_server;
    mutable std::mutex m_tokenMutex;
    std::set<std::string> m_tokens{kDefaultToken};
    std::recursive_mutex m_stateMutex;
};

}  // namespace orvu::test
