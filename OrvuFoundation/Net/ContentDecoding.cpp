#include "OrvuFoundation/Net/ContentDecoding.h"

#include <zlib.h>

#include "OrvuFoundation/Net/HttpTransport.h"

namespace orvu {

namespace {

[[noreturn]] void fail(const QString& detail) {
    throw HttpTransportError(HttpTransportError::Kind::Other, detail);
}

// Inflates `body` with the given zlib window setting; nothing when the stream
// does not start in that format (so another format may be tried).
std::optional<QByteArray> inflateWith(const QByteArray& body, int windowBits, qsizetype maxDecodedBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) fail(QStringLiteral("cannot start decoding the answer"));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    stream.avail_in = static_cast<uInt>(body.size());

    QByteArray output;
    char chunk[64 * 1024];
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_DATA_ERROR && output.isEmpty() && stream.total_in <= 2) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            fail(result == Z_BUF_ERROR ? QStringLiteral("the compressed answer ended early")
                                       : QStringLiteral("the compressed answer is damaged"));
        }
        const qsizetype produced = qsizetype(sizeof chunk) - qsizetype(stream.avail_out);
        if (output.size() + produced > maxDecodedBytes) {
            inflateEnd(&stream);
            throw HttpTransportError(
                HttpTransportError::Kind::BodyTooLarge,
                QStringLiteral("the answer expands to more than %1 bytes").arg(maxDecodedBytes));
        }
        output.append(chunk, produced);
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            fail(QStringLiteral("the compressed answer ended early"));
        }
    }
    inflateEnd(&stream);
    return output;
}

}  // namespace

std::optional<QByteArray> decodeContent(const QByteArray& body, const QByteArray& contentEncoding,
                                        qsizetype maxDecodedBytes) {
    const QByteArray coding = contentEncoding.trimmed().toLower();
    if (coding.isEmpty() || coding == "identity") return std::nullopt;
    if (coding == "gzip" || coding == "x-gzip") {
        if (auto decoded = inflateWith(body, 16 + MAX_WBITS, maxDecodedBytes)) return decoded;
        fail(QStringLiteral("the compressed answer is damaged"));
    }
    if (coding == "deflate") {
        // Servers send deflate both inside a zlib wrapper and bare.
        if (auto decoded = inflateWith(body, MAX_WBITS, maxDecodedBytes)) return decoded;
        if (auto decoded = inflateWith(body, -MAX_WBITS, maxDecodedBytes)) return decoded;
        fail(QStringLiteral("the compressed answer is damaged"));
    }
    fail(QStringLiteral("the answer uses an unknown content coding"));
}

}  // namespace orvu
