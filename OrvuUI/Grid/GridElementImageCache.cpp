/*
 * Keeps rasterised elements in a recency list, with an index from element id to list positions so
 * that a lookup compares only the looks stored under one id. A hit moves its entry to the front
 * and stamps it with the frame; a store adds at the front and then drops entries from the back
 * until the byte total fits. List, index and total change together under one mutex, and removal
 * goes through one private method that updates all three.
 */
#include "OrvuUI/Grid/GridElementImageCache.h"

#include <algorithm>

namespace orvu {

namespace {

// What an entry without an image (a look seen once) counts for.
constexpr std::size_t kSeenBytes = 512;

// Used both when an entry is added and when it is removed, so the running total gets back exactly
// what it was charged.
std::size_t bytesOf(const QImage& image) {
    if (image.isNull()) return kSeenBytes;
    return static_cast<std::size_t>(std::max<qsizetype>(0, image.sizeInBytes()));
}

}  // namespace

GridElementImageCache::GridElementImageCache(std::size_t maxBytes) : m_maxBytes(maxBytes) {}

std::optional<GridElementImageCache::Image> GridElementImageCache::find(const Look& look,
                                                                        std::uint64_t frame) {
    // A lookup needs the exclusive lock because a hit reorders the list and writes the frame
    // stamp.
    const std::lock_guard lock(m_mutex);
    const auto found = m_byID.constFind(look.element.id);
    if (found == m_byID.constEnd()) return std::nullopt;
    for (const Order::iterator entry : *found) {
        if (!(entry->look == look)) continue;
        // Splicing relinks the node without copying it, so the iterators held in the index stay
        // valid.
        m_order.splice(m_order.begin(), m_order, entry);
        entry->used = frame;
        return entry->image;
    }
    return std::nullopt;
}

void GridElementImageCache::store(const Look& look, const Image& image, std::uint64_t frame) {
    if (bytesOf(image.image) > m_maxBytes) return;
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_byID.constFind(look.element.id); found != m_byID.constEnd()) {
        // Iterates over a copy because erasing edits the indexed vector and removes it from the
        // hash once it is empty.
        const std::vector<Order::iterator> entries = *found;
        for (const Order::iterator entry : entries)
            if (entry->look == look) erase(entry);
    }
    // Looks that never compare equal (a value that is not a number) would
    // pile up under one id: a few per id are kept.
    if (const auto found = m_byID.constFind(look.element.id);
        found != m_byID.constEnd() && found->size() >= kMaxPerID)
        erase(found->front());
    m_order.push_front(Entry{look, image, frame});
    // Appending keeps each id's vector in storing order, so its front is the entry stored longest
    // ago, even if it was found recently.
    m_byID[look.element.id].push_back(m_order.begin());
    m_bytes += bytesOf(image.image);
    // With a budget of 100, 60 used in frame 7 and 30 in frame 6, storing 50 in frame 7 makes 140:
    // the 30 goes, then the new 50, leaving 60.
    while (m_bytes > m_maxBytes && !m_order.empty()) {
        const Order::iterator last = std::prev(m_order.end());
        if (last->used == frame && last != m_order.begin()) {
            erase(m_order.begin());  // all in use: the new one is not kept
            break;
        }
        erase(last);
    }
}

void GridElementImageCache::erase(Order::iterator entry) {
    // The index is cleaned first: it needs the id inside the list node and an iterator that still
    // points to it.
    const auto found = m_byID.find(entry->look.element.id);
    if (found != m_byID.end()) {
        std::erase(*found, entry);
        if (found->empty()) m_byID.erase(found);
    }
    m_bytes -= bytesOf(entry->image.image);
    m_order.erase(entry);
}

bool GridElementImageCache::hasRoom(std::size_t bytes, std::uint64_t frame) const {
    if (bytes > m_maxBytes) return false;
    const std::lock_guard lock(m_mutex);
    std::size_t kept = m_bytes;
    // Replays the eviction from the least recently used end by arithmetic alone; nothing is
    // removed, and another thread may change the outcome once the lock is released.
    for (auto entry = m_order.rbegin(); entry != m_order.rend() && kept + bytes > m_maxBytes; ++entry) {
        if (entry->used == frame) return false;
        kept -= bytesOf(entry->image.image);
    }
    return kept + bytes <= m_maxBytes;
}

std::size_t GridElementImageCache::bytes() const {
    const std::lock_guard lock(m_mutex);
    return m_bytes;
}

}  // namespace orvu
