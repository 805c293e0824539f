/*
 * Finds and stores rasterised outlines under one lock, with a running byte total that decides when
 * the whole map is dropped. Lookups share the lock and return a copy of the entry, whose QImage
 * shares its pixels; a store holds the lock alone and keeps the total in step with the map.
 */
#include "OrvuUI/Grid/GridPartImages.h"

#include <algorithm>
#include <functional>

namespace orvu {

namespace {

std::size_t bytesOf(const QImage& image) {
    return static_cast<std::size_t>(std::max<qsizetype>(0, image.sizeInBytes()));
}

}  // namespace

std::size_t GridPartImages::KeyHash::operator()(const Key& key) const {
    std::size_t h = key.form.index();
    const auto mix = [&](double v) { h = h * 1000003u ^ std::hash<double>()(v); };
    if (const auto* rounded = std::get_if<GridShape::RoundedRect>(&key.form)) mix(rounded->radius);
    if (const auto* uneven = std::get_if<GridShape::Uneven>(&key.form))
        for (const double radius : uneven->radii) mix(radius);
    for (const double v : {key.x, key.y, key.w, key.h, key.width, key.scale, key.fractionX, key.fractionY})
        mix(v);
    h = h * 1000003u ^ std::hash<int>()(static_cast<int>(key.road));
    return h * 1000003u ^ std::hash<bool>()(key.inside);
}

std::optional<GridPartImages::Image> GridPartImages::find(const Key& key) {
    const std::shared_lock lock(m_mutex);
    const auto found = m_images.find(key);
    if (found == m_images.end()) return std::nullopt;
    return found->second;
}

void GridPartImages::store(const Key& key, const Image& image) {
    const std::size_t bytes = bytesOf(image.image);
    if (bytes > kMaxBytes) return;
    const std::lock_guard lock(m_mutex);
    // The replaced entry must go first: emplace would leave an existing key as it is.
    if (const auto found = m_images.find(key); found != m_images.end()) {
        m_bytes -= bytesOf(found->second.image);
        m_images.erase(found);
    }
    // With 15 MiB kept, a 2 MiB image empties the map and leaves 2 MiB.
    if (m_bytes + bytes > kMaxBytes) {
        m_images.clear();
        m_bytes = 0;
    }
    m_images.emplace(key, image);
    m_bytes += bytes;
}

}  // namespace orvu
