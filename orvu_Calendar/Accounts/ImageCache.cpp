#include "orvu_Calendar/Accounts/ImageCache.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImageReader>
#include <QtNetwork/QHostAddress>

#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Text/Hashing.h"

namespace orvu {

namespace {

const QLoggingCategory& logCategory() {
    return log::category("ImageCache");
}

bool isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

std::optional<QByteArray> readCachedFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (file.size() > ImageCache::kMaxImageBytes) return std::nullopt;
    QByteArray bytes = file.read(ImageCache::kMaxImageBytes + 1);
    if (bytes.size() > ImageCache::kMaxImageBytes) return std::nullopt;
    return bytes;
}

}  // namespace

ImageCache::ImageCache(std::shared_ptr<HttpTransport> transport)
    : ImageCache(std::move(transport), Options{}) {}

ImageCache::ImageCache(std::shared_ptr<HttpTransport> transport, Options options)
    : m_transport(std::move(transport)), m_options(std::move(options)), m_memory(kMemoryEntries) {
    if (m_options.directory.isEmpty()) m_options.directory = defaultDirectory();
    QString error;
    if (!XdgPaths::ensureDirectory(m_options.directory, &error))
        qCWarning(logCategory()).noquote() << "Cannot create the image cache folder:" << error;
}

QString ImageCache::defaultDirectory() {
    return XdgPaths::orvuCacheDir() + QStringLiteral("/OrvuImageCache");
}

QString ImageCache::cacheKey(const QUrl& url) {
    return text::sha256Hex(url.toEncoded(QUrl::FullyEncoded));
}

bool ImageCache::isFetchable(const QUrl& url) const {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    return m_options.allowsLoopbackHttpForTesting && scheme == QLatin1String("http") &&
           isLoopbackHost(url.host());
}

std::optional<QImage> ImageCache::decode(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > kMaxImageBytes) return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Refuse, from the header alone, an image whose pixels would not fit the
    // limit (a small file can claim a huge canvas).
    if (!size.isValid() ||
        qint64(size.width()) * size.height() * 4 > qint64(kAllocationLimitMiB) * 1024 * 1024)
        return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.isNull()) return std::nullopt;
    return image;
}

QCoro::Task<std::optional<QImage>> ImageCache::image(QUrl url) {
    if (!isFetchable(url)) co_return std::nullopt;
    const QString key = cacheKey(url);
    if (const QImage* cached = m_memory.object(key)) co_return *cached;

    const QString path = m_options.directory + QLatin1Char('/') + key;
    if (const auto bytes = readCachedFile(path)) {
        if (auto image = decode(*bytes)) {
            m_memory.insert(key, new QImage(*image));
            co_return image;
        }
    }

    HttpRequest request;
    request.url = url;
    // Images come compressed already; an uncompressed transfer keeps the
    // size check on the bytes that really arrive.
    request.headers.append({QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity")});
    HttpResponse response;
    try {
        auto sending = m_transport->send(request);
        response = co_await std::move(sending);
    } catch (const HttpTransportError& error) {
        qCInfo(logCategory()) << "Image download failed:" << toString(error.kind());
        co_return std::nullopt;
    }
    if (response.status != 200 || response.body.size() > kMaxImageBytes) co_return std::nullopt;
    auto image = decode(response.body);
    if (!image) co_return std::nullopt;
    m_memory.insert(key, new QImage(*image));
    try {
        AtomicFile::write(path, response.body, AtomicFile::kPrivateMode);
    } catch (const AtomicFileError& error) {
        qCInfo(logCategory()).noquote() << "Cannot store a cached image:" << error.reason();
    }
    co_return image;
}

}  // namespace orvu
