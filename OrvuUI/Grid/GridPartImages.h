#pragma once

#include <QtCore/QPoint>
#include <QtGui/QImage>
#include <cstddef>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>

#include "OrvuFoundation/Async/BriefSharedMutex.h"
#include "OrvuUI/Grid/GridShape.h"

namespace orvu {

// Filled outlines a painter has rasterised (each device pixel gets one span
// from Qt), kept by what decides their pixels: the shape's geometry
// (element-relative), the device scale and the fraction of a device pixel
// the element's origin lies at. An outline is kept as an image of its colour
// times its coverage, and one of another colour is made from its alpha (an
// opaque colour's coverage): composited at a whole device pixel such an
// image blends exactly as Qt blends the outline's spans. Emptied whole
// beyond kMaxBytes. Any thread.
class GridPartImages {
public:
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

    // How the painter made the outline's path from its shape: from its
    // boxes or from its outline.
    enum class Road { boxes, outline };
    struct Key {
        GridShape::Form form;
        double x = 0, y = 0, w = 0, h = 0;  // the shape's rectangle, compared exactly
        double width = 0;                   // a solid outline's; 0 for a fill
        bool inside = true;
        Road road = Road::boxes;
        double scale = 1;
        double fractionX = 0, fractionY = 0;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Image {
        QImage image;    // premultiplied, in `color`
        QPoint topLeft;  // from the whole device pixel holding the element's origin
        QRgb color = 0;
    };

    std::optional<Image> find(const Key& key);
    // Keeps `image` for `key`, replacing what was kept for it.
    void store(const Key& key, const Image& image);

private:
    BriefSharedMutex m_mutex;  // shared to look up, whole to store
    std::unordered_map<Key, Image, KeyHash> m_images;
    std::size_t m_bytes = 0;
};

}  // namespace orvu
