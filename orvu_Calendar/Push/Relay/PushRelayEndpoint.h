#pragma once

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace orvu {

// Where the push relay is: the configured webhook URL `pushWebhookURL`, the
// relay's origin followed by "/google/push". It is the address Google posts
// a watched calendar's changes to, and the base of every relay request,
// which replaces its path.
//
// Only an https origin with the path "/google/push" (no user info, query or
// fragment) is accepted; plain http only to a loopback host (127.0.0.1, ::1,
// localhost), for local test relays. Anything else, and an empty value,
// leaves the endpoint unconfigured: no relay work is done and nothing is sent.
//
//   const auto endpoint = PushRelayEndpoint::fromEnvironment(QProcessEnvironment::systemEnvironment());
//   if (endpoint.isConfigured()) url = endpoint.requestURL(PushRelayEndpoint::kRegisterDevicePath);
class PushRelayEndpoint {
public:
    // The process configuration's variable naming the webhook URL.
    static constexpr const char* kEnvironmentVariable = "ORVU_PUSH_WEBHOOK_URL";

    static constexpr const char* kPushPath = "/google/push";
    static constexpr const char* kRegisterDevicePath = "/google/register-device";
    static constexpr const char* kUnregisterDevicePath = "/google/unregister-device";
    static constexpr const char* kRegisterChannelPath = "/google/register-channel";
    static constexpr const char* kUnregisterChannelPath = "/google/unregister-channel";
    static constexpr const char* kExchangePath = "/auth/exchange";
    static constexpr const char* kStreamPath = "/google/stream";

    PushRelayEndpoint() = default;  // unconfigured
    // An endpoint for `webhookURL`; unconfigured when it is empty or refused.
    static PushRelayEndpoint fromWebhookURL(const QString& webhookURL);
    static PushRelayEndpoint fromEnvironment(const QProcessEnvironment& environment);
    // The environment's value when the variable is set (even to nothing),
    // else the build's `buildValue`.
    static PushRelayEndpoint fromConfiguration(const QProcessEnvironment& environment, const QString& buildValue);

    bool isConfigured() const { return m_webhook.isValid(); }
    // The configured value, or an empty URL.
    const QUrl& webhookURL() const { return m_webhook; }
    // Whether the configured text was refused (it was not empty).
    bool wasRefused() const { return m_refused; }

    // The webhook URL with its path replaced by `path`. Throws
    // PushServiceError::invalidWebhookURL when unconfigured.
    QUrl requestURL(const QString& path) const;

    // Whether `url` may carry relay traffic: https, or http to loopback.
    static bool isAllowedOrigin(const QUrl& url);

private:
    QUrl m_webhook;
    bool m_refused = false;
};

}  // namespace orvu
