#pragma once

#include <QtCore/QUrl>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Support/TestHttpServer.h"

namespace httplib {
class Server;
}

namespace orvu::test {

// A push relay on 127.0.0.1 that speaks Orvu's relay protocol
// (docs/push-relay-protocol.md) and holds the client to its rules:
//   POST /auth/exchange              {"idToken"}: an ID token whose "aud" is kClientId
//                                    and which has a "sub" -> {"credential"} bound to
//                                    that subject; else 401
//   POST /google/register-device     \  Bearer credential (401 unless live); "userId"
//   POST /google/unregister-device   /  must equal its subject (403), "apnsToken",
//                                       "apnsEnv" "production", "bundleId" (400)
//   POST /google/register-channel    channel id, user id (= subject, 403), calendar,
//                                    resource, "expiresAt", "channelToken" (400)
//   POST /google/unregister-channel  only the channel's owner (403); unknown 404
//   POST /google/push                Google's notification: X-Goog-Channel-ID of a
//                                    registered channel (404) and its token compared in
//                                    constant time (403); an "exists" message is
//                                    forwarded as a "push" event to its owner's streams
//   GET  /google/stream              Bearer credential; server-sent events
// Any request that carries a Google access or refresh token (as FakeGoogleOAuth
// issues them, or any listed by forbidSecrets) fails the running test.
//
// Time: heartbeats go out only when heartbeat() is called; no timer runs.
// With Tls::SelfSigned it serves https with a certificate nobody trusts.
// Thread-safe; handlers run on the server's threads.
class FakePushRelay {
public:
    static constexpr const char* kClientId = "413622904518-fakedesktopclient0.apps.googleusercontent.com";

    enum class Tls { None, SelfSigned };

    explicit FakePushRelay(Tls tls = Tls::None);
    ~FakePushRelay();
    FakePushRelay(const FakePushRelay&) = delete;
    FakePushRelay& operator=(const FakePushRelay&) = delete;

    int port() const { return m_port; }
    // "<scheme>://127.0.0.1:<port>/google/push", the webhook URL to configure.
    QUrl webhookURL() const;
    QUrl url(const std::string& path) const;

    // Secrets that must never reach the relay (beside "ya29." and "1//" tokens).
    void forbidSecrets(std::vector<std::string> secrets);

    // Runs on the server's thread as each request arrives, before it is
    // answered (a test's stand-in for something happening meanwhile).
    void setRequestHook(std::function<void(const RecordedRequest&)> hook);

    // The next answers of a path, played before its own handling (e.g. 401).
    void enqueueStatus(const std::string& path, int status);

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requests(const std::string& path) const;
    int exchangeCount() const { return int(requests("/auth/exchange").size()); }

    // Every credential issued so far is refused from now on.
    void revokeCredentials();
    std::vector<std::string> credentials() const;  // issued, for log checks

    struct Device {
        std::string userId;
        std::string apnsToken;
        std::string bundleId;
        bool operator<(const Device& other) const {
            return std::tie(userId, apnsToken, bundleId) <
                   std::tie(other.userId, other.apnsToken, other.bundleId);
        }
    };
    struct Channel {
        std::string channelId;
        std::string userId;
        std::string calendarId;
        std::string resourceId;
        long long expiresAt = 0;
        std::string channelToken;
    };
    std::set<Device> devices() const;
    std::map<std::string, Channel> channels() const;
    // Registers a channel as "register-channel" would (for tests of the webhook).
    void addChannel(Channel channel);

    // Streams: every GET /google/stream that was answered 200, per subject.
    int streamConnections(const std::string& subject) const;
    int streamConnections() const;
    // Sends raw bytes to the subject's newest stream (and queues them when none is open).
    void sendRaw(const std::string& subject, const std::string& bytes);
    // A "push" event for `calendarId` to the subject's streams.
    void push(const std::string& subject, const std::string& calendarId);
    // A ": heartbeat" comment to every open stream.
    void heartbeat();
    // Streams opened from now on answer 200 and then send nothing (a stall).
    void setStallStreams(bool stall);
    // Pushes forwarded from /google/push, in order.
    std::vector<std::pair<std::string, std::string>> forwarded() const;  // subject, calendar id

private:
    struct StreamConnection {
        std::string subject;
        std::deque<std::string> outgoing;
        bool closed = false;
        bool stalled = false;
    };

    void serve(const void* request, void* response);
    Reply handle(const RecordedRequest& request, std::string* streamSubject);
    std::optional<std::string> subjectOf(const RecordedRequest& request) const;  // of the Bearer credential
    bool carriesForbiddenSecret(const RecordedRequest& request) const;
    void sendToSubjectLocked(const std::string& subject, const std::string& bytes);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    bool m_tls = false;
    std::string m_certificateDirectory;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    std::vector<RecordedRequest> m_requests;
    std::map<std::string, std::deque<int>> m_queuedStatus;
    std::vector<std::string> m_forbidden;
    std::function<void(const RecordedRequest&)> m_hook;
    std::map<std::string, std::string> m_credentials;  // credential -> subject
    std::set<std::string> m_revoked;
    int m_counter = 0;
    std::set<Device> m_devices;
    std::map<std::string, Channel> m_channels;
    std::vector<std::shared_ptr<StreamConnection>> m_streams;
    std::map<std::string, int> m_streamConnections;
    std::map<std::string, std::deque<std::string>> m_waitingBytes;  // for subjects with no open stream
    bool m_stall = false;
    std::vector<std::pair<std::string, std::string>> m_forwarded;
};

}  // namespace orvu::test
