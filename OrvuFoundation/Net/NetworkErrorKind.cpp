#include "OrvuFoundation/Net/NetworkErrorKind.h"

namespace orvu {

HttpTransportError::Kind networkErrorKind(QNetworkReply::NetworkError error) {
    using Kind = HttpTransportError::Kind;
    switch (error) {
        case QNetworkReply::TimeoutError:
        case QNetworkReply::ProxyTimeoutError:
            return Kind::TimedOut;
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ProxyConnectionClosedError:
            return Kind::ConnectionLost;
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::BackgroundRequestNotAllowedError:
            return Kind::NotConnected;
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::ProxyNotFoundError:
            return Kind::CannotFindHost;
        case QNetworkReply::OperationCanceledError:
            return Kind::Cancelled;
        case QNetworkReply::SslHandshakeFailedError:
            return Kind::Tls;
        default:
            return Kind::Other;
    }
}

bool isNetworkLayerError(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

}  // namespace orvu
