#pragma once

#include <QtCore/QHash>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/BriefSharedMutex.h"
#include "OrvuUI/Grid/GridElement.h"

namespace orvu {

// Whole elements rasterised by a painter, kept from one frame to the next
// so that an unchanged element is only composited; the least recently used
// go first once their pixels pass a byte budget, though never one used in
// the frame that stores (the new image is then not kept, so a frame larger
// than the budget keeps what it can instead of pushing everything out). An
// image is found only for
// an element equal in every field but its frame's position, at the same
// device scale and the same sub-pixel place (the fraction of its frame's
// top-left in device pixels); its `topLeft` is where it goes relative to the
// whole device pixel holding that corner. Any thread.
class GridElementImageCache {
public:
    struct Look {
        GridElement element;  // its frame at the origin
        double scaleX = 1;
        double scaleY = 1;
        double fractionX = 0;
        double fractionY = 0;

        bool operator==(const Look&) const = default;
    };
    struct Image {
        QImage image;
        QPoint topLeft;
        std::uint64_t seenIn = 0;  // the frame a look without an image was seen in
    };

    explicit GridElementImageCache(std::size_t maxBytes);

    std::size_t maxBytes() const { return m_maxBytes; }
    // The image kept for `look` (made most recently used, in `frame`); a null image
    // when the look was only marked as seen.
    std::optional<Image> find(const Look& look, std::uint64_t frame);
    // Keeps `image` for `look`, replacing what was kept for an equal look;
    // an image larger than the whole budget is not kept. A null image marks
    // the look as seen (for a few hundred bytes of the budget).
    void store(const Look& look, const Image& image, std::uint64_t frame);
    // Whether an image of `bytes` would be kept if stored in `frame`: it
    // fits the budget once images not used in that frame are pushed out.
    bool hasRoom(std::size_t bytes, std::uint64_t frame) const;
    std::size_t bytes() const;

private:
    struct Entry {
        Look look;
        Image image;
        std::uint64_t used = 0;  // the last frame it was found or stored in
    };
    using Order = std::list<Entry>;
    static constexpr std::size_t kMaxPerID = 4;
    void erase(Order::iterator entry);

    const std::size_t m_maxBytes;
    mutable BriefSharedMutex m_mutex;
    std::size_t m_bytes = 0;
    Order m_order;  // most recently used first
    QHash<QString, std::vector<Order::iterator>> m_byID;
};

}  // namespace orvu
