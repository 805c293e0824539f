#pragma once

#include <QtCore/QPoint>
#include <QtGui/QImage>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "OrvuUI/Grid/GridElement.h"

namespace orvu {

// Whole tile images a painter drew, found again by what decides their
// pixels: the element's look (every drawing field, its frame moved to the
// origin), the device scale and the sub-pixel place of its frame's corner.
// The least recently used go first once the images pass a byte budget (which
// may change while in use: a smaller one lets the oldest go at once); an
// image larger than the whole budget is not kept. Any thread.
class GridTileImages {
public:
    struct Look {
        GridElement element;  // frame at the origin, no id, kind or label
        double scaleX = 1;
        double scaleY = 1;
        double fractionX = 0;  // the frame corner's place within its device pixel
        double fractionY = 0;

        // The look of `element` whose frame corner lies at `device` pixels.
        static Look of(const GridElement& element, double scaleX, double scaleY, QPointF device);
        bool operator==(const Look&) const = default;
    };
    struct Image {
        QImage image;
        QPoint topLeft;  // relative to the device pixel holding the frame's corner
    };

    explicit GridTileImages(std::size_t maxBytes) : m_maxBytes(maxBytes) {}

    std::size_t maxBytes() const { return m_maxBytes.load(std::memory_order_relaxed); }
    void setMaxBytes(std::size_t maxBytes);
    // The image kept for `look`, made the most recently used.
    std::optional<Image> find(const Look& look);
    void store(const Look& look, const Image& image);

    // The bytes and number of the images kept, and how many were stored
    // so far (made, not found).
    struct Totals {
        std::size_t bytes = 0;
        std::size_t count = 0;
        std::uint64_t made = 0;
    };
    Totals totals() const;

private:
    struct Entry {
        std::size_t hash = 0;
        Look look;
        Image image;
    };
    using Order = std::list<Entry>;
    static std::size_t hashOf(const Look& look);
    // Lets the least recently used go until the images fit the budget; the
    // lock is held.
    void evictOverBudget();

    std::atomic<std::size_t> m_maxBytes;
    mutable std::mutex m_mutex;
    std::size_t m_bytes = 0;
    std::uint64_t m_made = 0;
    Order m_order;  // most recently used first
    std::unordered_multimap<std::size_t, Order::iterator> m_index;
};

}  // namespace orvu
