/*
 * Keeps push channels and their queued notifications in memory, and POSTs the plain http ones on
 * request. watch() checks the body, stores a channel and queues its first message;
 * calendarChanged() adds one for each live channel of that calendar; stop() removes a channel but
 * leaves its queued messages in the outbox. Channels and outbox are guarded by the mutex of
 * m_google, which the private helpers expect to be held already. Expired channels are not erased:
 * isLive() filters them out when channels are read.
 */
#include "Support/FakeGoogle/FakeGooglePush.h"

#include <httplib.h>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>
#include <algorithm>
#include <cmath>

namespace orvu::test {

namespace {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// "Tue, 19 Nov 2013 01:13:52 GMT", as Google writes X-Goog-Channel-Expiration.
std::string httpDate(long long milliseconds) {
    // GMT is literal text in the pattern below, so the time must be built in UTC; the C locale
    // keeps day and month names English on every machine.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
    return QLocale::c().toString(at, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toStdString();
}

// Keeps an identifier within one path segment: "a/b" becomes "a%2Fb".
std::string encodedSegment(const std::string& text) {
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

// Reads a JSON string or integer. Text that std::stoll throws on and other JSON types give
// nothing; watch() then answers 400 for "ttl" but ignores an unreadable "expiration".
std::optional<long long> integerText(const FakeGooglePush::Json& value) {
    try {
        if (value.is_string()) return std::stoll(value.get<std::string>());
        if (value.is_number_integer()) return value.get<long long>();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

std::string FakeGooglePush::Message::header(const std::string& name) const {
    return headerValue(headers, name);
}

FakeGooglePush::FakeGooglePush(FakeGoogle& google) : m_google(google) {}

FakeGooglePush::~FakeGooglePush() {
    m_google.server().stop();
}

// Consulted only when a channel opens. deliver() does not look at it, so a channel opened earlier
// still gets its messages after this is switched off.
void FakeGooglePush::allowLoopbackHttp(bool allow) {
    std::lock_guard lock(m_google.mutex());
    m_allowLoopbackHttp = allow;
}

Reply FakeGooglePush::watch(const std::string& calendarID, const std::string& requestBody) {
    std::lock_guard lock(m_google.mutex());
    // Parsing without exceptions turns malformed text into a discarded value, which is not an
    // object and so gets the 400 below.
    const Json body = Json::parse(requestBody, nullptr, false);
    if (!body.is_object() || !body.contains("id") || !body["id"].is_string() ||
        body["id"].get<std::string>().empty())
        return FakeGoogle::googleError(400, "required", "Required");
    const std::string type = body.value("type", "");
    if (type != "web_hook" && type != "webhook")
        return FakeGoogle::googleError(400, "invalid", "Invalid value for: type");
    const std::string address =
        body.contains("address") && body["address"].is_string() ? body["address"].get<std::string>() : "";
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const bool https = url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
    const bool loopbackHttp = m_allowLoopbackHttp && url.isValid() && url.scheme() == QLatin1String("http") &&
                              isLoopbackHost(url.host());
    if (!https && !loopbackHttp)
        return FakeGoogle::googleError(400, "push.webhookUrlNotHttps",
                                       "WebHook callback must be HTTPS: " + address);

    const long long nowMs = std::llround(m_google.now().unixSeconds() * 1000.0);
    long long ttlSeconds = kDefaultTtlSeconds;
    if (body.contains("params") && body["params"].is_object() && body["params"].contains("ttl")) {
        const auto ttl = integerText(body["params"]["ttl"]);
        if (!ttl || *ttl < 0) return FakeGoogle::googleError(400, "invalid", "Invalid value for: ttl");
        ttlSeconds = *ttl;
    }
    // The earlier of the two limits wins, and a requested time that has passed is ignored. With
    // now at 1000000 ms and a ttl of 60, the limit is 1060000: asking for 1030000 gives 1030000,
    // while 1090000 or 900000 leaves 1060000.
    long long expiration = nowMs + ttlSeconds * 1000;
    if (body.contains("expiration"))
        if (const auto asked = integerText(body["expiration"]); asked && *asked > nowMs)
            expiration = std::min(expiration, *asked);

    Channel channel;
    channel.calendarID = calendarID;
    channel.address = address;
    channel.expirationMs = expiration;
    channel.resource = {{"kind", "api#channel"},
                        {"id", body["id"]},
                        {"resourceId", resourceIDFor(calendarID)},
                        {"resourceUri", "https://www.googleapis.com/calendar/v3/calendars/" +
                                            encodedSegment(calendarID) + "/events?alt=json"},
                        {"expiration", std::to_string(expiration)}};
    if (body.contains("token") && body["token"].is_string() && !body["token"].get<std::string>().empty())
        channel.resource["token"] = body["token"];
    m_channels.push_back(channel);
    // Must be given the stored channel, not the local copy: queue() advances the message number,
    // and counting on the copy would make the next message number 1 again.
    queue(m_channels.back(), "sync");
    return Reply::json(200, channel.resource.dump());
}

Reply FakeGooglePush::stop(const std::string& requestBody) {
    std::lock_guard lock(m_google.mutex());
    const Json body = Json::parse(requestBody, nullptr, false);
    if (!body.is_object()) return FakeGoogle::googleError(400, "parseError", "Parse Error");
    // Both identifiers must match. If several live channels share them, the one opened first is
    // removed.
    const auto it = std::find_if(m_channels.begin(), m_channels.end(), [&](const Channel& channel) {
        return isLive(channel) && channel.resource["id"] == body.value("id", "") &&
               channel.resource["resourceId"] == body.value("resourceId", "");
    });
    if (it == m_channels.end())
        return FakeGoogle::googleError(404, "notFound", "Channel '" + body.value("id", "") + "' not found");
    m_channels.erase(it);
    return Reply::empty(204);
}

void FakeGooglePush::calendarChanged(const std::string& calendarID) {
    std::lock_guard lock(m_google.mutex());
    for (Channel& channel : m_channels)
        if (channel.calendarID == calendarID && isLive(channel)) queue(channel, "exists");
}

std::vector<FakeGooglePush::Json> FakeGooglePush::channels() const {
    std::lock_guard lock(m_google.mutex());
    std::vector<Json> live;
    for (const Channel& channel : m_channels)
        if (isLive(channel)) live.push_back(channel.resource);
    return live;
}

std::vector<FakeGooglePush::Message> FakeGooglePush::outbox() const {
    std::lock_guard lock(m_google.mutex());
    return m_outbox;
}

std::vector<FakeGooglePush::Delivery> FakeGooglePush::deliver() {
    std::vector<Message> messages;
    {
        // Messages are taken out under the lock but sent after it is released, so a receiver may
        // call back into the fake while it answers. Each is tried once: a failed one is reported,
        // not queued again.
        std::lock_guard lock(m_google.mutex());
        std::vector<Message> kept;
        for (Message& message : m_outbox) {
            if (QUrl(QString::fromStdString(message.address)).scheme() == QLatin1String("http"))
                messages.push_back(std::move(message));
            else
                kept.push_back(std::move(message));
        }
        m_outbox = std::move(kept);
    }
    std::vector<Delivery> deliveries;
    for (Message& message : messages) {
        const QUrl url(QString::fromStdString(message.address));
        httplib::Client client(url.host().toStdString(), url.port(80));
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        httplib::Headers headers;
        for (const auto& [name, value] : message.headers) headers.emplace(name, value);
        const std::string target =
            url.path(QUrl::FullyEncoded).isEmpty()
                ? "/"
                : url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded).toStdString();
        const auto answer = client.Post(target, headers, std::string(), "application/json");
        deliveries.push_back({std::move(message), answer ? answer->status : 0});
    }
    return deliveries;
}

bool FakeGooglePush::isLive(const Channel& channel) const {
    // At the exact millisecond of expiration the channel is already dead, so a ttl of 0 opens one
    // that is never live at that time.
    return std::llround(m_google.now().unixSeconds() * 1000.0) < channel.expirationMs;
}

// The headers are fixed here, not at delivery. The number rises before use, so "sync" carries 1
// and the first "exists" 2.
void FakeGooglePush::queue(Channel& channel, const char* state) {
    Message message;
    message.address = channel.address;
    message.headers = {{"X-Goog-Channel-ID", channel.resource["id"].get<std::string>()},
                       {"X-Goog-Channel-Expiration", httpDate(channel.expirationMs)},
                       {"X-Goog-Resource-ID", channel.resource["resourceId"].get<std::string>()},
                       {"X-Goog-Resource-URI", channel.resource["resourceUri"].get<std::string>()},
                       {"X-Goog-Resource-State", state},
                       {"X-Goog-Message-Number", std::to_string(++channel.messageNumber)}};
    if (channel.resource.contains("token"))
        message.headers.emplace_back("X-Goog-Channel-Token", channel.resource["token"].get<std::string>());
    m_outbox.push_back(std::move(message));
}

// One identifier per calendar, reused by its later channels. The running count keeps identifiers
// distinct even when two hashes agree; the hash part may differ between standard libraries, so do
// not write it into expectations.
std::string FakeGooglePush::resourceIDFor(const std::string& calendarID) {
    auto it = m_resourceIDs.find(calendarID);
    if (it == m_resourceIDs.end())
        it = m_resourceIDs
                 .emplace(calendarID, "res" + std::to_string(m_resourceIDs.size() + 1) + "-" +
                                          std::to_string(std::hash<std::string>{}(calendarID) % 100000))
                 .first;
    return it->second;
}

}  // namespace orvu::test
