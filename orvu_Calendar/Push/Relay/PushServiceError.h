#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>

namespace orvu {

// The push channels' own failure: a relay request that did not succeed.
// Never shown to the user; logs print describe() ("workerHTTP(401)",
// "invalidWebhookURL", ...), which names no account, token or credential.
class PushServiceError : public std::exception {
public:
    enum class Case {
        workerHTTP,         // the relay answered outside 200...299; status() holds the code
        invalidWebhookURL,  // no relay request URL can be made from the configured webhook URL
        authUnavailable,    // the account source was gone when the request started
        // No relay credential could be had for the account (signed out, no ID
        // token, or the relay refused the exchange): its push pauses until the
        // account signs in again (PushRelayClient::resumeAccount).
        credentialUnavailable,
    };

    static PushServiceError workerHTTP(int status);
    static PushServiceError invalidWebhookURL();
    static PushServiceError authUnavailable();
    static PushServiceError credentialUnavailable();

    Case kind() const { return m_case; }
    int status() const { return m_status; }  // 0 unless workerHTTP
    QString describe() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const PushServiceError& other) const {
        return m_case == other.m_case && m_status == other.m_status;
    }

private:
    PushServiceError(Case kind, int status);

    Case m_case;
    int m_status = 0;
    QByteArray m_what;
};

// The failure may pass by itself (it counts toward an account's degraded
// period): an AppError::network or a bare HttpTransportError that timed out,
// lost its connection or found no network, and AppError::api with 429 or
// 500...599. Every PushServiceError is permanent, workerHTTP(503) included.
bool isTransientPushError(const std::exception_ptr& error);
// The channel no longer exists or can no longer be touched: AppError::api or
// workerHTTP with 404 or 410, and AppError::authentication whose message is
// exactly "No refresh token found".
bool isChannelGone(const std::exception_ptr& error);

}  // namespace orvu
