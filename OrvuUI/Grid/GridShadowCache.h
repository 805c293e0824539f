#pragma once

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <array>
#include <cstddef>
#include <list>
#include <mutex>
#include <unordered_map>

#include "OrvuFoundation/Async/BriefSharedMutex.h"

namespace orvu {

// Blurred shadow images of a painter, kept from one frame to the next; the
// least recently used go first once their pixels pass a byte budget (an
// image larger than the whole budget is not kept). A key holds everything
// the image's pixels depend on: the outline's form and size, the shadow's
// colour, blur and offset, the device scale, where the outline falls within
// the image's pixels (to the sub-pixel) and the image's size. Any thread.
class GridShadowCache {
public:
    struct Key {
        int form = 0;  // the outline form's index
        std::array<double, 4> radii{};
        double width = 0;
        double height = 0;
        QColor color;
        double blur = 0;
        double scaleX = 1;
        double scaleY = 1;
        double originX = 0;  // the outline's top-left in the image's pixels
        double originY = 0;
        int imageWidth = 0;
        int imageHeight = 0;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    explicit GridShadowCache(std::size_t maxBytes);

    // The image kept for `key` (made most recently used), or a null image.
    QImage find(const Key& key);
    // Keeps `image` for `key`, replacing what was kept for it.
    void store(const Key& key, const QImage& image);
    std::size_t bytes() const;

private:
    struct Entry {
        Key key;
        QImage image;
    };
    const std::size_t m_maxBytes;
    mutable BriefSharedMutex m_mutex;
    std::size_t m_bytes = 0;
    std::list<Entry> m_order;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
};

}  // namespace orvu
