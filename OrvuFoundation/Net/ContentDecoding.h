#pragma once

#include <QtCore/QByteArray>
#include <optional>

namespace orvu {

// Undoes an HTTP content coding ("gzip", "x-gzip" or "deflate") of a whole
// response body. Qt's own decoding is not used: it has been seen to stop at
// 4 MiB of output without reporting an error, so a large answer came back cut
// short as if it were complete.
//
// Returns the decoded body; nothing for an identity or empty coding (the body
// stands as it is). Throws HttpTransportError: Other when the coding is not
// one of these or the stream is damaged or ends early; BodyTooLarge when the
// output would pass `maxDecodedBytes` (a small answer that expands without
// bound).
std::optional<QByteArray> decodeContent(const QByteArray& body, const QByteArray& contentEncoding,
                                        qsizetype maxDecodedBytes);

}  // namespace orvu
