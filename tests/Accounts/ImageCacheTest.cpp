#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Text/Hashing.h"
#include "Support/Coro.h"
#include "Support/TestHttpServer.h"
#include "orvu_Calendar/Accounts/ImageCache.h"

namespace orvu {
namespace {

using test::Reply;

Reply imageReply(int status, const QByteArray& body) {
    Reply reply = Reply::text(status, body.toStdString());
    reply.contentType = "image/png";
    return reply;
}

QByteArray pngBytes(QColor color = Qt::red) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small, well-formed PNG whose header claims a 30000 x 30000 canvas.
QByteArray pngClaimingHugeCanvas() {
    QByteArray bytes = pngBytes();
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), ...
    qToBigEndian<quint32>(30000, bytes.data() + 16);
    qToBigEndian<quint32>(30000, bytes.data() + 20);
    const quint32 crc = crc32(bytes.mid(12, 4 + 13));
    qToBigEndian<quint32>(crc, bytes.data() + 12 + 4 + 13);
    return bytes;
}

class ImageCacheTest : public ::testing::Test {
protected:
    ImageCache makeCache(bool allowsLoopbackHttp = true) {
        return ImageCache(transport, {.directory = folder.path() + QStringLiteral("/OrvuImageCache"),
                                      .allowsLoopbackHttpForTesting = allowsLoopbackHttp});
    }
    QStringList cachedFiles() const {
        return QDir(folder.path() + QStringLiteral("/OrvuImageCache")).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir folder;
    test::TestHttpServer server;
    std::shared_ptr<HttpTransport> transport = makeNetworkTransport();
};

TEST_F(ImageCacheTest, DownloadsOnceThenAnswersFromMemoryAndAfterARestartFromThePrivateFile) {
    const QByteArray png = pngBytes();
    server.route("GET", "/avatar.png").respond(imageReply(200, png));
    const QUrl url = server.url(QStringLiteral("/avatar.png?sz=64"));
    {
        ImageCache cache = makeCache();
        const auto first = test::run(cache.image(url));
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->size(), QSize(4, 4));
        const auto second = test::run(cache.image(url));
        ASSERT_TRUE(second.has_value());
        EXPECT_EQ(server.requests().size(), 1u);
    }
    ASSERT_EQ(cachedFiles(), QStringList{ImageCache::cacheKey(url)});
    EXPECT_EQ(ImageCache::cacheKey(url), text::sha256Hex(url.toEncoded()));
    struct stat info {};
    const QString path = folder.path() + QStringLiteral("/OrvuImageCache/") + ImageCache::cacheKey(url);
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ImageCache restarted = makeCache();
    const auto fromDisk = test::run(restarted.image(url));
    ASSERT_TRUE(fromDisk.has_value());
    EXPECT_EQ(fromDisk->pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ImageCacheTest, UnusableAnswersGiveNothingAndStoreNothing) {
    struct Case {
        const char* name;
        Reply reply;
    };
    const Case cases[] = {
        {"not found", imageReply(404, pngBytes())},
        {"not an image", Reply::text(200, "<html>sign in</html>")},
        {"over 5 MiB", imageReply(200, pngBytes() + QByteArray(ImageCache::kMaxImageBytes, '\0'))},
        // A server that may compress must not get a body past the cap through.
        {"over 5 MiB as compressible text",
         Reply::text(200, pngBytes().toStdString() + std::string(ImageCache::kMaxImageBytes, '\0'))},
        {"canvas past the allocation limit", imageReply(200, pngClaimingHugeCanvas())},
        {"connection reset", Reply::reset()},
    };
    ImageCache cache = makeCache();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/bad" + std::to_string(index++);
        server.route("GET", path).respond(c.reply);
        EXPECT_FALSE(test::run(cache.image(server.url(QString::fromStdString(path)))).has_value());
        EXPECT_TRUE(cachedFiles().isEmpty()) << cachedFiles().join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(ImageCacheTest, OnlyHttpsAddressesAreFetched) {
    server.route("GET", "/avatar.png").respond(imageReply(200, pngBytes()));
    ImageCache userCache = makeCache(false);
    ImageCache testCache = makeCache(true);
    const QUrl refused[] = {server.url(QStringLiteral("/avatar.png")),
                            QUrl(QStringLiteral("file:///etc/passwd")),
                            QUrl(QStringLiteral("ftp://127.0.0.1/avatar.png")), QUrl()};
    for (const QUrl& url : refused) {
        SCOPED_TRACE(url.toString().toStdString());
        EXPECT_FALSE(test::run(userCache.image(url)).has_value());
    }
    // The test seam reaches loopback http, never http elsewhere.
    EXPECT_FALSE(
        test::run(testCache.image(QUrl(QStringLiteral("http://example.invalid/avatar.png")))).has_value());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(cachedFiles().isEmpty());
}

TEST_F(ImageCacheTest, CorruptCachedFileIsDownloadedAgainAndRewritten) {
    const QByteArray png = pngBytes(Qt::blue);
    server.route("GET", "/avatar.png").respond(imageReply(200, png));
    const QUrl url = server.url(QStringLiteral("/avatar.png"));
    ImageCache cache = makeCache();
    QFile corrupt(cache.directory() + QLatin1Char('/') + ImageCache::cacheKey(url));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("\x89PNG truncated");
    corrupt.close();

    const auto image = test::run(cache.image(url));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(server.requests().size(), 1u);
    ASSERT_TRUE(corrupt.open(QIODevice::ReadOnly));
    EXPECT_EQ(corrupt.readAll(), png);
}

}  // namespace
}  // namespace orvu
