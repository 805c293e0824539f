#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QCache>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <memory>
#include <optional>

namespace orvu {

class HttpTransport;

// Remote images by URL (account avatars), kept in memory and on disk so an
// image is downloaded once and then read locally, across launches too.
// Entries are never refreshed: a changed image at the same URL is served from
// the cache.
//
//   ImageCache cache(transport);
//   const std::optional<QImage> avatar = co_await cache.image(url);
//
// Only https URLs are fetched (anything else gives nothing, unsent). A body or
// cached file over 5 MiB, an image whose decoded size would pass the
// allocation limit, or data that is not an image gives nothing and stores
// nothing. Files are named by the SHA-256 of the URL's text, created with mode
// 0600 in a 0700 folder, written whole (never half a file). A read, write or
// transport failure gives nothing (the image is downloaded again next time).
// The memory cache holds up to 100 images. Main thread only; two calls for
// the same uncached URL may both download it.
class ImageCache {
public:
    static constexpr qint64 kMaxImageBytes = 5 * 1024 * 1024;
    // Largest decoded image, in MiB of 32-bit pixels.
    static constexpr int kAllocationLimitMiB = 64;
    static constexpr int kMemoryEntries = 100;

    struct Options {
        // Default: <XDG_CACHE_HOME>/orvu/OrvuImageCache.
        QString directory;
        // Also fetch http URLs on a loopback host. For tests against a local
        // server only; never set by the application.
        bool allowsLoopbackHttpForTesting = false;
    };

    explicit ImageCache(std::shared_ptr<HttpTransport> transport);
    ImageCache(std::shared_ptr<HttpTransport> transport, Options options);

    QCoro::Task<std::optional<QImage>> image(QUrl url);

    // 64 lower-case hex digits of SHA-256 over the URL's encoded text.
    static QString cacheKey(const QUrl& url);
    static QString defaultDirectory();
    const QString& directory() const { return m_options.directory; }

private:
    bool isFetchable(const QUrl& url) const;
    static std::optional<QImage> decode(const QByteArray& bytes);

    std::shared_ptr<HttpTransport> m_transport;
    Options m_options;
    QCache<QString, QImage> m_memory;
};

}  // namespace orvu
