#pragma once

#include "OrvuFoundation/Net/HttpTransport.h"

#include <QtNetwork/QNetworkReply>

namespace orvu {

// How a QNetworkReply error that left no complete HTTP response maps to a
// transport failure kind.
HttpTransportError::Kind networkErrorKind(QNetworkReply::NetworkError error);

// Whether the error comes from the network layer (connection, TLS, proxy):
// such a reply is a failure even when a status line arrived before it.
bool isNetworkLayerError(QNetworkReply::NetworkError error);

}  // namespace orvu
