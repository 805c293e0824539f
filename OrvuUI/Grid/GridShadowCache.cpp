/*
 * Keeps images in a list ordered by use, with a hash map from key to list position. A hit moves
 * its node to the front; a store adds one there and drops nodes from the back until the byte total
 * fits the budget. List, map and total change together under one mutex, so they agree whenever it
 * is free.
 */
#include "OrvuUI/Grid/GridShadowCache.h"

#include <QtCore/QHashFunctions>

namespace orvu {

namespace {

std::size_t bytesOf(const QImage& image) {
    return static_cast<std::size_t>(image.sizeInBytes());
}

}  // namespace

std::size_t GridShadowCache::KeyHash::operator()(const Key& key) const noexcept {
    std::size_t seed = qHashMulti(0, key.form, key.width, key.height, key.blur, key.scaleX, key.scaleY,
                                  key.originX, key.originY, key.imageWidth, key.imageHeight);
    for (const double radius : key.radii) seed = qHashMulti(seed, radius);
    return qHashMulti(seed, static_cast<int>(key.color.spec()), key.color.rgba64().operator quint64());
}

GridShadowCache::GridShadowCache(std::size_t maxBytes) : m_maxBytes(maxBytes) {}

QImage GridShadowCache::find(const Key& key) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_index.find(key);
    if (found == m_index.end()) return {};
    // splice relinks the node and keeps its iterator valid, so the map needs no update. It does
    // change the list, which is why a lookup takes the exclusive lock.
    m_order.splice(m_order.begin(), m_order, found->second);
    return found->second->image;
}

void GridShadowCache::store(const Key& key, const QImage& image) {
    // A null image is refused because find() returns one to mean a miss.
    if (image.isNull() || bytesOf(image) > m_maxBytes) return;
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_index.find(key); found != m_index.end()) {
        m_bytes -= bytesOf(found->second->image);
        m_order.erase(found->second);
        m_index.erase(found);
    }
    m_order.push_front(Entry{key, image});
    m_index.emplace(key, m_order.begin());
    m_bytes += bytesOf(image);
    while (m_bytes > m_maxBytes && !m_order.empty()) {
        m_bytes -= bytesOf(m_order.back().image);
        // The map entry goes first, since its key is read from the node that pop_back destroys.
        m_index.erase(m_order.back().key);
        m_order.pop_back();
    }
}

std::size_t GridShadowCache::bytes() const {
    const std::lock_guard lock(m_mutex);
    return m_bytes;
}

}  // namespace orvu
