#include <gtest/gtest.h>
#include <zlib.h>

#include "OrvuFoundation/Net/ContentDecoding.h"
#include "OrvuFoundation/Net/HttpTransport.h"

namespace orvu {
namespace {

// `text` compressed with zlib in the given window format (gzip, zlib or raw).
QByteArray deflated(const QByteArray& text, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(text.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

TEST(ContentDecoding, DecodesEachCodingAndRefusesBrokenOrBoundlessOnes) {
    const QByteArray text = QByteArray("{\"items\":[") + QByteArray(300000, 'x') + "]}";
    const QByteArray gzip = deflated(text, 16 + MAX_WBITS);

    EXPECT_EQ(decodeContent(gzip, "gzip", 1 << 20), text);
    EXPECT_EQ(decodeContent(gzip, " X-GZIP ", 1 << 20), text);
    EXPECT_EQ(decodeContent(deflated(text, MAX_WBITS), "deflate", 1 << 20), text);
    EXPECT_EQ(decodeContent(deflated(text, -MAX_WBITS), "deflate", 1 << 20), text);
    EXPECT_EQ(decodeContent(text, "", 1 << 20), std::nullopt);
    EXPECT_EQ(decodeContent(text, "identity", 1 << 20), std::nullopt);

    using Kind = HttpTransportError::Kind;
    struct Case {
        const char* name;
        QByteArray body;
        QByteArray coding;
        qsizetype limit;
        Kind kind = Kind::Other;
    };
    const Case refused[] = {
        {"cut short", gzip.left(gzip.size() / 2), "gzip", 1 << 20},
        {"without its trailer", gzip.left(gzip.size() - 4), "gzip", 1 << 20},
        {"not compressed at all", text, "gzip", 1 << 20},
        {"damaged in the middle",
         QByteArray(gzip).replace(gzip.size() / 2, 8, "\xff\xff\xff\xff\xff\xff\xff\xff"), "gzip", 1 << 20},
        {"expanding past the limit", gzip, "gzip", 100000, Kind::BodyTooLarge},
        {"an unknown coding", gzip, "br", 1 << 20},
    };
    for (const Case& c : refused) {
        try {
            const auto decoded = decodeContent(c.body, c.coding, c.limit);
            ADD_FAILURE() << c.name << ": decoded " << (decoded ? decoded->size() : -1) << " bytes";
        } catch (const HttpTransportError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.name;
        }
    }
}

}  // namespace
}  // namespace orvu
