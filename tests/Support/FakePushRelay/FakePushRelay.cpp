#include "Support/FakePushRelay/FakePushRelay.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QtCore/QByteArray>
#include <nlohmann/json.hpp>

namespace orvu::test {

namespace {

using Json = nlohmann::json;

// The same bytes, in time that depends only on the expected token's length.
bool constantTimeEqual(const std::string& given, const std::string& expected) {
    unsigned char difference = given.size() == expected.size() ? 0 : 1;
    for (size_t i = 0; i < expected.size(); ++i) {
        const unsigned char g = i < given.size() ? static_cast<unsigned char>(given[i]) : 0;
        difference |= static_cast<unsigned char>(g ^ static_cast<unsigned char>(expected[i]));
    }
    return difference == 0;
}

std::optional<Json> parseObject(const std::string& body) {
    Json parsed = Json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::string text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The claims of a JSON Web Token, unverified (the fake Google's tokens are unsigned).
std::optional<Json> tokenClaims(const std::string& token) {
    const size_t first = token.find('.');
    if (first == std::string::npos) return std::nullopt;
    const size_t second = token.find('.', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const QByteArray payload = QByteArray::fromBase64(
        QByteArray::fromStdString(token.substr(first + 1, second - first - 1)),
        QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return parseObject(payload.toStdString());
}

struct SelfSigned {
    X509* certificate = nullptr;
    EVP_PKEY* key = nullptr;
    ~SelfSigned() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

std::unique_ptr<SelfSigned> makeSelfSigned() {
    auto made = std::make_unique<SelfSigned>();
    made->key = EVP_EC_gen("P-256");
    made->certificate = X509_new();
    X509_set_version(made->certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(made->certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(made->certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made->certificate), 3600L * 24 * 30);
    X509_set_pubkey(made->certificate, made->key);
    X509_NAME* name = X509_get_subject_name(made->certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(made->certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, made->certificate, made->certificate, nullptr, nullptr, 0);
    if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1")) {
        X509_add_ext(made->certificate, san, -1);
        X509_EXTENSION_free(san);
    }
    X509_sign(made->certificate, made->key, EVP_sha256());
    return made;
}

RecordedRequest record(const httplib::Request& request) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    recorded.rawPath = request.path;
    for (const auto& [name, value] : request.headers) recorded.headers.emplace_back(name, value);
    recorded.body = request.body;
    recorded.receivedAt = std::chrono::steady_clock::now();
    recorded.remotePort = request.remote_port;
    return recorded;
}

}  // namespace

FakePushRelay::FakePushRelay(Tls tls) : m_tls(tls == Tls::SelfSigned) {
    if (m_tls) {
        const auto selfSigned = makeSelfSigned();
        m_server = std::make_unique<httplib::SSLServer>(selfSigned->certificate, selfSigned->key);
    } else {
        m_server = std::make_unique<httplib::Server>();
    }
    // Streams hold a thread each while they are open.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(32); };
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        serve(&request, &response);
    };
    m_server->Get(".*", handler).Post(".*", handler);
    m_server->set_keep_alive_timeout(1);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("FakePushRelay: cannot bind a port on 127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();
}

FakePushRelay::~FakePushRelay() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (auto& stream : m_streams) stream->closed = true;
    }
    m_changed.notify_all();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

QUrl FakePushRelay::url(const std::string& path) const {
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(m_port)
                    .arg(QString::fromStdString(path)));
}

QUrl FakePushRelay::webhookURL() const { return url("/google/push"); }

void FakePushRelay::forbidSecrets(std::vector<std::string> secrets) {
    std::lock_guard lock(m_mutex);
    for (auto& secret : secrets)
        if (!secret.empty()) m_forbidden.push_back(std::move(secret));
}

void FakePushRelay::setRequestHook(std::function<void(const RecordedRequest&)> hook) {
    std::lock_guard lock(m_mutex);
    m_hook = std::move(hook);
}

void FakePushRelay::enqueueStatus(const std::string& path, int status) {
    std::lock_guard lock(m_mutex);
    m_queuedStatus[path].push_back(status);
}

std::vector<RecordedRequest> FakePushRelay::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<RecordedRequest> FakePushRelay::requests(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    std::vector<RecordedRequest> matching;
    for (const auto& request : m_requests)
        if (request.path == path) matching.push_back(request);
    return matching;
}

void FakePushRelay::revokeCredentials() {
    std::lock_guard lock(m_mutex);
    for (const auto& [credential, subject] : m_credentials) m_revoked.insert(credential);
}

std::vector<std::string> FakePushRelay::credentials() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> issued;
    for (const auto& [credential, subject] : m_credentials) issued.push_back(credential);
    return issued;
}

std::set<FakePushRelay::Device> FakePushRelay::devices() const {
    std::lock_guard lock(m_mutex);
    return m_devices;
}

std::map<std::string, FakePushRelay::Channel> FakePushRelay::channels() const {
    std::lock_guard lock(m_mutex);
    return m_channels;
}

void FakePushRelay::addChannel(Channel channel) {
    std::lock_guard lock(m_mutex);
    m_channels[channel.channelId] = std::move(channel);
}

int FakePushRelay::streamConnections(const std::string& subject) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_streamConnections.find(subject);
    return found == m_streamConnections.end() ? 0 : found->second;
}

int FakePushRelay::streamConnections() const {
    std::lock_guard lock(m_mutex);
    int total = 0;
    for (const auto& [subject, count] : m_streamConnections) total += count;
    return total;
}

void FakePushRelay::sendToSubjectLocked(const std::string& subject, const std::string& bytes) {
    std::shared_ptr<StreamConnection> newest;
    for (const auto& stream : m_streams)
        if (stream->subject == subject && !stream->closed && !stream->stalled) newest = stream;
    if (newest)
        newest->outgoing.push_back(bytes);
    else
        m_waitingBytes[subject].push_back(bytes);
    m_changed.notify_all();
}

void FakePushRelay::sendRaw(const std::string& subject, const std::string& bytes) {
    std::lock_guard lock(m_mutex);
    sendToSubjectLocked(subject, bytes);
}

void FakePushRelay::push(const std::string& subject, const std::string& calendarId) {
    sendRaw(subject, "event: push\ndata: " + Json{{"calendarId", calendarId}}.dump() + "\n\n");
}

void FakePushRelay::heartbeat() {
    std::lock_guard lock(m_mutex);
    for (const auto& stream : m_streams)
        if (!stream->closed && !stream->stalled) stream->outgoing.push_back(": heartbeat\n\n");
    m_changed.notify_all();
}

void FakePushRelay::setStallStreams(bool stall) {
    std::lock_guard lock(m_mutex);
    m_stall = stall;
}

std::vector<std::pair<std::string, std::string>> FakePushRelay::forwarded() const {
    std::lock_guard lock(m_mutex);
    return m_forwarded;
}

bool FakePushRelay::carriesForbiddenSecret(const RecordedRequest& request) const {
    std::vector<std::string> haystacks{request.body};
    for (const auto& [name, value] : request.headers) haystacks.push_back(value);
    for (const auto& haystack : haystacks) {
        if (haystack.find("ya29.") != std::string::npos || haystack.find("1//") != std::string::npos) return true;
        for (const auto& secret : m_forbidden)
            if (haystack.find(secret) != std::string::npos) return true;
    }
    return false;
}

std::optional<std::string> FakePushRelay::subjectOf(const RecordedRequest& request) const {
    const std::string authorization = request.header("Authorization");
    const std::string prefix = "Bearer ";
    if (authorization.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string credential = authorization.substr(prefix.size());
    const auto found = m_credentials.find(credential);
    if (found == m_credentials.end() || m_revoked.count(credential)) return std::nullopt;
    return found->second;
}

void FakePushRelay::serve(const void* rawRequest, void* rawResponse) {
    const auto& request = *static_cast<const httplib::Request*>(rawRequest);
    auto& response = *static_cast<httplib::Response*>(rawResponse);
    const RecordedRequest recorded = record(request);
    std::string streamSubject;
    const Reply reply = handle(recorded, &streamSubject);
    response.status = reply.status;
    if (reply.status != 200 || streamSubject.empty()) {
        if (!reply.body.empty()) response.set_content(reply.body, "application/json");
        return;
    }
    auto connection = std::make_shared<StreamConnection>();
    connection->subject = streamSubject;
    {
        std::lock_guard lock(m_mutex);
        connection->stalled = m_stall;
        // A newer stream of the subject replaces the older ones.
        for (auto& stream : m_streams)
            if (stream->subject == streamSubject) stream->closed = true;
        m_streams.push_back(connection);
        if (!connection->stalled) {
            auto& waiting = m_waitingBytes[streamSubject];
            for (auto& bytes : waiting) connection->outgoing.push_back(std::move(bytes));
            waiting.clear();
        }
        ++m_streamConnections[streamSubject];
    }
    m_changed.notify_all();
    response.set_header("Cache-Control", "no-cache");
    response.set_chunked_content_provider("text/event-stream", [this, connection](size_t, httplib::DataSink& sink) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (connection->closed || m_stopping) {
                lock.unlock();
                sink.done();
                return false;
            }
            if (!connection->outgoing.empty()) {
                std::string bytes = std::move(connection->outgoing.front());
                connection->outgoing.pop_front();
                lock.unlock();
                if (!sink.write(bytes.data(), bytes.size())) {
                    std::lock_guard relock(m_mutex);
                    connection->closed = true;
                    return false;
                }
                return true;
            }
            m_changed.wait_for(lock, std::chrono::milliseconds(50));
        }
    });
}

Reply FakePushRelay::handle(const RecordedRequest& request, std::string* streamSubject) {
    std::function<void(const RecordedRequest&)> hook;
    {
        std::lock_guard lock(m_mutex);
        hook = m_hook;
    }
    if (hook) hook(request);
    std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    m_changed.notify_all();
    if (carriesForbiddenSecret(request)) {
        ADD_FAILURE() << "a Google access or refresh token reached the push relay at " << request.path;
        return Reply::json(400, R"({"error":"google_token_not_accepted"})");
    }
    if (auto queued = m_queuedStatus.find(request.path); queued != m_queuedStatus.end() && !queued->second.empty()) {
        const int status = queued->second.front();
        queued->second.pop_front();
        return Reply::empty(status);
    }

    if (request.method == "POST" && request.path == "/auth/exchange") {
        const auto body = parseObject(request.body);
        const auto claims = body ? tokenClaims(text(*body, "idToken")) : std::nullopt;
        if (!claims || text(*claims, "aud") != kClientId || text(*claims, "sub").empty())
            return Reply::json(401, R"({"error":"invalid_id_token"})");
        const std::string credential = "relay-credential-" + std::to_string(++m_counter);
        m_credentials[credential] = text(*claims, "sub");
        return Reply::json(200, Json{{"credential", credential}}.dump());
    }

    if (request.method == "POST" && request.path == "/google/push") {
        const std::string channelId = request.header("X-Goog-Channel-ID");
        const auto channel = m_channels.find(channelId);
        if (channel == m_channels.end()) return Reply::empty(404);
        if (!constantTimeEqual(request.header("X-Goog-Channel-Token"), channel->second.channelToken))
            return Reply::empty(403);
        if (request.header("X-Goog-Resource-State") == "exists") {
            m_forwarded.emplace_back(channel->second.userId, channel->second.calendarId);
            sendToSubjectLocked(channel->second.userId,
                                "event: push\ndata: " + Json{{"calendarId", channel->second.calendarId}}.dump() +
                                    "\n\n");
        }
        return Reply::empty(200);
    }

    const std::optional<std::string> subject = subjectOf(request);
    if (request.method == "GET" && request.path == "/google/stream") {
        if (!subject) return Reply::empty(401);
        *streamSubject = *subject;
        return Reply::empty(200);
    }
    if (request.method != "POST") return Reply::empty(404);
    if (request.header("Content-Type") != "application/json") return Reply::empty(415);
    if (!subject) return Reply::json(401, R"({"error":"invalid_credential"})");
    const auto body = parseObject(request.body);
    if (!body) return Reply::empty(400);

    if (request.path == "/google/register-device" || request.path == "/google/unregister-device") {
        Device device{text(*body, "userId"), text(*body, "apnsToken"), text(*body, "bundleId")};
        if (device.userId != *subject) return Reply::json(403, R"({"error":"user_mismatch"})");
        if (device.apnsToken.empty() || device.bundleId.empty() || text(*body, "apnsEnv") != "production")
            return Reply::empty(400);
        if (request.path == "/google/register-device")
            m_devices.insert(device);
        else
            m_devices.erase(device);
        return Reply::empty(204);
    }
    if (request.path == "/google/register-channel") {
        Channel channel{text(*body, "channelId"), text(*body, "userId"), text(*body, "calendarId"),
                        text(*body, "resourceId"), 0, text(*body, "channelToken")};
        if (channel.userId != *subject) return Reply::json(403, R"({"error":"user_mismatch"})");
        const auto expires = body->find("expiresAt");
        if (channel.channelId.empty() || channel.calendarId.empty() || channel.resourceId.empty() ||
            channel.channelToken.empty() || expires == body->end() || !expires->is_number_integer())
            return Reply::empty(400);
        channel.expiresAt = expires->get<long long>();
        const auto existing = m_channels.find(channel.channelId);
        if (existing != m_channels.end() && existing->second.userId != *subject)
            return Reply::json(403, R"({"error":"not_owner"})");
        m_channels[channel.channelId] = std::move(channel);
        return Reply::empty(204);
    }
    if (request.path == "/google/unregister-channel") {
        const auto channel = m_channels.find(text(*body, "channelId"));
        if (channel == m_channels.end()) return Reply::empty(404);
        if (channel->second.userId != *subject) return Reply::json(403, R"({"error":"not_owner"})");
        m_channels.erase(channel);
        return Reply::empty(204);
    }
    return Reply::empty(404);
}

}  // namespace orvu::test
